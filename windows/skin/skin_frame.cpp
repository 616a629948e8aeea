#include "windows/skin/skin_frame.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QShortcut>
#include <QTimerEvent>
#include <QWindow>

#include "windows/skin/skin_engine.h"

namespace windows {

namespace {

constexpr int ButtonWidth = 36;
constexpr int IconSize = 16;
constexpr int IconLeft = 8;
constexpr int TitleGap = 6;
// The corner zones that resize in two directions reach this far along the edges.
constexpr int CornerGrip = 14;
// How long a window just shown is drawn active without the window manager activating it.
constexpr int ActivationWaitMs = 1000;

// The caption in the window's own font, in bold, as classic captions were: it needs no face or
// size of its own before the first frame.
QFont captionFont(const QWidget* window)
{
    QFont font = window->font();
    font.setBold(true);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// A title as the window system shows it: the modified marker resolved.
QString displayTitle(const QWidget* window)
{
    QString title = window->windowTitle();
    title.replace(QStringLiteral("[*]"),
                  window->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

} // namespace

CaptionButton::CaptionButton(Kind kind, const Skin& skin, QWidget* parent)
    : QAbstractButton(parent), m_kind(kind), m_skin(skin)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover, true);
    switch (kind) {
    case Kind::Minimize:
        setObjectName(QStringLiteral("skinMinimizeButton"));
        break;
    case Kind::Maximize:
        setObjectName(QStringLiteral("skinMaximizeButton"));
        break;
    case Kind::Close:
        setObjectName(QStringLiteral("skinCloseButton"));
        break;
    }
}

void CaptionButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const bool pressed = isDown();
    const bool hover = underMouse() && isEnabled();
    if (m_kind == Kind::Close && (pressed || hover)) {
        painter.fillRect(rect(), pressed ? m_skin.closeButtonPressed : m_skin.closeButtonHover);
    } else if (pressed || hover) {
        painter.fillRect(rect(), pressed ? m_skin.captionButtonPressed : m_skin.captionButtonHover);
    }

    const auto* frame = qobject_cast<const SkinFrame*>(parentWidget());
    const bool active = frame != nullptr ? frame->isDrawnActive() : window()->isActiveWindow();
    QColor glyph = active || hover || pressed ? m_skin.captionText : m_skin.captionTextInactive;
    if (!isEnabled()) {
        glyph.setAlpha(110);
    }
    painter.setPen(QPen(glyph, 1.0));
    painter.setBrush(Qt::NoBrush);

    // Glyphs 10 px across, on whole pixels so their lines stay 1 px sharp.
    const int cx = width() / 2;
    const int cy = height() / 2;
    switch (m_kind) {
    case Kind::Minimize:
        painter.drawLine(cx - 5, cy + 3, cx + 4, cy + 3);
        break;
    case Kind::Maximize:
        if (window()->isMaximized()) {
            painter.drawRect(cx - 5, cy - 2, 7, 7);
            painter.drawLine(cx - 3, cy - 4, cx - 3, cy - 3);
            painter.drawLine(cx - 3, cy - 4, cx + 4, cy - 4);
            painter.drawLine(cx + 4, cy - 4, cx + 4, cy + 3);
            painter.drawLine(cx + 3, cy + 3, cx + 4, cy + 3);
        } else {
            painter.drawRect(cx - 5, cy - 5, 9, 9);
        }
        break;
    case Kind::Close:
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(glyph, 1.2));
        painter.drawLine(QPointF(cx - 4.5, cy - 4.5), QPointF(cx + 4.5, cy + 4.5));
        painter.drawLine(QPointF(cx - 4.5, cy + 4.5), QPointF(cx + 4.5, cy - 4.5));
        break;
    }
}

