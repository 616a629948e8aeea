/*
 * Restyles parts of the application's current look from a skin's colours and sizes, as a proxy
 * over a private copy of that style. Push-button bevels and labels, group box outlines, scroll
 * bars and the four message box icons are drawn here, and the layout margins at a window's left,
 * right and bottom edges are narrowed by the skin's border. Every other element, metric and icon
 * falls through to the base style. The helpers in the anonymous namespace are free functions
 * shared by the drawing methods and keep no state.
 */
#include "windows/skin/skin_style.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace windows {

namespace {

// A base of its own: QProxyStyle takes ownership of its base, and the application's style is not
// ours to give away.
QStyle* ownCopyOfApplicationStyle()
{
    return QStyleFactory::create(QApplication::style()->name());
}

bool isSunken(const QStyleOption* option)
{
    // A checked button counts as pressed, so toggle buttons that are on keep the pressed look in
    // both the bevel and the scroll bar state checks.
    return (option->state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
}

// A triangle pointing in `direction`, 7 px across its base, centred in `box`.
void drawArrow(QPainter* painter, const QRect& box, Qt::ArrowType direction, const QColor& colour)
{
    // For a 16×16 box at the origin the centre is (8, 8), so an up arrow has its base from x 4.5
    // to 11.5 at y 10 and its tip at (8, 6): 7 px wide and 4 px deep.
    const QPointF c = QRectF(box).center();
    constexpr qreal half = 3.5;
    constexpr qreal depth = 2.0;
    QPainterPath path;
    switch (direction) {
    case Qt::UpArrow:
        path.moveTo(c.x() - half, c.y() + depth);
        path.lineTo(c.x() + half, c.y() + depth);
        path.lineTo(c.x(), c.y() - depth);
        break;
    case Qt::DownArrow:
        path.moveTo(c.x() - half, c.y() - depth);
        path.lineTo(c.x() + half, c.y() - depth);
        path.lineTo(c.x(), c.y() + depth);
        break;
    case Qt::LeftArrow:
        path.moveTo(c.x() + depth, c.y() - half);
        path.lineTo(c.x() + depth, c.y() + half);
        path.lineTo(c.x() - depth, c.y());
        break;
    // Right arrows and any other arrow type point right.
    default:
        path.moveTo(c.x() - depth, c.y() - half);
        path.lineTo(c.x() - depth, c.y() + half);
        path.lineTo(c.x() + depth, c.y());
        break;
    }
    path.closeSubpath();
    painter->fillPath(path, colour);
}

enum class Badge { Information, Question, Warning, Critical };

// A message box icon drawn at `size` device-independent pixels for a screen of `ratio`.
QPixmap badge(Badge kind, const Skin& skin, int size, qreal ratio)
{
    // The pixmap holds size × ratio device pixels but reports `size` logical pixels: at size 32
    // and ratio 2 it is 64×64 pixels, drawn with the same logical coordinates as at ratio 1.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The half-pixel inset puts the 1 px outline on whole pixels. Every mark below is laid out on
    // a 32-unit grid scaled by `unit`, so the badge keeps its proportions at any size.
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    const qreal unit = size / 32.0;

    // Information and question badges take the caption gradient. Warning uses fixed amber colours,
    // and critical keeps the skin's pressed close-button colour as its lower stop, which also
    // darkens into the outline.
    QColor top = skin.captionTop;
    QColor bottom = skin.captionBottom;
    if (kind == Badge::Warning) {
        top = QColor(0xf4, 0xc0, 0x4a);
        bottom = QColor(0xe0, 0x9a, 0x1c);
    } else if (kind == Badge::Critical) {
        top = QColor(0xdb, 0x66, 0x66);
        bottom = skin.closeButtonPressed;
    }
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    painter.setPen(QPen(bottom.darker(125), 1.0));
    painter.setBrush(fill);
    if (kind == Badge::Warning) {
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), box.top() + 1.5 * unit);
        triangle.lineTo(box.right() - 0.5 * unit, box.bottom() - 2.5 * unit);
        triangle.lineTo(box.left() + 0.5 * unit, box.bottom() - 2.5 * unit);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    } else {
        painter.drawEllipse(box.adjusted(unit, unit, -unit, -unit));
    }

