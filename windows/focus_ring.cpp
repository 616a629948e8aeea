/*
 * Draws a rounded two-stroke frame over a target widget and keeps it there. follow moves the event
 * filter from the old target to the new one and reparents the ring beside the new target. The
 * filter calls place on moves, resizes, show, hide and restacking, and it drops the target when
 * the target changes parent. place copies the target's geometry, widened by the outset, and raises
 * the ring above its siblings.
 */
#include "windows/focus_ring.h"

#include <algorithm>
#include <array>

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace windows {

const QColor FocusRing::OuterColour{16, 42, 92};
const QColor FocusRing::InnerColour{255, 255, 255};

FocusRing::FocusRing(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(QWidget* target, QMargins outset)
{
    // The same target with the same outset only re-places the ring, so the filter is not installed
    // twice.
    if (m_target == target && m_outset == outset) {
        place();
        return;
    }
    if (m_target != nullptr) {
        m_target->removeEventFilter(this);
    }
    m_target = target;
    m_outset = outset;
    if (target == nullptr) {
        hide();
        return;
    }
    // Geometry is in parent coordinates, so the ring must share its target's parent for the copied
    // rectangle to line up.
    if (parentWidget() != target->parentWidget()) {
        setParent(target->parentWidget());
    }
    target->installEventFilter(this);
    place();
}

void FocusRing::place()
{
    if (m_target == nullptr || m_target->isHidden()) {
        hide();
        return;
    }
    setGeometry(m_target->geometry().marginsAdded(m_outset));
    raise();
    show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    // What moves, resizes, shows, hides or restacks the target moves the ring with it.
    constexpr std::array Placing{QEvent::Move, QEvent::Resize, QEvent::Show, QEvent::Hide,
                                 QEvent::ZOrderChange};
    if (watched == m_target && event->type() == QEvent::ParentChange) {
        follow(nullptr);
    } else if (watched == m_target && std::ranges::find(Placing, event->type()) != Placing.end()) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    constexpr qreal Radius = 3.0;
    // A stroke is centred on its path: each path lies half a stroke inside the edge it covers.
    constexpr qreal Half = StrokeWidth / 2.0;
    // For example, a 40×20 ring gives an outer path of 1,1 38×18 and an inner path of 3,3 34×14,
    // so the two 2-pixel strokes touch without overlapping.
    const QRectF outer = QRectF(rect()).adjusted(Half, Half, -Half, -Half);
    painter.setPen(QPen(OuterColour, StrokeWidth));
    painter.drawRoundedRect(outer, Radius, Radius);
    const QRectF inner = outer.adjusted(StrokeWidth, StrokeWidth, -StrokeWidth, -StrokeWidth);
    painter.setPen(QPen(InnerColour, StrokeWidth));
    // The inner corners use a radius smaller by half a stroke, so the two curves follow each
    // other.
    painter.drawRoundedRect(inner, Radius - Half, Radius - Half);
}

} // namespace windows
