/*
 * Fills the recipe card window from the settings and databases, moves a card between the store and
 * the controls, and carries out the tool commands. The set-up runs once, on first use, under
 * m_LoadFlg, so that choosing a collection in code does not start the reactions meant for the
 * user. A loaded card lives in three places that must agree: the controls, the key members
 * (m_CardKubun, m_CardCd, m_CardCdSub) and m_ZaiRows, whose entry n is grid row n. SubToolCommand
 * is the entry for commands; it asks about unsaved edits before leaving a card, and saving passes
 * through the input check, the name check and the store in that order.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataPicture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/CardSettings.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmC010Parts.h"
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/cards/frmS001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cards {

using namespace frmC010_parts;

// A database that cannot be opened is reported and its pointer left null; the window still comes
// up. The methods that use these pointers therefore test them first.
void frmC010::openDatabases()
{
    const QString folder = RyoriDataFolder();
    const auto open = [&folder](std::unique_ptr<common::clsDBIO>& db, const QString& file,
                                bool writable) {
        db = std::make_unique<common::clsDBIO>();
        const bool ok = writable ? db->DbOpenWt(folder, file) : db->DbOpen(folder, file);
        if (!ok) {
            basMsg::SubFileErrMsg(msg::kCaption, file);
            db.reset();
        }
    };
    // Only the recipes are opened for writing. Foods, menus and standards are just read by this
    // window.
    open(m_DbRyori, QStringLiteral("Ryori.mdb"), true);
    open(m_DbShoku, QStringLiteral("Shoku.mdb"), false);
    open(m_DbKondt, QStringLiteral("Kondt.mdb"), false);
    open(m_DbKJNKo, QStringLiteral("KJNKo.mdb"), false);
}

// Runs the set-up once, however many entry points call it. SubNaiyouRyCd, SubDispRyCard and
// SubToolCommand each begin here, so none of them depends on the window having been shown.
void frmC010::ensureLoaded()
{
    if (m_loaded) return;
    // Set before the work starts, because methods called further down may come back here and must
    // return at once.
    m_loaded = true;
    // While this is 1, onKubunChosen neither raises the search window nor loads a supplied
    // collection's first card.
    m_LoadFlg = 1;
    // At the session's end the recipe typed is kept as a draft when the close would ask.
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
    // The handler holds a QPointer, so a draft offered after this window has gone gets false
    // instead of reaching a deleted card.
    common::drafts::openWith(kRecipeCardDrafts,
                             [card = QPointer<frmC010>(this)](const common::drafts::Draft& d) {
                                 return card && card->SubOpenDraft(d);
                             });
    if (QWidget* main = ryori().MainForm)
        main->setWindowTitle(QStringLiteral("料理（") + msg::kCaption + QStringLiteral("）"));
    openDatabases();
    {
        // The picture folder is read from DirName.ini beside the help file, with rycook as the
        // default.
        const QString ini =
            QFileInfo(ryori().HelpFilePath).absolutePath() + QStringLiteral("/DirName.ini");
        QString bmp =
            common::basApi::FncGetIniStr(QStringLiteral("DirName"), QStringLiteral("BMPPATH"),
                                         QStringLiteral("rycook"), 256, ini)
                .trimmed();
        // An entry that is present but blank also falls back to rycook. The path is then brought
        // to forward slashes with one at the end, since SubDispPhoto appends the file name
        // directly: "pic\cook" becomes "pic/cook/".
        if (bmp.isEmpty()) bmp = QStringLiteral("rycook");
        bmp.replace(u'\\', u'/');
        m_BmpPath = bmp.endsWith(u'/') ? bmp : bmp + u'/';
    }
    ryori().SeibunSumTbl.fill(0);
    ryori().KijunSeibunLTbl.fill(0);
    ryori().KijunSeibunUTbl.fill(0);
    SubSetFormItems();
    SubClearRyCard();
    SubClearCardKey();
    {
        const int index = nutrition::basSeibun::FncSetKijunCombo(cboKijun);
        // Qt reports a new index only when it differs from the current one. Going to -1 first
        // makes the choice below count as a change; with no standard to choose, the chart is drawn
        // directly.
        cboKijun->setCurrentIndex(-1);
        if (index >= 0)
            cboKijun->setCurrentIndex(index);
        else
            SubDispSeibunChart();
    }
    tabRY->setCurrentIndex(0);
    SubSetCmdMode(0);
    m_CardKubun = m_SelKubun = uint8_t(cboRyKubun->currentData().toInt());
    // What the user types fits the stored name and reading (CP932 bytes).
    common::basApi::SubLimitText(txtRyNm, 60);
    // In CP932 a full-width character takes two bytes, so 20 bytes hold ten of them, or twenty
    // half-width kana.
    common::basApi::SubLimitText(txtRyYomi, 20);
    // An empty card has no edits, whatever the filling of its controls may have marked.
    m_RyChgFlg = 0;
    // Icons 7 and 11 both close the window; exactly one of them shows, depending on the reference
    // mode.
    imgToolIcon[7]->setVisible(m_ProSansyo != 1);
    imgToolIcon[11]->setVisible(m_ProSansyo == 1);
    if (m_ProSansyo != 1) SubShowRKensaku();
    m_LoadFlg = 0;
    if (m_ProSansyo != 1) {
        // 99 stands for no collection chosen yet. It differs from the box's number, so
        // onKubunChosen does its full work, and its own test for 99 keeps it from raising the
        // search window again.
        m_SelKubun = 99;
        onKubunChosen(cboRyKubun->currentIndex());
    }
}

// Fills the collection box and, in step with it, m_KubunEdit: both are indexed by the box's
// position, so an item must go into both or neither. If Set.mdb does not open, the box stays empty
// at index -1 and its current number reads as 0.
void frmC010::SubSetRyKubunList()
{
    // Clearing and filling would otherwise signal index changes while m_KubunEdit is only partly
    // built.
    cboRyKubun->blockSignals(true);
    cboRyKubun->clear();
    m_KubunEdit.clear();
    common::clsDBIO set;
    if (set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb"))) {
        bool anyYes = false;
        int i = 0;
        for (const SetItem& it : FncLoadSetItems(set, QStringLiteral("料理集"))) {
            cboRyKubun->addItem(it.name, it.no);
            if (it.no == 6) m_InfoKubunIdx = i;
            // YES means the user may save into the collection, NO that it is a supplied one.
            // Anything else is kept as an empty string, for which SubSetCmdMode leaves the save
            // and delete icons as they are.
            m_KubunEdit.push_back(
                it.memo == QStringLiteral("NO") || it.memo == QStringLiteral("YES") ? it.memo
                                                                                    : QString());
            // The first collection marked YES becomes the one a new card starts in.
            if (it.memo == QStringLiteral("YES") && !anyYes) {
                anyYes = true;
                m_DefKubunIdx = i;
            }
            ++i;
        }
        set.DbClose();
    }
    cboRyKubun->setCurrentIndex(cboRyKubun->count() > 0 ? 0 : -1);
    cboRyKubun->blockSignals(false);
}

void frmC010::SubSetFormItems()
{
    SubSetRyKubunList();
    common::clsDBIO set;
    const bool open = set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb"));
    const std::pair<QComboBox*, QString> lists[3] = {
        {cboRyTyoriKubun, QStringLiteral("調理区分")},
        {cboRyZaiKubun, QStringLiteral("材料区分")},
        {cboRyKisetuKubun, QStringLiteral("季節区分")}};
    for (const auto& [box, title] : lists) {
        box->clear();
        // The boxes are emptied even when Set.mdb is missing, so no choices of an earlier fill
        // remain.
        if (!open) continue;
        for (const SetItem& it : FncLoadSetItems(set, title)) box->addItem(it.name, it.no);
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    if (open) set.DbClose();
    for (int g = 0; g < 2; ++g) {
        const KensakuKubunRecord& rec = ryori().KensakuKubunTbl[size_t(g)];
        QGroupBox* frame = FrameRyKeyNm[size_t(g)];
        // A hidden group also matters when saving: cardFromScreen reads the frame's hidden state
        // to tell the store whether the group is in use.
        if (rec.TitleMemo.trimmed() != QStringLiteral("YES")) {
            frame->hide();
            continue;
        }
        frame->setTitle(rec.Title);
        frame->show();
        for (int j = 0; j < 8; ++j) {
            QCheckBox* c = chkRyKey[size_t(g)][size_t(j)];
            const KensakuItem& item = rec.Item[size_t(j)];
            c->setVisible(item.Memo.trimmed() == QStringLiteral("YES"));
            c->setText(item.Nm);
            // Long captions get a smaller font to fit the box: six full-width characters make 12
            // bytes and are shrunk, five make 10 and are not.
            if (platform::text::cp932Length(item.Nm) > 10) {
                QFont f = c->font();
                f.setPointSize(7);
                c->setFont(f);
            }
        }
    }
    grdRY->setCols(9);
    grdRY->setFixedRows(1);
    grdRY->setFixedCols(0);
    // One heading row and 20 ingredient rows, the same size SubClearRyCard goes back to.
    grdRY->setRows(21);
    // The other methods address these columns by number: 1 holds the main-ingredient mark, 3 the
    // food name, 4 the quantity, 5 the unit, 6 the percentage, 7 the heating mark, and 2 and 8 the
    // two comments. Moving a column means changing them all, together with the widths and
    // alignments below.
    const char* heads[9] = {"NO", "", "記号", "材料名", "量", "単位", "吸収", "加熱", "コメント"};
    const int widths[9] = {450, 450, 1200, 3495, 1005, 840, 810, 555, 900};
    const int aligns[9] = {4, 4, 1, 1, 7, 4, 4, 4, 1};
    for (int c = 0; c < 9; ++c) {
        grdRY->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdRY->setColWidth(c, widths[c]);
        grdRY->setColAlignment(c, aligns[c]);
    }
    grdRY->setRowHeight(0, 300);
    cboTime->clear();
    for (const TyoriTimeRecord& t : ryori().TyoriTimeTbl) cboTime->addItem(t.StNm, t.StDispNo);
    // Index -1 means no cooking time, which is stored as 0.
    cboTime->setCurrentIndex(-1);
}

// ---- Collections and command availability ---------------------------------------------------

void frmC010::onKubunChosen(int index)
{
    // Reacts to a newly chosen collection: sets the commands and the extra tab, and for a supplied
    // collection loads its first card.
    if (index < 0) return;
    const uint8_t n = uint8_t(cboRyKubun->itemData(index).toInt());
    // Choosing the same collection again changes nothing. SubDispRyCard relies on this: it sets
    // m_SelKubun before it moves the box, so the card it is loading is not replaced by a first
    // card.
    if (!m_LoadFlg && n == m_SelKubun) return;
    if (!m_LoadFlg && m_SelKubun != 99) SubShowRKensaku();
    // Must come before SubSetCmdMode, which compares the chosen collection with the card's own to
    // decide whether overwriting is offered.
    m_SelKubun = n;
    SubSetCmdMode(m_CardCd != 0 ? 1 : 0);
    // m_InfoKubunIdx stays 0 when the list has no collection 6, so the number is tested as well as
    // the position.
    const bool info = index == m_InfoKubunIdx && n == 6;
    tabRY->setTabVisible(4, info);
    lblNAME->setVisible(info);
    lblNAME2->setVisible(info);
    const QString edit =
        size_t(index) < m_KubunEdit.size() ? m_KubunEdit[size_t(index)] : QString();
    if (edit != QStringLiteral("NO")) {
        btnPic->setText(QStringLiteral("画像取込"));
        imgRyPhoto->clear();
    } else {
        // A supplied collection shows its first card at once; the guard asks first when the
        // card on screen has changes (they would be lost without a word otherwise).
        if (m_ProSansyo != 1 && !m_LoadFlg && FncRyChgCheck(9)) {
            m_RyChgFlg = 0;
            // The card on screen still belongs to the former collection, so FncRyPageMove starts
            // from code 0 and an empty reading and finds the first card of the new one.
            if (FncRyPageMove(9)) {
                SubSetCmdMode(1);
            } else {
                // A collection without cards leaves an empty card, whose key takes over the
                // collection now in the box.
                SubClearRyCard();
                SubClearCardKey();
                SubSetCmdMode(0);
            }
        }
        btnPic->setText(QStringLiteral("画像表示"));
    }
}

void frmC010::SubSetCmdMode(int16_t mode)
{
    // Sets the add, overwrite and delete icons, their inactive twins and the menu entries for an
    // empty card (mode 0) or a loaded one (mode 1). A YES collection offers only adding in mode 0;
    // a NO collection offers none of the three in either mode.
    const int idx = cboRyKubun->currentIndex();
    if (idx < 0 || (mode != 0 && mode != 1) || size_t(idx) >= m_KubunEdit.size()) return;
    const QString& edit = m_KubunEdit[size_t(idx)];
    if (edit != QStringLiteral("YES") && edit != QStringLiteral("NO")) return;
    const bool yes = edit == QStringLiteral("YES");
    // Overwriting needs the card's own collection to be the chosen one. With another one chosen,
    // the card can still be added there as a new card.
    const bool avail[3] = {yes, yes && mode == 1 && m_SelKubun == m_CardKubun, yes && mode == 1};
    for (int i = 0; i < 3; ++i) {
        // Icons 2 to 4 and menu entries 3 to 5 belong to the same three commands, hence the two
        // offsets.
        imgToolIcon[size_t(i + 2)]->setVisible(avail[i]);
        imgToolIconF[size_t(i + 2)]->setVisible(!avail[i]);
        mnuDataItem[i + 3]->setEnabled(avail[i]);
    }
}

// ---- Clearing and loading -------------------------------------------------------------------

void frmC010::SubClearRyCard()
{
    // Empties what is on screen only. The key, m_ZaiRows, the totals and the changed mark are left
    // to SubClearCardKey, which is called after this when no card is to follow.
    for (QLineEdit* e : {txtRyNm, txtRyYomi, txtRyNum, txtRyPrice}) e->clear();
    for (QPlainTextEdit* e : {txtRyHouhou, txtRyMemo, txtInfo}) e->clear();
    chkRyDispType->setChecked(false);
    for (auto& g : chkRyKey)
        for (QCheckBox* c : g) c->setChecked(false);
    for (QComboBox* c : {cboRyTyoriKubun, cboRyZaiKubun, cboRyKisetuKubun})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    cboTime->setCurrentIndex(-1);
    setSpecial(0);
    // Drawing is held back while some 180 cells are rewritten.
    grdRY->setRedraw(false);
    // Cuts a longer card's grid back to 20 ingredient rows before the cells are cleared.
    grdRY->setRows(21);
    for (int r = 1; r < grdRY->Rows(); ++r)
        for (int c = 0; c < 9; ++c) {
            grdRY->setTextMatrix(r, c, QString());
            if (c >= 1 && c <= 3) grdRY->setCellForeColor(r, c, QColor(0, 0, 0));
        }
    // The loop above blanked column 0 too; mode 1 writes the row numbers 1 to 20 again.
    SubGridRows(20, 1);
    grdRY->setTopRow(1);
    grdRY->setRedraw(true);
    grdRY->setRow(1);
    grdRY->setCol(3);
    imgRyPhoto->clear();
    imgInfo->clear();
    lblNAME->clear();
    if (!property("Tag").toString().left(7).toUpper().startsWith(QStringLiteral("FRMK010")))
        onKijunChosen(cboKijun->currentIndex());
    // A new card starts at one serving, since FncRyInputCheck refuses an empty or zero count.
    txtRyNum->setText(QStringLiteral("1"));
}

void frmC010::SubClearCardKey()
{
    // One filler entry remains at index 0, so that ingredient rows count from 1 as in the grid.
    m_ZaiRows.assign(1, RyZaiRec{});
    // Both collection members follow the box, so a caller that wants another collection must move
    // the box first.
    m_CardKubun = m_SelKubun = uint8_t(cboRyKubun->currentData().toInt());
    // Code 0 means that no stored card is on screen; onKubunChosen, FncRyChgCheck and paging
    // depend on this.
    m_CardCd = 0;
    m_CardCdSub = 0;
    m_CardPhoto.clear();
    m_CardYomi.clear();
    m_CardNmSub.clear();
    m_RyChgFlg = 0;
    // The totals are zeroed but the panel is not redrawn here. Callers that leave an empty card on
    // screen have to call SubDispSeibunChart afterwards if it should show this.
    ryori().SeibunSumTbl.fill(0);
    nutrition::basSeibun::SubClearGroupSums();
}

void frmC010::SubGridRows(int32_t row, int16_t mode)
{
    // Mode 1 gives the grid exactly `row` ingredient rows and numbers all of them. Any other mode
    // only lets it grow and numbers just the new rows: with 21 grid rows, row 10 changes nothing,
    // while row 25 makes 26 and numbers 21 to 25.
    if (row > 32767) return;
    const int rows = grdRY->Rows();
    if (rows > row + 1 && mode != 1) return;
    grdRY->setRows(row + 1);
    for (int r = mode == 1 ? 1 : rows; r <= row; ++r)
        grdRY->setTextMatrix(r, 0, QString::number(r));
}

void frmC010::SubZaiRowsExtend(int32_t row)
{
    // Only ever lengthens the list. A row out of range is ignored without a report, so callers
    // check the size before they use the entry.
    if (row > 32767 || row < 0) return;
    if (m_ZaiRows.size() <= size_t(row)) m_ZaiRows.resize(size_t(row) + 1);
}

void frmC010::SubSetShokuhin(uint8_t kind, const QString& code, int16_t shape, int32_t row)
{
    // Puts a food into a row, in m_ZaiRows and in the grid. Kind 0 names no food and only makes
    // sure that the entry exists.
    SubZaiRowsExtend(row);
    if (kind == 0 || size_t(row) >= m_ZaiRows.size()) return;
    RyZaiRec& r = m_ZaiRows[size_t(row)];
    // The code is stored before the name is looked up. A food that is not found, or a food
    // database that is not open, shows the no-food text, but the row keeps its code.
    r.RyZaiKubun = kind;
    r.RyZaiCd = code;
    r.RyZaiKeijyoCd = shape;
    QString name = msg::kNoFood;
    if (m_DbShoku) name = bas001::FncGetItemName(*m_DbShoku, 1, kind, 0, code, shape);
    grdRY->setTextMatrix(row, 3, name);
    if (name == msg::kNoFood) return;
    // The cursor goes on to the quantity, the next thing to enter for this food.
    grdRY->setRow(row);
    grdRY->setCol(4);
    // Filling the last row makes room for more: with 21 grid rows, filling row 20 asks for row 26,
    // which adds six rows.
    if (row >= grdRY->Rows() - 1) SubGridRows(grdRY->Rows() + 5, 0);
}

void frmC010::SubDispBunryo(float quantity, int16_t unit, int16_t dispType, int32_t row)
{
    // A row without a food takes no quantity, so SubSetShokuhin has to run first. A negative row
    // turns into a huge size_t and is refused by the same test.
    if (size_t(row) >= m_ZaiRows.size() || !m_ZaiRows[size_t(row)].holdsFood()) return;
    QString qText, uName;
    nutrition::basSeibun::SubFormatQuantity(quantity, unit, uint8_t(dispType), qText, uName);
    RyZaiRec& r = m_ZaiRows[size_t(row)];
    // The row keeps the figure itself, not the formatted text, so later scaling and saving do not
    // work from what the grid shows.
    r.RyBunryo = quantity;
    r.RyZaiTaniCd = unit;
    r.RyDispType = dispType;
    grdRY->setTextMatrix(row, 4, qText);
    grdRY->setTextMatrix(row, 5, uName);
}

void frmC010::SubDispKeisu(int16_t keisu, int32_t row)
{
    // Writes only the grid text; the caller keeps the figure in the row. 100 shows nothing, 70
    // shows "70%", -80 shows "* 80%" and 999 a lone asterisk.
    if (size_t(row) >= m_ZaiRows.size() || !m_ZaiRows[size_t(row)].holdsFood()) return;
    QString text;
    if (keisu == 999)
        text = QStringLiteral("*");
    else if (keisu == 100)
        text.clear();
    else if (keisu < 0)
        text = QStringLiteral("* %1%").arg(-int(keisu));
    else
        text = QStringLiteral("%1%").arg(keisu);
    grdRY->setTextMatrix(row, 6, text);
}

int frmC010::FncTimeIndex(uint8_t code) const
{
    // Gives the position of a stored time in the box, or -1 for code 0 and for a code that is not
    // listed. If a code occurs twice, the later entry wins.
    if (code == 0) return -1;
    int found = -1;
    for (int i = 0; i < cboTime->count() && i < 255; ++i)
        if (cboTime->itemData(i).toInt() == code) found = i;
    return found;
}

void frmC010::SubDispPhoto(int16_t kind)
{
    QString path;
    if (kind == 1) {
        // Below the first CD drive's root when there is one; otherwise the pictures installed
        // with the templates, so that no disc is needed.
        const QString cd = ryori().CdDriveList.isEmpty() ? QString() : ryori().CdDriveList.first();
        const QString root = cd.isEmpty() ? RyoriTemplates::installedFolder() : cd;
        // The parts are joined without a separator: m_BmpPath ends in a slash, and root has to
        // bring its own.
        path = root + m_BmpPath + m_InfoPhoto;
    } else if (m_SelKubun > 100) {
        path = m_CardPhoto;
    } else {
        path = RyoriTemplates::installedFolder() + ryori().RyoriPicFolder + QStringLiteral("/") +
               m_CardPhoto;
    }
    // Through the layer: a family's photo in the shared folder that is a link, a FIFO or a
    // device is refused unopened, so it never holds the card.
    const QImage img = platform::dataroot::readImage(platform::dataroot::chosenPath(path));
    // A picture that cannot be read is passed over; the label stays as SubClearRyCard left it, and
    // the card loads on.
    if (img.isNull()) return;
    (kind == 1 ? imgInfo : imgRyPhoto)->setPixmap(QPixmap::fromImage(img));
}

void frmC010::SubShowZaiRows(const ZaiRowList& rows)
{
    grdRY->setRedraw(false);
    for (size_t n = 1; n < rows.size(); ++n) {
        const RyZaiRec& r = rows[n];
        // Unused rows are skipped but keep their place, since the row number is the index in the
        // list.
        if (!r.holdsFood() && r.RyZaiKubun == 0) continue;
        const int32_t row = int32_t(n);
        SubGridRows(row, 0);
        // Comes before the quantity and the percentage, because both SubDispBunryo and
        // SubDispKeisu pass over a row that does not yet hold a food.
        SubSetShokuhin(r.RyZaiKubun, r.RyZaiCd, r.RyZaiKeijyoCd, row);
        SubZaiRowsExtend(row);
        // The reference is taken after the calls that can lengthen m_ZaiRows, as growth may move
        // the entries. The calls below do not resize the list.
        RyZaiRec& e = m_ZaiRows[n];
        if (e.RyZaiCd.isEmpty()) e = r;  // a row of kind 0 keeps what was stored
        SubDispBunryo(r.RyBunryo, r.RyZaiTaniCd, r.RyDispType, row);
        e.RyComment1 = r.RyComment1;
        e.RyComment2 = r.RyComment2;
        grdRY->setTextMatrix(row, 2, r.RyComment1);
        grdRY->setTextMatrix(row, 8, r.RyComment2);
        e.Ryzaikey = r.Ryzaikey;
        grdRY->setTextMatrix(row, 1, r.Ryzaikey == 1 ? QStringLiteral("*") : QString());
        const QColor colour = r.Ryzaikey == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0);
        for (int c = 1; c <= 3; ++c) grdRY->setCellForeColor(row, c, colour);
        e.RyKanetuFlg = r.RyKanetuFlg;
        // The heating mark needs a name beside it; the flag itself is kept in the row either way.
        grdRY->setTextMatrix(row, 7,
                             r.RyKanetuFlg == 1 && !grdRY->TextMatrix(row, 3).isEmpty()
                                 ? QStringLiteral("○")
                                 : QString());
        SubDispKeisu(r.RyKeisu, row);
        e.RyKeisu = r.RyKeisu;
    }
    grdRY->setTopRow(1);
    grdRY->setRedraw(true);
}

void frmC010::SubDispRyCard(uint8_t kubun, int32_t cd, int16_t sub)
{
    // Loads a stored card over whatever is on screen, without asking about edits; that is the
    // caller's part. Rows left in m_ZaiRows from a former card are not removed here, which is why
    // SubNaiyouRyCd clears the key first.
    ensureLoaded();
    SubClearRyCard();
    // Kind 0 keeps the collection already chosen, and the load below then uses it.
    if (kubun != 0) m_SelKubun = m_CardKubun = kubun;
    m_CardCd = cd;
    m_CardCdSub = sub;
    for (int i = 0; i < cboRyKubun->count(); ++i)
        if (cboRyKubun->itemData(i).toInt() == kubun) {
            cboRyKubun->setCurrentIndex(i);
            break;
        }
    // Without the recipe database the card stays blank, though its key is already set.
    if (!m_DbRyori) return;
    RyoriCardStore store(*m_DbRyori);
    const RyCardData d = store.FncLoad(m_SelKubun, cd, sub);
    if (d.found) {
        // Cut to the same byte limits as the boxes, so that the loaded text is no longer than what
        // can be typed.
        txtRyNm->setText(platform::text::cutCp932(d.RyNm.trimmed(), 60));
        txtRyYomi->setText(platform::text::cutCp932(d.RyYomi.trimmed(), 20));
        // The reading is kept as stored, not as trimmed and cut for the box, because paging passes
        // it to the store as the card's place in the order.
        m_CardYomi = d.RyYomi;
        m_CardNmSub = d.RyNmSub;
        txtRyNum->setText(QString::number(d.RyNum));
        if (d.RySpFlg == 1 || d.RySpFlg == 0) setSpecial(d.RySpFlg);
        const std::pair<QComboBox*, int> cats[3] = {{cboRyTyoriKubun, d.RyTyoriKubun},
                                                    {cboRyZaiKubun, d.RyZaiKubun},
                                                    {cboRyKisetuKubun, d.RyKisetuKubun}};
        for (const auto& [box, code] : cats) {
            // A category code that is not in the list leaves the first entry, which SubClearRyCard
            // has selected.
            int found = -1;
            for (int i = 0; i < box->count(); ++i)
                if (box->itemData(i).toInt() == code) found = i;
            if (found >= 0) box->setCurrentIndex(found);
        }
        chkRyDispType->setChecked(d.RyDispFlg != 0);
        txtRyPrice->setText(QString::number(d.RyPrice));
        cboTime->setCurrentIndex(FncTimeIndex(d.RyTime));
        const bool info = m_SelKubun == 6;
        if (info) lblNAME->setText(d.RyNmSub);
        tabRY->setTabVisible(4, info);
        lblNAME->setVisible(info);
        lblNAME2->setVisible(info);
    }
    SubShowZaiRows(d.rows);
    for (int g = 0; g < 2; ++g)
        for (int j = 0; j < 8; ++j)
            chkRyKey[size_t(g)][size_t(j)]->setChecked(d.keys[size_t(g)][size_t(j)] == 1);
    m_CardPhoto = d.photo;
    if (!m_CardPhoto.isEmpty()) SubDispPhoto(0);
    if (m_SelKubun == 6) {
        m_InfoPhoto = d.infoPhoto;
        if (!m_InfoPhoto.isEmpty()) SubDispPhoto(1);
        txtInfo->setPlainText(d.info);
    }
    txtRyHouhou->setPlainText(d.houhou);
    txtRyMemo->setPlainText(d.memo);
    // The nutrients are worked out only now that the servings and all ingredient rows are in
    // place.
    recompute();
    // Cleared last, so that nothing marked by filling the controls counts as the user's edit.
    m_RyChgFlg = 0;
}

// ---- Commands -------------------------------------------------------------------------------

void frmC010::SubToolCommand(int16_t index)
{
    ensureLoaded();
    // These are the commands that leave, replace, save or print the card. The question is put in
    // one place, before any of them touches the screen.
    const bool guarded = index == 1 || index == 2 || index == 3 || index == 5 || index == 7 ||
                         index == 9 || index == 10;
    if (guarded) {
        if (!FncRyChgCheck(index)) return;
        // A save keeps the changed mark until the card is stored, so that a refused or failed
        // save still asks before the edits are dropped.
        if (index != 2 && index != 3) m_RyChgFlg = 0;
    }
    switch (index) {
        case 0:
            SubShowRKensaku();
            break;
        case 1:
            // The box moves first because SubClearCardKey takes the new card's collection from it.
            if (cboRyKubun->currentIndex() != m_DefKubunIdx)
                cboRyKubun->setCurrentIndex(m_DefKubunIdx);
            SubClearRyCard();
            SubClearCardKey();
            SubSetCmdMode(0);
            SubClearRKensakuList();
            // The panel was drawn while the former card's totals still stood.
            SubDispSeibunChart();
            txtRyNm->setFocus();
            break;
        case 2:
            // The first refusal stops the chain, so nothing is stored and the changed mark stays.
            // FncRyInsert clears the mark itself on success.
            if (FncRyInputCheck() && FncRyNmCheck(0) && FncRyInsert()) {
                // Remembered for closeEvent, which then reports the added card to the window that
                // opened this one.
                if (m_ProSansyo == 1) m_SansyoRetFlg = 1;
                SubSetCmdMode(1);
                SubClearRKensakuList();
            }
            break;
        case 3:
            if (FncRyInputCheck() && FncRyNmCheck(1) && FncRyUpdate()) {
                // FncRyUpdate leaves the mark alone, so it is cleared here once the card is
                // stored.
                m_RyChgFlg = 0;
                SubClearRKensakuList();
                int16_t cmd = 3;
                uint8_t k = m_SelKubun;
                int32_t c = m_CardCd;
                int16_t s = m_CardCdSub;
                QString nm = txtRyNm->text().trimmed();
                emit SubRetRYData(cmd, k, c, s, nm);
            }
            break;
        case 4: {
            QString where;
            // A card that a menu still uses is not deleted; the message says where it is used.
            if (!FncKondtUseCheck(where)) {
                FncMsgBox(msg::kUsedHead + where + msg::kUsedTail, mb::vbOKOnly);
                break;
            }
            if (!FncRyDelete()) break;
            if (m_EvtRKensaku) m_EvtRKensaku->FrmUnload();
            // The key and name are copied and reported before the clearing below resets them.
            int16_t cmd = 4;
            uint8_t k = m_SelKubun;
            int32_t c = m_CardCd;
            int16_t s = m_CardCdSub;
            QString nm = txtRyNm->text().trimmed();
            emit SubRetRYData(cmd, k, c, s, nm);
            SubClearRyCard();
            SubClearCardKey();
            SubSetCmdMode(0);
            SubClearRKensakuList();
            SubDispSeibunChart();
            break;
        }
        case 5:
            SubShowPrint();
            break;
        case 6:
            SubShowHelp();
            break;
        case 7:
        case 11:
            // For command 7 the question was put above; with the mark at 0, closeEvent does not
            // repeat it. The main window is considered only if this one really closed.
            m_RyChgFlg = 0;
            if (close()) SubCloseMainWhenAlone();
            break;
        case 9:
        case 10:
            // Icon numbers and paging modes differ: icon 9 pages forward as mode 9, while icon 10
            // pages back as mode 8.
            if (FncRyPageMove(index == 9 ? 9 : 8)) {
                SubSetCmdMode(1);
            } else {
                SubClearRyCard();
                SubClearCardKey();
                SubSetCmdMode(0);
            }
            break;
        default:
            break;
    }
}

bool frmC010::FncRyChgCheck(int16_t index)
{
    // True lets the command go on. Apart from closing and paging, every command that gets here
    // closes the sub-windows, even when the card has no edits.
    if (index != 7 && index != 9 && index != 10) SubCloseSubForms(0);
    if (m_RyChgFlg == 0) return true;
    const int idx = cboRyKubun->currentIndex();
    // Edits to a supplied collection's card cannot be saved there, so its question has a wording
    // of its own that names the collection.
    const bool supplied = idx >= 0 && size_t(idx) < m_KubunEdit.size() &&
                          m_KubunEdit[size_t(idx)] == QStringLiteral("NO");
    const QString qSupplied = msg::kQSuppliedHead + cboRyKubun->currentText() + msg::kQSuppliedTail;
    const auto ask = [](const QString& text, int32_t icon) {
        return FncMsgBox(text, mb::vbYesNo | icon | mb::vbSystemModal) == mb::vbYes;
    };
    switch (index) {
        case 1:
            if (!(supplied ? ask(qSupplied, mb::vbQuestion) : ask(msg::kQClose, 0))) return false;
            // After a yes the card gives up its key at once, before the caller clears the screen.
            m_SelKubun = 0;
            m_CardCd = 0;
            m_CardCdSub = 0;
            m_CardYomi.clear();
            return true;
        case 2:
        case 3:
        case 4:
            // Saving is what the edits are for, so there is nothing to ask.
            return true;
        case 5:
            // An edited card is not printed: the message depends on whether a stored card is on
            // screen, and the command ends there.
            FncMsgBox(m_CardCd != 0 ? msg::kPrintChanged : msg::kPrintNoCard,
                      mb::vbOKOnly | mb::vbInformation);
            return false;
        case 7:
            return supplied ? ask(qSupplied, mb::vbQuestion) : ask(msg::kQClose, 0);
        case 9:
            return ask(supplied ? qSupplied : msg::kQNext, mb::vbQuestion);
        case 10:
            return ask(supplied ? qSupplied : msg::kQPrev, mb::vbQuestion);
        default:
            return false;
    }
}

bool frmC010::FncRyPageMove(int16_t mode)
{
    if (m_ProSansyo != 1) {
        // Outside reference mode the rows and totals go before the search starts, so they are gone
        // even if no card is found. Callers then clear the rest of the screen.
        m_ZaiRows.assign(1, RyZaiRec{});
        m_RyChgFlg = 0;
        ryori().SeibunSumTbl.fill(0);
        nutrition::basSeibun::SubClearGroupSums();
    }
    uint8_t k = m_CardKubun;
    QString y = m_CardYomi;
    int32_t c = m_CardCd;
    // The card's place in the order means nothing in another collection, so the search starts
    // before its first card.
    if (m_SelKubun != m_CardKubun) {
        k = m_SelKubun;
        y.clear();
        c = 0;
    } else {
        // In reference mode the opener owns the order of cards. It is only signalled, and true
        // says that the request was passed on, not that a card was found.
        if (m_ProSansyo == 1) {
            m_SansyoRetFlg = 0;
            if (mode == 8)
                emit PrePage();
            else
                emit NextPage();
            return true;
        }
        if (m_EvtRKensaku) {
            // An open search window pages through its own list first; the stored order is used
            // only when it has no card to give.
            m_EvtRKensaku->ProKenOpt(2);
            if (m_EvtRKensaku->NextCode(mode == 8 ? -1 : 1)) return true;
        }
    }
    if (!m_DbRyori) return false;
    const int32_t found = RyoriCardStore(*m_DbRyori).FncPageCd(mode, k, y, c);
    // Code 0 means there is no further card in that direction.
    if (found == 0) return false;
    SubDispRyCard(k, found, 0);
    return true;
}

double frmC010::numberIn(const QLineEdit* box) { return common::numberbox::FncBoxNumber(box); }

bool frmC010::FncRyInputCheck()
{
    const auto refuse = [](const QString& text, QWidget* focus) {
        FncMsgBox(text, mb::vbOKOnly);
        focus->setFocus();
        return false;
    };
    // Checks the name, the reading, the servings and the price in turn. It stops at the first
    // fault and puts the cursor in that box.
    if (txtRyNm->text().trimmed().isEmpty()) return refuse(msg::kNoName, txtRyNm);
    if (txtRyYomi->text().trimmed().isEmpty()) return refuse(msg::kNoYomi, txtRyYomi);
    namespace number = common::numberbox;
    double value = 0;
    const number::Read servings = number::FncReadBox(txtRyNum, value);
    if (servings == number::Read::Refused) {
        txtRyNum->setFocus();
        return false;
    }
    const double rounded = roundEven(value);
    // A count that rounds to zero is refused as too small: 0.4 becomes 0.
    if (servings == number::Read::Empty || rounded <= 0) return refuse(msg::kNumMin, txtRyNum);
    // 2.5 fails because it differs from its rounded value. Comparing as float lets a difference
    // too fine for that type pass, so 3.00000001 counts as 3.
    if (float(rounded) != float(value)) return refuse(msg::kNumInt, txtRyNum);
    double budget = 0;
    // The price may stay empty; only an entry the box cannot accept stops the save. cardFromScreen
    // reads the figure again later.
    if (number::FncReadBox(txtRyPrice, budget) == number::Read::Refused) {
        txtRyPrice->setFocus();
        return false;
    }
    return true;
}

bool frmC010::FncRyNmCheck(int16_t mode)
{
    if (!m_DbRyori) return false;
    const int32_t n =
        RyoriCardStore(*m_DbRyori)
            .FncCountSameName(m_SelKubun, txtRyNm->text(), mode == 1, m_CardCd, m_CardCdSub);
    // A negative count means that the query failed, and nothing is saved. With namesakes found,
    // the user may still go ahead, so names in a collection need not be unique.
    if (n < 0) {
        FncMsgBox(msg::kDupFailed, mb::vbOKOnly);
        return false;
    }
    if (n == 0) return true;
    return FncMsgBox(msg::kDupAsk, mb::vbYesNo) == mb::vbYes;
}

RyCardData frmC010::cardFromScreen() const
{
    // Gathers the card for saving. The second name, the special flag, the photo and the ingredient
    // rows come from the members, not from the controls, so an edit has to reach those members to
    // be stored.
    RyCardData d;
    d.RyNm = txtRyNm->text().trimmed();
    d.RyYomi = txtRyYomi->text().trimmed();
    d.RyNmSub = m_CardNmSub;
    d.RyNum = int16_t(roundEven(numberIn(txtRyNum)));
    d.RySpFlg = uint8_t(m_SpFlg);
    d.RyTyoriKubun = uint8_t(cboRyTyoriKubun->currentData().toInt());
    d.RyZaiKubun = uint8_t(cboRyZaiKubun->currentData().toInt());
    d.RyKisetuKubun = uint8_t(cboRyKisetuKubun->currentData().toInt());
    d.RyDispFlg = chkRyDispType->isChecked() ? 1 : 0;
    d.RyPrice = int32_t(roundEven(numberIn(txtRyPrice)));
    d.RyTime = cboTime->currentIndex() < 0 ? 0 : uint8_t(cboTime->currentData().toInt());
    for (int g = 0; g < 2; ++g) {
        // isHidden tells whether the frame itself was hidden by SubSetFormItems. isVisible would
        // also be false for a frame in use whose window is not showing.
        d.keyGroupInUse[size_t(g)] = !FrameRyKeyNm[size_t(g)]->isHidden();
        for (int j = 0; j < 8; ++j)
            d.keys[size_t(g)][size_t(j)] = chkRyKey[size_t(g)][size_t(j)]->isChecked() ? 1 : 0;
    }
    d.photo = m_CardPhoto;
    d.houhou = txtRyHouhou->toPlainText();
    d.memo = txtRyMemo->toPlainText();
    d.rows = m_ZaiRows;
    return d;
}

void frmC010::showStoreFailure(const StoreFailure& failure)
{
    // Running out of card codes is not a database error and gets its own message; the others name
    // the table and the operation that failed.
    if (failure.codesFull) {
        FncMsgBox(msg::kCodesFull, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
        return;
    }
    basMsg::SubDbErrMsg(msg::kCaption, failure.table, failure.operation);
}

bool frmC010::FncRyInsert()
{
    if (!m_DbRyori) return false;
    RyCardData d = cardFromScreen();
    const QString picFolder =
        RyoriTemplates::installedFolder() + ryori().RyoriPicFolder + QStringLiteral("/");
    // The photo is brought to the form its collection stores, the same one SubDispPhoto takes
    // apart when the card is shown.
    d.photo = RyoriCardStore::FncPhotoValue(m_SelKubun, d.photo, picFolder);
    int32_t newCd = 0;
    StoreFailure failure;
    if (!RyoriCardStore(*m_DbRyori).FncInsert(m_SelKubun, d, todayYmd(), newCd, failure)) {
        showStoreFailure(failure);
        return false;
    }
    // The members change only after the store has succeeded. A failed add therefore leaves the
    // former key and the changed mark, and the user can try again.
    m_ZaiRows = d.rows;
    m_CardPhoto = d.photo;
    // The new card is now the one on screen, in the chosen collection, so overwriting it becomes
    // available.
    m_CardKubun = m_SelKubun;
    m_CardCd = newCd;
    m_CardCdSub = 0;
    m_CardYomi = d.RyYomi;
    m_CardNmSub.clear();
    m_RyChgFlg = 0;
    return true;
}

bool frmC010::FncRyUpdate()
{
    if (!m_DbRyori) return false;
    RyCardData d = cardFromScreen();
    const QString picFolder =
        RyoriTemplates::installedFolder() + ryori().RyoriPicFolder + QStringLiteral("/");
    d.photo = RyoriCardStore::FncPhotoValue(m_SelKubun, d.photo, picFolder);
    StoreFailure failure;
    // Writes to the key the card was loaded under, not to the chosen collection; SubSetCmdMode
    // offers the command only while the two are the same collection.
    if (!RyoriCardStore(*m_DbRyori)
             .FncUpdate(m_CardKubun, m_CardCd, m_CardCdSub, d, todayYmd(), failure)) {
        showStoreFailure(failure);
        return false;
    }
    m_ZaiRows = d.rows;
    m_CardPhoto = d.photo;
    // Cut to the length of the stored reading, since paging uses it to find the neighbouring
    // cards.
    m_CardYomi = platform::text::cutCp932(d.RyYomi, 20);
    return true;
}

bool frmC010::FncKondtUseCheck(QString& where)
{
    where.clear();
    // True means no menu is known to use the card. Without the menu database there is nothing to
    // count, and the deletion goes on to its question.
    if (!m_DbKondt) return true;
    if (RyoriCardStore::FncKondtUseCount(*m_DbKondt, m_CardKubun, m_CardCd, m_CardCdSub) > 0) {
        where = msg::kKondt;
        return false;
    }
    return true;
}

bool frmC010::FncRyDelete()
{
    if (!m_DbRyori) return false;
    RyoriCardStore store(*m_DbRyori);
    // Only a main card (sub number 0) can have cards below it, and it cannot go while any are
    // left.
    if (m_CardCdSub == 0 && store.FncChildCount(m_CardKubun, m_CardCd) > 0) {
        FncMsgBox(msg::kHasChildren, mb::vbOKOnly);
        return false;
    }
    if (FncMsgBox(msg::kCaption + msg::kDeleteAsk, mb::vbYesNo) != mb::vbYes) return false;
    StoreFailure failure;
    if (!store.FncDelete(m_CardKubun, m_CardCd, m_CardCdSub, failure)) {
        showStoreFailure(failure);
        return false;
    }
    // The screen and the key are left standing, because SubToolCommand still reports them before
    // it clears the card.
    return true;
}

}  // namespace recipebook::cards
