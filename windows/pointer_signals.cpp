#include "windows/pointer_signals.h"

#include <QMouseEvent>
#include <QWidget>

namespace windows {

PointerSignals::PointerSignals(QWidget* element) : QObject(element), m_element(element)
{
    element->installEventFilter(this);
}

void PointerSignals::addPart(QWidget* part)
{
    part->installEventFilter(this);
}

bool PointerSignals::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // Filters see events before the widget drops them for being disabled.
    if (widget == nullptr || !widget->isEnabled()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressed = widget;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        const bool click =
            m_pressed == widget && widget->rect().contains(mouse->position().toPoint());
        m_pressed = nullptr;
        if (click) {
            emit clicked();
        }
        break;
    }
    case QEvent::MouseMove:
        if (widget == m_element) {
            emit moved();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace windows
