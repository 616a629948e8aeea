// The main window from the keyboard alone: where the keys take the focus, what Space, Enter and
// F1 do, that focus draws a ring and never a colour, and that the About window and a component's
// return leave the keyboard where it was.
#include <map>
#include <vector>

#include <QLabel>
#include <QtTest>

#include "tests/support/main_window.h"
#include "windows/about_form.h"
#include "windows/focus_ring.h"
#include "windows/panel.h"

using testsupport::MainFormFixture;

namespace {

// Expected launch paths are this install folder followed by the file name.
const QString Dir = QString::fromStdString(MainFormFixture::InstallDirectory);

// Everything focus must leave alone: every tile's background and font colour and every task
// title's own colour.
std::map<QString, QString> colourState(const windows::TMainForm& form)
{
    // Keyed by the tile's object name. Each value chains the colour names (#rrggbb), so one map
    // comparison checks every tile's background and font colour and every task title's text
    // colour.
    std::map<QString, QString> state;
    for (const auto& category : launcher::TaskCatalogue::categories()) {
        const auto* tile = qobject_cast<const windows::Panel*>(form.element(category.tileName));
        state[tile->objectName()] = tile->colour().name() + tile->fontColour().name();
    }
    for (const auto& task : launcher::TaskCatalogue::tasks()) {
        const auto* tile = qobject_cast<const windows::Panel*>(form.element(task.tileName));
        const QWidget* title = form.element(task.titleName);
        state[tile->objectName()] = tile->colour().name() + tile->fontColour().name() +
                                    title->palette().color(QPalette::WindowText).name();
    }
    return state;
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keysMoveTheFocus_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("pane");

        // Keys, the focused element, and the category selected with its pane shown.
        const auto row = [](const char* name, const char* keys, const char* focus,
                            const char* selected) {
            // The expected pane is the one the catalogue pairs with the selected category, so a
            // row states only keys, focus and selection.
            const auto pane = launcher::TaskCatalogue::paneOf(selected);
            QTest::newRow(name) << QString::fromLatin1(keys) << QString::fromLatin1(focus)
                                << QString::fromLatin1(selected)
                                << QString::fromLatin1(pane.data(), pane.size());
        };
        row("first showing", "", "panData", "panData");
        // Five Downs from the first category end on the last shown one; extra presses stay there.
        row("down selects as it goes and stops at the last shown category",
            "Down Down Down Down Down", "panDiscInfo", "panDiscInfo");
        row("up selects and stops at the first", "Down Up Up", "panData", "panData");
        // End goes to the last category, Up one back, Home to the first and Down one on, ending on
        // the second category.
        row("end and home select too", "End Up Home Down", "panISO", "panISO");
        row("end selects the last shown category", "End", "panDiscInfo", "panDiscInfo");
        row("left in the column stays", "Left", "panData", "panData");
        row("tab into the pane", "Tab", "panDataCD", "panData");
        // Right enters the pane on its first tile; Down moves along it and stops at its last tile.
        row("right into the pane, down stops at its last tile", "Right Down Down Down", "panDataBD",
            "panData");
        // Down selects the second category. Once Right has entered its pane, the arrows move along
        // the tiles and the selection stays.
        row("arrows in a pane select no category", "Down Right Down Down Up End Home", "panISOBurn",
            "panISO");
        row("right in the pane stays", "Right Right", "panDataCD", "panData");
        // Left from a pane returns to the selected category, not to the first one.
        row("left back to the selected category", "Down Right Left", "panISO", "panISO");
        // Tab back into a pane returns to the tile it had, here the last one, reached with End.
        row("the pane keeps its tile", "Tab End Shift+Tab Home Tab", "panDataBD", "panData");
        row("tab goes on to the link", "Tab Tab", "labWebsite", "panData");
        row("then to About", "Tab Tab Tab", "sbtnAbout", "panData");
        row("then to Help", "Tab Tab Tab Tab", "sbtnHelp", "panData");
        // The Tab order is column, pane, link, About, Help, and then round again.
        row("and round to the column", "Tab Tab Tab Tab Tab", "panData", "panData");
        row("shift+tab goes the other way", "Shift+Tab Shift+Tab Shift+Tab", "labWebsite",
            "panData");
        row("left and right between the buttons", "Shift+Tab Left", "sbtnAbout", "panData");
        row("and back", "Shift+Tab Left Left Right Right", "sbtnHelp", "panData");
        row("other arrows on a button move nothing", "Shift+Tab Up Down Home End", "sbtnHelp",
            "panData");
        row("arrows on the link move nothing", "Tab Tab Up Down Left Right Home End", "labWebsite",
            "panData");
        row("enter keeps the selected category", "Down Return", "panISO", "panISO");
        row("tab enters the pane of the new selection", "Down Down Tab", "panEraseDisc",
            "panErase");
        // End in a pane stops on the last shown tile, passing over a hidden one.
        row("end of a pane skips its hidden tile", "Down Enter Right End", "panISOGrab", "panISO");
        // Each pane remembers its own tile across switches between categories.
        row("each pane keeps its own tile",
            "Tab End Shift+Tab Down Return Tab Down Left Up Space Tab", "panDataBD", "panData");
    }

