#include "windows/tile_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>

#include "windows/focus_ring.h"
#include "windows/label.h"
#include "windows/text.h"
#include "windows/tile_set.h"
#include "windows/tiles.h"

namespace windows {
namespace {

// The tile sets of the windows that have been set up, by window: the factory is one for the
// whole program and learns of an element's window from the element.
QHash<const QWidget*, QPointer<TileSet>>& tileSets()
{
    static QHash<const QWidget*, QPointer<TileSet>> sets;
    return sets;
}

TileSet* tileSetOf(const QWidget* widget)
{
    return tileSets().value(widget->window());
}

// An element that says what it is. Name, description and state come from what the window knows
// of it; the rest is Qt's own for a widget.
class ElementAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        QString own;
        if (t == QAccessible::Name) {
            own = name();
        } else if (t == QAccessible::Description) {
            own = description();
        }
        return own.isNull() ? QAccessibleWidget::text(t) : own;
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        amend(state);
        return state;
    }

protected:
    // Null for Qt's own.
    [[nodiscard]] virtual QString name() const { return {}; }
    [[nodiscard]] virtual QString description() const { return {}; }
    virtual void amend(QAccessible::State& /*state*/) const {}
};

// An element whose "press" action does what a click on it does, as long as the window takes input.
class PressableAccessible : public ElementAccessible {
public:
    using ElementAccessible::ElementAccessible;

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
        // As a click is, a press is ignored while the window takes no input.
        if (widget()->isEnabled()) {
            press();
        }
    }

protected:
    virtual void press() = 0;
};

// A tile speaks for itself: its icon and labels are read out through its name and
// description, so they are not offered again as children.
class TileAccessible : public PressableAccessible {
public:
    TileAccessible(QWidget* tile, QAccessible::Role role) : PressableAccessible(tile, role) {}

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

    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction()) {
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

protected:
    void press() override { static_cast<Tile*>(widget())->click(); }
};

class CategoryAccessible final : public TileAccessible {
public:
    explicit CategoryAccessible(QWidget* tile) : TileAccessible(tile, QAccessible::ListItem) {}

protected:
    [[nodiscard]] QString name() const override { return fromAnsi(tile().entry().caption); }

    void amend(QAccessible::State& state) const override
    {
        state.selectable = true;
        const TileSet* tiles = tileSetOf(widget());
        state.selected = tiles != nullptr && tiles->selectedCategory() == &tile();
    }

private:
    [[nodiscard]] const CategoryTile& tile() const
    {
        return *static_cast<const CategoryTile*>(widget());
    }
};

class TaskAccessible final : public TileAccessible {
public:
    explicit TaskAccessible(QWidget* tile) : TileAccessible(tile, QAccessible::Button) {}

protected:
    [[nodiscard]] QString name() const override { return fromAnsi(task().title); }

    [[nodiscard]] QString description() const override
    {
        // The two lines are one sentence broken for the tile's width; some first lines carry
        // the blank themselves.
        QString line1 = fromAnsi(task().line1);
        if (!line1.endsWith(QLatin1Char(' '))) {
            line1 += QLatin1Char(' ');
        }
        return line1 + fromAnsi(task().line2);
    }

private:
    [[nodiscard]] const launcher::TaskEntry& task() const
    {
        return static_cast<const TaskTile*>(widget())->entry();
    }
};

class PaneAccessible final : public ElementAccessible {
public:
    explicit PaneAccessible(QWidget* pane) : ElementAccessible(pane, QAccessible::Grouping) {}

protected:
    [[nodiscard]] QString name() const override
    {
        return fromAnsi(static_cast<const TaskPane*>(widget())->category().caption);
    }
};

class LinkAccessible final : public PressableAccessible {
public:
    explicit LinkAccessible(QWidget* link) : PressableAccessible(link, QAccessible::Link) {}

protected:
    [[nodiscard]] QString name() const override { return link().text(); }
    void amend(QAccessible::State& state) const override { state.linked = true; }
    void press() override { static_cast<LinkLabel*>(widget())->click(); }

private:
    [[nodiscard]] const LinkLabel& link() const { return *static_cast<const LinkLabel*>(widget()); }
};

// Drawn for the eye only; a screen reader has the focus itself.
class DecorationAccessible final : public ElementAccessible {
public:
    explicit DecorationAccessible(QWidget* widget) : ElementAccessible(widget, QAccessible::NoRole)
    {
    }

protected:
    void amend(QAccessible::State& state) const override { state.invisible = true; }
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
    const TileSet* tiles = tileSetOf(widget);
    if (tiles == nullptr) {
        return nullptr;
    }
    if (widget == tiles->elements().categoryList) {
        return new QAccessibleWidget(widget, QAccessible::List);
    }
    if (qobject_cast<CategoryTile*>(widget) != nullptr) {
        return new CategoryAccessible(widget);
    }
    if (qobject_cast<TaskTile*>(widget) != nullptr) {
        return new TaskAccessible(widget);
    }
    if (qobject_cast<TaskPane*>(widget) != nullptr) {
        return new PaneAccessible(widget);
    }
    if (widget == tiles->elements().link) {
        return new LinkAccessible(widget);
    }
    return nullptr;
}

// With assistive technology already running, an element may have been given the generic
// interface before the window was set up; that one is made afresh.
void refreshInterface(QWidget* widget)
{
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

} // namespace

SelectionAnnouncer::SelectionAnnouncer(TileSet& tiles, Sink sink, QObject* parent)
    : QObject(parent), m_sink(sink)
{
    connect(&tiles, &TileSet::selectionChanged, this, &SelectionAnnouncer::announce);
}

void SelectionAnnouncer::announce(CategoryTile* previous, CategoryTile* current)
{
    QAccessible::State changed;
    changed.selected = true;
    for (CategoryTile* tile : {previous, current}) {
        if (tile != nullptr) {
            QAccessibleStateChangeEvent stateChange(tile, changed);
            m_sink(&stateChange);
        }
    }
    if (current != nullptr) {
        QAccessibleEvent selection(current, QAccessible::Selection);
        m_sink(&selection);
    }
}

void setUpAccessibility(TileSet& tiles)
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);

    QWidget* window = &tiles.window();
    tileSets().insert(window, &tiles);
    QObject::connect(&tiles, &QObject::destroyed, [window] { tileSets().remove(window); });

    const TileSet::Elements& elements = tiles.elements();
    QList<QWidget*> described{elements.categoryList, elements.link};
    described.append({elements.categories.cbegin(), elements.categories.cend()});
    for (TaskPane* pane : elements.panes) {
        described.append(pane);
        // Tiles built later, when their pane first shows, get the tile interface when first
        // asked for one.
        described.append({pane->tiles().cbegin(), pane->tiles().cend()});
    }
    for (QWidget* widget : described) {
        refreshInterface(widget);
    }
    new SelectionAnnouncer(tiles, &QAccessible::updateAccessibility, &tiles);
}

} // namespace windows
