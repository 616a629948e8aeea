#pragma once

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>

class QWidget;

namespace windows {

class TMainForm;

// Tells assistive technology what the main window's elements are: the category column is a list
// whose tiles are selectable items (the selected category reports itself selected), every task
// tile is a button named by its bold title and described by its two lines, each task pane is a
// group named after its category, and the About button, the Help button and the web link have
// names. Pressing an element through it does what a click does. Changes of the selected category
// are announced as they happen.
void setUpAccessibility(TMainForm& form);

// Announces a category tile's change of selected state: a state change on every tile whose
// state changed, and the selection event on the tile that is now selected.
class SelectionAnnouncer : public QObject {
    Q_OBJECT
public:
    using Sink = void (*)(QAccessibleEvent* event);

    SelectionAnnouncer(QObject* parent, const QList<QWidget*>& tiles,
                       Sink sink = &QAccessible::updateAccessibility);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sink m_sink;
    QHash<const QObject*, bool> m_selected;
};

} // namespace windows
