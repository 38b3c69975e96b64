/*
 * Builds the child widgets and the menu bar of frmList and connects them to its handlers.
 * Positions and sizes are given in twips and turned into pixels through tw() or kTw. The list
 * consists of two grids laid out alike: grid2 for the captions and grid for the records, whose
 * column widths and sideways scrolling the handlers here keep in step. Tool icons report their
 * index to onToolIcon, and one menu entry goes the same way, so the icon's index is the key to the
 * action. Several widgets start hidden or share one position, and nothing here shows or spreads
 * them.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basMenu.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmListSet.h"
#include "common/cards/frmPassword.h"
#include "common/db/OrbBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/frmCardSet.h"
#include "organizer/list/frmCardSet1.h"
#include "organizer/list/frmCardSet2.h"
#include "organizer/list/frmList.h"
#include "organizer/list/frmListParts.h"
#include "organizer/list/frmListSearch.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"

namespace organizer {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;

using namespace frmList_parts;

// Creates the widgets, which belong to their Qt parents; the members are plain pointers for the
// other methods. The order matters in places: the grid handlers use both grids and cmdUrl, so no
// resize or scroll may reach them before this method has finished.
void frmList::buildControls()
{
    picMainTab = new QWidget(this);
    picMainTab->setObjectName(QStringLiteral("picMainTab"));
    picMainTab->setAutoFillBackground(true);
    QPalette pal = picMainTab->palette();
    pal.setColor(QPalette::Window, QColor(0xA8, 0xF2, 0xC6));
    picMainTab->setPalette(pal);
    // The boxes' names under their icons keep the desktop's type: in the window's Gothic the
    // name and icon need 63 pixels of the button's 50, and the name would be cut.
    picMainTab->setFont(QApplication::font());
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(picMainTab);
        b->setObjectName(QStringLiteral("ImgMainTabIcon%1").arg(i));
        b->setText(QString::fromUtf8(kMenuNm[i]));
        b->setCheckable(true);
        // Works out at 88 by 50 pixels, the first at y 76 and the next ones 64 pixels lower each,
        // which leaves a gap of 14 pixels.
        b->setGeometry(tw(60, 1140 + 960 * i, 1320, 750));
        b->setIcon(OrbIcons::icon(kBoxPicture[i], 36));
        b->setIconSize(QSize(36, 36));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, i] {
            // A checkable button has already flipped itself when clicked arrives. The mark is
            // first put back to the tab that is really current, so that a click on the current tab
            // does not clear it and a change of tab that does not go through leaves no wrong mark.
            ImgMainTabIcon[size_t(i)]->setChecked(m_mainTab == i);
            SubMainTabClick(int16_t(i));
        });
        ImgMainTabIcon[size_t(i)] = b;
    }

    picTool = new common::PictureBox(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    QPalette white = picTool->palette();
    // This palette is a copy; changing it does not touch picTool. It is used further down for
    // pKekkaBase.
    white.setColor(QPalette::Window, Qt::white);
    const char* const tips[11] = {"検索", "印刷", "設定", "カード表示", "ヘルプ", "終了",
                                  "",     "",     "",     "グラフ表示", "設定"};
    for (int i = 0; i < 11; ++i) {
        // Index 6 gets no button, so code that walks imgToolIcon must allow for the gap. The other
        // indexes keep their numbers, which must match tips, kToolPicture and onToolIcon.
        if (i == 6) continue;
        auto* b = new QToolButton(picTool);
        b->setObjectName(QStringLiteral("imgToolIcon%1").arg(i));
        b->setText(QString::fromUtf8(tips[i]));
        b->setToolTip(QString::fromUtf8(tips[i]));
        // Every icon starts on the same rectangle, 56 by 48 pixels at (32, 8), so the visible ones
        // cover each other until they are spread out.
        b->setGeometry(tw(480, 120, 840, 720));
        // Leaves 1 to 5 visible: print, settings, card display, help and exit. Search, graph and
        // the second settings icon exist but start hidden.
        b->setVisible(i != 0 && i != 7 && i != 8 && i != 9 && i != 10);
        OrbIcons::dress(b, kToolPicture[i], 40);
        connect(b, &QToolButton::clicked, this, [this, i] { onToolIcon(i); });
        imgToolIcon[size_t(i)] = b;
    }

    for (int k = 0; k < 7; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("lblSubTabNm%1").arg(k));
        b->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));
        b->setCheckable(true);
        // Seven tabs of 96 by 42 pixels side by side, from x 100 to x 772.
        b->setGeometry(tw(1500 + 1440 * k, 1125, 1440, 630));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, k] {
            // As with the box icons, the click's own toggle is undone first and the mark follows
            // m_subTab.
            lblSubTabNm[size_t(k)]->setChecked(m_subTab == k);
            SubSubTabClick(int16_t(k));
        });
        lblSubTabNm[size_t(k)] = b;
    }

    grid2 = new fg::FlexGrid(this);
    grid2->setObjectName(QStringLiteral("grid2"));
    // The list keeps the desktop's type, and its widths are counted in it: in the window's
    // Gothic the records' columns would need 672 pixels of the 667 the list has on the smallest
    // screen.
    grid2->setFont(QApplication::font());
    grid2->setRows(1);
    grid2->setCols(1);
    // The caption row is fixed, so that its column borders can be dragged.
    grid2->setFixedRows(1);
    grid2->setFixedCols(0);
    // Without bars of its own the caption grid cannot be scrolled by dragging one; its hidden
    // horizontal bar still holds a value, which the record grid sets below.
    grid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(grid2, &fg::FlexGrid::Click, this, &frmList::onHeaderClick);
    // A row of -1 means that a column border is being dragged. The widths are taken from the
    // record grid before the drag changes anything, for 24 columns at most.
    connect(grid2, &fg::FlexGrid::BeforeUserResize, this, [this](int row, int, bool&) {
        if (row != -1) return;
        for (int i = 0; i < grid->Cols() && i < 24; ++i)
            m_savedColWidth[size_t(i)] = grid->ColWidth(i);
    });
    // Runs once the border is released. The new width is read from grid2 after SubColWidthChange,
    // so an adjustment made there to the caption column reaches the records too. The address
    // button is placed last because it depends on the final widths.
    connect(grid2, &fg::FlexGrid::AfterUserResize, this, [this](int row, int col) {
        if (row != -1 || col < 0) return;
        SubColWidthChange(col);
        if (col < grid->Cols()) grid->setColWidth(col, grid2->ColWidth(col));
        SubUrlButtonPlace();
    });

    grid = new fg::FlexGrid(this);
    // Must be the same type as in grid2, since widths are carried over from one grid to the other
    // unchanged.
    grid->setFont(QApplication::font());
    grid->setObjectName(QStringLiteral("grid"));
    grid->setRows(1);
    grid->setCols(1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setSelectionMode(fg::flexSelectionListBox);
    grid->setHighLight(fg::flexHighlightNever);
    connect(grid, &fg::FlexGrid::Click, this, &frmList::onRowEntry);
    // Moving through the rows with the arrow keys counts as entering a row, but only while
    // m_highLight is 1. Acting on the key's release means the grid has already moved its current
    // row.
    connect(grid, &fg::FlexGrid::KeyUp, this, [this](int& key, int) {
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_highLight == 1) onRowEntry();
    });
    // The captions follow the records sideways. The link is one-way: scrolling grid2 by itself
    // would leave the records behind.
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        grid2->horizontalScrollBar()->setValue(v);
        SubUrlButtonPlace();
    });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { SubUrlButtonPlace(); });

    // A child of the viewport rather than of the grid, so it is clipped to the cell area and its
    // position counts from there. That position is not tied to a cell, which is why both scroll
    // bars and a column resize call SubUrlButtonPlace.
    cmdUrl = new QPushButton(QStringLiteral("開く"), grid->viewport());
    cmdUrl->setObjectName(QStringLiteral("cmdUrl"));
    cmdUrl->resize(735 / kTw, 285 / kTw);
    cmdUrl->hide();
    connect(cmdUrl, &QPushButton::clicked, this, &frmList::openUrl);

    pKekkaBase = new QWidget(this);
    pKekkaBase->setObjectName(QStringLiteral("pKekkaBase"));
    pKekkaBase->setAutoFillBackground(true);
    pKekkaBase->setPalette(white);
    auto* kensu = new QLabel(QStringLiteral("件数"), pKekkaBase);
    kensu->setGeometry(tw(60, 60, 600, 270));
    ken = new QLabel(QStringLiteral("0/0"), pKekkaBase);
    ken->setObjectName(QStringLiteral("ken"));
    ken->setGeometry(tw(660, 60, 1200, 270));
    auto* joken = new QLabel(QStringLiteral("検索条件"), pKekkaBase);
    joken->setGeometry(tw(1950, 60, 1000, 270));
    // Room for six conditions, 78 pixels apart and 76 wide, starting at x 200.
    for (int i = 0; i < 6; ++i) {
        lblSearchKey[size_t(i)] = new QLabel(pKekkaBase);
        lblSearchKey[size_t(i)]->setObjectName(QStringLiteral("lblSearchKey%1").arg(i));
        lblSearchKey[size_t(i)]->setGeometry(tw(3000 + 1170 * i, 60, 1140, 270));
    }
    for (int i = 0; i < 2; ++i) {
        lbl_ken[size_t(i)] = new QLabel(QStringLiteral("0"), this);
        lbl_ken[size_t(i)]->setObjectName(QStringLiteral("lbl_ken%1").arg(i));
        lbl_ken[size_t(i)]->hide();
    }

    PicSubTool = new QWidget(this);
    PicSubTool->setObjectName(QStringLiteral("PicSubTool"));
    PicSubTool->setGeometry(tw(8400, 1800, 3510, 300));
    const char* const opt[2] = {"全件表示", "検索結果"};
    // Both captions take the same rectangle, so they can be read only when one of them is hidden.
    for (int i = 0; i < 2; ++i) {
        imgOpt2[size_t(i)] = new QLabel(QString::fromUtf8(opt[i]), PicSubTool);
        imgOpt2[size_t(i)]->setObjectName(QStringLiteral("imgOpt2%1").arg(i));
        imgOpt2[size_t(i)]->setGeometry(tw(0, 0, 2200, 285));
    }
    auto* cap = new QPushButton(QStringLiteral("全件表示"), PicSubTool);
    cap->setObjectName(QStringLiteral("imgOptCap1"));
    cap->setGeometry(tw(2220, 0, 1275, 285));
    // The state display is set back to 0 before the full list is shown.
    connect(cap, &QPushButton::clicked, this, [this] {
        SubSearchStateDisp(0);
        SubAllDisp();
    });
    PicSubTool->hide();

    imgRowEdit2 = new QPushButton(QStringLiteral("削除"), this);
    imgRowEdit2->setObjectName(QStringLiteral("imgRowEdit20"));
    imgRowEdit2->setToolTip(QStringLiteral("削除"));
    imgRowEdit2->resize(495 / kTw, 330 / kTw);
    OrbIcons::dress(imgRowEdit2, OrbIcons::Kind::RowDelete, 18);
    connect(imgRowEdit2, &QPushButton::clicked, this, &frmList::SubRowDelete);
}

// Fills the menu bar and keeps the actions in arrays by index, so that other methods can enable or
// hide them by number.
void frmList::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // A caption of "-" makes a separator. It is named and stored like an entry, so the array index
    // stays equal to the place in the caption table: items 2 and 5 of the data menu are
    // separators.
    auto add = [](QMenu* menu, const QString& name, int index, const QString& caption) {
        QAction* a =
            caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
        a->setObjectName(name + QString::number(index));
        return a;
    };
    QMenu* data = menuBar->addMenu(QStringLiteral("一覧表"));
    const char* const dataCaptions[7] = {"検索",       "グラフ表示", "-",   "一覧表印刷",
                                         "はがき印刷", "-",          "終了"};
    for (int i = 0; i < 7; ++i)
        mnuDataItem[size_t(i)] =
            add(data, QStringLiteral("mnuDataItem"), i, QString::fromUtf8(dataCaptions[i]));
    connect(mnuDataItem[0], &QAction::triggered, this, &frmList::SubSearchShow);
    // Goes through the handler of tool icon 9, the graph icon, so the menu works even while that
    // icon is hidden.
    connect(mnuDataItem[1], &QAction::triggered, this, [this] { onToolIcon(9); });
    connect(mnuDataItem[3], &QAction::triggered, this, &frmList::SubListPrint);
    connect(mnuDataItem[6], &QAction::triggered, this, &frmList::SubListClose);
    mnuDataItem[4]->setVisible(false);
    QMenu* tool = menuBar->addMenu(QStringLiteral("設定"));
    mnuToolItem[0] = add(tool, QStringLiteral("mnuToolItem"), 0, QStringLiteral("カード追加/並替"));
    mnuToolItem[1] =
        add(tool, QStringLiteral("mnuToolItem"), 1, QStringLiteral("一覧表の項目並替"));
    connect(mnuToolItem[0], &QAction::triggered, this, &frmList::EvtfrmCardSet_LoadCardSet2);
    connect(mnuToolItem[1], &QAction::triggered, this, &frmList::SubListSetShow);
    QMenu* option = menuBar->addMenu(QStringLiteral("オプション"));
    mnuOptionItem[0] =
        add(option, QStringLiteral("mnuOptionItem"), 0, QStringLiteral("カード表示"));
    mnuOptionItem[1] = add(option, QStringLiteral("mnuOptionItem"), 1, QStringLiteral("住所録へ"));
    mnuOptionItem[1]->setVisible(false);
    mnuOptionItem[2] =
        add(option, QStringLiteral("mnuOptionItem"), 2, QStringLiteral("パスワードを表示"));
    mnuOptionItem[2]->setCheckable(true);
    connect(mnuOptionItem[0], &QAction::triggered, this, &frmList::SubMainShow);
    // Listens to toggled rather than triggered, so setting the check mark from code has the same
    // effect as a click.
    connect(mnuOptionItem[2], &QAction::toggled, this, [this](bool on) {
        // The switch is shared state of the cards, not of this window. It is set before the
        // notification so that whatever is redrawn finds the new value, and kinds without secret
        // cells are spared the notification.
        cc::cards().Columns.ShowSecrets = on;
        if (cc::basList::FncKindHasSecretCell(card().CardType)) {
            int16_t code = 1;
            QString none;
            ListNotify(code, none);
        }
    });
    QMenu* help = menuBar->addMenu(QStringLiteral("ヘルプ"));
    mnuHelpItem[0] = add(help, QStringLiteral("mnuHelpItem"), 0, QStringLiteral("ヘルプ"));
    mnuHelpItem[1] =
        add(help, QStringLiteral("mnuHelpItem"), 1, QStringLiteral("ワンポイントアドバイス"));
    connect(mnuHelpItem[0], &QAction::triggered, this, &frmList::SubListHelp);
    connect(mnuHelpItem[1], &QAction::triggered, this, [] {
        QWidget* advice = common::WindowRegistry::Create(QStringLiteral("frmAdvice"), nullptr);
        // Nothing happens if the registry cannot make the window.
        if (!advice) return;
        // The window has no parent to delete it, so it must delete itself on closing. It blocks
        // the other windows' input, but show() returns at once.
        advice->setAttribute(Qt::WA_DeleteOnClose);
        advice->setWindowModality(Qt::ApplicationModal);
        advice->show();
    });
}

}  // namespace organizer
