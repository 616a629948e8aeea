// The skin's frame on a real X server under openbox, driven by real pointer input (xdotool): the
// window manager draws no frame of its own, the caption moves the window, the edges resize it, a
// double click maximises and restores, and without the skin the window manager's frame returns.
#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QtTest>

#include "demo_windows.h"
#include "windows/skin/skin_engine.h"
#include "x_display.h"

namespace {

// How long a step may take before it counts as never done: the window manager and the X server
// share the machine with builds and other tests, and may fall seconds behind.
constexpr int Patience = 30000;

// Runs xdotool with the event loop going, so the window answers the input as it comes.
bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted())
        return false;
    const bool finished =
        QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, Patience);
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList at(QPoint point)
{
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

QStringList pause(double seconds)
{
    return {QStringLiteral("sleep"), QString::number(seconds)};
}

// Press at `from`, go to `to` in steps with the button held, release there.
bool drag(QPoint from, QPoint to)
{
    QStringList steps = at(from) + pause(0.1) +
                        QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} + pause(0.2);
    constexpr int count = 8;
    for (int i = 1; i <= count; ++i)
        steps += at(from + (to - from) * i / count) + pause(0.05);
    steps += pause(0.2) + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")};
    return xdotool(steps);
}

bool doubleClick(QPoint point)
{
    return xdotool(at(point) + pause(0.1) +
                   QStringList{QStringLiteral("click"), QStringLiteral("--repeat"),
                               QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                               QStringLiteral("1")});
}

bool click(QPoint point)
{
    return xdotool(at(point) + pause(0.1) +
                   QStringList{QStringLiteral("click"), QStringLiteral("1")});
}

// Where the window really is on the screen. The toolkit's own idea can lag: when the window
// manager places a new window it may report the place late or not at all.
QPoint placeOnScreen(const QWidget* window)
{
    QProcess info;
    info.start(QStringLiteral("xwininfo"),
               {QStringLiteral("-id"), QString::number(window->winId())});
    if (!info.waitForFinished())
        return {};
    QPoint place;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n')) {
        const QString field = line.trimmed();
        if (field.startsWith(QLatin1String("Absolute upper-left X:")))
            place.setX(field.section(u':', 1).trimmed().toInt());
        else if (field.startsWith(QLatin1String("Absolute upper-left Y:")))
            place.setY(field.section(u':', 1).trimmed().toInt());
    }
    return place;
}

QPoint onScreen(const QWidget* widget, QPoint local)
{
    return placeOnScreen(widget->window()) + widget->mapTo(widget->window(), local);
}

QPoint captionPoint(const QWidget* window)
{
    return onScreen(window, QPoint(window->width() / 2 + 40, 15));
}

QRect geometryOnScreen(const QWidget* window)
{
    return {placeOnScreen(window), window->size()};
}

QColor screenPixel(QPoint global)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, global.x(), global.y(), 1, 1)
        .toImage()
        .pixelColor(0, 0);
}

} // namespace

class SkinFrameX11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameOnScreenIsTheSkins();
    void dragCaptionMoves_data();
    void dragCaptionMoves();
    void doubleClickMaximisesAndRestores();
    void startedMaximised_data();
    void startedMaximised();
    void edgesResize_data();
    void edgesResize();
    void captionButtons();
    void systemMenuByRightClick();

private:
    QWidget* m_main = nullptr;
    windows::SkinEngine* m_engine = nullptr;
};

void SkinFrameX11Test::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void SkinFrameX11Test::init()
{
    m_main = skindemo::makeMainWindow();
    m_engine = new windows::SkinEngine(m_main);
    m_main->move(100, 80);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main, Patience));
    QVERIFY(QTest::qWaitForWindowActive(m_main, Patience));
    QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(m_main), QPoint(100, 80), Patience);
    // The toolkit knows it too: windows placed from this one (About) depend on it.
    QCOMPARE(m_main->pos(), QPoint(100, 80));
}

