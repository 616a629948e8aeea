#pragma once

#include <QColor>

#include "launcher/tile_rules.h"

// The core's colours are platform values (0x00BBGGRR, or a system colour); Qt has no integral
// colour of its own. Both directions here, so a value always comes back as it went.
namespace windows {

[[nodiscard]] QColor toQColor(launcher::Colour colour);
[[nodiscard]] launcher::Colour toColour(const QColor& colour);

} // namespace windows
