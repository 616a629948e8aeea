#pragma once

#include <memory>
#include <string_view>

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include "launcher/component_watcher.h"
#include "launcher/suite_info.h"
#include "launcher/tile_rules.h"
#include "platform/composed_platform.h"
#include "windows/desktop_services.h"

class QGroupBox;
class QLabel;
class QTimer;

namespace windows {

class Panel;
class PressRecord;
class Splitter;
class TAboutForm;

// The start centre's main window: banner, category column, task panes, web link. Everything is
// placed as on a 96-dpi screen; all elements are named after their role.
class TMainForm : public QWidget, public launcher::TileBoard {
    Q_OBJECT
public:
    // The OS services stay the caller's; the window reads its start-up values from them.
    explicit TMainForm(platform::OsServices& os, QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr QSize DesignClientSize{679, 545};

    void setAboutForm(TAboutForm* about) { m_about = about; }

    [[nodiscard]] const launcher::SuiteInfo& suite() const { return m_suite; }
    [[nodiscard]] const launcher::ComponentWatcher& watcher() const { return m_watcher; }
    [[nodiscard]] QWidget* clientArea() const { return m_client; }
    // The element of that name, nullptr for none.
    [[nodiscard]] QWidget* element(std::string_view name) const;

    // TileBoard: the selection and highlight rules keep their state in these colours.
    [[nodiscard]] launcher::Colour tileColour(std::string_view tile) const override;
    void setTileColours(std::string_view tile, launcher::Colour background,
                        launcher::Colour font) override;
    void setLabelFontColour(std::string_view label, launcher::Colour font) override;
    void setPaneVisible(std::string_view pane, bool visible) override;

    // What a click on the tile of that name does (a category is selected, a task launched);
    // false for a name that is no tile.
    bool clickTile(std::string_view tile);

    // Handlers, named after their element and event.
    void panDataClick(std::string_view element);
    void panDataCDClick();
    void panDataDVDClick();
    void panDataBDClick();
    void panAudioCDClick();
    void panAudioCompressorClick();
    void panAudioRipperClick();
    void panVideoVCDClick();
    void panVideoSVCDClick();
    void panVideoDVDClick();
    void panISOBurnClick();
    void panISOBuildClick();
    void panISOGrabClick();
    void panISOOpenClick();
    void panEraseDiscClick();
    void panDiscInformationClick();
    void panDataCDMouseMove(std::string_view tile);
    void panAudioCDMouseMove(std::string_view tile);
    void panVideoVCDMouseMove(std::string_view tile);
    void panISOBurnMouseMove(std::string_view tile);
    void panEraseDiscMouseMove(std::string_view tile);
    void panDiscInformationMouseMove(std::string_view tile);
    void Timer1Timer();
    void FormResize();
    void Splitter1Moved();
    void sbtnAboutClick();
    void sbtnHelpClick();
    void labWebsiteClick();
    void labWebsiteMouseMove();
    void panbottomMouseMove();
    void gpbDetailMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void buildTop();
    void buildBottom();
    void buildCategories();
    void buildTasks();
    // Docks the strips and columns into the client area, as the window's size gives them.
    void alignControls();
    void setPaneWidth(Panel* pane, int width);
    void launch(std::string_view tile);
    template <typename T> T* add(T* widget);
    void onClick(QWidget* element);
    void onMouseMove(QWidget* element);
    [[nodiscard]] Panel* panel(std::string_view name) const;

    QTimer* m_timer;
    PressRecord* m_presses;
    QtDesktopServices m_desktop;
    platform::ComposedPlatform m_platform;
    launcher::SuiteInfo m_suite;
    launcher::ComponentWatcher m_watcher;
    TAboutForm* m_about = nullptr;
    QWidget* m_client = nullptr;
    QHash<QString, QWidget*> m_elements;
    // Task panes not shown yet: their labels are sized to their texts when they first show.
    QSet<QObject*> m_unsizedPanes;
    QWidget* m_pressed = nullptr;
    // The element that took the last left press since the window was last shown.
    QWidget* m_lastPressed = nullptr;
    int m_tag = 0; // once-flag of the first showing
    int m_categoryWidth = 193;
    bool m_placed = false;

    Panel* m_pantop = nullptr;
    Panel* m_panbottom = nullptr;
    Panel* m_panMain = nullptr;
    Panel* m_panMarginLeft = nullptr;
    Panel* m_panMarginRight = nullptr;
    QGroupBox* m_gpbCategory = nullptr;
    QGroupBox* m_gpbDetail = nullptr;
    Panel* m_panCategory = nullptr;
    Splitter* m_splitter = nullptr;
    QLabel* m_labWebsite = nullptr;
};

} // namespace windows