SkinFrame::SkinFrame(QWidget* window, const Skin& skin, SkinEngine& engine)
    : QWidget(window), m_window(window), m_skin(skin), m_engine(&engine),
      m_minimize(new CaptionButton(CaptionButton::Kind::Minimize, skin, this)),
      m_maximize(new CaptionButton(CaptionButton::Kind::Maximize, skin, this)),
      m_close(new CaptionButton(CaptionButton::Kind::Close, skin, this))
{
    setObjectName(QStringLiteral("skinFrame"));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setFont(captionFont(window));

    m_original.flags = window->windowFlags();
    m_original.margins = window->contentsMargins();
    m_original.palette = window->palette();
    m_original.paletteSet = window->testAttribute(Qt::WA_SetPalette);

    // Qt drops the frameless hint from flags that customise the window manager's frame.
    window->setWindowFlags((m_original.flags & ~Qt::WindowFlags(Qt::CustomizeWindowHint)) |
                           Qt::FramelessWindowHint);
    recreateNativeWindow();
    window->setContentsMargins(m_original.margins + skin.frameMargins());
    growWindow(+1);
    QPalette background = window->palette();
    background.setColor(QPalette::Window, skin.background);
    window->setPalette(background);

    connect(m_minimize, &QAbstractButton::clicked, m_window, &QWidget::showMinimized);
    connect(m_maximize, &QAbstractButton::clicked, this, &SkinFrame::toggleMaximized);
    connect(m_close, &QAbstractButton::clicked, m_window, &QWidget::close);

    auto* systemMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    systemMenuKey->setContext(Qt::WindowShortcut);
    connect(systemMenuKey, &QShortcut::activated, this,
            [this] { popupSystemMenu(mapToGlobal(QPoint(1, captionRect().bottom() + 1))); });

    window->installEventFilter(this);
    syncToWindow();
    show();
}

void SkinFrame::release()
{
    m_window->removeEventFilter(this);
    hide();
    m_window->setWindowFlags(m_original.flags);
    recreateNativeWindow();
    m_window->setContentsMargins(m_original.margins);
    growWindow(-1);
    if (m_original.paletteSet) {
        m_window->setPalette(m_original.palette);
    } else {
        m_window->setPalette(QPalette());
    }
}

// A window resized between the creation of its native window and its mapping can be left with a
// stale idea of its own position (seen under openbox: the toolkit then believes it at 0, 0). New
// flags hide the window, so its native window is made afresh, at its final size, when it shows.
void SkinFrame::recreateNativeWindow()
{
    QWindow* handle = m_window->windowHandle();
    if (!m_window->isVisible() && handle != nullptr && handle->handle() != nullptr) {
        handle->destroy();
    }
}

// Keeps the client area the size the window was made for: the frame is added around it.
void SkinFrame::growWindow(int sign)
{
    const QMargins frame = m_skin.frameMargins();
    const QSize delta = QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) * sign;
    const QSize minimum = m_window->minimumSize();
    const QSize maximum = m_window->maximumSize();
    if (minimum == maximum) {
        m_window->setFixedSize(minimum + delta);
        return;
    }
    // A layout computes the minimum from the new margins by itself; only explicit limits move.
    if (m_window->layout() == nullptr && !minimum.isEmpty()) {
        m_window->setMinimumSize(minimum + delta);
    }
    if (maximum.width() < QWIDGETSIZE_MAX && maximum.height() < QWIDGETSIZE_MAX) {
        m_window->setMaximumSize(maximum + delta);
    }
    // A window not sized yet gets its size from the layout, margins included, when first shown.
    // A shown window that fills the screen keeps its size; its size before that is the window
    // manager's to keep.
    const bool sized = m_window->testAttribute(Qt::WA_Resized) || m_window->isVisible();
    if (sized && (isInNormalState() || !m_window->isVisible())) {
        m_window->resize(m_window->size() + delta);
    }
}

