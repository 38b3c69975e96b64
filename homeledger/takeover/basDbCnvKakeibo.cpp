// The driver of the take-over: the source check, the ledger loop and the year loop, the INI
// settings carried over, and the all-or-nothing bracket around the whole run.
#include "homeledger/takeover/basDbCnvKakeibo.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "common/text/basApi.h"
#include "homeledger/app/basMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/takeover/TakeoverKeep.h"
#include "homeledger/takeover/TakeoverMessages.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace homeledger::basDbCnvKakeibo {

namespace {

namespace paths = platform::paths;

// Master files and year files the converters read, with their file types (a second file
// marked): the source check opens each of them that is there.
struct OldFile
{
    const char* name;
    // Goes into BtrFileType before the open and so selects the record length and keys. The name
    // alone is not enough: "kyuyo" is type 8 as a master file and type 12 as a year file.
    int16_t type;
    bool second;
};
// Opened with year 0, so the names carry no year digits. "yosan" stands in both tables, once
// without and once with a year.
constexpr OldFile kMasterFiles[] = {
    {"kouza", 2, false},   {"credit", 3, false}, {"credit2", 3, true}, {"bikou", 4, false},
    {"tani", 5, false},    {"himoku", 6, false}, {"jidou", 7, false},  {"kyuyo", 8, false},
    {"recycle", 9, false}, {"pack", 10, false},  {"yosan", 17, false},
};
constexpr OldFile kYearFiles[] = {
    {"start", 11, false},  {"kikan", 11, true},  {"zan", 21, false},    {"kyuyo", 12, false},
    {"suitou", 13, false}, {"suisub", 13, true}, {"bunkat", 14, false}, {"suirev", 15, false},
    {"revo", 16, false},   {"yosan", 17, false}, {"syukei", 18, false}, {"dust1", 19, false},
    {"dust2", 20, false},
};

// The 62 keys of "suitou.ini" carried over by a restore, in their order.
QList<std::pair<QString, QString>> suitouKeys()
{
    // Twelve fixed pairs, then 12 x 2 and 13 x 2 numbered ones from the loops below: 12 + 24 + 26
    // = 62. The texts are the section and key names looked up in the INI file, so their half-width
    // letters must stay as they are.
    QList<std::pair<QString, QString>> keys = {
        {"ｵﾌﾟｼｮﾝ", "電卓"},         {"ｵﾌﾟｼｮﾝ", "期間月"},     {"ｵﾌﾟｼｮﾝ", "期間日"},
        {"ｵﾌﾟｼｮﾝ", "税率"},         {"電卓", "使用"},         {"予算集計", "起動"},
        {"出納帳の保存", "モード"}, {"現金出納", "項目表示"}, {"口座出納", "項目表示"},
        {"出納帳", "月計表示"},     {"出納帳", "入力モード"}, {"出納帳", "費目一覧の表示"},
    };
    for (int i = 1; i <= 12; ++i) {
        keys.append({"出納帳", "順番" + QString::number(i)});
        keys.append({"出納帳", "項目" + QString::number(i)});
    }
    for (int i = 1; i <= 13; ++i) {
        keys.append({"口座・通帳", "順番" + QString::number(i)});
        keys.append({"口座・通帳", "項目" + QString::number(i)});
    }
    return keys;
}

// Opens one old file as the converters will; true when it is there and whole, or absent.
bool fileOpens(const QString& folder, const OldFile& f, int16_t year)
{
    takeover::BtrAccess btr;
    btr.BtrFileType = f.type;
    // Set 0 is used for a main file and set 2 for a second one; the close below must name the same
    // set as the open.
    const uint8_t set = f.second ? 2 : 0;
    const int16_t status = btr.FncBtrOpen(folder, QString::fromLatin1(f.name), year, set);
    btr.FncBtrClose(set);
    // Only a file that is there but does not open makes the folder unfit. An old ledger need not
    // have every file of the tables.
    return status == 0 || status == takeover::BtrAccess::kFileNotFound;
}

// An old ledger folder is fit to be taken over when it exists, names its data years in files
// of the prefix, and every file the run reads from it opens whole.
bool ledgerFolderFit(const QString& folder, const QString& prefix, QString& why)
{
    // An empty folder gets a placeholder text as its reason, since the log line would otherwise
    // name nothing.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !paths::folderExists(folder)) {
        why = folder.isEmpty() ? QStringLiteral("（旧家計簿フォルダ）") : folder;
        return false;
    }
    // The run moves, copies and replaces what lies in the ledger area: a source inside it
    // could be moved away or overwritten before it is read.
    if (paths::isInside(folder, kakei().DataRootPath + kakei().KakeiPath)) {
        why = folder;
        return false;
    }
    QStringList years;
    int16_t count = 0;
    // The list also fails when one file has the prefix but no two-digit year, so a single odd name
    // makes the whole folder unfit, even beside good years.
    if (!SubGetNendoList(prefix, years, count, folder) || count == 0) {
        why = folder + prefix + "??.dat";
        return false;
    }
    for (const OldFile& f : kMasterFiles) {
        if (!fileOpens(folder, f, 0)) {
            why = folder + QString::fromLatin1(f.name) + ".dat";
            return false;
        }
    }
    // Each year is tried with every year file. "1998" is passed to the open as the number 1998,
    // while the reason shows the name as it is on disk, such as "suitou98.dat".
    for (const QString& y : years) {
        for (const OldFile& f : kYearFiles) {
            if (!fileOpens(folder, f, int16_t(y.toInt()))) {
                why = folder + QString::fromLatin1(f.name) + y.right(2) + ".dat";
                return false;
            }
        }
    }
    return true;
}

