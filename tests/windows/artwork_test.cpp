// The artwork renders for every picture element at its box size, crisp at 1x and 2x: a pixmap of
// box x ratio physical pixels that really draws something and leaves its background clear.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include "launcher/task_catalogue.h"
#include "resources/artwork.h"

namespace {

// Counts fully opaque pixels, fully clear pixels and all pixels; half-transparent edge pixels
// count in neither of the first two.
struct Coverage {
    qsizetype opaque = 0;
    qsizetype transparent = 0;
    qsizetype total = 0;
};

Coverage coverageOf(const QPixmap& pixmap)
{
    // Converted to ARGB32 so every scanline is an array of QRgb, whatever the pixmap's own format.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    Coverage coverage;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 255)
                ++coverage.opaque;
            else if (alpha == 0)
                ++coverage.transparent;
        }
    }
    // Widened to qsizetype before multiplying.
    coverage.total = qsizetype(image.width()) * image.height();
    return coverage;
}

QString latin1(std::string_view text)
{
    // A string_view need not end in a null, so its size is passed.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void picturesRenderAtTheirBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<qreal>("ratio");
        // Shares of the box, in per mille, that must be fully opaque and fully clear.
        QTest::addColumn<int>("opaque");
        QTest::addColumn<int>("clear");

        const auto add = [](const QString& name, QSize box, int opaque, int clear) {
            // One row per ratio rendered ahead, named like banner.svg@2x, since %g prints 2.0 as
            // 2.
            for (const qreal ratio : artwork::AheadRatios)
                QTest::addRow("%s@%gx", qPrintable(name), ratio)
                    << name << box << ratio << opaque << clear;
        };
        // Banners fill their box; only rounded corners may stay clear.
        add(QStringLiteral("banner.svg"), artwork::BannerBox, 980, 0);
        // At least 980 of every 1000 pixels must be opaque, as for the banner above, and no clear
        // share is demanded.
        add(QStringLiteral("about_banner.svg"), artwork::AboutBannerBox, 980, 0);
        // Icons, markers and glyphs stand on white and on the highlight colour: they must draw
        // something and leave their background clear. The app icon's tile covers most of it.
        add(QStringLiteral("arrow.svg"), artwork::ArrowBox, 20, 100);
        add(QStringLiteral("glyph_about.svg"), artwork::GlyphBox, 20, 100);
        add(QStringLiteral("glyph_help.svg"), artwork::GlyphBox, 20, 100);
        // The app icon's tile must be at least half opaque, with 1% of the box clear.
        add(QStringLiteral("app_icon.svg"), QSize(48, 48), 500, 10);
        for (const auto& category : launcher::TaskCatalogue::categories()) {
            const auto picture = artwork::iconOf(latin1(category.iconName));
            // A category or task without an icon fails the data function, naming the icon.
            QVERIFY2(picture, category.iconName.data());
            add(picture->name, picture->box, 20, 100);
        }
        for (const auto& task : launcher::TaskCatalogue::tasks()) {
            const auto picture = artwork::iconOf(latin1(task.iconName));
            QVERIFY2(picture, task.iconName.data());
            add(picture->name, picture->box, 20, 100);
        }
    }

    void picturesRenderAtTheirBox()
    {
        QFETCH(QString, name);
        QFETCH(QSize, box);
        QFETCH(qreal, ratio);
        QFETCH(int, opaque);
        QFETCH(int, clear);

        const QPixmap pixmap = artwork::pixmap(name, box, ratio);
        QVERIFY(!pixmap.isNull());
        // QSize times a ratio rounds each side, so a 41x50 box at 1.5 gives 62x75.
        QCOMPARE(pixmap.size(), box * ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        // At a fractional ratio the box is a whole number of physical pixels, rounded.
        const QSizeF drawn = pixmap.deviceIndependentSize();
        // Rounding can move a side by up to half a physical pixel: 62 / 1.5 = 41.33, and 0.33 x
        // 1.5 is exactly 0.5, hence the small tolerance.
        QVERIFY(qAbs(drawn.width() - box.width()) * ratio <= 0.5 + 1e-9);
        QVERIFY(qAbs(drawn.height() - box.height()) * ratio <= 0.5 + 1e-9);

        const Coverage coverage = coverageOf(pixmap);
        // Shares are compared in integers, per mille. For a 48x48 box at 1x the total is 2304, and
        // 20 per mille needs opaque x 1000 >= 46080, so at least 47 opaque pixels.
        QVERIFY2(coverage.opaque * 1000 >= coverage.total * opaque, "too little is drawn");
        QVERIFY2(coverage.transparent * 1000 >= coverage.total * clear, "background not clear");
    }

    // The test links the renderings the build makes ahead, as the program does: each must be
    // there and be, pixel for pixel, what the SVG draws at that box and ratio.
    void renderingsAheadMatchTheirSvg_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<qreal>("ratio");
        for (const artwork::Picture& picture : artwork::shownPictures()) {
            for (const qreal ratio : artwork::AheadRatios)
                QTest::addRow("%s@%gx", qPrintable(picture.name), ratio)
                    << picture.name << picture.box << ratio;
        }
    }

    void renderingsAheadMatchTheirSvg()
    {
        QFETCH(QString, name);
        QFETCH(QSize, box);
        QFETCH(qreal, ratio);

        // The rendering made ahead must exist on disk before its pixels are compared with a fresh
        // render of the SVG.
        QVERIFY(QFile::exists(artwork::aheadPath(name, box, ratio)));
        const QPixmap ahead = artwork::pixmap(name, box, ratio);
        const QPixmap drawn = artwork::render(name, box, ratio);
        QVERIFY(!drawn.isNull());
        QCOMPARE(ahead.devicePixelRatio(), ratio);
        // Both are converted to premultiplied ARGB32, so the comparison is by pixels alone, and
        // fully clear pixels compare equal whatever colour they carry.
        const auto pixels = [](const QPixmap& pixmap) {
            return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(pixels(ahead), pixels(drawn));
    }

    void iconBoxesFollowTheLayout_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QSize>("box");
        for (const auto& category : launcher::TaskCatalogue::categories()) {
            // Only this category icon and the task icon below have tall boxes; every other icon is
            // 48x48.
            const bool tall = category.iconName == "imgDiscInfo";
            QTest::newRow(category.iconName.data())
                << latin1(category.iconName) << (tall ? QSize(43, 52) : QSize(48, 48));
        }
        for (const auto& task : launcher::TaskCatalogue::tasks()) {
            const bool tall = task.iconName == "imgAudioRipper";
            QTest::newRow(task.iconName.data())
                << latin1(task.iconName) << (tall ? QSize(41, 50) : QSize(48, 48));
        }
    }

    void iconBoxesFollowTheLayout()
    {
        QFETCH(QString, element);
        QFETCH(QSize, box);
        const auto picture = artwork::iconOf(element);
        QVERIFY(picture);
        QCOMPARE(picture->box, box);
    }

    void everyTileHasItsOwnIcon()
    {
        QSet<QString> names;
        qsizetype tiles = 0;
        for (const auto& category : launcher::TaskCatalogue::categories()) {
            names.insert(artwork::iconOf(latin1(category.iconName))->name);
            ++tiles;
        }
        for (const auto& task : launcher::TaskCatalogue::tasks()) {
            names.insert(artwork::iconOf(latin1(task.iconName))->name);
            ++tiles;
        }
        // As many distinct picture names as tiles means no two tiles share an icon.
        QCOMPARE(names.size(), tiles);
    }

    void everyCompiledInPictureRenders()
    {
        // init runs before the :/art resource folder is listed; at least 27 files must be there,
        // each giving a 32x32 pixmap.
        artwork::init();
        const QStringList files = QDir(QStringLiteral(":/art")).entryList(QDir::Files);
        QVERIFY(files.size() >= 27);
        for (const QString& file : files)
            QVERIFY2(!artwork::pixmap(file, QSize(32, 32), 1.0).isNull(), qPrintable(file));
    }

    void unknownNamesAndEmptyBoxesYieldNothing()
    {
        QVERIFY(
            artwork::pixmap(QStringLiteral("no_such_picture.svg"), QSize(48, 48), 1.0).isNull());
        // A zero width or a zero ratio gives a null pixmap, as an unknown name does; iconOf
        // refuses element names that have no icon.
        QVERIFY(artwork::pixmap(QStringLiteral("banner.svg"), QSize(0, 65), 1.0).isNull());
        QVERIFY(artwork::pixmap(QStringLiteral("banner.svg"), QSize(655, 65), 0.0).isNull());
        QVERIFY(!artwork::iconOf(u"imgBanner"));
        QVERIFY(!artwork::iconOf(u"panData"));
    }

    void nameWithoutSuffixFindsThePicture()
    {
        // The .svg suffix may be left off; both names must give the same image.
        const QImage a = artwork::pixmap(QStringLiteral("cat_data"), QSize(48, 48), 1.0).toImage();
        const QImage b =
            artwork::pixmap(QStringLiteral("cat_data.svg"), QSize(48, 48), 1.0).toImage();
        QVERIFY(!a.isNull());
        QCOMPARE(a, b);
    }

    void appIconOffersTheDesktopSizes()
    {
        const QIcon icon = artwork::appIcon();
        QVERIFY(!icon.isNull());
        // Each common desktop size must come back at exactly that size with something opaque
        // drawn.
        for (const int size : {16, 32, 48, 64}) {
            const QPixmap pm = icon.pixmap(QSize(size, size));
            QCOMPARE(pm.size(), QSize(size, size));
            QVERIFY(coverageOf(pm).opaque > 0);
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
