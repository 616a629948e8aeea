#include "resources/artwork.h"

#include <cmath>
#include <mutex>
#include <span>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtGlobal>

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
    if (!file.endsWith(QLatin1String(".svg")))
        file += QLatin1String(".svg");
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

} // namespace

void init()
{
    static std::once_flag once;
    std::call_once(once, initArtworkResources);
}

QString aheadPath(const QString& name, QSize box, qreal devicePixelRatio)
{
    QString base = name;
    if (base.endsWith(QLatin1String(".svg")))
        base.chop(4);
    return QStringLiteral(":/art-ahead/%1@%2x%3@%4x.png")
        .arg(base)
        .arg(box.width())
        .arg(box.height())
        .arg(devicePixelRatio);
}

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
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    const QSize physical(static_cast<int>(std::lround(box.width() * devicePixelRatio)),
                         static_cast<int>(std::lround(box.height() * devicePixelRatio)));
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

QPixmap pixmap(const QString& name, QSize box, qreal devicePixelRatio)
{
    init();
    if (box.isEmpty() || devicePixelRatio <= 0)
        return {};

    const QString key = QStringLiteral("kv-art:%1:%2x%3@%4")
                            .arg(resourcePath(name))
                            .arg(box.width())
                            .arg(box.height())
                            .arg(devicePixelRatio);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;

    // Reading a PNG the build made costs a small part of parsing and drawing the SVG, which
    // would otherwise take most of the time to the first frame.
    const QString ahead = aheadPath(name, box, devicePixelRatio);
    if (QFile::exists(ahead)) {
        result = QPixmap::fromImage(QImage(ahead));
        result.setDevicePixelRatio(devicePixelRatio);
    } else {
        result = render(name, box, devicePixelRatio);
    }
    if (!result.isNull())
        QPixmapCache::insert(key, result);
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
    for (const IconRow& row : iconRows())
        pictures.push_back({QLatin1String(row.picture), row.box});
    return pictures;
}

std::optional<Picture> iconOf(QStringView elementName)
{
    for (const IconRow& row : iconRows()) {
        if (elementName == QLatin1String(row.element))
            return Picture{QLatin1String(row.picture), row.box};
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
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace artwork
