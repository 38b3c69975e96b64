/*
 * Holds an address book in a private working database and writes it out as a book file. One column
 * table drives the table definition, the reading and the writing of rows, so these agree by
 * position. Edits go to a numbered working row first and then to the record index, which decides
 * what is shown and in which order. Deleting takes a record out of the index but leaves its row,
 * so record numbers stay valid. A save copies indexed rows into a fresh file and renames it over
 * the target.
 */
#include "addressbook/data/recstore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/BlobList.h"
#include "addressbook/data/recstoreLeftovers.h"
#include "addressbook/data/recstoreParts.h"
#include "addressbook/data/recstoreSource.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/ByteNames.h"
#include "platform/text/Cp932.h"

namespace addressbook {

using platform::jet::Database;
using platform::jet::Error;
using platform::jet::Recordset;
using platform::jet::Workspace;
using recparts::intOf;
using recparts::textOf;

namespace {

// Numbers of the record that columns hold (negative codes beside the item numbers).
enum Field : int {
    kBunrui = -1,
    kMailSel = -2,
    kHomePageSel = -3,
    kMobileSel = -4,
    kPrintSide = -5,
    kJointPrint1 = -6,  // -6 … -15: home 1-5 then company 1-5
    kSender = -16,
    kId = -17,
    kRFlag = -18,
};

// The type also decides the conversion: B values are cut to one byte on the way out and
// sign-extended on the way in. The size enters the table definition for T columns alone.
struct Column
{
    const char* name;
    char type;  // T text, M memo, L long, B byte
    int size;
    int field;  // item number, or a Field
};

// The order here is the column order of the book's main table. Inserts name no columns and rows
// are read back by position, so moving, adding or dropping a line changes how existing books are
// read.
std::vector<Column> buildColumns()
{
    std::vector<Column> c;
    auto add = [&](const char* n, char t, int s, int f) { c.push_back({n, t, s, f}); };
    add("Address", 'T', 120, 8);
    add("Address2", 'T', 120, 23);
    add("Bikou", 'M', 800, 11);
    add("BunruiFlag", 'L', 4, kBunrui);
    add("CallName", 'T', 60, 0);
    add("CompanyName", 'T', 60, 2);
    add("ContactName", 'T', 40, 1);
    add("CountryCode", 'T', 16, 21);
    add("CountryCode2", 'T', 16, 24);
    static const char* mailNames[] = {"EMailName1", "EMailName2", "EMailName3"};
    static const char* mailNos[] = {"EMailNo1", "EMailNo2", "EMailNo3"};
    for (int i = 0; i < 3; ++i) add(mailNames[i], 'T', 40, 38 + i);
    for (int i = 0; i < 3; ++i) add(mailNos[i], 'T', 120, 35 + i);
    add("EMailSelect", 'B', 1, kMailSel);
    add("Fax", 'T', 34, 6);
    add("Fax2", 'T', 34, 26);
    static const char* hpNames[] = {"HomePageName1", "HomePageName2", "HomePageName3"};
    static const char* hpNos[] = {"HomePageNo1", "HomePageNo2", "HomePageNo3"};
    for (int i = 0; i < 3; ++i) add(hpNames[i], 'T', 40, 44 + i);
    for (int i = 0; i < 3; ++i) add(hpNos[i], 'T', 120, 41 + i);
    add("HomePageSelect", 'B', 1, kHomePageSel);
    add("Keisyo", 'T', 18, 12);
    static const char* keisyo[] = {"Keisyo1", "Keisyo2", "Keisyo3", "Keisyo4", "Keisyo5",
                                   "Keisyo6", "Keisyo7", "Keisyo8", "Keisyo9", "Keisyo10"};
    // The numbered items come in blocks of five, so honorifics 1 to 5 are items 52 to 56 and 6 to
    // 10 are items 62 to 66: Keisyo6 has i = 5 and lands on 62.
    for (int i = 0; i < 5; ++i) add(keisyo[i], 'T', 18, 52 + i);
    for (int i = 5; i < 10; ++i) add(keisyo[i], 'T', 18, 62 + i - 5);
    static const char* kNames[] = {"KeitaiName1", "KeitaiName2", "KeitaiName3", "KeitaiName4"};
    static const char* kNos[] = {"KeitaiNo1", "KeitaiNo2", "KeitaiNo3", "KeitaiNo4"};
    for (int i = 0; i < 4; ++i) add(kNames[i], 'T', 40, 31 + i);
    for (int i = 0; i < 4; ++i) add(kNos[i], 'T', 34, 27 + i);
    add("KeitaiSelect", 'B', 1, kMobileSel);
    add("Phone", 'T', 34, 5);
    add("Phone2", 'T', 34, 25);
    add("PostalCode", 'T', 18, 7);
    add("PostalCode2", 'T', 18, 22);
    add("PrintJitakuOrCompanyFlag", 'B', 1, kPrintSide);
    static const char* renmei[] = {"Renmei1", "Renmei2", "Renmei3", "Renmei4", "Renmei5",
                                   "Renmei6", "Renmei7", "Renmei8", "Renmei9", "Renmei10"};
    for (int i = 0; i < 5; ++i) add(renmei[i], 'T', 40, 47 + i);
    for (int i = 5; i < 10; ++i) add(renmei[i], 'T', 40, 57 + i - 5);
    static const char* rprint[] = {"RenmeiPrint1", "RenmeiPrint2", "RenmeiPrint3", "RenmeiPrint4",
                                   "RenmeiPrint5", "RenmeiPrint6", "RenmeiPrint7", "RenmeiPrint8",
                                   "RenmeiPrint9", "RenmeiPrint10"};
    // Counts downwards from -6, so RenmeiPrint6 gets -11, which numberOf turns back into company
    // entry 0.
    for (int i = 0; i < 10; ++i) add(rprint[i], 'B', 1, kJointPrint1 - i);
    add("Section", 'T', 60, 3);
    add("SenderSelect", 'B', 1, kSender);
    add("Tyuu", 'T', 60, 10);
    add("Yakusyoku", 'T', 18, 4);
    add("RID", 'L', 4, kId);
    add("RFLAG", 'B', 1, kRFlag);
    return c;
}

const std::vector<Column>& columns()
{
    static const std::vector<Column> c = buildColumns();
    return c;
}

// One mapping for both directions: FillRecordFromCurrentRow writes through the pointer and
// RowValues reads through it. Null means that the field has no number here; kBunrui is such a
// case, and both callers handle it before asking.
std::int32_t* numberOf(addressbookrec_c& r, int field)
{
    switch (field) {
        case kMailSel:
            return &r.m_mailSel;
        case kHomePageSel:
            return &r.m_homePageSel;
        case kMobileSel:
            return &r.m_mobileSel;
        case kPrintSide:
            return &r.m_printSide;
        case kSender:
            return &r.m_sender;
        case kId:
            return &r.m_id;
        case kRFlag:
            return &r.m_rflag;
        default:
            break;
    }
    if (field <= kJointPrint1 && field > kJointPrint1 - 10) {
        const int i = kJointPrint1 - field;
        return i < 5 ? &r.m_homeJointPrint[size_t(i)] : &r.m_companyJointPrint[size_t(i - 5)];
    }
    return nullptr;
}

// As no column names are given, count must be the full number of columns and the bound values must
// stand in table order.
QString insertSql(const QString& table, int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(',')));
}

