/*
 * Holds the window's typed elements and works out the selected category tile from the board on
 * each call. selectionChanged is emitted only when a rule really moved the selection.
 */
#include "windows/tile_set.h"

#include <utility>

#include <QWidget>

#include "launcher/task_catalogue.h"
#include "windows/tiles.h"

namespace windows {

TileSet::TileSet(QWidget& window, const launcher::TileBoard& board, Elements elements)
    : QObject(&window), m_window(window), m_board(board), m_elements(std::move(elements))
{
}

CategoryTile* TileSet::selectedCategory() const
{
    const launcher::CategoryEntry* selected = launcher::SelectedCategory(m_board);
    // Matched by entry address; nullptr when nothing is selected or no tile holds that entry.
    for (CategoryTile* tile : m_elements.categories) {
        if (&tile->entry() == selected) {
            return tile;
        }
    }
    return nullptr;
}

void TileSet::selectionRuleApplied(CategoryTile* before)
{
    CategoryTile* now = selectedCategory();
    if (now != before) {
        emit selectionChanged(before, now);
    }
}

} // namespace windows
