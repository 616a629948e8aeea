// The skin engine on the demo windows, offscreen: colours of skinned and tagged elements, the
// frame around the client area, windows and dialogs skinned as they appear, the system menu, the
// caption under the pointer, and the skinned controls.
#include <algorithm>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "demo_windows.h"
#include "windows/look.h"
#include "windows/skin/skin_engine.h"
#include "windows/skin/skin_frame.h"
#include "windows/skin/skin_style.h"
#include "windows/skin/skin_tag.h"

using windows::SkinEngine;

namespace {

// Exact colours the pixel checks expect. White and Highlight are what the selection rules paint on
// tagged panels, so they appear whether or not the skin is on.
const QColor SkinBackground{243, 243, 243};
const QColor White{255, 255, 255};
const QColor Highlight{120, 169, 241};
// The system menu's commands in order, with & before each mnemonic letter. Separators are skipped
// by texts() and enabledStates(), so this list and the enabled lists line up index by index: 0
// minimise, 1 maximise/restore, 2 close.
const QStringList MenuTexts{QStringLiteral("Mi&nimize"), QStringLiteral("Ma&ximize/Restore"),
                            QStringLiteral("&Close")};

QColor pixelAt(QWidget* widget, QPoint at)
{
    // Grabs a fresh render of the widget and its children rather than reading the screen. The
    // point is in the widget's own coordinates.
    return widget->grab().toImage().pixelColor(at);
}

// A point on the element, in its window's coordinates.
QPoint onWindow(const QWidget* element, QPoint at)
{
    // Because of the mapping, the sampled point follows the element when the skin's frame shifts
    // the client by the frame margins. The same spot is then compared skinned and plain.
    return element->mapTo(element->window(), at);
}

bool isFrameless(const QWidget* window)
{
    // The tests take this flag as the sign that the engine has replaced the window manager's frame
    // with its own.
    return window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

QStringList visibleCaptionButtons(const QWidget* window, bool enabledOnly)
{
    // Only buttons whose names start with "skin" count as caption buttons. isVisibleTo(window)
    // judges visibility relative to the window itself. The list is sorted, so the expected lists
    // are written in alphabetical order (close, maximize, minimize) whatever the child order is.
    QStringList names;
    const auto buttons = window->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
        if (button->objectName().startsWith(QLatin1String("skin")) && button->isVisibleTo(window) &&
            (!enabledOnly || button->isEnabled()))
            names << button->objectName();
    }
    names.sort();
    return names;
}

// Whether a colour lies in the caption's gradient, active or inactive.
bool isCaptionColour(const QColor& colour, const windows::Skin& skin)
{
    const auto between = [&colour](const QColor& a, const QColor& b) {
        const auto in = [](int value, int x, int y) {
            // Inclusive range with 1 unit of slack per channel for gradient rounding, whichever
            // end is larger. Example: ends at red 100 and 140 accept 99 to 141 and reject 142.
            return value >= std::min(x, y) - 1 && value <= std::max(x, y) + 1;
        };
        return in(colour.red(), a.red(), b.red()) && in(colour.green(), a.green(), b.green()) &&
               in(colour.blue(), a.blue(), b.blue());
    };
    return between(skin.captionTop, skin.captionBottom) ||
           between(skin.captionTopInactive, skin.captionBottomInactive);
}

// A point on the caption band clear of the icon, the title and the buttons.
QPoint captionPoint(const QWidget* window)
{
    // A height of 15 lies inside the 30 px top frame margin that frameAroundClientArea checks. The
    // point is in window coordinates, so it lands on the caption only while the skinned frame is
    // present.
    return {window->width() / 2 + 40, 15};
}

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result << action->text();
    }
    return result;
}

QList<bool> enabledStates(const QMenu* menu)
{
    QList<bool> result;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result << action->isEnabled();
    }
    return result;
}

