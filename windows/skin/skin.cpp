/*
 * Builds the single blue skin once, on the first call, in a function-local static that C++
 * initialises thread-safely. It hands out a reference that stays valid for the rest of the
 * program.
 */
#include "windows/skin/skin.h"

namespace windows {

const Skin& blueSkin()
{
    // The static is filled by an immediately invoked lambda so it can stay const.
    static const Skin skin = [] {
        Skin s;
        s.background = QColor(243, 243, 243);

        // 4 + 26 + 4 gives the outer size of the classic frame, so windows keep their footprint.
        s.border = 4;
        // With a border of 4, frameMargins() comes to 4, 30, 4, 4, and the frame's caption rect
        // takes 28 of those 30 px inside its 1 px outline.
        s.captionHeight = 26;
        s.outline = QColor(0x1f, 0x4f, 0x8c);
        s.outlineInactive = QColor(0x8a, 0x9c, 0xb4);
        s.captionTop = QColor(0x44, 0x84, 0xcf);
        s.captionBottom = QColor(0x2b, 0x66, 0xb0);
        s.captionTopInactive = QColor(0xa9, 0xbd, 0xd6);
        s.captionBottomInactive = QColor(0x94, 0xaa, 0xc6);
        s.captionText = QColor(0xff, 0xff, 0xff);
        s.captionTextInactive = QColor(0xf2, 0xf5, 0xf9);
        // The fourth argument is alpha, so these hover and pressed tints blend over the caption
        // gradient instead of replacing it.
        s.captionButtonHover = QColor(255, 255, 255, 48);
        s.captionButtonPressed = QColor(0x0c, 0x2a, 0x55, 70);
        s.closeButtonHover = QColor(0xc8, 0x4b, 0x4b);
        s.closeButtonPressed = QColor(0xa3, 0x37, 0x37);

        s.buttonFaceTop = QColor(0xfd, 0xfe, 0xff);
        s.buttonFaceBottom = QColor(0xe6, 0xee, 0xf8);
        s.buttonOutline = QColor(0x86, 0xa8, 0xd4);
        s.buttonHoverTop = QColor(0xea, 0xf3, 0xfe);
        s.buttonHoverBottom = QColor(0xcb, 0xe0, 0xf9);
        s.buttonHoverOutline = QColor(0x3c, 0x7d, 0xcc);
        s.buttonPressedTop = QColor(0xbf, 0xd6, 0xf2);
        s.buttonPressedBottom = QColor(0xd4, 0xe4, 0xf7);
        s.buttonPressedOutline = QColor(0x2b, 0x66, 0xb0);
        s.buttonFocusRing = QColor(0xa8, 0xc8, 0xee);
        s.buttonDisabledFace = QColor(0xf4, 0xf5, 0xf7);
        s.buttonDisabledOutline = QColor(0xc4, 0xcb, 0xd5);
        s.buttonText = QColor(0x17, 0x26, 0x3a);

        // The groove matches the client background set above.
        s.scrollGroove = QColor(0xf3, 0xf3, 0xf3);
        s.scrollGrooveLine = QColor(0xdb, 0xe2, 0xeb);
        s.scrollHandle = QColor(0xb3, 0xc9, 0xe5);
        s.scrollHandleHover = QColor(0x85, 0xab, 0xdb);
        s.scrollHandlePressed = QColor(0x4d, 0x85, 0xc9);
        s.scrollArrow = QColor(0x2b, 0x66, 0xb0);
        s.scrollArrowHover = QColor(0xdc, 0xe9, 0xf8);
        s.scrollArrowPressed = QColor(0xbf, 0xd6, 0xf2);

        s.groupBoxLine = QColor(0xc2, 0xd1, 0xe4);
        return s;
    }();
    return skin;
}

} // namespace windows
