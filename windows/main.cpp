// The start centre: the application, its two windows, and the message loop until the main
// window closes. The command line is not read.
#include <QApplication>

#include "platform/os_factory.h"
#include "platform/startup_show_state.h"
#include "windows/main_form.h"
#include "windows/start_centre.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Ties the windows to the installed desktop entry and its icons.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.korvalen.Vorerer"));

    const auto os = platform::createOsServices();
    windows::StartCentre startCentre(*os);
    windows::TMainForm& mainForm = startCentre.mainForm();

    switch (platform::startupShowState()) {
    case platform::StartupShowState::Maximized:
        mainForm.showMaximized();
        break;
    case platform::StartupShowState::Minimized:
        mainForm.showMinimized();
        break;
    case platform::StartupShowState::Normal:
        mainForm.show();
        break;
    }
    // Shown, the window has its native handle: what the shell shows for a launch belongs to it.
    platform::setOwnerWindow(*os, static_cast<std::uintptr_t>(mainForm.winId()));
    return QApplication::exec();
}
