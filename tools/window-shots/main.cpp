// window-shots DIR: writes DIR/<pane>.png for each of the six task panes, with its category
// selected and its second tile (or its only one) highlighted, as the window paints itself.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "launcher/task_catalogue.h"
#include "launcher/tile_rules.h"
#include "platform/os_factory.h"
#include "windows/main_form.h"
#include "windows/start_centre.h"

// Builds the start centre on the real platform services and shows the form with every category
// tile. For each category it then selects that category, highlights the pane's task at index 1 (or
// index 0 if the pane has one task) and saves a grab. A failed save returns 1, and a wrong
// argument count returns 2.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-shots DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    dir.mkpath(QStringLiteral("."));

    const auto os = platform::createOsServices();
    windows::StartCentre startCentre(*os);
    windows::TMainForm& form = startCentre.mainForm();
    form.show();
    // Category tiles are shown explicitly so that every category can be selected and appears in
    // each grab.
    for (const launcher::CategoryEntry& category : launcher::TaskCatalogue::categories()) {
        form.element(category.tileName)->show();
    }
    for (const launcher::CategoryEntry& category : launcher::TaskCatalogue::categories()) {
        launcher::SelectCategory(form, category.tileName);
        const auto tasks = launcher::TaskCatalogue::tasksOfPane(category.paneName);
        launcher::HighlightTask(form, tasks[tasks.size() > 1 ? 1 : 0]->tileName);
        const QString file = dir.filePath(
            QString::fromLatin1(category.paneName.data(), qsizetype(category.paneName.size())) +
            QStringLiteral(".png"));
        if (!form.grab().save(file)) {
            std::fprintf(stderr, "window-shots: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
