/*
 * Builds the shown main window through the ShownMainForm fixture, whose recording platform f.os
 * holds the files that exist, the open window titles and every shell request, and checks what the
 * user sees and sets off. The checks cover where elements stand, which elements carry the skin
 * tag, tiles that are built when their pane first shows, category selection and hover highlight,
 * launching tasks, mouse and double-click handling around launches, the splitter and the link.
 * Each test builds its own fixture, so no window state passes from one to the next. SystemPointer
 * feeds presses with its own timestamps and moves QTest::lastMouseTimestamp forward, so that
 * QTest's later clicks never pair with its presses.
 */
#include <string>

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStyleHints>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "launcher/task_catalogue.h"
#include "tests/support/main_window.h"
#include "windows/look.h"
#include "windows/panel.h"
#include "windows/skin/skin_tag.h"
#include "windows/tiles.h"

using launcher::TaskCatalogue;
using testsupport::ShownMainForm;
using windows::Panel;

namespace {

// The background that selected and hovered tiles take; compared with Panel::colour.
const QColor Highlight(120, 169, 241);
// The parameter string every launch passes to the component, compared with the recorded shell
// request.
const QString Parameters = QStringLiteral("LaunchComponentApplication Korvalen Vorerer");

QString name(std::string_view text)
{
    // Uses the view's explicit size rather than reading up to a terminator, converting as Latin-1.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QColor textColour(const QWidget* widget)
{
    // Labels show their font colour through the WindowText palette role, so this is what the tests
    // compare.
    return widget->palette().color(QPalette::WindowText);
}

// A point on the tile's own surface, clear of its icon and labels.
constexpr QPoint TileSurface{4, 62};

// The left button as the window system reports it, with times of its own: Qt decides from the
// time, place and button of the press before whether a press is the second of a double click.
class SystemPointer {
public:
    // Clicks at that point of the widget, `after` milliseconds after this pointer's last press.
    void click(QWidget* widget, QPoint at, int after)
    {
        // The first click lands two double-click intervals after QTest's last event, so it can
        // never be the second press of an earlier QTest click. Later clicks come `after` ms past
        // this pointer's previous press.
        m_time = m_time == 0 ? QTest::lastMouseTimestamp + 2 * QTest::mouseDoubleClickInterval
                             : m_time + after;
        QWindow* window = widget->window()->windowHandle();
        const QPointF global = widget->mapToGlobal(QPointF(at));
        // qt_handleMouseEvent takes positions relative to the top-level window as well as global
        // ones, so the widget point goes out to global and back into the window.
        const QPointF local = window->mapFromGlobal(global);
        qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, {}, m_time);
        // The release follows the press 10 ms later, with no button still held.
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, {}, m_time + 10);
        // Delivers the queued press and release now, so the checks after click() see their effect.
        QCoreApplication::processEvents();
        // QTest's own clicks come later than any of these and never make a double click.
        QTest::lastMouseTimestamp = m_time + 2 * QTest::mouseDoubleClickInterval;
    }

    // With a 400 ms interval, within() gives 100 ms, short enough for Qt to pair the press with
    // the one before; beyond() gives 600 ms, which never pairs.
    static int within() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4; }
    static int beyond() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 200; }

private:
    // Zero means no press yet; the next click() then takes its time from QTest's last timestamp.
    int m_time = 0;
};

// Counts the double-click events an element receives: a case is only what it claims when Qt
// made a press into one.
class DoubleClickCount : public QObject {
public:
    // Parented to the element and filtering its events, so every event the element gets passes
    // through here first.
    explicit DoubleClickCount(QWidget* element) : QObject(element)
    {
        element->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Only counts: returning false lets the element handle the double click as it would
        // unwatched.
        count += event->type() == QEvent::MouseButtonDblClick ? 1 : 0;
        return false;
    }
};

} // namespace