bool SkinFrame::isInNormalState() const
{
    return (m_window->windowState() &
            (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) == 0;
}

bool SkinFrame::isResizable() const
{
    return m_window->minimumSize() != m_window->maximumSize() &&
           !m_original.flags.testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

namespace {

constexpr Qt::WindowFlags ButtonHints = Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                                        Qt::CustomizeWindowHint;

// A window that names none of its buttons gets those of its type: a main window all three, a
// dialog the close box.
bool namesButtons(Qt::WindowFlags flags)
{
    return (flags & ButtonHints) != 0;
}

} // namespace

bool SkinFrame::canMinimize() const
{
    if (namesButtons(m_original.flags)) {
        return m_original.flags.testFlag(Qt::WindowMinimizeButtonHint);
    }
    return (m_original.flags & Qt::WindowType_Mask) == Qt::Window;
}

bool SkinFrame::canMaximize() const
{
    if (!isResizable()) {
        return false;
    }
    if (namesButtons(m_original.flags)) {
        return m_original.flags.testFlag(Qt::WindowMaximizeButtonHint);
    }
    return (m_original.flags & Qt::WindowType_Mask) == Qt::Window;
}

bool SkinFrame::canClose() const
{
    if (m_original.flags.testFlag(Qt::CustomizeWindowHint)) {
        return m_original.flags.testFlag(Qt::WindowCloseButtonHint);
    }
    return true;
}

QRect SkinFrame::captionRect() const
{
    const QMargins frame = m_skin.frameMargins();
    return {1, 1, width() - 2, frame.top() - 2};
}

QRect SkinFrame::iconRect() const
{
    const QRect caption = captionRect();
    return {IconLeft, caption.top() + (caption.height() - IconSize) / 2, IconSize, IconSize};
}

void SkinFrame::syncToWindow()
{
    setGeometry(m_window->rect());
    const QRect client = rect().marginsRemoved(m_skin.frameMargins());
    setMask(QRegion(rect()).subtracted(QRegion(client)));
    lower();
    layoutButtons();
}

void SkinFrame::layoutButtons()
{
    const QRect caption = captionRect();
    int right = caption.right() + 1;
    for (CaptionButton* button : {m_close, m_maximize, m_minimize}) {
        bool shown = false;
        switch (button->kind()) {
        case CaptionButton::Kind::Minimize:
            shown = canMinimize();
            break;
        case CaptionButton::Kind::Maximize:
            // A window that cannot maximise but can minimise shows the button disabled, so the
            // buttons keep their places.
            shown = canMaximize() || canMinimize();
            button->setEnabled(canMaximize());
            break;
        case CaptionButton::Kind::Close:
            shown = canClose();
            break;
        }
        button->setVisible(shown);
        if (shown) {
            right -= ButtonWidth;
            button->setGeometry(right, caption.top(), ButtonWidth, caption.height());
        }
    }
    update();
}

bool SkinFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // The window manager activates a window it maps; a caption drawn inactive in the first
            // frame would be drawn again as soon as it does.
            awaitActivation(!m_window->isActiveWindow() &&
                            !m_window->testAttribute(Qt::WA_ShowWithoutActivating) &&
                            !m_window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) &&
                            !m_window->isMinimized());
            syncToWindow();
            break;
        case QEvent::Hide:
            awaitActivation(false);
            break;
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::WindowStateChange:
            syncToWindow();
            if (event->type() == QEvent::WindowStateChange) {
                m_maximize->update();
            }
            break;
        case QEvent::ActivationChange:
            awaitActivation(false);
            update();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ModifiedChange:
        case QEvent::EnabledChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool SkinFrame::isDrawnActive() const
{
    return m_window->isActiveWindow() || m_activationWait.isActive();
}

void SkinFrame::awaitActivation(bool awaiting)
{
    if (awaiting) {
        m_activationWait.start(ActivationWaitMs, this);
        return;
    }
    if (m_activationWait.isActive()) {
        m_activationWait.stop();
        update();
        for (CaptionButton* button : {m_minimize, m_maximize, m_close}) {
            button->update();
        }
    }
}

void SkinFrame::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_activationWait.timerId()) {
        // No activation came: the window manager kept the focus elsewhere.
        awaitActivation(false);
        return;
    }
    QWidget::timerEvent(event);
}

