#include "organizer/takeover/basDBCovOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <functional>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBOrbCom.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBEizou.h"
#include "organizer/data/basMDBFree.h"
#include "organizer/data/basMDBGolf.h"
#include "organizer/data/basMDBGurume.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBKinkoban.h"
#include "organizer/data/basMDBKomono.h"
#include "organizer/data/basMDBOngaku.h"
#include "organizer/data/basMDBRejya.h"
#include "organizer/data/basMDBSeiseki.h"
#include "organizer/data/basMDBSoft.h"
#include "organizer/takeover/KindStage.h"
#include "organizer/takeover/OldFields.h"
#include "organizer/takeover/OldReaders.h"
#include "organizer/takeover/TakeoverMessages.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcTakeover, "suite.organizer.takeover")

namespace organizer::takeover::basDBCovOrb {

namespace {

using OldReaders::SubCovBookRead;

struct Group
{
    const char* code;
    uint8_t kubun;
};

// One kind of a card file: its kind, the prefix of its memo and picture keys, its choice lists,
// how a record becomes its card record, how the card is written and which code it got.
struct KindPart
{
    int16_t kind;
    const char* prefix;
    QList<Group> groups;
    std::function<void(const OldFields&)> read;
    std::function<bool()> insert;
    std::function<int32_t()> code;
};

// One older card file.
struct CardFile
{
    int number;
    const char* name;
    const char* oldKindNo;
    QList<KindPart> parts;  // two for the files split by sub-kind (key 1 "1" and "2")
    bool banks;             // enables the shared banks and branches lists
    bool storage;           // enables the shared storage-place list
};

QString six(int32_t code) { return QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0')); }

// A failure inside a kind: the whole kind is put back.
struct KindFailed
{
};

QList<CardFile> cardFiles(int version)
{
    return {
        {1,
         "book",
         "12",
         {{301,
           "12",
           {{"bo2", 1}, {"bo1", 3}, {"bo3", 5}, {"bo4", 6}},
           SubCovBookRead,
           basMDBBook::FncBookInsert,
           [] { return seiri().BookRec.RecSeqCd; }}},
         false,
         true},
        {2,
         "on",
         "13",
         {{302,
           "13",
           {{"on3", 1}, {"on1", 3}, {"on5", 5}},
           [](const OldFields& f) { OldReaders::SubCovOnRead(f, 1); },
           basMDBOngaku::FncOngakuInsert,
           [] { return seiri().OngakuRec.RecSeqCd; }},
          {303,
           "14",
           {{"on4", 1}, {"on2", 3}, {"on5", 6}},
           [](const OldFields& f) { OldReaders::SubCovOnRead(f, 2); },
           basMDBEizou::FncEizouInsert,
           [] { return seiri().EizouRec.RecSeqCd; }}},
         false,
         true},
        {3,
         "soft",
         "22",
         {{304,
           "22",
           {{"so1", 1}, {"so3", 2}, {"so2", 3}},
           OldReaders::SubCovSoftRead,
           basMDBSoft::FncSoftInsert,
           [] { return seiri().SoftRec.RecSeqCd; }}},
         false,
         true},
        {4,
         "irui",
         "15",
         {{305,
           "15",
           {{"ir1", 1}},
           [](const OldFields& f) { OldReaders::SubCovIruiRead(f, 1); },
           basMDBIrui::FncIruiInsert,
           [] { return seiri().IruiRec.RecSeqCd; }},
          {306,
           "16",
           {{"ir2", 1}},
           [](const OldFields& f) { OldReaders::SubCovIruiRead(f, 2); },
           basMDBKomono::FncKomonoInsert,
           [] { return seiri().KomonoRec.RecSeqCd; }}},
         false,
         true},
        {5,
         "golf",
         "19",
         {{401,
           "19",
           {{"go1", 1}, {"go2", 2}, {"go3", 3}},
           OldReaders::SubCovGolfRead,
           basMDBGolf::FncGolfInsert,
           [] { return seiri().GolfRec.RecSeqCd; }}},
         false,
         false},
        {6,
         "rejya",
         "21",
         {{402,
           "21",
           {{"re1", 1}, {"re2", 2}},
           OldReaders::SubCovRejyaRead,
           basMDBRejya::FncRejyaInsert,
           [] { return seiri().RejyaRec.RecSeqCd; }}},
         false,
         false},
        {7,
         "gurume",
         "20",
         {{403,
           "20",
           {{"gu1", 1}, {"gu2", 2}},
           OldReaders::SubCovGurumeRead,
           basMDBGurume::FncGurumeInsert,
           [] { return seiri().GurumeRec.RecSeqCd; }}},
         false,
         false},
        {8,
         "seiseki",
         "01",
         {{404,
           "01",
           {{"sch", 1}, {"syu", 2}, {"123", 3}, {"kam", 4}},
           OldReaders::SubCovSeisekiRead,
           basMDBSeiseki::FncSeisekiInsert,
           [] { return seiri().SeisekiRec.RecSeqCd; }}},
         false,
         false},
        {9,
         "free",
         "02",
         {{406,
           "02",
           {{"fr1", 1}, {"fr2", 2}},
           OldReaders::SubCovFreeRead,
           basMDBFree::FncFreeInsert,
           [] { return seiri().FreeRec.RecSeqCd; }}},
         false,
         false},
        {10,
         "yokin",
         "07",
         {{501,
           "07",
           {},
           OldReaders::SubCovYokinRead,
           basMDBKinkoban::FncYokinInsert,
           [] { return seiri().YokinRec.RecSeqCd; }}},
         true,
         true},
        {11,
         "card",
         "08",
         {{502,
           "08",
           {},
           OldReaders::SubCovCardRead,
           basMDBKinkoban::FncCardInsert,
           [] { return seiri().CardRec.RecSeqCd; }}},
         true,
         true},
        {12,
         "kabu",
         "10",
         {{503,
           "10",
           {},
           [version](const OldFields& f) { OldReaders::SubCovKabuRead(f, version); },
           basMDBKinkoban::FncKabukenInsert,
           [] { return seiri().KabukenRec.RecSeqCd; }}},
         true,
         true},
        {13,
         "hoken",
         "09",
         {{504,
           "09",
           {},
           OldReaders::SubCovHokenRead,
           basMDBKinkoban::FncHokenInsert,
           [] { return seiri().HokenRec.RecSeqCd; }}},
         true,
         true},
        {14,
         "kenho",
         "06",
         {{505,
           "06",
           {},
           OldReaders::SubCovKenhoRead,
           basMDBKinkoban::FncKenhoInsert,
           [] { return seiri().KenhoRec.RecSeqCd; }}},
         false,
         true},
        {15,
         "nenkin",
         "11",
         {{506,
           "11",
           {},
           OldReaders::SubCovNenkinRead,
           basMDBKinkoban::FncNenkinInsert,
           [] { return seiri().NenkinRec.RecSeqCd; }}},
         true,
         true},
        {16,
         "buppin",
         "05",
         {{507,
           "05",
           {},
           OldReaders::SubCovBuppinRead,
           basMDBKinkoban::FncBuppinInsert,
           [] { return seiri().BuppinRec.RecSeqCd; }}},
         false,
         true},
    };
}

// Below the data root the older files are looked at through the layer: a link, a FIFO or a
// device at a name is none of the older version's files and is told.
bool refusedBelowRoot(const QString& path)
{
    namespace dr = platform::dataroot;
    if (!dr::isBelowRoot(path)) return false;
    const dr::Kind kind = dr::kindOf(path);
    if (kind != dr::Kind::Other) return false;
    dr::refuse(path);
    return true;
}

bool mainFileThere(const QString& folder, const char* name)
{
    const QString path = platform::paths::resolve(folder + QString::fromLatin1(name) + ".dat");
    if (refusedBelowRoot(path)) return false;
    return QFileInfo(path).isFile();
}

// Cards of one kind from the open main file: all records (key 0), or those whose key 1 is the
// sub-kind. Each is read, written, and its code kept; secondary rows follow through after.
void covCards(OldFile& main, const KindPart& part, int subKind, QStringList& codes,
              const std::function<void(int32_t)>& after)
{
    int16_t st = subKind == 0 ? main.getFirst(0) : main.getEqual(1, QString::number(subKind));
    while (st == 0) {
        if (subKind != 0 && main.keyText() != QString::number(subKind)) break;
        part.read(OldFields(main.record()));
        const int32_t code = part.code();
        codes << six(code);
        if (!part.insert()) throw KindFailed{};
        if (after) after(code);
        st = main.getNext();
    }
}

void covLists(common::clsDBIO& db, const QString& folder, const char* oldKindNo,
              const QList<Group>& groups)
{
    if (groups.isEmpty()) return;
    OldFile list;
    if (list.open(folder, QStringLiteral("syurui") + oldKindNo, seiri().OwnerName) != 0) return;
    for (const Group& g : groups)
        if (!FncCovSyurui(db, list, QString::fromLatin1(g.code), g.kubun)) throw KindFailed{};
}

// The secondary rows of golf cards (score sheets) and grades cards (grade lines, patterns).
struct Secondary
{
    OldFile golf2, seiseki2, kamoku;
};

void afterGolf(Secondary& sec, int32_t code)
{
    if (sec.golf2.getEqual(0, six(code)) != 0) return;
    OldReaders::SubCovGolfScoreRead(OldFields(sec.golf2.record()), code);
    for (int i = 1; i <= 5; ++i)
        if (!basMDBGolf::FncGolfScoreInsert(i)) throw KindFailed{};
}

// A grades card always gets its 23 lines: empty ones when the older data has none, so the
// card window's later edits (updates in place) are kept.
void afterSeiseki(Secondary& sec, int32_t code)
{
    if (sec.seiseki2.getEqual(0, six(code)) == 0) {
        OldReaders::SubCovSeisekiHyoRead(OldFields(sec.seiseki2.record()), code);
    } else {
        for (int i = 1; i <= 23; ++i) {
            seiri().SeisekiHyoRow[size_t(i)] = {};
            seiri().SeisekiHyoRow[size_t(i)].RecSeqCd = code;
            seiri().SeisekiHyoRow[size_t(i)].RecSeqCdSub = i;
        }
    }
    for (int i = 1; i <= 23; ++i)
        if (!basMDBSeiseki::FncSeisekiHyoInsert(i)) throw KindFailed{};
}

void covPatterns(Secondary& sec)
{
    int16_t st = sec.kamoku.getFirst(0);
    while (st == 0) {
        OldReaders::SubCovKamokuRead(OldFields(sec.kamoku.record()));
        if (!basMDBSeiseki::FncKamokuInsert()) throw KindFailed{};
        for (int d = 1; d <= 23; ++d)
            if (!basMDBSeiseki::FncKamokuMeisaiInsert(d)) throw KindFailed{};
        st = sec.kamoku.getNext();
    }
}

// One older card file into its kind(s), built in the job's stage. Missing main file: nothing
// staged, true (converted false). A main file that does not open, a kind held open, or any
// failure: false, nothing of this file staged.
bool covFile(const CardFile& file, const QString& folder, KindStage& stage, bool& converted)
{
    converted = false;
    OldFile main;
    const int16_t st = main.open(folder, QString::fromLatin1(file.name), seiri().OwnerName);
    if (st == 12) return true;
    if (st != 0) {
        qCWarning(lcTakeover) << "older file" << file.name << "does not open, status" << st;
        return false;
    }
    QList<int16_t> kinds;
    for (const KindPart& p : file.parts) kinds << p.kind;
    if (!stage.begin(kinds)) return false;
    try {
        Secondary sec;
        std::function<void(int32_t)> after;
        if (file.number == 5) {
            sec.golf2.open(folder, QStringLiteral("golf2"), seiri().OwnerName);
            after = [&sec](int32_t code) { afterGolf(sec, code); };
        } else if (file.number == 8) {
            sec.seiseki2.open(folder, QStringLiteral("seiseki2"), seiri().OwnerName);
            sec.kamoku.open(folder, QStringLiteral("kamoku"), seiri().OwnerName);
            after = [&sec](int32_t code) { afterSeiseki(sec, code); };
        }
        for (int i = 0; i < file.parts.size(); ++i) {
            const KindPart& part = file.parts[i];
            QStringList codes;
            covCards(main, part, file.parts.size() > 1 ? i + 1 : 0, codes, after);
            if (file.number == 8 && sec.kamoku.isOpen()) covPatterns(sec);
            common::clsDBIO* db = stage.db(part.kind);
            const QString kindNo = QString::fromLatin1(file.oldKindNo);
            const QString prefix = QString::fromLatin1(part.prefix);
            if (!FncCovMemo(*db, kindNo, folder, codes, prefix, seiri().OwnerName))
                throw KindFailed{};
            if (!FncCovPhoto(*db, kindNo, folder, codes, prefix, seiri().OwnerName))
                throw KindFailed{};
            covLists(*db, folder, file.oldKindNo, part.groups);
        }
    } catch (const KindFailed&) {
        qCWarning(lcTakeover) << "older file" << file.name << "could not be written";
        stage.finish(false);
        return false;
    } catch (const OldFieldError& e) {
        qCWarning(lcTakeover) << "older file" << file.name
                              << "holds a field that does not convert:" << e.what();
        stage.finish(false);
        return false;
    }
    converted = stage.finish(true);
    return converted;
}

// The shared lists of "ComCard.mdb" (banks 2, branches 3, storage places 1), each only when
// its flag is 1, into db inside the caller's transaction.
bool covKubun(common::clsDBIO& db, const QString& folder, uint8_t bank, uint8_t branch,
              uint8_t storage)
{
    const struct
    {
        uint8_t flag;
        const char* file;
        const char* group;
        uint8_t kubun;
    } lists[] = {{bank, "BA", "gin", 2}, {branch, "SI", "sit", 3}, {storage, "HO", "hok", 1}};
    for (const auto& l : lists) {
        if (l.flag != 1) continue;
        OldFile f;
        if (f.open(folder, QStringLiteral("syurui") + l.file, seiri().OwnerName) != 0) continue;
        if (!FncCovSyurui(db, f, QString::fromLatin1(l.group), l.kubun)) return false;
    }
    return true;
}

// The end of the job: the shared lists are written into "ComCard.mdb" in a transaction that
// stays open while the staged kinds are swapped in, and is committed only after the swap; a
// failed swap rolls the lists back, a failed commit puts the old kinds back.
bool commitJob(KindStage& stage, const QString& folder, uint8_t bank, uint8_t branch,
               uint8_t storage)
{
    const bool lists = bank == 1 || branch == 1 || storage == 1;
    if (!lists) {
        if (stage.stagedCount() == 0) return true;
        if (!stage.swapIn()) return false;
        stage.keep();
        return true;
    }
    const bool keepShared = basMDBIoOrb::FncComDb() != nullptr;
    // A write that is rolled back still leaves the change marker; one that was not there
    // before goes again, so a failed job leaves every file as it found it.
    const QString marker = basMDBIoOrb::FncPreName(
        platform::paths::resolve(common::cards::orbFolder() + basMDBIoOrb::FncDBFileName(0)));
    const bool hadMarker = platform::dataroot::kindOf(marker) != platform::dataroot::Kind::Missing;
    basMDBIoOrb::SubDBOpen(0);
    common::clsDBIO* db = basMDBIoOrb::FncComDb();
    bool ok = db != nullptr;
    if (ok) {
        common::TransactionGuard tx(*db);
        ok = tx.ok() && covKubun(*db, folder, bank, branch, storage);
        ok = ok && (stage.stagedCount() == 0 || stage.swapIn());
        if (ok && !tx.commit()) {
            stage.undo();
            ok = false;
        }
        if (!ok) tx.rollback();
        if (ok) stage.keep();
    }
    if (!keepShared) basMDBIoOrb::FncDBClose(0);
    if (!ok && !hadMarker) platform::dataroot::removeFile(marker);
    return ok;
}

void showFailure(int version, const QString& unreadable = QString())
{
    const QString text = unreadable.isEmpty() ? FncCovFailMessage(version)
                                              : FncCovUnreadableMessage(version, unreadable);
    const auto& show = seiri().ShowMessage;
    if (show)
        show(kUtilityTitle, text);
    else
        qCWarning(lcTakeover).noquote() << text;
}

// The older files a take-over of these card files reads: each main file and its memos,
// pictures, choice lists and secondary rows, and the shared lists of banks, branches and
// storage places.
QStringList filesRead(const QList<CardFile>& files)
{
    QStringList names;
    for (const CardFile& f : files) {
        const QString kindNo = QString::fromLatin1(f.oldKindNo);
        names << QString::fromLatin1(f.name) << QStringLiteral("memo") + kindNo
              << QStringLiteral("photo") + kindNo;
        for (const KindPart& p : f.parts)
            if (!p.groups.isEmpty()) {
                names << QStringLiteral("syurui") + kindNo;
                break;
            }
        if (f.number == 5) names << QStringLiteral("golf2");
        if (f.number == 8) names << QStringLiteral("seiseki2") << QStringLiteral("kamoku");
    }
    names << QStringLiteral("syuruiBA") << QStringLiteral("syuruiSI") << QStringLiteral("syuruiHO");
    names.removeDuplicates();
    return names;
}

// The first of the files that is there but cannot be read (its name as it stands in the
// folder), or empty. A missing file is no failure: it only means there is nothing of it.
QString firstUnreadable(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        const QString path = platform::paths::resolve(platform::paths::withSlash(folder) + name +
                                                      QStringLiteral(".dat"));
        if (refusedBelowRoot(path)) return QFileInfo(path).fileName();
        OldFile f;
        int16_t st = f.open(folder, name, seiri().OwnerName);
        if (st == platform::oldrecords::FileNotFound) continue;
        if (st == 0) {
            st = f.getFirst(0);
            if (st == platform::oldrecords::EndOfFile) st = 0;
        }
        if (st != 0) {
            qCWarning(lcTakeover) << "older file" << name << "cannot be read, status" << st;
            return QFileInfo(platform::paths::resolve(platform::paths::withSlash(folder) + name +
                                                      QStringLiteral(".dat")))
                .fileName();
        }
    }
    return QString();
}

}  // namespace

bool FncCovKubun(const QString& folder, uint8_t bank, uint8_t branch, uint8_t storage)
{
    if (bank != 1 && branch != 1 && storage != 1) return true;
    const bool keepShared = basMDBIoOrb::FncComDb() != nullptr;
    basMDBIoOrb::SubDBOpen(0);
    common::clsDBIO* db = basMDBIoOrb::FncComDb();
    if (!db) return false;
    bool ok = true;
    {
        common::TransactionGuard tx(*db);
        ok = tx.ok() && covKubun(*db, folder, bank, branch, storage) && tx.commit();
    }
    if (!keepShared) basMDBIoOrb::FncDBClose(0);
    return ok;
}

bool FncCovOldData(const QString& folderText, int16_t version, const QString& /*field3*/,
                   const QString& maskText, const QString& /*field5*/)
{
    const QString trimmed = folderText.trimmed();
    const QString folder = platform::paths::withSlash(platform::paths::fromWindows(trimmed));
    const QString mask = maskText.isEmpty() ? QStringLiteral("1111111111111111") : maskText;
    const QList<CardFile> files = cardFiles(version);
    auto selected = [&mask](int n) { return n <= mask.size() && mask[n - 1] == u'1'; };

    bool any = false;
    for (const CardFile& f : files) any = any || selected(f.number);
    if (!any) return true;
    const QString resolved = platform::paths::resolve(folder);
    QString level = resolved;
    while (level.size() > 1 && level.endsWith(u'/')) level.chop(1);
    if (trimmed.isEmpty() || !QDir::isAbsolutePath(folder) || refusedBelowRoot(level) ||
        !QFileInfo(resolved).isDir()) {
        showFailure(version);
        return false;
    }
    bool present = false;
    for (const CardFile& f : files)
        present = present || (selected(f.number) && mainFileThere(resolved, f.name));
    if (!present) {
        showFailure(version);
        return false;
    }

    // Every file the take-over will read is read through first: one that is there but
    // damaged fails the take-over, named, before anything is changed.
    QList<CardFile> chosen;
    for (const CardFile& f : files)
        if (selected(f.number)) chosen << f;
    if (const QString bad = firstUnreadable(resolved, filesRead(chosen)); !bad.isEmpty()) {
        showFailure(version, bad);
        return false;
    }

    // Every kind is built beside the live files first; the live files change only when the
    // whole job succeeded, in one swap, so a failure anywhere leaves them all as they were.
    KindStage stage;
    uint8_t bank = 0, branch = 0, storage = 0;
    for (const CardFile& f : files) {
        if (!selected(f.number)) continue;
        bool converted = false;
        if (!covFile(f, resolved, stage, converted)) {
            showFailure(version);
            return false;
        }
        if (!converted) continue;
        if (f.banks) bank = branch = 1;
        if (f.storage) storage = 1;
    }
    if (!commitJob(stage, resolved, bank, branch, storage)) {
        showFailure(version);
        return false;
    }
    return true;
}

}  // namespace organizer::takeover::basDBCovOrb