// One run, used once: go() checks the source and sets up the keep, body() prepares the list of
// ledgers, ledger() converts one of them and year() one data year of it. A false from any level
// travels straight up to go(), which alone rolls back or commits.
class Run
{
public:
    // The converters and the driver get the same sink, so their lines appear in one log in the
    // order in which they happen.
    Run(const LogSink& log, const FailHook& failAt) : m_cnv(log), m_log(log), m_failAt(failAt) {}

    bool go(const QString& folder, int16_t version, int16_t kakeiCd, uint8_t mode);

private:
    void log(const QString& line) const
    {
        if (m_log) m_log(line);
    }
    // Counts a converter and applies the test seam to its result.
    bool step(bool result)
    {
        // The converter has already run when its result arrives here, so a forced failure leaves
        // its rows written, as a late real failure would. Numbers run on over the whole run: in
        // modes 0 and 1 FncCnvKankyou is 1, the first ledger's masters are 2 to 10 and its first
        // year's steps 11 to 22. A restore has no FncCnvKankyou step, so its masters start at 1.
        ++m_converter;
        if (m_failAt && m_failAt(m_converter)) return false;
        return result;
    }
    // For failures before the keep holds anything: it closes what the checks opened and has
    // nothing to put back. It returns false so that callers can return its result directly. Once
    // body() has started, a failure must return plain false instead and leave the rest to go().
    bool refuse(const QString& why)
    {
        log(takeovermsg::refused(why));
        log(takeovermsg::kError);
        basFileIO::SubDbCloseAll();
        return false;
    }
    bool checkModes01(const QString& oldData, int16_t version);
    bool checkMode2(const QString& oldFolder, int16_t kakeiCd);
    bool body(const QString& oldData, int16_t version, int16_t kakeiCd, uint8_t mode);
    bool ledger(int i, uint8_t mode, int16_t version, int16_t kakeiCd);
    bool year(const QString& oldFolder, const QString& newFolder, int16_t y, uint8_t mode,
              int16_t version);

    // One converter object serves all ledgers, so what it collects lasts from one to the next
    // unless it is cleared, as ledger() does with the item conversion table.
    CnvKakeibo m_cnv;
    LogSink m_log;
    FailHook m_failAt;
    // Not owned: it points to the local keep in go() and is set only while body() runs.
    TakeoverKeep* m_keep = nullptr;
    int m_converter = 0;
};

