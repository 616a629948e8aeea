// Writes the start centre's HTML help: the page written by hand with the categories, tasks and
// components filled in from the catalogue the program is built with, and the icons those show.
//   help-page PAGE OUTDIR   OUTDIR/index.html and OUTDIR/pictures/*.svg
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QFile>

#include "launcher/help_document.h"
#include "launcher/task_catalogue.h"
#include "resources/artwork.h"

namespace {

namespace fs = std::filesystem;
using launcher::CategoryEntry;
using launcher::TaskCatalogue;
using launcher::TaskEntry;

// Appended after every task's missing text in the page.
constexpr std::string_view ProductName = "Korvalen Vorerer";
// Subfolder of the output directory that receives the icons, also used as the relative path in
// each img src.
constexpr std::string_view PictureFolder = "pictures";

// Catalogue texts are single-byte; anything beyond ASCII is taken as Latin-1.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        // Only the characters that matter in HTML text and double-quoted attributes are replaced;
        // everything else below 0x80 is copied as is.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // The cast to unsigned char makes the test work where char is signed; a byte such as
            // 0xE9 becomes &#xE9;, which is its Latin-1 code point.
            if (static_cast<unsigned char>(c) >= 0x80) {
                char reference[12];
                std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned char>(c));
                out += reference;
            } else {
                out += c;
            }
        }
    }
    return out;
}

std::string withoutTrailingBlanks(std::string_view text)
{
    // Only spaces are stripped, not tabs; an all-blank line becomes empty.
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return std::string(text);
}

class HelpWriter {
public:
    // The output directory; its pictures folder must already exist, which main ensures before
    // constructing the writer.
    explicit HelpWriter(fs::path out) : m_out(std::move(out)) {}

    // The icon of a tile element, copied beside the page, as an image at the icon's own box.
    std::string image(std::string_view element)
    {
        const auto icon = artwork::iconOf(
            QString::fromLatin1(element.data(), static_cast<qsizetype>(element.size())));
        // An element with no known icon yields an empty string, so its heading or article simply
        // has no image.
        if (!icon) {
            return {};
        }
        const std::string name = icon->name.toStdString();
        // The picture is read from the :/art/ resources, which main makes ready with artwork::init
        // first; a missing resource throws, so main reports it and exits 1.
        QFile source(QStringLiteral(":/art/") + icon->name);
        if (!source.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("no picture " + name);
        }
        const QByteArray bytes = source.readAll();
        // An icon used by several tiles is written again each time, to the same file.
        std::ofstream(m_out / PictureFolder / name, std::ios::binary)
            .write(bytes.constData(), bytes.size());
        return "<img class=\"icon\" src=\"" + std::string(PictureFolder) + "/" + name +
               "\" alt=\"\" width=\"" + std::to_string(icon->box.width()) + "\" height=\"" +
               std::to_string(icon->box.height()) + "\">";
    }

    std::string categories()
    {
        std::ostringstream html;
        // Each task article takes its tile name as id, which the links in components() point to.
        for (const CategoryEntry* category : shownCategories()) {
            html << "<section class=\"category\" id=\"" << category->tileName << "\">\n"
                 << "<h3>" << image(category->iconName) << "<span class=\"caption\">"
                 << escaped(category->caption) << "</span></h3>\n";
            for (const TaskEntry* task : shownTasks(category->paneName)) {
                html << "<article class=\"task\" id=\"" << task->tileName << "\">\n"
                     << image(task->iconName) << "\n"
                     << "<h4 class=\"title\">" << escaped(task->title) << "</h4>\n"
                     << "<p class=\"lines\">" << escaped(withoutTrailingBlanks(task->line1))
                     << "<br>\n"
                     << escaped(withoutTrailingBlanks(task->line2)) << "</p>\n"
                     << "<p class=\"starts\">Starts <code class=\"file\">"
                     << escaped(task->componentFile)
                     << "</code>, which shows the window <q class=\"watch\">"
                     << escaped(task->watchTitle) << "</q>.</p>\n"
                     << "<p class=\"missing\">When it is missing: <q>" << escaped(task->missingText)
                     << escaped(ProductName) << "</q></p>\n"
                     << "</article>\n";
            }
            html << "</section>\n";
        }
        return html.str();
    }

    // One row per component file, with the tasks that start it.
    static std::string components()
    {
        std::vector<std::string_view> files;
        // `files` keeps the order of first appearance, while the map groups tasks by file;
        // iterating the map alone would list files sorted.
        std::map<std::string_view, std::vector<const TaskEntry*>> tasksOf;
        for (const CategoryEntry* category : shownCategories()) {
            for (const TaskEntry* task : shownTasks(category->paneName)) {
                // Checked before operator[] below inserts the key, so each file is pushed into
                // `files` once.
                if (!tasksOf.contains(task->componentFile)) {
                    files.push_back(task->componentFile);
                }
                tasksOf[task->componentFile].push_back(task);
            }
        }
        std::ostringstream html;
        for (const std::string_view file : files) {
            html << "<tr><td><code class=\"file\">" << escaped(file) << "</code></td><td>";
            // Empty for the first link and ", " after, so links are separated by commas with none
            // leading.
            const char* separator = "";
            for (const TaskEntry* task : tasksOf[file]) {
                html << separator << "<a class=\"title\" href=\"#" << task->tileName << "\">"
                     << escaped(task->title) << "</a>";
                separator = ", ";
            }
            html << "</td></tr>\n";
        }
        return html.str();
    }

private:
    static std::vector<const CategoryEntry*> shownCategories()
    {
        std::vector<const CategoryEntry*> shown;
        for (const CategoryEntry& category : TaskCatalogue::categories()) {
            if (category.shown) {
                shown.push_back(&category);
            }
        }
        // The stable sort by top keeps catalogue order among categories with equal tops; hidden
        // categories are already dropped.
        std::ranges::stable_sort(shown, {}, &CategoryEntry::top);
        return shown;
    }

    static std::vector<const TaskEntry*> shownTasks(std::string_view pane)
    {
        std::vector<const TaskEntry*> shown = TaskCatalogue::tasksOfPane(pane);
        // Hidden tasks are dropped before sorting, so they appear neither in the categories nor in
        // the component table.
        std::erase_if(shown, [](const TaskEntry* task) { return !task->shown; });
        std::ranges::stable_sort(shown, {}, &TaskEntry::top);
        return shown;
    }

    fs::path m_out;
};

// Only the first occurrence of the marker is replaced; a page without it throws and the run fails
// with exit code 1.
void replace(std::string& page, std::string_view marker, const std::string& by)
{
    const auto at = page.find(marker);
    if (at == std::string::npos) {
        throw std::runtime_error("the page has no " + std::string(marker));
    }
    page.replace(at, marker.size(), by);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: help-page PAGE OUTDIR\n", stderr);
        return 2;
    }
    try {
        artwork::init();
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        }
        std::string page{std::istreambuf_iterator<char>(in), {}};

        const fs::path out = argv[2];
        // Clearing the directory first leaves no pictures from an earlier run behind.
        fs::remove_all(out);
        fs::create_directories(out / PictureFolder);
        HelpWriter writer(out);
        replace(page, "<!-- categories -->", writer.categories());
        replace(page, "<!-- components -->", HelpWriter::components());
        // The finished page is written under the name the launcher uses for its help page.
        std::ofstream(out / launcher::HelpPageName, std::ios::binary) << page;
    } catch (const std::exception& error) {
        // Any failure, from reading the page to copying a picture, is reported here and ends the
        // run with exit code 1.
        std::fprintf(stderr, "help-page: %s\n", error.what());
        return 1;
    }
    return 0;
}
