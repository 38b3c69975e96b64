#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "suiteutil/data/basIOKankyou.h"

// The work of the ledger deletion window without widgets: the ledger list with the fiscal
// years that hold cash-book entries, the deletion of one ledger and the choice of the active
// ledger afterwards.
namespace suiteutil {

struct LedgerEntry
{
    basIOKankyou::KankyouRow row;
    QString years;      // lines joined by CR LF, or the text for a ledger without entries
    int16_t lines = 1;  // the number of those lines
};

class KakeiboDel
{
public:
    // Reads every ledger in KakeiCd order with its year text. False (and no entries) when the
    // ledger list does not open.
    bool FncLoad();
    const QList<LedgerEntry>& entries() const { return m_entries; }

    // The four-digit fiscal years of the databases prefix + two characters + ".mdb" in folder,
    // ascending: two characters that sort before "90" are 20xx, the others 19xx.
    static QStringList SubGetDataName(const QString& prefix, const QString& folder);

    // The ledger's row as the ledger list holds it now (its password may have been set since the
    // list was read); false when the list does not open or holds no such row.
    static bool FncReadRow(int16_t code, basIOKankyou::KankyouRow& row);

    // Whether the typed password opens a ledger whose stored password (a hash, or "") is stored.
    static bool FncPasswordMatches(const QString& typed, const QString& stored);

    // Deletes ledger index (its folder, its row, and its backup copy once the list has been
    // compacted). The folder is first renamed aside and removed only after the row is gone, so
    // a failure puts folder and row back as they were; message then holds what to tell the
    // user. The entry leaves the list when the deletion succeeded.
    bool FncDeleteLedger(int index, QString* message);

    // When no ledger is active, the one with the smallest code becomes active. Nothing happens
    // for an empty list.
    void SubEnsureActive();

    // Finishes the ledger deletions a kill interrupted, as their journal in the ledger root says:
    // a ledger whose row is still listed gets its folder back, one whose row is gone loses the
    // folder set aside. False while something is left (the list cannot be read, a folder
    // cannot be moved), to be tried again at the next start.
    static bool FncFinishInterrupted();

    // Compacts the ledger list with its backup copy.
    static bool FncPackList();

private:
    QList<LedgerEntry> m_entries;
};

}  // namespace suiteutil