// Walks the old ledger list and tests every ledger's folder before anything is changed, so one bad
// file in the last ledger stops the run before the first is converted.
bool Run::checkModes01(const QString& oldData, int16_t version)
{
    takeover::BtrAccess btr;
    btr.BtrFileType = 1;
    // Here a missing file is a failure too, unlike in fileOpens(); go() has already dealt with a
    // source that has no ledger list.
    if (btr.FncBtrOpen(oldData, QStringLiteral("kankyou"), 0, 0) != 0) {
        btr.FncBtrClose(0);
        return refuse(oldData + "kankyou.dat");
    }
    // Key 1 is the one-byte ledger number at offset 1, so the ledgers are tested in the order of
    // their numbers and the reason names the first unfit one.
    btr.BtrKeyNum = 1;
    int ledgers = 0;
    QString why;
    bool fit = true;
    for (int16_t s = btr.FncBtrGet(takeover::BtrAccess::kGetFirst, 0); s == 0;
         s = btr.FncBtrGet(takeover::BtrAccess::kGetNext, 0)) {
        ++ledgers;
        // The folder is worked out from the ledger number at offset 1 and the text at offset 52.
        // That text is 256 bytes long and ends with the 308-byte record (52 + 256 = 308).
        const QString folder =
            CnvKakeibo::FncOldLedgerFolder(oldData, version, btr.u8(0, 1), btr.text(0, 52, 256));
        if (!ledgerFolderFit(folder, QStringLiteral("start"), why)) {
            // The loop is left rather than the method, so that the list is closed before the
            // refusal is logged.
            fit = false;
            break;
        }
    }
    btr.FncBtrClose(0);
    // A list without records is refused, whereas a missing list ends the run as a success in go().
    if (ledgers == 0) return refuse(oldData + "kankyou.dat");
    if (!fit) return refuse(why);
    return true;
}

// A restore writes into a ledger that must already be in the current list. The code is tested
// first, so the list is not opened for a code of 0 or less. A count below zero means the query
// failed and is refused like a count of zero.
bool Run::checkMode2(const QString& oldFolder, int16_t kakeiCd)
{
    if (kakeiCd <= 0 || !basFileIO::FncOpenKakeibo() ||
        kakei().DbKakeibo->GetRcCount(basIOKankyou::kTable,
                                      "KakeiCd=" + QString::number(kakeiCd)) <= 0)
        return refuse("KakeiCd=" + QString::number(kakeiCd));
    QString why;
    if (!ledgerFolderFit(oldFolder, QStringLiteral("suitou"), why)) return refuse(why);
    return true;
}

// Mode 0 adds the old ledgers, mode 1 replaces the present ones and mode 2 restores one ledger,
// kakeiCd, from its own old folder. All checks come before the keep is made, so a refused run
// leaves the ledger area untouched.
bool Run::go(const QString& folder, int16_t version, int16_t kakeiCd, uint8_t mode)
{
    const QString area = kakei().DataRootPath + kakei().KakeiPath;
    QString oldData;
    if (mode == 0 || mode == 1) {
        log(QStringLiteral("データ引継ぎ"));
        // A version outside 2 to 5 discards the folder, so the run ends in the refusal for an
        // empty path below.
        const QString given = (version >= 2 && version <= 5) ? folder.trimmed() : QString();
        oldData = paths::withSlash(paths::fromWindows(given));
        log("環境ファイルの確認　　" + oldData + "kankyou.dat");
        // An empty or relative folder would name the current folder or the root: refused.
        if (!QDir::isAbsolutePath(oldData) || !paths::isInside(oldData, QStringLiteral("/")) ||
            !paths::folderExists(oldData))
            return refuse(oldData.isEmpty() ? QStringLiteral("（フォルダ）") : oldData);
        // Resolved only after the tests above, which need the path as it was given; from here on
        // the real folder name is used.
        oldData = paths::withSlash(paths::resolve(oldData));
        // Without an old ledger list there is nothing to take over: the run ends well with no
        // ledger converted. True from go() therefore does not prove that data was written.
        if (!paths::fileExists(oldData + "kankyou.dat")) {
            log(QStringLiteral("終了処理"));
            basFileIO::SubDbCloseAll();
            return true;
        }
        if (!checkModes01(oldData, version)) return false;
    } else if (mode == 2) {
        // In this mode the folder is that of the ledger itself, not the one holding the ledger
        // list, and the version is not tested.
        oldData = paths::withSlash(paths::fromWindows(folder.trimmed()));
        if (!QDir::isAbsolutePath(oldData) || !paths::isInside(oldData, QStringLiteral("/")) ||
            !paths::folderExists(oldData))
            return refuse(oldData.isEmpty() ? QStringLiteral("（フォルダ）") : oldData);
        oldData = paths::withSlash(paths::resolve(oldData));
        if (!checkMode2(oldData, kakeiCd)) return false;
    } else {
        return refuse(QStringLiteral("mode ") + QString::number(mode));
    }

    TakeoverKeep keep(area);
    // Nothing has been changed yet when this fails, so a refusal is enough and no rollback is
    // needed.
    if (!keep.begin()) return refuse(area);
    m_keep = &keep;
    const bool ok = body(oldData, version, kakeiCd, mode);
    m_keep = nullptr;
    // Every connection closes before files are put back or kept copies removed.
    basFileIO::SubDbCloseAll();
    // Closed by its own call, in addition to the general one before it, and likewise before any
    // file is put back.
    basFileIO::SubCloseHimokdef();
    if (!ok) {
        keep.rollback();
        log(takeovermsg::kRestored);
        log(takeovermsg::kError);
        return false;
    }
    keep.commit();
    log(QStringLiteral("終了処理"));
    return true;
}

