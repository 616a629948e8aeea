#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringView>

namespace artwork {

// Registers the compiled-in artwork; the resources library is static, so its resource data is
// only linked in through this call. pixmap() and appIcon() call it themselves.
void init();

// The picture `name` (a file of resources/, "banner.svg" or "banner") rendered for a box of
// `box` device-independent pixels on a screen of `devicePixelRatio`: the pixmap has box × ratio
// physical pixels and carries the ratio, so it is drawn crisp at 1× and 2×. The picture keeps its
// aspect ratio, centred in the box, on a transparent background. An unknown name yields a null
// pixmap. Programs that link kv::resources_ahead read the pictures the windows show, at their
// boxes at the AheadRatios, from PNGs the build rendered through render(); anything else is drawn
// from the SVG, or scaled from the largest rendering made ahead where there is no SVG renderer.
QPixmap pixmap(const QString& name, QSize box, qreal devicePixelRatio);

// The picture drawn from its SVG, past the cache and the renderings made ahead.
QPixmap render(const QString& name, QSize box, qreal devicePixelRatio);

// The resource path of the rendering made ahead for that picture, box and ratio: raw pixels
// (".argb") at the ratios in RawRatios, a PNG at the others.
QString aheadPath(const QString& name, QSize box, qreal devicePixelRatio);

// The pixel ratios the build renders the shown pictures at: 100 %, 125 %, 150 % and 200 %, the
// scales desktops offer.
inline constexpr qreal AheadRatios[] = {1.0, 1.25, 1.5, 2.0};

// The ratios most screens have, whose renderings are kept as raw pixels: read without decoding
// at start, for a larger program.
inline constexpr qreal RawRatios[] = {1.0, 2.0};

// Raw pixels: the rows of a premultiplied ARGB32 image of the machine's byte order, nothing else;
// the size follows from the name. Writes `image` so; reads it back as an image that uses the
// resource's bytes where they are stored uncompressed, or null where the file does not fit.
QByteArray rawPixels(const QImage& image);
QImage fromRawPixels(const QString& resourcePath, QSize size);

// The resource path of the application icon at `size` in raw pixels, for programs that link
// kv::resources_ahead.
QString aheadIconPath(int size);

// The sizes of the application icon the windows carry.
inline constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64};

// The application icon at the sizes window managers and task bars ask for, 16 to 256 pixels.
QIcon appIcon();

// Boxes of the pictures that are not tile icons.
inline constexpr QSize BannerBox{655, 65};
inline constexpr QSize AboutBannerBox{309, 105};
inline constexpr QSize ArrowBox{10, 15};
inline constexpr QSize GlyphBox{23, 23};

struct Picture {
    QString name;
    QSize box;
};

// The picture and box of a category or task icon element ("imgData", "imgAudioRipper", ...);
// nothing for any other name.
std::optional<Picture> iconOf(QStringView elementName);

// Every picture the windows show, each at the box it is shown in.
std::vector<Picture> shownPictures();

} // namespace artwork
