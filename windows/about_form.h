#pragma once

#include <QWidget>

#include "launcher/suite_info.h"

class QLabel;
class QPushButton;

namespace windows {

// The About window: made once, then only shown and hidden. Shown without waiting, it still
// keeps the main window from taking input while it is open.
class TAboutForm : public QWidget {
    Q_OBJECT
public:
    TAboutForm(QWidget& mainWindow, const launcher::SuiteInfo& suite);

    static constexpr QSize DesignClientSize{309, 304};

    [[nodiscard]] QWidget* clientArea() const { return m_client; }

    void btnOKClick();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void setMainWindowEnabled(bool enabled);

    QWidget& m_mainWindow;
    const launcher::SuiteInfo& m_suite;
    QWidget* m_client;
    QLabel* m_labVersion;
    QLabel* m_labCopyright;
    QPushButton* m_btnOK;
    bool m_placed = false;
};

} // namespace windows
