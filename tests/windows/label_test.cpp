// Text labels measure their text once, where QLabel's own size hint lays it out three times: the
// size they take must be the one Qt would give them, or texts would be clipped or hit areas grow.
#include <QFont>
#include <QtTest>

#include "windows/label.h"
#include "windows/look.h"

// Checks that fitToText gives a label the size Qt's own size hint would, for plain, bold, padded,
// ampersand, markup, non-ASCII and empty text, and that showing the parent sizes only labels
// nobody resized first.
class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void fitsAsTheSizeHintWould_data();
    void fitsAsTheSizeHintWould();
    void sizesItselfOnlyWhenFirstShownUnsized();
};

void LabelTest::fitsAsTheSizeHintWould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::newRow("plain") << QStringLiteral("Burn ISO image") << false;
    QTest::newRow("bold title") << QStringLiteral("Image Burning Wizard") << true;
    QTest::newRow("trailing blanks") << QStringLiteral("Version 1.8  ") << false;
    // The text must come back unchanged and measure as the hint does, so the ampersands must not
    // be taken for a shortcut marker.
    QTest::newRow("ampersand, no shortcut") << QStringLiteral("Audio && &Video") << false;
    QTest::newRow("markup shown as it stands") << QStringLiteral("<b>2.0</b>") << false;
    QTest::newRow("beyond ASCII") << QStringLiteral("Copyright (C) 2008 Kørvalen – ÉÜ") << true;
    // A null text still has to measure exactly as sizeHint does.
    QTest::newRow("empty") << QString() << false;
}

void LabelTest::fitsAsTheSizeHintWould()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QWidget parent;
    parent.setFont(windows::windowFont());
    windows::TextLabel* label = windows::makeLabel(QStringLiteral("label"), text, &parent, {});
    // The font changes before fitToText, so the measurement has to use the label's bold font, not
    // the parent's.
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    windows::fitToText(label);
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->text(), text);
}

void LabelTest::sizesItselfOnlyWhenFirstShownUnsized()
{
    QWidget parent;
    parent.setFont(windows::windowFont());
    windows::TextLabel* unsized =
        windows::makeLabel(QStringLiteral("unsized"), QStringLiteral("Erase Disc"), &parent, {});
    windows::TextLabel* sized =
        windows::makeLabel(QStringLiteral("sized"), QStringLiteral("Erase Disc"), &parent, {});
    // An explicit 5x5 before the first show marks this label as sized, so showing must leave it
    // alone while its unsized sibling takes its hint.
    sized->resize(5, 5);
    parent.show();
    QCOMPARE(unsized->size(), unsized->sizeHint());
    QCOMPARE(sized->size(), QSize(5, 5));
}

QTEST_MAIN(LabelTest)
#include "label_test.moc"