// Fills the converter's ledger lists, then converts each ledger. It does not clean up after a
// failure, because go() closes the connections and restores the area.
bool Run::body(const QString& oldData, int16_t version, int16_t kakeiCd, uint8_t mode)
{
    const QString area = kakei().DataRootPath + kakei().KakeiPath;
    if (mode == 0 || mode == 1) {
        if (mode == 1) {
            log(QStringLiteral("初回起動時のデータ削除"));
            // Must come before FncDelKakeiFolders: the folders are moved into the keep first, so a
            // failed run can still rename them back. Deleting first would leave nothing to return.
            if (!m_keep->moveAsideLedgerFolders()) return false;
            if (!m_cnv.FncDelKakeiFolders(kakei().DataRootPath)) return false;
        }
        log(QStringLiteral("家計簿環境ファイルをコンバート"));
        if (!basFileIO::FncOpenKakeibo()) return false;
        // Counted before the conversion adds its rows, because the choice below depends on whether
        // the list was empty until now. A negative count is a failed query.
        const int32_t before = kakei().DbKakeibo->GetRcCount(basIOKankyou::kTable, QString());
        if (before < 0) return false;
        if (!step(m_cnv.FncCnvKankyou(oldData, version, mode))) return false;
        basFileIO::SubCloseKakeibo();
        log(QStringLiteral("Kakei.iniのコンバート"));
        SubIniConvert(oldData, area, 0);
        // This setting is carried over only into a list that had no ledger. With, say, two ledgers
        // already there, the value in the present "Kakei.ini" stays.
        if (before == 0) SubIniConvert(oldData, area, 1);
    } else {
        log(QStringLiteral("リカバリ"));
        // A restore has no old list to read, so its single entry is made by hand. Code 3 gives the
        // target "kakeibo3/" in the ledger area.
        m_cnv.CnvKakeiCount = 1;
        m_cnv.CnvKakeiList.push_back({kakeiCd, QString()});
        m_cnv.CnvOldFolder << oldData;
        m_cnv.CnvNewFolder << area + "kakeibo" + QString::number(kakeiCd) + "/";
    }
    log("家計簿ごとのコンバート　　（" + QString::number(m_cnv.CnvKakeiCount) + "個）");
    // Counts from 1, and ledger() uses the same number as the position in the folder lists, so
    // position 0 is not read.
    for (int i = 1; i <= m_cnv.CnvKakeiCount; ++i) {
        if (!ledger(i, mode, version, kakeiCd)) return false;
    }
    log(QStringLiteral("全家計簿終了"));
    return true;
}

