#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QMargins>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "windows/skin/skin.h"

class QMenu;

namespace windows {

class SkinEngine;

// One of the buttons on a skinned caption.
class CaptionButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { Minimize, Maximize, Close };

    CaptionButton(Kind kind, const Skin& skin, QWidget* parent);

    [[nodiscard]] Kind kind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    const Skin& m_skin;
};

// The skinned frame of one top-level window: a child widget spread over the whole window but
// masked to the margins the skin reserves around the client area, where it draws the outline and
// the caption and takes the pointer (moving, resizing, double click, system menu). Creating it
// makes the window frameless and grows it by the frame; release() gives everything back.
class SkinFrame : public QWidget {
    Q_OBJECT
public:
    SkinFrame(QWidget* window, const Skin& skin, SkinEngine& engine);

    // Restores the window's flags, margins, background and size; the frame is deleted afterwards.
    void release();

    [[nodiscard]] Qt::WindowFlags originalFlags() const { return m_original.flags; }
    [[nodiscard]] QWidget* skinnedWindow() const { return m_window; }
    [[nodiscard]] bool isResizable() const;
    [[nodiscard]] bool canMinimize() const;
    [[nodiscard]] bool canMaximize() const;
    [[nodiscard]] bool canClose() const;
    // The caption band, in window coordinates.
    [[nodiscard]] QRect captionRect() const;
    // Whether the caption shows the active colours: the window is active, or it has just been
    // shown and the window manager has not activated it yet.
    [[nodiscard]] bool isDrawnActive() const;

    // Pops up the system menu at a global position; it deletes itself when closed.
    QMenu* popupSystemMenu(const QPoint& globalPos);
    void toggleMaximized();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the pointer does with the button held, when the window manager does not do it.
    enum class Drag { None, Move, Resize };

    void recreateNativeWindow();
    void growWindow(int sign);
    void syncToWindow();
    void layoutButtons();
    [[nodiscard]] Qt::Edges edgesAt(const QPoint& pos) const;
    [[nodiscard]] bool isCaptionPoint(const QPoint& pos) const;
    [[nodiscard]] QRect iconRect() const;
    [[nodiscard]] bool isInNormalState() const;
    void resizeByHand(const QPoint& globalPos);
    void awaitActivation(bool awaiting);

    QWidget* m_window;
    const Skin& m_skin;
    QPointer<SkinEngine> m_engine;

    struct Original {
        Qt::WindowFlags flags;
        QMargins margins;
        QPalette palette;
        bool paletteSet = false;
    } m_original;

    CaptionButton* m_minimize;
    CaptionButton* m_maximize;
    CaptionButton* m_close;

    QBasicTimer m_activationWait;

    Drag m_drag = Drag::None;
    Qt::Edges m_dragEdges;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
};

} // namespace windows
