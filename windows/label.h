#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

namespace windows {

class PointerSignals;

// A label sized to its text, with its top-left corner at `at`.
// A label sized to its text, or left for its owner to size (sized false) where laying out the
// text can wait until it first shows.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, QPoint at,
                  bool sized = true);

// A label that works as a link: it reports clicks and the pointer moving over it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& name, QWidget* parent);

    // What a click does, for the keyboard and screen readers.
    void click();

signals:
    void clicked();
    void hovered();
};

} // namespace windows
