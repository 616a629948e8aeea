#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include "windows/focus_ring.h"

class QKeyEvent;
class QWidget;

namespace windows {

class TileSet;

// Makes the main window usable from the keyboard alone, on top of what the mouse does and
// without changing it. The focus goes round five stops: the category column, the visible task
// pane, the web link, the About button and the Help button. Inside the column and the pane the
// arrow keys move between the tiles; in the column they also select the category they move to.
// Each stop remembers its tile for the next visit. A focused element shows the focus ring; its
// colours are left to selection and highlight alone.
//   Up / Down          previous / next tile of the column or the pane
//   Home / End         first / last tile of the column or the pane
//   Right / Left       from the column to the pane / from the pane to the column, and
//                      between the About and Help buttons
//   Tab / Shift+Tab    next / previous stop
//   Space / Enter      what a click on the focused element does
//   F1                 help, as the Help button
// Hidden tiles, and the tiles of hidden panes, are never focused.
class KeyboardNavigation : public QObject {
    Q_OBJECT
public:
    explicit KeyboardNavigation(TileSet& tiles);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stop { Categories, Tasks, Link, About, Help };
    static constexpr int StopCount = 5;

    void track(QWidget* widget, Stop stop);
    [[nodiscard]] bool reachable(const QWidget* widget) const;
    [[nodiscard]] QWidget* visiblePane() const;
    // The reachable elements of a stop, in the order the arrows walk them.
    [[nodiscard]] QList<QWidget*> elementsOf(Stop stop) const;
    // Where the focus lands when the stop is entered; nullptr when it has nothing to focus.
    [[nodiscard]] QWidget* entryOf(Stop stop) const;
    void enter(Stop from, bool forward);
    void focus(QWidget* widget, Qt::FocusReason reason);
    bool keyPress(QWidget* widget, Stop stop, const QKeyEvent& key);
    bool controlKeyPress(Stop stop, const QKeyEvent& key);
    void activate(QWidget* widget, Stop stop);
    void focusChanged(QWidget* now);
    void firstShown();

    TileSet& m_tiles;
    QWidget& m_form;
    QPointer<FocusRing> m_ring;
    QHash<const QWidget*, Stop> m_stops;
    QWidget* m_link;
    QWidget* m_about;
    QWidget* m_help;
    QList<QWidget*> m_categories;
    QList<QWidget*> m_panes;
    QHash<const QWidget*, QList<QWidget*>> m_paneTiles;
    QPointer<QWidget> m_lastCategory;
    QHash<const QWidget*, QPointer<QWidget>> m_lastTask; // by pane
    bool m_shown = false;
    // The ring shows where the keyboard is at work: from a key press to the next pointer press.
    bool m_keyboardInUse = false;
};

} // namespace windows
