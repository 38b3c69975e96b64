/*
 * Maps each kind code to its database file and tables and keeps the connections in seiri(): a map
 * entry per fixed kind, one slot for the added lists, one for the settings and one for the shared
 * choice lists. SubDBOpen fills the slots, FncDBClose empties them and FncGetDBIO only looks, so a
 * kind is opened before it is used. The slots own the connections, so a pointer from FncGetDBIO is
 * void after the close. FncDBClear needs the open connection in mode 0 and works on the files in
 * the other modes.
 */
#include "organizer/data/basMDBIoOrb.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>

#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"

namespace organizer::basMDBIoOrb {

namespace {

struct KindInfo
{
    int16_t kind;
    const char* file;
    const char* table;
};

// Added lists get their names from tuikaFile, and 600 and 0 from FncDBFileName. The table names
// must match the literals in the table modules, such as 衣類メイン for 305 in basMDBIrui.
const KindInfo kKinds[] = {
    {301, "Book.mdb", "書籍メイン"},
    {302, "Ongaku.mdb", "音楽メイン"},
    {303, "Eizou.mdb", "映像メイン"},
    {304, "Soft.mdb", "ソフトメイン"},
    {305, "Irui.mdb", "衣類メイン"},
    {306, "Komono.mdb", "小物メイン"},
    {401, "Golf.mdb", "ゴルフメイン"},
    {402, "Rejya.mdb", "レジャーメイン"},
    {403, "Gurume.mdb", "グルメメイン"},
    {404, "Seiseki.mdb", "成績メイン"},
    {405, "HomePage.mdb", "ホームページメイン"},
    {406, "Free.mdb", "フリーメイン"},
    {501, "Yokin.mdb", "預金メイン"},
    {502, "Card.mdb", "カードメイン"},
    {503, "Kabuken.mdb", "株券メイン"},
    {504, "Hoken.mdb", "保険メイン"},
    {505, "Kenho.mdb", "健康保険証メイン"},
    {506, "Nenkin.mdb", "年金メイン"},
    {507, "Buppin.mdb", "物品メイン"},
};

const KindInfo* fixedKind(int16_t kind)
{
    for (const auto& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// Serves as the test for an added list too: an empty name means the kind is not one. Numbers
// restart at 1 in each box, so 308 gives TuikaML2.mdb, 407 TuikaKR1.mdb and 511 TuikaKN4.mdb.
QString tuikaFile(int16_t kind)
{
    if (kind >= 307 && kind <= 310) return QStringLiteral("TuikaML%1.mdb").arg(kind - 306);
    if (kind >= 407 && kind <= 410) return QStringLiteral("TuikaKR%1.mdb").arg(kind - 406);
    if (kind >= 508 && kind <= 511) return QStringLiteral("TuikaKN%1.mdb").arg(kind - 507);
    return QString();
}

QString dataFolder() { return common::cards::orbFolder(); }

// Checks the file and opens a new connection on it; nullptr when the file is missing and
// cannot be made from its template.
std::unique_ptr<common::clsDBIO> open(int16_t kind, const QString& file)
{
    namespace dr = platform::dataroot;
    const QString path = platform::paths::resolve(dataFolder() + file);
    // The name is looked at before the template is: a link, a FIFO or a device there is kept
    // and told even where the install has no template to make the file from.
    const dr::Kind kind0 = dr::kindOf(path);
    if (kind0 != dr::Kind::File && kind0 != dr::Kind::Missing) {
        dr::refuse(path);
        return nullptr;
    }
    // Taken before FncDBFileCheck, which can create the file; asked later, a new file would look
    // like an old one and miss its key.
    const bool existed = kind0 == dr::Kind::File;
    // A file with other names that this account may not read is another member's file linked
    // in here: the layer's open refuses and notes it, where the database engine would only
    // find it unreadable.
    if (existed) {
        // Opened only as a test. The leading :: on close picks the POSIX call, since this
        // namespace has a close of its own for connections.
        const int fd = dr::openFile(path, O_RDONLY);
        if (fd < 0) return nullptr;
        ::close(fd);
    }
    if (!FncDBFileCheck(kind, QString(), QString(), file)) return nullptr;
    // A box file made now while the box has a password gets the box's key at once.
    if (!existed && !BoxRekey::FncKeyNewBoxFile(platform::paths::resolve(dataFolder() + file)))
        return nullptr;
    auto db = std::make_unique<common::clsDBIO>();
    db->DbOpenWt(platform::paths::resolve(dataFolder()), file);
    return db;
}

void close(std::unique_ptr<common::clsDBIO>& db)
{
    // A connection whose open failed is held as well, so isOpen is asked before DbClose; the reset
    // empties the slot either way.
    if (db && db->isOpen()) db->DbClose();
    db.reset();
}

// The tables of a kind whose rows a clear deletes, in order.
QStringList tablesOf(int16_t kind)
{
    // These kinds come before the general case, which would catch them with the wrong tables: 401
    // adds ゴルフスコア and 406 has no メモ.
    if (kind == 401) return {"ゴルフメイン", "ゴルフスコア", "メモ", "画像"};
    if (kind == 404)
        return {"成績メイン", "成績表", "メモ", "画像", "科目パターン", "科目パターン明細"};
    if (kind == 406) return {"フリーメイン", "画像"};
    if (kind == 600) return {"カード設定", "入力項目名", "パスワード"};
    if (!tuikaFile(kind).isEmpty()) return {"追加項目", "メモ", "画像"};
    if (const KindInfo* k = fixedKind(kind))
        return {QString::fromUtf8(k->table), QStringLiteral("メモ"), QStringLiteral("画像")};
    return {};
}

}  // namespace

bool FncIsTuika(int16_t kind) { return !tuikaFile(kind).isEmpty(); }

QString FncDBFileName(int16_t kind)
{
    if (const KindInfo* k = fixedKind(kind)) return QString::fromUtf8(k->file);
    if (FncIsTuika(kind)) return tuikaFile(kind);
    if (kind == 600) return QStringLiteral("ZozUravi.dir");
    if (kind == 0) return QStringLiteral("ComCard.mdb");
    return QString();
}

QString FncMainTableName(int16_t kind)
{
    if (const KindInfo* k = fixedKind(kind)) return QString::fromUtf8(k->table);
    if (FncIsTuika(kind)) return QStringLiteral("追加項目");
    return QString();
}

void SubDBOpen(int16_t kind)
{
    SeiriState& s = seiri();
    if (fixedKind(kind)) {
        // The lookup makes an empty entry on first use. A failed check leaves it empty, so the
        // next call tries again.
        auto& db = s.KindDb[kind];
        if (!db) {
            db = open(kind, FncDBFileName(kind));
            if (!db) return;
        }
    } else if (FncIsTuika(kind)) {
        // TuikaKind counts only while TuikaDb is set; after a failed open it may still hold the
        // old number.
        if (s.TuikaDb && s.TuikaKind != kind) close(s.TuikaDb);
        if (!s.TuikaDb) {
            s.TuikaDb = open(kind, tuikaFile(kind));
            if (!s.TuikaDb) return;
            s.TuikaKind = kind;
        }
    } else if (kind == 600) {
        if (!s.SetDb) {
            s.SetDb = open(kind, FncDBFileName(600));
            if (!s.SetDb) return;
        }
    }
    // Reached for other codes too, so SubDBOpen(0) opens ComCard.mdb alone.
    if (!s.ComDb) s.ComDb = open(0, FncDBFileName(0));
}

bool FncDBClose(int16_t kind, bool keepShared)
{
    SeiriState& s = seiri();
    if (fixedKind(kind)) {
        auto it = s.KindDb.find(kind);
        if (it != s.KindDb.end()) {
            close(it->second);
            s.KindDb.erase(it);
        }
    } else if (FncIsTuika(kind)) {
        close(s.TuikaDb);
        s.TuikaKind = 0;
    } else if (kind == 600) {
        close(s.SetDb);
    }
    if (!keepShared) close(s.ComDb);
    return true;
}

void SubCloseSettings() { close(seiri().SetDb); }

bool FncCardMemoPhotoSave(int16_t kind, int32_t recSeqCd)
{
    common::clsDBIO* db = FncGetDBIO(kind);
    return db && common::cards::basMDBOrbCom::FncMemoPhotoSave(*db, recSeqCd);
}

bool FncCardMemoPhotoDelete(int16_t kind, int32_t recSeqCd)
{
    common::clsDBIO* db = FncGetDBIO(kind);
    return db && common::cards::basMDBOrbCom::FncMemoPhotoDelete(*db, recSeqCd);
}

common::clsDBIO* FncGetDBIO(int16_t kind)
{
    SeiriState& s = seiri();
    if (fixedKind(kind)) {
        auto it = s.KindDb.find(kind);
        return it == s.KindDb.end() ? nullptr : it->second.get();
    }
    // TuikaKind is not compared here: after SubDBOpen(307), asking for 308 gives the connection of
    // 307, so open the wanted list first. FncDBClose treats the added lists the same way.
    if (FncIsTuika(kind)) return s.TuikaDb.get();
    return nullptr;
}

common::clsDBIO* FncComDb() { return seiri().ComDb.get(); }

common::clsDBIO* FncSettingsDb() { return seiri().SetDb.get(); }

bool FncIsHeldOpen(int16_t kind)
{
    const QString file = FncDBFileName(kind);
    if (file.isEmpty()) return false;
    const QString path = platform::paths::resolve(dataFolder() + file);
    if (!QFileInfo(path).isFile()) return false;
    platform::jet::ExclusiveUse use(path);
    return !use.acquired();
}

bool FncDBClear(int16_t mode, int16_t kind, const QString& condition)
{
    if (mode != 0) {
        QStringList files;
        if (FncIsTuika(kind)) {
            // The offset that tuikaFile subtracts for the box: kind 409 gives 406, and the loop
            // then names the files of 407 to 410.
            const int16_t base = kind <= 310 ? 306 : kind <= 410 ? 406 : 507;
            for (int n = 1; n <= 4; ++n) files << tuikaFile(int16_t(base + n));
        } else if (!FncDBFileName(kind).isEmpty()) {
            files << FncDBFileName(kind);
        }
        for (const QString& f : files)
            if (!FncDBFileKill(mode, 0, dataFolder(), f)) return false;
        return true;
    }
    common::clsDBIO* db = kind == 600 ? FncSettingsDb() : FncGetDBIO(kind);
    const QStringList tables = tablesOf(kind);
    if (tables.isEmpty()) return true;
    if (!db) return false;
    // The same condition runs on each table, so it may use only columns they all have. When one
    // delete fails, the tables before it are already cleared.
    for (const QString& t : tables)
        if (!db->DbDelete(t, condition)) return false;
    return true;
}

}  // namespace organizer::basMDBIoOrb
