/*
 * Draws the named artwork on each paint, rendered by artwork::pixmap for the current size and
 * pixel ratio, over a translucent background.
 */
#include "windows/picture.h"

#include <utility>

#include <QPainter>

#include "resources/artwork.h"

namespace windows {

Picture::Picture(const QString& name, QString artwork, QWidget* parent)
    : QWidget(parent), m_artwork(std::move(artwork))
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    const QPixmap image = artwork::pixmap(m_artwork, size(), devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
}

} // namespace windows
