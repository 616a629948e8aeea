/*
 * Gives the start centre its own keyboard model, built from these stops: the category tiles, the
 * visible pane's task tiles, the link, About and Help. Every tracked widget is filtered. keyPress
 * handles Tab between stops and the arrow keys within a column, and focus changes move the ring
 * and remember the last tile focused in each column. The ring appears only after a key press on a
 * tracked widget and goes away at the next mouse press, which is watched application-wide only
 * until then.
 */
#include "windows/keyboard_navigation.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include "windows/focus_ring.h"
#include "windows/label.h"
#include "windows/tile_set.h"
#include "windows/tiles.h"

namespace windows {
namespace {

// The small controls are ringed from outside, so the ring hides none of their glyph or text;
// the link's ring stays inside the bottom strip.
constexpr QMargins ButtonRingOutset{3, 3, 3, 3};
constexpr QMargins LinkRingOutset{4, 2, 4, 2};

// The tiles in the order the arrows walk them: top to bottom.
template <typename T> QList<QWidget*> fromTop(QList<T*> tiles)
{
    // A stable sort keeps catalogue order for tiles that share a top.
    std::ranges::stable_sort(tiles, {}, [](const T* tile) { return tile->entry().top; });
    return {tiles.cbegin(), tiles.cend()};
}

} // namespace

KeyboardNavigation::KeyboardNavigation(TileSet& tiles)
    : QObject(&tiles.window()), m_tiles(tiles), m_form(tiles.window()),
      m_ring(new FocusRing(&m_form)), m_link(tiles.elements().link),
      m_about(tiles.elements().about), m_help(tiles.elements().help)
{
    m_categories = fromTop(tiles.elements().categories);
    for (QWidget* tile : m_categories) {
        track(tile, Stop::Categories);
    }
    for (TaskPane* pane : tiles.elements().panes) {
        m_panes.append(pane);
        // A pane's tiles are built when it first shows.
        const auto trackTiles = [this, pane] {
            // A rebuild replaces the pane's list, and track adds the new tiles to the stops.
            m_paneTiles[pane] = fromTop(pane->tiles());
            for (QWidget* tile : m_paneTiles[pane]) {
                track(tile, Stop::Tasks);
            }
        };
        trackTiles();
        connect(pane, &TaskPane::tilesBuilt, this, trackTiles);
    }
    track(m_link, Stop::Link);
    track(m_about, Stop::About);
    track(m_help, Stop::Help);

    // F1 clicks Help wherever the focus is inside the window.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &m_form);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, tiles.elements().help, &QAbstractButton::click);

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { focusChanged(now); });
    // The form is watched only for its first show, to place the initial focus.
    m_form.installEventFilter(this);
}

void KeyboardNavigation::track(QWidget* widget, Stop stop)
{
    if (widget == nullptr) {
        return;
    }
    // Tiles also take the focus from a click, so the arrows go on from where the pointer was.
    const bool tile = stop == Stop::Categories || stop == Stop::Tasks;
    // Link, About and Help take the focus only from the keyboard, so clicking them leaves the
    // focus where it was.
    widget->setFocusPolicy(tile ? Qt::StrongFocus : Qt::TabFocus);
    widget->installEventFilter(this);
    m_stops.insert(widget, stop);
}

bool KeyboardNavigation::reachable(const QWidget* widget) const
{
    // isVisibleTo leaves out tiles of hidden panes and hidden buttons, whether or not the form
    // itself is showing.
    return widget != nullptr && widget->isEnabled() && widget->isVisibleTo(&m_form);
}

QWidget* KeyboardNavigation::visiblePane() const
{
    const auto pane = std::ranges::find_if(
        m_panes, [this](const QWidget* widget) { return widget->isVisibleTo(&m_form); });
    return pane == m_panes.cend() ? nullptr : *pane;
}

QList<QWidget*> KeyboardNavigation::elementsOf(Stop stop) const
{
    QList<QWidget*> candidates;
    switch (stop) {
    case Stop::Categories:
        candidates = m_categories;
        break;
    case Stop::Tasks:
        // value(nullptr) gives an empty list when no pane is visible, so the Tasks stop is
        // skipped.
        candidates = m_paneTiles.value(visiblePane());
        break;
    case Stop::Link:
        candidates = {m_link};
        break;
    case Stop::About:
        candidates = {m_about};
        break;
    case Stop::Help:
        candidates = {m_help};
        break;
    }
    candidates.removeIf([this](const QWidget* widget) { return !reachable(widget); });
    return candidates;
}

QWidget* KeyboardNavigation::entryOf(Stop stop) const
{
    const QList<QWidget*> elements = elementsOf(stop);
    if (elements.isEmpty()) {
        return nullptr;
    }
    QWidget* last = nullptr;
    if (stop == Stop::Categories) {
        last = m_lastCategory;
    } else if (stop == Stop::Tasks) {
        last = m_lastTask.value(visiblePane());
    }
    // The entry point is chosen in order: the last tile focused in that column, then the selected
    // category, then the topmost element.
    if (last != nullptr && elements.contains(last)) {
        return last;
    }
    if (QWidget* selected = m_tiles.selectedCategory();
        stop == Stop::Categories && elements.contains(selected)) {
        return selected;
    }
    return elements.first();
}

