#pragma once

#include <QLabel>
#include <QPoint>
#include <QString>

namespace windows {

class PointerSignals;

// A label of plain text that takes its text's size when it is first shown, unless it was sized
// before: Qt would lay its text out three times for that, and most labels are hidden at start.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString& name, const QString& text, QWidget* parent);

    void setVisible(bool visible) override;
};

// A text label with its top-left corner at `at`.
TextLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, QPoint at);

// Sizes a one-line plain-text label to its text as its size hint would, from one layout of the
// text.
void fitToText(QLabel* label);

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