// The folder for the working database: a fresh folder, in the family's data root (the user's
// runtime folder, or the temporary folder, when there is none). A fresh name for
// every book, so two books, or two users, never meet in one file, and nothing planted there
// beforehand can be followed. The run holds the folder's lock while the book is open.
QString makeWorkFolder(int* lockFd)
{
    const QString base = WorkFolderBase();
    RemoveLeftoverWorkFolders(base);
    const QString folder = MakeWorkFolder(base);
    if (folder.isEmpty()) return {};
    *lockFd = LockWorkFolder(folder);
    if (*lockFd < 0) {
        platform::dataroot::removeEmptyFolder(folder);
        return {};
    }
    return folder;
}

}  // namespace

// The test for item >= 0 keeps a negative argument from matching a Field code such as kBunrui. An
// item that has no column gives -1.
int MainColumnOfItem(int item)
{
    const auto& cols = columns();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].field == item && item >= 0) return int(i);
    return -1;
}

const QStringList& MainColumns()
{
    static const QStringList names = [] {
        QStringList l;
        for (const auto& c : columns()) l << QString::fromLatin1(c.name);
        return l;
    }();
    return names;
}

// The working table and a saved book are both made from this text, so a row can be copied from one
// to the other without mapping its columns.
QString MainTableDdl()
{
    QStringList defs;
    for (const auto& c : columns()) {
        QString type;
        switch (c.type) {
            case 'T':
                type = QStringLiteral("TEXT(%1)").arg(c.size);
                break;
            case 'M':
                type = QStringLiteral("MEMO");
                break;
            case 'L':
                type = QStringLiteral("LONG");
                break;
            default:
                type = QStringLiteral("BYTE");
                break;
        }
        defs << QStringLiteral("%1 %2").arg(QString::fromLatin1(c.name), type);
    }
    return QStringLiteral("CREATE TABLE Quillane6 (%1)").arg(defs.join(QStringLiteral(", ")));
}

// The row must start with the first main column, which is why saveTo leaves out the rowid. A row
// shorter than the table fills what it has and leaves the other fields of the record as they were.
void FillRecordFromCurrentRow(addressbookrec_c& r, const std::vector<QVariant>& row)
{
    const auto& cols = columns();
    for (size_t i = 0; i < cols.size() && i < row.size(); ++i) {
        const Column& c = cols[i];
        if (c.field >= 0) {
            r.m_items[size_t(c.field)] = textOf(row[i]);
        } else if (c.field == kBunrui) {
            r.m_bunrui = std::uint32_t(intOf(row[i]));
        } else if (std::int32_t* n = numberOf(r, c.field)) {
            // A byte column holds -1 as 255; the cast through a signed byte brings it back as -1,
            // the value for no selection.
            const qint64 v = intOf(row[i]);
            *n = c.type == 'B' ? std::int32_t(std::int8_t(std::uint8_t(v))) : std::int32_t(v);
        }
    }
    r.SetDerivedItems();
}

QVariantList RowValues(const addressbookrec_c& rec)
{
    // The cast is needed because numberOf returns a writable pointer; the record is only read
    // here.
    addressbookrec_c& r = const_cast<addressbookrec_c&>(rec);
    QVariantList values;
    values.reserve(int(columns().size()));
    for (const auto& c : columns()) {
        if (c.field >= 0) {
            const QString& t = r.m_items[size_t(c.field)];
            values << (t.isEmpty() ? QVariant() : QVariant(t));
        } else if (c.field == kBunrui) {
            // LONG is signed, so classification bit 31 travels as a negative number: 0x80000000 is
            // stored as -2147483648, and the unsigned cast on reading restores it.
            values << QVariant(qlonglong(std::int32_t(r.m_bunrui)));
        } else {
            const std::int32_t v = *numberOf(r, c.field);
            values << QVariant(qlonglong(c.type == 'B' ? (v & 0xFF) : v));
        }
    }
    return values;
}

