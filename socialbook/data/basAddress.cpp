#include "socialbook/data/basAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBIoOrb.h"

namespace socialbook {
namespace {

const QString kTable = QStringLiteral("住所録設定");

QString quoted(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Opens the list for the time of one call when the caller has not opened it.
class SetAddScope
{
public:
    SetAddScope()
    {
        if (!otukiai().SetAddConn) {
            basMDBIoOrb::SubDBOpen(104);
            m_opened = true;
        }
    }
    ~SetAddScope()
    {
        if (m_opened) basMDBIoOrb::FncDBClose(104);
    }
    common::clsDBIO* db() const { return otukiai().SetAddConn.get(); }

private:
    bool m_opened = false;
};

void readRow(common::clsDBIO& db, int16_t h)
{
    AddressSetRecord& r = otukiai().AddressSetRow;
    r.ActiveFlg = uint8_t(db.GetData(h, QStringLiteral("ActiveFlg"), 0).toInt());
    r.AddressCd = db.GetData(h, QStringLiteral("AddressCd"), 0).toInt();
    r.AddressNm = db.GetData(h, QStringLiteral("AddressNm"), QString()).toString();
}

bool update(const QString& set, const QString& condition)
{
    SetAddScope scope;
    return scope.db() && scope.db()->DbUpdate(kTable, set, condition);
}

// Whether the book is marked active and no other book is.
bool onlyActive(int32_t addressCd)
{
    SetAddScope scope;
    common::clsDBIO* db = scope.db();
    if (!db) return false;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT AddressCd"), QStringLiteral("FROM ") + kTable,
                   QStringLiteral("WHERE ActiveFlg=1"));
    if (h <= 0) return false;
    bool only = db->GetData(h, QStringLiteral("AddressCd"), 0).toInt() == addressCd;
    if (only && db->RCNext(h)) only = false;
    db->RcClose(h);
    return only;
}

}  // namespace

namespace basMDBSetAdd {

bool FncInsertAddressSet()
{
    const AddressSetRecord& r = otukiai().AddressSetRow;
    common::clsDBIO* db = otukiai().SetAddConn.get();
    return db && db->DbInsert(kTable, QStringLiteral("%1,%2,%3")
                                          .arg(r.ActiveFlg)
                                          .arg(r.AddressCd)
                                          .arg(quoted(r.AddressNm)));
}

bool FncUpdateAddressSet(const QString& condition, uint8_t mode)
{
    const AddressSetRecord& r = otukiai().AddressSetRow;
    common::clsDBIO* db = otukiai().SetAddConn.get();
    const QString set = mode == 1 ? QStringLiteral("AddressNm=") + quoted(r.AddressNm)
                                  : QStringLiteral("ActiveFlg=%1,AddressCd=%2,AddressNm=%3")
                                        .arg(r.ActiveFlg)
                                        .arg(r.AddressCd)
                                        .arg(quoted(r.AddressNm));
    return db && db->DbUpdate(kTable, set, condition);
}

bool FncSetAddDelete(const QString& condition)
{
    common::clsDBIO* db = otukiai().SetAddConn.get();
    return db && db->DbDelete(kTable, condition);
}

}  // namespace basMDBSetAdd

namespace basAddress {

bool FncClearActiveFlg()
{
    return update(QStringLiteral("ActiveFlg=0"), QStringLiteral("ActiveFlg=1"));
}

bool FncSetActiveFlg(int32_t addressCd)
{
    return update(QStringLiteral("ActiveFlg=1"), QStringLiteral("AddressCd=%1").arg(addressCd));
}

int32_t FncActiveAddressCd(uint8_t fallback)
{
    SetAddScope scope;
    common::clsDBIO* db = scope.db();
    if (!db) return 0;
    int32_t cd = 0;
    int16_t h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable,
                           QStringLiteral("WHERE ActiveFlg=1"));
    bool found = false;
    if (h > 0) {
        readRow(*db, h);
        cd = otukiai().AddressSetRow.AddressCd;
        found = true;
        db->RcClose(h);
    }
    if (!found && fallback == 1) {
        h = db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable,
                       QStringLiteral("ORDER BY AddressCd"));
        if (h > 0) {
            readRow(*db, h);
            cd = otukiai().AddressSetRow.AddressCd;
            db->RcClose(h);
        }
    }
    return cd;
}