QMenu* openPopup()
{
    QMenu* menu = nullptr;
    // The popup opens only after the key or click has been processed. qWaitFor keeps processing
    // events until a QMenu is the active popup or its timeout passes. On timeout the result is
    // null, so the caller's QVERIFY fails instead of dereferencing.
    const bool open = QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return open ? menu : nullptr;
}

bool showAndWait(QWidget* window)
{
    window->show();
    // show() alone does not mean the window has been painted. Waiting for exposure makes later
    // grabs and geometry reflect the window as shown, with any skin applied on showing.
    return QTest::qWaitForWindowExposed(window);
}

using WindowMaker = std::function<QWidget*(QWidget* main)>;

} // namespace

// Lets a std::function be a QTest data column, through addColumn<WindowMaker> and QFETCH.
Q_DECLARE_METATYPE(WindowMaker)

class SkinEngineTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colours_data();
    void colours();
    void taggingLaterGivesBackTheOwnLook();
    void frameAroundClientArea_data();
    void frameAroundClientArea();
    void windowsSkinnedAsTheyAppear_data();
    void windowsSkinnedAsTheyAppear();
    void missingComponentBox();
    void systemMenu_data();
    void systemMenu();
    void systemMenuCommands();
    void captionUnderThePointer();
    void captionDrawnActiveFromTheFirstFrame();
    void controls_data();
    void controls();
    void groupBoxFrameIsOneSmoothOutline_data();
    void groupBoxFrameIsOneSmoothOutline();
    void windowsOutliveTheEngine();

private:
    // Both are remade by init() before every test function and released by cleanup().
    QWidget* m_main = nullptr;
    SkinEngine* m_engine = nullptr;
};

void SkinEngineTest::init()
{
    m_main = skindemo::makeMainWindow();
    m_engine = new SkinEngine(m_main);
    // Pins the name the engine gives itself when made this way.
    QCOMPARE(m_engine->objectName(), QStringLiteral("suiSkinEngine1"));
    // Shown only after the engine exists, so the main window is skinned as it first appears.
    QVERIFY(showAndWait(m_main));
}

void SkinEngineTest::cleanup()
{
    delete m_main;
    m_main = nullptr;
    // Windows made without a parent; one may take others with it.
    QList<QPointer<QWidget>> left;
    // The windows are collected first and deleted afterwards. A QPointer becomes null when an
    // earlier delete already took its widget, and deleting null does nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        left << window;
    for (const QPointer<QWidget>& window : left)
        delete window.data();
}

void SkinEngineTest::colours_data()
{
    // Each row gives an element's objectName, a point in that element's coordinates, and the
    // colour expected there with the skin on and with it off; BtnFace is the plain window colour.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("skinned");
    QTest::addColumn<QColor>("plain");

    // Untagged panels and group boxes show the window's background through.
    QTest::newRow("banner strip") << "pantop" << QPoint(3, 3) << SkinBackground << windows::BtnFace;
    QTest::newRow("left margin") << "panMarginLeft" << QPoint(5, 200) << SkinBackground
                                 << windows::BtnFace;
    QTest::newRow("category group box")
        << "gpbCategory" << QPoint(96, 3) << SkinBackground << windows::BtnFace;
    QTest::newRow("task group box")
        << "gpbDetail" << QPoint(200, 3) << SkinBackground << windows::BtnFace;
    QTest::newRow("bottom strip") << "panbottom" << QPoint(3, 9) << SkinBackground
                                  << windows::BtnFace;
    // Tagged ones keep the colours the selection rules give them.
    QTest::newRow("tagged category column") << "panCategory" << QPoint(95, 330) << White << White;
    QTest::newRow("tagged selected tile") << "panData" << QPoint(5, 5) << Highlight << Highlight;
    QTest::newRow("tagged task pane") << "panDataDetail" << QPoint(200, 400) << White << White;
    QTest::newRow("tagged highlighted task")
        << "panDataDVD" << QPoint(3, 3) << Highlight << Highlight;
}

