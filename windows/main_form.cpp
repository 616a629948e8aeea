#include "windows/main_form.h"

#include <algorithm>
#include <tuple>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "launcher/help_document.h"
#include "launcher/task_catalogue.h"
#include "resources/artwork.h"
#include "windows/about_form.h"
#include "windows/keyboard_navigation.h"
#include "windows/picture.h"
#include "windows/press_record.h"
#include "windows/skin/skin_engine.h"
#include "windows/splitter.h"
#include "windows/text.h"
#include "windows/tile_accessibility.h"
#include "windows/vcl.h"

namespace windows {
namespace {

using launcher::TaskCatalogue;

constexpr int TopHeight = 70;
constexpr int BottomHeight = 18;
constexpr int MarginWidth = 10;
constexpr int SplitterWidth = 6;
constexpr int CategoryTileWidth = 188;
constexpr int CategoryTileHeight = 75;
constexpr int PaneLeft = 1;
constexpr int PaneTop = 6;
constexpr int WebsiteRight = 665;

QString qname(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Qt has no integral colour value of its own; the core compares platform values.
launcher::Colour toColour(const QColor& colour)
{
    if (colour == WindowText) {
        return launcher::WindowTextColour;
    }
    return static_cast<launcher::Colour>(colour.red()) |
           (static_cast<launcher::Colour>(colour.green()) << 8U) |
           (static_cast<launcher::Colour>(colour.blue()) << 16U);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

Picture* picture(std::string_view name, QWidget* parent, QPoint at)
{
    const QString element = qname(name);
    const auto icon = artwork::iconOf(element);
    auto* widget = new Picture(element, icon ? icon->name : QString(), parent);
    widget->setGeometry(QRect(at, icon ? icon->box : QSize(48, 48)));
    return widget;
}

// The fifteen task handlers, by the tile they serve.
using TaskHandler = void (TMainForm::*)();
struct TaskBinding {
    std::string_view tile;
    TaskHandler click;
};
constexpr TaskBinding TaskBindings[] = {
    {"panDataCD", &TMainForm::panDataCDClick},
    {"panDataDVD", &TMainForm::panDataDVDClick},
    {"panDataBD", &TMainForm::panDataBDClick},
    {"panAudioCD", &TMainForm::panAudioCDClick},
    {"panAudioCompressor", &TMainForm::panAudioCompressorClick},
    {"panAudioRipper", &TMainForm::panAudioRipperClick},
    {"panVideoVCD", &TMainForm::panVideoVCDClick},
    {"panVideoSVCD", &TMainForm::panVideoSVCDClick},
    {"panVideoDVD", &TMainForm::panVideoDVDClick},
    {"panISOBurn", &TMainForm::panISOBurnClick},
    {"panISOBuild", &TMainForm::panISOBuildClick},
    {"panISOGrab", &TMainForm::panISOGrabClick},
    {"panISOOpen", &TMainForm::panISOOpenClick},
    {"panEraseDisc", &TMainForm::panEraseDiscClick},
    {"panDiscInformation", &TMainForm::panDiscInformationClick},
};

// The six pointer-move handlers, by the pane whose tiles they serve.
using MoveHandler = void (TMainForm::*)(std::string_view);
struct MoveBinding {
    std::string_view pane;
    MoveHandler move;
};
constexpr MoveBinding MoveBindings[] = {
    {"panDataDetail", &TMainForm::panDataCDMouseMove},
    {"panAudioDetail", &TMainForm::panAudioCDMouseMove},
    {"panVideoDetail", &TMainForm::panVideoVCDMouseMove},
    {"panISODetail", &TMainForm::panISOBurnMouseMove},
    {"panEraseDetail", &TMainForm::panEraseDiscMouseMove},
    {"panDiscInfoDetail", &TMainForm::panDiscInformationMouseMove},
};

} // namespace

TMainForm::TMainForm(platform::OsServices& os, QWidget* parent)
    : QWidget(parent), m_timer(new QTimer(this)), m_presses(new PressRecord(this)),
      m_desktop(*this, *m_timer), m_platform(os, m_desktop), m_watcher(m_platform, m_suite)
{
    setObjectName(QStringLiteral("MainForm"));
    setFont(windowFont());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, BtnFace);
    setPalette(background);
    setWindowIcon(artwork::appIcon());

    // The elements stand in a client widget of their own, so a frame drawn around them by the
    // skin leaves their coordinates alone.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("clientArea"));
    layout->addWidget(m_client);
    m_client->installEventFilter(this);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &TMainForm::Timer1Timer);