void SubAddressListLoad(uint8_t reload)
{
    OtukiaiState& s = otukiai();
    if (reload != 1 && s.AddressBookCount > 0) return;
    s.AddressBookCount = 0;
    s.AddressBookList.clear();
    SetAddScope scope;
    common::clsDBIO* db = scope.db();
    if (!db) return;
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable, QString());
    if (h <= 0) return;
    do {
        readRow(*db, h);
        s.AddressBookList.append({s.AddressSetRow.AddressCd, s.AddressSetRow.AddressNm});
        if (s.AddressSetRow.ActiveFlg == 1) s.ActiveAddressCd = s.AddressSetRow.AddressCd;
    } while (db->RCNext(h));
    db->RcClose(h);
    s.AddressBookCount = int32_t(s.AddressBookList.size());
}

int32_t FncNextAddressCd()
{
    SetAddScope scope;
    common::clsDBIO* db = scope.db();
    if (!db) return 1;
    const QVariant max =
        db->GetRcMax(kTable, QStringLiteral("AddressCd"), QStringLiteral("AddressCd<>0"));
    bool ok = false;
    const int32_t v = max.toInt(&ok);
    if (!ok || v < 1) return 1;
    return v + 1;
}

void FncAddressFolderDelete(const QString& folder, int32_t addressCd)
{
    if (folder.trimmed().isEmpty() || !QDir::isAbsolutePath(folder) || addressCd < 0) return;
    const QString named = platform::paths::withSlash(folder) + QStringLiteral("Address") +
                          QString::number(addressCd) + QLatin1Char('/');
    namespace dr = platform::dataroot;
    const QString book = platform::paths::withSlash(platform::paths::resolve(named));
    // The data folder is shared by the household: a book folder that is a link leads
    // elsewhere, and the files there are not this book's to delete. Through the layer no link
    // is followed at any level; a link, FIFO or device in the folder is kept and told.
    if (dr::kindOf(book) != dr::Kind::Folder) return;
    for (const dr::Item& item : dr::list(book)) {
        if (item.kind != dr::Kind::File) {
            if (item.kind == dr::Kind::Folder) continue;
            dr::refuse(book + item.name);
            return;
        }
        const QFileInfo f(book + item.name);
        // The read-only mark of the file, as the older versions kept it, whoever runs. A plainly
        // read-only file is named to the user, as every folder deletion of the suite does; a
        // hidden one stops the deletion without a word.
        if (!f.permissions().testFlag(QFile::WriteOwner)) {
            const OtukiaiState& s = otukiai();
            if (!f.fileName().startsWith(QLatin1Char('.')) && s.ShowMessage)
                s.ShowMessage(named + f.fileName() + QStringLiteral("\r\n\r\n") +
                                  QStringLiteral("の属性が「読み取り専用」です。"),
                              msg::kAppTitle);
            return;
        }
        if (!dr::removeFile(book + item.name)) return;
    }
    dr::removeEmptyFolder(book);
}

void SubChangeAddressBook(int32_t addressCd)
{
    // Every show of the list chooses the book again; when it is already the one marked, and
    // the only one, the settings file is left unwritten (each write waits for the disk). The
    // list of books stays open for the check and the writes.
    {
        SetAddScope scope;
        if (!onlyActive(addressCd)) {
            FncClearActiveFlg();
            FncSetActiveFlg(addressCd);
        }
    }
    // The book already open stays open; another one replaces it.
    if (otukiai().ActiveAddressCd == addressCd && basMDBIoOrb::FncActiveBookOpen()) return;
    basMDBIoOrb::FncDBClose(101);
    otukiai().ActiveAddressCd = addressCd;
    basMDBIoOrb::SubDBOpen(101);
}

}  // namespace basAddress
}  // namespace socialbook