// Each slot starts from a freshly shown main window; the _data slots feed rows to the slot of the
// same name.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void elementsStandWhereTheLayoutPutsThem_data();
    void elementsStandWhereTheLayoutPutsThem();
    void taggedElementsAreTheTilesAndPanes();
    void tilesAreBuiltWhenTheirPaneFirstShows();
    void noTextIsClipped();
    void captionAndLinkComeFromTheStartupValues();

    void firstShowingSelectsTheFirstCategoryOnce();
    void categoryClicks_data();
    void categoryClicks();
    void clickOnTheSelectedCategoryChangesNothing();
    void pointerOverTileSurfaceHighlightsButNotOverItsLabels();
    void highlightSurvivesCategorySwitches();

    void everyTaskElementLaunchesItsOwnTask_data();
    void everyTaskElementLaunchesItsOwnTask();
    void missingComponentShowsOneBoxAndStartsNothing();
    void windowStepsAsideForTheComponentAndComesBackAsItWas();
    void aClickNeedsPressAndReleaseOverTheSameElement();
    void aDoubleClickOnATaskLaunchesOnce();
    void aClickRightAfterTheWindowReturnsLaunches();
    void aClickIsNotLostToAPressOnAnotherWindow();
    void doubleClickEventsCountAsClicksUnlessTheirFirstPressWasHere_data();
    void doubleClickEventsCountAsClicksUnlessTheirFirstPressWasHere();
    void aSecondLaunchKeepsTheTimersPhase();

    void enlargingGrowsPanesAndCategoryColumn();
    void splitterReleasedNearTheMarginClosesTheColumn();
    void splitterDraggedRightWidensTheColumn();
    void splitterKeepsRoomForTheTaskSide();

    void linkColourFollowsThePointer();
    void helpAndLinkGoToTheShell();
};

// Rectangles are in each element's parent coordinates at the window's starting size; tiles such as
// panData sit inside panCategory, and panCategory inside gpbCategory.
void MainFormTest::elementsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("pantop") << "pantop" << QRect(0, 0, 679, 70);
    QTest::newRow("imgBanner") << "imgBanner" << QRect(10, 4, 655, 65);
    QTest::newRow("sbtnAbout") << "sbtnAbout" << QRect(610, 43, 22, 23);
    QTest::newRow("sbtnHelp") << "sbtnHelp" << QRect(638, 43, 22, 23);
    QTest::newRow("panbottom") << "panbottom" << QRect(0, 527, 679, 18);
    QTest::newRow("panMain") << "panMain" << QRect(0, 70, 679, 457);
    QTest::newRow("panMarginLeft") << "panMarginLeft" << QRect(0, 0, 10, 457);
    QTest::newRow("gpbCategory") << "gpbCategory" << QRect(10, 0, 193, 457);
    QTest::newRow("Splitter1") << "Splitter1" << QRect(203, 0, 6, 457);
    QTest::newRow("gpbDetail") << "gpbDetail" << QRect(209, 0, 460, 457);
    QTest::newRow("panMarginRight") << "panMarginRight" << QRect(669, 0, 10, 457);
    QTest::newRow("panCategory") << "panCategory" << QRect(2, 6, 189, 449);
    QTest::newRow("panData") << "panData" << QRect(1, 0, 188, 75);
    QTest::newRow("panDiscInfo") << "panDiscInfo" << QRect(1, 224, 188, 75);
    QTest::newRow("panVideo") << "panVideo" << QRect(1, 374, 188, 75);
    QTest::newRow("imgData") << "imgData" << QRect(73, 3, 48, 48);
    QTest::newRow("imgISO") << "imgISO" << QRect(69, 3, 48, 48);
    QTest::newRow("imgDiscInfo") << "imgDiscInfo" << QRect(69, 3, 43, 52);
    QTest::newRow("imgArrow1") << "imgArrow1" << QRect(172, 30, 10, 15);
    QTest::newRow("Image5") << "Image5" << QRect(172, 30, 10, 15);
    // Every task pane fills the same place inside gpbDetail, so one row per catalogue pane expects
    // the same rectangle.
    for (const std::string_view pane : TaskCatalogue::panes()) {
        QTest::newRow(pane.data()) << name(pane) << QRect(1, 6, 457, 449);
    }
    QTest::newRow("panDataCD") << "panDataCD" << QRect(0, 0, 457, 66);
    QTest::newRow("panISOGrab") << "panISOGrab" << QRect(0, 132, 457, 66);
    QTest::newRow("panISOOpen") << "panISOOpen" << QRect(0, 198, 457, 66);
    QTest::newRow("imgDataCD") << "imgDataCD" << QRect(8, 8, 48, 48);
    QTest::newRow("imgAudioRipper") << "imgAudioRipper" << QRect(8, 8, 41, 50);
}

void MainFormTest::elementsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, element);
    QFETCH(QRect, geometry);
    ShownMainForm f;
    // Checking the client area first makes a different window size fail here, instead of in every
    // geometry row.
    QCOMPARE(f.form->clientArea()->size(), QSize(679, 545));
    QCOMPARE(f.find(element.toLatin1().constData())->geometry(), geometry);
}

