#include "recipebook/foodcard/frmF010.h"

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

frmF010::frmF010(QWidget* parent) : FoodCardWindow(parent)
{
    setObjectName(QStringLiteral("frmF010"));
    setWindowTitle(kCaption);
    buildWindow();
    SubSetup();
    // At the session's end the food typed is kept as a draft when the close would ask.
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
    common::drafts::openWith(kFoodCardDrafts,
                             [card = QPointer<frmF010>(this)](const common::drafts::Draft& d) {
                                 return card && card->SubOpenDraft(d);
                             });
}

frmF010::~frmF010() = default;

void frmF010::SubSetup()
{
    m_Shoku = std::make_unique<common::clsDBIO>();
    if (!m_Shoku->DbOpenWt(RyoriDataFolder(), QStringLiteral("Shoku.mdb")))
        basMsg::SubFileErrMsg(kCaption, QStringLiteral("Shoku.mdb"));

    // Collections: the user may change those whose memo is not "NO"; the last of them takes
    // the family's new foods.
    m_Loading = true;
    for (const foodcard::Collection& c : foodcard::FncCollections(RyoriDataFolder())) {
        cboShokuhin->addItem(c.name, c.kubun);
        m_Editable.push_back(c.editable ? 1 : 0);
        if (c.editable) m_DefaultUser = cboShokuhin->count() - 1;
    }
    // Another collection on the card: the card counts as changed, and only a collection the
    // family may change can take a new food.
    connect(cboShokuhin, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || size_t(index) >= m_Editable.size()) return;
        setModified();
        SubCmdState(m_Editable[size_t(index)] == 1 ? 1 : 0, 0, 0);
    });

    // Nutrient grid: the waste rate, then the nutrients the card shows.
    m_RowIndex.clear();
    m_RowIndex.push_back(1);
    const auto& disp = ryori().SeibunDispSh;
    for (size_t i = 1; i < disp.size(); ++i)
        if (disp[i] > 0) m_RowIndex.push_back(disp[i] + 1);
    grdEiyou->setRows(int(m_RowIndex.size()));
    for (int r = 0; r < int(m_RowIndex.size()); ++r) {
        const int n = m_RowIndex[size_t(r)] - 1;
        QString mark = QStringLiteral("廃棄率");
        QString unit = QStringLiteral("%");
        if (n > 0 && size_t(n) < ryori().SeibunTbl.size()) {
            mark = ryori().SeibunTbl[size_t(n)].StMark;
            unit = ryori().SeibunTbl[size_t(n)].StTaniNm;
        }
        grdEiyou->setTextMatrix(r, 0, mark);
        grdEiyou->setTextMatrix(r, 1, unit);
        grdEiyou->setRowData(r, m_RowIndex[size_t(r)]);
    }
    SubClearCard();
    m_Loading = false;
    m_Modified = false;
    setProSansyo(m_Sansyo);
}

void frmF010::setProSansyo(int flag)
{
    m_Sansyo = flag;
    imgToolIcon[11]->setVisible(m_Sansyo == 1);
    imgToolIcon[7]->setVisible(m_Sansyo != 1);
}

int frmF010::rowOf(int valueIndex) const
{
    for (size_t r = 0; r < m_RowIndex.size(); ++r)
        if (m_RowIndex[r] == valueIndex) return int(r);
    return -1;
}

void frmF010::setCell(int row, const QString& text)
{
    const bool was = m_Loading;
    m_Loading = true;
    grdEiyou->setTextMatrix(row, kVal, text);
    m_Loading = was;
}