void SkinEngineTest::colours()
{
    QFETCH(QString, element);
    QFETCH(QPoint, at);
    QFETCH(QColor, skinned);
    QFETCH(QColor, plain);

    auto* widget = m_main->findChild<QWidget*>(element);
    QVERIFY(widget != nullptr);
    // Guards the data row: a point outside the element would sample a neighbour and prove nothing.
    QVERIFY(widget->rect().contains(at));
    QCOMPARE(pixelAt(m_main, onWindow(widget, at)), skinned);

    // Switching the skin changes the window's flags, and in Qt that re-creates the native window.
    // Each switch therefore waits for the window to be exposed again before grabbing. Checking
    // skinned, plain, then skinned again shows the switch is reversible both ways.
    m_engine->setActive(false);
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QCOMPARE(pixelAt(m_main, onWindow(widget, at)), plain);

    m_engine->setActive(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QCOMPARE(pixelAt(m_main, onWindow(widget, at)), skinned);
}

void SkinEngineTest::taggingLaterGivesBackTheOwnLook()
{
    auto* strip = m_main->findChild<QWidget*>(QStringLiteral("pantop"));
    const QPoint at = onWindow(strip, QPoint(3, 3));
    // Tagging an already skinned widget takes effect at once, without re-showing: the strip goes
    // back to BtnFace. Tag 0 then returns it to the skin.
    windows::setTag(strip, windows::SkinDisabledTag);
    QCOMPARE(pixelAt(m_main, at), windows::BtnFace);
    windows::setTag(strip, 0);
    QCOMPARE(pixelAt(m_main, at), SkinBackground);
}

void SkinEngineTest::frameAroundClientArea_data()
{
    // make builds the window from the main window. client is the client size the window must keep.
    // buttons lists every visible caption button, and enabledButtons lists the subset that can be
    // clicked.
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("enabledButtons");

    const QString minimize = QStringLiteral("skinMinimizeButton");
    const QString maximize = QStringLiteral("skinMaximizeButton");
    const QString close = QStringLiteral("skinCloseButton");
    // This row returns the main window itself, already shown by init().
    QTest::newRow("main window") << WindowMaker([](QWidget* main) { return main; })
                                 << skindemo::MainClientSize
                                 << QStringList{close, maximize, minimize}
                                 << QStringList{close, maximize, minimize};
    QTest::newRow("About") << WindowMaker(
                                  [](QWidget* main) { return skindemo::makeAboutWindow(main); })
                           << skindemo::AboutClientSize << QStringList{close} << QStringList{close};
    // Flags that customise the window manager's own frame, as the program's About window has.
    QTest::newRow("About, customised frame") << WindowMaker([](QWidget* main) {
        QWidget* window = skindemo::makeAboutWindow(main);
        window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint);
        return window;
    }) << skindemo::AboutClientSize << QStringList{close}
                                             << QStringList{close};
    // Fixed by its size rather than by its layout: it cannot maximise, but keeps the places.
    QTest::newRow("fixed-size window") << WindowMaker([](QWidget* main) {
        QWidget* window = skindemo::makeControlsWindow(main);
        // The fixed size keeps the maximise button visible but disabled, which is why this row's
        // two button lists differ.
        window->setFixedSize(420, 200);
        return window;
    }) << QSize(420, 200) << QStringList{close, maximize, minimize}
                                       << QStringList{close, minimize};
}

