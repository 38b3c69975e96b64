#include "homeledger/cashbook/frmSuitouG.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using platform::flexgrid::FlexGrid;
using common::basMoji::FncCutByte;
using common::basMoji::FncLenB;
namespace basModalShow = common::basModalShow;
using namespace common::basModalShow;

namespace {
constexpr int kRowTwips = 280;
constexpr int kMinRows = 30;
}  // namespace

QString FncLikeEscape(const QString& text)
{
    QString escaped;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\''))
            escaped += QLatin1String("''");
        else if (ch == QLatin1Char('*') || ch == QLatin1Char('?') || ch == QLatin1Char('#') ||
                 ch == QLatin1Char('['))
            escaped += QLatin1Char('[') + ch + QLatin1Char(']');
        else
            escaped += ch;
    }
    return escaped;
}

std::vector<HimokuHit> FncHimokuSearch(const QString& text)
{
    std::vector<HimokuHit> hits;
    const QString t = text.trimmed();
    if (t.isEmpty() || !DbKakeiset) return hits;
    const QString e = FncLikeEscape(t);
    // Items that can be entered: income and expense items, and the account movements the
    // cash book holds (not the passbook's transfers 5 and 6).
    const int16_t h = DbKakeiset->RcOpen(
        QStringLiteral("SELECT HmkType, HmkSeqCd, HmkNm"), QStringLiteral("FROM 費目"),
        "WHERE HideFlg=0 AND NOT (HmkType=2 AND (HmkSeqCd=5 OR HmkSeqCd=6)) AND (HmkNm='" +
            QString(t).replace(QLatin1Char('\''), QLatin1String("''")) + "' OR HmkYomi LIKE '" + e +
            "*') ORDER BY HmkType, DispNo, HmkSeqCd");
    if (h <= 0) return hits;
    do {
        HimokuHit hit;
        hit.HmkType = uint8_t(DbKakeiset->GetData(h, "HmkType", 0).toInt());
        hit.HmkSeqCd = DbKakeiset->GetData(h, "HmkSeqCd", 0).toInt();
        hit.HmkNm = DbKakeiset->GetData(h, "HmkNm", QString()).toString();
        if (hit.HmkNm.trimmed() == t)
            hits.insert(hits.begin(), hit);
        else
            hits.push_back(hit);
    } while (DbKakeiset->RCNext(h));
    DbKakeiset->RcClose(h);
    return hits;
}

std::vector<SuitouColumn> frmSuitouG::FncDefaultColumns(bool felica)
{
    std::vector<SuitouColumn> c = {
        {QStringLiteral("月"), 1, 0, 2, SuitouCol::Month},
        {QStringLiteral("日付"), 2, 0, 2, SuitouCol::Day},
        {QStringLiteral("費目"), 3, 9, 20, SuitouCol::Himoku},
        {QStringLiteral("収入"), 4, 5, 10, SuitouCol::In},
        {QStringLiteral("支出"), 5, 5, 10, SuitouCol::Out},
        {QStringLiteral("済み/消費期限日"), felica ? 8 : 6, 11, 10, SuitouCol::PullDate},
        {QStringLiteral("ｸﾚｼﾞｯﾄ･口座"), felica ? 6 : 7, 8, 20, SuitouCol::Kouza},
        {QStringLiteral("備考"), felica ? 7 : 8, 8, 60, SuitouCol::Bikou},
        {QStringLiteral("購入量"), 9, 6, 6, SuitouCol::Bunryo},
        {QStringLiteral("単位"), 10, 9, 10, SuitouCol::Tani},
        {QStringLiteral("容器包装"), 11, 9, 20, SuitouCol::Pack},
        {QStringLiteral("容器数"), 12, 6, 6, SuitouCol::PackBunryo},
    };
    return c;
}

