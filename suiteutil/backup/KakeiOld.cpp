/*
 * Collects archived ledger years and rebuilds them as one new ledger. The collection folder is the
 * shared store: copies go in under upper-case names, and the list, the year and the ledger name
 * are all taken from those names. The restore sorts and compares the entries, unpacks each year,
 * gathers the files and lets the caller's hand-over do the conversion. The ledger row is written
 * only after the converted databases pass their check, so the list does not gain a ledger whose
 * conversion failed.
 */
#include "suiteutil/backup/KakeiOld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/SafeRestore.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"
#include "suiteutil/data/basIOKankyou.h"

namespace suiteutil::backup {
namespace {

using namespace common::basModalShow;

// Without a msgBox callback the answer is vbOK, so a caller with no window goes on past the
// question about differing ledger names.
int16_t ask(const BackupUi& ui, const QString& text, int32_t buttons = vbOKOnly)
{
    return ui.msgBox ? ui.msgBox(text, buttons) : int16_t(vbOK);
}

// The year is kept as text because it is sorted, compared and built into folder and file names; a
// name without a readable year gives "0".
struct OldEntry
{
    QString name;
    QString year;
};

}  // namespace

QString FncOldCollectionFolder() { return utility().DataRoot + QStringLiteral("Tmp/KakeiOld/"); }

QStringList SubSetOldKakeiList()
{
    namespace dr = platform::dataroot;
    const QString folder = FncOldCollectionFolder();
    // A link, a FIFO or a device by an archive's name is never offered, and told.
    for (const QString& name :
         dr::namesMatching(folder, {QStringLiteral("家計*")}, dr::Kind::Other))
        dr::refuse(folder + name);
    QStringList out;
    for (const QString& name :
         dr::namesMatching(folder, {QStringLiteral("家計*")}, dr::Kind::File)) {
        const QString upper = name.toUpper();
        // The endings are compared after upper-casing, so a file copied in by hand with a
        // lower-case ending is listed too. The returned name is the upper-cased one, which matches
        // the names FncCopyOldKakeiFile writes.
        if ((upper.endsWith(QStringLiteral("LZH")) || upper.endsWith(QStringLiteral("ZIP"))) &&
            !upper.startsWith(QStringLiteral("家計簿")))
            out << upper;
    }
    return out;
}

int16_t FncOldArchiveYear(const QString& name)
{
    bool ok = false;
    // The cut is made on CP932 bytes, where the two leading characters take two bytes each:
    // "家計2003(A).LZH" skips four bytes and yields 2003.
    const int y = platform::text::fromCp932(platform::text::toCp932(name).mid(4, 4)).toInt(&ok);
    return ok ? int16_t(y) : int16_t(0);
}

QString FncOldLedgerName(const QString& name)
{
    const int open = int(name.indexOf(u'('));
    const int close = int(name.lastIndexOf(u')'));
    // The outermost parentheses count, so a name may hold its own: "家計2001(A(B)).LZH" gives
    // "A(B)".
    if (open <= 0 || close < 0 || close < open) return {};
    return name.mid(open + 1, close - open - 1);
}

bool FncCopyOldKakeiFile(const QString& path)
{
    const QString folder = FncOldCollectionFolder();
    if (!platform::dataroot::makeFolder(folder)) return false;
    return basFileControl::FncFileCopy(path, folder + QFileInfo(path).fileName().toUpper()) == 0;
}

// Works in stages whose order matters: the questions and checks on the names come first, then
// unpacking in the work folder, and only the hand-over creates anything at the ledger's place. Up
// to there failure() is enough; afterwards undo() must also remove the ledger folder.
bool FncRecoverOldVerKakei(bool existingChosen, const BackupUi& ui,
                           const OldLedgerHandOver& handOver, int16_t* newCode)
{
    if (existingChosen) {
        ask(ui,
            QStringLiteral("旧バージョンのバックアップデータは、既存の家計簿にリカバリすることは"
                           "できません"));
        return false;
    }
    const QString collection = FncOldCollectionFolder();
    const int16_t code = FncGetNewKakeiCd();
    // A code of -1 (unreadable ledger list) leaves the path empty, so this and a work folder that
    // cannot be made end in the same failure below.
    const QString work =
        code > 0 ? SubMakeWorkFolder(AreaLedger, QString::number(code)) : QString();
    const WorkFolderCleanup cleanup(work);
    const auto failure = [&] {
        ask(ui, msg::kRecoverFailed);
        return false;
    };
    if (work.isEmpty()) return failure();
    QList<OldEntry> entries;
    for (const QString& name : SubSetOldKakeiList())
        entries.append({name, QString::number(FncOldArchiveYear(name))});
    if (entries.isEmpty()) {
        ask(ui, QStringLiteral("[選択]ボタンで、リカバリする旧バージョンのバックアップファイルを"
                               "リストに追加してください。"));
        return false;
    }
    // Four-digit years sort correctly as text. The order is relied on below: equal years become
    // neighbours, and the last entry is the latest year.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OldEntry& a, const OldEntry& b) { return a.year < b.year; });
    for (int i = 1; i < entries.size(); ++i) {
        if (entries[i].year != entries[i - 1].year) continue;
        ask(ui,
            QStringLiteral("旧バージョンのバックアップファイル一覧の中で、") + entries[i].year +
                QStringLiteral("年度のバックアップファイルが重複しています。\r\n年度が重複しない"
                               "ように選択してください。\r\n\r\n") +
                entries[i - 1].name + QStringLiteral("\r\n") + entries[i].name);
        return false;
    }
    // Each name is compared with the first entry's. The first mismatch asks once, and an OK covers
    // the remaining ones too.
    for (const OldEntry& e : entries) {
        if (FncOldLedgerName(e.name) == FncOldLedgerName(entries[0].name)) continue;
        if (ask(ui,
                QStringLiteral(
                    "旧バージョンのバックアップファイル一覧の中で、家計簿名の一致しないバッ"
                    "クアップファイルがあります。続けてもよろしいですか？"),
                vbOKCancel) != vbOK)
            return false;
        break;
    }
    // Each archive gets its own year folder because different years carry files of the same name,
    // such as "YOSAN.DAT", which would otherwise collide while unpacking.
    for (const OldEntry& e : entries) {
        const QString yearFolder = work + e.year + u'/';
        if (!platform::dataroot::makeFolder(yearFolder)) return failure();
        const QString kind = e.name.trimmed().right(3).toUpper();
        const QString copy = yearFolder + QStringLiteral("家計") + e.year +
                             (kind == QStringLiteral("ZIP") ? ".zip" : ".lzh");
        if (kind != QStringLiteral("ZIP") && kind != QStringLiteral("LZH")) continue;
        if (basFileControl::FncFileCopy(collection + e.name, copy) != 0) return failure();
        const bool unpacked = kind == QStringLiteral("ZIP") ? FncZipUnpack(copy, yearFolder)
                                                            : FncLzhUnpack(copy, yearFolder);
        // The archive copy goes before the gathering step, which would otherwise carry it into the
        // work folder along with the data files.
        platform::dataroot::removeFile(copy);
        if (!unpacked) return failure();
    }
    // Every year's files gathered in the work folder; each year keeps its own budget file.
    for (const OldEntry& e : entries) {
        const QString yearFolder = work + e.year + u'/';
        for (const QString& file :
             platform::dataroot::names(yearFolder, platform::dataroot::Kind::File)) {
            // Names are upper-cased so the comparison ignores case. The budget file of 2003
            // becomes "YOSAN03.DAT"; for other names shared by several years, the latest year's
            // file is copied last.
            QString name = file.toUpper();
            if (name == QStringLiteral("YOSAN.DAT"))
                name = QStringLiteral("YOSAN") + e.year.right(2) + QStringLiteral(".DAT");
            if (basFileControl::FncFileCopy(yearFolder + file, work + name) != 0) return failure();
        }
    }
    const QString folder = FncKakeiFolder(code);
    namespace dr = platform::dataroot;
    // Looked at without following a link: a link, a FIFO or a device where the new ledger's
    // folder belongs is kept and told, never taken for a ledger of the family's.
    const dr::Kind there = dr::kindOf(folder);
    if (there == dr::Kind::Other) {
        dr::refuse(folder);
        return failure();
    }
    if (there != dr::Kind::Missing) {
        ask(ui, msg::FncDuplicateLedger(folder));
        return failure();
    }
    // Deleting the whole folder is allowed only because the check above found nothing at that
    // path, so whatever stands there now came from this run. Do not call it before that check.
    const auto undo = [&] {
        basFileControl::DeleteOptions options;
        options.removeFolder = true;
        options.removeSubFolders = true;
        if (dr::kindOf(folder) == dr::Kind::Folder)
            basFileControl::FncDeleteFolder(folder, options);
        return failure();
    };
    const QString latest = entries.last().name;
    // Four fields separated by commas: the work folder, "5", the latest year's archive name and
    // the new ledger code. A missing handOver counts as a failed conversion.
    const QString command = work + QStringLiteral(",5,") + latest + u',' + QString::number(code);
    if (!handOver || !handOver(command)) return undo();
    // The conversion's ledger is a real folder of the data root, or there is none.
    if (dr::kindOf(folder) != dr::Kind::Folder) {
        if (dr::kindOf(folder) == dr::Kind::Other) dr::refuse(folder);
        return failure();
    }
    // Expects the settings database and one database per restored year, for example "kakei03.mdb"
    // for 2003.
    QStringList databases{QStringLiteral("kakeiset.mdb")};
    for (const OldEntry& e : entries)
        databases << QStringLiteral("kakei") + e.year.right(2) + ".mdb";
    if (!FncCheckDatabases(folder, FncExpandFileList(folder, databases))) {
        ask(ui, msg::kDamaged);
        return undo();
    }
    // One info is passed through the years in ascending order, so the latest year is read last.
    StartInfo info;
    for (const OldEntry& e : entries)
        FncReadStartInfo(work + e.year + QStringLiteral(".tmp"), int16_t(e.year.toInt()), info);
    RecovNameRequest request;
    request.nendo = int16_t(entries.last().year.toInt());
    request.name = info.name;
    // Packs the date as yyyymmdd: 2003, 4 and 1 give 20030401. With dateEdit 2 the date is not
    // shown, and only the name is used from the answer; without a callback the name read above
    // stands.
    request.sdate = info.year * 10000 + info.month * 100 + info.day;
    request.nameEdit = 1;
    request.dateEdit = 2;
    if (ui.askRecovName) ui.askRecovName(request);

    common::clsDBIO db;
    basIOKankyou::KankyouRow row;
    // Code 1 is given out only when the ledger list is empty, so just the first ledger is marked
    // active here.
    row.ActiveFlg = code == 1 ? 1 : 0;
    row.KakeiCd = code;
    row.KakeiNm = request.name;
    const bool inserted =
        db.DbOpenWt(utility().DataRoot + utility().KakeiPath, QStringLiteral("kakeibo.mdb")) &&
        basIOKankyou::FncKankyouInsert(db, row);
    // Closed on both outcomes, and before undo() starts deleting files.
    db.DbClose();
    if (!inserted) return undo();
    // Records the latest restored year, the last of the sorted entries, in the new ledger's
    // folder.
    platform::ini::writeString(folder + QStringLiteral("nendo.ini"), QStringLiteral("年度"),
                               QStringLiteral("年度"), entries.last().year);
    if (newCode) *newCode = code;
    return true;
}

}  // namespace suiteutil::backup
