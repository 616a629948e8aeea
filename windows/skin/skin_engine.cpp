#include "windows/skin/skin_engine.h"

#include <algorithm>
#include <array>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "windows/skin/skin_frame.h"
#include "windows/skin/skin_style.h"
#include "windows/skin/skin_tag.h"

namespace windows {

namespace {

// Remember what the skin took from an element: its own background fill while it shows its
// parent's, the icon of a dialog button.
constexpr const char* OwnFillProperty = "skinOwnFill";
constexpr const char* OwnIconProperty = "skinOwnIcon";

bool isStandardDialog(const QWidget* window)
{
    constexpr std::array Dialogs{"QMessageBox",  "QFileDialog",     "QColorDialog", "QFontDialog",
                                 "QInputDialog", "QProgressDialog", "QErrorMessage"};
    return std::ranges::any_of(Dialogs,
                               [window](const char* type) { return window->inherits(type); });
}

bool isPanel(const QWidget* widget)
{
    return isMarkedAsPanel(widget) || qobject_cast<const QGroupBox*>(widget) != nullptr;
}

void setStyleIf(QWidget* widget, bool skinned, QStyle* skinStyle)
{
    if (skinned && widget->style() != skinStyle) {
        widget->setStyle(skinStyle);
    } else if (!skinned && widget->style() == skinStyle) {
        widget->setStyle(nullptr);
    }
}

} // namespace

SkinEngine::SkinEngine(QWidget* owner)
    : QObject(owner), m_owner(owner), m_skin(blueSkin()), m_style(new SkinStyle(m_skin))
{
    setObjectName(QStringLiteral("suiSkinEngine1"));
    m_style->setParent(this);
    setActive(true);
}

SkinEngine::~SkinEngine()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
    // The owner's window is being destroyed with this engine; the others get their looks back.
    const QWidget* ownerWindow = m_owner.isNull() ? nullptr : m_owner->window();
    for (const QWidget* window : m_frames.keys()) {
        // Looked up afresh: giving one window its look back may end another's frame.
        const SkinFrame* frame = m_frames.value(window);
        if (frame != nullptr && window != ownerWindow) {
            unskinWindow(frame->skinnedWindow());
        }
    }
}

void SkinEngine::setActive(bool active)
{
    if (active == m_active) {
        return;
    }
    m_active = active;
    if (active) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    refresh();
}

void SkinEngine::setSkinAllForms(bool on)
{
    m_skinAllForms = on;
    refresh();
}

void SkinEngine::setSkinDialogs(bool on)
{
    m_skinDialogs = on;
    refresh();
}

void SkinEngine::setDrawScrollBar(bool on)
{
    m_drawScrollBar = on;
    refresh();
}

bool SkinEngine::isSkinned(const QWidget* window) const
{
    return m_frames.contains(window);
}

QMenu* SkinEngine::popupSystemMenu(QWidget* window, const QPoint& globalPos)
{
    SkinFrame* frame = m_frames.value(window);
    return frame == nullptr ? nullptr : frame->popupSystemMenu(globalPos);
}

bool SkinEngine::isTagged(const QWidget* widget) const
{
    return tagOf(widget) == SkinDisabledTag;
}

bool SkinEngine::shouldSkin(const QWidget* window) const
{
    if (!m_active || !window->isWindow() || isTagged(window)) {
        return false;
    }
    const SkinFrame* frame = m_frames.value(window);
    const Qt::WindowFlags flags = frame != nullptr ? frame->originalFlags() : window->windowFlags();
    const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    if (type != Qt::Window && type != Qt::Dialog) {
        return false;
    }
    // Windows that draw no frame of their own, or bypass the window manager, stay as they are.
    if ((flags & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)) != 0) {
        return false;
    }
    if (isStandardDialog(window)) {
        return m_skinDialogs;
    }
    return m_skinAllForms || (!m_owner.isNull() && window == m_owner->window());
}

void SkinEngine::reconsider(QWidget* window)
{
    // A window not polished yet is taken when it is, just before it first shows; the owner's
    // window is whole when the engine is made for it, and is taken at once, before its native
    // window exists: skinning a created window makes its native window again.
    const bool ownersWindow = !m_owner.isNull() && window == m_owner->window();
    const bool ready =
        ownersWindow || window->testAttribute(Qt::WA_WState_Polished) || window->isVisible();
    const bool want = ready && shouldSkin(window);
    if (want && !isSkinned(window)) {
        skinWindow(window);
    } else if (!want && isSkinned(window)) {
        unskinWindow(window);
    } else if (isSkinned(window)) {
        updateElements(window);
    }
    // A window never skinned has nothing of the skin's to give back.
}

