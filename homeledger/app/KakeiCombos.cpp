/*
 * Fills combo boxes and a grid from the shared state kakei(), and places windows on their screen.
 * The fillers that read a table open it with RcOpen, take each row from a shared record such as
 * KankyouRec or TaniRec, and close the handle again, so a fill overwrites what that record held
 * before. The others read tables already in memory. Item data carries the code, month or day
 * behind each label.
 */
#include "homeledger/app/KakeiCombos.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOTani.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace kakeibo {

void SubSetKakeiboCombo(QComboBox* combo)
{
    if (combo == nullptr) return;
    combo->clear();
    if (!kakei().DbKakeibo) return;
    const int16_t h =
        kakei().DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, "ORDER BY KakeiCd");
    // The loop below adds an entry before it asks for the next row, so it relies on a positive
    // handle meaning at least one row.
    if (h <= 0) return;
    int active = -1;
    basIOKankyou::SubKankyouFirst(h);
    do {
        combo->addItem(kakei().KankyouRec.KakeiNm, int(kakei().KankyouRec.KakeiCd));
        // The position is noted while filling; if several ledgers are flagged active, the last one
        // wins, and with none the first entry is selected.
        if (kakei().KankyouRec.ActiveFlg == 1) active = combo->count() - 1;
    } while (basIOKankyou::FncKankyouNext(h));
    kakei().DbKakeibo->RcClose(h);
    combo->setCurrentIndex(active >= 0 ? active : 0);
}

void SubFormCenter(QWidget* form, int16_t mode)
{
    if (form == nullptr || (mode != 1 && mode != 2)) return;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const int left = (area.width() - form->frameGeometry().width()) / 2;
    const int top = (area.height() - form->frameGeometry().height()) / (mode == 1 ? 2 : 3);
    // With a screen 1080 high and a window 480 high, 600 are free: mode 1 puts the top at 300,
    // mode 2 at 200. The area's own origin is added because a second screen need not start at 0,0.
    form->move(area.left() + left, area.top() + top);
}

void SubSetTaniCombo(QComboBox* combo)
{
    if (combo == nullptr) return;
    // The combo is not cleared, so entries join what it already holds. This blank entry and the
    // editing entry at the end both carry 0, so item data can't tell them apart.
    combo->addItem(QString(10, QLatin1Char(' ')), 0);
    if (kakei().DbKakeiset) {
        const int16_t h =
            kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOTani::kTable, QString());
        if (h > 0) {
            basIOTani::SubTaniFirst(h);
            do {
                combo->addItem(kakei().TaniRec.TaniNm, int(kakei().TaniRec.TaniCd));
            } while (basIOTani::FncTaniNext(h));
            kakei().DbKakeiset->RcClose(h);
        }
    }
    combo->addItem(QStringLiteral("<<編集>>"), 0);
}

void SubSetKouzaCombo(int16_t bankType, QComboBox* combo, int16_t mode, int16_t felicaExclusion)
{
    if (combo == nullptr) return;
    // Type 3 accepts every bank type, but an exclusion of 1 drops type 2 in any case, even when
    // type 2 itself is asked for.
    auto qualifies = [&](const KouzaListRec& e) {
        if (bankType != 3 && bankType != e.BankType) return false;
        return !(felicaExclusion == 1 && e.BankType == 2);
    };
    switch (mode) {
        case 0:
            // The first pass adds the accounts that are not cancelled, the second the cancelled
            // ones; each group keeps the order of KouzaTbl.
            for (int pass = 0; pass < 2; ++pass)
                for (const KouzaListRec& e : kakei().KouzaTbl)
                    if (qualifies(e) && (e.CancelFlg == 1) == (pass == 1))
                        combo->addItem(e.BankNm, int(e.BankCd));
            break;
        case 1:
            for (const KouzaListRec& e : kakei().KouzaTbl)
                if (qualifies(e) && e.CancelFlg != 1) combo->addItem(e.BankNm, int(e.BankCd));
            break;
        case 3:
            for (const KouzaListRec& e : kakei().KouzaTbl)
                if (qualifies(e))
                    combo->addItem(e.CancelFlg == 1 ? kCancelPrefix + e.BankNm : e.BankNm,
                                   int(e.BankCd));
            break;
        // Any other mode, 2 included, adds nothing.
        default:
            break;
    }
}

}  // namespace kakeibo

