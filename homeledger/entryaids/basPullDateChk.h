#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

// The use-by check: the foods of the current ledger whose use-by date falls in the ledger's
// search window, the ledger's hand-over file "PullDate.txt" (CP932, INI form) and its published
// copy "Panel/PullDate.txt" under the data root, which the information panel and the recipe
// book read.
namespace homeledger::basPullDateChk {

struct PullDateRecord
{
    int32_t PullDate = 0;  // yyyymmdd
    QString Name;
    int32_t SuitouDate = 0;
};

// The name listed for a row whose item no longer exists.
inline const QString kNoItemName = QStringLiteral("******              ");

// The search window of the current ledger's "suitou.ini" for that day; from and to stay 0 for
// a search type other than 1 and 2.
void SubPullDateKikan(const QDate& today, int32_t& from, int32_t& to);

// Every year file "KakeiNN.mdb" of the current ledger folder (any letter case), each read on
// a connection of its own, so the open year database stays open and current. Rows with
// PullChkFlg 0 and PullDate inside the window, sorted by use-by date (stable). With write 1
// the ledger's "PullDate.txt" is written too. Returns the count.
int32_t FncPullDateCheck(std::vector<PullDateRecord>& list, int16_t write, int32_t& from,
                         int32_t& to);

// Stable ascending by use-by date.
void SubPullDateSort(std::vector<PullDateRecord>& list);

// Writes the current ledger's "PullDate.txt" whole: a temporary file renamed into place, so a
// reader never sees half a file. False when it could not be written.
bool SubPullDateWrite(const std::vector<PullDateRecord>& list, int32_t from, int32_t to);

// Publishes "PullDate.txt" of the ledger named by "kakei.ini" (賞味期限/家計簿; the current
// ledger when that one does not exist) to "Panel/PullDate.txt" under the data root, or removes
// the published copy when the ledger has no file. False when the copy failed.
bool SubPullDatePanel();

// A yearly file name's year: "Kakei05.mdb" 2005, "kakei95.mdb" 1995 (00-89 are 2000-2089,
// 90-99 1990-1999); 0 for any other name.
int16_t FncYearOfFile(const QString& fileName);

}  // namespace homeledger::basPullDateChk
