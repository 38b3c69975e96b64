#include "homeledger/app/basMain.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "common/db/basOrb.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFrmDisp.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basBackup.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "platform/automation/BusNames.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/PresenceStart.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace homeledger::basMain {

namespace {
ConvertJob g_convert;
// The crash-marker check and repair belong to the start of the process, before any ledger is
// open: a later start would take the session's own marker for a broken run.
bool g_startChecked = false;
std::function<bool()> g_felicaCheck;

int16_t numberField(const QStringList& fields, int i)
{
    if (i >= fields.size()) return 0;
    bool ok = true;
    const int16_t v = platform::vb::CInt(platform::vb::Val(fields[i]), &ok);
    return ok ? v : 0;
}

QString subFolderName(const QString& key, const QString& def)
{
    const QString ini = kakei().AppPath + "DirName.ini";
    QString v = common::basApi::FncGetIniStr("DirName", key, def, 256, ini).trimmed();
    if (v.isEmpty()) v = def;
    return platform::paths::withSlash(platform::paths::fromWindows(v));
}

bool runConversion(const QStringList& fields, bool restore)
{
    const QString log = kakei().DataRootPath + "cvtkakei.log";
    QFile file;
    const bool logOpen =
        platform::dataroot::openFile(file, log, QIODevice::WriteOnly | QIODevice::Truncate);
    // The log is read by the suite utility as older versions wrote it: CP932, CR LF.
    const ConvertLog write = [&](const QString& line) {
        if (logOpen) file.write(platform::text::toCp932(line) + "\r\n");
    };
    write(restore ? QStringLiteral("---家計簿コンバート処理開始(旧ﾘｶﾊﾞﾘ)")
                  : QStringLiteral("---家計簿コンバート処理開始"));
    const QString folder = fields.value(1);
    const QString cleaned = platform::paths::fromWindows(folder.trimmed());
    bool ok = false;
    // Older data comes from another program's command: only an absolute folder that stays
    // where it points is read.
    if (g_convert && QDir::isAbsolutePath(cleaned) &&
        platform::paths::isInside(cleaned, QStringLiteral("/"))) {
        if (restore) {
            ok = g_convert(folder, numberField(fields, 2), numberField(fields, 4), 2, write);
        } else {
            bool kindOk = true;
            const uint8_t kind =
                fields.size() > 3 ? platform::vb::CByte(platform::vb::Val(fields[3]), &kindOk) : 0;
            ok = kindOk && g_convert(folder, numberField(fields, 2), 0, kind, write);
        }
    } else {
        write(QStringLiteral("【Error】"));
    }
    write(QStringLiteral("---家計簿コンバート処理終了"));
    return ok;
}
}  // namespace

bool FncLedgerInUse()
{
    if (kakei().DbKakeiset || kakei().DbKakeiData) return true;
    return MainForm() && MainForm()->isLoaded();
}

void SubResetStartCheck() { g_startChecked = false; }

void SubSetConvertJob(ConvertJob job) { g_convert = std::move(job); }

void SubSetFelicaDataCheck(std::function<bool()> check) { g_felicaCheck = std::move(check); }

bool FncFelicaDataCheck() { return g_felicaCheck && g_felicaCheck(); }

void SubSplitCommand(QStringList& fields, const QString& command, int16_t& count)
{
    fields.clear();
    QString rest = command;
    int comma = 0;
    while ((comma = rest.indexOf(',')) >= 0) {
        fields << rest.left(comma);
        rest = rest.mid(comma + 1);
    }
    if (!rest.isEmpty()) fields << rest;
    count = int16_t(fields.size());
}

void SubJoinCommand(const QStringList& fields, QString& text, int16_t pairs)
{
    text = fields.value(0);
    for (int i = 1; i <= 2 * pairs - 1; ++i) text += "," + fields.value(i);
}

