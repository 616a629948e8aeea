/*
 * Holds the compiled-in tables of six category tiles and fifteen task tiles, plus the names of the
 * task panes, and answers lookups by name over them. Each task names its pane with a string equal
 * to some category's paneName: that is how a category tile leads to its pane and a pane to its
 * tasks. Every lookup is a linear scan in table order that returns pointers into the static
 * arrays, so results stay valid for the whole run and need no freeing. With duplicate names, the
 * first entry in table order would win.
 */
#include "launcher/task_catalogue.h"

#include <algorithm>

namespace launcher {
namespace {

// The tables are laid out by hand, one entry to a row or block.
// clang-format off
constexpr std::array<CategoryEntry, 6> Categories{{
    {"panData", "Data CD / DVD / Blue-ray", 0, true, "panDataDetail", "imgData", "labData", "imgArrow1"},
    {"panISO", "ISO Image", 75, true, "panISODetail", "imgISO", "labIso", "Image1"},
    {"panErase", "Erase Disc", 150, true, "panEraseDetail", "imgErase", "labErase", "Image2"},
    {"panDiscInfo", "Disc Informaion", 224, true, "panDiscInfoDetail", "imgDiscInfo", "labDiscInfo", "Image3"},
    {"panAudio", "Audio CD", 299, false, "panAudioDetail", "imgAudio", "labAudio", "Image4"},
    {"panVideo", "Video Disc (VCD, SVCD, DVD)", 374, false, "panVideoDetail", "imgVideo", "labVideo", "Image5"},
}};
// clang-format on

// clang-format off
constexpr std::array<TaskEntry, 15> Tasks{{
    {"panDataCD", "panDataDetail", 0, true,
     "Data CD",
     "Create a standard data CD disc which can be used to store all types of files",
     "and folders. The disc can be read on all Windows Systems.",
     "DataBurner.exe", "Data Burner Wizard",
     "The component of data burning is missing. Please re-install ",
     "imgDataCD", "labDataCD", "labDataCDLine1", "labDataCDLine2"},
    {"panDataDVD", "panDataDetail", 66, true,
     "Data DVD",
     "Create a data DVD disc (DVD+/-R, DVD+/-RW) for storing all types of files",
     "and folders. The DVD disc can be read on all Windows Systems.",
     "DataBurner.exe", "Data Burner Wizard",
     "The component of data burning is missing. Please re-install ",
     "imgDataDVD", "labDataDVD", "labDataDVDLine1", "labDataDVDLine2"},
    {"panDataBD", "panDataDetail", 132, true,
     "Data Blue-ray Disc",
     "Create a blue-ray disc which can be used to store all types of files and folders ",
     "The blue-ray disc can be read on all Windows Systems.",
     "DataBurner.exe", "Data Burner Wizard",
     "The component of data burning is missing. Please re-install ",
     "imgDataBD", "labDataBD", "labDataBDLine1", "labDataBDLine2"},
    {"panAudioCD", "panAudioDetail", 0, true,
     "Audio CD",
     "Create a standard Audio CD that can will play on all Audio CD players and ",
     "computer CD/DVD-Rom. Supports WAV, MP3, WMA, OGG, WMV, ASF",
     "AudioBurner.exe", "Audio Burner Wizard",
     "The component of audio CD burning is missing. Please re-install ",
     "imgAudioCD", "labAudioCD", "labAudioCDLine1", "labAudioCDLine2"},
    {"panAudioCompressor", "panAudioDetail", 66, true,
     "Audio Compressor",
     "This Audio Compressor provides a quick compression and decompression",
     "between WAV and WMA files.",
     "AudioCompressor.exe", "Audio Compressor Wizard",
     "The component of audio compressor is missing. Please re-install ",
     "imgAudioCompressor", "labAudioCompressor", "labAudioCompressorLine1", "labAudioCompressorLine2"},
    {"panAudioRipper", "panAudioDetail", 132, true,
     "Audio CD Grabber",
     "Extract audio tracks from Audio CD and save them as WMA, WAV format. You",
     "can convert the audio to MP3,OGG format by another product of ours.",
     "AudioGrabber.exe", "Audio Grabber Wizard",
     "The component of audio CD grabbing is missing. Please re-install ",
     "imgAudioRipper", "labAudioRipper", "labAudioRipperLine1", "labAudioRipperLine2"},
    {"panVideoVCD", "panVideoDetail", 0, true,
     "Video CD (VCD)",
     "Create a Video CD from MPEG-1 video files that can be played back on most",
     "VCD and DVD players.",
     "VideoBurner.exe", "Video Burner Wizard",
     "The component of VCD burning is missing. Please re-install ",
     "imgVideoVCD", "labVideoVCD", "labVideoVCDLine1", "labVideoVCDLine2"},
    {"panVideoSVCD", "panVideoDetail", 66, true,
     "Super Video CD (SVCD)",
     "create a high quality super Video CD from MPEG-2 video files that can be",
     "played back on most SVCD and DVD players.",
     "VideoBurner.exe", "Video Burner Wizard",
     "The component of SVCD burning is missing. Please re-install ",
     "imgVideoSVCD", "labVideoSVCD", "labVideoSVCDLine1", "labVideoSVCDLine2"},
    {"panVideoDVD", "panVideoDetail", 132, true,
     "DVD Video",
     "Create a high quality DVD-Video from premaster VIDEO_TS foldered. You",
     "can backup movies/videos on DVD video discs and your hard-disc.",
     "VideoBurner.exe", "Video Burner Wizard",
     "The component of DVD burning is missing. Please re-install ",
     "imgVideoDVD", "labVideoDVD", "labVideoDVDLine1", "labVideoDVDLine2"},
    {"panISOBurn", "panISODetail", 0, true,
     "Burn ISO image",
     "Create a CD/DVD disc from the ISO image file. Supports CD-R, CD-RW,",
     "DVD+R, DVD-R, DVD+RW and DVD-RW.",
     "ImageBurner.exe", "Image Burning Wizard",
     "The component of ISO image burning is missing. Please re-install ",
     "imgISOBurn", "labISOburn", "labISOBurnLine1", "labISOBurnLine2"},
    {"panISOBuild", "panISODetail", 66, true,
     "Build ISO image from files",
     "Create an ISO image from all types of files and folders. The image can be read",
     "on a vitrual drive and burned to a CD/DVD disc.",
     "ImageBuilder.exe", "Image Builder Wizard",
     "The component of ISO image building is missing. Please re-install ",
     "imgISOBuild", "labISOBuild", "labISOBuildLine1", "labISOBuildLine2"},
    {"panISOGrab", "panISODetail", 132, true,
     "Build ISO image from CD / DVD",
     "Create an ISO image file from all files and folders on a CD/DVD disc. You",
     "can backup a disc to an ISO image.",
     "ImageGrabber.exe", "Image Grabber Wizard",
     "The component of ISO image grabbing is missing. Please re-install ",
     "imgISOGrab", "labISOGrab", "labISOGrabLine1", "labISOGrabLine2"},
    {"panISOOpen", "panISODetail", 198, false,
     "Open ISO image / Virual Drive",
     "Create a virtual CD-Rom / DVD-Rom drive on your computer, which can read",
     "ISO images.",
     "VirtualDrive.exe", "Virtual Drive Wizard",
     "The component of virtual drive is missing. Please re-install ",
     "imgISOOpen", "labISOOpen", "labISOOpenLine1", "labISOOpenLine2"},
    {"panEraseDisc", "panEraseDetail", 0, true,
     "Erase Disc",
     "Erase a rewritable disc. 2 methods of erasing are supported - Fast erase and ",
     "full erase.",
     "DiscEraser.exe", "Disc Eraser Wizard",
     "The component of erasing is missing. Please re-install ",
     "imgEraseDisc", "labEraseDisc", "labEraseDiscLine1", "labEraseDiscLine2"},
    {"panDiscInformation", "panDiscInfoDetail", 0, true,
     "Drive  / Disc Informaion",
     "Display the information about CD/DVD devices present in the system and",
     "discs inserted into them.",
     "DeviceInfo.exe", "Device Info Wizard",
     "The component of Device Information Viewer is missing. Please re-install ",
     "imgDiscInformation", "labDiscInformation", "labDiscInformationLine1", "labDiscInformationLine2"},
}};
// clang-format on

constexpr std::array<std::string_view, 6> Panes{
    "panDataDetail", "panAudioDetail", "panVideoDetail",
    "panISODetail",  "panEraseDetail", "panDiscInfoDetail",
};

// The first entry of the table that matches; nullptr for none.
template <typename Entry, std::size_t Size, typename Predicate>
const Entry* firstOf(const std::array<Entry, Size>& table, Predicate matches)
{
    // The scan stops at the first match, so the table order decides which entry is returned.
    for (const Entry& entry : table) {
        if (matches(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::span<const CategoryEntry> TaskCatalogue::categories()
{
    // These are the six categories in left-column order, with tops 0, 75, 150, 224, 299 and 374.
    // The Audio and Video entries have shown false. The span views the static array itself.
    return Categories;
}

std::span<const TaskEntry> TaskCatalogue::tasks()
{
    // The tasks are grouped by pane. Within a pane, top is the task's index times TaskTileHeight:
    // 0, 66, 132, 198. Only the ISO pane has a fourth task, and it has shown false. The three data
    // tasks share one componentFile and watchTitle, and so do the three video tasks.
    return Tasks;
}

std::span<const std::string_view> TaskCatalogue::panes()
{
    // This order (data, audio, video, ISO, erase, disc info) is not the order of the Categories
    // table, so relate a pane to its category by name, through categoryOfPane, never by index.
    return Panes;
}

const CategoryEntry* TaskCatalogue::category(std::string_view tileName)
{
    // The comparison is exact and case-sensitive, so "pandata" finds nothing.
    return firstOf(Categories,
                   [tileName](const CategoryEntry& entry) { return entry.tileName == tileName; });
}

const TaskEntry* TaskCatalogue::task(std::string_view tileName)
{
    // Only a task tile name matches here; an icon or label name of a task gives nullptr, and
    // taskOfElement is the lookup for those.
    return firstOf(Tasks,
                   [tileName](const TaskEntry& entry) { return entry.tileName == tileName; });
}

std::vector<const TaskEntry*> TaskCatalogue::tasksOfPane(std::string_view paneName)
{
    // Table order is kept: "panISODetail" yields Burn, Build, Grab and Open with tops 0 to 198. An
    // unknown pane yields an empty vector.
    std::vector<const TaskEntry*> result;
    for (const TaskEntry& entry : Tasks) {
        if (entry.paneName == paneName) {
            // Entries with shown false are included too, so callers that lay out only visible
            // tiles must check shown themselves.
            result.push_back(&entry);
        }
    }
    return result;
}

std::string_view TaskCatalogue::paneOf(std::string_view categoryTileName)
{
    const CategoryEntry* entry = category(categoryTileName);
    // "panISO" gives "panISODetail". Only a tile name works here: an icon name such as "imgISO"
    // gives empty, so pass element names through CategoryTileOf first.
    return entry == nullptr ? std::string_view{} : entry->paneName;
}

const CategoryEntry* TaskCatalogue::categoryOfElement(std::string_view elementName)
{
    return firstOf(Categories, [elementName](const CategoryEntry& entry) {
        // markerName is not compared, so a category's marker image name yields nullptr.
        return elementName == entry.tileName || elementName == entry.iconName ||
               elementName == entry.captionName;
    });
}

const TaskEntry* TaskCatalogue::taskOfElement(std::string_view elementName)
{
    return firstOf(Tasks, [elementName](const TaskEntry& entry) {
        // Every comparison is for equality: "panData" does not match the task tile "panDataCD",
        // and the category and task tables share no element name.
        return elementName == entry.tileName || elementName == entry.iconName ||
               elementName == entry.titleName || elementName == entry.line1Name ||
               elementName == entry.line2Name;
    });
}

const CategoryEntry* TaskCatalogue::categoryOfPane(std::string_view paneName)
{
    // This is the reverse of paneOf. In these tables each pane name belongs to exactly one
    // category.
    return firstOf(Categories,
                   [paneName](const CategoryEntry& entry) { return entry.paneName == paneName; });
}

} // namespace launcher
