#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace windows {

// The pointer on one element, as signals. A click is a press and a release of the left button
// over the same widget: the element itself or one of its parts (an icon, a label), which hand
// their clicks to the element but keep their moves to themselves. The second press of a double
// click on one widget makes no second click; a press Qt reports as a double click after a press
// elsewhere, or before the window last stepped aside, is a first press. A disabled widget, as
// the main window's are while the About window is open, gives neither.
class PointerSignals : public QObject {
    Q_OBJECT
public:
    explicit PointerSignals(QWidget* element);

    void addPart(QWidget* part);

signals:
    void clicked();
    // The pointer moved over the element's own surface.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_element;
    QPointer<QWidget> m_pressed;
    // The widget of this element that took the last left press since its window was last shown.
    QPointer<QWidget> m_lastPressed;
};

} // namespace windows
