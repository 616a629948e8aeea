/*
 * A column splitter that resizes through three callbacks: press records the pointer's x in the
 * parent's coordinates and the column's width, moves place a hatched line at the width the pointer
 * would give, and release hides the line and calls resize only if that width differs from the
 * start. widthFor adds the pointer's travel to the start width, gives 0 at or below MinSize and
 * caps the result at room, never below 0.
 */
#include "windows/splitter.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

namespace windows {
namespace {

// The line that follows the pointer during a drag, drawn over the column's parent.
class HatchedLine final : public QWidget {
public:
    explicit HatchedLine(QWidget* parent) : QWidget(parent)
    {
        // Clicks pass through the line to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Hidden until a press shows it.
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QBrush(Qt::darkGray, Qt::Dense4Pattern));
    }
};

} // namespace

Splitter::Splitter(const QString& name, QWidget* parent, std::function<int()> column,
                   std::function<int()> room, std::function<void(int)> resize)
    : QWidget(parent), m_column(std::move(column)), m_room(std::move(room)),
      m_resize(std::move(resize)), m_line(new HatchedLine(parent))
{
    setObjectName(name);
    setCursor(Qt::SplitHCursor);
}

// Example: start width 200 and press at x 500; a pointer at 340 gives 40 and keeps it, a pointer
// at 320 gives 20 and so 0, which closes the column.
int Splitter::widthFor(int pointerX) const
{
    const int wanted = m_startWidth + (pointerX - m_pressX);
    const int most = std::max(0, m_room());
    if (wanted <= MinSize) {
        return 0;
    }
    return std::min(wanted, most);
}

void Splitter::placeLine(int columnWidth)
{
    // The column starts where the splitter stands less its current width.
    const int columnLeft = x() - m_column();
    m_line->setGeometry(columnLeft + columnWidth, y(), width(), height());
    // Raised so that siblings laid over the parent do not cover it.
    m_line->raise();
    m_line->show();
}

void Splitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_dragging = true;
    // Parent coordinates, because the splitter itself may move while the pointer is held.
    m_pressX = mapToParent(event->position().toPoint()).x();
    m_startWidth = m_column();
    placeLine(m_startWidth);
}

void Splitter::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        placeLine(widthFor(mapToParent(event->position().toPoint()).x()));
    }
}

void Splitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        return;
    }
    m_dragging = false;
    m_line->hide();
    const int width = widthFor(mapToParent(event->position().toPoint()).x());
    if (width != m_startWidth) {
        m_resize(width);
    }
}

} // namespace windows