void KeyboardNavigation::enter(Stop from, bool forward)
{
    int index = static_cast<int>(from);
    for (int step = 1; step < StopCount; ++step) {
        // Adding StopCount - 1 steps back one stop without a negative remainder, so backward from
        // the first stop wraps to the last. The loop never returns to from itself, and if no other
        // stop has an entry the focus stays where it is.
        index = (index + (forward ? 1 : StopCount - 1)) % StopCount;
        if (QWidget* target = entryOf(static_cast<Stop>(index))) {
            focus(target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void KeyboardNavigation::focus(QWidget* widget, Qt::FocusReason reason)
{
    if (widget != nullptr) {
        widget->setFocus(reason);
    }
}

bool KeyboardNavigation::keyPress(QWidget* widget, Stop stop, const QKeyEvent& key)
{
    // The keypad flag is dropped so keypad arrows and Enter work like the main keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
        // Shift+Tab can arrive either as Tab with Shift or as Backtab, and both go backward.
        enter(stop, !modifiers.testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        enter(stop, false);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key would start the component again and again.
        if (!key.isAutoRepeat()) {
            activate(widget, stop);
        }
        // Auto-repeats are still consumed, so they do not reach the widget either.
        return true;
    default:
        break;
    }
    if (stop != Stop::Categories && stop != Stop::Tasks) {
        return controlKeyPress(stop, key);
    }

    const QList<QWidget*> tiles = elementsOf(stop);
    if (tiles.isEmpty()) {
        return false;
    }
    const qsizetype index = tiles.indexOf(widget);
    QWidget* target = nullptr;
    switch (key.key()) {
    case Qt::Key_Up:
        // An index of -1, for a widget that is not reachable, starts at the top. Up and Down stop
        // at the ends instead of wrapping.
        target = index < 0 ? tiles.first() : tiles.at(std::max<qsizetype>(0, index - 1));
        break;
    case Qt::Key_Down:
        target = index < 0 ? tiles.first() : tiles.at(std::min(tiles.size() - 1, index + 1));
        break;
    case Qt::Key_Home:
        target = tiles.first();
        break;
    case Qt::Key_End:
        target = tiles.last();
        break;
    case Qt::Key_Right:
        target = stop == Stop::Categories ? entryOf(Stop::Tasks) : nullptr;
        break;
    case Qt::Key_Left:
        target = stop == Stop::Tasks ? entryOf(Stop::Categories) : nullptr;
        break;
    default:
        return false;
    }
    focus(target, Qt::OtherFocusReason);
    // The column is a list of tabs whose panes show at once: selection follows the focus there.
    const bool alongTheColumn = key.key() != Qt::Key_Right && key.key() != Qt::Key_Left;
    // target != widget keeps Up on the top tile or Down on the bottom tile from clicking the same
    // category again.
    if (auto* tile = qobject_cast<Tile*>(target);
        stop == Stop::Categories && alongTheColumn && tile != nullptr && target != widget) {
        tile->click();
    }
    return true;
}

bool KeyboardNavigation::controlKeyPress(Stop stop, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Left:
        // The two banner buttons stand side by side.
        if (stop == Stop::Help && reachable(m_about)) {
            focus(m_about, Qt::OtherFocusReason);
        }
        return true;
    case Qt::Key_Right:
        if (stop == Stop::About && reachable(m_help)) {
            focus(m_help, Qt::OtherFocusReason);
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Left to the buttons these would wander along the toolkit's own focus chain.
        return true;
    default:
        return false;
    }
}

void KeyboardNavigation::activate(QWidget* widget, Stop stop)
{
    switch (stop) {
    case Stop::Categories:
    case Stop::Tasks:
        if (auto* tile = qobject_cast<Tile*>(widget)) {
            tile->click();
        }
        break;
    case Stop::Link:
        // The link is clicked through the elements, whatever the focused widget is.
        m_tiles.elements().link->click();
        break;
    case Stop::About:
    case Stop::Help:
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->click();
        }
        break;
    }
}

void KeyboardNavigation::focusChanged(QWidget* now)
{
    const auto stop = m_stops.constFind(now);
    // Focus outside the tracked stops takes the ring away.
    if (now == nullptr || stop == m_stops.cend()) {
        if (m_ring != nullptr) {
            m_ring->follow(nullptr);
        }
        return;
    }
    QMargins outset;
    if (*stop == Stop::Link) {
        outset = LinkRingOutset;
    } else if (*stop == Stop::About || *stop == Stop::Help) {
        outset = ButtonRingOutset;
    }
    if (*stop == Stop::Categories) {
        m_lastCategory = now;
    } else if (*stop == Stop::Tasks) {
        // Keyed by the tile's parent, which entryOf looks up as the visible pane.
        m_lastTask[now->parentWidget()] = now;
    }
    if (m_ring != nullptr) {
        // While the mouse is in use, the focus still moves but no ring is drawn.
        m_ring->follow(m_keyboardInUse ? now : nullptr, outset);
    }
}

void KeyboardNavigation::firstShown()
{
    focus(entryOf(Stop::Categories), Qt::OtherFocusReason);
}

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form) {
        // Sent once the window's own show handler has selected the first category.
        if (event->type() == QEvent::ShowToParent && !m_shown) {
            m_shown = true;
            firstShown();
        }
        return false;
    }
    // False lets the click go on to its target after keyboard mode ends.
    if (event->type() == QEvent::MouseButtonPress && m_keyboardInUse) {
        // Watched on the whole application only while the ring shows, to put it away.
        m_keyboardInUse = false;
        qApp->removeEventFilter(this);
        focusChanged(QApplication::focusWidget());
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto stop = m_stops.constFind(widget);
    if (stop == m_stops.cend() || event->type() != QEvent::KeyPress) {
        return false;
    }
    if (!m_keyboardInUse) {
        m_keyboardInUse = true;
        // The application-wide filter lets a mouse press anywhere end keyboard mode.
        qApp->installEventFilter(this);
        // Called at once so the ring appears on the element that already has the focus.
        focusChanged(QApplication::focusWidget());
    }
    return keyPress(widget, *stop, *static_cast<QKeyEvent*>(event));
}

} // namespace windows