bool FncKakeiboStart(const QString& command)
{
    // 1-2: framework, folders of the installation.
    common::basUniChgAnsi::SubAppInit();
    common::basFrmDisp::SubSetWindowSizes();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->setApplicationDisplayName(msg::kAppTitle);
    }
    kakei().AppPath = platform::paths::withSlash(common::basRegist::FncGetPath());
    kakei().HelpFilePath = kakei().AppPath + "homeledger.hlp";
    kakei().DataRootPath = platform::paths::withSlash(common::basRegist::FncGetDataPath());
    kakei().ComPath = subFolderName("comPath", "com");
    kakei().KakeiPath = subFolderName("kakeiPath", "kakeibo");
    kakei().OrbPath = subFolderName("orbPath", "orb");
    // The safe keeper's register (the account and card editors, the assets list) reads the
    // organizer's files from here.
    common::basOrb::SubSetOrbFolder(kakei().DataRootPath + kakei().OrbPath);
    kakei().RyoriPath = subFolderName("ryoriPath", "ryori");
    kakei().KakeiSubDir = kakei().KakeiPath;

    // 3: folders.
    for (const QString& f :
         {kakei().DataRootPath, kakei().DataRootPath + kakei().ComPath,
          kakei().DataRootPath + kakei().KakeiPath, kakei().DataRootPath + kakei().OrbPath,
          kakei().DataRootPath + kakei().RyoriPath}) {
        // A link, a FIFO or a device where a folder belongs is kept and told, never followed.
        platform::dataroot::makeFolder(platform::paths::resolve(f));
    }

    // 4: one instance.
    kakei().GridCharUnit = 90;
    if (platform::dataroot::presence::anotherCopyRuns(QStringLiteral("homeledger"))) {
        QCoreApplication::exit(0);
        return false;
    }

    // 5: working date, data year, INI path, no ledger unlocked.
    const QDate today = kakeibo::FncToday();
    kakei().WorkDate = platform::vb::toYmd(today);
    kakei().WorkYear = int16_t(std::max(today.year(), 1990));
    kakei().WorkMonth = int16_t(today.month());
    kakei().WorkDay = int16_t(today.day());
    kakeibo::SubSetKikanFrYear(kakei().WorkYear);
    kakeibo::SubSetKikanFrMonth(kakei().WorkMonth);
    kakeibo::SubSetKikanFrDay(kakei().WorkDay);
    kakei().KakeiDataYear() = kakei().WorkYear;
    kakei().KakeiIniPath = kakei().DataRootPath + kakei().KakeiPath + "kakei.ini";
    kakei().KakeiPassFlg = 0;

    // A job that closes or replaces the ledger's files waits until no ledger is open here.
    const QString code0 = command.section(',', 0, 0);
    if (!command.isEmpty() &&
        (code0 == QStringLiteral("14") || code0 == QStringLiteral("19") ||
         code0 == QStringLiteral("20")) &&
        FncLedgerInUse()) {
        FncMsgBox(msg::kJobWhileOpen);
        return false;
    }

    // 6: crash marker, checked once per process and never while a ledger is open.
    if (!g_startChecked && !FncLedgerInUse()) {
        if (!basBackup::FncBackupStart()) return false;
        g_startChecked = true;
    } else {
        basBackup::SubMarkRunning();
    }

    // 7: the ledger list from its template when missing.
    const QString list = kakei().DataRootPath + kakei().KakeiPath + basFileIO::kKakeiboFile;
    // Through the layer: a link where the ledger's folder or the list belongs is refused, not
    // followed, and the template is copied only when it is a plain file, no more than its size.
    if (platform::dataroot::kindOf(list) == platform::dataroot::Kind::Missing) {
        platform::dataroot::copyFile(basFileIO::FncTemplatePath(basFileIO::kKakeiboFile), list,
                                     false);
    }

    // 8-9.
    QStringList fields;
    int16_t count = 0;
    SubSplitCommand(fields, command, count);
    bool listEmpty = false;
    const bool listOpen = basFileIO::FncOpenKakeibo();
    if (listOpen) {
        listEmpty = basKakei::FncKakeiboCount() <= 0;
        basPassWord::FncHashStoredPasswords();
    } else {
        // What stood at the list's name is told first, naming it: the failure has that cause.
        common::basModalShow::FncTellRefused();
        FncMsgBox(msg::kKakeiboOpenFailed);
    }

    bool result = true;
    bool conversionRan = false;
    if (count >= 1) {
        const QString code = fields[0];
        if (code == QStringLiteral("19")) {
            result = runConversion(fields, true);
            conversionRan = true;
        } else if (code == QStringLiteral("14")) {
            result = runConversion(fields, false);
            conversionRan = true;
        } else if (code == QStringLiteral("20")) {
            result = basBackup::FncSuitouCsvOut(numberField(fields, 1), fields.value(2),
                                                fields.value(3), fields.value(4));
        } else {
            result = false;
        }
    } else if (!listOpen) {
        // Without the ledger list there is nothing to choose or open.
        result = false;
    } else {
        // 11.1: the FeliCa function.
        const QString& ini = kakei().KakeiIniPath;
        if (common::basApi::FncGetIniInt("ｵﾌﾟｼｮﾝ", "FelicaAsk", 0, ini) != 0) {
            kakei().FelicaFlg = uint8_t(common::basApi::FncGetIniInt("ｵﾌﾟｼｮﾝ", "Felica", 0, ini));
            if (kakei().FelicaFlg == 1 && !(g_felicaCheck && g_felicaCheck())) {
                kakei().FelicaFlg = 0;
                common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "Felica", "0", ini);
            }
        } else {
            // What the start refused so far (a log or a lock of the crash marker) is told
            // before the family is asked: the box waits for the answer.
            common::basModalShow::FncTellRefused();
            const int16_t answer =
                FncMsgBox(msg::felicaQuestion(),
                          common::basModalShow::vbYesNo | common::basModalShow::vbDefaultButton2,
                          msg::kAppTitle);
            kakei().FelicaFlg =
                (answer == common::basModalShow::vbYes && g_felicaCheck && g_felicaCheck()) ? 1 : 0;
            common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "Felica", QString::number(kakei().FelicaFlg),
                                        ini);
            common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", ini);
        }
        // 11.2-11.4.
        const QString setting = basNew4::FncGetKakeiSelDisp();
        if (setting == QStringLiteral("0")) {
            if (listEmpty) {
                if (KakeiSelForm()) KakeiSelForm()->WizardChk(1);
            } else if (basPassWord::FncKakeiPassCheck(2, 0, nullptr) == 1) {
                if (KakeiSelForm()) KakeiSelForm()->SubShow();
                result = false;
            } else {
                int16_t code = -1;
                basKakei::SubOpenKakeibo(code);
                if (MainForm()) MainForm()->BtnMenuClick(0);
            }
        } else if (listEmpty) {
            if (KakeiSelForm()) KakeiSelForm()->WizardChk(1);
        } else if (KakeiSelForm()) {
            KakeiSelForm()->SubShow();
        }
    }

    if (conversionRan && result) basBackup::SubBackupEnd();
    return result;
}

}  // namespace homeledger::basMain
