/*
 * Builds demonstration windows as plain widget trees for skin tests: a main window, an About
 * dialog, a window of controls and a message box. Each window gets a zero-margin vertical layout
 * holding one named client widget, and clientOf reads that client back as the layout's first item.
 * Small helpers create named labels, group boxes and Panel tiles. Every element gets an object
 * name, so a test can reach it with findChild. Pictures are drawn once, at the parent's pixel
 * ratio at the moment they are built.
 */
#include "demo_windows.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "resources/artwork.h"
#include "windows/look.h"
#include "windows/panel.h"
#include "windows/skin/skin_tag.h"

namespace skindemo {

namespace {

using windows::Panel;

const QColor White{255, 255, 255};
const QColor Highlight{120, 169, 241};

// The client is the first and only item of the window's layout, which clientOf relies on. The
// window's Window palette role becomes BtnFace, so the client area shows that colour around its
// children.
QWidget* frameWindow(QWidget* window, const QString& clientName)
{
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* client = new QWidget(window);
    client->setObjectName(clientName);
    layout->addWidget(client);
    QPalette background = window->palette();
    background.setColor(QPalette::Window, windows::BtnFace);
    window->setPalette(background);
    window->setWindowIcon(artwork::appIcon());
    return client;
}

// The pixmap is built at the box size and at the parent's devicePixelRatioF read at this moment,
// so parent must not be null. A later change of ratio does not redraw it. The fixed size makes the
// label exactly the box whatever the pixmap measures.
QLabel* picture(const QString& name, const QString& artName, QSize box, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(artwork::pixmap(artName, box, parent->devicePixelRatioF()));
    label->setFixedSize(box);
    return label;
}

// The label is neither moved nor resized here; each caller places it.
QLabel* text(const QString& name, const QString& content, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setObjectName(name);
    return label;
}

// Auto-fill is needed for the BtnFace set in the palette to be painted behind the box.
QGroupBox* groupBox(const QString& name, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, windows::BtnFace);
    box->setPalette(colours);
    return box;
}

// Gives a white, SkinDisabledTag-tagged Panel a fixed height only; its width comes from the layout
// unless the caller fixes it.
Panel* tile(const QString& name, QWidget* parent, int height)
{
    auto* panel = new Panel(name, parent, White);
    windows::setTag(panel, windows::SkinDisabledTag);
    panel->setFixedHeight(height);
    return panel;
}

// Builds a 188 by 75 tile. The icon appears only when iconOf knows the name, and an unknown name
// still gets its caption and arrow.
void addCategoryTile(QVBoxLayout* column, const QString& name, const QString& iconName,
                     const QString& caption, bool selected)
{
    Panel* panel = tile(name, column->parentWidget(), 75);
    panel->setFixedWidth(188);
    if (selected) {
        panel->setColour(Highlight);
        panel->setFontColour(White);
    }
    if (const auto art = artwork::iconOf(iconName)) {
        QLabel* icon = picture(iconName, art->name, art->box, panel);
        icon->move(69, 3);
    }
    // mid(3) drops the first three characters, so "panData" gives "labData" here and "arrowData"
    // for the arrow.
    QLabel* label = text(QStringLiteral("lab") + name.mid(3), caption, panel);
    label->adjustSize();
    // Centres the caption across the 188-pixel tile: a label 60 wide lands at x 64.
    label->move((188 - label->width()) / 2, 57);
    auto* arrow = picture(QStringLiteral("arrow") + name.mid(3), QStringLiteral("arrow"),
                          artwork::ArrowBox, panel);
    arrow->move(172, 30);
    column->addWidget(panel);
}

// Task tiles are 66 high with layout-given width. The icon sits at (8, 8) and the three texts sit
// at x 72. Child names add a suffix to the tile name, such as "panDataCDTitle".
void addTaskTile(QVBoxLayout* pane, const QString& name, const QString& iconName,
                 const QString& title, const QString& line1, const QString& line2)
{
    Panel* panel = tile(name, pane->parentWidget(), 66);
    if (const auto art = artwork::iconOf(iconName)) {
        QLabel* icon = picture(iconName, art->name, art->box, panel);
        icon->move(8, 8);
    }
    QLabel* heading = text(name + QStringLiteral("Title"), title, panel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->move(72, 10);
    text(name + QStringLiteral("Line1"), line1, panel)->move(72, 27);
    text(name + QStringLiteral("Line2"), line2, panel)->move(72, 43);
    pane->addWidget(panel);
}

} // namespace

// Only valid for windows built through frameWindow; any other window may lack the layout or its
// first widget item.
QWidget* clientOf(QWidget* window)
{
    return window->layout()->itemAt(0)->widget();
}

// Stacks a 70-high top panel, a middle panel that takes all spare height and an 18-high bottom
// panel.
QWidget* makeMainWindow(QWidget* parent)
{
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName(QStringLiteral("MainForm"));
    window->setWindowTitle(QStringLiteral("Korvalen Vorerer"));
    QWidget* client = frameWindow(window, QStringLiteral("mainClient"));
    auto* rows = new QVBoxLayout(client);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* top = new Panel(QStringLiteral("pantop"), client);
    top->setFixedHeight(70);
    picture(QStringLiteral("imgBanner"), QStringLiteral("banner"), artwork::BannerBox, top)
        ->move(10, 4);
    QLabel* version = text(QStringLiteral("labVersion"), QStringLiteral("V1.8"), top);
    QPalette white = version->palette();
    white.setColor(QPalette::WindowText, White);
    version->setPalette(white);
    version->move(548, 12);
    // Places the buttons from x 610, 28 apart: About at 610 and Help at 638, each 22 by 23 at y
    // 43. Their artwork names become "glyph_about" and "glyph_help".
    int left = 610;
    for (const QString& name : {QStringLiteral("About"), QStringLiteral("Help")}) {
        auto* button = new QToolButton(top);
        button->setObjectName(QStringLiteral("sbtn") + name);
        button->setAutoRaise(true);
        button->setIcon(QIcon(artwork::pixmap(QStringLiteral("glyph_") + name.toLower(),
                                              artwork::GlyphBox, top->devicePixelRatioF())));
        button->setIconSize(artwork::GlyphBox);
        button->setGeometry(left, 43, 22, 23);
        left += 28;
    }
    rows->addWidget(top);

    auto* main = new Panel(QStringLiteral("panMain"), client);
    auto* columns = new QHBoxLayout(main);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto* marginLeft = new Panel(QStringLiteral("panMarginLeft"), main);
    marginLeft->setFixedWidth(10);
    columns->addWidget(marginLeft);

    // The 193-wide category box holds a white column with four tiles. The trailing stretch keeps
    // the tiles packed at the top, and only the first tile is selected.
    QGroupBox* category = groupBox(QStringLiteral("gpbCategory"), main);
    category->setFixedWidth(193);
    auto* categoryInset = new QVBoxLayout(category);
    categoryInset->setContentsMargins(2, 6, 2, 2);
    auto* categoryColumn = new Panel(QStringLiteral("panCategory"), category, White);
    windows::setTag(categoryColumn, windows::SkinDisabledTag);
    categoryInset->addWidget(categoryColumn);
    auto* tiles = new QVBoxLayout(categoryColumn);
    tiles->setContentsMargins(1, 0, 0, 0);
    tiles->setSpacing(0);
    addCategoryTile(tiles, QStringLiteral("panData"), QStringLiteral("imgData"),
                    QStringLiteral("Data CD / DVD / Blue-ray"), true);
    addCategoryTile(tiles, QStringLiteral("panISO"), QStringLiteral("imgISO"),
                    QStringLiteral("ISO Image"), false);
    addCategoryTile(tiles, QStringLiteral("panErase"), QStringLiteral("imgErase"),
                    QStringLiteral("Erase Disc"), false);
    addCategoryTile(tiles, QStringLiteral("panDiscInfo"), QStringLiteral("imgDiscInfo"),
                    QStringLiteral("Disc Informaion"), false);
    tiles->addStretch();
    columns->addWidget(category);
    // Leaves a 6-pixel gap between the category box and the detail box.
    columns->addSpacing(6);

    QGroupBox* detail = groupBox(QStringLiteral("gpbDetail"), main);
    auto* detailInset = new QVBoxLayout(detail);
    detailInset->setContentsMargins(1, 6, 2, 2);
    auto* pane = new Panel(QStringLiteral("panDataDetail"), detail, White);
    windows::setTag(pane, windows::SkinDisabledTag);
    detailInset->addWidget(pane);
    auto* tasks = new QVBoxLayout(pane);
    tasks->setContentsMargins(0, 0, 0, 0);
    tasks->setSpacing(0);
    addTaskTile(tasks, QStringLiteral("panDataCD"), QStringLiteral("imgDataCD"),
                QStringLiteral("Data CD"),
                QStringLiteral("Create a standard data CD disc which can be used to store all "
                               "types of files"),
                QStringLiteral("and folders. The disc can be read on all Windows Systems."));
    addTaskTile(tasks, QStringLiteral("panDataDVD"), QStringLiteral("imgDataDVD"),
                QStringLiteral("Data DVD"),
                QStringLiteral("Create a data DVD disc (DVD+/-R, DVD+/-RW) for storing all types "
                               "of files"),
                QStringLiteral("and folders. The DVD disc can be read on all Windows Systems."));
    addTaskTile(tasks, QStringLiteral("panDataBD"), QStringLiteral("imgDataBD"),
                QStringLiteral("Data Blue-ray Disc"),
                QStringLiteral("Create a blue-ray disc which can be used to store all types of "
                               "files and folders "),
                QStringLiteral("The blue-ray disc can be read on all Windows Systems."));
    // The task under the pointer, as the highlight rule leaves it.
    auto* highlighted = static_cast<Panel*>(tasks->itemAt(1)->widget());
    // Item 1 is the second task added, panDataDVD. The static_cast holds only while that item is a
    // Panel widget, so the order of the addTaskTile calls decides which tile is coloured.
    highlighted->setColour(Highlight);
    highlighted->setFontColour(White);
    tasks->addStretch();
    // Stretch factor 1 gives the detail box all the width the fixed-width columns leave over.
    columns->addWidget(detail, 1);
    auto* marginRight = new Panel(QStringLiteral("panMarginRight"), main);
    marginRight->setFixedWidth(10);
    columns->addWidget(marginRight);
    rows->addWidget(main, 1);

    auto* bottom = new Panel(QStringLiteral("panbottom"), client);
    bottom->setFixedHeight(18);
    auto* link = new QHBoxLayout(bottom);
    // A right margin of 679 - 665, that is 14 pixels, keeps the link off the window's right edge.
    link->setContentsMargins(0, 2, 679 - 665, 0);
    QLabel* website =
        text(QStringLiteral("labWebsite"), QStringLiteral("www.korvalen.example"), bottom);
    QPalette blue = website->palette();
    blue.setColor(QPalette::WindowText, windows::ClBlue);
    website->setPalette(blue);
    link->addStretch();
    link->addWidget(website);
    rows->addWidget(bottom);

    // MainClientSize comes from the header and sets the starting size after all rows are laid out.
    window->resize(MainClientSize);
    return window;
}

// Builds a dialog that stays on top, with a fixed-size client holding the banner at the origin,
// two text lines and a default OK button.
QWidget* makeAboutWindow(QWidget* parent)
{
    auto* window = new QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint);
    window->setObjectName(QStringLiteral("AboutForm"));
    window->setWindowTitle(QStringLiteral("About"));
    QWidget* client = frameWindow(window, QStringLiteral("aboutClient"));
    client->setFixedSize(AboutClientSize);
    // SetFixedSize makes the window take the client's fixed size and keeps it from being resized.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);

