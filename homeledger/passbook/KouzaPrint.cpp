/*
 * Turns the month's rows held by KouzaBook into ruled pages. PRStart opens the print and hands
 * over to SubPrintPages, which fits the columns, stops when no row qualifies, and then draws a
 * header at each page start and fills and draws the rows one after another. The steps share the
 * column edges in PrColPos and the cell texts in PrRowText, so the columns must be fitted before
 * anything is drawn. A cancel travels through the flag of frmPrCancel, which is tested between
 * rows and again when the print is closed.
 */
#include "homeledger/passbook/KouzaPrint.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basMojiOld.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/passbook/KouzaBook.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouPrintColumns.h"
#include "platform/printer/TargetError.h"
#include "platform/text/Cp932.h"

namespace homeledger {

namespace {

using SuitouPrintColumns::kGothic;
using SuitouPrintColumns::kMincho;
using SuitouPrintColumns::kNoRows;
using SuitouPrintColumns::PrColumn;

// The index is the printed column's number, the same as in kBase and PrColWidth. Entry 0 is
// filler, and column 1 holds month and day together, whose two headings SubPrintHeader draws
// itself.
const PrColumn kColumns[10] = {
    {"", SuitouCol::None},         {"", SuitouCol::None},      {"費目", SuitouCol::Himoku},
    {"購入量", SuitouCol::Bunryo}, {"単位", SuitouCol::Tani},  {"収入", SuitouCol::In},
    {"支出", SuitouCol::Out},      {"口座", SuitouCol::Kouza}, {"残高", SuitouCol::Zandaka},
    {"備考", SuitouCol::Bikou},
};
// Right edges in millimetres from the left margin: column i runs from entry i-1 to entry i, so the
// item, column 2, lies between 8 and 35.
constexpr std::array<float, 10> kBase{0, 8, 35, 45, 57, 74, 92, 120, 150, 180};

QString slashDate(int32_t ymd)
{
    // 20240305 gives 2024, then 202403 % 100 = 3, then 5: 2024/3/5, without leading zeros.
    return QStringLiteral("%1/%2/%3").arg(ymd / 10000).arg(ymd / 100 % 100).arg(ymd % 100);
}

}  // namespace

std::function<QString()> KouzaPrint::OpenKakeiNm = [] { return kakei().KakeiNm; };

KouzaPrint::KouzaPrint(const KouzaBook& book, const std::vector<SuitouColumn>& columns,
                       int16_t kouzaCd, const QString& kouzaText, int16_t period)
    : m_book(book), m_cols(columns), m_kouzaCd(kouzaCd), m_kouzaText(kouzaText), m_period(period)
{
}

KouzaPrint::~KouzaPrint() = default;

int16_t KouzaPrint::PRStart(int16_t shorino)
{
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    PrHideFlg = shorino == 1;
    m_print = SuitouPrintColumns::FncOpenPrint();
    PrLeft = 10;
    PrTop = 10;
    SubPrintPages();
    // The flag is nonzero after a cancel and also when SubPrintPages found no rows, so both close
    // the print as cancelled.
    const int16_t previewCancel =
        SuitouPrintColumns::FncClosePrint(*m_print, cancel->ProFlgCancel() != 0);
    PrRowText = {};
    PrBasePos = {};
    QApplication::restoreOverrideCursor();
    return previewCancel;
}

void KouzaPrint::SubPrintColumns()
{
    SuitouPrintColumns::SubFitColumns(
        PrBasePos, PrColPos, PrColWidth, 9, PrHideFlg, 2,
        [this](int i) { return suitou::FncColWidth(m_cols, kColumns[i].kind) != 0; });
}

void KouzaPrint::SubPrintPages()
{
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    // The period is held to 1-12 before it indexes the table of accounting months.
    const int32_t from =
        kakei().KikanTbl[size_t(std::clamp<int16_t>(m_period, 1, 12))].KikanStartDate;
    const int32_t to = kakei().KikanTbl[size_t(std::clamp<int16_t>(m_period, 1, 12))].KikanEndDate;
    PrBasePos = kBase;
    SubPrintColumns();
    // Both passes below use this test, so the check for rows and the printing agree. EditFlg 3 is
    // the mark the grid leaves out as well.
    const auto printable = [this](const SuitouRecord& r) {
        return r.SuitouDate != 0 && (m_kouzaCd == 0 || r.KouzaCd == m_kouzaCd) && r.EditFlg != 3;
    };
    bool any = false;
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i)
        any = any || printable(m_book.Suitou[size_t(i)]);
    if (!any) {
        common::basModalShow::FncMsgBox(kNoRows, common::basModalShow::vbOKOnly);
        cancel->setProFlgCancel(-1);
        return;
    }
    int16_t k = 0;
    SubPrintHeader(k, from, to);
    k = 2;
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& r = m_book.Suitou[size_t(i)];
        if (r.SuitouDate == 0) continue;
        // Lets a click on the cancel window arrive between rows; otherwise it would wait until the
        // loop has ended.
        QCoreApplication::processEvents();
        if (cancel->ProFlgCancel() == -1) return;
        if (!printable(r)) continue;
        if (k > 48) {
            m_print->NewPage();
            k = 0;
            SubPrintHeader(k, from, to);
            k = 2;
        }
        SubPrintRowText(r);
        SubPrintRow(k, 5);
        ++k;
    }
}