    // The warning mark is dark to read against the amber triangle; the others are white.
    const QColor mark = kind == Badge::Warning ? QColor(0x3a, 0x2a, 0x05) : QColor(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    const qreal cx = box.center().x();
    switch (kind) {
    case Badge::Information:
        painter.drawEllipse(QPointF(cx, 9.5 * unit), 2.2 * unit, 2.2 * unit);
        painter.drawRoundedRect(QRectF(cx - 2.0 * unit, 13.5 * unit, 4.0 * unit, 11.0 * unit),
                                1.0 * unit, 1.0 * unit);
        break;
    case Badge::Warning:
        painter.drawRoundedRect(QRectF(cx - 1.6 * unit, 10.0 * unit, 3.2 * unit, 10.0 * unit),
                                1.2 * unit, 1.2 * unit);
        painter.drawEllipse(QPointF(cx, 24.0 * unit), 1.8 * unit, 1.8 * unit);
        break;
    case Badge::Critical: {
        painter.setPen(QPen(mark, 3.0 * unit, Qt::SolidLine, Qt::RoundCap));
        const qreal arm = 5.5 * unit;
        const QPointF c = box.center();
        painter.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
        painter.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
        break;
    }
    case Badge::Question: {
        QFont font = QApplication::font();
        // The font is sized to 20 units, 20 px at size 32, so the question mark scales with the
        // badge and ignores the application font's size.
        font.setPixelSize(qRound(20 * unit));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(mark);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pixmap;
}

} // namespace

SkinStyle::SkinStyle(const Skin& skin) : QProxyStyle(ownCopyOfApplicationStyle()), m_skin(skin)
{
    setObjectName(QStringLiteral("skinStyle"));
}

void SkinStyle::polish(QWidget* widget)
{
    // The base style is polished first so that these attributes are added on top of whatever it
    // sets.
    QProxyStyle::polish(widget);
    if (qobject_cast<QPushButton*>(widget) != nullptr ||
        qobject_cast<QScrollBar*>(widget) != nullptr) {
        // Hover tracking makes these widgets receive State_MouseOver and repaint on enter and
        // leave, which the hover colours in the bevel and scroll bar drawing depend on.
        widget->setAttribute(Qt::WA_Hover, true);
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    // Returning here skips the base style entirely, so only the skin's bevel is drawn for command
    // panels.
    case PE_PanelButtonCommand:
        drawButtonBevel(option, false, painter);
        return;
    case PE_FrameFocusRect:
        // A skinned push button shows its focus in its outline.
        if (qobject_cast<const QPushButton*>(widget) != nullptr) {
            return;
        }
        break;
    case PE_FrameGroupBox:
        drawGroupBoxFrame(option->rect, painter);
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawGroupBoxFrame(const QRect& frame, QPainter* painter) const
{
    // A smooth 1 px outline with corners of radius 2.
    constexpr qreal Radius = 2.0;
    const auto outline = [painter](const QRect& box) {
        painter->drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), Radius, Radius);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_skin.groupBoxLine);
    painter->setBrush(Qt::NoBrush);

    // On whole device pixels the straight edges of the outline cover whole pixels: they are
    // filled as they are, and only the corners are smoothed, each as a small outline clipped to
    // its corner. The same pixels as one long outline, for a fraction of the work.
    constexpr int Corner = 4;
    const qreal ratio = painter->device()->devicePixelRatio();
    // Whole pixels need an integer device ratio, a transform that at most translates, and a frame
    // wider and taller than two corners. Otherwise the edge rectangles would be empty or land on
    // fractional pixels, so the whole outline is drawn in one call.
    const bool wholePixels = ratio == std::floor(ratio) &&
                             painter->transform().type() <= QTransform::TxTranslate &&
                             frame.width() > 2 * Corner && frame.height() > 2 * Corner;
    if (!wholePixels) {
        outline(frame);
        painter->restore();
        return;
    }
    const QColor line = m_skin.groupBoxLine;
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    // For a 100×50 frame at the origin the top edge fills x 4 to 95 on row 0, and the other edges
    // span their sides in the same way, leaving 4×4 corners open.
    painter->fillRect(QRect(left + Corner, top, frame.width() - 2 * Corner, 1), line);
    painter->fillRect(QRect(left + Corner, bottom, frame.width() - 2 * Corner, 1), line);
    painter->fillRect(QRect(left, top + Corner, 1, frame.height() - 2 * Corner), line);
    painter->fillRect(QRect(right, top + Corner, 1, frame.height() - 2 * Corner), line);
    // A 9×9 outline has the same corner radius and line as the full frame, so its corner, clipped
    // to 4×4, joins the straight edges without a seam. For the 100×50 frame the top-right piece
    // clips to (96, 0) and draws the small outline at (91, 0), whose right edge is column 99.
    constexpr int Small = 2 * Corner + 1;
    // Each corner with the small outline whose same corner it takes.
    struct CornerPiece {
        QPoint corner;
        QPoint outline;
    };
    const std::array pieces{
        CornerPiece{{left, top}, {left, top}},
        CornerPiece{{right - Corner + 1, top}, {right - Small + 1, top}},
        CornerPiece{{left, bottom - Corner + 1}, {left, bottom - Small + 1}},
        CornerPiece{{right - Corner + 1, bottom - Corner + 1},
                    {right - Small + 1, bottom - Small + 1}},
    };
    for (const CornerPiece& piece : pieces) {
        painter->save();
        // Intersecting with the painter's existing clip keeps any clip set by the caller.
        painter->setClipRect(QRect(piece.corner, QSize(Corner, Corner)), Qt::IntersectClip);
        outline(QRect(piece.outline, QSize(Small, Small)));
        painter->restore();
    }
    painter->restore();
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        if (element == CE_PushButtonBevel) {
            // A flat button draws no bevel unless pressed or checked, so it shows its face only
            // while held.
            if ((button->features & QStyleOptionButton::Flat) != 0 && !isSunken(option)) {
                return;
            }
            drawButtonBevel(option, (button->features & QStyleOptionButton::DefaultButton) != 0,
                            painter);
            return;
        }
        if (element == CE_PushButtonLabel) {
            // The label is drawn from a copy so the caller's option is untouched. A disabled
            // button keeps the base palette's disabled text colour.
            QStyleOptionButton label = *button;
            if ((option->state & State_Enabled) != 0) {
                label.palette.setColor(QPalette::ButtonText, m_skin.buttonText);
            }
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const
{
    // Scroll bars are drawn entirely here; every other complex control goes to the base style.
    if (control == CC_ScrollBar) {
        drawScrollBar(option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // The top margin is not included and keeps the base value.
    const bool windowEdge = metric == PM_LayoutLeftMargin || metric == PM_LayoutRightMargin ||
                            metric == PM_LayoutBottomMargin;
    // Only windows drawn by this style are narrowed. With a base margin of 11 and a border of 4
    // the result is 7; a border of 15 clamps it to 0.
    if (windowEdge && widget != nullptr && widget->isWindow() && widget->style() == this) {
        return std::max(0, value - m_skin.border);
    }
    return value;
}

QIcon SkinStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                              const QWidget* widget) const
{
    Badge kind = Badge::Information;
    switch (standardIcon) {
    case SP_MessageBoxInformation:
        break;
    case SP_MessageBoxQuestion:
        kind = Badge::Question;
        break;
    case SP_MessageBoxWarning:
        kind = Badge::Warning;
        break;
    case SP_MessageBoxCritical:
        kind = Badge::Critical;
        break;
    default:
        // Any icon other than the four message box icons comes from the base style.
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The size the stock icons come in; the metric is larger, but a box is laid out for these.
    constexpr int size = 32;
    QIcon icon;
    // Pixmaps for ratios 1 and 2 let QIcon pick the sharper one on high-density screens, both at
    // 32 logical pixels.
    for (const qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(badge(kind, m_skin, size, ratio));
    }
    return icon;
}

void SkinStyle::drawButtonBevel(const QStyleOption* option, bool isDefault, QPainter* painter) const
{
    const bool enabled = (option->state & State_Enabled) != 0;
    const bool sunken = isSunken(option);
    const bool hover = enabled && !sunken && (option->state & State_MouseOver) != 0;
    const bool focus = enabled && (option->state & State_HasFocus) != 0;

    QColor top = m_skin.buttonFaceTop;
    QColor bottom = m_skin.buttonFaceBottom;
    QColor outline = isDefault ? m_skin.buttonPressedOutline : m_skin.buttonOutline;
    // Disabled takes priority over pressed, and pressed over hover, since hover is already cleared
    // when sunken. A default button keeps its pressed-colour outline only in the plain state.
    if (!enabled) {
        top = bottom = m_skin.buttonDisabledFace;
        outline = m_skin.buttonDisabledOutline;
    } else if (sunken) {
        top = m_skin.buttonPressedTop;
        bottom = m_skin.buttonPressedBottom;
        outline = m_skin.buttonPressedOutline;
    } else if (hover) {
        top = m_skin.buttonHoverTop;
        bottom = m_skin.buttonHoverBottom;
        outline = m_skin.buttonHoverOutline;
    }

    // Half-pixel insets keep the 1 px lines on whole pixels.
    const QRectF frame = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    constexpr qreal radius = 3.0;
    QLinearGradient face(frame.topLeft(), frame.bottomLeft());
    face.setColorAt(0.0, top);
    face.setColorAt(1.0, bottom);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(outline, 1.0));
    painter->setBrush(face);
    painter->drawRoundedRect(frame, radius, radius);
    // The ring sits 1 px inside the outline with a radius 1 smaller, so the two curves stay
    // parallel. It is hidden while pressed, and a default button shows it even without focus.
    if ((focus || isDefault) && !sunken) {
        painter->setPen(QPen(m_skin.buttonFocusRing, 1.0));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(frame.adjusted(1.0, 1.0, -1.0, -1.0), radius - 1.0, radius - 1.0);
    }
    painter->restore();
}

void SkinStyle::drawScrollBar(const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (bar == nullptr) {
        QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
        return;
    }
    const bool horizontal = bar->orientation == Qt::Horizontal;
    // A bar whose maximum equals its minimum is drawn as disabled: grey arrows, no hover or press
    // fill, and no handle.
    const bool enabled = (bar->state & State_Enabled) != 0 && bar->maximum > bar->minimum;
    // Yields (pressed, hovered) for a part; both are false unless that part is the active
    // sub-control, so only the part under the pointer lights up.
    const auto stateOf = [bar](SubControl part) {
        const bool active = (bar->activeSubControls & part) != 0;
        return std::pair{active && (bar->state & State_Sunken) != 0,
                         active && (bar->state & State_MouseOver) != 0};
    };

    painter->save();
    painter->fillRect(bar->rect, m_skin.scrollGroove);
    painter->setPen(m_skin.scrollGrooveLine);
    if (horizontal) {
        // The groove line runs along the top edge of a horizontal bar and the left edge of a
        // vertical one; the handle inset below leaves room for it.
        painter->drawLine(bar->rect.topLeft(), bar->rect.topRight());
    } else {
        painter->drawLine(bar->rect.topLeft(), bar->rect.bottomLeft());
    }

    struct Line {
        SubControl part;
        Qt::ArrowType arrow;
    };
    const std::array lines{Line{SC_ScrollBarSubLine, horizontal ? Qt::LeftArrow : Qt::UpArrow},
                           Line{SC_ScrollBarAddLine, horizontal ? Qt::RightArrow : Qt::DownArrow}};
    for (const auto& line : lines) {
        // A part that the option does not ask for is skipped, along with its arrow.
        if ((bar->subControls & line.part) == 0) {
            continue;
        }
        // The geometry comes through this style's subControlRect, which the proxy passes to the
        // base style, so arrows and handle line up with where the base style handles clicks.
        const QRect box = subControlRect(CC_ScrollBar, bar, line.part, widget);
        const auto [pressed, hover] = stateOf(line.part);
        if (enabled && (pressed || hover)) {
            painter->fillRect(box, pressed ? m_skin.scrollArrowPressed : m_skin.scrollArrowHover);
        }
        drawArrow(painter, box, line.arrow,
                  enabled ? m_skin.scrollArrow : m_skin.buttonDisabledOutline);
    }

    if (enabled && (bar->subControls & SC_ScrollBarSlider) != 0) {
        const QRect slider = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        // A slim handle floating in the groove, clear of the groove's edge line.
        const QRectF handle = horizontal ? QRectF(slider).adjusted(1, 4, -1, -3)
                                         : QRectF(slider).adjusted(4, 1, -3, -1);
        const auto [pressed, hover] = stateOf(SC_ScrollBarSlider);
        const QColor colour = pressed ? m_skin.scrollHandlePressed
                              : hover ? m_skin.scrollHandleHover
                                      : m_skin.scrollHandle;
        const qreal radius = std::min(handle.width(), handle.height()) / 2.0;
        // Antialiasing is turned on only for the handle, so the groove fill and its line stay
        // crisp, and restore() afterwards returns the painter to the caller's settings.
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRoundedRect(handle, radius, radius);
    }
    painter->restore();
}

} // namespace windows
