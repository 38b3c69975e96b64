#pragma once

#include <QString>
#include <cstdint>

// The printed list of the ledger's items. Printing belongs to the shell: the data layer links
// no printing or widget library.
namespace homeledger::basHimoku {

inline const QString kMsgNoItems =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。");

// Prints the list of all items (three columns of 49 lines a page, kinds under their headings)
// on PrnTarget, or the printer when it is empty. Mode 1 leaves hidden items out. True when the
// list was drawn to its end; false when it was cancelled in the progress window or empty
// (after telling the user kMsgNoItems).
bool FncHimokuPrint(int16_t mode);

}  // namespace homeledger::basHimoku
