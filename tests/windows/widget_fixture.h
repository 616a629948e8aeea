#pragma once

#include <memory>

#include <QTest>
#include <QWidget>

#include "tests/launcher/recording_platform.h"
#include "windows/main_form.h"

namespace testsupport {

// A shown main window over a recording OS: component files and windows are what the test
// puts in the sets. Installed at /opt/suite/ with no Option.ini.
struct ShownMainForm {
    RecordingPlatform os;
    std::unique_ptr<windows::TMainForm> form;

    ShownMainForm()
    {
        form = std::make_unique<windows::TMainForm>(os);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) {
            qFatal("main window not exposed");
        }
    }

    template <typename T = QWidget> T* find(const char* name) const
    {
        auto* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no element %s", name);
        }
        return widget;
    }
};

} // namespace testsupport
