#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QMessageBox;

namespace skindemo {

// Windows built the way the program's forms are: a layout without margins around one client
// widget that holds every element, named as in the real windows.
inline constexpr QSize MainClientSize{679, 545};
inline constexpr QSize AboutClientSize{309, 304};

// Banner strip, margins, two group boxes, the white tagged category column with tiles, one task
// pane with tiles, and the bottom strip with the link; sizeable, BtnFace background.
QWidget* makeMainWindow(QWidget* parent = nullptr);

// Banner, two lines of text and an OK button on a fixed client area; a dialog that stays on top.
QWidget* makeAboutWindow(QWidget* parent = nullptr);

// Push buttons and scroll bars, plain and tagged: what the skin draws itself.
QWidget* makeControlsWindow(QWidget* parent = nullptr);

// The box a missing component brings up.
QMessageBox* makeMissingComponentBox(QWidget* parent);

inline const QString MissingCaption = QStringLiteral("Component is missing.");
inline const QString MissingText =
    QStringLiteral("The component of erasing is missing. Please re-install Korvalen Vorerer");

// The one child of a demo window that holds its elements.
QWidget* clientOf(QWidget* window);

} // namespace skindemo