void SkinFrame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const bool active = isDrawnActive();
    const QRect caption = captionRect();

    painter.fillRect(rect(), m_skin.background);
    QLinearGradient band(caption.topLeft(), caption.bottomLeft());
    band.setColorAt(0.0, active ? m_skin.captionTop : m_skin.captionTopInactive);
    band.setColorAt(1.0, active ? m_skin.captionBottom : m_skin.captionBottomInactive);
    painter.fillRect(caption, band);

    const QColor outline = active ? m_skin.outline : m_skin.outlineInactive;
    painter.setPen(outline);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The caption's lower edge is drawn as the last line of the band, so the client area starts
    // below one crisp line.
    painter.drawLine(1, caption.bottom() + 1, width() - 2, caption.bottom() + 1);

    int textLeft = IconLeft;
    const QIcon icon = m_window->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, iconRect());
        textLeft = iconRect().right() + 1 + TitleGap;
    }
    int textRight = caption.right() - 6;
    for (const CaptionButton* button : {m_minimize, m_maximize, m_close}) {
        if (button->isVisible()) {
            textRight = std::min(textRight, button->geometry().left() - 6);
        }
    }
    const QRect textBox(textLeft, caption.top(), std::max(0, textRight - textLeft),
                        caption.height());
    painter.setFont(font());
    painter.setPen(active ? m_skin.captionText : m_skin.captionTextInactive);
    const QString title =
        painter.fontMetrics().elidedText(displayTitle(m_window), Qt::ElideRight, textBox.width());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
}

Qt::Edges SkinFrame::edgesAt(const QPoint& pos) const
{
    if (!isResizable() || !isInNormalState()) {
        return {};
    }
    const int grip = m_skin.border;
    Qt::Edges edges;
    if (pos.x() < grip) {
        edges |= Qt::LeftEdge;
    }
    if (pos.x() >= width() - grip) {
        edges |= Qt::RightEdge;
    }
    if (pos.y() < grip) {
        edges |= Qt::TopEdge;
    }
    if (pos.y() >= height() - grip) {
        edges |= Qt::BottomEdge;
    }
    // Near a corner one edge drags both.
    if (edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge)) {
        if (pos.y() < CornerGrip) {
            edges |= Qt::TopEdge;
        }
        if (pos.y() >= height() - CornerGrip) {
            edges |= Qt::BottomEdge;
        }
    }
    if (edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge)) {
        if (pos.x() < CornerGrip) {
            edges |= Qt::LeftEdge;
        }
        if (pos.x() >= width() - CornerGrip) {
            edges |= Qt::RightEdge;
        }
    }
    return edges;
}

bool SkinFrame::isCaptionPoint(const QPoint& pos) const
{
    return captionRect().contains(pos) && edgesAt(pos) == Qt::Edges();
}

namespace {

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool horizontal = (edges & (Qt::LeftEdge | Qt::RightEdge)) != 0;
    const bool vertical = (edges & (Qt::TopEdge | Qt::BottomEdge)) != 0;
    if (horizontal && vertical) {
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (horizontal) {
        return Qt::SizeHorCursor;
    }
    if (vertical) {
        return Qt::SizeVerCursor;
    }
    return Qt::ArrowCursor;
}

} // namespace

void SkinFrame::mousePressEvent(QMouseEvent* event)
{
    m_drag = Drag::None;
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    m_pressGlobal = global;
    // Where the window is, from the press itself: the toolkit's idea of it can lag behind the
    // window manager's placing.
    m_pressGeometry = QRect(global - pos, m_window->size());
    const Qt::Edges edges = edgesAt(pos);
    QWindow* handle = m_window->windowHandle();
    if (edges != Qt::Edges()) {
        // The window manager resizes best; by hand where it cannot.
        if (handle == nullptr || !handle->startSystemResize(edges)) {
            m_drag = Drag::Resize;
            m_dragEdges = edges;
        }
        return;
    }
    if (iconRect().contains(pos)) {
        popupSystemMenu(mapToGlobal(QPoint(1, captionRect().bottom() + 1)));
        return;
    }
    // The frame moves the window itself. Handed to the window manager at the press, the move
    // would swallow the second click of a double click; handed over once the pointer has moved,
    // the window would trail the pointer by that way, as the request names no point to start from.
    if (isCaptionPoint(pos) && isInNormalState()) {
        m_drag = Drag::Move;
    }
}

