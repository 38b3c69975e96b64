#include "suiteutil/backup/KakeiBackup.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/PasswordHash.h"
#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/SafeRestore.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basAutoBack.h"
#include "suiteutil/data/basFileControl.h"
#include "suiteutil/data/basIOKankyou.h"

namespace suiteutil::backup {
namespace {

using common::basModalShow::vbOKOnly;
using common::basModalShow::vbYes;
using common::basModalShow::vbYesNo;

QString ledgerRoot() { return utility().DataRoot + utility().KakeiPath; }

// Whatever the data root's layer refused on the way (a link, a FIFO… where the job's files
// belong) is told first, naming it.
int16_t say(const BackupUi& ui, const QString& text, int32_t buttons = vbOKOnly)
{
    const QString refused = platform::dataroot::takeNotice();
    const QString shown = refused.isEmpty() ? text : refused + QStringLiteral("\n\n") + text;
    return ui.msgBox ? ui.msgBox(shown, buttons) : int16_t(vbYes);
}

int32_t ymd(int y, int m, int d) { return y * 10000 + m * 100 + d; }

QDate fromYmd(int32_t v) { return QDate(v / 10000, (v / 100) % 100, v % 100); }

int32_t toYmd(const QDate& d) { return d.isValid() ? ymd(d.year(), d.month(), d.day()) : 0; }

// The first days of the twelve periods of a fiscal year that begins on first: each period
// ends on the day before the start day of the next month (the last day of the month when the
// year starts on the 1st), the next one begins the day after.
void periods(int32_t first, int16_t& startMonth, int32_t (&starts)[12])
{
    const QDate d0 = fromYmd(first);
    const int e = d0.day() - 1;
    QDate start = d0;
    int year = d0.year();
    int month = d0.month();
    startMonth = int16_t(month);
    for (int n = 0; n < 12; ++n) {
        starts[n] = toYmd(start);
        QDate end;
        if (e == 0) {
            end = QDate(year, month, 1).addMonths(1).addDays(-1);
        } else {
            const QDate next = QDate(year, month, 1).addMonths(1);
            end = QDate(next.year(), next.month(), qMin(e, next.daysInMonth()));
        }
        start = end.addDays(1);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

// The start row of the year in the year database folder + file: its StartDate, or 0 when it has
// none; -1 when the database cannot be read.
int32_t readStartRow(const QString& folder, const QString& file, int16_t year)
{
    common::clsDBIO db;
    if (!db.DbOpen(folder, file)) return -1;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT StartDate"), QStringLiteral("FROM 開始情報"),
                                QStringLiteral("WHERE DataYear=") + QString::number(year));
    int32_t start = 0;
    if (h > 0) {
        start = db.GetData(h, QStringLiteral("StartDate"), 0).toInt();
        db.RcClose(h);
    } else if (h < 0) {
        start = -1;
    }
    db.DbClose();
    return start;
}

// Writes the start row of the year (a new row, or the start date of the one there) into the
// year database; the periods of a new row follow from the start.
bool writeStartRow(const QString& folder, const QString& file, int16_t year, int32_t startDate,
                   bool exists)
{
    common::clsDBIO db;
    if (!db.DbOpenWt(folder, file)) return false;
    bool ok = false;
    if (exists) {
        ok = db.DbUpdate(QStringLiteral("開始情報"),
                         QStringLiteral("StartDate=") + QString::number(startDate),
                         QStringLiteral("DataYear=") + QString::number(year));
    } else {
        int16_t month = 0;
        int32_t starts[12] = {};
        periods(startDate, month, starts);
        QStringList values{QString::number(year), QString::number(startDate),
                           QString::number(month)};
        for (int32_t s : starts) values << QString::number(s);
        ok = db.DbInsert(QStringLiteral("開始情報"), values.join(u','));
    }
    db.DbClose();
    return ok;
}

QString cp932Mid(const QString& text, int start, int length)
{
    return platform::text::fromCp932(platform::text::toCp932(text).mid(start - 1, length));
}

}  // namespace

QList<LedgerRow> FncReadLedgers()
{
    QList<LedgerRow> rows;
    common::clsDBIO db;
    if (!db.DbOpen(ledgerRoot(), QStringLiteral("kakeibo.mdb"))) return rows;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家計簿設定"),
                                QStringLiteral("ORDER BY KakeiCd"));
    if (h > 0) {
        do {
            basIOKankyou::KankyouRow r;
            basIOKankyou::SubKankyouFirst(db, h, r);
            rows.append({r.ActiveFlg, r.KakeiCd, r.KakeiNm, r.PasswordFlg, r.KakeiPass});
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    return rows;
}

QString FncKakeiFolder(int16_t code)
{
    return ledgerRoot() + QStringLiteral("kakeibo") + QString::number(code) + u'/';
}

int16_t FncGetNewKakeiCd()
{
    common::clsDBIO db;
    if (!db.DbOpen(ledgerRoot(), QStringLiteral("kakeibo.mdb"))) return -1;
    const QVariant max = db.GetRcMax(QStringLiteral("家計簿設定"), QStringLiteral("KakeiCd"), {});
    db.DbClose();
    if (max.toInt() < 0) return -1;
    return int16_t(max.toInt() + 1);
}

QStringList SubSetNendoList(const QString& folder, const QString& prefix)
{
    QStringList years;
    for (const QString& name : platform::dataroot::namesMatching(
             platform::paths::resolve(folder), {prefix + QStringLiteral("??.mdb")},
             platform::dataroot::Kind::File)) {
        if (name.right(3).compare(QStringLiteral("mdb"), Qt::CaseInsensitive) != 0) continue;
        const QString two = name.mid(prefix.size(), 2);
        if (!two[0].isDigit() || !two[1].isDigit()) continue;
        years << (two < QStringLiteral("90") ? QStringLiteral("20") : QStringLiteral("19")) + two;
    }
    years.sort();
    years.removeDuplicates();
    return years;
}

bool FncWriteStartInfo(const QString& path, const QString& name, int startYear, int startMonth,
                       int startDay, int dataYear, const QString& passwordHash)
{
    QString safe = name;
    safe.replace(u',', QChar(0xFF0C));
    QStringList fields{safe, QString::number(startYear), QString::number(startMonth),
                       QString::number(startDay), QString::number(dataYear)};
    if (!passwordHash.isEmpty())
        fields << (common::PasswordHash::FncIsHashed(passwordHash)
                       ? passwordHash
                       : common::PasswordHash::FncHashPassword(passwordHash));
    return platform::recovery::replaceFile(path,
                                           platform::text::toCp932(fields.join(u',')) + "\r\n");
}

int32_t FncFiscalYearEnd(int32_t first)
{
    const QDate d = fromYmd(first);
    if (!d.isValid()) return 0;
    // The same month and day a year later, rolled over as calendar arithmetic does (29 February
    // of a year without it is 1 March), and then the day before.
    const QDate later = QDate(d.year() + 1, d.month(), 1).addDays(d.day() - 1);
    return toYmd(later.addDays(-1));
}

int16_t FncArchiveYear(const QString& archiveName)
{
    bool ok = false;
    const int y = cp932Mid(archiveName, 7, 4).toInt(&ok);
    return ok ? int16_t(y) : int16_t(0);
}

bool FncBackupKakei(const QString& destination, int16_t code, const QString& listName,
                    const QString& year, const BackupUi& ui)
{
    const QString name = FncFileNameSafe(listName.trimmed());
    const QString work = SubMakeWorkFolder(AreaLedger, QString::number(code));
    const WorkFolderCleanup cleanup(work);
    if (work.isEmpty()) {
        say(ui, msg::kCopyFailed);
        return false;
    }
    const QString dest = platform::paths::withSlash(destination);
    const QString backupName =
        QStringLiteral("家計簿") + year + u'(' + name + QStringLiteral(").lzh");
    if (QFileInfo::exists(dest + backupName) &&
        say(ui, msg::FncOverwriteQuestion(dest, backupName), vbYesNo) != vbYes)
        return false;

    int16_t y = int16_t(year.toInt());
    const QString folder = FncKakeiFolder(code);
    const QString yearFile = QStringLiteral("kakei") + year.right(2) + ".mdb";
    int32_t start = readStartRow(folder, yearFile, y);
    if (start <= 0 || !fromYmd(start).isValid()) start = ymd(y, 1, 1);

    const QStringList files = SubSetAreaFiles(AreaLedger, year);
    if (FncCopyFileList(files, folder, work) != 0) {
        say(ui, msg::kCopyFailed);
        return false;
    }
    QString hash;
    for (const LedgerRow& row : FncReadLedgers()) {
        if (row.KakeiCd == code && row.PasswordFlg == 1) hash = row.KakeiPass;
    }
    if (!FncWriteStartInfo(work + QString::number(y) + ".tmp", name, start / 10000,
                           (start / 100) % 100, start % 100, y, hash)) {
        say(ui, msg::kBackupFailed);
        return false;
    }
    // Made in the work folder, then copied under a hidden name until it is whole on the disk: an
    // earlier backup of the year stays as it was when this one fails.
    if (!QFileInfo(platform::paths::resolve(dest)).isDir()) {
        say(ui, msg::kBackupCopyFailed);
        return false;
    }
    const int packed =
        FncPackAndDeliver(work, QStringLiteral("家計簿") + year + QStringLiteral(".lzh"),
                          platform::paths::resolve(dest) + u'/' + backupName, false);
    if (packed != 0) {
        say(ui, packed == 1 ? msg::kBackupFailed : msg::kBackupCopyFailed);
        return false;
    }
    return true;
}

bool FncRecoverKakei(const QString& source, const QString& archiveName, int16_t existingCode,
                     const QString& existingName, const BackupUi& ui, int16_t* newCode)
{
    // Held for the whole run: no program's start acts on this restore's journal meanwhile.
    QString busy;
    const auto lock = JobJournal::FncRestoreLock(&busy);
    if (!lock) {
        say(ui, busy);
        return false;
    }
    const bool existing = existingCode > 0;
    const int16_t code = existing ? existingCode : FncGetNewKakeiCd();
    const int16_t y = FncArchiveYear(archiveName.trimmed());
    if (code < 1 || y < 1) {
        say(ui, msg::kRecoverFailed);
        return false;
    }
    if (newCode) *newCode = code;
    const QString work = SubMakeWorkFolder(AreaLedger, QString::number(code));
    const WorkFolderCleanup cleanup(work);
    // The ledger's folder as it is spelled on the disk ("Kakeibo1" serves "kakeibo1").
    const QString folder = platform::paths::resolve(FncKakeiFolder(code));
    if (work.isEmpty()) {
        say(ui, msg::kRecoverFailed);
        return false;
    }
    if (!existing && QFileInfo::exists(folder)) {
        say(ui, msg::FncDuplicateLedger(folder));
        say(ui, msg::kRecoverFailed);
        return false;
    }

    // Unpack and check in the work folder; the ledger is not touched before both passed.
    const QString staged = work + QStringLiteral("data/");
    if (!FncLzhUnpack(
            platform::paths::resolve(platform::paths::withSlash(source) + archiveName.trimmed()),
            staged)) {
        say(ui, msg::kRecoverFailed);
        return false;
    }
    const QStringList files = SubSetAreaFiles(AreaLedger, QString::number(y));
    for (const QString& f : files) {
        if (!QFileInfo(staged + f).isFile()) {
            say(ui, msg::kDamaged);
            say(ui, msg::kRecoverFailed);
            return false;
        }
    }
    if (!FncCheckDatabases(staged, files)) {
        say(ui, msg::kDamaged);
        say(ui, msg::kRecoverFailed);
        return false;
    }

    StartInfo info;
    const QString tmpName = QString::number(y) + ".tmp";
    const bool hasInfo = FncReadStartInfo(staged + tmpName, y, info);
    const int32_t row = readStartRow(staged, files.at(1), y);
    if (row < 0) {
        say(ui, msg::kDamaged);
        say(ui, msg::kRecoverFailed);
        return false;
    }
    RecovNameRequest request;
    request.nendo = y;
    request.name = existing ? existingName.trimmed() : info.name;
    request.sdate = ymd(info.year, info.month, info.day);
    if (!hasInfo && row > 0) request.sdate = row;
    if (!hasInfo && row == 0) request.sdate = ymd(y, 1, 1);
    // The name is typed when the restore makes a ledger and the archive does not name it.
    request.nameEdit = (!existing && (row == 0 || request.name.isEmpty())) ? 1 : 0;
    request.dateEdit = 1;
    if (ui.askRecovName) ui.askRecovName(request);
    // The row is written only when it is missing or its start changed, so a restore that keeps
    // the start gives the year's database back exactly as it was saved.
    const bool keep = row > 0 && request.sdate == row;
    if (!keep && (!writeStartRow(staged, files.at(1), y, request.sdate, row > 0) ||
                  !FncCheckDatabases(staged, {files.at(1)}))) {
        say(ui, msg::kRecoverFailed);
        return false;
    }

    QStringList names = files;
    if (QFileInfo(staged + tmpName).isFile()) names << tmpName;
    const bool madeFolder = !existing;
    // A new ledger's folder is journaled before it is made: a kill before its row is stored
    // leaves no folder of an unlisted ledger after the next start.
    const QString parent = platform::paths::withSlash(platform::paths::resolve(ledgerRoot()));
    const QString folderName = QFileInfo(folder.chopped(1)).fileName();
    if (madeFolder && (!JobJournal::FncCreateBegin(parent, QStringLiteral("ledger"), folderName,
                                                   QString::number(code)) ||
                       !platform::dataroot::makeFolder(folder))) {
        JobJournal::FncCreateEnd(parent, folderName);
        say(ui, msg::kRecoverFailed);
        return false;
    }
    const auto undoNew = [&] {
        if (!madeFolder) return;
        basFileControl::DeleteOptions options;
        options.removeFolder = true;
        options.removeSubFolders = true;
        if (basFileControl::FncDeleteFolder(folder, options))
            JobJournal::FncCreateEnd(parent, folderName);
    };
    QString replaceError;
    if (!FncReplaceFiles(staged, folder, names, {AreaLedger, QString::number(code)},
                         &replaceError)) {
        undoNew();
        say(ui, FncReplaceFailureText(replaceError, msg::kRecoverFailed));
        return false;
    }

    if (!existing) {
        common::clsDBIO db;
        basIOKankyou::KankyouRow r;
        r.ActiveFlg = code == 1 ? 1 : 0;
        r.KakeiCd = code;
        r.KakeiNm = request.name;
        r.PasswordFlg = info.passwordHash.isEmpty() ? 0 : 1;
        r.KakeiPass = info.passwordHash;
        const bool inserted = db.DbOpenWt(ledgerRoot(), QStringLiteral("kakeibo.mdb")) &&
                              basIOKankyou::FncKankyouInsert(db, r);
        db.DbClose();
        if (!inserted) {
            undoNew();
            say(ui, msg::kRecoverFailed);
            return false;
        }
        if (!basAutoBack::FncPackAndClearMarker(QStringLiteral("kakeibo.mdb"), utility().DataRoot,
                                                utility().KakeiPath, {})) {
            common::clsDBIO undoRow;
            if (undoRow.DbOpenWt(ledgerRoot(), QStringLiteral("kakeibo.mdb")))
                undoRow.DbDelete(QStringLiteral("家計簿設定"),
                                 QStringLiteral("KakeiCd=") + QString::number(code));
            undoRow.DbClose();
            undoNew();
            say(ui, msg::kLedgerAddFailed);
            say(ui, msg::kRecoverFailed);
            return false;
        }
        platform::ini::writeString(folder + QStringLiteral("nendo.ini"), QStringLiteral("年度"),
                                   QStringLiteral("年度"), QString::number(y));
        JobJournal::FncCreateEnd(parent, folderName);
    }
    platform::ini::writeString(folder + QStringLiteral("suitou.ini"), QStringLiteral("給与"),
                               QStringLiteral("初回起動"), QStringLiteral("1"));
    // An earlier restore's start file of the year does not outlive a backup that brought none.
    if (!names.contains(tmpName) &&
        platform::dataroot::kindOf(folder + tmpName) == platform::dataroot::Kind::File)
        platform::dataroot::removeFile(folder + tmpName);

    // The copies the start-up repair restores from follow the restored files.
    const QString copies = utility().BackupFolder() + utility().KakeiPath +
                           QStringLiteral("kakeibo") + QString::number(code) + u'/';
    if (platform::dataroot::makeFolder(copies)) {
        const QString copyFolder = platform::paths::resolve(copies);
        for (const QString& f : files)
            basFileControl::FncFileCopy(platform::paths::resolve(folder + f), copyFolder + f);
    }
    return true;
}

}  // namespace suiteutil::backup
