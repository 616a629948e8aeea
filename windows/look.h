#pragma once

#include <QColor>
#include <QFont>

// The look the windows share: the system colours they use and the window font.
namespace windows {

// System colours as the program's windows use them; the core names them by platform value.
inline const QColor BtnFace{240, 240, 240};
inline const QColor WindowText{0, 0, 0};
inline const QColor ClBlue{0, 0, 255};
// The web link under the pointer.
inline const QColor LinkHoverColour{78, 175, 248};

// The window font: 8 points on a 96-dpi screen, in the face the suite was drawn for where the
// system has it, else one of the same metrics.
QFont windowFont();

// The window's background: the button face, filled.
void fillWithButtonFace(QWidget* widget);

// The colour of a label's text, or of the labels of a panel without a font colour of their own.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace windows
