// What the help page must show, straight from the catalogue: the shown categories in the order of
// the column, each followed by its shown tasks in the order of its pane, one per line:
//   category<TAB>caption
//   task<TAB>tile name<TAB>title<TAB>component file
#include <algorithm>
#include <iostream>
#include <vector>

#include "launcher/task_catalogue.h"

int main()
{
    using launcher::TaskCatalogue;
    std::vector<launcher::CategoryEntry> categories(TaskCatalogue::categories().begin(),
                                                    TaskCatalogue::categories().end());
    std::ranges::stable_sort(categories, {}, &launcher::CategoryEntry::top);
    for (const auto& category : categories) {
        if (!category.shown) {
            continue;
        }
        std::cout << "category\t" << category.caption << '\n';
        auto tasks = TaskCatalogue::tasksOfPane(category.paneName);
        std::ranges::stable_sort(tasks, {}, &launcher::TaskEntry::top);
        for (const launcher::TaskEntry* task : tasks) {
            if (task->shown) {
                std::cout << "task\t" << task->tileName << '\t' << task->title << '\t'
                          << task->componentFile << '\n';
            }
        }
    }
}