frmSuitouG::frmSuitouG(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSuitouG"));
    setWindowTitle(QStringLiteral("出納帳"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    cboDate = new QComboBox(this);
    cboDate->setObjectName(QStringLiteral("cboDate"));
    bar->addWidget(cboDate);
    bar->addStretch(1);
    top->addLayout(bar);

    grdSuitou = new FlexGrid(this);
    grdSuitou->setObjectName(QStringLiteral("grdSuitou"));
    auto* body = new QHBoxLayout;
    body->addWidget(grdSuitou, 1);
    body->addWidget(grdSyukei = new SuitouTotals(this));
    top->addLayout(body, 1);

    auto* foot = new QHBoxLayout;
    const QString captions[3] = {QStringLiteral("今月の収入合計"), QStringLiteral("今月の支出合計"),
                                 QStringLiteral("現金残高")};
    QLabel** values[3] = {&lblInSum, &lblOutSum, &lblZandaka};
    const char* names[3] = {"lblInSum", "lblOutSum", "lblZandaka"};
    for (int i = 0; i < 3; ++i) {
        lblCaption[i] = new QLabel(captions[i], this);
        lblCaption[i]->setObjectName(QStringLiteral("lbl%1").arg(i));
        *values[i] = new QLabel(this);
        (*values[i])->setObjectName(QLatin1String(names[i]));
        (*values[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        foot->addWidget(lblCaption[i]);
        foot->addWidget(*values[i], 1);
    }
    top->addLayout(foot);

    MojiWidth = platform::ui::pixelsToTwipsX(QFontMetrics(font()).horizontalAdvance(QLatin1Char('B')));
    if (MojiWidth <= 0) MojiWidth = 90;

    m_book.GridRowOf = [this](int16_t index) {
        for (int r = 1; r < grdSuitou->Rows(); ++r)
            if (grdSuitou->RowData(r).toInt() == index) return int32_t(r);
        return int32_t(0);
    };

    grdSuitou->setEditable(2);
    connect(grdSuitou, &FlexGrid::BeforeEdit, this, &frmSuitouG::onBeforeEdit);
    connect(grdSuitou, &FlexGrid::KeyPressEdit, this, &frmSuitouG::onKeyPressEdit);
    connect(grdSuitou, &FlexGrid::AfterEdit, this, &frmSuitouG::onAfterEdit);

    m_cols = FncDefaultColumns(FelicaFlg != 0);
    SubKoumokuSet(0);

    // The accounting months of the data year; the one holding WorkDate is shown first.
    DateSetFlg = 1;
    int chosen = 0;
    for (int n = 1; n <= 12; ++n) {
        const KikanType& k = KikanTbl[size_t(n)];
        if (k.KikanStartDate == 0) continue;
        cboDate->addItem(QStringLiteral("%1年%2月").arg(k.KikanYear).arg(k.KikanMonth), n);
        if (WorkDate >= k.KikanStartDate && WorkDate <= k.KikanEndDate) chosen = cboDate->count() - 1;
    }
    cboDate->setCurrentIndex(cboDate->count() > 0 ? chosen : -1);
    DateSetFlg = 0;
    connect(cboDate, &QComboBox::currentIndexChanged, this, [this] { onPeriodChosen(); });
    onPeriodChosen();
}

frmSuitouG::~frmSuitouG() = default;

void frmSuitouG::SetColumns(const std::vector<SuitouColumn>& columns)
{
    m_cols = columns;
    SubKoumokuSet(1);
    SubSuitouDisp();
}

int frmSuitouG::FncColOf(SuitouCol kind) const
{
    for (const SuitouColumn& c : m_cols)
        if (c.Kind == kind) return c.KoumokuCol;
    return 0;
}

SuitouCol frmSuitouG::FncKindOf(int gridCol) const
{
    for (const SuitouColumn& c : m_cols)
        if (c.KoumokuCol == gridCol) return c.Kind;
    return SuitouCol::None;
}

int16_t frmSuitouG::FncRowIndex(int row) const
{
    if (row < 1 || row >= grdSuitou->Rows()) return 0;
    return int16_t(grdSuitou->RowData(row).toInt());
}

void frmSuitouG::SubKoumokuSet(int first)
{
    grdSuitou->setRows(13);
    if (first == 0) {
        grdSuitou->setCols(13);
        grdSuitou->setFixedRows(1);
        grdSuitou->setFixedCols(0);
        grdSuitou->setRow(0);
    }
    grdSuitou->setColWidth(0, 500);
    grdSuitou->setTextMatrix(0, 0, QStringLiteral("選択"));
    for (const SuitouColumn& c : m_cols) {
        int width = 0;
        if (c.Kind == SuitouCol::Month || c.Kind == SuitouCol::Day)
            width = m_book.DispMode == 0 ? int(std::lround(3 * MojiWidth + 120)) : 0;
        else if (c.KoumokuWidth > 0)
            width = int(std::lround(c.KoumokuWidth * MojiWidth + 120));
        grdSuitou->setColWidth(c.KoumokuCol, width);
        grdSuitou->setTextMatrix(0, c.KoumokuCol, c.KoumokuNm);
    }
    grdSuitou->setRowHeightMin(kRowTwips);
}

void frmSuitouG::writeRow(int row, const SuitouRecord& r)
{
    auto put = [&](SuitouCol kind, const QString& text) {
        const int col = FncColOf(kind);
        if (col > 0) grdSuitou->setTextMatrix(row, col, text);
    };
    put(SuitouCol::Month, QString::number(basKakeiDate::FncGetMonth(r.SuitouDate)));
    put(SuitouCol::Day, QString::number(basKakeiDate::FncGetDay(r.SuitouDate)));
    put(SuitouCol::Himoku, r.DispHmkNm.trimmed());
    const bool income = SuitouBook::FncPriceSide(r) == 0;
    put(SuitouCol::In, income ? FncPriceText(r.Price) : QString());
    put(SuitouCol::Out, income ? QString() : FncPriceText(r.Price));
    put(SuitouCol::PullDate,
        r.PullDate != 0 ? QLatin1Char(' ') + platform::vb::Format(platform::vb::fromYmd(r.PullDate),
                                                                  QStringLiteral("yyyy/mm/dd"))
                        : QString());
    put(SuitouCol::Kouza, r.DispKouzaNm.trimmed());
    put(SuitouCol::Bikou, r.SMemo.trimmed());
    put(SuitouCol::Bunryo, FncCountText(r.HmkBunryo));
    put(SuitouCol::Tani, r.HmkTaniNm.trimmed());
    put(SuitouCol::Pack, r.DispPackNm.trimmed());
    put(SuitouCol::PackBunryo, FncCountText(r.PackBunryo));
    if (r.PullDate != 0 && FncColOf(SuitouCol::PullDate) > 0)
        grdSuitou->setCellChecked(row, FncColOf(SuitouCol::PullDate), r.PullChkFlg == 1 ? 1 : 2);
}

void frmSuitouG::SubSuitouDisp()
{
    const bool redraw = grdSuitou->Redraw();
    grdSuitou->setRedraw(false);
    grdSuitou->setRows(1);
    grdSuitou->setRows(kMinRows);
    for (int r = 1; r < kMinRows; ++r) {
        grdSuitou->setRowData(r, 0);
        grdSuitou->setIsSelected(r, false);
    }
    int shown = 0;
    int live = 0;
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i)
        if (SuitouBook::isLive(m_book.SuitouTbl[size_t(i)])) ++live;
    if (live > grdSuitou->Rows() - 1) grdSuitou->setRows(live + 1);
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (!SuitouBook::isLive(r)) continue;
        ++shown;
        grdSuitou->setRowData(shown, i);
        writeRow(shown, r);
    }
    *m_book.SharedChgFlg = m_book.ChgFlg;

    // The first empty row is marked and current, with the last rows shown above it.
    const int visible = std::max(0, (platform::ui::pixelsToTwipsY(grdSuitou->viewport()->height())) / kRowTwips);
    int topRow = 1;
    if (visible < 2)
        topRow = shown < 3 ? 1 : shown;
    else if (visible < shown)
        topRow = shown - visible + 2;
    if (shown + 1 >= grdSuitou->Rows()) grdSuitou->setRows(grdSuitou->Rows() + 5);
    const int mark = shown + 1;
    for (int r = 1; r < grdSuitou->Rows(); ++r) grdSuitou->setTextMatrix(r, 0, QString());
    grdSuitou->setTextMatrix(mark, 0, QStringLiteral(" ●"));
    grdSuitou->setIsSelected(mark, true);
    grdSuitou->setRowHeightMin(kRowTwips);
    grdSuitou->setRedraw(redraw);
    grdSuitou->setTopRow(std::max(1, topRow));
    grdSuitou->setRow(mark);
    grdSuitou->setCol(0);
    if (grdSyukei->GekkeiDispFlg == 1)
        grdSyukei->SubGekkeiRead(m_book, int16_t(cboDate->currentData().toInt()));
}

void frmSuitouG::SubZandakaRefresh()
{
    int32_t in = 0, out = 0;
    m_book.Zandaka_Kei(in, out);
    const auto t = m_book.SubZandakaDisp(in, out);
    lblInSum->setText(t.InSum);
    lblOutSum->setText(t.OutSum);
    lblZandaka->setText(t.Zandaka);
}

void frmSuitouG::SubKikanLoad(int32_t from, int32_t to)
{
    m_book.SubKikanLoad(from, to);
    SubSuitouDisp();
    SubZandakaRefresh();
}

void frmSuitouG::SubSuitouRedraw()
{
    SubKikanLoad(m_book.KikanFrDate, m_book.KikanToDate);
}

void frmSuitouG::onPeriodChosen()
{
    if (DateSetFlg == 1 || cboDate->currentIndex() < 0) return;
    const int n = cboDate->currentData().toInt();
    if (n < 1 || n > 12) return;
    const KikanType& k = KikanTbl[size_t(n)];
    WorkYear = k.KikanYear;
    WorkMonth = k.KikanMonth;
    WorkDay = 1;
    SubKikanLoad(k.KikanStartDate, k.KikanEndDate);
    for (CreditListRec& card : CreditTbl) card.ChangeFlg = 0;
}

int16_t frmSuitouG::SuitoHozon()
{
    if (m_book.ChgFlg != 1) return 0;
    if (SaveMode == 1) {
        const int16_t answer = basModalShow::FncMsgBox(
            QStringLiteral("出納帳が変更されています。変更内容を保存しますか？"),
            vbYesNoCancel | vbQuestion);
        if (answer == vbCancel) return 1;
        if (answer == vbNo) {
            m_book.ClearChanged();
            return 0;
        }
    }
    if (!m_book.FncDateCheck()) {
        basModalShow::FncMsgBox(SuitouMsg::kNoDate, vbOKOnly);
        return 1;
    }
    const int32_t from = m_book.DispMode == 0 ? m_book.KikanFrDate : WorkDate;
    const int32_t to = m_book.DispMode == 0 ? m_book.KikanToDate : WorkDate;
    // A save that failed has told the user; the rows and their change marks stay.
    if (!m_book.SubSuitouWrite(from, to)) return 1;
    m_book.SubRevoLoad(from, to);
    m_book.SubRevoRecalc(FncRowIndex(grdSuitou->Row()));
    m_book.ClearChanged();
    return 0;
}

void frmSuitouG::closeEvent(QCloseEvent* event)
{
    if (basModalShow::FncGetModalFlg() == 1 || SuitoHozon() == 1) {
        event->ignore();
        return;
    }
    event->accept();
    if (!m_unloaded) {
        m_unloaded = true;
        Q_EMIT ULoadForm();
    }
}

void frmSuitouG::FrmUnLoad(int16_t& pCancel)
{
    pCancel = close() ? 0 : 1;
}

int frmSuitouG::editMaxLen(SuitouCol kind) const
{
    switch (kind) {
    case SuitouCol::Month:
    case SuitouCol::Day: return 2;
    case SuitouCol::In:
    case SuitouCol::Out: return 9;
    case SuitouCol::Bunryo:
    case SuitouCol::PackBunryo: return 6;
    default: return 0;
    }
}

void frmSuitouG::onBeforeEdit(int row, int col, bool& cancel)
{
    const SuitouCol kind = FncKindOf(col);
    if (RowCmdFlg == 1 || col == 0 || kind == SuitouCol::None || kind == SuitouCol::Kouza ||
        kind == SuitouCol::Pack || kind == SuitouCol::PullDate) {
        cancel = true;
        return;
    }
    if (FncRowIndex(row) == 0) {
        const int16_t index = m_book.SubRowAdd(WorkDate);
        grdSuitou->setRowData(row, index);
    }
    const int16_t index = FncRowIndex(row);
    const SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    // Salary-posted rows keep their amounts as the slip made them.
    if (r.OrgFlg == 2 && (kind == SuitouCol::In || kind == SuitouCol::Out)) {
        cancel = true;
        return;
    }
    const int limit = editMaxLen(kind);
    grdSuitou->setEditMaxLength(limit > 0 ? limit + 1 : 0);
    if (kind == SuitouCol::In || kind == SuitouCol::Out) {
        // The amount is edited as plain digits.
        grdSuitou->setTextMatrix(row, col, r.Price != 0 ? QString::number(r.Price) : QString());
    }
}

void frmSuitouG::onKeyPressEdit(int row, int col, int& key)
{
    Q_UNUSED(row);
    const SuitouCol kind = FncKindOf(col);
    // A typed key replaces the selected part of the editor (all of it when typing opened the
    // editor): the filters look at what stays.
    QString text = grdSuitou->EditText();
    for (QLineEdit* e : grdSuitou->findChildren<QLineEdit*>(QStringLiteral("flexEditor"))) {
        if (!e->isVisible() || !e->hasSelectedText()) continue;
        text = e->text();
        text.remove(e->selectionStart(), e->selectedText().size());
    }
    switch (kind) {
    case SuitouCol::Month:
    case SuitouCol::Day:
    case SuitouCol::In:
    case SuitouCol::Out:
    case SuitouCol::Bunryo:
    case SuitouCol::PackBunryo: {
        if (key == 13) return;
        if (key == 8) break;
        if (key == '-') {
            if (!text.trimmed().isEmpty()) key = 0;
            break;
        }
        if (key < '0' || key > '9') {
            key = 0;
            return;
        }
        const int limit = editMaxLen(kind) + (text.startsWith(QLatin1Char('-')) ? 1 : 0);
        if (FncLenB(text) >= limit) key = 0;
        break;
    }
    case SuitouCol::Himoku:
        if (key != 8 && FncLenB(text + QChar(key)) > 20) key = 0;
        break;
    default: break;
    }
    if (key != 0) m_book.SetChanged();
}

bool frmSuitouG::applyItem(int16_t index, const QString& text)
{
    const auto hits = FncHimokuSearch(text);
    if (hits.empty()) return false;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    r.HmkType = hits.front().HmkType;
    r.HmkSeqCd = hits.front().HmkSeqCd;
    r.DispHmkNm = hits.front().HmkNm;
    if (r.EditFlg == 0) r.EditFlg = 1;
    m_book.SetChanged();
    return true;
}

void frmSuitouG::onAfterEdit(int row, int col)
{
    if (RowCmdFlg == 1) return;
    const int16_t index = FncRowIndex(row);
    if (index == 0) return;
    SuitouRecord& r = m_book.SuitouTbl[size_t(index)];
    const SuitouCol kind = FncKindOf(col);
    QString text = grdSuitou->TextMatrix(row, col);
    if (text.trimmed() == QLatin1String("-")) text.clear();
    switch (kind) {
    case SuitouCol::Himoku:
        if (!applyItem(index, text)) {
            basModalShow::FncMsgBox(
                QStringLiteral("入力された費目は登録されていません。"), vbOKOnly);
        }
        grdSuitou->setTextMatrix(row, col, r.DispHmkNm.trimmed());
        // The amount moves to the side of the item chosen.
        if (FncColOf(SuitouCol::In) > 0 && FncColOf(SuitouCol::Out) > 0) {
            const bool income = SuitouBook::FncPriceSide(r) == 0;
            grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::In), income ? FncPriceText(r.Price) : QString());
            grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Out), income ? QString() : FncPriceText(r.Price));
        }
        break;
    case SuitouCol::Bikou:
        r.SMemo = FncCutByte(text.trimmed(), 60);
        grdSuitou->setTextMatrix(row, col, r.SMemo);
        m_book.SetChanged();
        break;
    case SuitouCol::Tani:
        r.HmkTaniNm = FncCutByte(text.trimmed(), 10);
        grdSuitou->setTextMatrix(row, col, r.HmkTaniNm);
        m_book.SetChanged();
        break;
    default: {
        QString month = FncColOf(SuitouCol::Month) > 0
                            ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Month))
                            : QString();
        const QString day = FncColOf(SuitouCol::Day) > 0
                                ? grdSuitou->TextMatrix(row, FncColOf(SuitouCol::Day))
                                : QString();
        const int16_t period = int16_t(cboDate->currentData().toInt());
        const QString result =
            m_book.FncInputCheck(kind, index, text, month, day, period, cboDate->currentText());
        grdSuitou->setTextMatrix(row, col, result);
        if (kind == SuitouCol::Day && FncColOf(SuitouCol::Month) > 0)
            grdSuitou->setTextMatrix(row, FncColOf(SuitouCol::Month), month);
        break;
    }
    }
    SubZandakaRefresh();
    if (grdSyukei->GekkeiDispFlg == 1) grdSyukei->SubGekkeiCalc(m_book);
}

int16_t frmSuitouG::PRStart(int16_t& shorino)
{
    return SuitouPrint(m_book, m_cols, *grdSyukei, int16_t(cboDate->currentData().toInt())).PRStart(shorino);
}

void frmSuitouG::SubPrintDialog() { SuitouPrint::SubPrintDialog(*this); }

}  // namespace homeledger
