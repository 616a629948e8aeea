// Every picture element of the two windows shows its artwork: an image of the element's box at
// the screen's pixel ratio (run once as it is and once with QT_SCALE_FACTOR=2), with something
// drawn in it.
#include <string_view>

#include <QToolButton>
#include <QtTest>

#include "launcher/task_catalogue.h"
#include "resources/artwork.h"
#include "tests/support/main_window.h"
#include "windows/about_form.h"
#include "windows/picture.h"

using launcher::TaskCatalogue;
using testsupport::ShownMainForm;

namespace {

qsizetype opaquePixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            count += qAlpha(line[x]) == 255 ? 1 : 0;
        }
    }
    return count;
}

QString qname(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The ratio the run asked for; the windows must be drawn for it.
qreal expectedRatio()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

struct MainAndAbout : ShownMainForm {
    windows::TAboutForm about{*form, form->suite()};
    MainAndAbout()
    {
        about.show();
        if (!QTest::qWaitForWindowExposed(&about)) {
            qFatal("About window not exposed");
        }
    }
};

} // namespace

class PictureElementsTest : public QObject {
    Q_OBJECT
private slots:
    void pictureShowsItsArtworkInItsBox_data();
    void pictureShowsItsArtworkInItsBox();
    void glyphButtonsShowTheirGlyph_data();
    void glyphButtonsShowTheirGlyph();
};

void PictureElementsTest::pictureShowsItsArtworkInItsBox_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QSize>("box");
    // Share of the box, in per mille, that must be drawn fully opaque.
    QTest::addColumn<int>("opaque");

    QTest::newRow("imgBanner") << "imgBanner" << false << QSize(655, 65) << 950;
    QTest::newRow("about Image1") << "Image1" << true << QSize(309, 105) << 950;
    for (const launcher::CategoryEntry& category : TaskCatalogue::categories()) {
        const QSize box = category.iconName == "imgDiscInfo" ? QSize(43, 52) : QSize(48, 48);
        QTest::newRow(category.iconName.data()) << qname(category.iconName) << false << box << 50;
        QTest::newRow(category.markerName.data())
            << qname(category.markerName) << false << QSize(10, 15) << 50;
    }
    for (const launcher::TaskEntry& task : TaskCatalogue::tasks()) {
        const QSize box = task.iconName == "imgAudioRipper" ? QSize(41, 50) : QSize(48, 48);
        QTest::newRow(task.iconName.data()) << qname(task.iconName) << false << box << 50;
    }
}

void PictureElementsTest::pictureShowsItsArtworkInItsBox()
{
    QFETCH(QString, element);
    QFETCH(bool, inAbout);
    QFETCH(QSize, box);
    QFETCH(int, opaque);

    MainAndAbout f;
    QWidget* window = inAbout ? static_cast<QWidget*>(&f.about) : f.form.get();
    // The window builds a task's elements when asked for them.
    auto* picture = inAbout ? window->findChild<windows::Picture*>(element)
                            : qobject_cast<windows::Picture*>(f.element(qPrintable(element)));
    QVERIFY2(picture != nullptr, "no picture element of that name");
    QCOMPARE(picture->size(), box);
    QCOMPARE(picture->devicePixelRatioF(), expectedRatio());

    // Hidden tiles and panes are drawn all the same once shown; grab draws them as they would be.
    const QImage image = picture->grab().toImage();
    QCOMPARE(image.size(), (QSizeF(box) * expectedRatio()).toSize());
    const qsizetype pixels = qsizetype(image.width()) * image.height();
    QVERIFY2(opaquePixels(image) * 1000 >= pixels * opaque, "too little of the artwork shows");
}

void PictureElementsTest::glyphButtonsShowTheirGlyph_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("sbtnAbout") << "sbtnAbout";
    QTest::newRow("sbtnHelp") << "sbtnHelp";
}

void PictureElementsTest::glyphButtonsShowTheirGlyph()
{
    QFETCH(QString, element);
    ShownMainForm f;
    const auto* button = f.form->findChild<QToolButton*>(element);
    QVERIFY(button != nullptr);
    QCOMPARE(button->iconSize(), artwork::GlyphBox);
    const QPixmap glyph = button->icon().pixmap(artwork::GlyphBox, expectedRatio());
    QCOMPARE(glyph.size(), (QSizeF(artwork::GlyphBox) * expectedRatio()).toSize());
    QVERIFY(opaquePixels(glyph.toImage()) > 0);
}

QTEST_MAIN(PictureElementsTest)
#include "picture_elements_test.moc"