void frmF010::SubCalcEiyou(int row)
{
    if (row < 0 || row >= grdEiyou->Rows()) return;
    const QString t = grdEiyou->TextMatrix(row, kVal).trimmed();
    int totalRow = -1;  // the row of a total this entry rewrote
    // A notation is neither rounded nor reformatted, and nothing is derived from it.
    if (t != QStringLiteral("Tr") && t != QStringLiteral("－") && t != QStringLiteral("(0)")) {
        const int vi = m_RowIndex[size_t(row)];
        bool ok = false;
        const float x0 = t.toFloat(&ok);  // a text that is not a number reads as 0
        const int keta = vi == 1 ? 0 : ketaOf(vi - 1);
        const double x = fv::FncRound(ok ? double(x0) : 0.0, keta);
        setCell(row, vi == 1 ? QString::number(qint64(x)) : fv::FncDigits(x, keta));
        // A part adds the number its cell shows; a notation or an empty cell adds nothing.
        const auto valueAt = [this](int vindex) {
            const int r = rowOf(vindex);
            if (r < 0) return 0.0F;
            bool num = false;
            const float v = grdEiyou->TextMatrix(r, kVal).trimmed().toFloat(&num);
            return num ? v : 0.0F;
        };
        const auto derive = [&](int target, double v, bool onlyWhenZero) {
            const int r = rowOf(target + 1);
            if (r < 0) return -1;  // a value without its row is skipped
            const QString cur = grdEiyou->TextMatrix(r, kVal).trimmed();
            bool isNum = false;
            const double curV = cur.toDouble(&isNum);
            if (onlyWhenZero && isNum && curV != 0) return -1;
            setCell(r, fv::FncDigits(v, ketaOf(target)));
            return r;
        };
        switch (vi) {
            case 1: {
                // The cell's text, held to 100, stands in the box too; the box has no lower bound.
                if (x > 100) setCell(row, QStringLiteral("100"));
                const bool was = m_Loading;
                m_Loading = true;
                txtWaste->setText(grdEiyou->TextMatrix(row, kVal));
                m_Loading = was;
                break;
            }
            case fv::kKcal + 1:
                derive(fv::kKj, fv::FncKjFromKcal(x), false);
                break;
            case fv::kSodium + 1:
                derive(fv::kSalt, fv::FncSaltFromSodium(x), true);
                break;
            case fv::kSalt + 1:
                derive(fv::kSodium, fv::FncSodiumFromSalt(x), true);
                break;
            // The parts of the two totals (value indices): 37-39 make 42, 44 and 45 make 46.
            case 37:
            case 38:
            case 39:
                totalRow = derive(41, double(valueAt(37) + valueAt(38) + valueAt(39)), false);
                break;
            case 44:
            case 45:
                totalRow = derive(45, double(valueAt(44) + valueAt(45)), false);
                break;
            default:
                break;
        }
    }
    // A code typed as a number (into the waste box, say) shows as its notation: the total just
    // written, or else the waste-rate row.
    const int check = totalRow >= 0 ? totalRow : 0;
    if (check < grdEiyou->Rows()) {
        bool num = false;
        const float v = grdEiyou->TextMatrix(check, kVal).trimmed().toFloat(&num);
        if (num && fv::FncIsMark(v)) setCell(check, fv::FncFormat(v, 0));
    }
}

void frmF010::SubCmdState(int saveNew, int overwrite, int del)
{
    const std::array<std::pair<int, int>, 3> s{{{2, saveNew}, {3, overwrite}, {4, del}}};
    for (const auto& [icon, on] : s)
        if (on == 0 || on == 1) {
            imgToolIcon[size_t(icon)]->setEnabled(on == 1);
            mnuDataItem[icon + 1]->setEnabled(on == 1);
        }
}

void frmF010::selectCollection(int index)
{
    if (index < 0 || index >= cboShokuhin->count()) return;
    if (index != cboShokuhin->currentIndex()) {
        cboShokuhin->setCurrentIndex(index);  // its change handling runs
        return;
    }
    setModified();
    SubCmdState(m_Editable[size_t(index)] ? 1 : 0, 0, 0);
}

int frmF010::selectedKubun() const { return cboShokuhin->currentData().toInt(); }

QString frmF010::FncCode() const
{
    return foodcard::FncMakeCode(txtShCd1->text(), txtShCd2->text(), txtShCd3->text());
}

foodcard::FoodKey frmF010::cardKey() const
{
    return {uint8_t(selectedKubun()), FncCode(), m_Keijyo};
}