void MainFormTest::taggedElementsAreTheTilesAndPanes()
{
    // Tiles are built only when their pane first shows, so every pane is built here; otherwise the
    // hidden panes' tiles would be missing from the list.
    ShownMainForm f;
    // Every pane's tiles, the hidden panes' too.
    for (const std::string_view pane : TaskCatalogue::panes())
        f.find<windows::TaskPane>(pane.data())->buildTiles();
    QStringList tagged;
    for (const QWidget* widget : f.form->findChildren<QWidget*>()) {
        // Collects every widget that carries the tag that keeps the skin off it.
        if (windows::tagOf(widget) == windows::SkinDisabledTag) {
            tagged << widget->objectName();
        }
    }
    // Expected is exactly the category list, each category tile, each pane and each task tile; any
    // other tagged widget, or a missing one, fails the comparison, which ignores order because
    // both lists are sorted.
    QStringList expected{QStringLiteral("panCategory")};
    for (const auto& entry : TaskCatalogue::categories()) {
        expected << name(entry.tileName);
    }
    for (const std::string_view pane : TaskCatalogue::panes()) {
        expected << name(pane);
    }
    for (const auto& task : TaskCatalogue::tasks()) {
        expected << name(task.tileName);
    }
    tagged.sort();
    expected.sort();
    QCOMPARE(tagged, expected);
}

void MainFormTest::noTextIsClipped()
{
    ShownMainForm f;
    // A label's text is laid out when it first shows: the hidden categories' panes and the
    // hidden tiles are shown too.
    for (const std::string_view pane : TaskCatalogue::panes())
        f.find(pane.data())->show();
    for (const launcher::TaskEntry& task : TaskCatalogue::tasks())
        f.find(task.tileName.data())->show();
    // Labels with no text have nothing to clip and are skipped.
    for (const QLabel* label : f.form->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        // The least size that shows the text on one line in the label's own font; the label must
        // be at least that large both ways.
        const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(label->objectName()));
        // The label must also lie wholly inside its tile or strip.
        const QRect inParent = label->geometry();
        // geometry() is in parent coordinates, so it must fit inside the parent's rect().
        QVERIFY2(label->parentWidget()->rect().contains(inParent), qPrintable(label->objectName()));
    }
}

void MainFormTest::captionAndLinkComeFromTheStartupValues()
{
    ShownMainForm f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Korvalen Vorerer V1.8"));
    auto* link = f.find<QLabel>("labWebsite");
    QCOMPARE(link->text(), QStringLiteral("https://www.korvalen.example/"));
    // right() is the last pixel column, so right()+1 is the right edge: 665, where the banner ends
    // as well (10 + 655).
    QCOMPARE(link->geometry().right() + 1, 665);
    QCOMPARE(link->y(), 2);
    QCOMPARE(f.find<QLabel>("labVersion")->text(), QStringLiteral("V1.8"));
    // element() and find() must hand back the very same widget.
    QCOMPARE(f.form->element("sbtnAbout"), f.find("sbtnAbout"));
    QCOMPARE(textColour(f.find("labVersion")), QColor(Qt::white));
}

void MainFormTest::tilesAreBuiltWhenTheirPaneFirstShows()
{
    ShownMainForm f;
    const auto built = [&f](const char* pane) {
        return f.form->findChild<windows::TaskPane*>(QString::fromLatin1(pane))->tilesAreBuilt();
    };
    // The first frame shows the first category's pane; the others wait for their first showing.
    QVERIFY(built("panDataDetail"));
    // The first category's tiles are not only built but shown, down to their labels.
    QVERIFY(f.form->findChild<QWidget*>(QStringLiteral("labDataCD"))->isVisible());
    for (const char* pane : {"panISODetail", "panEraseDetail", "panDiscInfoDetail",
                             "panAudioDetail", "panVideoDetail"}) {
        QVERIFY2(!built(pane), pane);
        // No children at all shows that nothing inside the unshown panes was created yet.
        QVERIFY2(f.form->findChild<QWidget*>(QString::fromLatin1(pane))->children().isEmpty(),
                 pane);
    }

    // A category click shows its pane, tiles and all, sized to the pane as it stands.
    f.form->resize(f.form->size() + QSize(60, 0));
    QTest::mouseClick(f.find("labIso"), Qt::LeftButton);
    QVERIFY(built("panISODetail"));
    auto* burn = f.form->findChild<QWidget*>(QStringLiteral("panISOBurn"));
    QVERIFY(burn != nullptr && burn->isVisible());
    QCOMPARE(burn->width(), f.find("panISODetail")->width());
    // Hovering a freshly built tile must highlight it, which shows that its mouse handling is
    // wired; QTRY waits for the hover to reach it.
    QTest::mouseMove(burn, QPoint(300, 5));
    QTRY_COMPARE(f.find<Panel>("panISOBurn")->colour(), Highlight);

    // Asking the window for a task's element builds its pane without showing it.
    QVERIFY(f.form->element("labEraseDiscLine1") != nullptr);
    QVERIFY(built("panEraseDetail"));
    QVERIFY(!f.find("panEraseDetail")->isVisible());
    QVERIFY(!built("panAudioDetail"));
    // An unknown name gives nullptr and builds nothing.
    QCOMPARE(f.form->element("labNoSuchTask"), nullptr);
}