    buildTop();
    buildBottom();
    buildCategories();
    buildTasks();
    FormCreate();

    resize(DesignClientSize);
    m_client->resize(DesignClientSize);
    // Laid out once before the first showing, so nothing is ever seen at another size.
    alignControls();
    FormResize();

    new KeyboardNavigation(*this);
    setUpAccessibility(*this);
    // The blue skin of every window and dialog of the program, this one's included.
    new SkinEngine(this);
}

TMainForm::~TMainForm() = default;

template <typename T> T* TMainForm::add(T* widget)
{
    // Elements never hand pointer events on to their parents: a label inside a tile is not
    // the tile.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(this);
    m_elements.insert(widget->objectName(), widget);
    return widget;
}

void TMainForm::FormCreate()
{
    m_suite = launcher::ReadStartupValues(m_platform).suite;
    const QString helpFile = fromAnsi(m_suite.helpFile);
    setProperty("helpFile", helpFile);
    qApp->setProperty("helpFile", helpFile);
    QCoreApplication::setApplicationName(fromAnsi(m_suite.productName));
    setWindowTitle(fromAnsi(m_suite.productName + " V" + m_suite.versionText));
    m_labWebsite->setText(fromAnsi(m_suite.webAddress));
    m_labWebsite->adjustSize();
    m_labWebsite->move(WebsiteRight - m_labWebsite->width(), 2);
    for (const std::string_view pane : TaskCatalogue::panes()) {
        QWidget* widget = element(pane);
        widget->move(widget->x(), PaneTop);
    }
}

void TMainForm::buildTop()
{
    m_pantop = add(new Panel(QStringLiteral("pantop"), m_client));
    add(new Picture(QStringLiteral("imgBanner"), QStringLiteral("banner"), m_pantop))
        ->setGeometry(10, 4, 655, 65);
    auto* version = add(
        makeLabel(QStringLiteral("labVersion"), QStringLiteral("V1.8"), m_pantop, QPoint(548, 12)));
    setTextColour(version, Qt::white);

    const auto glyphButton = [this](const QString& name, const QString& glyph, int left) {
        auto* button = new QToolButton(m_pantop);
        button->setObjectName(name);
        add(button);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(left, 43, 22, 23);
        button->setIconSize(artwork::GlyphBox);
        button->setIcon(QIcon(artwork::pixmap(glyph, artwork::GlyphBox, qApp->devicePixelRatio())));
        return button;
    };
    QToolButton* about =
        glyphButton(QStringLiteral("sbtnAbout"), QStringLiteral("glyph_about"), 610);
    about->setToolTip(QStringLiteral("About"));
    connect(about, &QToolButton::clicked, this, &TMainForm::sbtnAboutClick);
    QToolButton* help = glyphButton(QStringLiteral("sbtnHelp"), QStringLiteral("glyph_help"), 638);
    help->setToolTip(QStringLiteral("Help"));
    connect(help, &QToolButton::clicked, this, &TMainForm::sbtnHelpClick);
}

void TMainForm::buildBottom()
{
    m_panbottom = add(new Panel(QStringLiteral("panbottom"), m_client));
    m_panbottom->setMouseTracking(true);
    m_labWebsite =
        add(makeLabel(QStringLiteral("labWebsite"), QString(), m_panbottom, QPoint(0, 2)));
    m_labWebsite->setMouseTracking(true);
    m_labWebsite->setCursor(Qt::PointingHandCursor);
    setTextColour(m_labWebsite, ClBlue);

    m_panMain = add(new Panel(QStringLiteral("panMain"), m_client));
    m_panMarginLeft = add(new Panel(QStringLiteral("panMarginLeft"), m_panMain));
    m_gpbCategory = add(new QGroupBox(m_panMain));
    m_gpbDetail = add(new QGroupBox(m_panMain));
    m_panMarginRight = add(new Panel(QStringLiteral("panMarginRight"), m_panMain));
    m_gpbCategory->setObjectName(QStringLiteral("gpbCategory"));
    m_gpbDetail->setObjectName(QStringLiteral("gpbDetail"));
    m_elements.insert(m_gpbCategory->objectName(), m_gpbCategory);
    m_elements.insert(m_gpbDetail->objectName(), m_gpbDetail);
    for (QGroupBox* box : {m_gpbCategory, m_gpbDetail}) {
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, BtnFace);
        box->setPalette(palette);
    }
    m_gpbDetail->setMouseTracking(true);