// Builds one ledger folder: empty settings database, master files, then each year, and the INI
// files last, since "nendo.ini" needs the last year converted.
bool Run::ledger(int i, uint8_t mode, int16_t version, int16_t kakeiCd)
{
    const QString oldFolder = m_cnv.CnvOldFolder.value(i);
    QString newFolder = m_cnv.CnvNewFolder.value(i);
    const QString templates = basFileIO::FncTemplateFolder();
    log("●" + QString::number(i) + "個目");
    log("\tデータフォルダ作成　　" + newFolder);
    // Must come before the folder is made. A folder that is still missing is noted as added and
    // goes away on rollback; made first, it would be kept as an existing one and come back empty.
    if (!m_keep->touchFolder(newFolder)) return false;
    if (!platform::dataroot::makeFolder(paths::resolve(newFolder))) return false;
    newFolder = paths::withSlash(paths::resolve(newFolder));
    log("\t空データコピー　　" + templates + basFileIO::kKakeisetFile);
    log("\t空データコピー　　" + newFolder + basFileIO::kKakeisetFile);
    if (!basFileIO::FncCopyTemplate(basFileIO::kKakeisetFile, newFolder + basFileIO::kKakeisetFile,
                                    true))
        return false;
    // The open calls for the settings and year databases take no folder, so the shared state has
    // to name it before them.
    kakei().KakeiFolder = newFolder;
    log(QStringLiteral("\t設定データオープン"));
    if (!basFileIO::FncOpenKakeiset()) return false;

    // The entries are only stored here and run in the loop below, so each heading is logged before
    // its converter starts and a failing step is the last one named.
    const std::pair<const char16_t*, std::function<bool()>> masters[] = {
        {u"口座設定", [&] { return m_cnv.FncCnvKouza(oldFolder); }},
        {u"クレジット設定", [&] { return m_cnv.FncCnvCredit(oldFolder); }},
        {u"備考設定", [&] { return m_cnv.FncCnvBikou(oldFolder); }},
        {u"単位設定", [&] { return m_cnv.FncCnvTani(oldFolder); }},
        {u"費目設定", [&] { return m_cnv.FncHimokuConvert(oldFolder); }},
        {u"自動記入設定", [&] { return m_cnv.FncCnvJidou(oldFolder); }},
        {u"給与明細設定", [&] { return m_cnv.FncCnvKyuyo(oldFolder); }},
        {u"リサイクル設定", [&] { return m_cnv.FncCnvRecycle(oldFolder); }},
        {u"容器包装設定", [&] { return m_cnv.FncCnvPack(oldFolder); }},
    };
    for (const auto& [line, converter] : masters) {
        log("\t" + QString::fromUtf16(line));
        if (!step(converter())) return false;
    }

    log(QStringLiteral("\t年度取得"));
    QStringList years;
    int16_t count = 0;
    // A restore has passed checkMode2(), so its code is above 0 and its years are found by the
    // "suitou" files, as in its check. A code of 0 finds them by the "start" files.
    const QString prefix = kakeiCd != 0 ? QStringLiteral("suitou") : QStringLiteral("start");
    if (!SubGetNendoList(prefix, years, count, oldFolder) || count == 0) return false;
    log("\t\t年度ごとのコンバート　　（" + QString::number(count) + "年間　" + years.first() + "-" +
        years.last() + "）");
    // The years come in ascending order, so CurDataYear is left at the latest one: files 99 and 00
    // run as 1999, then 2000, and 2000 is what "nendo.ini" may get below.
    for (const QString& y : years) {
        if (!year(oldFolder, newFolder, int16_t(y.toInt()), mode, version)) return false;
    }

    log(QStringLiteral("\t設定データクローズ"));
    basFileIO::SubCloseKakeiset();
    log(QStringLiteral("\tnendo.ini"));
    const QString nendoIni = newFolder + "nendo.ini";
    const QString nendo = QString::number(kakei().CurDataYear);
    // A ledger folder without its year would open on a year that has no database: without an
    // old nendo.ini the last year converted is written, as version 2 and a restore do.
    if (mode == 2 || version == 2 || !paths::fileExists(oldFolder + "nendo.ini")) {
        common::basApi::SubWriteIni(QStringLiteral("年度"), QStringLiteral("年度"), nendo,
                                    nendoIni);
    } else {
        // The copy gets the folder's rights for a new file (the owner may write it); the old
        // file's rights are not carried over.
        namespace dr = platform::dataroot;
        // With the target removed first, the copy creates a new file instead of writing into one
        // that is already there.
        if (!dr::removeFile(paths::resolve(nendoIni)) ||
            !dr::copyFile(paths::resolve(oldFolder + "nendo.ini"), nendoIni))
            return false;
    }
    // The 2 passed here selects the "suitou.ini" keys and is not the mode of the run. A restore
    // skips this step and carries none of them over.
    if (mode != 2) SubIniConvert(oldFolder, newFolder, 2);
    log(QStringLiteral("\t初回ウィザードが不要設定"));
    // Written in every mode and after the settings are carried over, into the same "suitou.ini".
    common::basApi::SubWriteIni(QStringLiteral("給与"), QStringLiteral("初回起動"),
                                QStringLiteral("1"), newFolder + "suitou.ini");
    log(QStringLiteral("\t費目変換テーブルクリア"));
    // The table belongs to this ledger's items; left filled, it would still hold their entries
    // when the next ledger is converted.
    m_cnv.SubHmkCnvClear();
    return true;
}

