// What a screen reader learns from the main window: role, name, description and state of every
// kind of element, pressing through the accessibility interface, and the announcement of a
// changed selection.
#include <QAccessible>
#include <QtTest>

#include "tests/support/main_window.h"
#include "windows/focus_ring.h"
#include "windows/tile_accessibility.h"
#include "windows/tile_set.h"

using testsupport::MainFormFixture;

namespace {

struct Announcement {
    QString element;
    QAccessible::Event type;
    bool selectedChanged;
};
QList<Announcement> announcements;

void record(QAccessibleEvent* event)
{
    bool selectedChanged = false;
    if (event->type() == QAccessible::StateChanged) {
        selectedChanged =
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
    }
    if (event->object() != nullptr) {
        announcements.append({event->object()->objectName(), event->type(), selectedChanged});
    }
}

QAccessibleInterface* interfaceOf(const MainFormFixture& window, const char* element)
{
    return QAccessible::queryAccessibleInterface(window.element(element));
}

} // namespace

class TileAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void elementsDescribeThemselves_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<bool>("selected");

        const auto add = [](const char* element, QAccessible::Role role, const char* name,
                            const char* description = "", bool selectable = false,
                            bool selected = false) {
            QTest::newRow(element)
                << QString::fromLatin1(element) << int(role) << QString::fromLatin1(name)
                << QString::fromLatin1(description) << selectable << selected;
        };
        add("panCategory", QAccessible::List, "");
        add("panData", QAccessible::ListItem, "Data CD / DVD / Blue-ray", "", true, true);
        add("panISO", QAccessible::ListItem, "ISO Image", "", true, false);
        add("panDiscInfo", QAccessible::ListItem, "Disc Informaion", "", true, false);
        add("panVideo", QAccessible::ListItem, "Video Disc (VCD, SVCD, DVD)", "", true, false);
        add("panDataCD", QAccessible::Button, "Data CD",
            "Create a standard data CD disc which can be used to store all types of files and "
            "folders. The disc can be read on all Windows Systems.");
        // First lines that end in a blank keep just that one.
        add("panDataBD", QAccessible::Button, "Data Blue-ray Disc",
            "Create a blue-ray disc which can be used to store all types of files and folders "
            "The blue-ray disc can be read on all Windows Systems.");
        add("panEraseDisc", QAccessible::Button, "Erase Disc",
            "Erase a rewritable disc. 2 methods of erasing are supported - Fast erase and full "
            "erase.");
        add("panDiscInformation", QAccessible::Button, "Drive  / Disc Informaion",
            "Display the information about CD/DVD devices present in the system and discs "
            "inserted into them.");
        add("panISODetail", QAccessible::Grouping, "ISO Image");
        add("panDiscInfoDetail", QAccessible::Grouping, "Disc Informaion");
        // The buttons' tooltips serve as their descriptions.
        add("sbtnAbout", QAccessible::Button, "About", "About");
        add("sbtnHelp", QAccessible::Button, "Help", "Help");
        add("labWebsite", QAccessible::Link, "https://www.korvalen.example/");
    }

    void elementsDescribeThemselves()
    {
        QFETCH(QString, element);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, selectable);
        QFETCH(bool, selected);

        MainFormFixture window;
        QVERIFY(window.open());
        QAccessibleInterface* iface = interfaceOf(window, element.toLatin1().constData());
        QVERIFY(iface != nullptr && iface->isValid());
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        const QAccessible::State state = iface->state();
        QCOMPARE(bool(state.selectable), selectable);
        QCOMPARE(bool(state.selected), selected);
        const QWidget* widget = window.element(element.toLatin1().constData());
        QCOMPARE(bool(state.focusable), widget->focusPolicy() != Qt::NoFocus);
        QCOMPARE(bool(state.focused), widget->hasFocus());
        QCOMPARE(bool(state.invisible), !widget->isVisible());
    }

    void treeHoldsTilesNotTheirParts()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        // A tile is read as one item; its icon and labels are in its name and description.
        QCOMPARE(interfaceOf(window, "panISO")->childCount(), 0);
        QCOMPARE(interfaceOf(window, "panISOBurn")->childCount(), 0);
        // The list holds the six categories; the shown ones are the four that can be read.
        QAccessibleInterface* list = interfaceOf(window, "panCategory");
        int shown = 0;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* child = list->child(i);
            if (child->role() == QAccessible::ListItem) {
                shown += child->state().invisible ? 0 : 1;
            } else {
                // Only the focus ring may stand beside them, and it is not there to be read.
                QVERIFY(qobject_cast<windows::FocusRing*>(child->object()) != nullptr);
                QVERIFY(child->state().invisible);
            }
        }
        QCOMPARE(shown, 4);
        // The reader finds the focus from the window down; a focused element answers itself.
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(window.form.get());
        for (int depth = 0; focus != nullptr && depth < 10; ++depth) {
            QAccessibleInterface* next = focus->focusChild();
            if (next == nullptr || next == focus) {
                break;
            }
            focus = next;
        }
        QVERIFY(focus != nullptr);
        QCOMPARE(focus->object(), window.element("panData"));
    }

    void pressingDoesWhatAClickDoes()
    {
        MainFormFixture window;
        QVERIFY(window.open());
        // The window's own announcer speaks only while a screen reader listens; this one
        // watches the same tiles and tells the test.
        windows::SelectionAnnouncer announcer(window.form->tiles(), record);
        announcements.clear();

        QAccessibleInterface* iso = interfaceOf(window, "panISO");
        QVERIFY(iso->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        iso->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.selectedCategory(), QStringLiteral("panISO"));
        QVERIFY(iso->state().selected);
        QVERIFY(!interfaceOf(window, "panData")->state().selected);

        // Both tiles announce their change, the new one as the selection, each once.
        const auto count = [](const char* element, QAccessible::Event type, bool selected) {
            return std::count_if(announcements.cbegin(), announcements.cend(),
                                 [&](const Announcement& a) {
                                     return a.element == QLatin1String(element) && a.type == type &&
                                            a.selectedChanged == selected;
                                 });
        };
        QCOMPARE(count("panISO", QAccessible::StateChanged, true), 1);
        QCOMPARE(count("panData", QAccessible::StateChanged, true), 1);
        QCOMPARE(count("panISO", QAccessible::Selection, false), 1);
        QCOMPARE(count("panData", QAccessible::Selection, false), 0);

        // Pressing the selected one again changes nothing and says nothing.
        announcements.clear();
        iso->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(count("panISO", QAccessible::StateChanged, true), 0);

        interfaceOf(window, "panISOBurn")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        interfaceOf(window, "labWebsite")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        const QString dir = QString::fromStdString(MainFormFixture::InstallDirectory);
        QCOMPARE(window.opened(), (QStringList{dir + QStringLiteral("ImageBurner.exe"),
                                               QStringLiteral("https://www.korvalen.example/")}));
    }

    void pressingIsIgnoredWhileTheWindowIsDisabled()
    {
        // As a click is while the About window keeps the main window disabled.
        MainFormFixture window;
        QVERIFY(window.open());
        window.form->setEnabled(false);
        interfaceOf(window, "panErase")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        interfaceOf(window, "panDataCD")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.selectedCategory(), QStringLiteral("panData"));
        QCOMPARE(window.opened(), QStringList());
    }
};

QTEST_MAIN(TileAccessibilityTest)
#include "tile_accessibility_test.moc"
