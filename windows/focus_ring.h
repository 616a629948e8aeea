#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

namespace windows {

// The keyboard focus ring: a frame laid over the focused element, drawn in colours of its own so
// the element's background, which carries the selection and highlight, stays as it is. It stands
// beside its target as the topmost sibling and follows it as it moves, resizes or hides.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    // Two strokes of equal width, dark outside and white inside, so that one of them stands out
    // on any background: the white tiles, the highlight colour and the dark banner.
    static constexpr int StrokeWidth = 2;
    static const QColor OuterColour;
    static const QColor InnerColour;

    explicit FocusRing(QWidget* parent);

    // Rings target: on its edge with no outset, else that far around it; nullptr takes the ring
    // away.
    void follow(QWidget* target, QMargins outset = {});
    [[nodiscard]] QWidget* target() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QPointer<QWidget> m_target;
    QMargins m_outset;
};

} // namespace windows
