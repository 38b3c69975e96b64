#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "addressbook/data/addressbookrec.h"
#include "addressbook/data/recindex.h"
#include "addressbook/data/recstoreLeftovers.h"

namespace platform::jet {
class Database;
struct Error;
}  // namespace platform::jet

// The open address book: the working database that holds every record while a book is open,
// the current record, the record index, the item and classification names and the extraction
// conditions, and the book operations (new, load, append, save, save as, partial save).
// Failures are results and a text in lastError(); nothing here shows a window.
namespace addressbook {

// The most records a book holds, on every road in.
constexpr int kMaxRecords = 30000;

// File kinds.
enum FileKind : int {
    kKindNone = 0,      // also a fourth-version file of the first marker: not loadable
    kKindCurrent = 6,   // table Quillane6
    kKindPrevious = 5,  // table Quillane5 (with its joint names in Lumora)
    kKindFourth = 4,    // raw file "_NM101_"
    kKindNotAddress = -1,
};

// The choice of the reading dialog for the records of a fourth-version file.
struct OlderFileChoice
{
    int mode = 0;   // 0 all records to one side, 1 by classification
    int side = 0;   // 0 home, 1 company (mode 0: where every record goes; mode 1: target)
    int bit = 0;    // mode 1: the classification
    int onOff = 0;  // mode 1: 0 records with the classification, 1 without it
};

class recstore_c
{
public:
    recstore_c();
    ~recstore_c();
    recstore_c(const recstore_c&) = delete;
    recstore_c& operator=(const recstore_c&) = delete;

    // --- the file part
    int CreateDatabase(const QString& path);
    int OpenAddressFile(const QString& path, bool append);
    int CreateWorkingDatabase();
    int CloseRecordStore();
    void CloseAddressFile();
    int GetSourceRowCount() const { return m_sourceRows; }

    // --- rows
    int ReadRecord(addressbookrec_c& record, int row);
    int UpdateRecord(const addressbookrec_c& record, int row);
    int AppendRecord(addressbookrec_c& record, bool toFile);
    void NormaliseRecord(addressbookrec_c& record) const;

    // --- records
    const addressbookrec_c* FetchRecord(int recordNumber);
    const addressbookrec_c* GetRecord(int position);  // 1-based visible position
    int AddRecord(const addressbookrec_c& record, bool resort);
    int OverwriteRecord(int position, const addressbookrec_c& record, int* newPosition);
    int DeleteRecord(int position);
    // Deleting from the list: the record first gets its change mark (one added since the book
    // was opened becomes -1 and is forgotten, any other 3, deleted, so that a hand-over book
    // tells its owner), then its entry is removed as DeleteRecord does.
    int DeleteMarkedRecord(int position);
    QString ItemName(int item) const;
    void AddClassData(const classdata_c& data) { m_classData.push_back(data), BookPartChanged(); }
    void RemoveClassData(int index);
    int Search(const QString& text, int start, int item, bool backwards, int* foundPosition,
               int* foundItem);
    // The first visible position from start (1-based, counting down when backwards) whose
    // record holds the text in any of the items; 1 found (foundPosition, foundItem), 0 none.
    // The items' texts are read from the working database once and kept until a record is
    // written, so a search over a large book costs one pass in memory.
    int SearchItems(const QString& text, int start, const std::vector<int>& items, bool backwards,
                    int* foundPosition, int* foundItem);
    int VisibleCount() const { return m_recIndex.VisibleCount(); }
    int RecordCount() const { return m_recIndex.Count(); }

    // --- the index
    int SetTabFilter(int tab, std::uint32_t mask, std::uint32_t classBits, bool allMatch);
    void SortByItem(int item);
    void UseCustomOrder();
    void UseReadingOrder();

    // --- books
    int NewBook();
    int LoadFile(const QString& path, bool append);
    void CloseBook();
    int SaveBook(bool closeAfter);
    int SaveBookAs(const QString& path, bool closeAfter);
    // Positions are 1-based visible positions, written in the order given.
    int SaveSelection(const QString& path, const std::vector<int>& positions);
    // Makes a new book of the records a killed run left in its working copy; the number of
    // records taken, -1 when the copy could not be read (lastError()). The leftover itself
    // stays: its caller removes it once the records are safe.
    int TakeBackLeftover(const WorkLeftover& leftover);
    // Notes in the working copy whether the book was saved (or read) as it stands, so that a
    // killed run's copy of a saved book is not offered back; the book's part is kept with it.
    void KeepAsSaved(bool saved);
    // Writes what the book holds beside its records (the item and classification names, the
    // stored extraction conditions, its file and kind) into the working copy when it differs
    // from what is there, so that a killed run's copy brings the book back whole.
    void KeepBookPart();
    // The book's part was changed by the family (names, conditions): the book is changed and
    // its working copy says so.
    void BookPartChanged();