    m_splitter = add(new Splitter(
        QStringLiteral("Splitter1"), m_panMain, [this] { return m_categoryWidth; },
        [this] { return m_panMain->width() - Splitter::MinSize - 2 * MarginWidth - SplitterWidth; },
        [this](int width) {
            m_categoryWidth = width;
            alignControls();
            Splitter1Moved();
        }));
}

void TMainForm::buildCategories()
{
    m_panCategory = add(new Panel(QStringLiteral("panCategory"), m_gpbCategory, Qt::white));
    m_panCategory->setGeometry(2, 6, 189, 449);
    setTag(m_panCategory, SkinDisabledTag);
    for (const launcher::CategoryEntry& entry : TaskCatalogue::categories()) {
        auto* tile = add(new Panel(qname(entry.tileName), m_panCategory, Qt::white));
        tile->setGeometry(1, entry.top, CategoryTileWidth, CategoryTileHeight);
        tile->setFontColour(WindowText);
        setTag(tile, SkinDisabledTag);
        add(picture(entry.iconName, tile, QPoint(entry.iconName == "imgData" ? 73 : 69, 3)));
        auto* caption = add(makeLabel(qname(entry.captionName), fromAnsi(entry.caption), tile, {}));
        caption->move((CategoryTileWidth - caption->width()) / 2, 57);
        auto* marker = add(new Picture(qname(entry.markerName), QStringLiteral("arrow"), tile));
        marker->setGeometry(QRect(QPoint(172, 30), artwork::ArrowBox));
        tile->setVisible(entry.shown);
    }
}

void TMainForm::buildTasks()
{
    QFont titleFont = font();
    titleFont.setBold(true);
    for (const std::string_view paneName : TaskCatalogue::panes()) {
        auto* pane = add(new Panel(qname(paneName), m_gpbDetail, Qt::white));
        pane->setGeometry(PaneLeft, PaneTop, 457, 449);
        setTag(pane, SkinDisabledTag);
        pane->hide();
        for (const launcher::TaskEntry* task : TaskCatalogue::tasksOfPane(paneName)) {
            auto* tile = add(new Panel(qname(task->tileName), pane, Qt::white));
            tile->setGeometry(0, task->top, pane->width(), launcher::TaskTileHeight);
            tile->setFontColour(WindowText);
            tile->setMouseTracking(true);
            setTag(tile, SkinDisabledTag);
            add(picture(task->iconName, tile, QPoint(8, 8)));
            auto* title = new QLabel(tile);
            title->setFont(titleFont);
            title->setObjectName(qname(task->titleName));
            title->setText(fromAnsi(task->title));
            title->move(72, 10);
            setTextColour(add(title), WindowText);
            for (const auto& [name, text, top] : {std::tuple(task->line1Name, task->line1, 27),
                                                  std::tuple(task->line2Name, task->line2, 43)}) {
                auto* line = new QLabel(fromAnsi(text), tile);
                line->setObjectName(qname(name));
                line->move(72, top);
                add(line);
            }
            tile->setVisible(task->shown);
        }
        // Sizing a label lays out its text, most of the cost of the tiles; five of the six
        // panes are hidden in the first frame.
        m_unsizedPanes.insert(pane);
    }
}