void KouzaPrint::SubPrintHeader(int16_t line, int32_t from, int32_t to)
{
    common::clsPrint& p = *m_print;
    const float L = PrLeft, T = PrTop;
    p.FontName(kGothic);
    p.FontSize(12);
    // Year and month come from the period kept in kakeibo, which the window sets on each redraw,
    // while the dates below come from m_period. Both must stand on the same month when printing
    // starts.
    p.SubPrStrInrectCenter(L, T, L + 180, T + 15,
                           QStringLiteral("口座・通帳（%1年%2月分）･･･")
                                   .arg(kakeibo::FncGetKikanFrYear())
                                   .arg(kakeibo::FncGetKikanFrMonth()) +
                               m_kouzaText);
    p.FontSize(9);
    p.SubPrStrInrectCenter(L, T + 10, L + 180, T + 14,
                           slashDate(from) + QStringLiteral("～") + slashDate(to));
    p.FontSize(8);
    p.SubPrStrInrectRight(L + 180, T, T + 15,
                          QStringLiteral("Page : ") + QString::number(p.PageNum()));

    p.FontName(kMincho);
    p.FontSize(9);
    const float y0 = T + 15 + line * 5;
    const float y1 = y0 + 10;
    p.SubPrStrInrectCenter(L, y0, L + 4, y1, QStringLiteral("月"));
    p.SubPrStrInrectCenter(L + 4, y0, L + 8, y1, QStringLiteral("日"));
    for (int i = 2; i <= 9; ++i) {
        if (!FncColPrinted(i)) continue;
        p.SubPrStrInrectCenter(L + PrColPos[size_t(i - 1)], y0, L + PrColPos[size_t(i)], y1,
                               QString::fromUtf8(kColumns[i].heading));
    }
    p.DrawStyle(0);
    p.LineA(L, y0, L + 180, y0);
    p.LineA(L, y1, L + 180, y1);
    const auto rule = [&](int i) {
        p.LineA(L + PrColPos[size_t(i)], T + 15, L + PrColPos[size_t(i)], T + 260);
    };
    // The edge after the date needs no test, as the date is not among the columns that can be left
    // out.
    rule(1);
    for (int i : {2, 4, 6, 7, 8})
        if (FncColPrinted(i)) rule(i);
    p.DrawStyle(2);
    for (int i : {3, 5})
        if (FncColPrinted(i)) rule(i);
    p.DrawStyle(0);
    p.FontName(kGothic);
    p.FontSize(8);
    p.SubPrStrInrectLeft(L, T, T + 6, OpenKakeiNm ? OpenKakeiNm().trimmed() : QString());
}

