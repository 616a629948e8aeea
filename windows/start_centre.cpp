#include "windows/start_centre.h"

#include <QCoreApplication>
#include <QTimer>

#include "windows/about_form.h"
#include "windows/keyboard_navigation.h"
#include "windows/main_form.h"
#include "windows/skin/skin_engine.h"
#include "windows/text.h"
#include "windows/tile_accessibility.h"

namespace windows {

StartCentre::StartCentre(platform::OsServices& os)
    : m_startup(launcher::ReadStartupValues(os)), m_timer(new QTimer(this)), m_desktop(*m_timer),
      m_watcher(os, m_desktop, m_startup.suite)
{
    QCoreApplication::setApplicationName(fromAnsi(m_startup.suite.productName));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &StartCentre::Timer1Timer);

    m_mainForm = std::make_unique<TMainForm>(m_startup, m_watcher, os);
    m_desktop.setMainWindow(*m_mainForm);
    new KeyboardNavigation(m_mainForm->tiles());
    setUpAccessibility(m_mainForm->tiles());
    // The blue skin of every window and dialog of the program, the main window's included.
    new SkinEngine(m_mainForm.get());

    m_aboutForm = std::make_unique<TAboutForm>(*m_mainForm, m_startup.suite);
    m_mainForm->setAboutForm(m_aboutForm.get());
}

// The About window goes first: it refers to the main window.
StartCentre::~StartCentre()
{
    m_aboutForm.reset();
}

void StartCentre::Timer1Timer()
{
    m_watcher.tick();
}

} // namespace windows
