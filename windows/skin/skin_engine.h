#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "windows/skin/skin.h"

class QMenu;
class QWidget;

namespace windows {

class SkinFrame;
class SkinStyle;

// Gives the whole program one look: every top-level window and standard dialog is skinned the
// moment it is polished, with the skin's frame, caption and system menu, its background, and the
// skin's push buttons and scroll bars. Owned by the main window; it watches the application, so
// windows need not know about it.
//
// Per element: panels marked as such (skin_tag.h) and group boxes stop filling their background
// and show their parent's; push buttons and scroll bars are drawn by the skin; an element whose
// tag is SkinDisabledTag is left alone, and so is a window with that tag. Labels and pictures are
// never touched.
class SkinEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool skinAllForms READ skinAllForms WRITE setSkinAllForms)
    Q_PROPERTY(bool skinDialogs READ skinDialogs WRITE setSkinDialogs)

public:
    // Created active, with the built-in blue skin, skinning all windows and dialogs and their
    // scroll bars.
    explicit SkinEngine(QWidget* owner);
    ~SkinEngine() override;
    SkinEngine(const SkinEngine&) = delete;
    SkinEngine& operator=(const SkinEngine&) = delete;
    SkinEngine(SkinEngine&&) = delete;
    SkinEngine& operator=(SkinEngine&&) = delete;

    // The built-in skin.
    [[nodiscard]] const Skin& skin() const { return m_skin; }

    [[nodiscard]] bool isActive() const { return m_active; }
    // Inactive, every window gets its own background, controls and window manager frame back.
    void setActive(bool active);

    // Whether the windows besides the owner's are skinned.
    [[nodiscard]] bool skinAllForms() const { return m_skinAllForms; }
    void setSkinAllForms(bool on);
    // Whether the standard dialogs (message boxes, file, colour, font, input and progress
    // dialogs) are skinned.
    [[nodiscard]] bool skinDialogs() const { return m_skinDialogs; }
    void setSkinDialogs(bool on);
    [[nodiscard]] bool drawScrollBar() const { return m_drawScrollBar; }
    void setDrawScrollBar(bool on);

    // The system menu's texts.
    [[nodiscard]] static QString minimizeText() { return QStringLiteral("Mi&nimize"); }
    [[nodiscard]] static QString maximizeText() { return QStringLiteral("Ma&ximize/Restore"); }
    [[nodiscard]] static QString closeText() { return QStringLiteral("&Close"); }

    [[nodiscard]] bool isSkinned(const QWidget* window) const;
    // The system menu of a skinned window, popped up at a global position (right click on the
    // caption and Alt+Space do the same); nullptr for a window without the skin.
    QMenu* popupSystemMenu(QWidget* window, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool shouldSkin(const QWidget* window) const;
    [[nodiscard]] bool isTagged(const QWidget* widget) const;
    void reconsider(QWidget* window);
    void skinWindow(QWidget* window);
    void unskinWindow(QWidget* window);
    void updateElement(QWidget* widget);
    void updateElements(QWidget* root);
    void refresh();

    QPointer<QWidget> m_owner;
    const Skin& m_skin;
    SkinStyle* m_style;
    QHash<const QWidget*, SkinFrame*> m_frames;

    bool m_active = false;
    bool m_skinAllForms = true;
    bool m_skinDialogs = true;
    bool m_drawScrollBar = true;
};

} // namespace windows
