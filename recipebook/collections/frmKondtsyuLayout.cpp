/*
 * Builds the window's controls at fixed places and wires their signals to the methods that do the
 * work. Positions are written in twips and converted by tw, which is why the window has a fixed
 * size and no layouts. Buttons made in loops pass their loop index on, so the order of the caption
 * tables decides which action a button performs. Some handlers work right here: they limit the
 * title, set m_changed and move the mark in the grid's first column. The other signals go to
 * methods such as SubSelectKind, SubListClick, SubRowEdit and cmdEditClick.
 */
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/collections/CollectionMessages.h"
#include "recipebook/collections/CollectionPictures.h"
#include "recipebook/collections/basPrKondtsyu.h"
#include "recipebook/collections/frmKondtsyu.h"
#include "recipebook/collections/frmKondtsyuParts.h"
#include "recipebook/data/MenuTableLink.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmSyokai.h"

namespace recipebook::collections {

using namespace frmKondtsyu_parts;

// Each widget gets this window as its parent, which owns it from then on. The method sets up
// controls but loads no collection, and the grid handlers it connects read m_rows, so they must
// cope with a list shorter than the grid.
void frmKondtsyu::buildControls()
{
    setWindowTitle(msg::kCaption);
    // Keeps this a window of its own even when it is given a parent. Without the flag a parented
    // widget would be drawn inside the parent.
    setWindowFlag(Qt::Window);
    // The background colour set below is painted from the palette, which a child widget does not
    // do by itself.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(253, 219, 219));
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(tw(0, 0, 10800, 7200).size());

    for (int p = 0; p < 6; ++p) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgMenu_%1").arg(p));
        // The step of 1020 is the width of 960 plus a gap of 60, so the sixth picture (p = 5)
        // starts at 5220 and ends at 6180.
        b->setGeometry(tw(120 + 1020 * p, 120, 960, 720));
        b->setIconSize(b->size());
        b->setIcon(pictures::kindTab(p, 0, b->size()));
        b->setAutoRaise(true);
        // Qt sends pressed before clicked, so the picture changes its look while the button is
        // still held down. The kind itself changes in the clicked handler. Pressing the kind
        // already chosen leaves the looks alone.
        connect(b, &QToolButton::pressed, this, [this, p] {
            if (p == m_kindIndex) return;
            showKindLooks(-1);
            imgMenu[size_t(p)]->setIcon(pictures::kindTab(p, 1, imgMenu[size_t(p)]->size()));
        });
        connect(b, &QToolButton::clicked, this, [this, p] { SubSelectKind(p); });
        imgMenu[size_t(p)] = b;
    }
    lblList = new QLabel(QStringLiteral("登録済み献立集一覧"), this);
    lblList->setObjectName(QStringLiteral("lblList"));
    lblList->setGeometry(tw(120, 960, 3600, 240));
    lstTITLE = new QListWidget(this);
    lstTITLE->setObjectName(QStringLiteral("lstTITLE"));
    lstTITLE->setGeometry(tw(120, 1230, 3600, 3600));
    // itemClicked comes from the user's mouse, not from code that moves the current row, so
    // refilling or selecting in the list does not load a collection by itself.
    connect(lstTITLE, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SubListClick(lstTITLE->row(item)); });
    auto* hint = new QLabel(QStringLiteral("一覧をクリックすると内容が表示されます。"), this);
    hint->setGeometry(tw(120, 4860, 3600, 240));
    imgPhoto = new ClickLabel(this);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setGeometry(tw(120, 5160, 2400, 1700));
    imgPhoto->setScaledContents(true);
    imgPhoto->setFrameShape(QFrame::Box);
    // The member is declared as a plain QLabel, so reaching onClick needs the cast. It holds
    // because the object was created as a ClickLabel just above.
    static_cast<ClickLabel*>(imgPhoto)->onClick = [this] { SubOpenPhoto(); };
    btnPic = new QPushButton(QStringLiteral("画像表示"), this);
    btnPic->setObjectName(QStringLiteral("btnPic_1"));
    btnPic->setGeometry(tw(2640, 5160, 1080, 360));
    connect(btnPic, &QPushButton::clicked, this, [this] { SubOpenPhoto(); });
    cmdSyoukai = new QPushButton(QStringLiteral("作者紹介"), this);
    cmdSyoukai->setObjectName(QStringLiteral("cmdSyoukai"));
    cmdSyoukai->setGeometry(tw(2640, 5580, 1080, 360));
    connect(cmdSyoukai, &QPushButton::clicked, this, &frmKondtsyu::cmdSyoukaiClick);

    auto* lblTitle = new QLabel(QStringLiteral("献立タイトル"), this);
    lblTitle->setGeometry(tw(3960, 960, 1200, 300));
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    txtTitle->setGeometry(tw(5160, 930, 5400, 330));
    // textEdited reports typing but not setText, so neither a title set by code nor the cut below
    // comes back into this handler or marks the menu as changed.
    connect(txtTitle, &QLineEdit::textEdited, this, [this](const QString& text) {
        // At most 30 bytes, as the column holds.
        if (platform::text::cp932Length(text) > 30) {
            const int pos = txtTitle->cursorPosition();
            txtTitle->setText(platform::text::cutCp932(text, 30));
            // setText moves the cursor to the end. Putting it back lets the user go on typing in
            // the middle, and the limit keeps it inside the shortened text.
            txtTitle->setCursorPosition(std::min(pos, int(txtTitle->text().size())));
        }
        m_changed = true;
    });
    lblDate = new QLabel(this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setGeometry(tw(3960, 1380, 1300, 330));
    cboToki = new QComboBox(this);
    cboToki->setObjectName(QStringLiteral("cboToki"));
    cboToki->setGeometry(tw(5280, 1350, 1500, 330));
    // Filled before the signal is connected: the first item added moves the index from -1 to 0,
    // which would otherwise set m_changed while the window is being built.
    for (const char* m : kMeals) cboToki->addItem(QString::fromUtf8(m));
    // Unlike textEdited, this signal also fires when code changes the index. Code that sets the
    // meal without meaning an edit has to reset m_changed afterwards.
    connect(cboToki, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { m_changed = true; });
    auto* lblNi = new QLabel(QStringLiteral("の献立に"), this);
    lblNi->setGeometry(tw(6840, 1380, 900, 330));
    cmdKCopy = new QPushButton(QStringLiteral("採用"), this);
    cmdKCopy->setObjectName(QStringLiteral("cmdKCopy"));
    cmdKCopy->setGeometry(tw(7800, 1350, 1000, 360));
    connect(cmdKCopy, &QPushButton::clicked, this, &frmKondtsyu::cmdKCopyClick);
    cmdEiyou = new QPushButton(QStringLiteral("栄養計算"), this);
    cmdEiyou->setObjectName(QStringLiteral("cmdEiyou"));
    cmdEiyou->setGeometry(tw(9000, 1350, 1200, 360));
    connect(cmdEiyou, &QPushButton::clicked, this, &frmKondtsyu::SubShowSeibun);

    // The order must match the cases of SubRowEdit: 0 copies, 1 pastes, 2 inserts and 3 deletes.
    // The buttons and the popup menu share both the texts and the index.
    static const char* const tips[] = {"行コピー", "行貼付け", "行挿入", "行削除"};
    mnuEdit = new QMenu(QStringLiteral("行操作"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgRowEdit_%1").arg(i));
        b->setToolTip(QString::fromUtf8(tips[i]));
        b->setText(QString::fromUtf8(tips[i]));
        b->setGeometry(tw(3960 + 1100 * i, 1860, 1050, 330));
        connect(b, &QToolButton::clicked, this, [this, i] { SubRowEdit(i); });
        imgRowEdit[size_t(i)] = b;
        QAction* a = mnuEdit->addAction(QString::fromUtf8(tips[i]));
        a->setObjectName(QStringLiteral("mnuEditItem_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { SubRowEdit(i); });
    }

    grdKONDT = new platform::flexgrid::FlexGrid(this);
    grdKONDT->setObjectName(QStringLiteral("grdKONDT"));
    grdKONDT->setGeometry(tw(3960, 2280, 6600, 4080));
    grdKONDT->setCols(kCols);
    grdKONDT->setFixedRows(1);
    grdKONDT->setFixedCols(0);
    // The heading and 20 rows to fill in. The grid can be longer than m_rows, so a grid row need
    // not have an element there.
    grdKONDT->setRows(21);
    // These three tables run in column order and need kCols entries each, since the loop reads
    // them up to that count.
    static const char* const heads[] = {"選択", "時", "料理･食品名", "量", "単位"};
    static const int widths[] = {400, 0, 3700, 700, 600};
    static const int aligns[] = {1, 4, 1, 7, 4};
    for (int c = 0; c < kCols; ++c) {
        grdKONDT->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdKONDT->setColWidth(c, widths[c]);
        grdKONDT->setColAlignment(c, aligns[c]);
    }
    // The column stays in the grid although it is not seen, so the code keeps addressing name,
    // quantity and unit as columns 2, 3 and 4.
    grdKONDT->setColHidden(1, true);
    connect(grdKONDT, &platform::flexgrid::FlexGrid::Click, this, &frmKondtsyu::SubGridClick);
    // Moves the mark with the cursor: it is taken off the rows that hold an item and set on the
    // current one. The size test is needed because the loop runs over grid rows, for example 20 of
    // them while m_rows ends at element 5.
    connect(grdKONDT, &platform::flexgrid::FlexGrid::RowColChange, this, [this] {
        for (int r = 1; r < grdKONDT->Rows(); ++r)
            if (r < int(m_rows.size()) && m_rows[size_t(r)].KoZaiType != 0)
                grdKONDT->setTextMatrix(r, 0, QString());
        grdKONDT->setTextMatrix(grdKONDT->Row(), 0, kMark);
    });
    // By the time the button is released the dragged range is final, so the marks for several rows
    // are set here and not while the cursor moves.
    connect(grdKONDT, &platform::flexgrid::FlexGrid::MouseUp, this,
            [this](int, int, double, double) { SubMarkSelection(); });
    connect(grdKONDT, &platform::flexgrid::FlexGrid::MouseDown, this,
            [this](int button, int, double, double) {
                if (button == 2) mnuEdit->popup(QCursor::pos());
            });
    auto* note = new QLabel(QStringLiteral("※一人分の献立を入力してください。"), this);
    note->setGeometry(tw(3960, 6420, 4000, 240));

    // The position in this table is the index cmdEditClick receives, so reordering the captions
    // means changing that method too.
    static const char* const captions[] = {"新規登録", "置換", "画面ｸﾘｱ",
                                           "献立削除", "印刷", "閉じる"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        // Six buttons in steps of 1110 end at 3960 + 5550 + 1050 = 10560, level with the right
        // edge of the grid.
        b->setGeometry(tw(3960 + 1110 * i, 6720, 1050, 390));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEditClick(i); });
        cmdEdit[size_t(i)] = b;
    }
    // The pictures of the printed sheet, kept hidden.
    imgPrintOrnament = new QLabel(this);
    imgPrintOrnament->setObjectName(QStringLiteral("imgPrint_0"));
    imgPrintOrnament->setPixmap(pictures::printOrnament());
    // Needed because Qt shows child widgets together with their window unless they were hidden
    // explicitly.
    imgPrintOrnament->hide();
    imgPrintBack = new QLabel(this);
    imgPrintBack->setObjectName(QStringLiteral("imgPrint_1"));
    imgPrintBack->setPixmap(pictures::printBackground());
    imgPrintBack->hide();
}

}  // namespace recipebook::collections
