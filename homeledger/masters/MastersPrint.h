#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The printed account list and the printed asset table: one renderer each, in millimetres on
// the suite's print object, drawing on PrnTarget (the preview or a PDF) or else the printer.
// Each returns false when nothing was drawn (empty, after telling the user, or cancelled in the
// progress window); the document is then discarded.
namespace homeledger::MastersPrint {

inline const QString kMsgNoData =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。");

// Ordinary and asset accounts, 47 a page, with the data year's opening balances.
bool FncKouzaListPrint();

struct SisanLine
{
    QString name;
    int32_t amount = 0;
};
struct SisanPrintData
{
    int year = 0;
    int month = 0;
    std::vector<SisanLine> accounts;
    int32_t accountTotal = 0;
    bool stocksLocked = false;
    std::vector<SisanLine> stocks;
    int32_t stockTotal = 0;
};
// The asset table: two columns of 30 rows a page, the asset accounts and then the stocks.
bool FncSisanPrint(const SisanPrintData& data);

// "###,###,###,##0", or "########" for the mark of an overflowed sum (2147483647).
QString FncAmount(int32_t value);

}  // namespace homeledger::MastersPrint
