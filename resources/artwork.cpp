#include "resources/artwork.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <span>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QtGlobal>
#if KV_WITH_SVG
#include <QSvgRenderer>
#endif

// Q_INIT_RESOURCE must be used outside any namespace.
static void initArtworkResources()
{
#if KV_WITH_SVG
    Q_INIT_RESOURCE(resources);
#endif
}

namespace artwork {

namespace {

QString resourcePath(const QString& name)
{
    QString file = name;
    if (!file.endsWith(QLatin1String(".svg"))) {
        file += QLatin1String(".svg");
    }
    return QLatin1String(":/art/") + file;
}

struct IconRow {
    const char* element;
    const char* picture;
    QSize box;
};

std::span<const IconRow> iconRows()
{
    static constexpr QSize Square{48, 48};
    static const IconRow rows[] = {
        {"imgData", "cat_data.svg", Square},
        {"imgISO", "cat_iso.svg", Square},
        {"imgErase", "cat_erase.svg", Square},
        {"imgDiscInfo", "cat_discinfo.svg", QSize(43, 52)},
        {"imgAudio", "cat_audio.svg", Square},
        {"imgVideo", "cat_video.svg", Square},
        {"imgDataCD", "task_datacd.svg", Square},
        {"imgDataDVD", "task_datadvd.svg", Square},
        {"imgDataBD", "task_databd.svg", Square},
        {"imgAudioCD", "task_audiocd.svg", Square},
        {"imgAudioCompressor", "task_audiocompressor.svg", Square},
        {"imgAudioRipper", "task_audiograbber.svg", QSize(41, 50)},
        {"imgVideoVCD", "task_vcd.svg", Square},
        {"imgVideoSVCD", "task_svcd.svg", Square},
        {"imgVideoDVD", "task_dvdvideo.svg", Square},
        {"imgISOBurn", "task_isoburn.svg", Square},
        {"imgISOBuild", "task_isobuild.svg", Square},
        {"imgISOGrab", "task_isograb.svg", Square},
        {"imgISOOpen", "task_virtualdrive.svg", Square},
        {"imgEraseDisc", "task_erase.svg", Square},
        {"imgDiscInformation", "task_discinfo.svg", Square},
    };
    return rows;
}

QSize physicalSize(QSize box, qreal devicePixelRatio)
{
    return {static_cast<int>(std::lround(box.width() * devicePixelRatio)),
            static_cast<int>(std::lround(box.height() * devicePixelRatio))};
}

// A picture keeps its aspect ratio, but one that fits its box but for the rounding of a
// fractional pixel ratio fills it: a banner at 150 % must not show a half-clear line.
Qt::AspectRatioMode aspectModeFor(QSizeF picture, QSize physical)
{
    const QSizeF fitted = picture.scaled(QSizeF(physical), Qt::KeepAspectRatio);
    const bool fillsButForRounding =
        physical.width() - fitted.width() < 1.0 && physical.height() - fitted.height() < 1.0;
    return fillsButForRounding ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
}

} // namespace

void init()
{
    static std::once_flag once;
    std::call_once(once, initArtworkResources);
}

QString aheadPath(const QString& name, QSize box, qreal devicePixelRatio)
{
    QString base = name;
    if (base.endsWith(QLatin1String(".svg"))) {
        base.chop(4);
    }
    const bool raw = std::find(std::begin(RawRatios), std::end(RawRatios), devicePixelRatio) !=
                     std::end(RawRatios);
    return QStringLiteral(":/art-ahead/%1@%2x%3@%4x.%5")
        .arg(base)
        .arg(box.width())
        .arg(box.height())
        .arg(devicePixelRatio)
        .arg(raw ? QLatin1String("argb") : QLatin1String("png"));
}

QString aheadIconPath(int size)
{
    return QStringLiteral(":/art-ahead/icon@%1.argb").arg(size);
}

QByteArray rawPixels(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    bytes.reserve(pixels.sizeInBytes());
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                     static_cast<qsizetype>(pixels.width()) * 4);
    return bytes;
}

QImage fromRawPixels(const QString& resourcePath, QSize size)
{
    const QResource resource(resourcePath);
    const qsizetype bytes = static_cast<qsizetype>(size.width()) * size.height() * 4;
    if (!resource.isValid() || size.isEmpty() || resource.uncompressedSize() != bytes)
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return {resource.data(), size.width(), size.height(), size.width() * 4,
                QImage::Format_ARGB32_Premultiplied};
    const QByteArray copy = resource.uncompressedData();
    return QImage(reinterpret_cast<const uchar*>(copy.constData()), size.width(), size.height(),
                  size.width() * 4, QImage::Format_ARGB32_Premultiplied)
        .copy();
}