void MainFormTest::firstShowingSelectsTheFirstCategoryOnce()
{
    ShownMainForm f;
    QCOMPARE(f.find<Panel>("panData")->colour(), Highlight);
    QCOMPARE(f.find<Panel>("panData")->fontColour(), QColor(Qt::white));
    QVERIFY(f.find("panDataDetail")->isVisible());

    // After a category click, hiding and showing the window must not select the first category
    // again.
    QTest::mouseClick(f.find("labIso"), Qt::LeftButton);
    f.form->hide();
    f.form->show();
    // Shown again, the window keeps the category the user chose.
    QCOMPARE(f.find<Panel>("panISO")->colour(), Highlight);
    QCOMPARE(f.find<Panel>("panData")->colour(), QColor(Qt::white));
}

void MainFormTest::categoryClicks_data()
{
    QTest::addColumn<QString>("clicked");
    // An empty selected column means the click must change nothing, so panData stays selected.
    QTest::addColumn<QString>("selected"); // empty: nothing changes
    QTest::newRow("caption") << "labIso"
                             << "panISO";
    QTest::newRow("icon") << "imgErase"
                          << "panErase";
    QTest::newRow("tile") << "panDiscInfo"
                          << "panDiscInfo";
    QTest::newRow("marker") << "Image1"
                            << "";
}

void MainFormTest::categoryClicks()
{
    QFETCH(QString, clicked);
    QFETCH(QString, selected);
    ShownMainForm f;
    QWidget* target = f.find(clicked.toLatin1().constData());
    // Panels are clicked on their bare surface; other elements at QTest's default point, their
    // centre.
    QTest::mouseClick(target, Qt::LeftButton, {},
                      target->inherits("windows::Panel") ? TileSurface : QPoint());
    const QString expected = selected.isEmpty() ? QStringLiteral("panData") : selected;

    QStringList visiblePanes;
    for (const auto& entry : TaskCatalogue::categories()) {
        auto* tile = f.find<Panel>(entry.tileName.data());
        const bool isSelected = name(entry.tileName) == expected;
        // For each category, only the selected one has the highlight with white text, the rest
        // white with the window text colour, and the caption label follows its tile's font colour.
        QCOMPARE(tile->colour(), isSelected ? Highlight : QColor(Qt::white));
        QCOMPARE(tile->fontColour(), isSelected ? QColor(Qt::white) : windows::WindowText);
        QCOMPARE(textColour(f.find(entry.captionName.data())), tile->fontColour());
        if (f.find(entry.paneName.data())->isVisible()) {
            visiblePanes << name(entry.paneName);
        }
    }
    // Exactly one pane may be visible: the one the catalogue pairs with the selected category.
    QCOMPARE(visiblePanes, QStringList{name(TaskCatalogue::paneOf(expected.toStdString()))});
}

void MainFormTest::clickOnTheSelectedCategoryChangesNothing()
{
    ShownMainForm f;
    // The hover highlight on panDataDVD is the state a repaint would lose, so the re-clicks must
    // leave it too.
    QTest::mouseMove(f.find("panDataDVD"), TileSurface);
    // Colours are the state: a re-click that repainted anything would show here.
    auto* pane = f.find("panDataDetail");
    // The re-click goes through the tile itself, its icon and its caption in turn, and after each
    // the category, its pane and the hover must be as they were.
    for (const char* element : {"panData", "imgData", "labData"}) {
        QTest::mouseClick(f.find(element), Qt::LeftButton, {},
                          QByteArray(element) == "panData" ? TileSurface : QPoint());
        QCOMPARE(f.find<Panel>("panData")->colour(), Highlight);
        QVERIFY(pane->isVisible());
        QCOMPARE(f.find<Panel>("panDataDVD")->colour(), Highlight);
    }
}

