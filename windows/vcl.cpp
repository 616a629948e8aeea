/*
 * Converts core colours to Qt colours, builds the window font and sized labels, stores an integer
 * tag as a widget property, and gives Panel a filled, frameless look. Panel's colours live in its
 * palette, so each setter copies it, changes one role and sets it back.
 */
#include "windows/vcl.h"

#include <QPalette>
#include <QVariant>

namespace windows {

QColor toQColor(launcher::Colour colour)
{
    // The system text colour is checked first, since its value would otherwise be split into
    // bytes.
    if (colour == launcher::WindowTextColour) {
        return WindowText;
    }
    // Bytes run low to high as red, green, blue: 0x00FF8000 gives (0, 128, 255).
    return QColor(static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
                  static_cast<int>((colour >> 16U) & 0xFFU));
}

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, QPoint at)
{
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(name);
    widget->adjustSize();
    widget->move(at);
    return widget;
}

int tagOf(const QWidget* widget)
{
    // An untagged widget has no such property, so toInt() yields 0.
    return widget->property(TagProperty).toInt();
}

void setTag(QWidget* widget, int tag)
{
    widget->setProperty(TagProperty, tag);
}

Panel::Panel(const QString& name, QWidget* parent, QColor colour) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    // Without auto-fill the Window colour set next would never be painted.
    setAutoFillBackground(true);
    setColour(colour);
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
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

} // namespace windows
