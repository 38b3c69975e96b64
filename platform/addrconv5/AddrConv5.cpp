#include "platform/addrconv5/AddrConv5.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <tuple>
#include <vector>

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/text/Cp932.h"

namespace platform::addrconv5 {

namespace {

using platform::jet::Database;
using platform::jet::Error;
using platform::jet::Recordset;

// The sixth version's main table, in the order it is created: name, type (T text, M memo,
// L long, B byte) and the size of a text column in bytes.
struct Column
{
    const char* name;
    char type;
    int size;
};

const std::vector<Column>& sixthColumns()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> c = {
            {"Address", 'T', 120},    {"Address2", 'T', 120},   {"Bikou", 'M', 800},
            {"BunruiFlag", 'L', 4},   {"CallName", 'T', 60},    {"CompanyName", 'T', 60},
            {"ContactName", 'T', 40}, {"CountryCode", 'T', 16}, {"CountryCode2", 'T', 16}};
        static const char* const mailNames[] = {"EMailName1", "EMailName2", "EMailName3"};
        static const char* const mailNos[] = {"EMailNo1", "EMailNo2", "EMailNo3"};
        static const char* const pageNames[] = {"HomePageName1", "HomePageName2", "HomePageName3"};
        static const char* const pageNos[] = {"HomePageNo1", "HomePageNo2", "HomePageNo3"};
        static const char* const honorifics[] = {"Keisyo1", "Keisyo2", "Keisyo3", "Keisyo4",
                                                 "Keisyo5", "Keisyo6", "Keisyo7", "Keisyo8",
                                                 "Keisyo9", "Keisyo10"};
        static const char* const mobileNames[] = {"KeitaiName1", "KeitaiName2", "KeitaiName3",
                                                  "KeitaiName4"};
        static const char* const mobileNos[] = {"KeitaiNo1", "KeitaiNo2", "KeitaiNo3", "KeitaiNo4"};
        static const char* const joints[] = {"Renmei1", "Renmei2", "Renmei3", "Renmei4",
                                             "Renmei5", "Renmei6", "Renmei7", "Renmei8",
                                             "Renmei9", "Renmei10"};
        static const char* const jointPrints[] = {
            "RenmeiPrint1", "RenmeiPrint2", "RenmeiPrint3", "RenmeiPrint4", "RenmeiPrint5",
            "RenmeiPrint6", "RenmeiPrint7", "RenmeiPrint8", "RenmeiPrint9", "RenmeiPrint10"};
        for (const char* n : mailNames) c.push_back({n, 'T', 40});
        for (const char* n : mailNos) c.push_back({n, 'T', 120});
        c.push_back({"EMailSelect", 'B', 1});
        c.push_back({"Fax", 'T', 34});
        c.push_back({"Fax2", 'T', 34});
        for (const char* n : pageNames) c.push_back({n, 'T', 40});
        for (const char* n : pageNos) c.push_back({n, 'T', 120});
        c.push_back({"HomePageSelect", 'B', 1});
        c.push_back({"Keisyo", 'T', 18});
        for (const char* n : honorifics) c.push_back({n, 'T', 18});
        for (const char* n : mobileNames) c.push_back({n, 'T', 40});
        for (const char* n : mobileNos) c.push_back({n, 'T', 34});
        c.push_back({"KeitaiSelect", 'B', 1});
        c.push_back({"Phone", 'T', 34});
        c.push_back({"Phone2", 'T', 34});
        c.push_back({"PostalCode", 'T', 18});
        c.push_back({"PostalCode2", 'T', 18});
        c.push_back({"PrintJitakuOrCompanyFlag", 'B', 1});
        for (const char* n : joints) c.push_back({n, 'T', 40});
        for (const char* n : jointPrints) c.push_back({n, 'B', 1});
        c.push_back({"Section", 'T', 60});
        c.push_back({"SenderSelect", 'B', 1});
        c.push_back({"Tyuu", 'T', 60});
        c.push_back({"Yakusyoku", 'T', 18});
        c.push_back({"RID", 'L', 4});
        c.push_back({"RFLAG", 'B', 1});
        return c;
    }();
    return columns;
}

