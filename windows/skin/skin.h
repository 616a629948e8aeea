#pragma once

#include <QColor>
#include <QMargins>

namespace windows {

// The colours and measures of a skin. The program carries one, compiled in: blueSkin().
struct Skin {
    // Client background of every skinned window.
    QColor background;

    // Window frame: a 1 px outline, a caption band with a vertical gradient, and light borders
    // wide enough to grab for resizing.
    int border = 0;
    int captionHeight = 0;
    QColor outline;
    QColor outlineInactive;
    QColor captionTop;
    QColor captionBottom;
    QColor captionTopInactive;
    QColor captionBottomInactive;
    QColor captionText;
    QColor captionTextInactive;
    QColor captionButtonHover;
    QColor captionButtonPressed;
    QColor closeButtonHover;
    QColor closeButtonPressed;

    // Push buttons: face gradient and outline per state.
    QColor buttonFaceTop;
    QColor buttonFaceBottom;
    QColor buttonOutline;
    QColor buttonHoverTop;
    QColor buttonHoverBottom;
    QColor buttonHoverOutline;
    QColor buttonPressedTop;
    QColor buttonPressedBottom;
    QColor buttonPressedOutline;
    QColor buttonFocusRing;
    QColor buttonDisabledFace;
    QColor buttonDisabledOutline;
    QColor buttonText;

    // Scroll bars.
    QColor scrollGroove;
    QColor scrollGrooveLine;
    QColor scrollHandle;
    QColor scrollHandleHover;
    QColor scrollHandlePressed;
    QColor scrollArrow;
    QColor scrollArrowHover;
    QColor scrollArrowPressed;

    QColor groupBoxLine;

    // Space the frame takes around the client area: the border on three sides, border and
    // caption on top.
    [[nodiscard]] QMargins frameMargins() const
    {
        return {border, border + captionHeight, border, border};
    }
};

// The built-in blue skin.
const Skin& blueSkin();

} // namespace windows