// Builds one year's database from the empty template and fills it within one transaction.
bool Run::year(const QString& oldFolder, const QString& newFolder, int16_t y, uint8_t mode,
               int16_t version)
{
    const QString templates = basFileIO::FncTemplateFolder();
    // The year reaches the converters through this shared value: they are given the old folder but
    // no year. It must be set before the database is opened, since that call takes no year either.
    kakei().CurDataYear = y;
    const QString file = basFileIO::FncKakeiDataFileName(y);
    log("\t\t▼" + QString::number(y) + "年度");
    log("\t\t年度データ用意コピー　　" + templates + basFileIO::kKakeidatFile);
    log("\t\t年度データ用意コピー　　" + newFolder + file);
    if (!basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile, newFolder + file, true)) return false;
    log(QStringLiteral("\t\t年度データオープン"));
    if (!basFileIO::FncOpenKakeiData()) return false;
    // One transaction per year: the year's thousands of rows are written at once. A failure
    // ends the run, and the kept copies put the ledger area back whatever was written.
    kakei().DbKakeiData->DBBeginTrans();
    // The order counts: the rebuild comes last because it works on the cash book and revolving
    // payment rows that earlier steps write.
    const std::pair<const char16_t*, std::function<bool()>> steps[] = {
        {u"開始データ", [&] { return m_cnv.FncCnvStart(oldFolder); }},
        {u"残高データ", [&] { return m_cnv.FncCnvZan(oldFolder); }},
        {u"給与明細データ", [&] { return m_cnv.FncCnvKyuyoData(oldFolder); }},
        {u"出納帳データ", [&] { return m_cnv.FncCnvSuitou(oldFolder); }},
        {u"分割払いデータ", [&] { return m_cnv.FncCnvBunkatu(oldFolder); }},
        {u"リボ払い１データ", [&] { return m_cnv.FncCnvSuiRev(oldFolder); }},
        {u"リボ払い２データ", [&] { return m_cnv.FncCnvRevo(oldFolder); }},
        {u"予算データ", [&] { return m_cnv.FncCnvYosan(oldFolder, version); }},
        {u"集計データ", [&] { return m_cnv.FncCnvSyukei(oldFolder); }},
        {u"ごみ１データ", [&] { return m_cnv.FncCnvDust1(oldFolder); }},
        {u"ごみ２データ", [&] { return m_cnv.FncCnvDust2(oldFolder); }},
        {u"出納帳リボテーブルの整合性を取る",
         [&] { return m_cnv.FncSuiRevRebuild(mode, oldFolder); }},
    };
    for (const auto& [line, converter] : steps) {
        log("\t\t" + QString::fromUtf16(line));
        if (!step(converter())) {
            // Ends the transaction before the failure goes up; the connection itself is closed
            // later by go().
            kakei().DbKakeiData->DBRollbackTrans();
            return false;
        }
    }
    log(QStringLiteral("\t\t費目情報集計セット"));
    // Still inside the transaction, so its work is committed together with the year's rows.
    basKeisan::SubMakeQuerySuitou();
    // Rows count as written only after the commit, so a failed commit fails the whole run like a
    // failed converter.
    if (!kakei().DbKakeiData->DBCommitTrans()) return false;
    log(QStringLiteral("\t\t年度データクローズ"));
    basFileIO::SubCloseKakeiData();
    return true;
}

}  // namespace

bool FncDbConvert(const QString& folder, int16_t version, int16_t kakeiCd, uint8_t mode,
                  const LogSink& log, const FailHook& failAt)
{
    // A new object for each call, so ledger lists and the converter count start afresh.
    Run run(log, failAt);
    return run.go(folder, version, kakeiCd, mode);
}