void SkinEngineTest::frameAroundClientArea()
{
    QFETCH(WindowMaker, make);
    QFETCH(QSize, client);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, enabledButtons);

    QWidget* window = make(m_main);
    QVERIFY(showAndWait(window));
    const QMargins frame = m_engine->skin().frameMargins();
    // The margins are 4 px on the sides and bottom and 30 px for the caption. Example: About's
    // 309x304 client grows to an outer size of 317x338, and the main window's 679x545 grows to
    // 687x579.
    QCOMPARE(frame, QMargins(4, 30, 4, 4));
    const QSize outer = client.grownBy(frame);

    const auto checkSkinned = [&] {
        QVERIFY(isFrameless(window));
        // The client keeps its designed size, the window grows around it by the frame, and the
        // client widget fills exactly the area inside the frame.
        QCOMPARE(window->contentsRect().size(), client);
        QCOMPARE(window->size(), outer);
        QCOMPARE(skindemo::clientOf(window)->geometry(), window->contentsRect());
        QCOMPARE(visibleCaptionButtons(window, false), buttons);
        QCOMPARE(visibleCaptionButtons(window, true), enabledButtons);
        const QColor caption = pixelAt(window, captionPoint(window));
        QVERIFY2(isCaptionColour(caption, m_engine->skin()), qPrintable(caption.name()));
    };
    checkSkinned();

    m_engine->setActive(false);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Plain: the system frame is back, the contents margins are zero, the window shrinks to the
    // client size and the skin's caption buttons are gone.
    QVERIFY(!isFrameless(window));
    QCOMPARE(window->contentsMargins(), QMargins());
    QCOMPARE(window->size(), client);
    QCOMPARE(visibleCaptionButtons(window, false), QStringList());

    m_engine->setActive(true);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkSkinned();
}

void SkinEngineTest::windowsSkinnedAsTheyAppear_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("skinned");

    const WindowMaker box = [](QWidget* main) {
        QMessageBox* made = skindemo::makeMissingComponentBox(main);
        // Made non-modal so that showing the box does not block the test.
        made->setWindowModality(Qt::NonModal);
        return made;
    };
    const WindowMaker about = [](QWidget* main) { return skindemo::makeAboutWindow(main); };
    // Standalone: the owner's window alone stays skinned when the others are not.
    const WindowMaker standaloneAbout = [](QWidget*) { return skindemo::makeAboutWindow(); };
    const WindowMaker fileDialog = [](QWidget* main) {
        auto* dialog = new QFileDialog(main);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        return dialog;
    };
    const WindowMaker taggedAbout = [](QWidget* main) {
        QWidget* window = skindemo::makeAboutWindow(main);
        windows::setTag(window, windows::SkinDisabledTag);
        return window;
    };

    // What the rows encode: with skinDialogs off, message boxes and file dialogs stay plain but
    // About is still skinned. With skinAllForms off, a parentless About stays plain but a message
    // box is skinned. A tag leaves the window plain.
    QTest::newRow("message box") << box << QString() << true;
    QTest::newRow("message box, dialogs not skinned") << box << "skinDialogs" << false;
    QTest::newRow("file dialog") << fileDialog << QString() << true;
    QTest::newRow("file dialog, dialogs not skinned") << fileDialog << "skinDialogs" << false;
    QTest::newRow("About") << about << QString() << true;
    QTest::newRow("About, dialogs not skinned") << about << "skinDialogs" << true;
    QTest::newRow("About, other forms not skinned") << standaloneAbout << "skinAllForms" << false;
    QTest::newRow("message box, other forms not skinned") << box << "skinAllForms" << true;
    QTest::newRow("tagged About") << taggedAbout << QString() << false;
}

void SkinEngineTest::windowsSkinnedAsTheyAppear()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, setting);
    QFETCH(bool, skinned);

    if (!setting.isEmpty())
        QVERIFY(m_engine->setProperty(qPrintable(setting), false));
    QWidget* window = make(m_main);
    QVERIFY(showAndWait(window));

    // Four views of one decision: the engine's answer, the frameless flag, the window palette's
    // background, and the frame margins that make the contents differ from the whole rect.
    QCOMPARE(m_engine->isSkinned(window), skinned);
    QCOMPARE(isFrameless(window), skinned);
    QCOMPARE(window->palette().color(QPalette::Window) == SkinBackground, skinned);
    QCOMPARE(window->contentsRect() != window->rect(), skinned);
    // Whatever happens to the others, the owner's window keeps its skin.
    QVERIFY(m_engine->isSkinned(m_main));
}

