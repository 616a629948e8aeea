#pragma once

#include <string>

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QStringList>
#include <QtTest>

#include "launcher/task_catalogue.h"
#include "launcher/tile_rules.h"
#include "tests/launcher/recording_platform.h"
#include "windows/main_form.h"
#include "windows/start_centre.h"

namespace testsupport {

// The start centre assembled as the program does it, over a recording OS whose component files
// and windows are whatever the test puts in the sets. Installed at /opt/suite/ with no
// Option.ini.
class MainWindow {
public:
    // The element of that name, whether the window lists it or not; nullptr for none.
    [[nodiscard]] QWidget* element(const char* name) const
    {
        QWidget* widget = form->element(name);
        return widget != nullptr ? widget : form->findChild<QWidget*>(QString::fromLatin1(name));
    }

    // The element or part of the start centre of that name; the test ends without one.
    template <typename T = QWidget> T* find(const char* name) const
    {
        const QString objectName = QString::fromLatin1(name);
        // Through the window first: a task's elements are built with their pane.
        T* found = qobject_cast<T*>(form->element(name));
        if (found == nullptr) {
            found = form->findChild<T*>(objectName);
        }
        if (found == nullptr) {
            found = centre.findChild<T*>(objectName);
        }
        if (found == nullptr) {
            qFatal("no element %s", name);
        }
        return found;
    }

    RecordingPlatform os;
    windows::StartCentre centre{os};
    QPointer<windows::TMainForm> form{&centre.mainForm()};
};

// A shown main window.
struct ShownMainForm : MainWindow {
    ShownMainForm()
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) {
            qFatal("main window not exposed");
        }
    }
};

// The main window over an install directory that holds every component, so a launch ends in a
// shell request rather than in the modal missing-component box; driven by keys.
class MainFormFixture : public MainWindow {
public:
    static inline const std::string InstallDirectory = "/opt/suite/";

    MainFormFixture()
    {
        for (const launcher::TaskEntry& task : launcher::TaskCatalogue::tasks()) {
            os.files.insert(InstallDirectory + std::string(task.componentFile));
        }
    }

    // Shows the window and waits until it has the keyboard.
    [[nodiscard]] bool open()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    // Types space-separated keys into the window as the windowing system delivers them:
    // "Enter" is the keypad's, "Return" the main one, and Shift+Tab arrives as Backtab.
    void press(const QString& keys) const
    {
        for (const QString& token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Qt::Key key = Qt::Key_unknown;
            Qt::KeyboardModifiers modifiers;
            if (token == QLatin1String("Enter")) {
                key = Qt::Key_Enter;
                modifiers = Qt::KeypadModifier;
            } else if (token == QLatin1String("Shift+Tab")) {
                key = Qt::Key_Backtab;
                modifiers = Qt::ShiftModifier;
            } else {
                const QKeyCombination combination = QKeySequence(token)[0];
                key = combination.key();
                modifiers = combination.keyboardModifiers();
            }
            QTest::keyClick(form->windowHandle(), key, modifiers);
        }
    }

    [[nodiscard]] static QString focused()
    {
        const QWidget* widget = QApplication::focusWidget();
        return widget == nullptr ? QString() : widget->objectName();
    }

    // The selected category as its colour shows it, the way the user sees it.
    [[nodiscard]] QString selectedCategory() const
    {
        QString selected;
        for (const launcher::CategoryEntry& entry : launcher::TaskCatalogue::categories()) {
            if (form->tileColour(entry.tileName) == launcher::HighlightColour) {
                selected += QLatin1String(entry.tileName.data(),
                                          static_cast<qsizetype>(entry.tileName.size()));
            }
        }
        return selected;
    }

    [[nodiscard]] QString visiblePanes() const
    {
        QStringList panes;
        for (const std::string_view pane : launcher::TaskCatalogue::panes()) {
            if (form->element(pane)->isVisible()) {
                panes << QLatin1String(pane.data(), static_cast<qsizetype>(pane.size()));
            }
        }
        return panes.join(QLatin1Char(','));
    }

    // The files the shell was asked to open, in order.
    [[nodiscard]] QStringList opened() const
    {
        QStringList files;
        for (const auto& request : os.shellRequests) {
            files << QString::fromStdString(request.file);
        }
        return files;
    }
};

} // namespace testsupport