void MainFormTest::pointerOverTileSurfaceHighlightsButNotOverItsLabels()
{
    ShownMainForm f;
    // Passing over a tile's text lines, title and icon does not highlight the tile: those children
    // take the pointer away from the tile's surface.
    QTest::mouseMove(f.find("labDataCDLine1"));
    QTest::mouseMove(f.find("labDataCD"));
    QTest::mouseMove(f.find("imgDataCD"));
    QCOMPARE(f.find<Panel>("panDataCD")->colour(), QColor(Qt::white));

    QTest::mouseMove(f.find("panDataCD"), TileSurface);
    QCOMPARE(f.find<Panel>("panDataCD")->colour(), Highlight);
    // Moving onto another tile's surface takes the highlight off the first and turns its labels
    // back to the window text colour, while the new tile's labels go white.
    QTest::mouseMove(f.find("panDataDVD"), TileSurface);
    const auto* cd = f.find<Panel>("panDataCD");
    const auto* dvd = f.find<Panel>("panDataDVD");
    QCOMPARE(cd->colour(), QColor(Qt::white));
    QCOMPARE(textColour(f.find("labDataCD")), windows::WindowText);
    QCOMPARE(textColour(f.find("labDataCDLine1")), windows::WindowText);
    QCOMPARE(dvd->colour(), Highlight);
    QCOMPARE(textColour(f.find("labDataDVD")), QColor(Qt::white));
    QCOMPARE(textColour(f.find("labDataDVDLine2")), QColor(Qt::white));
}

void MainFormTest::highlightSurvivesCategorySwitches()
{
    ShownMainForm f;
    QTest::mouseClick(f.find("labIso"), Qt::LeftButton);
    // The last tile hovered keeps its highlight after the pointer leaves for the category list and
    // after its pane is hidden and shown again by switching categories.
    QTest::mouseMove(f.find("panISOBurn"), TileSurface);
    QTest::mouseMove(f.find("panCategory"), QPoint(100, 400));
    QTest::mouseClick(f.find("labErase"), Qt::LeftButton);
    QTest::mouseClick(f.find("labIso"), Qt::LeftButton);
    QCOMPARE(f.find<Panel>("panISOBurn")->colour(), Highlight);
    QCOMPARE(textColour(f.find("labISOburn")), QColor(Qt::white));
}

void MainFormTest::everyTaskElementLaunchesItsOwnTask_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("tile");
    // Five rows per task: the tile, its icon, title and both text lines, each naming the tile it
    // belongs to.
    for (const auto& task : TaskCatalogue::tasks()) {
        for (const std::string_view element :
             {task.tileName, task.iconName, task.titleName, task.line1Name, task.line2Name}) {
            QTest::newRow(element.data()) << name(element) << name(task.tileName);
        }
    }
}

void MainFormTest::everyTaskElementLaunchesItsOwnTask()
{
    QFETCH(QString, element);
    QFETCH(QString, tile);
    ShownMainForm f;
    const launcher::TaskEntry* task = TaskCatalogue::task(tile.toStdString());
    // The component file must exist in the recording platform, or the click shows the
    // missing-component box instead of launching.
    const std::string component = "/opt/suite/" + std::string(task->componentFile);
    f.os.files.insert(component);
    // Hidden categories and tiles are wired all the same; show them to reach them.
    f.form->setPaneVisible("panDataDetail", false);
    f.form->setPaneVisible(task->paneName, true);
    f.find(tile.toLatin1().constData())->show();

    QWidget* target = f.find(element.toLatin1().constData());
    QTest::mouseClick(target, Qt::LeftButton, {}, element == tile ? TileSurface : QPoint());
    // Exactly one shell request, for this task's component with the fixed parameters; the watcher
    // then waits for the task's window title, and Timer1 runs to look for it.
    QCOMPARE(f.os.shellRequests.size(), std::size_t{1});
    QCOMPARE(f.os.shellRequests[0].file, component);
    QCOMPARE(QString::fromStdString(f.os.shellRequests[0].parameters), Parameters);
    QCOMPARE(f.form->watcher().watchTitle(), std::string(task->watchTitle));
    QVERIFY(f.find<QTimer>("Timer1")->isActive());
    // A click launches; it highlights nothing.
    QCOMPARE(f.find<Panel>(tile.toLatin1().constData())->colour(), QColor(Qt::white));
}

void MainFormTest::missingComponentShowsOneBoxAndStartsNothing()
{
    ShownMainForm f;
    QTest::mouseClick(f.find("labErase"), Qt::LeftButton);
    QString caption;
    QString text;
    int boxes = 0;
    // The click opens a modal box whose event loop would hold up the test; this zero-delay timer
    // runs inside that loop, records the box and presses its one button so mouseClick can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        ++boxes;
        caption = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::Information);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->parentWidget(), f.form.get());
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(f.find("labEraseDisc"), Qt::LeftButton);
    // Exactly one box, with nothing started, the timer idle and the main window still shown.
    QCOMPARE(boxes, 1);
    QCOMPARE(caption, QStringLiteral("Component is missing."));
    QCOMPARE(text, QStringLiteral(
                       "The component of erasing is missing. Please re-install Korvalen Vorerer"));
    QVERIFY(f.os.shellRequests.empty());
    QVERIFY(!f.find<QTimer>("Timer1")->isActive());
    QVERIFY(f.form->isVisible());
}