void SkinEngineTest::missingComponentBox()
{
    // As the launcher brings it up: modal, through the static call.
    bool checked = false;
    // QMessageBox::information runs its own modal loop and returns only when the box closes. The
    // checks are queued with a zero timer so they run inside that loop, and the click on OK ends
    // it. checked shows the lambda reached its end.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QVERIFY(m_engine->isSkinned(box));
        QVERIFY(isFrameless(box));
        QCOMPARE(box->windowTitle(), skindemo::MissingCaption);
        QCOMPARE(visibleCaptionButtons(box, false), QStringList{QStringLiteral("skinCloseButton")});

        const QImage image = box->grab().toImage();
        const QColor caption = image.pixelColor(captionPoint(box));
        QVERIFY2(isCaptionColour(caption, m_engine->skin()), qPrintable(caption.name()));
        // Below the text, left of the button: nothing but the window's background.
        const QRect client = box->contentsRect();
        // Taken 3 px right of and 3 px above the client area's lower left corner.
        QCOMPARE(image.pixelColor(client.bottomLeft() + QPoint(3, -3)), SkinBackground);

        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(ok != nullptr);
        QVERIFY(ok->icon().isNull());
        // The default button's 1 px outline, in the middle of its top edge.
        const QColor outline = ok->grab().toImage().pixelColor(ok->width() / 2, 0);
        QCOMPARE(outline, m_engine->skin().buttonPressedOutline);
        checked = true;
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const auto answer =
        QMessageBox::information(m_main, skindemo::MissingCaption, skindemo::MissingText);
    QVERIFY(checked);
    QCOMPARE(answer, QMessageBox::Ok);
}

void SkinEngineTest::systemMenu_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QList<bool>>("enabled");

    const WindowMaker main = [](QWidget* window) { return window; };
    const WindowMaker maximised = [](QWidget* window) {
        window->showMaximized();
        return window;
    };
    const WindowMaker about = [](QWidget* window) { return skindemo::makeAboutWindow(window); };
    const WindowMaker box = [](QWidget* window) {
        return skindemo::makeMissingComponentBox(window);
    };
    // Each window is opened three ways. The icon case clicks at (14, 15), on the caption left of
    // the title. The fixed About window and the message box offer only Close enabled.
    for (const char* opener : {"Alt+Space", "right click", "icon"}) {
        QTest::addRow("main window, %s", opener) << main << opener << QList<bool>{true, true, true};
        QTest::addRow("About, %s", opener) << about << opener << QList<bool>{false, false, true};
        QTest::addRow("message box, %s", opener)
            << box << opener << QList<bool>{false, false, true};
    }
    // The maximised row uses right click only; captionPoint is recomputed from the maximised
    // width.
    QTest::newRow("maximised main window")
        << maximised << "right click" << QList<bool>{true, true, true};
}

void SkinEngineTest::systemMenu()
{
    QFETCH(WindowMaker, make);
    QFETCH(QString, opener);
    QFETCH(QList<bool>, enabled);

    QWidget* window = make(m_main);
    QVERIFY(showAndWait(window));
    // Alt+Space goes to the active window, so the window is activated and the test waits for
    // activation before the key.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (opener == QLatin1String("Alt+Space"))
        QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
    else if (opener == QLatin1String("right click"))
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, captionPoint(window));
    else
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(14, 15));

    QMenu* menu = openPopup();
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QStringLiteral("skinSystemMenu"));
    QCOMPARE(texts(menu), MenuTexts);
    QCOMPARE(enabledStates(menu), enabled);
    // Closed so that the next row does not find this menu as the active popup.
    menu->close();
}

