#pragma once

#include <QAccessible>
#include <QObject>

namespace windows {

class CategoryTile;
class TileSet;

// Tells assistive technology what the main window's elements are: the category column is a list
// whose tiles are selectable items (the selected category reports itself selected), every task
// tile is a button named by its bold title and described by its two lines, each task pane is a
// group named after its category, and the web link is a link. Pressing an element through it
// does what a click does. Changes of the selected category are announced as they happen.
void setUpAccessibility(TileSet& tiles);

// Announces each change of the selected category: a state change on the tile that lost the
// selection and on the one that gained it, and the selection event on the latter.
class SelectionAnnouncer : public QObject {
    Q_OBJECT
public:
    using Sink = void (*)(QAccessibleEvent* event);

    explicit SelectionAnnouncer(TileSet& tiles, Sink sink = &QAccessible::updateAccessibility,
                                QObject* parent = nullptr);

private:
    void announce(CategoryTile* previous, CategoryTile* current);

    Sink m_sink;
};

} // namespace windows