    // Many records added in one go (an import): one transaction, and the index ordered once
    // at the end. EndBulkAdd is 0, or -1 when the records could not be stored.
    void BeginBulkAdd();
    int EndBulkAdd();

    // The fourth-version reader: one record at a file offset into m_current.
    bool ReadOlderRecord(const QByteArray& file, qint64 offset);

    QString lastError() const { return m_lastError; }
    // LoadFile's answer when another program holds the book open (lastError() says so).
    static constexpr int kHeldElsewhere = -3;
    // Whether another program holds the book at path open (a book this store holds is not).
    bool HeldElsewhere(const QString& path) const;
    QString workingDatabasePath() const { return m_workPath; }

    // --- members
    QString m_path;
    int m_kind = 0;
    int m_currentRow = -1;
    int m_sourceRows = 0;
    int m_workRows = 0;
    std::uint8_t m_isNew = 0;
    std::uint8_t m_modified = 0;
    addressbookrec_c m_current;
    recindex_c m_recIndex;
    std::vector<classdata_c> m_classData;
    std::array<QString, 32> m_classNames;
    std::array<QString, kItemCount> m_itemNames;
    std::array<QString, 32> m_handOverTitles;
    int m_fromOlder = 0;
    int m_insertAt = 0;
    // Raised while a hand-over file is merged in: appended records get record flag 2.
    bool m_mergingHandOver = false;

    // The frame's progress (0-100) during loads and saves.
    std::function<void(int)> m_progress;
    // Asked before the records of a fourth-version file are read; false cancels.
    std::function<bool(OlderFileChoice&)> m_askOlderChoice;

private:
    struct Source;
    void resetFilePart();
    void setError(const QString& text) { m_lastError = text; }
    IndexEntry entryFor(const addressbookrec_c& record, int recordNumber);
    void renewOrder(const IndexEntry& added);
    bool writeRow(platform::jet::Database& db, const addressbookrec_c& record, int updateRowid);
    int openJetFile(const QString& path, bool append, std::unique_ptr<Source> src);
    int loadCurrent(bool append);
    int loadPrevious(bool append);
    int loadFourth(bool append);
    int saveTo(const QString& path, const std::vector<int>& entryNumbers, bool isWhole,
               bool closeAfter);
    void progress(int value)
    {
        if (m_progress) m_progress(value);
    }
    void finishBulk();
    // The items' texts joined by tabs (the store keeps none in an item) for every record
    // number (index 0 unused), read in one statement on first use and kept.
    const std::vector<QString>& searchTexts(const std::vector<int>& items);
    // A record written to the working database: its kept texts follow it.
    void keepSearchTexts(const addressbookrec_c& record, int recordNumber);
    void dropSearchTexts() { m_searchTexts.clear(), m_searchDb = nullptr; }
    // Whether the book's part differs from what was last written into the working copy.
    bool bookPartDiffers() const;
    // The book's part of a killed run's working copy, read into this book.
    void takeBackBookPart(platform::jet::Database& db);

    std::vector<std::pair<std::vector<int>, std::vector<QString>>> m_searchTexts;
    const platform::jet::Database* m_searchDb = nullptr;  // the database the texts came from
    std::unique_ptr<platform::jet::Database> m_output;    // the working database
    std::unique_ptr<Source> m_source;
    QString m_workPath;
    QString m_workFolder;
    int m_lockFd = -1;  // the working folder's lock, held while the book is open
    // The book file's own lock (flock, exclusive), held while the book is open, so that another
    // program (another account's address book) is refused the same book; after a save it is
    // taken on the new file.
    int m_bookLockFd = -1;
    bool takeBookLock(const QString& path);
    void dropBookLock();
    bool m_savedMark = false;  // what the working copy says of the book being saved
    // The book's part as last written into the working copy (m_partKept once written).
    struct KeptPart
    {
        std::array<QString, kItemCount> itemNames;
        std::array<QString, 32> classNames;
        std::vector<classdata_c> classData;
        QString path;
        int kind = 0;
        int fromOlder = 0;
        int isNew = 0;
    };
    KeptPart m_keptPart;
    bool m_partKept = false;
    QString m_lastError;
    bool m_bulk = false;
};

// Row ↔ record for tests and the older-version conversion.
void FillRecordFromCurrentRow(addressbookrec_c& record, const std::vector<QVariant>& row);
void FillRecordFromPreviousRow(addressbookrec_c& record, const QStringList& names,
                               const std::vector<QVariant>& row);
QVariantList RowValues(const addressbookrec_c& record);
// The column names of the main table in their order.
const QStringList& MainColumns();
// The main table's column that holds a record item's text, -1 when none does.
int MainColumnOfItem(int item);
// The statement that creates the main table.
QString MainTableDdl();
// The tables of a working copy that keep the book's part beside its records.
bool CreateBookPartTables(platform::jet::Database& db, platform::jet::Error* err);

}  // namespace addressbook
