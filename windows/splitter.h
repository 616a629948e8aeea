#pragma once

#include <functional>

#include <QWidget>

namespace windows {

// The splitter between the category column and the task side. While the button is held only a
// hatched line follows the pointer; the column takes its new width on release. A release at
// MinSize or less closes the column; the other side always keeps MinSize.
class Splitter : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinSize = 30;

    // `column` reads the column's width; `room` is the most the column may take; `resize` gives
    // the column its new width and runs only when the width changes.
    Splitter(const QString& name, QWidget* parent, std::function<int()> column,
             std::function<int()> room, std::function<void(int)> resize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int widthFor(int pointerX) const;
    void placeLine(int columnWidth);

    std::function<int()> m_column;
    std::function<int()> m_room;
    std::function<void(int)> m_resize;
    QWidget* m_line = nullptr;
    int m_pressX = 0;
    int m_startWidth = 0;
    bool m_dragging = false;
};

} // namespace windows