void SkinEngineTest::systemMenuCommands()
{
    const auto command = [this](QWidget* window, int index) {
        // Opens the menu directly at 10,30 in window coordinates, mapped to global. index counts
        // only non-separator entries, as in MenuTexts.
        QMenu* menu = m_engine->popupSystemMenu(window, window->mapToGlobal(QPoint(10, 30)));
        QVERIFY(menu != nullptr);
        QList<QAction*> actions;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                actions << action;
        }
        actions.at(index)->trigger();
        menu->close();
    };
    // Saved to prove that restoring returns the exact earlier geometry.
    const QRect normal = m_main->geometry();
    command(m_main, 1);
    QTRY_VERIFY(m_main->isMaximized());
    command(m_main, 1);
    QTRY_VERIFY(!m_main->isMaximized());
    QTRY_COMPARE(m_main->geometry(), normal);
    command(m_main, 0);
    QTRY_VERIFY(m_main->isMinimized());
    // Restored before the About window is opened over it.
    m_main->showNormal();

    QWidget* about = skindemo::makeAboutWindow(m_main);
    QVERIFY(showAndWait(about));
    command(about, 2);
    QTRY_VERIFY(!about->isVisible());
    // A widget the engine does not skin gets no system menu.
    QVERIFY(m_engine->popupSystemMenu(new QWidget, QPoint()) == nullptr);
}

void SkinEngineTest::captionUnderThePointer()
{
    QWindow* handle = m_main->windowHandle();
    const QRect normal = m_main->geometry();

    // Double click maximises and restores a sizeable window...
    QTest::mouseDClick(handle, Qt::LeftButton, {}, captionPoint(m_main));
    QTRY_VERIFY(m_main->isMaximized());
    QTest::mouseDClick(handle, Qt::LeftButton, {}, captionPoint(m_main));
    QTRY_VERIFY(!m_main->isMaximized());
    QTRY_COMPARE(m_main->geometry(), normal);

    // ...and leaves a fixed dialog alone.
    QWidget* about = skindemo::makeAboutWindow(m_main);
    QVERIFY(showAndWait(about));
    QTest::mouseDClick(about->windowHandle(), Qt::LeftButton, {}, captionPoint(about));
    // A window that stays as it is gives nothing to wait for, so a short fixed pause lets any
    // wrongly started maximise show up before the check.
    QTest::qWait(50);
    QVERIFY(!about->isMaximized());

    // Dragging the caption moves the window by the pointer's way; the platform here has no
    // window manager to hand the move to, so the frame moves it itself.
    const QPoint start = m_main->pos();
    const QPoint grab = m_main->mapToGlobal(captionPoint(m_main));
    // Pointer positions go in window coordinates, and the window moves under the pointer.
    const auto local = [this](QPoint global) { return global - m_main->mapToGlobal(QPoint()); };
    QTest::mousePress(handle, Qt::LeftButton, {}, local(grab));
    for (const QPoint way : {QPoint(1, 1), QPoint(10, 4), QPoint(40, 25)})
        QTest::mouseMove(handle, local(grab + way));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, local(grab + QPoint(40, 25)));
    // The moves are offsets from the press point, not steps, so the window ends exactly 40,25 from
    // where it started.
    QCOMPARE(m_main->pos(), start + QPoint(40, 25));

    // The caption buttons.
    auto* maximize = m_main->findChild<QAbstractButton*>(QStringLiteral("skinMaximizeButton"));
    // Clicked through the window handle like a real pointer, so the frame's own event routing
    // reaches the button.
    QTest::mouseClick(handle, Qt::LeftButton, {}, maximize->geometry().center());
    QTRY_VERIFY(m_main->isMaximized());
    auto* close = about->findChild<QAbstractButton*>(QStringLiteral("skinCloseButton"));
    QTest::mouseClick(about->windowHandle(), Qt::LeftButton, {}, close->geometry().center());
    QTRY_VERIFY(!about->isVisible());
}

