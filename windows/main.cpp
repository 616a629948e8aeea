// The start centre: the application, its two windows, and the message loop until the main
// window closes. The command line is not read.
#include <array>
#include <cstdio>
#include <string>

#include <QApplication>

#include "platform/os_factory.h"
#include "platform/startup_check.h"
#include "platform/startup_show_state.h"
#include "windows/main_form.h"
#include "windows/start_centre.h"

int main(int argc, char* argv[])
{
    // Where the windowing platform cannot start, Qt aborts with a core dump and a hint to
    // reinstall; one line saying why is what a user can act on.
    if (const std::string problem = platform::startupProblem(); !problem.empty()) {
        std::fprintf(stderr, "korvalen-vorerer: %s\n", problem.c_str());
        return 1;
    }
    // Qt would take -reverse, -style, -platform, -display and more from the command line; the
    // program reads none, so Qt is given the program's name alone.
    std::array<char, sizeof "korvalen-vorerer"> fallbackName{"korvalen-vorerer"};
    std::array<char*, 2> qtArgv{argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName.data(),
                                nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv.data());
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