// Reads a row of the older table by column name, so names and row must run parallel. A column that
// the table lacks gives an empty value instead of an error. Fields not read from an older row,
// such as the joint names, are reset here, so a reused record does not carry them over.
void FillRecordFromPreviousRow(addressbookrec_c& r, const QStringList& names,
                               const std::vector<QVariant>& row)
{
    auto val = [&](const char* name) -> QVariant {
        const int i = names.indexOf(QString::fromLatin1(name), 0);
        if (i >= 0 && size_t(i) < row.size()) return row[size_t(i)];
        for (int k = 0; k < names.size(); ++k)
            if (names[k].compare(QLatin1String(name), Qt::CaseInsensitive) == 0 &&
                size_t(k) < row.size())
                return row[size_t(k)];
        return {};
    };
    auto txt = [&](const char* name) { return textOf(val(name)); };
    r.m_items[8] = txt("Address");
    r.m_items[23] = txt("Address2");
    r.m_items[11] = txt("Bikou");
    // The older flag numbers the classifications from the other end, so its 32 bits are mirrored:
    // bit 0 becomes bit 31, and 0x00000003 becomes 0xC0000000.
    const std::uint32_t old = std::uint32_t(intOf(val("BunruiFlag")));
    std::uint32_t bits = 0;
    for (int i = 0; i < 32; ++i)
        if (old & (1u << i)) bits |= 1u << (31 - i);
    r.m_bunrui = bits;
    r.m_items[0] = txt("CallName");
    r.m_items[2] = txt("CompanyName");
    r.m_items[1] = txt("ContactName");
    // No country code is read from an older row; both addresses get 81, the calling code of Japan.
    r.m_items[21] = r.m_items[24] = QStringLiteral("81");
    static const char* mailNames[] = {"EMailName1", "EMailName2", "EMailName3"};
    static const char* mailNos[] = {"EMailNo1", "EMailNo2", "EMailNo3"};
    static const char* hpNames[] = {"HomePageName1", "HomePageName2", "HomePageName3"};
    static const char* hpNos[] = {"HomePageNo1", "HomePageNo2", "HomePageNo3"};
    static const char* kNames[] = {"KeitaiName1", "KeitaiName2", "KeitaiName3"};
    static const char* kNos[] = {"KeitaiNo1", "KeitaiNo2", "KeitaiNo3"};
    for (int i = 0; i < 3; ++i) {
        r.m_items[size_t(38 + i)] = txt(mailNames[i]);
        r.m_items[size_t(35 + i)] = txt(mailNos[i]);
        r.m_items[size_t(44 + i)] = txt(hpNames[i]);
        r.m_items[size_t(41 + i)] = txt(hpNos[i]);
        r.m_items[size_t(31 + i)] = txt(kNames[i]);
        r.m_items[size_t(27 + i)] = txt(kNos[i]);
    }
    // Three mobile entries are read from an older row, so the name and number of the fourth are
    // emptied.
    r.m_items[34].clear();
    r.m_items[30].clear();
    r.m_mailSel = std::int32_t(std::int8_t(std::uint8_t(intOf(val("EMailSendNoFlag")))));
    r.m_homePageSel = std::int32_t(std::int8_t(std::uint8_t(intOf(val("BrowsaDispNoFlag")))));
    r.m_mobileSel = std::int32_t(std::int8_t(std::uint8_t(intOf(val("KeitaiSelect")))));
    r.m_items[6] = txt("Fax");
    r.m_items[26] = txt("Fax2");
    r.m_items[12] = txt("Keisyo");
    for (int i = 0; i < 5; ++i)
        r.m_items[size_t(52 + i)] = r.m_items[size_t(62 + i)] = msg::kDefaultHonorific;
    r.m_items[5] = txt("Phone");
    r.m_items[25] = txt("Phone2");
    r.m_items[7] = txt("PostalCode");
    r.m_items[22] = txt("PostalCode2");
    const qint64 side = intOf(val("PrintJitajuOrCompanyFlag"));
    r.m_printSide = (side == 0 || side == 1) ? int(side) : 0;
    r.m_items[3] = txt("Section");
    r.m_items[10] = txt("Tyuu");
    r.m_items[4] = txt("Yakusyoku");
    r.m_homeLink = std::int32_t(intOf(val("ID1")));
    r.m_companyLink = std::int32_t(intOf(val("ID2")));
    r.m_id = 0;
    r.m_rflag = 0;
    r.m_sender = -1;
    for (int i = 0; i < 5; ++i) {
        r.m_items[size_t(47 + i)].clear();
        r.m_items[size_t(57 + i)].clear();
    }
    r.m_homeJointPrint.fill(0);
    r.m_companyJointPrint.fill(0);
    // The first filled mobile number wins over the KeitaiSelect value read above. With all three
    // empty that value stays for now, and NormaliseRecord replaces it if it lies outside 1 to 4.
    for (int i = 0; i < 3; ++i)
        if (!r.m_items[size_t(27 + i)].isEmpty()) {
            r.m_mobileSel = i + 1;
            break;
        }
    // Positive selections are shifted down by 15, so 16 to 18 become 1 to 3. What falls outside
    // that range, such as 5 giving -10, is replaced in NormaliseRecord by the first filled entry.
    if (r.m_mailSel > 0) r.m_mailSel -= 15;
    if (r.m_homePageSel > 0) r.m_homePageSel -= 15;
    r.SetDerivedItems();
}

// ---------------------------------------------------------------------------------------------

// The file being read: a database (kinds 6 and 5) with its rows read at open, or the bytes of a
// raw file (kinds 4 and 0).
recstore_c::recstore_c() { resetFilePart(); }

recstore_c::~recstore_c() { CloseRecordStore(); }

void recstore_c::resetFilePart()
{
    m_path.clear();
    m_kind = 0;
    m_currentRow = -1;
    m_sourceRows = 0;
    m_workRows = 0;
}

// Makes an empty book file at path and leaves it open as m_output, with m_kind set to match. A
// caller that still needs its current m_output, as saveTo does, has to move it aside first, or it
// is closed here. Returns 0 on success, -1 otherwise.
int recstore_c::CreateDatabase(const QString& path)
{
    if (path.isEmpty()) return -1;
    Error err;
    // Through the layer: a link, FIFO or device at the book's name is refused and kept, never
    // removed or written through (below the data root no folder link is followed either).
    if (!platform::dataroot::removeFile(path)) {
        setError(QStringLiteral("cannot replace %1").arg(path));
        return -1;
    }
    auto db = Database::create(path, &err);
    if (!db || !db->execute(MainTableDdl(), &err) ||
        !db->execute(QStringLiteral("CREATE TABLE Quillane6Title (Name TEXT(255))"), &err) ||
        !db->execute(QStringLiteral("CREATE TABLE Quillane6Class (Name TEXT(255))"), &err) ||
        !db->execute(QStringLiteral("CREATE TABLE Quillane6ClassData (Name TEXT(255), Mask LONG, "
                                    "Class LONG, [And] BYTE)"),
                     &err)) {
        setError(err.text);
        // The database is closed before its file is removed, so that no half-made book stays
        // behind.
        db.reset();
        platform::dataroot::removeFile(path);
        return -1;
    }
    // A book gets the rights of a new file of its folder: the household's group shares one in
    // the household's folder; elsewhere it is the account's alone.
    ::chmod(QFile::encodeName(path).constData(),
            platform::dataroot::fileModeFor(QFileInfo(path).absolutePath()));
    dropSearchTexts();
    m_output = std::move(db);
    m_kind = kKindCurrent;
    return 0;
}

