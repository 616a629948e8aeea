/*
 * A frameless panel that keeps its fill colour in the palette's Window role, so colour() reads
 * back what setColour() stored.
 */
#include "windows/panel.h"

#include <QPalette>

#include "windows/skin/skin_tag.h"

namespace windows {

Panel::Panel(const QString& name, QWidget* parent, const QColor& colour) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    // Auto fill paints that role; the skin engine turns it off again for marked panels in skinned
    // windows.
    setAutoFillBackground(true);
    setColour(colour);
    markAsPanel(this);
}

QColor Panel::colour() const
{
    return palette().color(QPalette::Window);
}

void Panel::setColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor Panel::fontColour() const
{
    return palette().color(QPalette::WindowText);
}

void Panel::setFontColour(const QColor& colour)
{
    setTextColour(this, colour);
}

} // namespace windows
