/*
 * Does a tile's click by name. Names the task catalogue knows as categories all go to panDataClick
 * with the name. Task names are looked up in a fixed table of member-function pointers, and the
 * matching handler is called on the form.
 */
#include "windows/tile_actions.h"

#include <algorithm>
#include <array>

#include "launcher/task_catalogue.h"
#include "windows/main_form.h"

namespace windows {
namespace {

using TaskHandler = void (TMainForm::*)();
struct TaskBinding {
    std::string_view tile;
    TaskHandler click;
};
// Each entry pairs a task tile's name with its handler; a name left out here makes clickTile
// return false for it.
constexpr std::array TaskClicks{
    TaskBinding{"panDataCD", &TMainForm::panDataCDClick},
    TaskBinding{"panDataDVD", &TMainForm::panDataDVDClick},
    TaskBinding{"panDataBD", &TMainForm::panDataBDClick},
    TaskBinding{"panAudioCD", &TMainForm::panAudioCDClick},
    TaskBinding{"panAudioCompressor", &TMainForm::panAudioCompressorClick},
    TaskBinding{"panAudioRipper", &TMainForm::panAudioRipperClick},
    TaskBinding{"panVideoVCD", &TMainForm::panVideoVCDClick},
    TaskBinding{"panVideoSVCD", &TMainForm::panVideoSVCDClick},
    TaskBinding{"panVideoDVD", &TMainForm::panVideoDVDClick},
    TaskBinding{"panISOBurn", &TMainForm::panISOBurnClick},
    TaskBinding{"panISOBuild", &TMainForm::panISOBuildClick},
    TaskBinding{"panISOGrab", &TMainForm::panISOGrabClick},
    TaskBinding{"panISOOpen", &TMainForm::panISOOpenClick},
    TaskBinding{"panEraseDisc", &TMainForm::panEraseDiscClick},
    TaskBinding{"panDiscInformation", &TMainForm::panDiscInformationClick},
};

} // namespace

bool clickTile(TMainForm& form, std::string_view tile)
{
    // Categories are tried first, so a name that was both a category and an entry in the table
    // would go to panDataClick.
    if (launcher::TaskCatalogue::category(tile) != nullptr) {
        form.panDataClick(tile);
        return true;
    }
    // Compares each binding's tile name with the name given; the result is end() when none
    // matches.
    const auto* binding = std::ranges::find(TaskClicks, tile, &TaskBinding::tile);
    if (binding == TaskClicks.end()) {
        return false;
    }
    (form.*(binding->click))();
    return true;
}

} // namespace windows