// Does nothing when a database is already open. Otherwise -9 means that no locked folder could be
// had, and -1 that the database or one of its tables could not be made.
int recstore_c::CreateWorkingDatabase()
{
    if (m_output) return 0;
    m_workFolder = makeWorkFolder(&m_lockFd);
    if (m_workFolder.isEmpty()) return -9;
    m_workPath = m_workFolder + QLatin1Char('/') + WorkDatabaseName();
    Error err;
    auto db = Database::create(m_workPath, &err);
    // Beside the records: those deleted and whether the book was saved as it stands, so that
    // a later start knows what a killed run's working copy holds that nobody kept.
    if (!db || !db->execute(MainTableDdl(), &err) ||
        !db->execute(QStringLiteral("CREATE TABLE Lane6Gone (Rec LONG)"), &err) ||
        !db->execute(QStringLiteral("CREATE TABLE Lane6State (Saved BYTE)"), &err) ||
        !db->execute(QStringLiteral("INSERT INTO Lane6State VALUES (0)"), &err) ||
        !CreateBookPartTables(*db, &err)) {
        setError(err.text);
        db.reset();
        // The lock is let go after the tree is removed, so the folder does not stand unlocked
        // while it still holds files. Lock number and paths are then cleared, which leaves
        // CloseRecordStore no folder to remove.
        platform::dataroot::removeTree(m_workFolder);
        ::close(m_lockFd);
        m_lockFd = -1;
        m_workPath.clear();
        m_workFolder.clear();
        return -1;
    }
    m_savedMark = false;
    m_partKept = false;
    ::chmod(QFile::encodeName(m_workPath).constData(), 0600);
    dropSearchTexts();
    m_output = std::move(db);
    m_workRows = 0;
    m_currentRow = -1;
    return 0;
}

// The working database is closed before its file is removed, and the folder's lock is released
// after the folder. The destructor runs this too, so the paths and the lock number are reset to
// make a repeated call pass over the removal.
int recstore_c::CloseRecordStore()
{
    dropSearchTexts();
    m_output.reset();
    m_source.reset();
    if (!m_workPath.isEmpty()) {
        platform::dataroot::removeFile(m_workPath);
        // The engine's journal and lock files, if any were left.
        platform::dataroot::emptyFolder(m_workFolder, false, {});
        platform::dataroot::removeEmptyFolder(m_workFolder);
    }
    if (m_lockFd >= 0) ::close(m_lockFd);
    m_lockFd = -1;
    dropBookLock();
    m_savedMark = false;
    m_workPath.clear();
    m_workFolder.clear();
    resetFilePart();
    return 0;
}

void recstore_c::KeepAsSaved(bool saved)
{
    KeepBookPart();
    // m_savedMark mirrors the Saved column, so a run of edits writes the mark once: the first
    // KeepAsSaved(false) after a save updates it and the later ones return here.
    if (!m_output || saved == m_savedMark) return;
    Error err;
    // The mirror follows a successful write only, so a failed one is tried again at the next call.
    if (m_output->executeBound(QStringLiteral("UPDATE Lane6State SET Saved = ?"), {saved ? 1 : 0},
                               &err))
        m_savedMark = saved;
}

void recstore_c::CloseAddressFile()
{
    m_currentRow = m_workRows > 0 ? 0 : -1;
    m_source.reset();
}