QString mainTableDdl()
{
    QStringList defs;
    for (const Column& c : sixthColumns()) {
        const QString type = c.type == 'T'   ? QStringLiteral("TEXT(%1)").arg(c.size)
                             : c.type == 'M' ? QStringLiteral("MEMO")
                             : c.type == 'L' ? QStringLiteral("LONG")
                                             : QStringLiteral("BYTE");
        defs << QString::fromLatin1(c.name) + u' ' + type;
    }
    return QStringLiteral("CREATE TABLE Quillane6 (%1)").arg(defs.join(QStringLiteral(", ")));
}

// The first main table of the file decides its version, as the address book decides it.
int32_t versionOf(Database& db)
{
    Error error;
    auto tables = db.openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"), &error);
    while (tables && !tables->eof()) {
        const QString name = tables->value(0).toString();
        if (name.compare(QLatin1String("Quillane6"), Qt::CaseInsensitive) == 0) return 6;
        if (name.compare(QLatin1String("Quillane5"), Qt::CaseInsensitive) == 0) return 5;
        tables->moveNext();
    }
    return 0;
}

bool hasTable(Database& db, const QString& table)
{
    Error error;
    auto rs = db.openRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"),
                               &error);
    for (; rs && !rs->eof(); rs->moveNext())
        if (rs->value(0).toString().compare(table, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString textOf(const Recordset& rs, const char* column)
{
    const QVariant v = rs.value(QString::fromLatin1(column));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

qint64 numberOf(const Recordset& rs, const char* column)
{
    const QVariant v = rs.value(QString::fromLatin1(column));
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

// A byte column as the older program kept it: a signed byte.
int32_t byteOf(const Recordset& rs, const char* column)
{
    return int32_t(int8_t(uint8_t(numberOf(rs, column))));
}

struct JointName
{
    qint64 link = 0;
    QString name;
    QString honorific;
    int32_t print = 0;
};

constexpr auto kDefaultHonorific = u"(既定値)";

// One fifth-version row and its joint names as the sixth version's columns.
QHash<QString, QVariant> sixthRow(const Recordset& rs, const std::vector<JointName>& joints,
                                  int32_t recordId)
{
    QHash<QString, QVariant> out;
    auto text = [&](const char* to, const char* from) {
        out.insert(QString::fromLatin1(to), textOf(rs, from));
    };
    for (const char* same :
         {"Address",       "Address2",      "Bikou",       "CallName",    "CompanyName",
          "ContactName",   "EMailName1",    "EMailName2",  "EMailName3",  "EMailNo1",
          "EMailNo2",      "EMailNo3",      "Fax",         "Fax2",        "HomePageName1",
          "HomePageName2", "HomePageName3", "HomePageNo1", "HomePageNo2", "HomePageNo3",
          "Keisyo",        "KeitaiName1",   "KeitaiName2", "KeitaiName3", "KeitaiNo1",
          "KeitaiNo2",     "KeitaiNo3",     "Phone",       "Phone2",      "PostalCode",
          "PostalCode2",   "Section",       "Tyuu",        "Yakusyoku"})
        text(same, same);
    // The older version knew one country.
    out.insert(QStringLiteral("CountryCode"), QStringLiteral("81"));
    out.insert(QStringLiteral("CountryCode2"), QStringLiteral("81"));
    // The classification bits run the other way round in the sixth version.
    const uint32_t old = uint32_t(numberOf(rs, "BunruiFlag"));
    uint32_t bits = 0;
    for (int i = 0; i < 32; ++i)
        if (old & (1u << i)) bits |= 1u << (31 - i);
    out.insert(QStringLiteral("BunruiFlag"), qlonglong(int32_t(bits)));
    const qint64 side = numberOf(rs, "PrintJitajuOrCompanyFlag");
    out.insert(QStringLiteral("PrintJitakuOrCompanyFlag"), (side == 0 || side == 1) ? side : 0);
    out.insert(QStringLiteral("SenderSelect"), -1);
    out.insert(QStringLiteral("RID"), recordId);
    out.insert(QStringLiteral("RFLAG"), 0);

    // Joint names: the older table's rows whose link is the row's home or company link, five
    // at most on each side, in the table's order.
    const qint64 homeLink = numberOf(rs, "ID1");
    const qint64 companyLink = numberOf(rs, "ID2");
    int home = 0, company = 0;
    for (int i = 1; i <= 10; ++i) {
        out.insert(QStringLiteral("Renmei%1").arg(i), QString());
        out.insert(QStringLiteral("Keisyo%1").arg(i), QString::fromUtf16(kDefaultHonorific));
        out.insert(QStringLiteral("RenmeiPrint%1").arg(i), 0);
    }
    for (const JointName& j : joints) {
        if (home >= 5 && company >= 5) break;
        const QString honorific =
            j.honorific.isEmpty() ? QString::fromUtf16(kDefaultHonorific) : j.honorific;
        for (auto [link, count, first] :
             {std::tuple{homeLink, &home, 1}, std::tuple{companyLink, &company, 6}}) {
            if (j.link != link || *count >= 5) continue;
            const int n = first + (*count)++;
            out.insert(QStringLiteral("Renmei%1").arg(n), j.name);
            out.insert(QStringLiteral("Keisyo%1").arg(n), honorific);
            // A flag that is neither 0 nor 1 follows whether the name is there.
            const int32_t print = (j.print == 0 || j.print == 1) ? j.print
                                  : j.name.isEmpty()             ? 0
                                                                 : 1;
            out.insert(QStringLiteral("RenmeiPrint%1").arg(n), print);
        }
    }

    // The selected mobile number, e-mail address and home page: the first one filled when the
    // stored choice names none (the older choices of e-mail and home page counted from 16).
    auto firstFilled = [&](const char* prefix, int count) {
        for (int k = 1; k <= count; ++k)
            if (!out.value(QString::fromLatin1(prefix) + QString::number(k)).toString().isEmpty())
                return k;
        return -1;
    };
    int32_t mobile = byteOf(rs, "KeitaiSelect");
    if (const int k = firstFilled("KeitaiNo", 3); k > 0) mobile = k;
    int32_t mail = byteOf(rs, "EMailSendNoFlag");
    if (mail > 0) mail -= 15;
    int32_t page = byteOf(rs, "BrowsaDispNoFlag");
    if (page > 0) page -= 15;
    if (mobile < 1 || mobile > 4) mobile = firstFilled("KeitaiNo", 3);
    if (mail < 1 || mail > 3) mail = firstFilled("EMailNo", 3);
    if (page < 1 || page > 3) page = firstFilled("HomePageNo", 3);
    out.insert(QStringLiteral("KeitaiSelect"), mobile);
    out.insert(QStringLiteral("EMailSelect"), mail);
    out.insert(QStringLiteral("HomePageSelect"), page);

    // One-line items: a line break becomes a full-width space.
    for (const char* oneLine : {"CompanyName", "Section", "Tyuu"}) {
        QString t = out.value(QString::fromLatin1(oneLine)).toString();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\u3000"));
        t.replace(QChar(0x0D), QChar(0x3000)).replace(QChar(0x0A), QChar(0x3000));
        out.insert(QString::fromLatin1(oneLine), t);
    }
    return out;
}

QVariantList orderedValues(const QHash<QString, QVariant>& row)
{
    QVariantList values;
    for (const Column& c : sixthColumns()) {
        const QVariant v = row.value(QString::fromLatin1(c.name));
        if (c.type == 'T' || c.type == 'M') {
            QString t = v.toString();
            if (c.type == 'T') t = platform::text::cutCp932(t, c.size);
            t.replace(QChar(0x09), QChar(0x20));
            values << (t.isEmpty() ? QVariant() : QVariant(t));
        } else if (c.type == 'B') {
            values << QVariant(qlonglong(v.toLongLong() & 0xFF));
        } else {
            values << QVariant(v.toLongLong());
        }
    }
    return values;
}

bool writeSixth(Database& source, const QString& target)
{
    Error error;
    std::vector<JointName> joints;
    if (hasTable(source, QStringLiteral("Lumora"))) {
        auto rs = source.openRecordset(QStringLiteral("SELECT * FROM Lumora"), &error);
        if (!rs) return false;
        for (; !rs->eof(); rs->moveNext())
            joints.push_back({numberOf(*rs, "ID"), textOf(*rs, "Name"), textOf(*rs, "Keisyou"),
                              int32_t(numberOf(*rs, "Print_Flag")) - 1});
    }
    auto rows = source.openRecordset(QStringLiteral("SELECT * FROM Quillane5"), &error);
    if (!rows) return false;
    auto db = Database::create(target, &error);
    if (!db) return false;
    if (!db->execute(mainTableDdl(), &error) ||
        !db->execute(QStringLiteral("CREATE TABLE Quillane6Title (Name TEXT(255))"), &error) ||
        !db->execute(QStringLiteral("CREATE TABLE Quillane6Class (Name TEXT(255))"), &error) ||
        !db->execute(QStringLiteral("CREATE TABLE Quillane6ClassData (Name TEXT(255), Mask LONG, "
                                    "Class LONG, [And] BYTE)"),
                     &error))
        return false;
    // The item and classification names of a sixth-version book: built-in labels, no names.
    for (int i = 0; i < 82; ++i)
        if (!db->executeBound(QStringLiteral("INSERT INTO Quillane6Title VALUES (?)"), {QVariant()},
                              &error))
            return false;
    for (int i = 0; i < 32; ++i)
        if (!db->executeBound(QStringLiteral("INSERT INTO Quillane6Class VALUES (?)"), {QVariant()},
                              &error))
            return false;
    QStringList marks;
    for (size_t i = 0; i < sixthColumns().size(); ++i) marks << QStringLiteral("?");
    const QString insert =
        QStringLiteral("INSERT INTO Quillane6 VALUES (%1)").arg(marks.join(u','));
    // Every record gets an id of its own, in the older file's order.
    int32_t id = 0;
    for (; !rows->eof(); rows->moveNext())
        if (!db->executeBound(insert, orderedValues(sixthRow(*rows, joints, ++id)), &error))
            return false;
    return true;
}

}  // namespace

int32_t VerifyADB(const QString& path)
{
    // Looked at through an open of its own that follows no link at the name and does not
    // block until the descriptor shows a plain file: a link, a FIFO or a device by the name is
    // refused (kept, noted for the family) and is no address book. The database engine's own
    // open is checked the same way, so a name swapped after this look is refused there too.
    const QString file = QFileInfo(path).absoluteFilePath();
    const int fd = path.isEmpty() ? -1 : platform::dataroot::openFile(file, O_RDONLY);
    if (fd < 0) return 0;
    struct stat st
    {
    };
    const bool empty = ::fstat(fd, &st) != 0 || st.st_size == 0;
    ::close(fd);
    if (empty) return 0;
    Error error;
    auto db = Database::open(file, true, &error);
    if (!db) return 0;
    return versionOf(*db);
}

int16_t ConvertADBV5toV6(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty() || VerifyADB(source) != 5) return 0;
    if (QFileInfo::exists(target) && !QFile::remove(target)) return 0;
    bool written = false;
    {
        Error error;
        auto db = Database::open(source, true, &error);
        // The rows go in as one transaction, unless the caller's own one already holds them.
        auto& workspace = platform::jet::Workspace::instance();
        const bool own = !workspace.inTransaction() && workspace.beginTrans(&error);
        written = db && writeSixth(*db, target);
        if (own) {
            if (written) written = workspace.commitTrans(&error);
            if (!written) workspace.rollback(&error);
        }
    }
    // A half-written file is no address book: nothing stays behind.
    if (!written) {
        QFile::remove(target);
        return 0;
    }
    return 1;
}

}  // namespace platform::addrconv5
