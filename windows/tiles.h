#pragma once

#include <functional>

#include <QList>

#include "launcher/task_catalogue.h"
#include "windows/panel.h"
#include "windows/text.h"

namespace windows {

class PointerSignals;

// A tile of the main window: a white panel whose icon and labels belong to it, so that a click
// on any of them is a click on the tile. Tiles are left alone by the skin.
class Tile : public Panel {
    Q_OBJECT
public:
    // Its icon and labels.
    void addPart(QWidget* part);

    // What a click does, for the keyboard and screen readers.
    void click();

signals:
    void clicked();

protected:
    Tile(const QString& name, QWidget* parent);

    [[nodiscard]] PointerSignals& pointer() const { return *m_pointer; }

private:
    PointerSignals* m_pointer;
};

// A tile that stands for one entry of the catalogue.
template <typename Entry> class CatalogueTile : public Tile {
public:
    CatalogueTile(const Entry& entry, QWidget* parent)
        : Tile(elementName(entry.tileName), parent), m_entry(entry)
    {
    }

    [[nodiscard]] const Entry& entry() const { return m_entry; }

private:
    const Entry& m_entry;
};

// A category tile of the left column.
class CategoryTile final : public CatalogueTile<launcher::CategoryEntry> {
    Q_OBJECT
public:
    using CatalogueTile::CatalogueTile;
};

// A task tile of a pane.
class TaskTile final : public CatalogueTile<launcher::TaskEntry> {
    Q_OBJECT
public:
    TaskTile(const launcher::TaskEntry& entry, QWidget* parent);

signals:
    // The pointer moved over the tile's free surface, not over its icon or labels.
    void hovered();
};

// The pane of one category's task tiles, stacked from its top in catalogue order. Its tiles are
// built when it first shows, or earlier when asked for: five of the six panes are hidden in the
// first frame.
class TaskPane final : public Panel {
    Q_OBJECT
public:
    // Builds the pane's tiles, adding each with addTile().
    using TileBuilder = std::function<void(TaskPane& pane)>;

    TaskPane(const launcher::CategoryEntry& category, TileBuilder buildTiles, QWidget* parent);

    [[nodiscard]] const launcher::CategoryEntry& category() const { return m_category; }
    // The tiles built so far.
    [[nodiscard]] const QList<TaskTile*>& tiles() const { return m_tiles; }
    [[nodiscard]] bool tilesAreBuilt() const { return !m_buildTiles; }
    void buildTiles();
    void addTile(TaskTile* tile);

    // The tiles are docked to the pane's top and so follow its width.
    void setWidth(int width);

    void setVisible(bool visible) override;

signals:
    void tilesBuilt();

private:
    const launcher::CategoryEntry& m_category;
    TileBuilder m_buildTiles;
    QList<TaskTile*> m_tiles;
};

} // namespace windows
