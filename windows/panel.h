#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

#include "windows/look.h"

namespace windows {

// A plain panel without bevel: a filled background, and a font colour that the labels without a
// font of their own follow.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(const QString& name, QWidget* parent, const QColor& colour = BtnFace);

    [[nodiscard]] QColor colour() const;
    void setColour(const QColor& colour);
    [[nodiscard]] QColor fontColour() const;
    void setFontColour(const QColor& colour);
};

} // namespace windows
