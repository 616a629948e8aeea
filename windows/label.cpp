#include "windows/label.h"

#include <QFontMetrics>

#include "windows/pointer_signals.h"

namespace windows {

TextLabel::TextLabel(const QString& name, const QString& text, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    // Texts come from the catalogue and from Option.ini: shown as they stand, never as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void TextLabel::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_Resized)) {
        fitToText(this);
    }
    QLabel::setVisible(visible);
}

TextLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, QPoint at)
{
    auto* label = new TextLabel(name, text, parent);
    label->move(at);
    return label;
}

void fitToText(QLabel* label)
{
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    if (label->text().isEmpty()) {
        // What QLabel gives a label with nothing to show.
        label->resize(metrics.averageCharWidth(), metrics.lineSpacing());
        return;
    }
    // The box QLabel measures a left-aligned line in when no width is asked for.
    constexpr int Unbounded = 2000;
    label->resize(
        metrics.boundingRect(0, 0, Unbounded, Unbounded, Qt::AlignLeft, label->text()).size());
}

LinkLabel::LinkLabel(const QString& name, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    auto* pointer = new PointerSignals(this);
    connect(pointer, &PointerSignals::clicked, this, &LinkLabel::clicked);
    connect(pointer, &PointerSignals::moved, this, &LinkLabel::hovered);
}

void LinkLabel::click()
{
    emit clicked();
}

} // namespace windows
