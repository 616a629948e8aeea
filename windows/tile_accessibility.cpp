#include "windows/tile_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QLabel>

#include "launcher/task_catalogue.h"
#include "launcher/tile_rules.h"
#include "windows/focus_ring.h"
#include "windows/main_form.h"
#include "windows/text.h"

namespace windows {
namespace {

using launcher::TaskCatalogue;

// What an element is to assistive technology; kept on the element, read by the factory.
constexpr const char* KindProperty = "accessibleKind";
enum class Kind { None, CategoryList, Category, Pane, Task, Link };

Kind kindOf(const QObject* object)
{
    return static_cast<Kind>(object->property(KindProperty).toInt());
}

void setKind(QWidget* widget, Kind kind)
{
    if (widget != nullptr) {
        widget->setProperty(KindProperty, static_cast<int>(kind));
    }
}

QByteArray nameOf(const QWidget* widget)
{
    return widget->objectName().toLatin1();
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

TMainForm* formOf(const QWidget* widget)
{
    return qobject_cast<TMainForm*>(widget->window());
}

// Selected is what the selection rules say: the tile's colour as the window reports it.
bool isSelected(const QWidget* tile)
{
    const TMainForm* form = formOf(tile);
    return form != nullptr && form->tileColour(view(nameOf(tile))) == launcher::HighlightColour;
}

// A tile speaks for itself: its icon and labels are read out through its name and
// description, so they are not offered again as children.
class TileAccessible : public QAccessibleWidget {
public:
    TileAccessible(QWidget* tile, QAccessible::Role role) : QAccessibleWidget(tile, role) {}

    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override
    {
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override
    {
        return nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (TMainForm* form = formOf(widget()); form != nullptr && form->isEnabled()) {
            form->clickTile(view(nameOf(widget())));
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction()) {
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

class CategoryAccessible final : public TileAccessible {
public:
    explicit CategoryAccessible(QWidget* tile) : TileAccessible(tile, QAccessible::ListItem) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (const auto* entry = TaskCatalogue::category(view(nameOf(widget())))) {
                return fromAnsi(entry->caption);
            }
        }
        return TileAccessible::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = TileAccessible::state();
        state.selectable = true;
        state.selected = isSelected(widget());
        return state;
    }
};

class TaskAccessible final : public TileAccessible {
public:
    explicit TaskAccessible(QWidget* tile) : TileAccessible(tile, QAccessible::Button) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const launcher::TaskEntry* task = TaskCatalogue::task(view(nameOf(widget())));
        if (task != nullptr && t == QAccessible::Name) {
            return fromAnsi(task->title);
        }
        if (task != nullptr && t == QAccessible::Description) {
            // The two lines are one sentence broken for the tile's width; some first lines
            // carry the blank themselves.
            QString line1 = fromAnsi(task->line1);
            if (!line1.endsWith(QLatin1Char(' '))) {
                line1 += QLatin1Char(' ');
            }
            return line1 + fromAnsi(task->line2);
        }
        return TileAccessible::text(t);
    }
};

class PaneAccessible final : public QAccessibleWidget {
public:
    explicit PaneAccessible(QWidget* pane) : QAccessibleWidget(pane, QAccessible::Grouping) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QByteArray pane = nameOf(widget());
            for (const launcher::CategoryEntry& entry : TaskCatalogue::categories()) {
                if (entry.paneName == view(pane)) {
                    return fromAnsi(entry.caption);
                }
            }
        }
        return QAccessibleWidget::text(t);
    }
};

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (const auto* label = qobject_cast<const QLabel*>(widget())) {
                return label->text();
            }
        }
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (TMainForm* form = formOf(widget()); form != nullptr && form->isEnabled()) {
            form->labWebsiteClick();
        }
    }
};

// Drawn for the eye only; a screen reader has the focus itself.
class DecorationAccessible final : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole)
    {
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* factory(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (qobject_cast<FocusRing*>(widget) != nullptr) {
        return new DecorationAccessible(widget);
    }
    switch (kindOf(widget)) {
    case Kind::CategoryList:
        return new QAccessibleWidget(widget, QAccessible::List);
    case Kind::Category:
        return new CategoryAccessible(widget);
    case Kind::Pane:
        return new PaneAccessible(widget);
    case Kind::Task:
        return new TaskAccessible(widget);
    case Kind::Link:
        return new LinkAccessible(widget);
    case Kind::None:
        break;
    }
    return nullptr;
}

QAccessible::Role roleOf(Kind kind)
{
    switch (kind) {
    case Kind::CategoryList:
        return QAccessible::List;
    case Kind::Category:
        return QAccessible::ListItem;
    case Kind::Pane:
        return QAccessible::Grouping;
    case Kind::Task:
        return QAccessible::Button;
    case Kind::Link:
        return QAccessible::Link;
    case Kind::None:
        break;
    }
    return QAccessible::NoRole;
}

// With assistive technology already running, an element may have been given the generic
// interface before it got its kind; that one is made afresh.
void refreshInterface(QWidget* widget)
{
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing != nullptr && existing->role() != roleOf(kindOf(widget))) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

} // namespace

SelectionAnnouncer::SelectionAnnouncer(QObject* parent, const QList<QWidget*>& tiles, Sink sink)
    : QObject(parent), m_sink(sink)
{
    for (QWidget* tile : tiles) {
        m_selected.insert(tile, isSelected(tile));
        tile->installEventFilter(this);
    }
}

bool SelectionAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    // The rules only repaint the tiles; a repaint that moves the selection is announced.
    if (event->type() != QEvent::PaletteChange) {
        return false;
    }
    const auto known = m_selected.find(watched);
    if (known == m_selected.end()) {
        return false;
    }
    const bool selected = isSelected(static_cast<QWidget*>(watched));
    if (*known == selected) {
        return false;
    }
    *known = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent stateChange(watched, changed);
    m_sink(&stateChange);
    if (selected) {
        QAccessibleEvent selection(watched, QAccessible::Selection);
        m_sink(&selection);
    }
    return false;
}

void setUpAccessibility(TMainForm& form)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);

    QList<QWidget*> marked;
    const auto mark = [&](std::string_view name, Kind kind) {
        if (QWidget* widget = form.element(name)) {
            setKind(widget, kind);
            marked.append(widget);
        }
    };
    mark("panCategory", Kind::CategoryList);
    QList<QWidget*> categories;
    for (const launcher::CategoryEntry& entry : TaskCatalogue::categories()) {
        mark(entry.tileName, Kind::Category);
        if (QWidget* tile = form.element(entry.tileName)) {
            categories.append(tile);
        }
    }
    for (const std::string_view pane : TaskCatalogue::panes()) {
        mark(pane, Kind::Pane);
    }
    for (const launcher::TaskEntry& task : TaskCatalogue::tasks()) {
        mark(task.tileName, Kind::Task);
    }
    mark("labWebsite", Kind::Link);
    for (QWidget* widget : marked) {
        refreshInterface(widget);
    }

    if (auto* about = form.findChild<QWidget*>(QStringLiteral("sbtnAbout"))) {
        about->setAccessibleName(QStringLiteral("About"));
    }
    if (auto* help = form.findChild<QWidget*>(QStringLiteral("sbtnHelp"))) {
        help->setAccessibleName(QStringLiteral("Help"));
    }
    new SelectionAnnouncer(&form, categories);
}

} // namespace windows