void frmF010::SubClearCard()
{
    const bool was = m_Loading;
    m_Loading = true;
    for (QLineEdit* e : {txtShCd1, txtShCd2, txtShCd3, txtShNm[0], txtShNm[1], txtShYomi[0],
                         txtShYomi[1], txtShSnm, txtShSnmSub, txtForm, txtShBnm, txtWaste})
        e->clear();
    lblGun->clear();
    chkReferlist->setChecked(false);
    chkUse->setChecked(false);
    optSname[0]->setChecked(true);
    for (int r = 0; r < grdEiyou->Rows(); ++r) grdEiyou->setTextMatrix(r, kVal, QString());
    grdEiyou->setTopRow(0);
    // The conversion grid keeps the rows it has grown to.
    for (int r = 1; r < grdKanzan->Rows(); ++r) {
        grdKanzan->setRowData(r, 0);
        grdKanzan->setTextMatrix(r, 0, QString());
        grdKanzan->setTextMatrix(r, 1, QString());
    }
    grdKanzan->setTopRow(1);
    m_KeyFlg = {};
    m_Ratios = {};
    m_LoadedValues = {};
    m_HasLoadedValues = false;
    m_Bunrui.clear();
    SubNameLock(0);
    m_Keijyo = 0;
    m_Year = 2000;
    m_Shown = false;
    m_LoadedKey = {};
    if (m_DefaultUser >= 0) cboShokuhin->setCurrentIndex(m_DefaultUser);
    SubCmdState(m_DefaultUser >= 0 ? 1 : 0, 0, 0);
    m_Loading = was;
}

void frmF010::SubNameLock(int flag)
{
    if (flag != 0 && flag != 1) return;
    for (QLineEdit* e : {txtShNm[0], txtShNm[1], txtShYomi[0], txtShYomi[1], txtShSnm, txtShSnmSub})
        e->setEnabled(flag == 0);
}

bool frmF010::FncDispShokuhin(uint8_t kubun, const QString& code, int16_t keijyo, bool* missing)
{
    foodcard::FoodCardStore store(*m_Shoku);
    bool failed = false;
    const auto d = store.FncLoad({kubun, code, keijyo}, &failed);
    SubSubFormUnload();
    m_Loading = true;
    SubClearCard();
    if (!d || failed) {
        m_Loading = false;
        m_Modified = false;
        // A food that is not stored leaves the card empty without a word: the caller that
        // looked for it by code tells the family. A partly read food is not shown, so that no
        // overwrite can store its missing values as zeros, and that is always told.
        if (!failed) {
            if (missing) *missing = true;
            return false;
        }
        FncMsgBox(kLoadFailed, mb::vbOKOnly);
        return false;
    }
    const int idx = cboShokuhin->findData(int(kubun));
    if (idx >= 0) cboShokuhin->setCurrentIndex(idx);
    const QString stored = foodcard::FncStoredCode(code);
    txtShCd1->setText(stored.left(2));
    txtShCd2->setText(stored.mid(2, 3));
    txtShCd3->setText(stored.mid(5));
    emit txtShCd1->editingFinished();
    const int first = d->srchFlg == 2 ? 1 : 0;
    optSname[size_t(first)]->setChecked(true);
    txtShNm[size_t(first)]->setText(d->nm1);
    txtShNm[size_t(1 - first)]->setText(d->nm2);
    txtShYomi[size_t(first)]->setText(d->yomi1);
    txtShYomi[size_t(1 - first)]->setText(d->yomi2);
    txtShSnm->setText(d->snm);
    txtShSnmSub->setText(d->snmSub);
    txtShBnm->setText(d->bnm);
    txtForm->setText(keijyo != 0 ? nutrition::bas000::FncGetKeijyoNm(keijyo, 0) : QString());
    chkReferlist->setChecked(d->dispFlg == 1);
    chkUse->setChecked(d->useFlg == 1);
    // A food without any stored values shows none (rather than zeros it never had).
    if (d->hasValueRows) {
        for (int r = 0; r < grdEiyou->Rows(); ++r) {
            const int vi = m_RowIndex[size_t(r)];
            grdEiyou->setTextMatrix(
                r, kVal, fv::FncFormat(d->values[size_t(vi)], vi == 1 ? 0 : ketaOf(vi - 1)));
        }
        txtWaste->setText(fv::FncFormat(d->values[1], 0));
    }
    // Five or more conversions grow the grid to one empty row after the last; it never shrinks.
    if (int(d->kanzan.size()) + 1 >= grdKanzan->Rows())
        grdKanzan->setRows(int(d->kanzan.size()) + 2);
    for (size_t i = 0; i < d->kanzan.size(); ++i) {
        const int r = int(i) + 1;
        // A stored unit 0 is the unit 10 (as the unit lookup reads it) and is kept as such; a
        // unit the table does not hold shows no name.
        int16_t unit = d->kanzan[i].taniCd;
        QString unitName;
        basSetTbl::FncTaniConv(1, unit, unitName);
        grdKanzan->setRowData(r, int(unit));
        grdKanzan->setTextMatrix(r, 0, unitName);
        // Whole grams show without decimals (none at all for 0), others with up to two.
        const double gram = double(d->kanzan[i].gram);
        const bool whole = !platform::vb::SingleToString(d->kanzan[i].gram).contains(u'.');
        grdKanzan->setTextMatrix(r, 1,
                                 platform::vb::Format(gram, whole ? QStringLiteral("##########")
                                                                  : QStringLiteral("#######0.##")));
    }
    grdKanzan->setTopRow(1);
    m_KeyFlg = d->keyFlg;
    m_Ratios = d->ratios;
    m_Bunrui = d->bunrui;
    m_LoadedValues = d->values;
    m_HasLoadedValues = true;
    showHiddenData();
    m_Keijyo = keijyo;
    m_Year = d->year;
    m_ShownKubun = kubun;
    m_LoadedKey = {kubun, code, keijyo};
    SubNameLock(store.FncIsFurtherShape(m_LoadedKey) ? 1 : 0);
    m_Shown = true;
    const bool editable =
        cboShokuhin->currentIndex() >= 0 && m_Editable[size_t(cboShokuhin->currentIndex())] == 1;
    SubCmdState(-1, 1, editable ? 1 : 0);
    m_Loading = false;
    m_Modified = false;
    return true;
}

