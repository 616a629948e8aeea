#pragma once

#include <string_view>

namespace windows {

class TMainForm;

// Does for the tile of that name what a click on it does: a category tile is selected through
// panDataClick, a task tile starts its component through its own click handler. Other names do
// nothing; returns whether the name was a tile.
bool clickTile(TMainForm& form, std::string_view tile);

} // namespace windows
