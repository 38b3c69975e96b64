/*
 * Guards the ledger folders between program start and end, and exports a ledger's cash book as
 * CSV. A start first finishes an interrupted restore, then repairs the folders if the operate flag
 * is still 1 from the last run, and sets that flag; a successful end backup clears it, so the flag
 * tells the next start whether a repair is due. The export works on the shared KakeiState: it
 * points the folder and data year at the wanted ledger, opens both databases, reads the rows
 * through the shared SuitouRec and closes both databases again.
 */
#include "homeledger/app/basBackup.h"

#include <QDir>
#include <QStringList>

#include "common/db/DbMessage.h"
#include "common/db/basAutoBack.h"
#include "common/db/basRegist.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace homeledger::basBackup {

namespace {
QStringList ledgerFolders()
{
    QStringList names;
    basNarab::FncDirList(kakei().DataRootPath + kakei().KakeiPath, 16, names);
    return names;
}

// A quote inside a field is written twice, as CSV readers expect, so that a unit or packing
// name with one cannot end its field early.
QString quoted(const QString& text)
{
    return '"' + QString(text).replace('"', QStringLiteral("\"\"")) + '"';
}

// The repair and backup messages go through the application's message box, so they carry its
// title and hold the modal-busy flag like every other message.
void routeMessages()
{
    common::setDbMessageHandler([](const QString& title, const QString& text,
                                   common::DbMessageIcon icon) {
        homeledger::FncMsgBox(
            text,
            int32_t(icon == common::DbMessageIcon::Information ? common::basModalShow::vbInformation
                                                               : common::basModalShow::vbOKOnly),
            title);
    });
}

// A restore of the utility's that a kill interrupted in the ledgers' folder or a ledger's own
// is finished before anything reads a ledger, through the code the utility and the other
// owning programs use, so the ledger is wholly old or wholly new whichever starts first; one
// that cannot be finished keeps the ledger closed, and the family is told to start the
// utility. The folders are the real ones below the data root: a link is never followed.
bool finishRestores()
{
    const KakeiState& k = kakei();
    const QString root = platform::dataroot::setRoot(k.DataRootPath);
    if (root.isEmpty()) return true;
    QStringList places{k.KakeiPath};
    for (const QString& sub :
         platform::dataroot::names(root + k.KakeiPath, platform::dataroot::Kind::Folder))
        places << k.KakeiPath + sub + u'/';
    platform::recovery::restore::DataFolders names;
    names.kakei = k.KakeiPath;
    names.orb = k.OrbPath;
    names.com = k.ComPath;
    names.ryori = k.RyoriPath;
    QString notice;
    const bool ok =
        platform::recovery::restore::finishAtProgramStart(k.DataRootPath, places, names, &notice);
    if (!notice.isEmpty())
        homeledger::FncMsgBox(
            notice, int32_t(common::basModalShow::vbOKOnly | common::basModalShow::vbExclamation));
    return ok;
}

void closeBoth()
{
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
}
}  // namespace

// False when a restore could not be finished or a folder could not be repaired. After a failed
// repair the flag stays 1, so the next start tries the repair again.
bool FncBackupStart()
{
    routeMessages();
    if (!finishRestores()) return false;
    if (common::basRegist::FncGetOperateFlg(kakei().DataRootPath, kAppKey) == 1) {
        if (!common::basAutoBack::FncRepairFolder(kakei().DataRootPath, kakei().KakeiPath,
                                                  QString(), 1))
            return false;
        for (const QString& sub : ledgerFolders()) {
            if (!common::basAutoBack::FncRepairFolder(kakei().DataRootPath, kakei().KakeiPath,
                                                      sub + "/", 1)) {
                return false;
            }
        }
    }
    common::basRegist::SubSetOperateFlg(kakei().DataRootPath, kAppKey, 1);
    return true;
}

void SubMarkRunning() { common::basRegist::SubSetOperateFlg(kakei().DataRootPath, kAppKey, 1); }

// Backs up the ledgers' folder, then its subfolders, and stops at the first failure. The flag is
// cleared last, so a failed or interrupted backup leaves it at 1 and the next FncBackupStart runs
// the repair.
bool SubBackupEnd()
{
    routeMessages();
    if (!common::basAutoBack::FncPreBackup(kakei().DataRootPath, kakei().KakeiPath, QString(), 0))
        return false;
    for (const QString& sub : ledgerFolders()) {
        if (!common::basAutoBack::FncPreBackup(kakei().DataRootPath, kakei().KakeiPath, sub + "/",
                                               1))
            return false;
    }
    common::basRegist::SubSetOperateFlg(kakei().DataRootPath, kAppKey, 0);
    return true;
}

// For example 1,200 "x" becomes 1200 x. The removed characters leave nothing in their place, so
// words split only by a line break run together.
QString FncCsvText(const QString& text)
{
    QString s = platform::vb::Trim(text);
    s.remove(QStringLiteral("\r\n"));
    s.remove('\t');
    s.remove('"');
    s.remove(',');
    return s;
}

