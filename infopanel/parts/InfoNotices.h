#pragma once

#include <QDate>
#include <QString>

// What the panel's notices and budget parts show, read from the panel folder's "Osirase.ini"
// (birthdays, debit days, refuse days; the ledger's budget status) and "PullDate.txt" (foods near
// their use-by date).
namespace infopanel::InfoNotices {

// The notices of today and the next seven days as the notices part shows them, one block a day.
QString notices_text(const QString& panelFolder, const QDate& today);
// The budget status of section RedidaveDero of the notices file, as the budget part shows it.
QString budget_status_text(const QString& osiraseFile);
// A whole-yen amount as "¥12,345" ("-¥5,000" below zero).
QString yen(qint64 amount);

}  // namespace infopanel::InfoNotices