    picture(QStringLiteral("Image1"), QStringLiteral("about_banner"), artwork::AboutBannerBox,
            client)
        ->move(0, 0);
    text(QStringLiteral("labVersion"), QStringLiteral("Version 1.8"), client)->move(128, 139);
    text(QStringLiteral("Label2"), QStringLiteral("Windows95/98/ME/2000/NT/XP/2003/Vista"), client)
        ->move(44, 155);
    auto* ok = new QPushButton(QStringLiteral("OK"), client);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setGeometry(201, 256, 75, 25);
    ok->setDefault(true);
    // Clicking OK closes the window.
    QObject::connect(ok, &QPushButton::clicked, window, &QWidget::close);
    return window;
}

// Lays out one row of buttons in four states and a second row with a plain scroll area, a tagged
// scroll area and a lone vertical scroll bar.
QWidget* makeControlsWindow(QWidget* parent)
{
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName(QStringLiteral("ControlsForm"));
    window->setWindowTitle(QStringLiteral("Controls"));
    QWidget* client = frameWindow(window, QStringLiteral("controlsClient"));
    auto* rows = new QVBoxLayout(client);

    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* label;
    } kinds[] = {{"btnPlain", "Plain"},
                 {"btnDefault", "Default"},
                 {"btnDisabled", "Disabled"},
                 {"btnTagged", "Tagged"}};
    for (const auto& kind : kinds) {
        auto* button = new QPushButton(QString::fromLatin1(kind.label), client);
        button->setObjectName(QString::fromLatin1(kind.name));
        buttons->addWidget(button);
    }
    // These lookups run after the loop and depend on the names in the kinds table. A name missing
    // from it would make findChild return null.
    client->findChild<QPushButton*>(QStringLiteral("btnDefault"))->setDefault(true);
    client->findChild<QPushButton*>(QStringLiteral("btnDisabled"))->setEnabled(false);
    windows::setTag(client->findChild<QPushButton*>(QStringLiteral("btnTagged")),
                    windows::SkinDisabledTag);
    rows->addLayout(buttons);

    auto* areas = new QHBoxLayout;
    // Each 160 by 110 area holds 400 by 400 content with both bars always on, so both bars have a
    // range to scroll. The tagged area differs from the plain one only in its tag.
    for (const bool tagged : {false, true}) {
        auto* area = new QScrollArea(client);
        area->setObjectName(tagged ? QStringLiteral("taggedArea") : QStringLiteral("plainArea"));
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        auto* content = new QWidget;
        content->setFixedSize(400, 400);
        area->setWidget(content);
        area->setFixedSize(160, 110);
        if (tagged)
            windows::setTag(area, windows::SkinDisabledTag);
        areas->addWidget(area);
    }
    // The range 0 to 10 lets the lone bar move with no widget attached to it.
    auto* lone = new QScrollBar(Qt::Vertical, client);
    lone->setObjectName(QStringLiteral("loneScrollBar"));
    lone->setRange(0, 10);
    areas->addWidget(lone);
    rows->addLayout(areas);
    return window;
}

// MissingCaption and MissingText come from the header, and the box offers only an OK button.
QMessageBox* makeMissingComponentBox(QWidget* parent)
{
    auto* box = new QMessageBox(QMessageBox::Information, MissingCaption, MissingText,
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("missingComponentBox"));
    return box;
}

} // namespace skindemo