// Reads the shared SuitouRec, so SubSuitouFirst or FncSuitouNext must have moved to the wanted row
// before the call.
void SubCsvRecord(CsvRecord& row)
{
    const SuitouRecord& r = kakei().SuitouRec;
    row = CsvRecord{};
    row.SuitouDate = r.SuitouDate;
    row.HimokuNm = kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd);
    row.Price = r.Price;
    // The card is tested first: a row with CreditCd 2 and KouzaCd 5 gets the card's name and
    // leaves KouzaNm empty.
    if (r.CreditCd != 0) {
        row.CreditNm = kakeibo::FncGetCreditNm(r.CreditCd);
    } else if (r.KouzaCd != 0) {
        row.KouzaNm = kakeibo::FncGetKouzaNm(r.KouzaCd, 0);
    }
    row.HmkBunryo = r.HmkBunryo;
    row.HmkTaniNm = r.HmkTaniNm;
    row.PackNm = r.PackCd != 0 ? kakeibo::FncGetPackNm(r.PackCd) : QString();
    // A name beginning with six asterisks is exported as an empty field, while the row's
    // PackBunryo is still written.
    if (row.PackNm.startsWith(QStringLiteral("******"))) row.PackNm.clear();
    row.PackBunryo = r.PackBunryo;
    row.SMemo = r.SMemo;
}

// The arguments are checked before any shared state is touched, so a refused call leaves open
// databases as they were. Past that point both databases are closed on return, and KakeiFolder and
// the data year keep the exported ledger's values, on success as well as on failure.
bool FncSuitouCsvOut(int16_t kakeiCd, const QString& year, const QString& folder,
                     const QString& fileName)
{
    const QString y = year.trimmed();
    bool numeric = !y.isEmpty() && y.size() <= 4;
    for (const QChar c : y) numeric = numeric && c.isDigit();
    if (!numeric || kakeiCd < 0) return false;
    // The destination comes from another program: an absolute folder and a plain file name.
    const QString dir = platform::paths::withSlash(platform::paths::fromWindows(folder.trimmed()));
    const QString name = fileName.trimmed();
    // The folder may not climb with .. and the name may not hold a separator, so the joined path
    // names a file directly in the given folder.
    if (!QDir::isAbsolutePath(dir) || dir.contains(QStringLiteral("/../")) ||
        dir.endsWith(QStringLiteral("/..")) || name.isEmpty() || name.contains('/') ||
        name.contains('\\') || name == "." || name == "..") {
        return false;
    }
    const QString target = platform::paths::resolve(dir) + name;
    if (!platform::paths::isInside(target, platform::paths::resolve(dir))) return false;

    // Ledger 3 gives the data root, the ledgers' path and then kakeibo3/.
    kakei().KakeiFolder =
        kakei().DataRootPath + kakei().KakeiPath + "kakeibo" + QString::number(kakeiCd) + "/";
    kakei().KakeiDataYear() = int16_t(y.toInt());
    closeBoth();
    if (!basFileIO::FncOpenKakeiset() || !basFileIO::FncOpenKakeiData()) {
        closeBoth();
        return false;
    }

    QStringList lines;
    // The twelve headings stand in the same order as the fields built for each row below; a column
    // added to one list has to be added to the other.
    lines << QStringList{quoted("年"),           quoted("月"),           quoted("日"),
                         quoted("費目の名前"),   quoted("金額"),         quoted("口座名"),
                         quoted("クレジット名"), quoted("購入量"),       quoted("単位"),
                         quoted("容器包装名"),   quoted("容器包装数量"), quoted("備考")}
                 .join(',');
    bool ok = true;
    const int16_t h = kakei().DbKakeiData->RcOpen("SELECT *", "FROM " + basIOSuitou::kTable,
                                                  "WHERE SuitouDate>0 ORDER BY SuitouDate");
    if (h < 0) ok = false;
    // A handle of 0 is no error: the loop is skipped and a file with just the heading line is
    // written. A negative one has cleared ok, and no file is written.
    if (h > 0) {
        basIOSuitou::SubSuitouFirst(h);
        do {
            CsvRecord row;
            SubCsvRecord(row);
            // 20240305 splits into 2024, 3 and 5; month and day are written without a leading
            // zero.
            const int yy = row.SuitouDate / 10000;
            const int mm = (row.SuitouDate / 100) % 100;
            const int dd = row.SuitouDate % 100;
            lines << QStringList{quoted(QString::number(yy)),
                                 quoted(QString::number(mm)),
                                 quoted(QString::number(dd)),
                                 quoted(FncCsvText(row.HimokuNm)),
                                 quoted(QString::number(row.Price)),
                                 quoted(FncCsvText(row.KouzaNm)),
                                 quoted(FncCsvText(row.CreditNm)),
                                 quoted(QString::number(row.HmkBunryo)),
                                 quoted(row.HmkTaniNm),
                                 quoted(row.PackNm),
                                 QString::number(row.PackBunryo),
                                 quoted(FncCsvText(row.SMemo))}
                         .join(',');
        } while (basIOSuitou::FncSuitouNext(h));
        kakei().DbKakeiData->RcClose(h);
    }
    // The whole content is built in memory and handed over in one call, so a failed query leaves
    // an older file untouched.
    if (ok) {
        QByteArray bytes;
        for (const QString& line : lines) {
            bytes += platform::text::toCp932(line);
            bytes += "\r\n";
        }
        ok = platform::recovery::replaceFile(target, bytes);
    }
    closeBoth();
    return ok;
}

}  // namespace homeledger::basBackup
