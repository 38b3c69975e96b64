#pragma once

#include <QChar>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

// What the source files of the cash-book window share and no other file needs: the grid's
// row height, the salary rows' message, today's date and the use-by cell's text. The window
// is one class whose member functions are spread over frmSuitouG*.cpp by the part of the
// window they serve (building and showing, periods, cells, list editor, news of the master
// windows, options and ledger choice, row commands, dialogs).
namespace homeledger::suitoug {

inline constexpr int kRowTwips = 280;
inline constexpr int kMinRows = 30;
inline const QString kSalaryMsg =
    QStringLiteral("給与明細票で転記したデータは変更できません") + QChar(13) + QChar(13) +
    QStringLiteral("消しゴムボタンで行削除するか、給与明細票で変更してください");

inline int16_t today() { return int16_t(kakeibo::FncToday().day()); }
inline int32_t todayYmd() { return platform::vb::toYmd(kakeibo::FncToday()); }

// The use-by cell's text of a date.
inline QString pullText(int32_t pullDate)
{
    return QLatin1Char(' ') +
           platform::vb::Format(platform::vb::fromYmd(pullDate), QStringLiteral("yyyy/mm/dd"));
}

// The window's columns from the ledger's stored layout; the defaults without a ledger.
std::vector<SuitouColumn> storedColumns();

// The small registration dialog of an item typed in the 費目 cell: its name, reading and
// whether it is income or expense. The item becomes a top-level item of that kind.
bool registerItemDialog(QWidget* parent, const QString& name);
// The unit typed in the 単位 cell, registered through the unit editor (form "frmTaniSet");
// the name registered, empty when none.
QString registerUnitDialog(QWidget* parent, const QString& text);

}  // namespace homeledger::suitoug