namespace basKakeiDate {
namespace {

namespace vb = platform::vb;

QString two(int value) { return QString::number(value).rightJustified(2, QLatin1Char(' ')); }

void addKikanMonths(QComboBox* combo)
{
    for (int n = 1; n <= 12; ++n) {
        const KikanType& k = kakei().KikanTbl[n];
        // The data is the month of the period's start date, plus 12 when that date lies outside
        // NendoYear: with NendoYear 2004, a period starting in January 2005 gets 13. The label
        // comes from KikanYear and KikanMonth instead, so the two may name different months.
        int data = FncGetMonth(k.KikanStartDate);
        if (FncGetYear(k.KikanStartDate) != kakei().NendoYear) data += 12;
        combo->addItem(QString::number(k.KikanYear) + "年" + two(k.KikanMonth) + "月", data);
    }
}

}  // namespace

// Mode 0 leaves the day combo untouched; only mode 1 refills it.
void SubSetKikanCombo(QComboBox* monthCombo, QComboBox* dayCombo, int16_t mode)
{
    if (monthCombo == nullptr) return;
    monthCombo->clear();
    if (mode == 0)
        addKikanMonths(monthCombo);
    else if (mode == 1)
        SubSetMonthDayCombo(monthCombo, dayCombo);
}

void SubSetMonthDayCombo(QComboBox* monthCombo, QComboBox* dayCombo)
{
    if (monthCombo != nullptr) {
        monthCombo->clear();
        // A year that starts on 25 April 2004 ends in April 2005, so that month appears twice. The
        // thirteenth entry has c = 16: its label is April 2005 and its data 16, which keeps it
        // apart from the first entry's 4.
        const int entries = kakei().NendoStartDay == 1 ? 12 : 13;
        for (int i = 0; i < entries; ++i) {
            const int c = kakei().NendoStartMonth + i;
            const QString label =
                c <= 12 ? QString::number(kakei().NendoYear) + "年" + two(c) + "月"
                        : QString::number(kakei().NendoYear + 1) + "年" + two(c - 12) + "月";
            monthCombo->addItem(label, c);
        }
    }
    if (dayCombo != nullptr) {
        dayCombo->clear();
        for (int d = 1; d <= 31; ++d) dayCombo->addItem(two(d) + "日", d);
    }
}

void SubSetDayCombo(QComboBox* combo, int32_t from, int32_t to)
{
    if (combo == nullptr) return;
    combo->clear();
    const QDate first = vb::fromYmd(from);
    const QDate last = vb::fromYmd(to);
    // An invalid date leaves the combo empty, as does a start after the end.
    if (!first.isValid() || !last.isValid()) return;
    for (QDate d = first; d <= last; d = d.addDays(1))
        combo->addItem(
            QString::number(d.year()) + "年" + two(d.month()) + "月" + two(d.day()) + "日",
            d.day());
}

void SubSetKikanMonthCombo(QComboBox* combo)
{
    if (combo != nullptr) addKikanMonths(combo);
}

}  // namespace basKakeiDate

namespace basKyuyo {

void SubSetSyuruiCombo(QComboBox* combo, int16_t kyuyoCd)
{
    if (combo == nullptr) return;
    combo->clear();
    for (int16_t kind = 1; kind <= 5; ++kind) {
        // This label with a full-width digit stays when the database is not open or the kind has
        // no row.
        QString label = "その" + platform::text::toWide(QString::number(kind));
        if (kakei().DbKakeiset) {
            // The search values go through the shared state, since FncKyuyoSyuruiWhere does not
            // take them as arguments. They are set again for each kind because the record is also
            // where the found row arrives.
            kakei().JokenOpe = QStringLiteral("=");
            kakei().KyuyoSyuruiRec.KyuyoCd = kyuyoCd;
            kakei().KyuyoSyuruiRec.KyuyoCdSub = kind;
            kakei().JokenStr = basIOKyuyoSyurui::FncKyuyoSyuruiWhere(0);
            const int16_t h = kakei().DbKakeiset->RcOpen(
                "SELECT *", "FROM " + basIOKyuyoSyurui::kTable, "WHERE " + kakei().JokenStr);
            if (h > 0) {
                basIOKyuyoSyurui::SubKyuyoSyuruiFirst(h);
                kakei().DbKakeiset->RcClose(h);
                label = kakei().KyuyoSyuruiRec.KyuyoNmSub;
            }
        }
        combo->addItem(label, int(kind));
    }
}

void SubSetHimokuGrid(platform::flexgrid::FlexGrid* grid, int16_t column,
                      const std::vector<KyuyoHimokuRecord>& list, int16_t count)
{
    if (grid == nullptr) return;
    grid->Clear();
    // The grid never has fewer than 14 rows: 11 items give 14, 20 items give 22.
    grid->setRows(count > 11 ? count + 2 : 14);
    int row = 1;
    // Items count from 1, so position 0 of the list is not shown; the size test stops a count
    // larger than the list.
    for (int i = 1; i <= count && i < int(list.size()); ++i) {
        if (list[i].EditFlg == 3) continue;
        grid->setTextMatrix(row, column, list[i].HmkNm);
        // Skipped items make row and position drift apart: if item 2 is marked 3, item 3 stands in
        // row 2 with row data 3.
        grid->setRowData(row, i);
        ++row;
    }
    grid->setRow(1);
}

}  // namespace basKyuyo

}  // namespace homeledger