void SkinEngine::skinWindow(QWidget* window)
{
    const bool visible = window->isVisible();
    const Qt::WindowStates state = window->windowState();
    auto* frame = new SkinFrame(window, m_skin, *this);
    m_frames.insert(window, frame);
    // Only the window itself: a message box takes its icon from its own style.
    setStyleIf(window, true, m_style);
    connect(frame, &QObject::destroyed, this, [this, window, frame] {
        if (m_frames.value(window) == frame) {
            m_frames.remove(window);
        }
    });
    updateElements(window);
    // New window flags hide a shown window.
    if (visible) {
        window->setWindowState(state);
        window->show();
    }
}

void SkinEngine::unskinWindow(QWidget* window)
{
    SkinFrame* frame = m_frames.take(window);
    if (frame == nullptr) {
        return;
    }
    const bool visible = window->isVisible();
    const Qt::WindowStates state = window->windowState();
    frame->release();
    delete frame;
    setStyleIf(window, false, m_style);
    updateElements(window);
    if (visible) {
        window->setWindowState(state);
        window->show();
    }
}

void SkinEngine::updateElements(QWidget* root)
{
    updateElement(root);
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        updateElement(widget);
    }
}

void SkinEngine::updateElement(QWidget* widget)
{
    // Labels are never skinned: their tags are not even read.
    if (widget->isWindow() || qobject_cast<const QLabel*>(widget) != nullptr) {
        return;
    }
    // Read only for the elements the skin draws: the tag is a property lookup.
    const auto isSkinnedElement = [this, widget] {
        return m_active && isSkinned(widget->window()) && !isTagged(widget);
    };

    if (isPanel(widget)) {
        const bool skinned = isSkinnedElement();
        if (skinned && !widget->property(OwnFillProperty).isValid()) {
            widget->setProperty(OwnFillProperty, widget->autoFillBackground());
            widget->setAutoFillBackground(false);
        } else if (!skinned && widget->property(OwnFillProperty).isValid()) {
            widget->setAutoFillBackground(widget->property(OwnFillProperty).toBool());
            widget->setProperty(OwnFillProperty, QVariant());
        }
        if (qobject_cast<QGroupBox*>(widget) != nullptr) {
            setStyleIf(widget, skinned, m_style);
        }
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const bool skinned = isSkinnedElement();
        setStyleIf(button, skinned, m_style);
        // Dialog buttons carry the platform's stock icons, which clash with the skin.
        if (skinned && qobject_cast<QDialogButtonBox*>(button->parentWidget()) != nullptr &&
            !button->icon().isNull() && !button->property(OwnIconProperty).isValid()) {
            button->setProperty(OwnIconProperty, QVariant::fromValue(button->icon()));
            button->setIcon(QIcon());
        } else if (!skinned && button->property(OwnIconProperty).isValid()) {
            button->setIcon(button->property(OwnIconProperty).value<QIcon>());
            button->setProperty(OwnIconProperty, QVariant());
        }
    } else if (qobject_cast<QScrollBar*>(widget) != nullptr) {
        // A scroll area's bars belong to it: a tagged area keeps plain bars.
        bool areaTagged = false;
        for (const QWidget* up = widget->parentWidget(); up != nullptr && !up->isWindow();
             up = up->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(up) != nullptr) {
                areaTagged = isTagged(up);
                break;
            }
        }
        setStyleIf(widget, isSkinnedElement() && m_drawScrollBar && !areaTagged, m_style);
    }
}

void SkinEngine::refresh()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        reconsider(window);
    }
}

bool SkinEngine::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Polish && type != QEvent::ParentChange &&
         type != QEvent::DynamicPropertyChange) ||
        !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    switch (type) {
    case QEvent::Polish:
        if (widget->isWindow()) {
            if (!isSkinned(widget) && shouldSkin(widget)) {
                skinWindow(widget);
            }
        } else {
            updateElement(widget);
        }
        break;
    case QEvent::ParentChange:
        // An element moved into another window takes that window's look.
        if (!widget->isWindow() && widget->testAttribute(Qt::WA_WState_Polished)) {
            updateElements(widget);
        }
        break;
    case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == TagProperty) {
            if (widget->isWindow()) {
                reconsider(widget);
            } else {
                updateElement(widget);
            }
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace windows