void SkinEngineTest::captionDrawnActiveFromTheFirstFrame()
{
    const windows::Skin& skin = windows::blueSkin();
    // The active band is the darker one.
    const auto activeBand = [&skin](QWidget* window) {
        const QColor colour = pixelAt(window, captionPoint(window));
        // isCaptionColour accepts both gradients. The red comparison against the inactive bottom
        // tells the darker, active band apart.
        return isCaptionColour(colour, skin) && colour.red() < skin.captionBottomInactive.red();
    };
    QWidget* about = skindemo::makeAboutWindow(m_main);
    about->show();
    const auto* frame = about->findChild<windows::SkinFrame*>();
    QVERIFY(frame != nullptr);
    // Drawn as the system will make it before the system has made it: the first frame is final.
    QVERIFY(frame->isDrawnActive());
    QVERIFY(activeBand(about));
    QTRY_VERIFY(about->isActiveWindow());
    QVERIFY(frame->isDrawnActive());

    // Another window taking the activation ends it at once.
    m_main->activateWindow();
    QTRY_VERIFY(!about->isActiveWindow());
    QVERIFY(!frame->isDrawnActive());
    QVERIFY(!activeBand(about));

    // A window shown without activation is drawn inactive from the start.
    QWidget* quiet = skindemo::makeAboutWindow(m_main);
    // No activation will come for this window, so its frame must not draw itself active in
    // advance.
    quiet->setAttribute(Qt::WA_ShowWithoutActivating);
    quiet->show();
    const auto* quietFrame = quiet->findChild<windows::SkinFrame*>();
    QVERIFY(quietFrame != nullptr);
    QVERIFY(!quietFrame->isDrawnActive());
}

void SkinEngineTest::controls_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("skinned");

    QTest::newRow("push button") << "btnPlain"
                                 << "normal" << true;
    QTest::newRow("push button, pointer over it") << "btnPlain"
                                                  << "hover" << true;
    QTest::newRow("push button, pressed") << "btnPlain"
                                          << "pressed" << true;
    QTest::newRow("default push button") << "btnDefault"
                                         << "normal" << true;
    QTest::newRow("disabled push button") << "btnDisabled"
                                          << "normal" << true;
    QTest::newRow("tagged push button") << "btnTagged"
                                        << "normal" << false;
    QTest::newRow("scroll bar") << "plainArea"
                                << "normal" << true;
    QTest::newRow("scroll bar, not drawn by the skin") << "plainArea"
                                                       << "noScrollBars" << false;
    QTest::newRow("scroll bar of a tagged area") << "taggedArea"
                                                 << "normal" << false;
    QTest::newRow("lone scroll bar") << "loneScrollBar"
                                     << "normal" << true;
}

void SkinEngineTest::controls()
{
    QFETCH(QString, element);
    QFETCH(QString, state);
    QFETCH(bool, skinned);

    // Set before the window is made, so its scroll bars are styled under this setting from the
    // start.
    if (state == QLatin1String("noScrollBars"))
        m_engine->setDrawScrollBar(false);
    QWidget* window = skindemo::makeControlsWindow(m_main);
    QVERIFY(showAndWait(window));
    QWidget* widget = window->findChild<QWidget*>(element);
    QVERIFY(widget != nullptr);
    // For a scroll area, the vertical scroll bar is what gets checked.
    if (auto* area = qobject_cast<QScrollArea*>(widget))
        widget = area->verticalScrollBar();

    // Skinned controls get a style other than the application's; plain ones keep
    // QApplication::style().
    QCOMPARE(widget->style() == QApplication::style(), !skinned);
    if (!skinned)
        return;

    const windows::Skin& skin = m_engine->skin();
    if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        // Groove and handle in the skin's colours.
        const QImage image = bar->grab().toImage();
        // Sampled at half height, 2 px in from the right edge of the bar.
        QCOMPARE(image.pixelColor(bar->width() - 2, bar->height() / 2), skin.scrollGroove);
        return;
    }
    auto* button = qobject_cast<QPushButton*>(widget);
    QVERIFY(button != nullptr);
    // The expected outline is chosen in order: hover, pressed, default, disabled, otherwise the
    // normal outline. It is sampled at the middle of row 0.
    QColor expected = skin.buttonOutline;
    if (state == QLatin1String("hover")) {
        QTest::mouseMove(window->windowHandle(), button->mapTo(window, button->rect().center()));
        QTRY_VERIFY(button->underMouse());
        expected = skin.buttonHoverOutline;
    } else if (state == QLatin1String("pressed")) {
        // setDown draws the pressed state without a click that would emit clicked().
        button->setDown(true);
        expected = skin.buttonPressedOutline;
    } else if (button->isDefault()) {
        expected = skin.buttonPressedOutline;
    } else if (!button->isEnabled()) {
        expected = skin.buttonDisabledOutline;
    }
    QCOMPARE(button->grab().toImage().pixelColor(button->width() / 2, 0), expected);
}

