/*
 * Builds the food card's window by hand: tool strip, menus, code row, name boxes, nutrient and
 * conversion grids, and two hidden grids. The widgets are made and given their defaults first;
 * most signals are connected only near the end, so setting up does not count as an edit. From then
 * on edits raise the changed mark through setModified, and icons and menus meet in SubToolClick.
 * The code boxes lead to SubCallUp, the grids to their click handlers. Two further inputs, the
 * shape box and the readings, go through the card's eventFilter instead of a signal.
 */
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "common/db/clsDBIO.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/FoodValues.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/foodcard/frmF010Parts.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook {

using namespace frmF010_parts;

// Fills the widget members that the card's other methods use without a null check, so it has to
// run before a food is shown, a draft is taken or the card appears. The widgets have the card or
// one of its children as parent, so Qt deletes them with it and the members are plain pointers.
// Running it twice would make a second set and connect everything again.
void frmF010::buildWindow()
{
    auto* root = new QVBoxLayout(this);
    // The tool strip, painted from its drawn pieces whenever the card is resized.
    picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    // 960 twips at 15 to the pixel give a strip 64 pixels high.
    picTool->setFixedHeight(960 / kTwips);
    // These pieces are handed to SubDrawToolBar by showEvent and resizeEvent. resizeEvent returns
    // early while the card is hidden, so the first painting falls to showEvent.
    imgToolBase = cardtools::addToolBase(picTool);
    auto* tool = new QHBoxLayout(picTool);
    // The 4 pixels above and below leave 56 of the 64, the same as the width each button gets.
    tool->setContentsMargins(34, 4, 4, 4);
    tool->setSpacing(0);
    // The number is at once the index in imgToolIcon and the command for SubToolClick; the order
    // here is the order on the strip, which puts 10 (previous) left of 9 (next). Numbers 7 and 11
    // both close the card, and 5 is not used. eventFilter names the same eleven numbers, so an
    // icon added here must be added there too.
    const std::array<std::pair<int, const char*>, 11> icons{{{0, "検索"},
                                                             {1, "新規"},
                                                             {2, "追加保存"},
                                                             {3, "上書保存"},
                                                             {4, "削除"},
                                                             {8, "ページ"},
                                                             {10, "前データ"},
                                                             {9, "次データ"},
                                                             {6, "ヘルプ"},
                                                             {7, "終了"},
                                                             {11, "終了"}}};
    for (const auto& [n, text] : icons) {
        auto* b = cardtools::addToolButton(picTool, QStringLiteral("imgToolIcon_%1").arg(n), n,
                                           QString::fromUtf8(text));
        b->setFixedWidth(56);
        // Every icon tells the page button where the pointer is.
        b->setMouseTracking(true);
        // eventFilter turns moves and enters over an icon into a call of SubPageHalf, which shows
        // exactly one of 8, 9 and 10. Without mouse tracking Qt would send moves only while a
        // button is held down.
        b->installEventFilter(this);
        // A plain copy, because a lambda cannot capture a structured binding before C++20.
        const int icon = n;
        if (n != 8) connect(b, &QToolButton::clicked, this, [this, icon] { SubToolClick(icon); });
        imgToolIcon[size_t(n)] = b;
        tool->addWidget(b);
    }
    // The page button at rest (8) has no command; pointing at its left half shows the previous
    // icon (10), at its right half the next icon (9), in its place.
    imgToolIcon[9]->hide();
    // Both must start hidden: SubPageHalf(8) returns at once while m_PageHalf is false, so it
    // would not put them away.
    imgToolIcon[10]->hide();
    tool->addStretch();
    root->addWidget(picTool);

    // The menus run the tool icons' commands.
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    root->setMenuBar(bar);
    // SubToolClick itself tests whether icons 2, 3 and 4 are enabled, so a menu entry for saving
    // or deleting does nothing while its icon is disabled.
    const auto command = [this](int n) { SubToolClick(n); };
    cardtools::addMenu(bar, "mnuData", QStringLiteral("食品データ"),
                       {{"検索", 0},
                        {"-", -1},
                        {"新規", 1},
                        {"追加保存", 2},
                        {"上書保存", 3},
                        {"削除", 4},
                        {"-", -1},
                        {"終了", 7}},
                       mnuDataItem, command);
    cardtools::addPageAndHelpMenus(bar, mnuPageItem, mnuHelpItem, command);

    auto* codeRow = new QHBoxLayout;
    // A maxLen of 0 leaves Qt's own length limit in place; the boxes made that way which can be
    // typed in get a limit in bytes further down.
    const auto edit = [this](const char* name, int maxLen) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLen > 0) e->setMaxLength(maxLen);
        return e;
    };
    txtShCd1 = edit("txtShCd1", 2);
    txtShCd2 = edit("txtShCd2", 3);
    txtShCd3 = edit("txtShCd3", 2);
    // The code boxes are as wide as the code parts they hold.
    txtShCd1->setFixedWidth(525 / kTwips + 8);
    txtShCd2->setFixedWidth(585 / kTwips + 8);
    txtShCd3->setFixedWidth(465 / kTwips + 8);
    lblGun = new QLabel(this);
    lblGun->setObjectName(QStringLiteral("lblGun"));
    // The typed code is called up by Enter in a code field (the button itself stays hidden).
    auto* cmdDisp = new QToolButton(this);
    cmdDisp->setObjectName(QStringLiteral("cmdDisp"));
    cmdDisp->setText(QStringLiteral("呼出"));
    cmdDisp->hide();
    // click() also works on a hidden button as long as it is enabled, which is what lets Enter
    // reach SubCallUp through it.
    connect(cmdDisp, &QToolButton::clicked, this, &frmF010::SubCallUp);
    auto* autoNo = new QToolButton(this);
    autoNo->setObjectName(QStringLiteral("cmdAutoNumber"));
    autoNo->setText(QStringLiteral("自動ナンバー"));
    // Hidden and put in no layout, it serves as the list of collections: openShapes looks through
    // its item data for 3 and hands the index found to selectCollection.
    cboShokuhin = new QComboBox(this);
    cboShokuhin->setObjectName(QStringLiteral("cboShokuhin"));
    cboShokuhin->hide();
    codeRow->addWidget(txtShCd1);
    codeRow->addWidget(new QLabel(QStringLiteral("－"), this));
    codeRow->addWidget(txtShCd2);
    codeRow->addWidget(new QLabel(QStringLiteral("－"), this));
    codeRow->addWidget(txtShCd3);
    codeRow->addWidget(lblGun);
    codeRow->addWidget(autoNo);
    codeRow->addStretch();
    root->addLayout(codeRow);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    chkReferlist = new QCheckBox(QStringLiteral("この食品を検索リストに表示しない"), this);
    chkReferlist->setObjectName(QStringLiteral("chkReferlist"));
    chkUse = new QCheckBox(QStringLiteral("この食品をよく使う食品に登録する"), this);
    chkUse->setObjectName(QStringLiteral("chkUse"));
    left->addWidget(chkReferlist);
    left->addWidget(chkUse);
    for (int i = 0; i < 2; ++i) {
        optSname[size_t(i)] = new QRadioButton(
            i == 0 ? QStringLiteral("食品名１") : QStringLiteral("食品名２"), this);
        optSname[size_t(i)]->setObjectName(QStringLiteral("optSname_%1").arg(i));
        txtShNm[size_t(i)] = edit(i == 0 ? "txtShNm_0" : "txtShNm_1", 0);
        txtShYomi[size_t(i)] = edit(i == 0 ? "txtShYomi_0" : "txtShYomi_1", 0);
        auto* r = new QHBoxLayout;
        r->addWidget(optSname[size_t(i)]);
        r->addWidget(txtShNm[size_t(i)]);
        left->addLayout(r);
        auto* y = new QHBoxLayout;
        y->addWidget(
            new QLabel(i == 0 ? QStringLiteral("よみがな１") : QStringLiteral("よみがな２"), this));
        y->addWidget(txtShYomi[size_t(i)]);
        left->addLayout(y);
    }
    // Both buttons have the card as parent, so Qt keeps them exclusive although they sit in
    // separate rows. The default is set before toggled is connected, so it does not mark the card
    // changed.
    optSname[0]->setChecked(true);
    txtShSnm = edit("txtShSnm", 0);
    txtShSnmSub = edit("txtShSnmSub", 0);
    txtForm = edit("txtForm", 0);
    // The shape itself is the number in m_Keijyo and the box only shows its name; typing here
    // would let the two drift apart.
    txtForm->setReadOnly(true);
    txtShBnm = edit("txtShBnm", 0);
    // Input limits in Shift-JIS bytes, as the tables keep them.
    for (QLineEdit* e : {txtShNm[0], txtShNm[1]}) common::basApi::SubLimitText(e, 30);
    // A full-width character takes two bytes in Shift-JIS, so a name holds 15 of them and a
    // reading 5.
    for (QLineEdit* e : {txtShYomi[0], txtShYomi[1]}) common::basApi::SubLimitText(e, 10);
    common::basApi::SubLimitText(txtShSnm, 20);
    common::basApi::SubLimitText(txtShSnmSub, 12);
    common::basApi::SubLimitText(txtShBnm, 20);
    // Three characters are just enough for 100, the highest rate the change handler below lets
    // stand.
    txtWaste = edit("txtWaste", 3);
    txtWaste->setAlignment(Qt::AlignRight);
    const std::array<std::pair<const char*, QLineEdit*>, 5> labelled{
        {{"正式名称", txtShSnm},
         {"正式名称(SUB)", txtShSnmSub},
         {"形状・規格", txtForm},
         {"銘柄", txtShBnm},
         {"廃棄率", txtWaste}}};
    for (const auto& [label, box] : labelled) {
        auto* r = new QHBoxLayout;
        r->addWidget(new QLabel(QString::fromUtf8(label), this));
        r->addWidget(box);
        left->addLayout(r);
    }
    left->addStretch();
    body->addLayout(left);

    auto* fra0 = new QGroupBox(QStringLiteral("成分値"), this);
    auto* l0 = new QVBoxLayout(fra0);
    l0->addWidget(new QLabel(QStringLiteral("100gあたりの成分値"), fra0));
    // Numbers are entered on the number pads only: the grids never open a cell editor.
    grdEiyou = new FlexGrid(fra0);
    grdEiyou->setObjectName(QStringLiteral("grdEiyou"));
    grdEiyou->setCols(3);
    // With no caption row the values begin at row 0: draft and SubOpenDraft count the cells from
    // there, and a row number of 0 is valid.
    grdEiyou->setFixedRows(0);
    grdEiyou->setFixedCols(2);
    grdEiyou->setEditable(fg::flexEDNone);
    grdEiyou->setColWidth(0, 1800);
    grdEiyou->setColWidth(1, 600);  // room for "kcal"
    grdEiyou->setColWidth(kVal, 1400);
    grdEiyou->setColAlignment(0, fg::flexAlignLeftCenter);
    grdEiyou->setColAlignment(1, fg::flexAlignCenterCenter);
    grdEiyou->setColAlignment(kVal, fg::flexAlignRightCenter);
    l0->addWidget(grdEiyou);
    body->addWidget(fra0, 2);

    auto* fra1 = new QGroupBox(QStringLiteral("換算単位"), this);
    auto* l1 = new QVBoxLayout(fra1);
    auto* rowDel = new QToolButton(fra1);
    rowDel->setObjectName(QStringLiteral("imgRowEdit_0"));
    rowDel->setText(QStringLiteral("削除"));
    rowDel->setToolTip(QStringLiteral("削除"));
    l1->addWidget(rowDel);
    grdKanzan = new FlexGrid(fra1);
    grdKanzan->setObjectName(QStringLiteral("grdKanzan"));
    grdKanzan->setCols(2);
    grdKanzan->setRows(kKanzanRows);
    grdKanzan->setFixedRows(1);
    grdKanzan->setFixedCols(0);
    grdKanzan->setEditable(fg::flexEDNone);
    grdKanzan->setTextMatrix(0, 0, QStringLiteral("単位"));
    grdKanzan->setTextMatrix(0, 1, QStringLiteral("グラム"));
    // Both columns show whole in the third of the page the group gets beside the nutrients
    // (124 px for columns): the unit and its grams are read across one row.
    for (int c = 0; c < 2; ++c) {
        // Two columns of 850 twips come to about 113 pixels, within the 124 available.
        grdKanzan->setColWidth(c, 850);
        grdKanzan->setColAlignment(c, fg::flexAlignCenterCenter);
    }
    l1->addWidget(grdKanzan);
    body->addWidget(fra1, 1);
    root->addLayout(body);

    grdBunrui = new FlexGrid(this);
    grdBunrui->setObjectName(QStringLiteral("grdBunrui"));
    grdBunrui->setCols(4);
    // One caption row and nine for data. showHiddenData keeps a blank row at the end: eight pairs
    // still fit, while nine make it grow the grid to 11 rows.
    grdBunrui->setRows(10);
    grdBunrui->setFixedRows(1);
    grdBunrui->setFixedCols(0);
    const std::array<const char*, 4> bunruiCaptions{"分類1", "分類2", "％", "換算比"};
    for (int c = 0; c < 4; ++c)
        grdBunrui->setTextMatrix(0, c, QString::fromUtf8(bunruiCaptions[size_t(c)]));
    grdBunrui->hide();
    grdAnimal = new FlexGrid(this);
    grdAnimal->setObjectName(QStringLiteral("grdAnimal"));
    grdAnimal->setCols(2);
    grdAnimal->setRows(4);
    grdAnimal->setFixedRows(1);
    grdAnimal->setFixedCols(1);
    // The order is bound to m_Ratios: showHiddenData writes m_Ratios[r - 1] into row r, so moving
    // a caption would put it beside another ratio.
    const std::array<const char*, 4> animalCaptions{"", "動物性蛋白", "動物性脂質", "緑黄色野菜"};
    for (int r = 0; r < 4; ++r)
        grdAnimal->setTextMatrix(r, 0, QString::fromUtf8(animalCaptions[size_t(r)]));
    grdAnimal->setTextMatrix(0, 1, QStringLiteral("％"));
    grdAnimal->hide();

    // Every edit a save stores marks the card changed.
    for (QLineEdit* e : {txtShCd3, txtShNm[0], txtShNm[1], txtShYomi[0], txtShYomi[1], txtShSnm,
                         txtShSnmSub, txtShBnm})
        connect(e, &QLineEdit::textChanged, this, [this] { setModified(); });
    // textChanged also fires when code sets the text, so m_Modified has to be lowered after the
    // boxes are filled or cleared, as SubToolClick does for a new card. The third code part is not
    // in this loop and may be zero.
    for (QLineEdit* e : {txtShCd1, txtShCd2})
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
            // Clearing a typed 0 enters this handler again with empty text, where the isEmpty test
            // ends it.
            setModified();
            // A leading zero cannot be typed: group 5 is typed 5 and stands as 05 in the code.
            if (!t.isEmpty() && platform::vb::Val(t) == 0) e->clear();
        });
    for (QLineEdit* e : {txtShCd1, txtShCd2, txtShCd3})
        connect(e, &QLineEdit::returnPressed, cmdDisp, &QToolButton::click);
    for (size_t i = 0; i < 2; ++i) {
        // An emptied name takes its reading with it; a reading is typed as full-width hiragana.
        connect(txtShNm[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            if (t.isEmpty()) txtShYomi[i]->clear();
        });
        // The filter inserts the converted character itself and swallows the key; otherwise the
        // raw character would be typed as well.
        txtShYomi[i]->installEventFilter(this);
    }
    // editingFinished does not fire for setText, so code that fills the box has to set the group
    // name itself.
    connect(txtShCd1, &QLineEdit::editingFinished, this, [this] {
        lblGun->setText(foodcard::FncGroupName(RyoriDataFolder(), txtShCd1->text().toInt()));
    });
    for (QCheckBox* c : {chkReferlist, chkUse})
        connect(c, &QCheckBox::toggled, this, [this] { setModified(); });
    for (QRadioButton* o : optSname)
        connect(o, &QRadioButton::toggled, this, [this] { setModified(); });
    connect(txtWaste, &QLineEdit::textChanged, this, [this](const QString& t) {
        setModified();
        // setText enters this handler again. For 250 the inner call writes 100 to the grid, and
        // the return keeps the outer one from writing 250 over it.
        if (platform::vb::Val(t) > 100) {
            txtWaste->setText(QStringLiteral("100"));
            return;
        }
        // The rate is mirrored in the nutrient grid; a negative row means the grid has no line for
        // it.
        const int r = rowOf(1);
        if (r >= 0) setCell(r, t);
    });
    // Values and grams are entered on the number pads, row after row; units on the unit list.
    connect(grdEiyou, &FlexGrid::Click, this, [this] { onEiyouClick(true); });
    // The current cell also moves while a food is being loaded or the grid is not on screen, and
    // that must not pass for the user choosing a cell.
    connect(grdEiyou, &FlexGrid::RowColChange, this, [this] {
        if (!m_Loading && grdEiyou->isVisible()) onEiyouClick(false);
    });
    connect(grdKanzan, &FlexGrid::Click, this, &frmF010::onKanzanClick);
    // The tracker is a shared instance; with the card as receiver, Qt drops the connection when
    // the card is destroyed.
    connect(common::ImeReadingTracker::instance(), &common::ImeReadingTracker::compositionCommitted,
            this, &frmF010::onNameCommitted);
    // QLineEdit has no click signal, so eventFilter waits for the mouse release on this box and
    // opens the shape list.
    txtForm->installEventFilter(this);
    connect(rowDel, &QToolButton::clicked, this, [this] {
        const int r = grdKanzan->Row();
        // Keeps the caption in row 0 from being wiped and leaves when no valid row is current.
        if (r < 1 || r >= grdKanzan->Rows()) return;
        // The row is emptied in place, its unit number set to 0, and the rows below do not move
        // up.
        grdKanzan->setRowData(r, 0);
        grdKanzan->setTextMatrix(r, 0, QString());
        grdKanzan->setTextMatrix(r, 1, QString());
    });
    connect(autoNo, &QToolButton::clicked, this, [this] {
        // The group of the new code is picked from the list of food groups, which stands alone.
        SubSubFormHide();
        // The window is made on the first click and kept, so the groups are read and ListClick is
        // connected once; connecting on each click would run SubAutoNumber several times for one
        // pick.
        if (!mGunbetu) {
            mGunbetu = qobject_cast<PickListWindow*>(
                common::WindowRegistry::Create(QStringLiteral("frmP003"), this));
            // The cast gives null when no window of this type came back; the member stays null and
            // the next click tries again.
            if (!mGunbetu) return;
            mGunbetu->setObjectName(QStringLiteral("mGunbetu"));
            // Without this flag a widget with a parent is drawn inside it instead of as a window
            // of its own.
            mGunbetu->setWindowFlag(Qt::Window);
            mGunbetu->ProOpt(3);
            mGunbetu->ProFrmX(20);
            mGunbetu->SetCaption(QStringLiteral("食品群"));
            // Both lists start with a filler at index 0, so entries count from 1 and the size less
            // one is passed as the count: three groups make lists of four. Texts and numbers must
            // be extended together, since an entry's index links them.
            QList<QString> texts{QString()};
            QList<int32_t> numbers{0};
            for (const auto& [no, name] : foodcard::FncGroups(RyoriDataFolder())) {
                QString digits = QStringLiteral("%1").arg(no, 2, 10, QLatin1Char('0'));
                // Moves each digit to its full-width form, which starts at U+FF10: group 5 is
                // padded to 05 and shown as ０５.
                for (QChar& c : digits) c = QChar(c.unicode() - u'0' + 0xFF10);
                texts << digits + QLatin1Char('\t') + name;
                numbers << no;
            }
            mGunbetu->SubSetListData(int16_t(texts.size() - 1), texts, numbers);
            connect(mGunbetu, &PickListWindow::ListClick, this,
                    [this](const QString&, int16_t group) { SubAutoNumber(group); });
        }
        mGunbetu->ShowPicker();
        // Brings the list to the front when it was already open behind another window.
        mGunbetu->raise();
    });
}

}  // namespace recipebook