void TMainForm::alignControls()
{
    const int width = m_client->width();
    const int height = m_client->height();
    m_pantop->setGeometry(0, 0, width, TopHeight);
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

void TMainForm::setPaneWidth(Panel* pane, int width)
{
    pane->resize(std::max(0, width), pane->height());
    // Task tiles are docked to the pane's top and so follow its width.
    for (QObject* child : pane->children()) {
        if (auto* tile = qobject_cast<Panel*>(child)) {
            tile->resize(pane->width(), tile->height());
        }
    }
}

void TMainForm::FormResize()
{
    for (const std::string_view name : TaskCatalogue::panes()) {
        Panel* pane = panel(name);
        pane->resize(pane->width(), std::max(0, m_gpbDetail->height() - 8));
        setPaneWidth(pane, m_gpbDetail->width() - 3);
    }
    m_panCategory->resize(m_panCategory->width(), std::max(0, m_gpbCategory->height() - 8));
}

void TMainForm::Splitter1Moved()
{
    for (const std::string_view name : TaskCatalogue::panes()) {
        setPaneWidth(panel(name), m_gpbDetail->width() - 3);
    }
    // A closed column leaves nothing of the white panel to see.
    m_panCategory->resize(std::max(0, m_gpbCategory->width() - 4), m_panCategory->height());
}

QWidget* TMainForm::element(std::string_view name) const
{
    return m_elements.value(qname(name), nullptr);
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

void TMainForm::panDataClick(std::string_view element)
{
    launcher::SelectCategory(*this, element);
}

void TMainForm::launch(std::string_view tile)
{
    if (const launcher::TaskEntry* task = TaskCatalogue::task(tile)) {
        m_watcher.LaunchComponent(*task);
    }
}

void TMainForm::panDataCDClick()
{
    launch("panDataCD");
}
void TMainForm::panDataDVDClick()
{
    launch("panDataDVD");
}
void TMainForm::panDataBDClick()
{
    launch("panDataBD");
}
void TMainForm::panAudioCDClick()
{
    launch("panAudioCD");
}
void TMainForm::panAudioCompressorClick()
{
    launch("panAudioCompressor");
}
void TMainForm::panAudioRipperClick()
{
    launch("panAudioRipper");
}
void TMainForm::panVideoVCDClick()
{
    launch("panVideoVCD");
}
void TMainForm::panVideoSVCDClick()
{
    launch("panVideoSVCD");
}
void TMainForm::panVideoDVDClick()
{
    launch("panVideoDVD");
}
void TMainForm::panISOBurnClick()
{
    launch("panISOBurn");
}
void TMainForm::panISOBuildClick()
{
    launch("panISOBuild");
}
void TMainForm::panISOGrabClick()
{
    launch("panISOGrab");
}
void TMainForm::panISOOpenClick()
{
    launch("panISOOpen");
}
void TMainForm::panEraseDiscClick()
{
    launch("panEraseDisc");
}
void TMainForm::panDiscInformationClick()
{
    launch("panDiscInformation");
}

void TMainForm::panDataCDMouseMove(std::string_view tile)
{
    launcher::HighlightTask(*this, tile);
}
void TMainForm::panAudioCDMouseMove(std::string_view tile)
{
    launcher::HighlightTask(*this, tile);
}
void TMainForm::panVideoVCDMouseMove(std::string_view tile)
{
    launcher::HighlightTask(*this, tile);
}
void TMainForm::panISOBurnMouseMove(std::string_view tile)
{
    launcher::HighlightTask(*this, tile);
}
void TMainForm::panEraseDiscMouseMove(std::string_view tile)
{
    launcher::HighlightTask(*this, tile);
}
void TMainForm::panDiscInformationMouseMove(std::string_view tile)
{
    launcher::HighlightTask(*this, tile);
}

void TMainForm::Timer1Timer()
{
    m_watcher.tick();
}

void TMainForm::sbtnAboutClick()
{
    if (m_about != nullptr) {
        m_about->show();
    }
}

void TMainForm::sbtnHelpClick()
{
    launcher::OpenHelpFile(m_platform, m_suite);
}

void TMainForm::labWebsiteClick()
{
    m_platform.shellOpen(m_suite.webAddress, {});
}

void TMainForm::labWebsiteMouseMove()
{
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

bool TMainForm::clickTile(std::string_view tile)
{
    if (TaskCatalogue::category(tile) != nullptr) {
        panDataClick(tile);
        return true;
    }
    for (const TaskBinding& binding : TaskBindings) {
        if (binding.tile == tile) {
            (this->*binding.click)();
            return true;
        }
    }
    return false;
}

void TMainForm::onClick(QWidget* widget)
{
    if (widget == m_labWebsite) {
        labWebsiteClick();
        return;
    }
    const QByteArray name = widget->objectName().toLatin1();
    const std::string_view elementName(name.constData(), static_cast<std::size_t>(name.size()));
    for (const launcher::CategoryEntry& entry : TaskCatalogue::categories()) {
        if (elementName == entry.tileName || elementName == entry.iconName ||
            elementName == entry.captionName) {
            // The rules resolve an icon or caption to its tile themselves.
            panDataClick(elementName);
            return;
        }
    }
    for (const launcher::TaskEntry& task : TaskCatalogue::tasks()) {
        if (elementName == task.tileName || elementName == task.iconName ||
            elementName == task.titleName || elementName == task.line1Name ||
            elementName == task.line2Name) {
            clickTile(task.tileName);
            return;
        }
    }
}

void TMainForm::onMouseMove(QWidget* widget)
{
    if (widget == m_labWebsite) {
        labWebsiteMouseMove();
    } else if (widget == m_panbottom) {
        panbottomMouseMove();
    } else if (widget == m_gpbDetail) {
        gpbDetailMouseMove();
    } else if (const auto* tile = qobject_cast<Panel*>(widget)) {
        const QByteArray name = tile->objectName().toLatin1();
        const launcher::TaskEntry* task = TaskCatalogue::task(std::string_view(name.constData()));
        if (task == nullptr) {
            return;
        }
        for (const MoveBinding& binding : MoveBindings) {
            if (binding.pane == task->paneName) {
                (this->*binding.move)(task->tileName);
            }
        }
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && m_unsizedPanes.remove(watched)) {
        for (QLabel* label : watched->findChildren<QLabel*>())
            label->adjustSize();
    }
    if (watched == m_client) {
        if (event->type() == QEvent::Resize) {
            alignControls();
            FormResize();
        }
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Filters see events before the widget drops them for being disabled, as it is while the
    // About window is open.
    if (widget == nullptr || !widget->isEnabled()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pressed = widget;
            m_lastPressed = widget;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Qt pairs a press with the one before it wherever that went, also before the window
            // last stepped aside. Only after a press on this element in this showing is it the
            // second press of a double click, whose first press has made the click already.
            const bool second = m_lastPressed == widget && m_presses->previous() == widget;
            m_pressed = second ? nullptr : widget;
            m_lastPressed = widget;
        }
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        // A click is a press and a release of the left button over the same element.
        const bool click =
            m_pressed == widget && widget->rect().contains(mouse->position().toPoint());
        m_pressed = nullptr;
        if (click) {
            onClick(widget);
        }
        break;
    }
    case QEvent::MouseMove:
        onMouseMove(widget);
        break;
    default:
        break;
    }
    return false;
}

void TMainForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_pressed = nullptr;
    m_lastPressed = nullptr;
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    launcher::FormShow(*this, m_tag);
}

} // namespace windows
