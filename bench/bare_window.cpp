// The baselines of the start-up benchmark: the least a Qt Widgets program does to show a window,
// at the client size of the start centre so that all paint and send the same area. Built a
// second time with KV_BARE_WINDOW_TEXT, the window also shows one line of text, which brings in
// what every program with text pays for: the font configuration, the font files, shaping and
// glyph rendering.
#include <QApplication>
#include <QWidget>
#ifdef KV_BARE_WINDOW_TEXT
#include <QLabel>
#endif

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(679, 545);
#ifdef KV_BARE_WINDOW_TEXT
    QLabel text(QStringLiteral("Korvalen Vorerer"), &window);
    text.move(12, 12);
#endif
    window.show();
    return QApplication::exec();
}
