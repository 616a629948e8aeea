/*
 * Tiles and task panes. A Tile is a white panel that the skin leaves alone, and its PointerSignals
 * turns clicks on it and on its added parts into clicked. A TaskPane builds its tiles once, the
 * first time it is shown, and keeps them as wide as itself.
 */
#include "windows/tiles.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QShowEvent>

#include "windows/pointer_signals.h"
#include "windows/skin/skin_tag.h"
#include "windows/text.h"

namespace windows {

Tile::Tile(const QString& name, QWidget* parent)
    : Panel(name, parent, Qt::white), m_pointer(new PointerSignals(this))
{
    setFontColour(WindowText);
    setTag(this, SkinDisabledTag);
    connect(m_pointer, &PointerSignals::clicked, this, &Tile::clicked);
}

void Tile::addPart(QWidget* part)
{
    // Clicks on an added part also reach clicked through the same PointerSignals.
    m_pointer->addPart(part);
}

void Tile::click()
{
    // Lets code press a tile with no pointer event, as the accessibility press action does.
    emit clicked();
}

TaskTile::TaskTile(const launcher::TaskEntry& entry, QWidget* parent) : CatalogueTile(entry, parent)
{
    // Tracking makes moves report with no button held, so hovered fires on plain hover.
    setMouseTracking(true);
    connect(&pointer(), &PointerSignals::moved, this, &TaskTile::hovered);
}

TaskPane::TaskPane(const launcher::CategoryEntry& category, TileBuilder buildTiles, QWidget* parent)
    : Panel(elementName(category.paneName), parent, Qt::white), m_category(category),
      m_buildTiles(std::move(buildTiles))
{
    setTag(this, SkinDisabledTag);
}

void TaskPane::buildTiles()
{
    if (!m_buildTiles) {
        return;
    }
    // Taken out first: building may ask for the tiles again.
    const TileBuilder build = std::exchange(m_buildTiles, nullptr);
    build(*this);
    // Emitted once, after the only build.
    emit tilesBuilt();
}

void TaskPane::setVisible(bool visible)
{
    // Built before the pane shows, so the tiles show with it.
    if (visible) {
        buildTiles();
    }
    Panel::setVisible(visible);
}

void TaskPane::addTile(TaskTile* tile)
{
    m_tiles.append(tile);
}

void TaskPane::setWidth(int width)
{
    resize(std::max(0, width), height());
    // Each tile takes the pane's width as read back after the resize, so a negative width reaches
    // the tiles as 0; their heights stay as they are.
    for (TaskTile* tile : m_tiles) {
        tile->resize(this->width(), tile->height());
    }
}

} // namespace windows