void SkinFrameX11Test::cleanup()
{
    delete m_main;
    m_main = nullptr;
}

void SkinFrameX11Test::frameOnScreenIsTheSkins()
{
    // No window manager frame around the window: the caption on the screen is the skin's.
    QTRY_COMPARE_WITH_TIMEOUT(m_main->frameGeometry(), m_main->geometry(), Patience);
    QCOMPARE(m_main->size(), skindemo::MainClientSize.grownBy(m_engine->skin().frameMargins()));
    const QPoint caption = captionPoint(m_main);
    const QColor drawn = m_main->grab().toImage().pixelColor(caption - placeOnScreen(m_main));
    QTRY_COMPARE_WITH_TIMEOUT(screenPixel(caption), drawn, Patience);

    // Without the skin the window manager frames the window again, around the same client area.
    m_engine->setActive(false);
    QVERIFY(QTest::qWaitForWindowExposed(m_main, Patience));
    QTRY_VERIFY_WITH_TIMEOUT(m_main->frameGeometry().top() < m_main->geometry().top(), Patience);
    QCOMPARE(m_main->size(), skindemo::MainClientSize);

    m_engine->setActive(true);
    QVERIFY(QTest::qWaitForWindowExposed(m_main, Patience));
    QTRY_COMPARE_WITH_TIMEOUT(m_main->frameGeometry(), m_main->geometry(), Patience);
    QCOMPARE(m_main->contentsRect().size(), skindemo::MainClientSize);
}

void SkinFrameX11Test::dragCaptionMoves_data()
{
    QTest::addColumn<QPoint>("way");
    QTest::newRow("right and down") << QPoint(230, 140);
    QTest::newRow("left and up") << QPoint(-70, -50);
    QTest::newRow("a few pixels") << QPoint(4, 2);
}

void SkinFrameX11Test::dragCaptionMoves()
{
    QFETCH(QPoint, way);
    const QPoint start = placeOnScreen(m_main);
    const QPoint grab = captionPoint(m_main);
    QVERIFY(drag(grab, grab + way));
    QTRY_COMPARE_WITH_TIMEOUT(placeOnScreen(m_main), start + way, Patience);
    QCOMPARE(m_main->size(), skindemo::MainClientSize.grownBy(m_engine->skin().frameMargins()));

    // The window takes clicks again after the window manager's move: a double click still
    // maximises.
    QVERIFY(doubleClick(captionPoint(m_main)));
    QTRY_VERIFY_WITH_TIMEOUT(m_main->isMaximized(), Patience);
}

void SkinFrameX11Test::doubleClickMaximisesAndRestores()
{
    const QRect normal = geometryOnScreen(m_main);
    QVERIFY(doubleClick(captionPoint(m_main)));
    QTRY_VERIFY_WITH_TIMEOUT(m_main->isMaximized(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOnScreen(m_main), m_main->screen()->availableGeometry(),
                              Patience);

    QVERIFY(doubleClick(captionPoint(m_main)));
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->isMaximized(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOnScreen(m_main), normal, Patience);
}

void SkinFrameX11Test::startedMaximised_data()
{
    QTest::addColumn<bool>("stateFirst");
    QTest::newRow("showMaximized") << false;
    QTest::newRow("maximised state, then show") << true;
}

void SkinFrameX11Test::startedMaximised()
{
    QFETCH(bool, stateFirst);
    // As with a maximised show state at start-up: restored, the client area has its size.
    QWidget* window = skindemo::makeMainWindow(m_main);
    if (stateFirst) {
        window->setWindowState(Qt::WindowMaximized);
        window->show();
    } else {
        window->showMaximized();
    }
    QVERIFY(QTest::qWaitForWindowExposed(window, Patience));
    QTRY_COMPARE_WITH_TIMEOUT(geometryOnScreen(window), window->screen()->availableGeometry(),
                              Patience);
    window->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), Patience);
    QTRY_COMPARE_WITH_TIMEOUT(geometryOnScreen(window).size(),
                              skindemo::MainClientSize.grownBy(m_engine->skin().frameMargins()),
                              Patience);
    QCOMPARE(window->contentsRect().size(), skindemo::MainClientSize);
}

