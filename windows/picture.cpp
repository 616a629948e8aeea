#include "windows/picture.h"

#include <QPainter>

#include "resources/artwork.h"

namespace windows {

Picture::Picture(const QString& name, const QString& artwork, QWidget* parent)
    : QWidget(parent), m_artwork(artwork)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::paintEvent(QPaintEvent*)
{
    const QPixmap image = artwork::pixmap(m_artwork, size(), devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
}

} // namespace windows
