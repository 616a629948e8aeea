// The demo windows under the skin: the main window, About, the controls and the missing-component
// box, placed side by side for a screenshot.
//   skin_demo [--plain] [--quit-after MS]
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>

#include "demo_windows.h"
#include "windows/skin/skin_engine.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption plain(QStringLiteral("plain"), QStringLiteral("Without the skin."));
    const QCommandLineOption quitAfter(QStringLiteral("quit-after"),
                                       QStringLiteral("Quit after this many milliseconds."),
                                       QStringLiteral("ms"));
    options.addOption(plain);
    options.addOption(quitAfter);
    options.process(app);

    QWidget* main = skindemo::makeMainWindow();
    // The engine is created with the main window as its argument before that window is first
    // shown, so the main window appears already skinned; with --plain the engine is switched off
    // and the same windows show their plain look.
    auto* engine = new windows::SkinEngine(main);
    engine->setActive(!options.isSet(plain));
    main->move(20, 20);
    main->show();

    QWidget* about = skindemo::makeAboutWindow(main);
    // frameGeometry includes the window's outer frame, skinned or system, so the 20 px gaps are
    // measured between outer edges. About sits right of the main window at its top, and the
    // controls window sits 20 px below About with the same left edge.
    about->move(main->frameGeometry().right() + 20, 20);
    about->show();

    QWidget* controls = skindemo::makeControlsWindow(main);
    controls->move(about->frameGeometry().left(), about->frameGeometry().bottom() + 20);
    controls->show();

    QMessageBox* box = skindemo::makeMissingComponentBox(main);
    // Made non-modal so that showing the box leaves the other demo windows usable while the event
    // loop runs.
    box->setWindowModality(Qt::NonModal);
    box->move(20, main->frameGeometry().bottom() + 20);
    box->show();

    // With --quit-after the event loop ends on its own. toInt gives 0 for a value that is not a
    // number, which quits on the loop's first pass.
    if (options.isSet(quitAfter))
        QTimer::singleShot(options.value(quitAfter).toInt(), &app, &QApplication::quit);
    const int result = QApplication::exec();
    // The main window is deleted while the QApplication still exists, because Qt widgets must not
    // outlive it.
    delete main;
    return result;
}
