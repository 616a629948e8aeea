#include "windows/pointer_signals.h"

#include <QMouseEvent>
#include <QWidget>

#include "windows/press_record.h"

namespace windows {

PointerSignals::PointerSignals(QWidget* element) : QObject(element), m_element(element)
{
    // The record must see every press from now on, before the first double click asks it.
    PressRecord::shared();
    element->installEventFilter(this);
}

void PointerSignals::addPart(QWidget* part)
{
    part->installEventFilter(this);
}

bool PointerSignals::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide) {
        // Hidden with its window, or with its pane: a press after that starts afresh.
        m_pressed = nullptr;
        m_lastPressed = nullptr;
        return false;
    }
    // Filters see events before the widget drops them for being disabled.
    if (widget == nullptr || !widget->isEnabled()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressed = widget;
            m_lastPressed = widget;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Qt pairs a press with the one before it wherever that went, also before the window
            // last stepped aside. Only after a press on this widget in this showing is it the
            // second press of a double click, whose first press has made the click already.
            const bool second =
                m_lastPressed == widget && PressRecord::shared().previous() == widget;
            m_pressed = second ? nullptr : widget;
            m_lastPressed = widget;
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