void SkinFrameX11Test::edgesResize_data()
{
    QTest::addColumn<QPoint>("grip");
    QTest::addColumn<QPoint>("way");
    QTest::addColumn<QRect>("change");

    // Grips in window coordinates from the bottom right corner when negative.
    QTest::newRow("right edge") << QPoint(-2, 300) << QPoint(60, 0) << QRect(0, 0, 60, 0);
    QTest::newRow("bottom right corner") << QPoint(-2, -2) << QPoint(80, 50) << QRect(0, 0, 80, 50);
    QTest::newRow("left edge") << QPoint(1, 300) << QPoint(-40, 0) << QRect(-40, 0, 40, 0);
    QTest::newRow("top edge") << QPoint(300, 1) << QPoint(0, -30) << QRect(0, -30, 0, 30);
}

void SkinFrameX11Test::edgesResize()
{
    QFETCH(QPoint, grip);
    QFETCH(QPoint, way);
    QFETCH(QRect, change);

    const QRect before = geometryOnScreen(m_main);
    const QPoint local(grip.x() < 0 ? m_main->width() + grip.x() : grip.x(),
                       grip.y() < 0 ? m_main->height() + grip.y() : grip.y());
    const QPoint from = onScreen(m_main, local);
    QVERIFY(drag(from, from + way));
    const QRect expected(before.x() + change.x(), before.y() + change.y(),
                         before.width() + change.width(), before.height() + change.height());
    QTRY_COMPARE_WITH_TIMEOUT(geometryOnScreen(m_main), expected, Patience);
    // The frame follows: the client area is what the frame leaves.
    QCOMPARE(m_main->contentsRect().size(),
             expected.size().shrunkBy(m_engine->skin().frameMargins()));
}

void SkinFrameX11Test::captionButtons()
{
    auto* maximize = m_main->findChild<QAbstractButton*>(QStringLiteral("skinMaximizeButton"));
    QVERIFY(click(onScreen(maximize, maximize->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(m_main->isMaximized(), Patience);
    QVERIFY(click(onScreen(maximize, maximize->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->isMaximized(), Patience);

    QWidget* about = skindemo::makeAboutWindow(m_main);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about, Patience));
    QTRY_COMPARE_WITH_TIMEOUT(about->frameGeometry(), about->geometry(), Patience);
    auto* close = about->findChild<QAbstractButton*>(QStringLiteral("skinCloseButton"));
    QVERIFY(click(onScreen(close, close->rect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(!about->isVisible(), Patience);
}

void SkinFrameX11Test::systemMenuByRightClick()
{
    // Alt+Space is left out here: openbox keeps that key for its own window menu.
    QVERIFY(xdotool(at(captionPoint(m_main)) + pause(0.1) +
                    QStringList{QStringLiteral("click"), QStringLiteral("3")}));
    QMenu* menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, Patience);
    QCOMPARE(menu->objectName(), QStringLiteral("skinSystemMenu"));
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Mi&nimize"), QStringLiteral("Ma&ximize/Restore"),
                                 QStringLiteral("&Close")}));
    // The mnemonic works: x maximises.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("x")}));
    QTRY_VERIFY_WITH_TIMEOUT(m_main->isMaximized(), Patience);
}

int main(int argc, char** argv)
{
    if (testsupport::useTestDisplay().empty()) {
        std::puts("no X display: skipped");
        return 77;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The two clicks of xdotool's double click are 80 ms apart as it sends them; on a busy
    // machine the X server may take them much further apart.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(5000);
    SkinFrameX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "skin_frame_x11_test.moc"
