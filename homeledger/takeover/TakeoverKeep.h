#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a take-over keeps aside so that a failed run leaves the ledger area as it found it,
// byte for byte: the files at the top of the ledger area (the ledger list "Kakeibo.mdb", its
// change marker, "Kakei.ini"), the ledger folders a replace removes, and every ledger folder
// the run writes into. The keep folder is a hidden folder inside the ledger area (the same
// file system, so folders move by renaming); a run that ends well removes it.
//
// The caller closes every connection to the ledger area before rollback(). A keep folder
// that a crash left behind is never reused or removed: it still holds the user's data.
namespace homeledger::basDbCnvKakeibo {

class TakeoverKeep
{
public:
    explicit TakeoverKeep(const QString& ledgerArea);
    ~TakeoverKeep();
    TakeoverKeep(const TakeoverKeep&) = delete;
    TakeoverKeep& operator=(const TakeoverKeep&) = delete;

    // Makes the keep folder and copies the top-level files into it. False: nothing kept,
    // and nothing may be changed.
    bool begin();
    // Moves the folders kakeibo1 to kakeibo100 aside (the replace mode's deletion).
    bool moveAsideLedgerFolders();
    // Called before the run writes into a ledger folder: an existing folder is copied aside
    // whole, a missing one is remembered as added. Repeated calls for one folder do nothing.
    bool touchFolder(const QString& folder);
    // Puts everything back: added and touched folders go, kept ones return, top-level files
    // are restored and files the run created there are removed. Then the keep folder goes.
    bool rollback();
    // The run succeeded: the keep folder is removed.
    void commit();

    const QString& keepFolder() const { return m_keep; }

private:
    struct Folder
    {
        QString path;  // without the trailing "/"
        QString kept;  // the copy or moved original; empty when the run added the folder
    };
    QString m_area;
    QString m_keep;
    QStringList m_topFiles;  // names of the top-level files that were kept
    QStringList m_foreign;   // names that are none of the ledger's: never kept nor removed
    std::vector<Folder> m_touched;
    std::vector<Folder> m_moved;
    bool m_active = false;
};

}  // namespace homeledger::basDbCnvKakeibo
