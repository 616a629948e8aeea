// Renders every picture the windows show, at its box at the pixel ratios screens commonly have,
// into raw pixels or PNGs, and a resource file that lists them (kv::resources_ahead): the program
// reads those instead of its SVGs while it starts. Run by the build on the offscreen platform.
//   art-render-ahead OUTPUT_DIR
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTextStream>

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

    QString listing;
    QTextStream qrc(&listing);
    qrc << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource>\n";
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
            qrc << "    <file>" << file << "</file>\n";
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
        qrc << "    <file>" << file << "</file>\n";
    }
    qrc << "  </qresource>\n</RCC>\n";

    QFile resourceFile(output.filePath(QStringLiteral("ahead.qrc")));
    if (!resourceFile.open(QIODevice::WriteOnly) || resourceFile.write(listing.toUtf8()) < 0) {
        std::fprintf(stderr, "art-render-ahead: cannot write ahead.qrc\n");
        return 1;
    }
    return 0;
}