void SkinEngineTest::groupBoxFrameIsOneSmoothOutline_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("frame");
    // The canvas has 480x470 logical pixels, times the ratio in device pixels. 1.5 exercises a
    // fractional scale where the edges fall between device pixels.
    for (const qreal ratio : {1.0, 2.0, 1.5}) {
        const QString at = QStringLiteral("@%1x ").arg(ratio);
        QTest::newRow(qPrintable(at + QLatin1String("category column")))
            << ratio << QRect(0, 0, 193, 457);
        QTest::newRow(qPrintable(at + QLatin1String("task side, moved")))
            << ratio << QRect(3, 5, 470, 449);
        QTest::newRow(qPrintable(at + QLatin1String("small"))) << ratio << QRect(1, 2, 10, 9);
        // Frames only a few pixels across, where the 2 px corner radii nearly meet.
        QTest::newRow(qPrintable(at + QLatin1String("too small for corners")))
            << ratio << QRect(2, 1, 6, 8);
    }
}

// However the style goes about it, the frame has the pixels of one smooth rounded outline.
void SkinEngineTest::groupBoxFrameIsOneSmoothOutline()
{
    QFETCH(qreal, ratio);
    QFETCH(QRect, frame);
    const windows::Skin& skin = windows::blueSkin();
    const auto canvas = [ratio] {
        QImage image(QSize(480, 470) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(SkinBackground);
        return image;
    };
    QImage drawn = canvas();
    {
        windows::SkinStyle style(skin);
        QStyleOptionFrame option;
        option.rect = frame;
        QPainter painter(&drawn);
        style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, nullptr);
    }
    QImage expected = canvas();
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(skin.groupBoxLine);
        // The half-pixel inset centres the 1 px pen on the rect's outer pixels, keeping the
        // outline inside it. Example: QRect(0, 0, 193, 457) becomes QRectF(0.5, 0.5, 192, 456).
        painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 2.0, 2.0);
    }
    // A whole-image comparison: every device pixel the style paints must match the antialiased
    // reference.
    QCOMPARE(drawn, expected);
}

void SkinEngineTest::windowsOutliveTheEngine()
{
    // Made without a parent so it outlives the main window; unique_ptr deletes it when the test
    // ends.
    std::unique_ptr<QWidget> about(skindemo::makeAboutWindow());
    QVERIFY(showAndWait(about.get()));
    QVERIFY(m_engine->isSkinned(about.get()));

    delete m_main;
    m_main = nullptr;
    // After the owner's window is deleted, the About window must return to plain: system frame,
    // bare client size and no skinFrame child.
    QVERIFY(!isFrameless(about.get()));
    QCOMPARE(about->size(), skindemo::AboutClientSize);
    QVERIFY(about->findChild<QWidget*>(QStringLiteral("skinFrame")) == nullptr);
}

QTEST_MAIN(SkinEngineTest)
#include "skin_engine_test.moc"
