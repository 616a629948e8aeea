/*
 * Converts between the core's 0x00BBGGRR integers and QColor. The window-text system colour maps
 * to the look's WindowText in both directions. For example, 0x00336699 becomes red 0x99, green
 * 0x66 and blue 0x33.
 */
#include "windows/colours.h"

#include "windows/look.h"

namespace windows {

QColor toQColor(launcher::Colour colour)
{
    if (colour == launcher::WindowTextColour) {
        return WindowText;
    }
    return {static_cast<int>(colour & 0xFFU), static_cast<int>((colour >> 8U) & 0xFFU),
            static_cast<int>((colour >> 16U) & 0xFFU)};
}

launcher::Colour toColour(const QColor& colour)
{
    if (colour == WindowText) {
        return launcher::WindowTextColour;
    }
    return static_cast<launcher::Colour>(colour.red()) |
           (static_cast<launcher::Colour>(colour.green()) << 8U) |
           (static_cast<launcher::Colour>(colour.blue()) << 16U);
}

} // namespace windows