// Finds out what kind of file path names and, for a database with a main table, its column names
// and row count. The opened source is kept in m_source for later reading. The path becomes the
// book's own only when the store has none yet and the file is not being appended. An empty file,
// or a database without a main table, is accepted as kKindNone and leaves m_path alone.
int recstore_c::OpenAddressFile(const QString& path, bool append)
{
    if (path.isEmpty()) return -1;
    // Only a plain file is opened: a FIFO or a device at a book's name would hold the start for
    // good. Below the data root no link is followed at any level.
    QFile file;
    if (!platform::dataroot::openFile(file, platform::dataroot::chosenPath(path),
                                      QIODevice::ReadOnly)) {
        setError(QString::fromLocal8Bit(::strerror(errno)));
        m_kind = kKindNotAddress;
        return -1;
    }
    // Raw markers first: the older binary files are no databases at all.
    const QByteArray head = file.peek(32);
    auto src = std::make_unique<Source>();
    if (head.startsWith("_NM101_") || head.startsWith("_NM100_") || head.startsWith("_QL600_")) {
        // peek left the read position at the start, so the raw bytes still include the marker.
        src->raw = file.readAll();
        m_kind = head.startsWith("_NM101_")   ? kKindFourth
                 : head.startsWith("_NM100_") ? kKindNone
                                              : kKindNotAddress;
        m_source = std::move(src);
        if (m_kind == kKindNotAddress) return -1;
        if (m_path.isEmpty() && !append) m_path = path;
        return 0;
    }
    if (file.size() == 0) {
        m_kind = kKindNone;
        return 0;
    }
    file.close();
    if (platform::mdbread::LooksLikeJetFile(head)) return openJetFile(path, append, std::move(src));
    Error err;
    src->db = Database::open(path, true, &err);
    if (!src->db) {
        setError(err.text);
        m_kind = kKindNotAddress;
        return -1;
    }
    // The first main table in the order the tables were made decides the kind.
    auto tables = src->db->openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"), &err);
    QString main;
    while (tables && !tables->eof()) {
        const QString n = tables->value(0).toString();
        if (n.compare(QLatin1String("Quillane5"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("Quillane6"), Qt::CaseInsensitive) == 0) {
            main = n;
            break;
        }
        tables->moveNext();
    }
    if (main.isEmpty()) {
        m_kind = kKindNone;
        m_source = std::move(src);
        return 0;
    }
    m_kind = main.endsWith(QLatin1Char('5')) ? kKindPrevious : kKindCurrent;
    src->table = main;
    // One row is fetched for the sake of the field names. The row number comes first as rid__, so
    // the first name in src->names is not a column of the book.
    auto first = src->db->openRecordset(
        QStringLiteral("SELECT TOP 1 rowid AS rid__, * FROM [%1]").arg(main), &err);
    auto count =
        src->db->openRecordset(QStringLiteral("SELECT Count(*) FROM [%1]").arg(main), &err);
    if (!first || !count) {
        setError(err.text);
        return -1;
    }
    for (int i = 0; i < first->fieldCount(); ++i) src->names << first->fieldName(i);
    m_sourceRows = count->eof() ? 0 : count->value(0).toInt();
    m_currentRow = m_sourceRows > 0 ? 0 : -1;
    m_source = std::move(src);
    if (m_path.isEmpty() && !append) m_path = path;
    return 0;
}

// Rows count from 0 here and from 1 in the database, so row 4 is rowid 5. This holds because
// DeleteRecord leaves rows in place. A successful read also makes the row the current one.
int recstore_c::ReadRecord(addressbookrec_c& record, int row)
{
    if (!m_output || row < 0 || row >= m_workRows) return -1;
    Error err;
    auto rs = m_output->openRecordset(
        QStringLiteral("SELECT * FROM Quillane6 WHERE rowid = %1").arg(row + 1), &err);
    if (!rs) {
        setError(err.text);
        return 0;
    }
    if (rs->eof()) return -1;
    std::vector<QVariant> values;
    values.reserve(size_t(rs->fieldCount()));
    for (int i = 0; i < rs->fieldCount(); ++i) values.push_back(rs->value(i));
    FillRecordFromCurrentRow(record, values);
    m_currentRow = row;
    return row;
}

// An updateRowid above 0 overwrites that row, and 0 inserts a new one. Both statements bind the
// values in the order of columns(), which RowValues and MainColumns share.
bool recstore_c::writeRow(Database& db, const addressbookrec_c& record, int updateRowid)
{
    // The search texts belong to the working database; rows that saveTo writes to another file
    // leave them alone.
    if (&db == m_output.get()) {
        if (updateRowid > 0)
            keepSearchTexts(record, updateRowid);
        else
            dropSearchTexts();  // AppendRecord keeps the texts of the row it counts
    }
    Error err;
    QVariantList values = RowValues(record);
    bool ok;
    if (updateRowid > 0) {
        QStringList sets;
        for (const QString& c : MainColumns()) sets << c + QStringLiteral(" = ?");
        ok = db.executeBound(QStringLiteral("UPDATE Quillane6 SET %1 WHERE rowid = %2")
                                 .arg(sets.join(QStringLiteral(", ")))
                                 .arg(updateRowid),
                             values, &err);
    } else {
        ok = db.executeBound(insertSql(QStringLiteral("Quillane6"), int(values.size())), values,
                             &err);
    }
    if (!ok) setError(err.text);
    return ok;
}

// The row counts from 0 and the result is the 1-based record number, so 0 is free to mean failure.
// Normalising works on a copy and leaves the caller's record unaltered.
int recstore_c::UpdateRecord(const addressbookrec_c& record, int row)
{
    if (!m_output) return 0;
    addressbookrec_c r = record;
    NormaliseRecord(r);
    if (!writeRow(*m_output, r, row + 1)) return 0;
    KeepAsSaved(false);
    m_currentRow = row;
    return row + 1;
}

// Normalises the caller's record in place, so that AddRecord builds its index entry from the very
// text that was stored. The new record number is the row count after the insert.
int recstore_c::AppendRecord(addressbookrec_c& record, bool toFile)
{
    if (!m_output) return 0;
    NormaliseRecord(record);
    const bool kept = !m_searchTexts.empty() && m_searchDb == m_output.get();
    // Moved out of reach because writeRow drops the texts on an insert; they come back below with
    // those of the new row added.
    auto texts = std::move(m_searchTexts);
    if (!writeRow(*m_output, record, 0)) return 0;
    if (toFile) return 0;
    KeepAsSaved(false);
    if (m_workRows < 1) m_currentRow = 0;
    ++m_workRows;
    if (kept) {
        m_searchTexts = std::move(texts);
        m_searchDb = m_output.get();
        keepSearchTexts(record, m_workRows);
    }
    return m_workRows;
}

// Brings a record into the form in which it is stored. It has to bear running twice on the same
// record, as OverwriteRecord calls it and then UpdateRecord does so again.
void recstore_c::NormaliseRecord(addressbookrec_c& r) const
{
    for (int i = 0; i < kItemCount; ++i) {
        const int n = StoredItemBytes(i);
        if (n == 0) continue;
        // A text of k characters holds at most 2k bytes: only a longer one needs measuring.
        const QString& item = r.m_items[size_t(i)];
        QString t = item.size() * 2 <= n ? item : platform::text::cutCp932(item, n);
        // Each replacement is one single-byte character for another, so the byte limit just
        // applied still holds.
        t.replace(QChar(0x01), QChar(0x0D)).replace(QChar(0x02), QChar(0x0A));
        t.replace(QChar(0x09), QChar(0x20));
        r.m_items[size_t(i)] = t;
    }
    // One-line items: a line break becomes a full-width space, as the CSV writer does.
    for (int i : {2, 3, 10}) {
        QString& t = r.m_items[size_t(i)];
        // The pair is replaced first, as handling its two characters singly would leave two
        // full-width spaces.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\u3000"));
        t.replace(QChar(0x0D), QChar(0x3000)).replace(QChar(0x0A), QChar(0x3000));
    }
    if (r.m_sender < -1 || r.m_sender > 9) r.m_sender = -1;
    // Gives a 1-based choice: with item 35 empty and 36 filled the mail selection becomes 2, and
    // with all three empty it becomes -1. A selection already in range stays, even if its item is
    // empty.
    auto firstFilled = [&](int from, int count) {
        for (int k = 0; k < count; ++k)
            if (!r.m_items[size_t(from + k)].isEmpty()) return k + 1;
        return -1;
    };
    if (r.m_mailSel < 1 || r.m_mailSel > 3) r.m_mailSel = firstFilled(35, 3);
    if (r.m_homePageSel < 1 || r.m_homePageSel > 3) r.m_homePageSel = firstFilled(41, 3);
    if (r.m_mobileSel < 1 || r.m_mobileSel > 4) r.m_mobileSel = firstFilled(27, 4);
    for (int i = 0; i < 5; ++i) {
        auto& h = r.m_homeJointPrint[size_t(i)];
        // A flag that is neither 0 nor 1, such as -1 read from a stored 255, is decided by the
        // joint name: 1 if there is one, else 0.
        if (h != 0 && h != 1) h = r.m_items[size_t(47 + i)].isEmpty() ? 0 : 1;
        auto& c = r.m_companyJointPrint[size_t(i)];
        if (c != 0 && c != 1) c = r.m_items[size_t(57 + i)].isEmpty() ? 0 : 1;
    }
    if (m_mergingHandOver) r.m_rflag = 2;
}

// ---------------------------------------------------------------------------------------------

const addressbookrec_c* recstore_c::FetchRecord(int recordNumber)
{
    // One buffer, m_current, serves the fetches, so the record behind the returned pointer changes
    // with the next call. A caller that wants to keep or alter it must copy it. Record numbers
    // start at 1.
    m_current.Clear();
    if (recordNumber < 1) return nullptr;
    if (ReadRecord(m_current, recordNumber - 1) != recordNumber - 1) {
        m_current.Clear();
        return nullptr;
    }
    return &m_current;
}

// The position counts from 1 in the visible list, so after a filter, sort or edit it may name
// another record.
const addressbookrec_c* recstore_c::GetRecord(int position)
{
    const int rec = m_recIndex.RecordAt(position - 1);
    if (rec < 1) return nullptr;
    return FetchRecord(rec);
}

IndexEntry recstore_c::entryFor(const addressbookrec_c& record, int recordNumber)
{
    IndexEntry e;
    e.key = recindex_c::KeyOf(record.m_items[0]);
    e.bits = record.m_bunrui;
    e.record = recordNumber;
    e.rank = 0;
    e.order = recordNumber;
    // Successive adds keep their sequence: with m_insertAt at 5 the first takes order 5 and the
    // next 6, and Insert moves the later entries up. Otherwise the order is the record number,
    // which Insert takes as a plain add.
    if (m_recIndex.m_customOrder && m_insertAt != 0) e.order = m_insertAt++;
    return e;
}

void recstore_c::renewOrder(const IndexEntry& added)
{
    if (m_recIndex.m_customOrder) {
        UseCustomOrder();
    } else if (m_recIndex.m_sortItem != 0 && m_recIndex.Passes(added)) {
        SortByItem(m_recIndex.m_sortItem - 1);
    }
}

// The limit counts index entries, so deleted records do not use it up. The index is touched only
// once the row is stored. In bulk mode the entry is merely appended, and neither the key order nor
// the visible list is right until the index's FinishBulk runs.
int recstore_c::AddRecord(const addressbookrec_c& record, bool resort)
{
    if (m_recIndex.Count() >= kMaxRecords) {
        setError(msg::kMaxRecords);
        return -1;
    }
    addressbookrec_c r = record;
    const int n = AppendRecord(r, false);
    if (n <= 0) return -1;
    const IndexEntry e = entryFor(r, n);
    if (m_bulk) {
        m_recIndex.AppendBulk(e);
    } else {
        m_recIndex.Insert(e, true);
        if (resort || m_recIndex.m_customOrder) renewOrder(e);
    }
    m_modified = 1;
    return 0;
}

// The position counts from 1 in the visible list. New text or classifications can move the record
// or take it out of view; newPosition then gets its new place, or 0 when it is hidden.
int recstore_c::OverwriteRecord(int position, const addressbookrec_c& record, int* newPosition)
{
    const int rec = m_recIndex.RecordAt(position - 1);
    if (rec < 1) return -1;
    addressbookrec_c r = record;
    NormaliseRecord(r);
    if (UpdateRecord(r, rec - 1) == 0) return -1;
    IndexEntry e = entryFor(r, rec);
    m_recIndex.ReplaceVisible(position - 1, e);
    renewOrder(e);
    m_modified = 1;
    const int p = m_recIndex.PositionOf(rec);
    if (newPosition) *newPosition = p < 0 ? 0 : p + 1;
    return 0;
}

// Takes the entry out of the index and notes the record number in Lane6Gone, while the row itself
// stays. saveTo goes by index entries, so the record is absent from the next saved book.
int recstore_c::DeleteRecord(int position)
{
    if (m_recIndex.EntryOfVisible(position - 1) < 0) return -1;
    // Read before the removal, since afterwards the position names the next record.
    const int rec = m_recIndex.RecordAt(position - 1);
    m_recIndex.RemoveVisible(position - 1);
    m_modified = 1;
    KeepAsSaved(false);
    Error err;
    if (m_output && rec > 0)
        m_output->executeBound(QStringLiteral("INSERT INTO Lane6Gone VALUES (?)"), {rec}, &err);
    return 0;
}

// Writes a flag into the working row before the delete, as the row outlives it: a record with flag
// 2 gets -1, another gets 3. If that write fails, the record is not deleted.
int recstore_c::DeleteMarkedRecord(int position)
{
    const int rec = m_recIndex.RecordAt(position - 1);
    if (rec < 1) return -1;
    if (const addressbookrec_c* r = FetchRecord(rec)) {
        addressbookrec_c marked = *r;
        marked.m_rflag = marked.m_rflag == 2 ? -1 : 3;
        if (UpdateRecord(marked, rec - 1) == 0) return -1;
    }
    return DeleteRecord(position);
}

QString recstore_c::ItemName(int item) const
{
    if (item < 0 || item >= kItemCount) return QStringLiteral("?");
    if (!m_itemNames[size_t(item)].isEmpty()) return m_itemNames[size_t(item)];
    return BuiltInItemLabel(item);
}

void recstore_c::RemoveClassData(int index)
{
    if (index < 0 || index >= int(m_classData.size())) return;
    m_classData.erase(m_classData.begin() + index);
    BookPartChanged();
}

int recstore_c::Search(const QString& text, int start, int item, bool backwards, int* foundPosition,
                       int* foundItem)
{
    if (item < 0 || item >= kItemCount) return 0;
    return SearchItems(text, start, {item}, backwards, foundPosition, foundItem);
}

// ---------------------------------------------------------------------------------------------

int recstore_c::SetTabFilter(int tab, std::uint32_t mask, std::uint32_t classBits, bool allMatch)
{
    // A negative tab gives group 0, which lifts the kana restriction and leaves the classification
    // filter at work.
    return m_recIndex.ApplyFilter(recindex_c::GroupOfTab(tab), mask, classBits, allMatch);
}

// Ranks the hidden entries too, so a later filter change needs no new sort. The order is by the
// CP932 bytes of the item, with equal texts staying in reading order: texts B, A, B for entries 0
// to 2 give ranks 1, 0, 2.
void recstore_c::SortByItem(int item)
{
    if (item < 0 || item >= kItemCount) return;
    // The texts of the item for every record, read in one pass over the working rows.
    std::vector<QByteArray> texts(size_t(m_workRows) + 1);
    const int col = [&] {
        const auto& cols = columns();
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].field == item) return int(i);
        return -1;
    }();
    if (m_output && col >= 0) {
        Error err;
        auto rs = m_output->openRecordset(
            QStringLiteral("SELECT rowid, %1 FROM Quillane6").arg(MainColumns()[col]), &err);
        while (rs && !rs->eof()) {
            const qint64 id = rs->value(0).toLongLong();
            // Indexed by rowid, which is the record number; slot 0 stays unused, hence the one
            // extra element.
            if (id >= 1 && id < qint64(texts.size()))
                texts[size_t(id)] = platform::text::toCp932(textOf(rs->value(1)));
            rs->moveNext();
        }
    } else {
        // Serves an item with no column of its own: its text is there only once the record has
        // been built with its derived items, so the records are fetched one by one.
        for (const auto& e : m_recIndex.m_entries)
            if (const addressbookrec_c* r = FetchRecord(e.record))
                texts[size_t(e.record)] = platform::text::toCp932(r->m_items[size_t(item)]);
    }
    BlobList pairs;
    for (int n = 0; n < m_recIndex.Count(); ++n) {
        const int rec = m_recIndex.m_entries[size_t(n)].record;
        const QByteArray& t =
            rec >= 0 && rec < int(texts.size()) ? texts[size_t(rec)] : QByteArray();
        // Each pair is the entry number in its four native bytes followed by the text, so one byte
        // blob carries both. The comparison therefore skips 4 bytes to reach the text.
        QByteArray pair(reinterpret_cast<const char*>(&n), int(sizeof n));
        pair += t;
        pairs.AppendBlob(pair.constData(), int(pair.size()));
    }
    pairs.SortBlobs([](const QByteArray& a, const QByteArray& b) {
        const QByteArray ta = QByteArray::fromRawData(a.constData() + 4, a.size() - 4);
        const QByteArray tb = QByteArray::fromRawData(b.constData() + 4, b.size() - 4);
        if (ta != tb) return ta < tb ? -1 : 1;
        int na = 0, nb = 0;
        memcpy(&na, a.constData(), 4);
        memcpy(&nb, b.constData(), 4);
        return na < nb ? -1 : (na > nb ? 1 : 0);
    });
    int rank = 0;
    pairs.ForEachBlob([&](const QByteArray& b) {
        int n = 0;
        memcpy(&n, b.constData(), 4);
        m_recIndex.m_entries[size_t(n)].rank = rank++;
        return 0;
    });
    // An item sort and the custom order exclude each other. ApplyFilter sorts by rank only while
    // one of them is set, so both are settled before Reapply.
    m_recIndex.m_customOrder = false;
    m_recIndex.m_sortItem = item + 1;
    m_recIndex.Reapply();
}

