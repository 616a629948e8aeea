#pragma once

#include <QProxyStyle>

#include "windows/skin/skin.h"

namespace windows {

// The skin's look of the controls it draws itself: push buttons, scroll bars, group box frames
// and message box icons. Everything else, and all geometry, comes from the application's own style,
// so a skinned control keeps its size and layout.
class SkinStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit SkinStyle(const Skin& skin);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    // A skinned window's frame already gives the space at its sides and bottom that a window's
    // layout keeps from its edges; the layout keeps the rest.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    // The message box icons in the skin's colours.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

private:
    void drawButtonBevel(const QStyleOption* option, bool isDefault, QPainter* painter) const;
    void drawScrollBar(const QStyleOptionComplex* option, QPainter* painter,
                       const QWidget* widget) const;
    void drawGroupBoxFrame(const QRect& frame, QPainter* painter) const;

    const Skin& m_skin;
};

} // namespace windows