void KouzaPrint::SubPrintRowText(const SuitouRecord& r)
{
    // The fields below are filled under conditions, so without this reset the previous row's texts
    // would show through. Text n belongs to printed column n + 1.
    PrRowText = {};
    PrRowText[0] = QStringLiteral("%1/%2")
                       .arg(basKakeiDate::FncGetMonth(r.SuitouDate), 2)
                       .arg(basKakeiDate::FncGetDay(r.SuitouDate), 2);
    PrRowText[1] = r.DispHmkNm.trimmed();
    if (r.HmkBunryo > 0) PrRowText[2] = QString::number(r.HmkBunryo);
    PrRowText[3] = common::basMojiOld::FncCutNullB(r.HmkTaniNm.trimmed());
    if (r.Price > 0) {
        const QString amount =
            r.Price == kOverflowMark ? QStringLiteral("#########") : FncGroupDigits(r.Price);
        PrRowText[KouzaBook::FncAmountSide(r) == 2 ? 5 : 4] = amount;
    }
    PrRowText[6] = common::basMojiOld::FncCutNullB(r.DispKouzaNm.trimmed());
    int account = -1;
    for (size_t a = 0; a < kakei().KouzaTbl.size(); ++a)
        if (kakei().KouzaTbl[a].BankCd == r.KouzaCd) account = int(a);
    // An account of 0, or one not in the table, prints no balance. Hash signs need both the
    // account's overflow flag and the marker value.
    if (r.KouzaCd > 0 && account >= 0) {
        const bool over = size_t(account) < kakei().KouzaOverFlg.size() &&
                          kakei().KouzaOverFlg[size_t(account)] == 1;
        PrRowText[7] = over && r.RowZandaka == kOverflowMark ? QStringLiteral("#########")
                                                             : FncGroupDigits(r.RowZandaka);
    }
    PrRowText[8] = common::basMojiOld::FncCutNullB(r.SMemo.trimmed());
}

void KouzaPrint::SubPrintRow(int16_t line, int16_t height)
{
    common::clsPrint& p = *m_print;
    const float L = PrLeft;
    const float top = PrTop + 15 + line * height;
    const float bottom = top + height;
    const auto edge = [&](int i) { return L + PrColPos[size_t(i)]; };
    p.FontName(kMincho);
    p.FontSize(7);
    p.SubPrStrInrectRight(edge(1) - 0.5f, top, bottom, PrRowText[0]);
    if (FncColPrinted(2)) p.SubPrStrInrectLeft(edge(1) + 1, top, bottom, PrRowText[1]);
    if (FncColPrinted(3)) p.SubPrStrInrectRight(edge(3) - 1, top, bottom, PrRowText[2]);
    if (FncColPrinted(4)) {
        // The length counts CP932 bytes, two for a kanji: four kanji make 8 and keep 7 points,
        // five make 10 and are set smaller. The size is put back for the cells that follow; the
        // remark does the same above 20 bytes.
        if (platform::text::cp932Length(PrRowText[3]) > 9) p.FontSize(6.3f);
        p.SubPrStrInrectLeft(edge(3) + 0.5f, top, bottom, PrRowText[3]);
        p.FontSize(7);
    }
    if (FncColPrinted(5)) p.SubPrStrInrectRight(edge(5) - 1, top, bottom, PrRowText[4]);
    if (FncColPrinted(6)) p.SubPrStrInrectRight(edge(6) - 1, top, bottom, PrRowText[5]);
    if (FncColPrinted(7)) p.SubPrStrInrectLeft(edge(6), top, bottom, PrRowText[6]);
    if (FncColPrinted(8)) p.SubPrStrInrectRight(edge(8) - 1, top, bottom, PrRowText[7]);
    if (FncColPrinted(9)) {
        if (platform::text::cp932Length(PrRowText[8]) > 20) p.FontSize(5.2f);
        p.SubPrStrInrectLeft(edge(8) + 1, top, bottom, PrRowText[8]);
        p.FontSize(7);
    }
    p.DrawStyle(2);
    p.LineA(L, bottom, L + 180, bottom);
}

}  // namespace homeledger
