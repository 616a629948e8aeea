#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "launcher/tile_rules.h"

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

// A core colour (0x00BBGGRR, or a system colour) as Qt sees it.
QColor toQColor(launcher::Colour colour);

// The element tag; the skin leaves every windowed element carrying SkinDisabledTag alone.
inline constexpr const char* TagProperty = "tag";
inline constexpr int SkinDisabledTag = 9999;
int tagOf(const QWidget* widget);
void setTag(QWidget* widget, int tag);

// A label sized to its text, with its top-left corner at `at`.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, QPoint at);

// A plain panel without bevel: a filled background, and a font colour that the labels without a
// font of their own follow.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(const QString& name, QWidget* parent, QColor colour = BtnFace);

    [[nodiscard]] QColor colour() const;
    void setColour(const QColor& colour);
    [[nodiscard]] QColor fontColour() const;
    void setFontColour(const QColor& colour);
};

} // namespace windows
