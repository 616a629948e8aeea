#include "windows/press_record.h"

#include <QCoreApplication>
#include <QEvent>

namespace windows {

PressRecord::PressRecord(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PressRecord::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // A press a widget leaves reaches its parents too; they come after it, so a press that
        // went elsewhere never leaves an element of ours last.
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            m_previous = m_last;
            m_last = widget;
        }
    }
    return false;
}

} // namespace windows
