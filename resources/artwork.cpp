#include "resources/artwork.h"

#include <cmath>
#include <mutex>
#include <span>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QtGlobal>
#if KV_WITH_SVG
#include <QSvgRenderer>
#endif

// Q_INIT_RESOURCE must be used outside any namespace.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(resources);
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
    return QStringLiteral(":/art-ahead/%1@%2x%3@%4x.png")
        .arg(base)
        .arg(box.width())
        .arg(box.height())
        .arg(devicePixelRatio);
}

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
    QString base = name;
    if (base.endsWith(QLatin1String(".svg"))) {
        base.chop(4);
    }
    const QString prefix = base + QLatin1Char('@');
    QImage largest;
    QDirIterator entries(QStringLiteral(":/art-ahead"));
    while (entries.hasNext()) {
        entries.next();
        if (!entries.fileName().startsWith(prefix)) {
            continue;
        }
        QImage image(entries.filePath());
        if (image.width() * image.height() > largest.width() * largest.height()) {
            largest = image;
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
    const QString ahead = aheadPath(name, box, devicePixelRatio);
    if (QFile::exists(ahead)) {
        result = QPixmap::fromImage(QImage(ahead));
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
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace artwork