// Overwrites the ranks of an item sort, so going back to one takes a new SortByItem.
void recstore_c::UseCustomOrder()
{
    for (auto& e : m_recIndex.m_entries) e.rank = e.order;
    m_recIndex.m_customOrder = true;
    m_recIndex.m_sortItem = 0;
    m_recIndex.Reapply();
}

// With both marks off the rebuilt list runs in entry order, which is key order; the ranks stay but
// are ignored.
void recstore_c::UseReadingOrder()
{
    m_recIndex.m_sortItem = 0;
    m_recIndex.m_customOrder = false;
    m_recIndex.Reapply();
}

// ---------------------------------------------------------------------------------------------

int recstore_c::SaveBook(bool closeAfter)
{
    // The empty path stands for the book's own file, and it also keeps SaveBookAs from calling
    // back here.
    if (m_modified) return SaveBookAs(QString(), closeAfter);
    if (closeAfter) CloseBook();
    return 0;
}

int recstore_c::SaveBookAs(const QString& path, bool closeAfter)
{
    if (!path.isEmpty() && !m_path.isEmpty() &&
        QFileInfo(path).absoluteFilePath().compare(QFileInfo(m_path).absoluteFilePath(),
                                                   Qt::CaseInsensitive) == 0)
        return SaveBook(closeAfter);
    // These are entry numbers, not visible positions: hidden records are saved too, in reading-key
    // order.
    std::vector<int> all(size_t(m_recIndex.Count()));
    for (int i = 0; i < int(all.size()); ++i) all[size_t(i)] = i;
    return saveTo(path.isEmpty() ? m_path : path, all, true, closeAfter);
}