foodcard::FoodData frmF010::collect() const
{
    foodcard::FoodData d;
    const int first = optSname[1]->isChecked() ? 1 : 0;
    d.srchFlg = uint8_t(first + 1);
    d.nm1 = txtShNm[size_t(first)]->text();
    d.nm2 = txtShNm[size_t(1 - first)]->text();
    d.yomi1 = txtShYomi[size_t(first)]->text();
    d.yomi2 = txtShYomi[size_t(1 - first)]->text();
    d.snm = txtShSnm->text();
    d.snmSub = txtShSnmSub->text();
    d.bnm = txtShBnm->text();
    d.dispFlg = chkReferlist->isChecked() ? 1 : 0;
    d.useFlg = chkUse->isChecked() ? 1 : 0;
    if (m_HasLoadedValues) d.values = m_LoadedValues;
    for (int r = 0; r < grdEiyou->Rows(); ++r) {
        const size_t vi = size_t(m_RowIndex[size_t(r)]);
        const QString text = grdEiyou->TextMatrix(r, kVal);
        const bool unchanged =
            m_HasLoadedValues &&
            text == fv::FncFormat(m_LoadedValues[vi], vi == 1 ? 0 : ketaOf(int(vi) - 1));
        if (!unchanged) d.values[vi] = fv::FncParse(text);
        d.shown[vi] = true;
    }
    for (int r = 1; r < grdKanzan->Rows(); ++r) {
        const int cd = grdKanzan->RowData(r).toInt();
        if (cd == 0) continue;
        d.kanzan.push_back({int16_t(cd), grdKanzan->TextMatrix(r, 1).toFloat()});
    }
    d.bunrui = m_Bunrui;
    d.keyFlg = m_KeyFlg;
    d.ratios = m_Ratios;
    return d;
}

