#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the money plan, drawn by the program itself so that they need no files: the
// tool bar's icons (0 re-plan, 1 print, 2 graph, 3 savings, 4 help, 5 end), the ledger-data
// button in its normal and pressed look and the row-delete icon.
namespace lifeplanner::MoneyIcons {

inline constexpr int kToolIconCount = 6;

QPixmap FncToolIcon(int index, const QSize& size);
QPixmap FncLedgerButton(bool pressed, const QSize& size);
QPixmap FncRowDeleteIcon(const QSize& size);

}  // namespace lifeplanner::MoneyIcons
