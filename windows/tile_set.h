#pragma once

#include <QList>
#include <QObject>

#include "launcher/tile_rules.h"

class QAbstractButton;
class QWidget;

namespace windows {

class CategoryTile;
class LinkLabel;
class Panel;
class TaskPane;

// The main window's elements as keyboard use and screen readers need them: the tiles and the
// controls beside them, typed and in catalogue order, which category is selected, and word when
// that changes. The window fills it as it builds itself; its users need nothing else of it.
class TileSet : public QObject {
    Q_OBJECT
public:
    struct Elements {
        Panel* categoryList = nullptr;
        QList<CategoryTile*> categories;
        QList<TaskPane*> panes;
        LinkLabel* link = nullptr;
        QAbstractButton* about = nullptr;
        QAbstractButton* help = nullptr;
    };

    // The board is where the selection rules keep their state: the window.
    TileSet(QWidget& window, const launcher::TileBoard& board, Elements elements);

    [[nodiscard]] QWidget& window() const { return m_window; }
    [[nodiscard]] const Elements& elements() const { return m_elements; }

    // nullptr before the first showing has selected one.
    [[nodiscard]] CategoryTile* selectedCategory() const;

    // Called by the window after each rule that may have moved the selection away from
    // `before`; emits selectionChanged when it did.
    void selectionRuleApplied(CategoryTile* before);

signals:
    // `previous` is nullptr for the first selection.
    void selectionChanged(windows::CategoryTile* previous, windows::CategoryTile* current);

private:
    QWidget& m_window;
    const launcher::TileBoard& m_board;
    Elements m_elements;
};

} // namespace windows