bool frmF010::FncInputCheck() const
{
    if (txtShCd1->text().toInt() < 1 || txtShCd2->text().toInt() < 1) return false;
    // The first name and its reading; only ASCII blanks count as blank.
    const size_t first = optSname[1]->isChecked() ? 1 : 0;
    if (platform::vb::Trim(txtShNm[first]->text()).isEmpty() ||
        platform::vb::Trim(txtShYomi[first]->text()).isEmpty())
        return false;
    // The food's group shares may not make more than the whole food.
    float shares = 0;
    for (const foodcard::BunruiRow& b : m_Bunrui) shares += b.rate;
    if (shares > 100.001F) return false;
    for (int r = 0; r < grdEiyou->Rows(); ++r) {
        bool ok = false;
        fv::FncParse(grdEiyou->TextMatrix(r, kVal), &ok);
        if (!ok) return false;
    }
    // A unit stands for grams: a unit row needs more than 0 g, and every gram text is a number.
    for (int r = 1; r < grdKanzan->Rows(); ++r) {
        const QString g = grdKanzan->TextMatrix(r, 1).trimmed();
        bool ok = true;
        const float gram = g.isEmpty() ? 0.0F : g.toFloat(&ok);
        if (!ok) return false;
        if (grdKanzan->RowData(r).toInt() != 0 && !(gram > 0)) return false;
    }
    return true;
}

bool frmF010::FncOverwriteCheck()
{
    foodcard::FoodCardStore store(*m_Shoku);
    QString stored;
    const foodcard::FoodKey key = cardKey();
    const int idx = cboShokuhin->currentIndex();
    if (!store.FncMasterExists(key, &stored)) {
        if (idx >= 0 && m_Editable[size_t(idx)] == 1)
            return FncMsgBox(QStringLiteral("このコードの食品はありません。新規登録してもよろしいで"
                                            "すか。"),
                             mb::vbYesNo) == mb::vbYes;
        FncMsgBox(QStringLiteral("このコードの食品はありません。"), mb::vbOKOnly);
        return false;
    }
    if (key.kubun >= 3 || key.kubun == m_ShownKubun) {
        // Only ASCII blanks are trimmed: a full-width space is part of the name.
        const QString shownName =
            platform::vb::Trim(txtShNm[optSname[1]->isChecked() ? 1 : 0]->text());
        if (platform::vb::Trim(stored) == shownName) return true;
        return FncMsgBox(QStringLiteral("「") + stored +
                             QStringLiteral("」を上書きしてもよろしいですか。"),
                         mb::vbYesNo) == mb::vbYes;
    }
    FncMsgBox(key.kubun == 1
                  ? QStringLiteral("元のデータが五訂食品ではありません。上書きできません。")
                  : QStringLiteral("元のデータがシステム食品ではありません。上書きできませ"
                                   "ん。"),
              mb::vbOKOnly);
    return false;
}

void frmF010::SubSaveShokuhin(int mode)
{
    if (mode == 0 && !m_Shown && m_DefaultUser >= 0) selectCollection(m_DefaultUser);
    foodcard::FoodData d = collect();
    d.year = mode == 0 ? 2000 : m_Year;
    const foodcard::FoodKey key = cardKey();
    const bool writeMaster =
        (m_DefaultUser >= 0 && key.kubun == cboShokuhin->itemData(m_DefaultUser).toInt()) ||
        key.keijyo != 0;
    foodcard::FoodCardStore store(*m_Shoku);
    foodcard::FoodFailure f;
    if (!store.FncSave(mode, key, d, writeMaster, &f)) {
        if (f.duplicate)
            FncMsgBox(f.masterDup ? kDupMaster : kDup, mb::vbOKOnly);
        else if (f.commitFailed)
            FncMsgBox(kSaveFailed, mb::vbOKOnly);
        else
            basMsg::SubDbErrMsg(kCaption, f.table, f.operation);
        return;
    }
    m_Modified = false;
    m_Shown = true;
    m_ShownKubun = key.kubun;
    m_LoadedKey = key;
    m_LoadedValues = d.values;
    m_HasLoadedValues = true;
    if (m_Sansyo == 1 && mode == 0) m_Picked = true;
    QString name = d.nm1;
    if (key.keijyo != 0) name += nutrition::bas000::FncGetKeijyoNm(key.keijyo, 1);
    emit CmdClick(mode == 0 ? 2 : 3, key.kubun, key.cd, key.keijyo, name);
    SubCmdState(-1, 1, 1);
}