    void keysMoveTheFocus()
    {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(QString, selected);
        QFETCH(QString, pane);

        // A fresh main window per row, so no focus or selection carries over between rows.
        MainFormFixture window;
        QVERIFY(window.open());
        window.press(keys);
        QCOMPARE(MainFormFixture::focused(), focus);
        QCOMPARE(window.selectedCategory(), selected);
        QCOMPARE(window.visiblePanes(), pane);
        // Moving the focus must never launch anything.
        QCOMPARE(window.opened(), QStringList());
    }

    void keysDoWhatClicksDo_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("opened");

        // Every help key opens the same local page under the install folder.
        const QString help = Dir + QStringLiteral("help/index.html");
        QTest::newRow("return on a task")
            << QStringLiteral("Tab Return") << QStringList{Dir + QStringLiteral("DataBurner.exe")};
        QTest::newRow("space on a task of another pane")
            << QStringLiteral("Down Space Tab End Space")
            << QStringList{Dir + QStringLiteral("ImageGrabber.exe")};
        // Keypad Enter works as Return: End selects the last category, Enter confirms it and Right
        // reaches its only task.
        QTest::newRow("keypad enter, last category and its only task")
            << QStringLiteral("End Enter Right Enter")
            << QStringList{Dir + QStringLiteral("DeviceInfo.exe")};
        // Two separate presses give two launches.
        QTest::newRow("each press launches once")
            << QStringLiteral("Tab Down Return Return")
            << QStringList(2, Dir + QStringLiteral("DataBurner.exe"));
        // Return and Space on a category launch nothing.
        QTest::newRow("a category launches nothing")
            << QStringLiteral("Return Space") << QStringList();
        QTest::newRow("F1 in the column") << QStringLiteral("F1") << QStringList{help};
        QTest::newRow("F1 on a task") << QStringLiteral("Tab Down F1") << QStringList{help};
        QTest::newRow("return on Help") << QStringLiteral("Shift+Tab Return") << QStringList{help};
        QTest::newRow("space on Help") << QStringLiteral("Shift+Tab Space") << QStringList{help};
        QTest::newRow("return on the link")
            << QStringLiteral("Tab Tab Return")
            << QStringList{QStringLiteral("https://www.korvalen.example/")};
        // With Ctrl held, Return is not taken as a click.
        QTest::newRow("ctrl+return is no click")
            << QStringLiteral("Tab Ctrl+Return") << QStringList();
    }

    void keysDoWhatClicksDo()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, opened);

        MainFormFixture window;
        QVERIFY(window.open());
        window.press(keys);
        QCOMPARE(window.opened(), opened);
        // A launched component gets the watcher's parameters; help pages and the link get none.
        for (const auto& request : window.os.shellRequests) {
            const bool component = request.file.ends_with(".exe");
            QCOMPARE(request.parameters,
                     component ? window.form->watcher().parameters() : std::string());
        }
    }

    void heldKeyLaunchesOnce()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        window.press(QStringLiteral("Tab"));
        // One press, three auto-repeat presses (the last constructor argument) and one release;
        // only the first press may launch.
        QTest::keyPress(window.form->windowHandle(), Qt::Key_Return);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                           true);
            QApplication::sendEvent(QApplication::focusWidget(), &held);
        }
        QTest::keyRelease(window.form->windowHandle(), Qt::Key_Return);
        QCOMPARE(window.opened(), QStringList{Dir + QStringLiteral("DataBurner.exe")});
    }

    void keysGoOnFromAClick()
    {
        // A click on a tile's caption takes the focus to the tile, so the arrows go on from there.
        MainFormFixture window;
        QVERIFY(window.open());
        QWidget* caption = window.element("labIso");
        // The click goes through the window at the caption's centre, in form coordinates, so it is
        // delivered as a real pointer press would be.
        const QPoint centre = caption->mapTo(window.form.get(), caption->rect().center());
        QTest::mouseClick(window.form->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(window.selectedCategory(), QStringLiteral("panISO"));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panISO"));
        // Down from the clicked category selects the next one, and Right enters its pane.
        window.press(QStringLiteral("Down Right"));
        QCOMPARE(window.selectedCategory(), QStringLiteral("panErase"));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panEraseDisc"));
    }

    void shownHiddenTilesBecomeReachable()
    {
        // The hidden categories are fully wired; once shown the keys reach them like the others.
        MainFormFixture window;
        // Shown before open(), so the column includes it, and End then reaches it as the last
        // shown category.
        window.element("panAudio")->show();
        QVERIFY(window.open());
        window.press(QStringLiteral("End"));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panAudio"));
        // Return confirms it, Right enters its pane, End goes to the last tile and Return launches
        // that tile's component.
        window.press(QStringLiteral("Return Right End Return"));
        QCOMPARE(window.visiblePanes(), QStringLiteral("panAudioDetail"));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panAudioRipper"));
        QCOMPARE(window.opened(), QStringList{Dir + QStringLiteral("AudioGrabber.exe")});
    }

    void focusShowsARingAndNoColour()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        // A pane with a highlighted tile, and a selection away from the first category.
        window.form->taskTileMouseMove(*launcher::TaskCatalogue::task("panDataDVD"));
        window.form->panDataClick(*launcher::TaskCatalogue::category("panISO"));
        window.form->taskTileMouseMove(*launcher::TaskCatalogue::task("panISOBuild"));
        const auto before = colourState(*window.form);

        // Arrows along the column select; every other key leaves the selection alone. Left
        // comes back to the category focused last, not to the selected one.
        const QStringList walk =
            QStringLiteral("Right Down Down Down Left Tab Up Home Shift+Tab Tab Tab Tab Tab")
                .split(QLatin1Char(' '));
        // Each key is pressed alone, so a colour change is tied to the key that caused it.
        for (const QString& key : walk) {
            window.press(key);
            QVERIFY2(colourState(*window.form) == before, qPrintable(key));

            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            const auto* ring = window.form->findChild<windows::FocusRing*>();
            QVERIFY(ring != nullptr);
            // The one ring follows the focus, shares its parent and covers the focused element's
            // geometry.
            QCOMPARE(ring->target(), focused);
            QVERIFY(ring->isVisible());
            QCOMPARE(ring->parentWidget(), focused->parentWidget());
            QVERIFY(ring->geometry().contains(focused->geometry()));
            // Above the element: the last of its siblings to be drawn.
            QCOMPARE(ring->parentWidget()->children().constLast(), ring);

            const auto* tile = qobject_cast<const windows::Panel*>(focused);
            if (tile == nullptr) {
                continue;
            }
            // Over a tile, the ring has the tile's exact geometry.
            QCOMPARE(ring->geometry(), tile->geometry());
            // On screen: the ring on the tile's edge, the tile's own colour just inside it.
            const QImage image =
                window.form->grab(QRect(tile->mapTo(window.form.get(), QPoint()), tile->size()))
                    .toImage();
            const int middle = image.height() / 2;
            QCOMPARE(image.pixelColor(0, middle), windows::FocusRing::OuterColour);
            QCOMPARE(image.pixelColor(image.width() - 1, middle), windows::FocusRing::OuterColour);
            QCOMPARE(image.pixelColor(image.width() - 20, 6), tile->colour());
        }
    }

    void arrowsInTheColumnSelectAsAClickDoes()
    {
        // Colours and panes after each arrow equal those after a click on the category it reached.
        struct Step {
            QString reached;
            std::map<QString, QString> colours;
            QString panes;
        };
        std::vector<Step> steps;
        {
            // The first window records, after each key, the category reached, the colours and the
            // panes. The braces end it before the second window replays the same categories
            // through the click handler.
            MainFormFixture window;
            QVERIFY(window.open());
            window.form->taskTileMouseMove(*launcher::TaskCatalogue::task("panDataDVD"));
            for (const QString& key : QStringLiteral("Down End Up Home").split(QLatin1Char(' '))) {
                window.press(key);
                steps.push_back(
                    {MainFormFixture::focused(), colourState(*window.form), window.visiblePanes()});
            }
            QCOMPARE(window.opened(), QStringList());
        }
        MainFormFixture window;
        QVERIFY(window.open());
        window.form->taskTileMouseMove(*launcher::TaskCatalogue::task("panDataDVD"));
        for (const Step& step : steps) {
            // After each category is selected this way, the colours and panes must equal those
            // recorded for the same category by key.
            window.form->panDataClick(
                *launcher::TaskCatalogue::category(step.reached.toStdString()));
            QVERIFY2(colourState(*window.form) == step.colours, qPrintable(step.reached));
            QCOMPARE(window.visiblePanes(), step.panes);
        }
    }

    void ringShowsOnlyWhileTheKeyboardIsInUse()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        const auto* ring = window.form->findChild<windows::FocusRing*>();
        QVERIFY(ring != nullptr);
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panData"));
        // Focus is on the first category from the start, yet no ring shows until a key is used.
        QVERIFY(!ring->isVisible());
        window.press(QStringLiteral("Down"));
        QVERIFY(ring->isVisible());
        QCOMPARE(ring->target(), window.element("panISO"));
        // A pointer press puts the ring away until the next key.
        QTest::mouseClick(window.element("panErase"), Qt::LeftButton, {}, QPoint(4, 70));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panErase"));
        QVERIFY(!ring->isVisible());
        // Up goes on from the clicked category, so the ring comes back on the category before it.
        window.press(QStringLiteral("Up"));
        QCOMPARE(ring->target(), window.element("panISO"));
        QVERIFY(ring->isVisible());
        // A press anywhere, a label inside a tile too, counts.
        QTest::mouseClick(window.element("labDataCDLine1"), Qt::LeftButton);
        QVERIFY(!ring->isVisible());
    }

    void ringLeavesWithTheKeyboard()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        window.press(QStringLiteral("Down Up"));
        const auto* ring = window.form->findChild<windows::FocusRing*>();
        // Down then Up leaves the focus on the first category with the ring shown.
        QVERIFY(ring != nullptr && ring->isVisible());
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Another active window takes the ring away. Reactivating the main window brings back both
        // the focus it had and the ring.
        QVERIFY(!ring->isVisible());
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panData"));
        QVERIFY(ring->isVisible());
    }

    void aboutOpensAndClosesByKeyboard()
    {
        MainFormFixture window;
        windows::TAboutForm about(*window.form, window.form->suite());
        window.form->setAboutForm(&about);
        QVERIFY(window.open());
        // Two Shift+Tabs from the column reach About, whose Return opens the form with the focus
        // on OK.
        window.press(QStringLiteral("Shift+Tab Shift+Tab Return"));
        QVERIFY(about.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("btnOK"));
        // Space on the focused OK closes the form and enables the main window again.
        QTest::keyClick(about.windowHandle(), Qt::Key_Space);
        QVERIFY(!about.isVisible());
        QVERIFY(window.form->isEnabled());
        // The window manager gives the keyboard back to the main window.
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        // The focus comes back to the About button that opened the form.
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("sbtnAbout"));
    }

    void focusComesBackFromTheComponent()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        // Down selects the second category, Return confirms it, Tab enters its pane, Down moves to
        // the next tile and Return launches it.
        window.press(QStringLiteral("Down Return Tab Down Return"));
        QCOMPARE(window.opened(), QStringList{Dir + QStringLiteral("ImageBuilder.exe")});
        // The component's window takes the keyboard, as it does on a desktop.
        auto component = std::make_unique<QWidget>();
        component->show();
        component->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(component.get()));
        // The recording platform now reports the component's window title, which makes the main
        // form hide; QTRY_VERIFY polls until it does.
        window.os.windows.insert("Image Builder Wizard");
        QTRY_VERIFY(!window.form->isVisible());
        component.reset();
        // With the component gone and its window no longer reported, the form shows again, with
        // the launched tile focused and its category still selected.
        window.os.windows.clear();
        QTRY_VERIFY(window.form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        QCOMPARE(MainFormFixture::focused(), QStringLiteral("panISOBuild"));
        QCOMPARE(window.selectedCategory(), QStringLiteral("panISO"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