void MainFormTest::windowStepsAsideForTheComponentAndComesBackAsItWas()
{
    ShownMainForm f;
    // The burner component exists, and hovering panISOBuild before the launch sets up state the
    // window must give back when it returns.
    f.os.files.insert("/opt/suite/ImageBurner.exe");
    QTest::mouseClick(f.find("labIso"), Qt::LeftButton);
    QTest::mouseMove(f.find("panISOBuild"), TileSurface);
    QTest::mouseClick(f.find("labISOburn"), Qt::LeftButton);
    QVERIFY(f.form->isVisible());

    // Once a window with the watched title appears, the main form hides; once it is gone, the form
    // shows again with Timer1 stopped and the category, pane and hover highlight as before.
    f.os.windows.insert("Image Burning Wizard");
    QTRY_VERIFY(!f.form->isVisible());
    f.os.windows.clear();
    QTRY_VERIFY(f.form->isVisible());
    QVERIFY(!f.find<QTimer>("Timer1")->isActive());
    QCOMPARE(f.find<Panel>("panISO")->colour(), Highlight);
    QVERIFY(f.find("panISODetail")->isVisible());
    QCOMPARE(f.find<Panel>("panISOBuild")->colour(), Highlight);
}

void MainFormTest::aClickNeedsPressAndReleaseOverTheSameElement()
{
    ShownMainForm f;
    f.os.files.insert("/opt/suite/DataBurner.exe");
    auto* tile = f.find("panDataCD");
    QTest::mousePress(tile, Qt::LeftButton, {}, TileSurface);
    // A release at y 200, below the 66-high tile, and a right-button click both end without a
    // launch; only the left click pressed and released on the tile launches.
    QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(TileSurface.x(), 200));
    QTest::mouseClick(tile, Qt::RightButton, {}, TileSurface);
    QVERIFY(f.os.shellRequests.empty());
    QTest::mouseClick(tile, Qt::LeftButton, {}, TileSurface);
    QCOMPARE(f.os.shellRequests.size(), std::size_t{1});
}

void MainFormTest::aDoubleClickOnATaskLaunchesOnce()
{
    ShownMainForm f;
    f.os.files.insert("/opt/suite/DataBurner.exe");
    QWidget* tile = f.find("panDataCD");
    const DoubleClickCount doubleClicks(tile);
    SystemPointer pointer;
    // The second press comes within the interval, so Qt turns it into a double click, yet only one
    // task starts.
    pointer.click(tile, TileSurface, SystemPointer::beyond());
    pointer.click(tile, TileSurface, SystemPointer::within());
    QCOMPARE(doubleClicks.count, 1);
    QCOMPARE(f.os.shellRequests.size(), std::size_t{1});

    // QTest's double click through the window takes the same road.
    QWindow* window = f.form->windowHandle();
    // The double click goes through the window as the system would deliver it, and adds exactly
    // one more double click and one more launch.
    QTest::mouseDClick(window, Qt::LeftButton, {},
                       window->mapFromGlobal(tile->mapToGlobal(TileSurface)));
    QCOMPARE(doubleClicks.count, 2);
    QCOMPARE(f.os.shellRequests.size(), std::size_t{2});
}

void MainFormTest::aClickRightAfterTheWindowReturnsLaunches()
{
    ShownMainForm f;
    f.os.files.insert("/opt/suite/DataBurner.exe");
    QWidget* tile = f.find("panDataCD");
    const DoubleClickCount doubleClicks(tile);
    SystemPointer pointer;
    // The first press comes after a pause, so it stays single and launches once.
    pointer.click(tile, TileSurface, SystemPointer::beyond());
    QCOMPARE(f.os.shellRequests.size(), std::size_t{1});
    // Each time the window comes back, the user clicks the same spot again at once; Qt makes
    // every other of those presses the second of a double click.
    for (std::size_t launches = 2; launches <= 4; ++launches) {
        f.os.windows.insert("Data Burner Wizard");
        QTRY_VERIFY(!f.form->isVisible());
        f.os.windows.clear();
        QTRY_VERIFY(f.form->isVisible());
        pointer.click(tile, TileSurface, SystemPointer::within());
        QCOMPARE(f.os.shellRequests.size(), launches);
    }
    QCOMPARE(doubleClicks.count, 2);
}