void frmF010::SubDelete()
{
    // The food deleted is the one loaded, not what the code fields were changed to since.
    const foodcard::FoodKey key = m_LoadedKey;
    if (!m_Shown || key.cd.isEmpty()) return;
    QString usage;
    if (!foodcard::FoodCardStore::FncUseCheck(RyoriDataFolder(), key, &usage)) {
        FncMsgBox(kUseCheckFailed, mb::vbOKOnly);
        return;
    }
    if (!usage.isEmpty()) {
        FncMsgBox(QStringLiteral("この食品は") + usage +
                      QStringLiteral("に使われています。削除できません。"),
                  mb::vbOKOnly);
        return;
    }
    const QString name = txtShNm[optSname[1]->isChecked() ? 1 : 0]->text();
    if (FncMsgBox(name + QStringLiteral("を削除します。\r\nよろしいですか？"), mb::vbYesNo) !=
        mb::vbYes)
        return;
    foodcard::FoodCardStore store(*m_Shoku);
    foodcard::FoodFailure f;
    if (!store.FncDelete(key, &f)) {
        // The card keeps the food, which is still stored.
        if (f.commitFailed)
            FncMsgBox(kDeleteFailed, mb::vbOKOnly);
        else
            basMsg::SubDbErrMsg(kCaption, f.table, 3);
        return;
    }
    emit CmdClick(4, key.kubun, key.cd, key.keijyo, QString());
    SubClearCard();
    if (sKensaku) sKensaku->SubListClearLocal(2);
    SubCmdState(1, 0, 0);
    m_Modified = false;
}

