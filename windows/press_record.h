#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace windows {

// Which widgets of the whole program took the last two mouse presses. Qt turns a press into a
// double click by its time, place and button alone, after whatever press came before it, in
// whatever window: only this record tells whether both presses went to the same element.
class PressRecord : public QObject {
public:
    explicit PressRecord(QObject* parent = nullptr);

    // The widget that took the press before the one being delivered now; null for none or a
    // widget that is gone.
    [[nodiscard]] const QWidget* previous() const { return m_previous; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_previous;
    QPointer<QWidget> m_last;
};

} // namespace windows
