#include "windows/label.h"

#include "windows/pointer_signals.h"

namespace windows {

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, QPoint at, bool sized)
{
    auto* widget = new QLabel(text, parent);
    widget->setObjectName(name);
    if (sized) {
        widget->adjustSize();
    }
    widget->move(at);
    return widget;
}

LinkLabel::LinkLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    auto* pointer = new PointerSignals(this);
    connect(pointer, &PointerSignals::clicked, this, &LinkLabel::clicked);
    connect(pointer, &PointerSignals::moved, this, &LinkLabel::hovered);
}

void LinkLabel::click()
{
    emit clicked();
}

} // namespace windows