void frmF010::SubAutoNumber(int group)
{
    if (m_DefaultUser >= 0) selectCollection(m_DefaultUser);
    foodcard::FoodCardStore store(*m_Shoku);
    const int n = store.FncNextNumber(uint8_t(selectedKubun()), group);
    if (n < 1) {
        FncMsgBox(kNoCodes, mb::vbOKOnly);
        return;
    }
    txtShCd1->setText(QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0')));
    txtShCd2->setText(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')));
    txtShCd3->clear();
    emit txtShCd1->editingFinished();
    if (mGunbetu) mGunbetu->hide();
}

void frmF010::SubCallUp()
{
    // The typed code is looked for in the selected collection, then in the collections 10 and
    // 20 above it.
    const foodcard::FoodKey key = cardKey();
    if (key.cd.trimmed().isEmpty()) return;
    for (int add : {0, 10, 20}) {
        bool missing = false;
        if (FncDispShokuhin(uint8_t(key.kubun + add), key.cd, key.keijyo, &missing)) return;
        if (!missing) return;  // a failed read was reported
    }
    FncMsgBox(kNoFood, mb::vbOKOnly);
}

void frmF010::SubNextCode(int dir)
{
    foodcard::FoodCardStore store(*m_Shoku);
    foodcard::FoodKey from = cardKey();
    if (txtShCd1->text().isEmpty()) from.cd.clear();
    auto k = store.FncNeighbour(from, dir == 1 ? 1 : -1);
    // Past the last food paging goes on from the first, before the first from the last.
    if (!k && !from.cd.isEmpty()) {
        from.cd.clear();
        k = store.FncNeighbour(from, dir == 1 ? 1 : -1);
    }
    if (!k) return;
    // Asked only once there is a food to show: a page with nowhere to go leaves the edits alone.
    if (!askUnsaved()) return;
    FncDispShokuhin(k->kubun, k->cd, k->keijyo);
}

bool frmF010::askUnsaved()
{
    return !m_Modified || FncMsgBox(kAskShowOther, mb::vbYesNo) == mb::vbYes;
}

void frmF010::openSearch()
{
    SubSubFormHide();
    if (!sKensaku) {
        sKensaku = qobject_cast<FoodSearchWindow*>(
            common::WindowRegistry::Create(QStringLiteral("frmP001"), this));
        if (!sKensaku) return;
        sKensaku->setWindowFlag(Qt::Window);
        sKensaku->ProKenOpt(1);
        placeSub(sKensaku, QStringLiteral("Kensaku"), 0, tw(width() / 2));
        connect(sKensaku, &FoodSearchWindow::SListClick, this,
                [this](uint8_t& kubun, QString& code, int16_t& keijyo) {
                    if (kubun == 0) return;
                    if (!askUnsaved()) return;
                    // The card shows the food picked; the search is only hidden and keeps its
                    // list for paging.
                    sKensaku->hide();
                    if (FncDispShokuhin(kubun, code, keijyo) && m_Sansyo == 1) m_Picked = true;
                });
    }
    sKensaku->show();
    sKensaku->raise();
    // The search comes up on the first result button's list.
    sKensaku->ProDispKekkaA();
}

void frmF010::placeSub(RyoriChildWindow* w, const QString& key, int32_t defaultTop,
                       int32_t defaultLeft)
{
    // The place is stored when the window closes, as its offset from the card; the next
    // opening makes a new window there.
    connect(w, &RyoriChildWindow::ULoadForm, this, [this, w, key] {
        basFrPos::SubSaveFormPos(this, w, key);
        w->deleteLater();
    });
    basFrPos::SubLoadFormPos(this, w, key, defaultTop, defaultLeft);
}

NumberPadWindow* frmF010::openPad(QPointer<NumberPadWindow>& pad, bool eiyou, int32_t defaultTop,
                                  int32_t defaultLeft)
{
    if (!pad) {
        pad = qobject_cast<NumberPadWindow*>(
            common::WindowRegistry::Create(QStringLiteral("frmP002"), this));
        if (!pad) return nullptr;
        pad->setObjectName(eiyou ? QStringLiteral("sNumpadEiyou") : QStringLiteral("sNumpadGram"));
        pad->setWindowFlag(Qt::Window);
        pad->ProOpt(1);
        connect(pad, &NumberPadWindow::CmdClick, this,
                [this, eiyou](int16_t& kind, QString& text, float&, int16_t&) {
                    if (kind != 1) return;
                    if (!eiyou) {
                        const int r = grdKanzan->Row();
                        if (r < 1) return;
                        setModified();
                        grdKanzan->setTextMatrix(r, 1, text.trimmed());
                        if (sNumpadGram) sNumpadGram->hide();
                        return;
                    }
                    const int r = grdEiyou->Row();
                    if (r < 0) return;
                    setModified();
                    setCell(r, m_RowIndex[size_t(r)] == 1
                                   ? QString::number(qRound(text.trimmed().toDouble()))
                                   : text.trimmed());
                    SubCalcEiyou(r);
                    if (r < grdEiyou->Rows() - 1) grdEiyou->setRow(r + 1);
                });
        placeSub(pad, eiyou ? QStringLiteral("NumPadE") : QStringLiteral("NumPadG"), defaultTop,
                 defaultLeft);
    }
    pad->show();
    pad->raise();
    return pad;
}

void frmF010::onEiyouClick(bool hideFirst)
{
    if (hideFirst) SubSubFormHide();
    if (grdEiyou->Col() != kVal || grdEiyou->Row() < 0) return;
    const QPoint g = grdEiyou->mapTo(this, QPoint(0, 0));
    const int32_t left = hideFirst && window() != this
                             ? basFrPos::FormLeft(window()) - basFrPos::FormLeft(this) +
                                   tw(window()->width()) - tw(300)
                             : tw(g.x() + grdEiyou->width());
    openPad(sNumpadEiyou, true, tw(g.y()), left);
}

void frmF010::onKanzanClick()
{
    setModified();
    SubSubFormHide();
    const int r = grdKanzan->MouseRow();
    if (r < 1 || grdKanzan->Row() < 1) return;
    const QPoint g = grdKanzan->mapTo(this, QPoint(0, 0));
    if (grdKanzan->Col() != 0) {
        if (mTanifrm) mTanifrm->hide();
        openPad(sNumpadGram, false, tw(g.y()), tw(g.x() + grdKanzan->width()));
        return;
    }
    openUnits();
}

void frmF010::openUnits()
{
    if (!mTanifrm) {
        mTanifrm = qobject_cast<PickListWindow*>(
            common::WindowRegistry::Create(QStringLiteral("frmP003"), this));
        if (!mTanifrm) return;
        mTanifrm->setObjectName(QStringLiteral("mTanifrm"));
        mTanifrm->setWindowFlag(Qt::Window);
        mTanifrm->ProOpt(0);
        mTanifrm->ProFrmX(20);
        mTanifrm->SetCaption(QStringLiteral("単位"));
        // The units a family may give grams for: codes above 40 in use, the highest left out.
        QList<QString> texts{QString(), QString()};
        QList<int32_t> numbers{0, 0};
        const auto& tani = ryori().TaniTbl;
        for (size_t i = 0; i + 1 < tani.size(); ++i)
            if (tani[i].ShTaniUseFlg == 1 && tani[i].ShTaniCd > 40) {
                texts << tani[i].ShTaniNm;
                numbers << tani[i].ShTaniCd;
            }
        mTanifrm->SubSetListData(int16_t(texts.size() - 1), texts, numbers);
        connect(mTanifrm, &PickListWindow::ListClick, this, &frmF010::onTaniClick);
        const QPoint g = grdKanzan->mapTo(this, QPoint(0, 0));
        placeSub(mTanifrm, QStringLiteral("Tani"), tw(g.y()), tw(g.x() + grdKanzan->width()));
    }
    mTanifrm->ShowPicker();
    mTanifrm->raise();
}

void frmF010::onTaniClick(const QString& name, int16_t code)
{
    const int r = grdKanzan->Row();
    if (r < 1 || r >= grdKanzan->Rows()) return;
    for (int i = 1; i < grdKanzan->Rows(); ++i)
        if (code != 0 && grdKanzan->RowData(i).toInt() == code) {
            FncMsgBox(QStringLiteral("既に同じ単位が入力されています。"), mb::vbOKOnly);
            return;
        }
    if (grdKanzan->RowData(r).toInt() != 0 &&
        FncMsgBox(QStringLiteral("換算単位を変更するとすでに献立、料理で使用されている場合は不具合"
                                 "が起きます。\r変更していいですか。"),
                  mb::vbYesNo) != mb::vbYes) {
        if (mTanifrm) mTanifrm->hide();
        return;
    }
    setModified();
    grdKanzan->setTextMatrix(r, 0, code == 0 ? QString() : name);
    grdKanzan->setRowData(r, int(code));
    if (mTanifrm) mTanifrm->hide();
    const QPoint g = grdKanzan->mapTo(this, QPoint(0, 0));
    openPad(sNumpadGram, false, tw(g.y()), tw(g.x() + grdKanzan->width()));
}

void frmF010::SubSubFormHide()
{
    // Each keeps its place in the settings as it goes, so that a window made anew after a crash
    // comes up where the family last saw it.
    const std::array<std::pair<QWidget*, const char*>, 6> subs{{{sNumpadEiyou, "NumPadE"},
                                                                {sNumpadGram, "NumPadG"},
                                                                {mTanifrm, "Tani"},
                                                                {mKeijyofrm, "Keijyo"},
                                                                {sKensaku, "KENSAKU"},
                                                                {mGunbetu, "Gunbetu"}}};
    for (const auto& [w, key] : subs) {
        if (!w) continue;
        basFrPos::SubSaveFormPos(this, w, QString::fromLatin1(key));
        w->hide();
    }
}

void frmF010::SubSubFormUnload()
{
    const auto unload = [](auto& ref) {
        if (!ref) return;
        QWidget* w = ref;
        ref = nullptr;
        w->close();
        w->deleteLater();
    };
    unload(sNumpadEiyou);
    unload(sNumpadGram);
    unload(mKeijyofrm);
    unload(mTanifrm);
    unload(mGunbetu);
}

void frmF010::onNameCommitted(QObject* target, const QString& committed, const QString& reading)
{
    Q_UNUSED(committed);
    // The reading the input method saw is added to the name's reading box; typing it by hand
    // always works too.
    for (size_t i = 0; i < 2; ++i) {
        if (target != txtShNm[i] || reading.isEmpty()) continue;
        const QString kana = platform::text::toHiragana(platform::text::toWide(reading));
        txtShYomi[i]->setText(
            platform::text::cutCp932(platform::vb::Trim(txtShYomi[i]->text()) + kana, 10));
    }
}

}  // namespace recipebook