// The positions count from 1 in the visible list and are written in the order given; those outside
// it are passed over. As isWhole is false, the book keeps its path, lock and modified state.
int recstore_c::SaveSelection(const QString& path, const std::vector<int>& positions)
{
    std::vector<int> entries;
    for (int p : positions) {
        const int n = m_recIndex.EntryOfVisible(p - 1);
        if (n >= 0) entries.push_back(n);
    }
    return saveTo(path, entries, false, false);
}

int recstore_c::saveTo(const QString& path, const std::vector<int>& entryNumbers, bool isWhole,
                       bool closeAfter)
{
    if (path.isEmpty() || !m_output) {
        setError(msg::kSaveError);
        return -1;
    }
    // Not over a book another program holds open: its work would be lost at its own save.
    if (HeldElsewhere(path)) {
        setError(msg::kOpenElsewhere);
        return -1;
    }
    // Written beside the target under a fresh name and put in its place in one rename, so a
    // failed save leaves both the old file and the working set as they were.
    const QFileInfo target(path);
    RemoveLeftoverSaves(path);
    // Staying in the target's folder keeps the rename within one file system, which a single-step
    // replacement needs.
    const QString temp = target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                         QStringLiteral(".") + RunTag() +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    Error err;
    // CreateDatabase puts the new file in m_output and sets m_kind, so the working database is
    // moved aside and both are put back on either outcome. Without this, later edits would go to
    // the saved file.
    std::unique_ptr<Database> working = std::move(m_output);
    const int kindBefore = m_kind;
    if (CreateDatabase(temp) != 0) {
        dropSearchTexts();
        m_output = std::move(working);
        m_kind = kindBefore;
        setError(msg::kSaveError);
        return -1;
    }
    std::unique_ptr<Database> out = std::move(m_output);
    dropSearchTexts();
    m_output = std::move(working);
    m_kind = kindBefore;
    // Serves the steps up to the commit: rolls back, closes the new file before deleting it and
    // returns -1. An empty reason falls back to the general save message.
    auto fail = [&](const QString& why) {
        Workspace::instance().rollback(&err);
        out.reset();
        platform::dataroot::removeFile(temp);
        setError(why.isEmpty() ? msg::kSaveError : why);
        return -1;
    };
    if (!Workspace::instance().beginTrans(&err)) return fail(err.text);
    // One row per item, with an empty one where no name is stored: the table has no number column,
    // so the place of a row is what ties it to its item.
    for (int i = 0; i < kItemCount; ++i)
        if (!out->executeBound(QStringLiteral("INSERT INTO Quillane6Title VALUES (?)"),
                               {m_itemNames[size_t(i)]}, &err))
            return fail(err.text);
    for (int i = 0; i < 32; ++i)
        if (!out->executeBound(QStringLiteral("INSERT INTO Quillane6Class VALUES (?)"),
                               {m_classNames[size_t(i)]}, &err))
            return fail(err.text);
    for (const auto& c : m_classData) {
        if (c.notStored) continue;
        if (!out->executeBound(QStringLiteral("INSERT INTO Quillane6ClassData VALUES (?,?,?,?)"),
                               {c.name, qlonglong(std::int32_t(c.mask)),
                                qlonglong(std::int32_t(c.classBits)), int(c.allMatch)},
                               &err))
            return fail(err.text);
    }
    progress(10);
    // Every working row at once, then written in the order of the entries.
    std::vector<std::vector<QVariant>> rows(size_t(m_workRows) + 1);
    auto rs = m_output->openRecordset(QStringLiteral("SELECT rowid, * FROM Quillane6"), &err);
    if (!rs) return fail(err.text);
    for (; !rs->eof(); rs->moveNext()) {
        const qint64 id = rs->value(0).toLongLong();
        if (id < 1 || id >= qint64(rows.size())) continue;
        auto& v = rows[size_t(id)];
        for (int i = 1; i < rs->fieldCount(); ++i) v.push_back(rs->value(i));
    }
    rs.reset();
    const int total = std::max(1, m_recIndex.Count());
    int done = 0;
    for (int n : entryNumbers) {
        const int rec = m_recIndex.m_entries[size_t(n)].record;
        if (rec < 1 || rec >= int(rows.size())) continue;
        addressbookrec_c r;
        FillRecordFromCurrentRow(r, rows[size_t(rec)]);
        NormaliseRecord(r);
        if (!writeRow(*out, r, 0)) return fail(m_lastError);
        // The names and conditions account for the first 10, the records for the other 90: record
        // 50 of 200 gives 10 + 22 = 32.
        progress(10 + 90 * ++done / total);
    }
    if (!Workspace::instance().commitTrans(&err)) return fail(err.text);
    // Closed before the rename, so the file is complete when it takes the target's name.
    out.reset();
    // The saved book keeps the rights and the group of the file it replaces (a book the
    // household shares stays shared).
    // The book's own file is put back under its bytes, also a name in CP932 from an older machine.
    const QByteArray onDisk =
        path == m_path ? platform::paths::diskPath(path) : QFile::encodeName(path);
    struct stat before = {};
    // Only a plain file passes on its rights; a new book keeps those that CreateDatabase gave it.
    // The mask 0666 leaves out execute and special bits.
    if (::stat(onDisk.constData(), &before) == 0 && S_ISREG(before.st_mode)) {
        ::chmod(QFile::encodeName(temp).constData(), before.st_mode & 0666);
        // A group this account is no member of cannot be given: the book then has the
        // account's own, as any file it makes.
        if (::chown(QFile::encodeName(temp).constData(), uid_t(-1), before.st_gid) != 0) {
        }
    }
    // Put in place without following a link: below the data root through the layer (a link,
    // FIFO or device planted at the book's name is refused and kept, never replaced); a book the
    // family chose elsewhere is put back under its bytes, also a name in CP932 from an older
    // machine.
    const bool placed =
        platform::dataroot::isBelowRoot(path)
            ? platform::dataroot::rename(temp, path)
            : ::rename(QFile::encodeName(temp).constData(), onDisk.constData()) == 0;
    if (!placed) {
        platform::dataroot::removeFile(temp);
        setError(msg::kSaveError);
        return -1;
    }
    if (isWhole) {
        // The lock goes with the book to its new file.
        if (!takeBookLock(path)) dropBookLock();
        m_isNew = 0;
        m_path = path;
        if (closeAfter) {
            CloseBook();
        } else {
            // Reached only after the rename, so a failed save leaves the book marked as modified.
            m_modified = 0;
            m_fromOlder = 0;
            KeepAsSaved(true);
        }
    }
    return 0;
}

}  // namespace addressbook