void SkinFrame::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint global = event->globalPosition().toPoint();
    if ((event->buttons() & Qt::LeftButton) == 0) {
        m_drag = Drag::None;
        setCursor(cursorFor(edgesAt(event->position().toPoint())));
        return;
    }
    if (m_drag == Drag::Move) {
        m_window->move(m_pressGeometry.topLeft() + global - m_pressGlobal);
    } else if (m_drag == Drag::Resize) {
        resizeByHand(global);
    }
}

void SkinFrame::resizeByHand(const QPoint& globalPos)
{
    const QPoint delta = globalPos - m_pressGlobal;
    QRect geometry = m_pressGeometry;
    const QSize minimum = m_window->minimumSize().expandedTo(m_window->minimumSizeHint());
    const QSize maximum = m_window->maximumSize();
    // The size the window takes when one edge moves by `change`, within its limits.
    const auto width = [&](int change) {
        return std::clamp(geometry.width() + change, minimum.width(), maximum.width());
    };
    const auto height = [&](int change) {
        return std::clamp(geometry.height() + change, minimum.height(), maximum.height());
    };
    if (m_dragEdges.testFlag(Qt::LeftEdge)) {
        geometry.setLeft(geometry.right() + 1 - width(-delta.x()));
    }
    if (m_dragEdges.testFlag(Qt::RightEdge)) {
        geometry.setWidth(width(delta.x()));
    }
    if (m_dragEdges.testFlag(Qt::TopEdge)) {
        geometry.setTop(geometry.bottom() + 1 - height(-delta.y()));
    }
    if (m_dragEdges.testFlag(Qt::BottomEdge)) {
        geometry.setHeight(height(delta.y()));
    }
    m_window->setGeometry(geometry);
}

void SkinFrame::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag = Drag::None;
    event->accept();
}

void SkinFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_drag = Drag::None;
    event->accept();
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && isCaptionPoint(pos) && !iconRect().contains(pos) &&
        canMaximize()) {
        toggleMaximized();
    }
}

void SkinFrame::contextMenuEvent(QContextMenuEvent* event)
{
    if (captionRect().contains(event->pos())) {
        popupSystemMenu(event->globalPos());
    }
    event->accept();
}

void SkinFrame::toggleMaximized()
{
    if (m_window->isMaximized()) {
        m_window->showNormal();
    } else {
        m_window->showMaximized();
    }
}

QMenu* SkinFrame::popupSystemMenu(const QPoint& globalPos)
{
    if (m_engine.isNull()) {
        return nullptr;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("skinSystemMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QPalette colours = menu->palette();
    colours.setColor(QPalette::Highlight, m_skin.captionBottom);
    colours.setColor(QPalette::HighlightedText, m_skin.captionText);
    menu->setPalette(colours);

    QAction* minimize =
        menu->addAction(SkinEngine::minimizeText(), m_window, &QWidget::showMinimized);
    minimize->setEnabled(canMinimize() && !m_window->isMinimized());
    QAction* maximize =
        menu->addAction(SkinEngine::maximizeText(), this, &SkinFrame::toggleMaximized);
    maximize->setEnabled(canMaximize());
    menu->addSeparator();
    QAction* close = menu->addAction(SkinEngine::closeText(), m_window, &QWidget::close);
    close->setEnabled(canClose());
    menu->popup(globalPos);
    return menu;
}

} // namespace windows
