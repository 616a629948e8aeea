#include "windows/about_form.h"

#include <algorithm>
#include <cstdint>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/native_window.h"
#include "resources/artwork.h"
#include "windows/label.h"
#include "windows/look.h"
#include "windows/picture.h"
#include "windows/text.h"

namespace windows {

TAboutForm::TAboutForm(QWidget& mainWindow, const launcher::SuiteInfo& suite)
    // Not a child of the main window: disabling that window would disable this one too.
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      m_mainWindow(mainWindow), m_suite(suite), m_client(new QWidget(this))
{
    setObjectName(QStringLiteral("AboutForm"));
    // Only the main window's closing ends the program, whether this one is open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("About"));
    setFont(windowFont());
    fillWithButtonFace(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize fixes the window to its content, and the content is the fixed-size client area,
    // so the window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_client->setObjectName(QStringLiteral("clientArea"));
    m_client->setFixedSize(DesignClientSize);
    layout->addWidget(m_client);

    auto* banner = new Picture(QStringLiteral("Image1"), QStringLiteral("about_banner"), m_client);
    banner->setGeometry(QRect(QPoint(0, 0), artwork::AboutBannerBox));
    m_labVersion = makeLabel(QStringLiteral("labVersion"), QString(), m_client, QPoint(128, 139));
    makeLabel(QStringLiteral("Label2"), QStringLiteral("Windows95/98/ME/2000/NT/XP/2003/Vista"),
              m_client, QPoint(44, 155));
    m_labCopyright =
        makeLabel(QStringLiteral("LabCopyright"), QString(), m_client, QPoint(44, 179));
    makeLabel(QStringLiteral("Label3"), QStringLiteral("All rights reserved."), m_client,
              QPoint(44, 195));
    m_btnOK = new QPushButton(QStringLiteral("OK"), m_client);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setGeometry(201, 256, 75, 25);
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &TAboutForm::btnOKClick);
}

void TAboutForm::btnOKClick()
{
    close();
}

void TAboutForm::FormShow()
{
    setMainWindowEnabled(false);
    m_labVersion->setText(QStringLiteral("Version ") + fromAnsi(m_suite.versionText));
    // The label is resized to fit its new text, so a longer version string is not clipped.
    fitToText(m_labVersion);
    m_labCopyright->setText(QStringLiteral("Copyright (C) ") + fromAnsi(m_suite.yearsText) +
                            QLatin1Char(' ') + fromAnsi(m_suite.companyName));
    fitToText(m_labCopyright);
    // The focus goes to the default OK button, so Enter closes the window straight away.
    m_btnOK->setFocus();
}

void TAboutForm::FormClose()
{
    setMainWindowEnabled(true);
}

void TAboutForm::setMainWindowEnabled(bool enabled)
{
    m_mainWindow.setEnabled(enabled);
    // Qt keeps a disabled window's native window enabled; on Windows the system must know too.
    if (m_mainWindow.windowHandle() != nullptr) {
        platform::setNativeWindowEnabled(static_cast<std::uintptr_t>(m_mainWindow.winId()),
                                         enabled);
    }
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        // Kept above the main window by the window manager as well as by the stay-on-top flag.
        if (windowHandle() != nullptr) {
            windowHandle()->setTransientParent(m_mainWindow.windowHandle());
        }
        // The size is settled before frameGeometry is read, so the centring uses the final size.
        adjustSize();
        const QRect main = m_mainWindow.frameGeometry();
        const QRect own = frameGeometry();
        // Centres the window on the main window's frame, clamped at 0. For example, a main window
        // at (100,100) sized 600×400 and an own frame of 320×340 give (240,130).
        move(std::max(0, main.left() + (main.width() - own.width()) / 2),
             std::max(0, main.top() + (main.height() - own.height()) / 2));
    }
    FormShow();
}

void TAboutForm::closeEvent(QCloseEvent* event)
{
    // The main window is enabled again before the base handler runs.
    FormClose();
    QWidget::closeEvent(event);
}

} // namespace windows