void MainFormTest::aClickIsNotLostToAPressOnAnotherWindow()
{
    ShownMainForm f;
    f.os.files.insert("/opt/suite/DataBurner.exe");
    QWidget* tile = f.find("panDataCD");
    const DoubleClickCount doubleClicks(tile);
    SystemPointer pointer;
    pointer.click(tile, TileSurface, SystemPointer::beyond());

    // Another window of the program over the same spot, as a message box may lie: it takes a
    // press and goes, and the next press on the tile is a double click to Qt.
    QWidget other;
    // A 60x60 window centred on the tile's click point, so the pointer's press lands on it and not
    // on the tile.
    const QPoint spot = tile->mapToGlobal(TileSurface);
    other.setGeometry(QRect(spot - QPoint(30, 30), QSize(60, 60)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    pointer.click(&other, QPoint(30, 30), SystemPointer::beyond());
    other.hide();
    // This press pairs with the one on the other window into a double click, and must still launch
    // a second time.
    pointer.click(tile, TileSurface, SystemPointer::within());
    QCOMPARE(doubleClicks.count, 1);
    QCOMPARE(f.os.shellRequests.size(), std::size_t{2});
}

void MainFormTest::doubleClickEventsCountAsClicksUnlessTheirFirstPressWasHere_data()
{
    // Launches counts every request: the earlier click launches its own task if it hits one, and
    // the double click on panDataCD adds one unless its first press was on that tile with the
    // window never hidden in between.
    QTest::addColumn<QString>("before");  // the element clicked first, if any
    QTest::addColumn<bool>("stepsAside"); // the window hides and comes back in between
    QTest::addColumn<std::size_t>("launches");
    QTest::newRow("first press on the tile") << "panDataCD" << false << std::size_t{1};
    QTest::newRow("first press on another task") << "labDataDVD" << false << std::size_t{2};
    QTest::newRow("first press on the tile, then away") << "panDataCD" << true << std::size_t{2};
    QTest::newRow("no press before") << "" << false << std::size_t{1};
}

void MainFormTest::doubleClickEventsCountAsClicksUnlessTheirFirstPressWasHere()
{
    QFETCH(QString, before);
    QFETCH(bool, stepsAside);
    QFETCH(std::size_t, launches);
    ShownMainForm f;
    f.os.files.insert("/opt/suite/DataBurner.exe");
    if (!before.isEmpty()) {
        QWidget* first = f.find(before.toLatin1().constData());
        QTest::mouseClick(first, Qt::LeftButton, {},
                          first->inherits("windows::Panel") ? TileSurface : QPoint());
    }
    if (stepsAside) {
        f.form->hide();
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    }
    QWidget* tile = f.find("panDataCD");
    // QTest's double click on the tile, then a release to finish it.
    QTest::mouseDClick(tile, Qt::LeftButton, {}, TileSurface);
    QTest::mouseRelease(tile, Qt::LeftButton, {}, TileSurface);
    QCOMPARE(f.os.shellRequests.size(), launches);
}

void MainFormTest::aSecondLaunchKeepsTheTimersPhase()
{
    // A busy machine may let the first tick pass before the second click; try again then.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ShownMainForm f;
        f.os.files.insert("/opt/suite/DataBurner.exe");
        const auto* timer = f.find<QTimer>("Timer1");
        // With a 100 ms interval, the second click must come before 80 ms or the round is retried,
        // up to five times before the test is skipped.
        QCOMPARE(timer->interval(), 100);
        QElapsedTimer clock;
        QTest::mouseClick(f.find("labDataCD"), Qt::LeftButton);
        clock.start();
        QTest::qWait(40);
        QTest::mouseClick(f.find("labDataDVD"), Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();
        if (elapsed >= 80) {
            continue;
        }
        // A restarted timer would have its whole interval left.
        const int left = timer->remainingTime();
        // After 45 ms, say, a timer left running has at most 100 - 45 + 10 = 65 ms left, while a
        // restarted one would have about 100.
        QVERIFY2(left <= 100 - elapsed + 10,
                 qPrintable(QStringLiteral("%1 ms left after %2 ms").arg(left).arg(elapsed)));
        return;
    }
    QSKIP("the machine was too busy to click twice within one interval");
}

void MainFormTest::enlargingGrowsPanesAndCategoryColumn()
{
    ShownMainForm f;
    // 100 more each way: the client area becomes 779x645 and each pane 557x549 (457 + 100, 449 +
    // 100), while the category column keeps its width and tiles, the link and the help button stay
    // where they were.
    f.form->resize(f.form->size() + QSize(100, 100));
    QTRY_COMPARE(f.form->clientArea()->size(), QSize(779, 645));
    for (const std::string_view pane : TaskCatalogue::panes()) {
        QCOMPARE(f.find(pane.data())->size(), QSize(557, 549));
    }
    QCOMPARE(f.find("panDataBD")->width(), 557);
    QCOMPARE(f.find("panCategory")->size(), QSize(189, 549));
    QCOMPARE(f.find("panData")->width(), 188);
    QCOMPARE(f.find("labWebsite")->geometry().right() + 1, 665);
    QCOMPARE(f.find("sbtnHelp")->pos(), QPoint(638, 43));
}

namespace {

// Presses on the splitter and lets it go `dx` pixels further right.
void dragSplitter(QWidget* splitter, int dx)
{
    // x 3 lies inside the 6-pixel-wide splitter, so the press grabs it.
    const QPoint start(3, 100);
    QTest::mousePress(splitter, Qt::LeftButton, {}, start);
    QTest::mouseMove(splitter, start + QPoint(dx, 0));
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

} // namespace

void MainFormTest::splitterReleasedNearTheMarginClosesTheColumn()
{
    ShownMainForm f;
    // The column would be 20 wide: under the least it may keep open, so it closes.
    dragSplitter(f.find("Splitter1"), 20 - 193);
    QCOMPARE(f.find("gpbCategory")->width(), 0);
    QCOMPARE(f.find("gpbDetail")->width(), 460 + 193);
    QCOMPARE(f.find("panDataDetail")->size(), QSize(457 + 193, 449));
    QCOMPARE(f.find("panVideoDetail")->width(), 457 + 193);

    // Dragged again, it opens.
    dragSplitter(f.find("Splitter1"), 120);
    QCOMPARE(f.find("gpbCategory")->width(), 120);
    QCOMPARE(f.find("panCategory")->width(), 116);
}

void MainFormTest::splitterDraggedRightWidensTheColumn()
{
    ShownMainForm f;
    // 50 right: column 243 and list 239, while category tiles keep 188 and every pane and its
    // tiles shrink to 407.
    dragSplitter(f.find("Splitter1"), 50);
    QCOMPARE(f.find("gpbCategory")->width(), 243);
    QCOMPARE(f.find("panCategory")->size(), QSize(239, 449));
    QCOMPARE(f.find("panData")->width(), 188);
    for (const std::string_view pane : TaskCatalogue::panes()) {
        QCOMPARE(f.find(pane.data())->size(), QSize(407, 449));
    }
    QCOMPARE(f.find("panISOBurn")->width(), 407);
}

void MainFormTest::splitterKeepsRoomForTheTaskSide()
{
    ShownMainForm f;
    // However far it is dragged, the column stops at 623, leaving the detail side 30 of the 653
    // they share.
    dragSplitter(f.find("Splitter1"), 2000);
    QCOMPARE(f.find("gpbCategory")->width(), 623);
    QCOMPARE(f.find("gpbDetail")->width(), 30);
    // Let go at the least open width: it stays open.
    dragSplitter(f.find("Splitter1"), 31 - 623);
    QCOMPARE(f.find("gpbCategory")->width(), 31);
}

void MainFormTest::linkColourFollowsThePointer()
{
    ShownMainForm f;
    auto* link = f.find("labWebsite");
    // The lighter blue the link takes while the pointer is over it.
    const QColor hover(78, 175, 248);
    QCOMPARE(textColour(link), windows::ClBlue);
    QTest::mouseMove(link);
    QCOMPARE(textColour(link), hover);
    // Other elements leave the lighter colour in place.
    QTest::mouseMove(f.find("panDataCD"), TileSurface);
    QTest::mouseMove(f.find("imgBanner"));
    QCOMPARE(textColour(link), hover);
    QTest::mouseMove(f.find("panbottom"), QPoint(5, 5));
    QCOMPARE(textColour(link), windows::ClBlue);
    QTest::mouseMove(link);
    QTest::mouseMove(f.find("gpbDetail"), QPoint(458, 3));
    QCOMPARE(textColour(link), windows::ClBlue);
}

void MainFormTest::helpAndLinkGoToTheShell()
{
    ShownMainForm f;
    // Without a help file, Help opens the help index under the install folder; once the help file
    // exists, the next Help opens it instead.
    QTest::mouseClick(f.find("sbtnHelp"), Qt::LeftButton);
    QTest::mouseClick(f.find("labWebsite"), Qt::LeftButton);
    // A suite that ships its own help file, even once the start centre runs, has it opened.
    f.os.files.insert("/opt/suite/Korvalen.hlp");
    QTest::mouseClick(f.find("sbtnHelp"), Qt::LeftButton);
    using Request = testsupport::RecordingPlatform::ShellRequest;
    const std::vector<Request> expected{{"/opt/suite/help/index.html", ""},
                                        {"https://www.korvalen.example/", ""},
                                        {"/opt/suite/Korvalen.hlp", ""}};
    // Compared as a whole, so order and number count: three requests, each with empty parameters.
    QCOMPARE(f.os.shellRequests, expected);
    // Both Help and the link show the pointing-hand cursor.
    QCOMPARE(f.find<QToolButton>("sbtnHelp")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.find("labWebsite")->cursor().shape(), Qt::PointingHandCursor);
}

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
