/*
 * Builds the main window's element tree inside a client widget, lists every element by its object
 * name so the core's tile rules can find it through element(), and docks the strips and columns
 * from the client's size. The constructor's order matters: the top and bottom strips (the latter
 * also making the main strip, group boxes and splitter) come first, then the category tiles and
 * the empty task panes, then the TileSet over the finished widgets, then FormCreate and the first
 * layout. Task panes build their tiles only when asked, through a callback. Client resizes and
 * splitter drags re-run the docking and pane sizing, and every showing runs the core's FormShow
 * between noting and reporting the selected category.
 */
#include "windows/main_form.h"

#include <algorithm>

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "launcher/task_catalogue.h"
#include "resources/artwork.h"
#include "windows/about_form.h"
#include "windows/colours.h"
#include "windows/label.h"
#include "windows/look.h"
#include "windows/picture.h"
#include "windows/pointer_signals.h"
#include "windows/skin/skin_tag.h"
#include "windows/splitter.h"
#include "windows/text.h"
#include "windows/tile_set.h"
#include "windows/tiles.h"

namespace windows {
namespace {

using launcher::TaskCatalogue;

// Heights of the top and bottom strips at design size: with a 545-pixel client the main strip gets
// 545 - 70 - 18 = 457 pixels.
constexpr int TopHeight = 70;
constexpr int BottomHeight = 18;
constexpr int MarginWidth = 10;
constexpr int SplitterWidth = 6;
constexpr int CategoryTileWidth = 188;
constexpr int CategoryTileHeight = 75;
constexpr int PaneLeft = 1;
constexpr int PaneTop = 6;
// The web link's right edge: FormCreate moves the link left by its fitted width, so a 120-pixel
// text starts at x 545.
constexpr int WebsiteRight = 665;

// Sizes the picture from its artwork entry; with no entry it gets an empty icon name and a 48x48
// box.
Picture* picture(std::string_view name, QWidget* parent, QPoint at)
{
    const QString element = elementName(name);
    const auto icon = artwork::iconOf(element);
    auto* widget = new Picture(element, icon ? icon->name : QString(), parent);
    widget->setGeometry(QRect(at, icon ? icon->box : QSize(48, 48)));
    return widget;
}

} // namespace

TMainForm::TMainForm(const launcher::StartupValues& startup, launcher::ComponentWatcher& watcher,
                     platform::OsServices& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_watcher(watcher), m_suite(startup.suite),
      m_client(new QWidget(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setFont(windowFont());
    fillWithButtonFace(this);
    setWindowIcon(artwork::appIcon());

    // The elements stand in a client widget of their own, so a frame drawn around them by the
    // skin leaves their coordinates alone.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_client->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(m_client);
    // Client resizes reach eventFilter, which is how the layout follows the window after
    // construction.
    m_client->installEventFilter(this);

    buildTop();
    buildBottom();
    buildCategories();
    buildTasks();
    // Comes after all the build steps, since it is handed the finished category tiles, panes, link
    // and buttons.
    m_tiles = new TileSet(*this, *this,
                          {.categoryList = m_panCategory,
                           .categories = m_categoryTiles,
                           .panes = m_panes,
                           .link = m_labWebsite,
                           .about = m_sbtnAbout,
                           .help = m_sbtnHelp});
    FormCreate(startup);

    // Both the window and its client get the design size at once, so the docking below works from
    // 679x545 before the layout has run.
    resize(DesignClientSize);
    m_client->resize(DesignClientSize);
    // Laid out once before the first showing, so nothing is ever seen at another size.
    alignControls();
    // The same pair eventFilter runs on each later client resize.
    FormResize();
}

// The widget needs its object name before this call, as m_elements is keyed by it; a second
// element of the same name replaces the first in the hash.
template <typename T> T* TMainForm::add(T* widget)
{
    // Elements never hand pointer events on to their parents: a label inside a tile is not
    // the tile.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    m_elements.insert(widget->objectName(), widget);
    return widget;
}

void TMainForm::FormCreate(const launcher::StartupValues& startup)
{
    setWindowTitle(fromAnsi(startup.caption));
    m_labWebsite->setText(fromAnsi(m_suite.webAddress));
    fitToText(m_labWebsite);
    // Done after fitToText, since the left edge is worked out from the width the link's text gives
    // it.
    m_labWebsite->move(WebsiteRight - m_labWebsite->width(), 2);
    for (TaskPane* pane : m_panes) {
        // Keeps each pane's x and sets its top to PaneTop.
        pane->move(pane->x(), PaneTop);
    }
}

void TMainForm::buildTop()
{
    m_pantop = add(new Panel(QStringLiteral("pantop"), m_client));
    add(new Picture(QStringLiteral("imgBanner"), QStringLiteral("banner"), m_pantop))
        ->setGeometry(10, 4, 655, 65);
    auto* version = add(
        makeLabel(QStringLiteral("labVersion"), QStringLiteral("V1.8"), m_pantop, QPoint(548, 12)));
    // White, to stand out on the banner the label sits on.
    setTextColour(version, Qt::white);

    // Both buttons are 22x23 at y 43: About at 610 and Help at 638, leaving 6 pixels between them.
    const auto glyphButton = [this](const QString& name, const QString& text, const QString& glyph,
                                    int left) {
        auto* button = new QToolButton(m_pantop);
        button->setObjectName(name);
        add(button);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(left, 43, 22, 23);
        button->setIconSize(artwork::GlyphBox);
        // The glyph is drawn at the application's device pixel ratio so it stays sharp on scaled
        // screens.
        button->setIcon(QIcon(artwork::pixmap(glyph, artwork::GlyphBox, qApp->devicePixelRatio())));
        button->setToolTip(text);
        // The button shows only a glyph, so the same text as its tooltip names it for screen
        // readers.
        button->setAccessibleName(text);
        return button;
    };
    m_sbtnAbout = glyphButton(QStringLiteral("sbtnAbout"), QStringLiteral("About"),
                              QStringLiteral("glyph_about"), 610);
    connect(m_sbtnAbout, &QToolButton::clicked, this, &TMainForm::sbtnAboutClick);
    m_sbtnHelp = glyphButton(QStringLiteral("sbtnHelp"), QStringLiteral("Help"),
                             QStringLiteral("glyph_help"), 638);
    connect(m_sbtnHelp, &QToolButton::clicked, this, &TMainForm::sbtnHelpClick);
}

void TMainForm::buildBottom()
{
    m_panbottom = add(new Panel(QStringLiteral("panbottom"), m_client));
    // Mouse tracking makes moves with no button held reach PointerSignals; a move over this strip
    // puts the link back to ClBlue.
    m_panbottom->setMouseTracking(true);
    connect(new PointerSignals(m_panbottom), &PointerSignals::moved, this,
            &TMainForm::panbottomMouseMove);
    m_labWebsite = add(new LinkLabel(QStringLiteral("labWebsite"), m_panbottom));
    m_labWebsite->move(0, 2);
    setTextColour(m_labWebsite, ClBlue);
    connect(m_labWebsite, &LinkLabel::clicked, this, &TMainForm::labWebsiteClick);
    connect(m_labWebsite, &LinkLabel::hovered, this, &TMainForm::labWebsiteMouseMove);

    m_panMain = add(new Panel(QStringLiteral("panMain"), m_client));
    m_panMarginLeft = add(new Panel(QStringLiteral("panMarginLeft"), m_panMain));
    const auto groupBox = [this](const QString& name) {
        auto* box = new QGroupBox(m_panMain);
        box->setObjectName(name);
        fillWithButtonFace(box);
        return add(box);
    };
    m_gpbCategory = groupBox(QStringLiteral("gpbCategory"));
    m_gpbDetail = groupBox(QStringLiteral("gpbDetail"));
    m_gpbDetail->setMouseTracking(true);
    connect(new PointerSignals(m_gpbDetail), &PointerSignals::moved, this,
            &TMainForm::gpbDetailMouseMove);
    m_panMarginRight = add(new Panel(QStringLiteral("panMarginRight"), m_panMain));

    // The splitter reads the column width, gets its largest allowed width and reports each new
    // width to the setter; with a 679-pixel main strip the largest width is 679 - MinSize - 26.
    m_splitter = add(new Splitter(
        QStringLiteral("Splitter1"), m_panMain, [this] { return m_categoryWidth; },
        [this] { return m_panMain->width() - Splitter::MinSize - 2 * MarginWidth - SplitterWidth; },
        [this](int width) {
            m_categoryWidth = width;
            alignControls();
            // Docking first, so the pane widths below come from the detail box's new width.
            Splitter1Moved();
        }));
}

void TMainForm::buildCategories()
{
    m_panCategory = add(new Panel(QStringLiteral("panCategory"), m_gpbCategory, Qt::white));
    // 189 wide, so the 188-pixel tiles placed at x 1 fit inside it; its width later follows the
    // column in Splitter1Moved.
    m_panCategory->setGeometry(2, 6, 189, 449);
    setTag(m_panCategory, SkinDisabledTag);
    for (const launcher::CategoryEntry& entry : TaskCatalogue::categories()) {
        auto* tile = add(new CategoryTile(entry, m_panCategory));
        tile->setGeometry(1, entry.top, CategoryTileWidth, CategoryTileHeight);
        tile->addPart(
            add(picture(entry.iconName, tile, QPoint(entry.iconName == "imgData" ? 73 : 69, 3))));
        auto* caption =
            add(makeLabel(elementName(entry.captionName), fromAnsi(entry.caption), tile, {}));
        fitToText(caption);
        // Centres the caption on the tile: a 60-pixel caption goes to x (188 - 60) / 2 = 64.
        caption->move((CategoryTileWidth - caption->width()) / 2, 57);
        tile->addPart(caption);
        // The marker takes no clicks: it is no part of the tile's.
        auto* marker =
            add(new Picture(elementName(entry.markerName), QStringLiteral("arrow"), tile));
        marker->setGeometry(QRect(QPoint(172, 30), artwork::ArrowBox));
        tile->setVisible(entry.shown);
        // The tile reports its catalogue entry; the core picks the category by that entry's tile
        // name.
        connect(tile, &Tile::clicked, this, [this, &entry] { panDataClick(entry); });
        m_categoryTiles.append(tile);
    }
}

void TMainForm::buildTasks()
{
    for (const std::string_view paneName : TaskCatalogue::panes()) {
        auto* pane = add(new TaskPane(
            *TaskCatalogue::categoryOfPane(paneName),
            [this](TaskPane& built) { buildTaskTiles(built); }, m_gpbDetail));
        pane->setGeometry(PaneLeft, PaneTop, 457, 449);
        // Every pane starts hidden; the core's rules decide which one shows, through
        // setPaneVisible.
        pane->hide();
        m_panes.append(pane);
    }
}

void TMainForm::buildTaskTiles(TaskPane& pane)
{
    QFont titleFont = font();
    // The title is the window font in bold; the two lines under it keep the plain font.
    titleFont.setBold(true);
    for (const launcher::TaskEntry* task : TaskCatalogue::tasksOfPane(pane.category().paneName)) {
        auto* tile = add(new TaskTile(*task, &pane));
        // Each tile spans the pane's width at the top the catalogue gives the task.
        tile->setGeometry(0, task->top, pane.width(), launcher::TaskTileHeight);
        tile->addPart(add(picture(task->iconName, tile, QPoint(8, 8))));
        auto* title =
            makeLabel(elementName(task->titleName), fromAnsi(task->title), tile, QPoint(72, 10));
        title->setFont(titleFont);
        setTextColour(title, WindowText);
        tile->addPart(add(title));
        tile->addPart(add(
            makeLabel(elementName(task->line1Name), fromAnsi(task->line1), tile, QPoint(72, 27))));
        tile->addPart(add(
            makeLabel(elementName(task->line2Name), fromAnsi(task->line2), tile, QPoint(72, 43))));
        // The catalogue decides which tiles show; the keyboard navigation never focuses hidden
        // ones.
        tile->setVisible(task->shown);
        connect(tile, &Tile::clicked, this, [this, task] { taskTileClick(*task); });
        connect(tile, &TaskTile::hovered, this, [this, task] { taskTileMouseMove(*task); });
        pane.addTile(tile);
    }
}

// At design size: top strip 0-70, bottom strip from 527, main strip 457 high, column at x 10 and
// 193 wide, splitter at 203, detail box from 209 and 679 - 10 - 209 = 460 wide, right margin at
// 669.
void TMainForm::alignControls()
{
    const int width = m_client->width();
    const int height = m_client->height();
    m_pantop->setGeometry(0, 0, width, TopHeight);
    // The max keeps the bottom strip below the top one when the client is less than 88 pixels
    // high.
    m_panbottom->setGeometry(0, std::max(TopHeight, height - BottomHeight), width, BottomHeight);
    const int mainHeight = std::max(0, height - TopHeight - BottomHeight);
    m_panMain->setGeometry(0, TopHeight, width, mainHeight);

    m_panMarginLeft->setGeometry(0, 0, MarginWidth, mainHeight);
    m_gpbCategory->setGeometry(MarginWidth, 0, m_categoryWidth, mainHeight);
    m_splitter->setGeometry(MarginWidth + m_categoryWidth, 0, SplitterWidth, mainHeight);
    m_panMarginRight->setGeometry(std::max(0, width - MarginWidth), 0, MarginWidth, mainHeight);
    const int detailLeft = MarginWidth + m_categoryWidth + SplitterWidth;
    m_gpbDetail->setGeometry(detailLeft, 0, std::max(0, width - MarginWidth - detailLeft),
                             mainHeight);
}

void TMainForm::FormResize()
{
    for (TaskPane* pane : m_panes) {
        // Panes are 8 pixels shorter and 3 narrower than the detail box: 457 high and 460 wide
        // give the design 449 and 457.
        pane->resize(pane->width(), std::max(0, m_gpbDetail->height() - 8));
        pane->setWidth(m_gpbDetail->width() - 3);
    }
    m_panCategory->resize(m_panCategory->width(), std::max(0, m_gpbCategory->height() - 8));
}

void TMainForm::Splitter1Moved()
{
    for (TaskPane* pane : m_panes) {
        pane->setWidth(m_gpbDetail->width() - 3);
    }
    // A closed column leaves nothing of the white panel to see.
    m_panCategory->resize(std::max(0, m_gpbCategory->width() - 4), m_panCategory->height());
}

QWidget* TMainForm::element(std::string_view name) const
{
    if (QWidget* widget = m_elements.value(elementName(name), nullptr)) {
        return widget;
    }
    // A task's elements come with its pane's tiles.
    if (const launcher::TaskEntry* task = TaskCatalogue::taskOfElement(name)) {
        // Builds the tiles of the pane the task belongs to, then looks the name up again, as
        // building has just listed the task's elements; with no such pane it returns nullptr.
        if (auto* pane = qobject_cast<TaskPane*>(m_elements.value(elementName(task->paneName)))) {
            pane->buildTiles();
            return m_elements.value(elementName(name), nullptr);
        }
    }
    return nullptr;
}

Panel* TMainForm::panel(std::string_view name) const
{
    return qobject_cast<Panel*>(element(name));
}

launcher::Colour TMainForm::tileColour(std::string_view tile) const
{
    const Panel* widget = panel(tile);
    // An unknown tile is never selected, so the rules go on and find no pane for it.
    return widget == nullptr ? launcher::PlainTileColour : toColour(widget->colour());
}

void TMainForm::setTileColours(std::string_view tile, launcher::Colour background,
                               launcher::Colour font)
{
    if (Panel* widget = panel(tile)) {
        widget->setColour(toQColor(background));
        widget->setFontColour(toQColor(font));
    }
}

void TMainForm::setLabelFontColour(std::string_view label, launcher::Colour font)
{
    if (QWidget* widget = element(label)) {
        setTextColour(widget, toQColor(font));
    }
}

void TMainForm::setPaneVisible(std::string_view pane, bool visible)
{
    if (QWidget* widget = element(pane)) {
        widget->setVisible(visible);
    }
}

void TMainForm::panDataClick(const launcher::CategoryEntry& category)
{
    CategoryTile* before = m_tiles->selectedCategory();
    // The core's selection rule runs between reading the selection and reporting it, so the
    // TileSet can compare the category before with the one after.
    launcher::SelectCategory(*this, category.tileName);
    m_tiles->selectionRuleApplied(before);
}

void TMainForm::taskTileClick(const launcher::TaskEntry& task)
{
    m_watcher.LaunchComponent(task);
}

void TMainForm::taskTileMouseMove(const launcher::TaskEntry& task)
{
    launcher::HighlightTask(*this, task.tileName);
}

void TMainForm::sbtnAboutClick()
{
    // The About window is set after construction with setAboutForm; a click before that does
    // nothing.
    if (m_about != nullptr) {
        m_about->show();
    }
}

void TMainForm::sbtnHelpClick()
{
    launcher::OpenHelpFile(m_shell, m_suite);
}

void TMainForm::labWebsiteClick()
{
    m_shell.shellOpen(m_suite.webAddress, {});
}

void TMainForm::labWebsiteMouseMove()
{
    // The lighter colour stays until the pointer moves over the bottom strip or the detail box,
    // which set ClBlue again.
    setTextColour(m_labWebsite, LinkHoverColour);
}

void TMainForm::panbottomMouseMove()
{
    setTextColour(m_labWebsite, ClBlue);
}

void TMainForm::gpbDetailMouseMove()
{
    setTextColour(m_labWebsite, ClBlue);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        alignControls();
        FormResize();
    }
    // Returns false, so the client still handles its own resize after the docking has run.
    return false;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is centred on the primary screen's free area only at its first showing; later
    // showings keep where the user put it.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    CategoryTile* before = m_tiles->selectedCategory();
    // Runs on every showing; m_tag is handed to the core as the once-flag of the first one.
    launcher::FormShow(*this, m_tag);
    m_tiles->selectionRuleApplied(before);
}

} // namespace windows
