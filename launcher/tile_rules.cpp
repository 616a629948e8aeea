/*
 * Implements the selection rules for category and task tiles on a TileBoard without keeping any
 * state of its own: the selected tile is whichever one currently has HighlightColour, so both
 * reading and changing the selection go through the board's colours. SelectCategory resets every
 * category tile, highlights one and shows only its pane. HighlightTask does the same among the
 * tasks of one pane. FormShow makes the first selection once.
 */
#include "launcher/tile_rules.h"

#include "launcher/task_catalogue.h"

namespace launcher {

std::string_view CategoryTileOf(std::string_view element)
{
    const CategoryEntry* entry = TaskCatalogue::categoryOfElement(element);
    // An icon or caption label maps to its parent tile; any other name passes through unchanged.
    return entry == nullptr ? element : entry->tileName;
}

const CategoryEntry* SelectedCategory(const TileBoard& board)
{
    for (const CategoryEntry& entry : TaskCatalogue::categories()) {
        if (board.tileColour(entry.tileName) == HighlightColour) {
            return &entry;
        }
    }
    return nullptr;
}

void SelectCategory(TileBoard& board, std::string_view element)
{
    const std::string_view tile = CategoryTileOf(element);
    // The selection lives in the tiles' colours alone.
    if (board.tileColour(tile) == HighlightColour) {
        // Clicking the category that is already selected changes nothing, including which pane is
        // visible.
        return;
    }
    for (const CategoryEntry& entry : TaskCatalogue::categories()) {
        board.setTileColours(entry.tileName, PlainTileColour, WindowTextColour);
    }
    board.setTileColours(tile, HighlightColour, WhiteText);
    // All six panes are hidden before the chosen one is shown, so at most one pane is visible.
    for (const std::string_view pane : TaskCatalogue::panes()) {
        board.setPaneVisible(pane, false);
    }
    const std::string_view pane = TaskCatalogue::paneOf(tile);
    if (!pane.empty()) {
        board.setPaneVisible(pane, true);
    }
}

void HighlightTask(TileBoard& board, std::string_view tile)
{
    const TaskEntry* task = TaskCatalogue::task(tile);
    // An unknown name, or the task already highlighted, is ignored.
    if (task == nullptr || board.tileColour(tile) == HighlightColour) {
        return;
    }
    const auto group = TaskCatalogue::tasksOfPane(task->paneName);
    for (const TaskEntry* member : group) {
        board.setTileColours(member->tileName, PlainTileColour, WindowTextColour);
    }
    board.setTileColours(tile, HighlightColour, WhiteText);
    // Titles have fonts of their own that do not follow the tile's font colour, so each one is
    // reset separately.
    for (const TaskEntry* member : group) {
        board.setLabelFontColour(member->titleName, WindowTextColour);
    }
    board.setLabelFontColour(task->titleName, WhiteText);
}

void FormShow(TileBoard& board, int& tag)
{
    if (tag != 0) {
        return;
    }
    tag = 1;
    // The first showing selects the data category and shows its pane.
    SelectCategory(board, "panData");
}

} // namespace launcher
