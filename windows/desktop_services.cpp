#include "windows/desktop_services.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "windows/text.h"

namespace windows {

void QtDesktopServices::messageBox(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::Information, fromAnsi(caption), fromAnsi(text), QMessageBox::Ok,
                    m_window);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

void QtDesktopServices::hideMainWindow()
{
    if (m_window != nullptr) {
        m_window->hide();
    }
}

void QtDesktopServices::showMainWindow()
{
    if (m_window == nullptr) {
        return;
    }
    // A window the user minimised before the component took over comes back restored.
    if (m_window->isMinimized()) {
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void QtDesktopServices::setTimerEnabled(bool enabled)
{
    // QTimer::start() restarts a running timer; an enabled timer must keep its phase.
    if (!enabled) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        m_timer.start();
    }
}

} // namespace windows