// Carries single values over instead of copying the file, so other settings in the target stay.
// Mode 0 takes the start screen choice and mode 1 the expiry date setting, both in "Kakei.ini";
// mode 2 takes the "suitou.ini" keys. Any other mode does nothing.
void SubIniConvert(const QString& oldFolder, const QString& newFolder, uint8_t mode)
{
    QList<std::pair<QString, QString>> keys;
    QString file;
    if (mode == 0) {
        keys = {{QStringLiteral("起動時"), QStringLiteral("家計簿選択画面")}};
        file = QStringLiteral("Kakei.ini");
    } else if (mode == 1) {
        keys = {{QStringLiteral("賞味期限"), QStringLiteral("家計簿")}};
        file = QStringLiteral("Kakei.ini");
    } else if (mode == 2) {
        keys = suitouKeys();
        file = QStringLiteral("suitou.ini");
    } else {
        return;
    }
    const QString from = paths::resolve(paths::withSlash(oldFolder) + file);
    // A missing old file is no error: the target keeps the settings it has.
    if (!QFile::exists(from)) return;
    const QString to = paths::resolve(paths::withSlash(newFolder) + file);
    for (const auto& [section, key] : keys) {
        const QString value = common::basApi::FncGetIniStr(section, key, QString(), 256, from);
        // A key that is absent reads as empty, so it cannot be told from an empty one; neither
        // overwrites the target's value.
        if (!value.isEmpty()) common::basApi::SubWriteIni(section, key, value, to);
    }
}

// Finds the data years from file names alone. False means that some name had the prefix but no
// valid year; the list then still holds the valid ones, so a caller must test both the result and
// the count.
bool SubGetNendoList(const QString& prefix, QStringList& years, int16_t& count,
                     const QString& folder)
{
    years.clear();
    count = 0;
    const QString dir = paths::resolve(paths::withSlash(folder));
    // Exactly two characters may follow the prefix: with "start", both "start98.dat" and
    // "START98.DAT" match, "start1998.dat" does not. The prefix is escaped so that it is taken
    // literally.
    const QRegularExpression pattern("^" + QRegularExpression::escape(prefix) + "(..)\\.dat$",
                                     QRegularExpression::CaseInsensitiveOption);
    bool ok = true;
    for (const QString& name : platform::dataroot::names(dir, platform::dataroot::Kind::File)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch()) continue;
        const QString two = m.captured(1);
        // isDigit() also accepts digits of other scripts, such as full-width ones; the comparison
        // with '9' leaves only 0 to 9.
        if (!two[0].isDigit() || !two[1].isDigit() || two[0].unicode() > '9' ||
            two[1].unicode() > '9') {
            ok = false;
            continue;
        }
        // 90 to 99 belong to the 1900s and 00 to 89 to the 2000s: "98" gives 1998, "05" gives
        // 2005. Comparing as text works because both sides are two plain digits.
        const QString year = (two < QStringLiteral("90") ? "20" : "19") + two;
        // Names that differ only in case, such as "start98.dat" and "Start98.dat", give the year
        // once.
        if (!years.contains(year)) years << year;
    }
    // Ascending as texts; four-digit years sort as numbers do.
    std::sort(years.begin(), years.end());
    // Two digits allow at most 100 different years, so the narrower type is wide enough.
    count = int16_t(years.size());
    return ok;
}

void SubRegisterConvertJob()
{
    // The job keeps its own busy mark: a second take-over that arrives while one runs (from a
    // nested event loop) is refused instead of sharing the ledger area with it.
    auto busy = std::make_shared<bool>(false);
    // The job holds its own share of the busy mark, which therefore outlives this function and is
    // the same one at every call.
    basMain::SubSetConvertJob([busy](const QString& folder, int16_t version, int16_t kakeiCd,
                                     uint8_t kind, const basMain::ConvertLog& log) {
        if (*busy) {
            if (log) {
                log(takeovermsg::kBusy);
                log(takeovermsg::kError);
            }
            // Refused before FncDbConvert is reached, so the run in progress keeps its connections
            // and its keep folder.
            return false;
        }
        *busy = true;
        // No fail hook is passed from here, so the steps return their own results.
        const bool ok = FncDbConvert(folder, version, kakeiCd, kind, log);
        *busy = false;
        return ok;
    });
}

}  // namespace homeledger::basDbCnvKakeibo
