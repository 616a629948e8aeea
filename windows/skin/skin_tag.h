#pragma once

#include <QVariant>
#include <QWidget>

// What an element tells the skin about itself. The forms set these; the skin reads nothing else of
// them.
namespace windows {

// The element tag; the skin leaves every windowed element that carries SkinDisabledTag alone.
inline constexpr const char* TagProperty = "tag";
inline constexpr int SkinDisabledTag = 9999;

[[nodiscard]] inline int tagOf(const QWidget* widget)
{
    return widget->property(TagProperty).toInt();
}

inline void setTag(QWidget* widget, int tag)
{
    widget->setProperty(TagProperty, tag);
}

// A plain panel: under the skin it stops filling its background and shows its parent's, as group
// boxes do. Set once, when the panel is made.
inline constexpr const char* PanelProperty = "skinPanel";

inline void markAsPanel(QWidget* widget)
{
    widget->setProperty(PanelProperty, true);
}

[[nodiscard]] inline bool isMarkedAsPanel(const QWidget* widget)
{
    return widget->property(PanelProperty).toBool();
}

} // namespace windows
