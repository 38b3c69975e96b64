#pragma once

#include <QDate>
#include <QString>

// The notices of the coming week for the panel: family birthdays and credit card debit days,
// written into the panel folder's "Osirase.ini" as one section per day ("yyyymmdd") with the
// keys BirthdayNum, Birthday1..., CreditNum, Credit1.... Refuse collection days have no source in
// the suite, so none are written. Only the ledgers without a password are read: a ledger with
// one is its owner's alone.
namespace platform::osirase {

struct Folders
{
    QString comFolder;    // the suite's common folder, holding "Family.mdb"
    QString kakeiFolder;  // the ledgers' folder, holding "Kakeibo.mdb" and "kakeibo<code>/"
    QString panelFolder;  // the panel's folder, holding "Osirase.ini"
};

class clsOsirase
{
public:
    explicit clsOsirase(Folders folders) : m_folders(std::move(folders)) {}
    // Rewrites the dated sections for today and the next seven days (older dated sections are
    // dropped; the ledger control's own section stays). False when the file cannot be written.
    bool ProGetAllData() { return ProGetAllData(QDate::currentDate()); }
    bool ProGetAllData(const QDate& today);

private:
    Folders m_folders;
};

}  // namespace platform::osirase
