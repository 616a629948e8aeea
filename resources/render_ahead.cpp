// Renders every picture the windows show, at its box at the pixel ratios screens commonly have,
// into raw pixels or PNGs, and resource files that list them (kv::resources_ahead): the program
// reads those instead of its SVGs while it starts. Run by the build on the offscreen platform.
//   art-render-ahead OUTPUT_DIR
#include <cstdio>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QSet>

#include "launcher/task_catalogue.h"
#include "resources/artwork.h"

namespace {

bool save(const QImage& image, const QString& path)
{
    if (!path.endsWith(QLatin1String(".argb")))
        return image.save(path, "PNG");
    QFile file(path);
    const QByteArray pixels = artwork::rawPixels(image);
    return file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size();
}

// The pictures of the first frame: the banner, the glyphs, the arrows, the category icons and
// the icons of the first category's tasks.
QSet<QString> firstFramePictures()
{
    QSet<QString> names{QStringLiteral("banner.svg"), QStringLiteral("glyph_about.svg"),
                        QStringLiteral("glyph_help.svg"), QStringLiteral("arrow.svg")};
    const auto addIcon = [&names](std::string_view element) {
        if (const auto icon = artwork::iconOf(
                QString::fromLatin1(element.data(), static_cast<qsizetype>(element.size())))) {
            names.insert(icon->name);
        }
    };
    for (const launcher::CategoryEntry& category : launcher::TaskCatalogue::categories()) {
        addIcon(category.iconName);
    }
    const launcher::CategoryEntry& first = launcher::TaskCatalogue::categories().front();
    for (const launcher::TaskEntry* task : launcher::TaskCatalogue::tasksOfPane(first.paneName)) {
        addIcon(task->iconName);
    }
    return names;
}

// The resource files, in the order resources/CMakeLists.txt compiles them. The raw pixels at 1x,
// which the common screen reads, go apart from the rest, and those of the first frame, with the
// window icon's, apart again: what the program reads as it starts lies together and no more of it
// is paged in.
constexpr const char* FirstFrameList = "ahead-first.qrc";
constexpr const char* OtherAt1xList = "ahead-1x.qrc";
constexpr const char* RestList = "ahead-other.qrc";

// The resource file a rendering is listed in.
QString listFor(const QString& picture, qreal ratio, bool raw)
{
    if (!raw || ratio != 1.0) {
        return QLatin1String(RestList);
    }
    static const QSet<QString> first = firstFramePictures();
    return QLatin1String(first.contains(picture) ? FirstFrameList : OtherAt1xList);
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: art-render-ahead OUTPUT_DIR\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("art-ahead"))) {
        std::fprintf(stderr, "art-render-ahead: cannot make %s\n", argv[1]);
        return 1;
    }

    QHash<QString, QString> listings;
    for (const char* listing : {FirstFrameList, OtherAt1xList, RestList}) {
        listings[QLatin1String(listing)];
    }
    const auto list = [&listings](const QString& listing, const QString& file) {
        listings[listing] += QStringLiteral("    <file>%1</file>\n").arg(file);
    };
    QSet<QString> written;
    for (const artwork::Picture& picture : artwork::shownPictures()) {
        for (const qreal ratio : artwork::AheadRatios) {
            // ":/art-ahead/..." names the file relative to the resource file.
            const QString file = artwork::aheadPath(picture.name, picture.box, ratio).mid(2);
            if (written.contains(file)) {
                continue;
            }
            const QPixmap image = artwork::render(picture.name, picture.box, ratio);
            if (image.isNull() || !save(image.toImage(), output.filePath(file))) {
                std::fprintf(stderr, "art-render-ahead: cannot render %s\n", qPrintable(file));
                return 1;
            }
            written.insert(file);
            list(listFor(picture.name, ratio, file.endsWith(QLatin1String(".argb"))), file);
        }
    }
    // The window icon's sizes from the renderings of the icon theme, so that the windows take
    // them without decoding either.
    for (const int size : artwork::WindowIconSizes) {
        const QString file = artwork::aheadIconPath(size).mid(2);
        const QImage icon(QStringLiteral(":/icon/%1.png").arg(size));
        if (icon.size() != QSize(size, size) || !save(icon, output.filePath(file))) {
            std::fprintf(stderr, "art-render-ahead: cannot write %s\n", qPrintable(file));
            return 1;
        }
        list(QLatin1String(FirstFrameList), file);
    }

    for (auto listing = listings.cbegin(); listing != listings.cend(); ++listing) {
        QFile resourceFile(output.filePath(listing.key()));
        const QString text =
            QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource>\n") +
            listing.value() + QStringLiteral("  </qresource>\n</RCC>\n");
        if (!resourceFile.open(QIODevice::WriteOnly) || resourceFile.write(text.toUtf8()) < 0) {
            std::fprintf(stderr, "art-render-ahead: cannot write %s\n", qPrintable(listing.key()));
            return 1;
        }
    }
    return 0;
}
