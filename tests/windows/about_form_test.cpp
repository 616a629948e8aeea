/*
 * Qt Test cases for the About form opened from a shown main window. They check its fixed size,
 * texts and geometry, and that the main window is disabled while it shows and enabled again
 * however it closes. They also check where its first and later showings are placed, and that its
 * version is the one read when the start centre was built. MainAndAbout gives each case a main
 * form with an About form wired to it.
 */
#include <fstream>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "tests/support/main_window.h"
#include "windows/about_form.h"

using testsupport::ShownMainForm;
using windows::TAboutForm;

class AboutFormTest : public QObject {
    Q_OBJECT
private slots:
    void showsVersionAndNoticesAndBlocksTheMainWindow();
    void everyWayOfClosingEnablesTheMainWindow_data();
    void everyWayOfClosingEnablesTheMainWindow();
    void firstShowingIsCentredOnTheMainWindowLaterOnesStayPut();
    void firstShowingNeverGoesOffTheTopOrLeft();
    void versionIsTheOneReadAtStart();
};

namespace {

// The About form is a member, so it is built after the base's main form it refers to; setAboutForm
// makes the About button show this instance.
struct MainAndAbout : ShownMainForm {
    TAboutForm about{*form, form->suite()};
    MainAndAbout() { form->setAboutForm(&about); }

    // Looks up by object name among the About form's descendants; T defaults to QWidget for checks
    // that only need geometry.
    template <typename T = QWidget> T* inAbout(const char* name) const
    {
        return about.findChild<T*>(QString::fromLatin1(name));
    }
};

} // namespace

void AboutFormTest::showsVersionAndNoticesAndBlocksTheMainWindow()
{
    MainAndAbout f;
    QVERIFY(!f.about.isVisible());
    // A real click, so the button's wiring is tested and not only its slot.
    QTest::mouseClick(f.find("sbtnAbout"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&f.about));
    QCOMPARE(f.about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(f.about.clientArea()->size(), QSize(309, 304));
    QCOMPARE(f.inAbout<QLabel>("labVersion")->text(), QStringLiteral("Version 1.8"));
    QCOMPARE(f.inAbout<QLabel>("LabCopyright")->text(),
             QStringLiteral("Copyright (C) 2008-2009 Tessmere Software, Inc."));
    QCOMPARE(f.inAbout<QLabel>("Label2")->text(),
             QStringLiteral("Windows95/98/ME/2000/NT/XP/2003/Vista"));
    QCOMPARE(f.inAbout<QLabel>("labVersion")->pos(), QPoint(128, 139));
    QCOMPARE(f.inAbout("Image1")->geometry(), QRect(0, 0, 309, 105));
    QCOMPARE(f.inAbout("btnOK")->geometry(), QRect(201, 256, 75, 25));
    QVERIFY(f.inAbout("btnOK")->hasFocus());
    QVERIFY(f.about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!f.about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    // Blocked: a click on a category or task changes nothing and starts nothing.
    QVERIFY(!f.form->isEnabled());
    // The burner is made to look installed, so a task click that got through would leave a shell
    // request; the empty list below shows none did.
    f.os.files.insert("/opt/suite/ImageBurner.exe");
    QTest::mouseClick(f.find("labIso"), Qt::LeftButton);
    QTest::mouseClick(f.find("labISOburn"), Qt::LeftButton);
    QVERIFY(!f.find("panISODetail")->isVisible());
    QVERIFY(f.os.shellRequests.empty());
    QVERIFY(f.about.isEnabled());
}

void AboutFormTest::everyWayOfClosingEnablesTheMainWindow_data()
{
    QTest::addColumn<bool>("byOK");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

void AboutFormTest::everyWayOfClosingEnablesTheMainWindow()
{
    QFETCH(bool, byOK);
    MainAndAbout f;
    f.form->sbtnAboutClick();
    QVERIFY(!f.form->isEnabled());
    if (byOK) {
        QTest::mouseClick(f.inAbout("btnOK"), Qt::LeftButton);
    } else {
        // What the window manager's close box sends.
        QCloseEvent close;
        // sendEvent only runs the form's close handling; the hide() that follows does what an
        // accepted close would do.
        QApplication::sendEvent(&f.about, &close);
        f.about.hide();
    }
    QVERIFY(!f.about.isVisible());
    QVERIFY(f.form->isEnabled());
    // Hidden, not destroyed: it opens again.
    f.form->sbtnAboutClick();
    // Calling the slot again shows the same object.
    QVERIFY(f.about.isVisible());
}

void AboutFormTest::firstShowingIsCentredOnTheMainWindowLaterOnesStayPut()
{
    MainAndAbout f;
    f.form->move(100, 80);
    f.form->sbtnAboutClick();
    QVERIFY(QTest::qWaitForWindowExposed(&f.about));
    const QRect main = f.form->frameGeometry();
    const QRect about = f.about.frameGeometry();
    // A main frame 500 wide at x 100 and an About frame 309 wide give 100 + 191 / 2 = 195, in
    // integer division.
    QCOMPARE(about.left(), main.left() + (main.width() - about.width()) / 2);
    QCOMPARE(about.top(), main.top() + (main.height() - about.height()) / 2);

    // Once moved and closed, the About keeps (30, 40) on its next showing, even though the main
    // window moved.
    f.about.move(30, 40);
    f.about.close();
    f.form->move(300, 300);
    f.form->sbtnAboutClick();
    QCOMPARE(f.about.pos(), QPoint(30, 40));
}

void AboutFormTest::firstShowingNeverGoesOffTheTopOrLeft()
{
    MainAndAbout f;
    f.form->move(-600, -500);
    f.form->sbtnAboutClick();
    // Centred on a main window at (-600, -500), the form would start above and left of the screen;
    // it is clamped to (0, 0) instead.
    QCOMPARE(f.about.pos(), QPoint(0, 0));
}

void AboutFormTest::versionIsTheOneReadAtStart()
{
    QTemporaryDir dir;
    const std::string ini = dir.path().toStdString() + "/Option.ini";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the centre reads it from beside exePath.
    std::ofstream(ini) << "[General]\nVersion=2.0\n";
    testsupport::RecordingPlatform os;
    os.exePath = dir.path().toStdString() + "/launcher";
    windows::StartCentre centre(os);
    windows::TMainForm& form = centre.mainForm();
    TAboutForm about(form, form.suite());
    QCOMPARE(form.windowTitle(), QStringLiteral("Korvalen Vorerer V2.0"));
    // The file is rewritten before the About shows; the label still saying 2.0 shows the version
    // was read once, at start.
    std::ofstream(ini) << "[General]\nVersion=3.0\n";
    about.show();
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("labVersion"))->text(),
             QStringLiteral("Version 2.0"));
}

QTEST_MAIN(AboutFormTest)
#include "about_form_test.moc"