namespace {

// What the build made ahead at that ratio, decoded; null where it made nothing.
QImage aheadImage(const QString& name, QSize box, qreal devicePixelRatio)
{
    const QString path = aheadPath(name, box, devicePixelRatio);
    if (path.endsWith(QLatin1String(".argb")))
        return fromRawPixels(path, physicalSize(box, devicePixelRatio));
    return QFile::exists(path) ? QImage(path) : QImage();
}

} // namespace

#if KV_WITH_SVG
QPixmap render(const QString& name, QSize box, qreal devicePixelRatio)
{
    init();
    if (box.isEmpty() || devicePixelRatio <= 0)
        return {};
    const QString path = resourcePath(name);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const QSize physical = physicalSize(box, devicePixelRatio);
    renderer.setAspectRatioMode(aspectModeFor(renderer.viewBoxF().size(), physical));
    QPixmap result(physical);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(physical)));
    }
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}
#else
// Without an SVG renderer (the Windows build: its Qt has no Svg module) the largest rendering
// made ahead of the picture is scaled to the box; the common ratios are all made ahead.
QPixmap render(const QString& name, QSize box, qreal devicePixelRatio)
{
    init();
    if (box.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    QImage largest;
    for (auto ratio = std::rbegin(AheadRatios); ratio != std::rend(AheadRatios) && largest.isNull();
         ++ratio) {
        for (const Picture& picture : shownPictures()) {
            if (picture.name == name || picture.name == name + QLatin1String(".svg")) {
                largest = aheadImage(picture.name, picture.box, *ratio);
                if (!largest.isNull()) {
                    break;
                }
            }
        }
    }
    if (largest.isNull()) {
        return {};
    }
    const QSize physical = physicalSize(box, devicePixelRatio);
    QPixmap result(physical);
    result.fill(Qt::transparent);
    {
        const QImage scaled = largest.scaled(
            physical, aspectModeFor(QSizeF(largest.size()), physical), Qt::SmoothTransformation);
        QPainter painter(&result);
        painter.drawImage((physical.width() - scaled.width()) / 2,
                          (physical.height() - scaled.height()) / 2, scaled);
    }
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}
#endif

QPixmap pixmap(const QString& name, QSize box, qreal devicePixelRatio)
{
    init();
    if (box.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }

    const QString key = QStringLiteral("kv-art:%1:%2x%3@%4")
                            .arg(resourcePath(name))
                            .arg(box.width())
                            .arg(box.height())
                            .arg(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result)) {
        return result;
    }

    // Reading a PNG the build made costs a small part of parsing and drawing the SVG, which
    // would otherwise take most of the time to the first frame.
    // Raw pixels at the common ratios cost less again: no decoding, and no image format plugins
    // looked for.
    if (const QImage ahead = aheadImage(name, box, devicePixelRatio); !ahead.isNull()) {
        result = QPixmap::fromImage(ahead);
        result.setDevicePixelRatio(devicePixelRatio);
    } else {
        result = render(name, box, devicePixelRatio);
    }
    if (!result.isNull()) {
        QPixmapCache::insert(key, result);
    }
    return result;
}

std::vector<Picture> shownPictures()
{
    std::vector<Picture> pictures = {
        {QStringLiteral("banner.svg"), BannerBox},
        {QStringLiteral("about_banner.svg"), AboutBannerBox},
        {QStringLiteral("arrow.svg"), ArrowBox},
        {QStringLiteral("glyph_about.svg"), GlyphBox},
        {QStringLiteral("glyph_help.svg"), GlyphBox},
    };
    for (const IconRow& row : iconRows()) {
        pictures.push_back({QLatin1String(row.picture), row.box});
    }
    return pictures;
}

std::optional<Picture> iconOf(QStringView elementName)
{
    for (const IconRow& row : iconRows()) {
        if (elementName == QLatin1String(row.element)) {
            return Picture{QLatin1String(row.picture), row.box};
        }
    }
    return std::nullopt;
}

QIcon appIcon()
{
    init();
    // The hicolor renderings that render-icons.sh makes of app_icon.svg through Qt Svg: the same
    // pixels, without parsing the picture once per size while the program starts. The window
    // carries the small sizes only: each is decoded and sent to the X server at start, and the
    // desktop takes larger ones from the installed icon theme.
    // Programs that link kv::resources_ahead have them as raw pixels as well; a build without the
    // SVG renderer has those alone.
    QIcon icon;
    for (const int size : WindowIconSizes) {
        const QImage raw = fromRawPixels(aheadIconPath(size), QSize(size, size));
        if (raw.isNull()) {
            icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
        } else {
            icon.addPixmap(QPixmap::fromImage(raw));
        }
    }
    return icon;
}

} // namespace artwork
