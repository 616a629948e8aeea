#pragma once

#include <string_view>

#include <QHash>
#include <QString>
#include <QWidget>

#include "launcher/component_watcher.h"
#include "launcher/suite_info.h"
#include "launcher/tile_rules.h"
#include "platform/platform.h"

class QGroupBox;
class QToolButton;

namespace windows {

class CategoryTile;
class LinkLabel;
class Panel;
class Splitter;
class TAboutForm;
class TaskPane;
class TaskTile;
class TileSet;

// The start centre's main window: banner, category column, task panes, web link. Everything is
// placed as on a 96-dpi screen; all elements are named after their role. Each element is wired
// to its handler where it is built; the handlers call the core.
class TMainForm : public QWidget, public launcher::TileBoard {
    Q_OBJECT
public:
    // Start-up values, watcher and shell are made before the window and outlive it.
    TMainForm(const launcher::StartupValues& startup, launcher::ComponentWatcher& watcher,
              platform::OsServices& shell, QWidget* parent = nullptr);

    static constexpr QSize DesignClientSize{679, 545};

    void setAboutForm(TAboutForm* about) { m_about = about; }

    [[nodiscard]] const launcher::SuiteInfo& suite() const { return m_suite; }
    [[nodiscard]] const launcher::ComponentWatcher& watcher() const { return m_watcher; }
    [[nodiscard]] QWidget* clientArea() const { return m_client; }
    [[nodiscard]] TileSet& tiles() const { return *m_tiles; }
    // The element of that name, nullptr for none. Asking for a task's element builds its pane's
    // tiles if they are not yet.
    [[nodiscard]] QWidget* element(std::string_view name) const;

    // TileBoard: the selection and highlight rules keep their state in these colours.
    [[nodiscard]] launcher::Colour tileColour(std::string_view tile) const override;
    void setTileColours(std::string_view tile, launcher::Colour background,
                        launcher::Colour font) override;
    void setLabelFontColour(std::string_view label, launcher::Colour font) override;
    void setPaneVisible(std::string_view pane, bool visible) override;

    // Handlers, named after their element and event.
    // Every category tile, its icon and its caption.
    void panDataClick(const launcher::CategoryEntry& category);
    // The fifteen task click handlers in one, by the task whose tile, icon or label was
    // clicked: panDataCDClick, panDataDVDClick, panDataBDClick, panAudioCDClick,
    // panAudioCompressorClick, panAudioRipperClick, panVideoVCDClick, panVideoSVCDClick,
    // panVideoDVDClick, panISOBurnClick, panISOBuildClick, panISOGrabClick, panISOOpenClick,
    // panEraseDiscClick, panDiscInformationClick.
    void taskTileClick(const launcher::TaskEntry& task);
    // The six pointer-move handlers of the panes' tiles in one: panDataCDMouseMove,
    // panAudioCDMouseMove, panVideoVCDMouseMove, panISOBurnMouseMove, panEraseDiscMouseMove,
    // panDiscInformationMouseMove.
    void taskTileMouseMove(const launcher::TaskEntry& task);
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
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate(const launcher::StartupValues& startup);
    void buildTop();
    void buildBottom();
    void buildCategories();
    void buildTasks();
    void buildTaskTiles(TaskPane& pane);
    // Docks the strips and columns into the client area, as the window's size gives them.
    void alignControls();
    // Keeps pointer events from the element's parent and lists it by the name it was given.
    template <typename T> T* add(T* widget);
    [[nodiscard]] Panel* panel(std::string_view name) const;

    platform::OsServices& m_shell;
    launcher::ComponentWatcher& m_watcher;
    const launcher::SuiteInfo& m_suite;
    TAboutForm* m_about = nullptr;
    TileSet* m_tiles = nullptr;
    QWidget* m_client;
    QHash<QString, QWidget*> m_elements;
    int m_tag = 0; // once-flag of the first showing
    bool m_placed = false;

    // The elements the handlers and layout rules reach, in the order of the element tree.
    Panel* m_pantop = nullptr;
    QToolButton* m_sbtnAbout = nullptr;
    QToolButton* m_sbtnHelp = nullptr;
    Panel* m_panbottom = nullptr;
    LinkLabel* m_labWebsite = nullptr;
    int m_categoryWidth = 193;
    Panel* m_panMain = nullptr;
    Panel* m_panMarginLeft = nullptr;
    QGroupBox* m_gpbCategory = nullptr;
    Splitter* m_splitter = nullptr;
    QGroupBox* m_gpbDetail = nullptr;
    QList<TaskPane*> m_panes;
    Panel* m_panMarginRight = nullptr;
    Panel* m_panCategory = nullptr;
    QList<CategoryTile*> m_categoryTiles;
};

} // namespace windows
