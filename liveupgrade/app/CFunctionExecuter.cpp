/*
 * Carries out one configuration command at a time: Execute picks a handler by the command's
 * function number, and the handler's integer goes back to the caller as the next event. Handlers
 * keep no state of their own and meet only through the app object, which holds the log, the
 * downloader, the configuration and the loaded update list. The list must be fetched first,
 * because counting, downloading and setup all read m_UpdateList and have only a fixed answer to
 * give when it is null. In most handlers 1 is the good outcome, 2 the negative one and 9 a
 * failure, but message boxes, commands and the end function use numbers of their own.
 */
#include "liveupgrade/app/CFunctionExecuter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QVersionNumber>

#include "liveupgrade/app/CSetupExecuter.h"
#include "liveupgrade/app/CUpdateDownloader.h"
#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CCheckSchedule.h"
#include "liveupgrade/config/CFileDigest.h"
#include "liveupgrade/config/CFileVersion.h"
#include "liveupgrade/config/CTokenReader.h"
#include "liveupgrade/config/UpdateSignature.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/download/CUpdateChecker.h"
#include "liveupgrade/download/CUpdateUnpacker.h"
#include "liveupgrade/install/CLibraryHandle.h"
#include "liveupgrade/install/CProcessHelper.h"
#include "platform/paths/Paths.h"

namespace liveupgrade {

namespace {
// The optional flag lets a caller tell a parameter that is missing from one that is there but
// empty; the returned text alone does not show which it was.
QString param(const CCommandDef& c, const QString& name, bool* present = nullptr)
{
    QString value;
    const bool found = c.GetCommandParameter(name, value);
    if (present) *present = found;
    return value;
}

// A path of the configuration: relative to the install folder.
QString localPath(CUpdaterApp* app, const QString& text)
{
    const QString p = platform::paths::fromWindows(text);
    // An empty text stays empty instead of turning into the install folder itself, so callers can
    // still test for "no path given". Absolute paths are passed on without the install folder in
    // front.
    if (p.isEmpty() || QDir::isAbsolutePath(p)) return p;
    return platform::paths::resolve(platform::paths::withSlash(app->InstallFolder()) + p);
}

// The answer of a check: at most 255 bytes, up to the first zero byte; -1 when unreadable.
int readAnswer(const QString& file, QByteArray& answer, QString& error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    answer = f.read(255);
    // A read that breaks off gives -2 and fills in the error text, while a file that cannot be
    // opened gives -1 and leaves it alone. ReadCheckAnswer logs only the first case.
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString().left(255);
        return -2;
    }
    // The size is taken after the cut: the bytes "1.2", zero, "xy" give 3, and an answer that
    // starts with a zero byte gives 0 and so counts as empty.
    const int zero = answer.indexOf('\0');
    if (zero >= 0) answer.truncate(zero);
    return static_cast<int>(answer.size());
}
}  // namespace

int CFunctionExecuter::Execute(const CCommandDef& command)
{
    m_App->log.Infom(
        QStringLiteral("Execute function=%1:FuncNo=%2").arg(command.m_Id).arg(command.m_FuncNo));
    // A number without a case here, such as 6, is not an error: it gives 0 and nothing is run. The
    // function number -1 leads to execEnd, which also returns -1.
    switch (command.m_FuncNo) {
        case 1:
            return execCheckUpdate(command);
        case 2:
            return execGetUpdateList(command);
        case 3:
            return execCountUpdates(command);
        case 4:
            return execDownload(command);
        case 5:
            return execSetup(command);
        case 7:
            return execCheckSchedule(command);
        case 8:
            return execFindApplication(command);
        case 9:
            return execCloseApplications(command);
        case 10:
            return execMessageBox(command);
        case 11:
            return execCommand(command);
        case 12:
            return ConnectControl(command);
        case 13:
            return execDllFunction(command);
        case 14:
            return execCheckLocalFile(command);
        case 15:
            return execCheckUpdaterUpdate(command);
        case 16:
            return execRemoveFile(command);
        case 20:
            return execRegisterDll(command);
        case 21:
            return execUnregisterDll(command);
        case 90:
            return execOpenHtml(command);
        case -1:
            return execEnd(command);
        default:
            return 0;
    }
}

QString CFunctionExecuter::OsType() { return QStringLiteral("Linux"); }

QString CFunctionExecuter::OsVersion()
{
    // Only the leading numeric part of the kernel release is parsed, and the first two numbers are
    // kept: "6.8.0-45-generic" becomes "6.8".
    const QVersionNumber v = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return QStringLiteral("%1.%2").arg(v.majorVersion()).arg(v.minorVersion());
}

QString CFunctionExecuter::BuildQuery() const
{
    // With no product configured an empty one stands in, so the query still carries all its
    // fields, just without values.
    const CProductInfo* p = m_App->configuration.GetProduct(0);
    const CProductInfo empty;
    if (!p) p = &empty;
    // The values go in through a single arg() call, so a product text that happens to contain "%2"
    // is not taken for a place marker and filled in again.
    return QStringLiteral("?PRODTYPE=%1&PRODVER=%2&UPDATEVER=%3&OSTYPE=%4&OSVER=%5")
        .arg(p->prodtype, p->prodver, p->updatever, OsType(), OsVersion());
}

int CFunctionExecuter::Fetch(const CCommandDef& command, const QString& file)
{
    // The folder is created before the first download because the target file lies inside it.
    QDir().mkpath(m_App->WorkFolder() + QStringLiteral("updatetemp"));
    const QString query = BuildQuery();
    int length = 0;
    // Addresses are tried in order and gaps are skipped. Any length from 0 up ends the search, so
    // an empty answer counts as an answer: if URL1 gives -1 and URL2 gives 0, URL3 is not tried
    // and the result is 0.
    for (int n = 1; n <= 4; ++n) {
        const QString url = param(command, QStringLiteral("URL%1").arg(n));
        if (url.isEmpty()) continue;
        length = m_App->downloader.Download(url + query, file);
        m_App->log.Infom(QStringLiteral("Download Leng=%1").arg(length));
        if (length >= 0) break;
    }
    return length;
}

int CFunctionExecuter::FetchCheck(const CCommandDef& command, const QString& file)
{
    const int length = Fetch(command, file);
    if (length < 0) return length;
    // The stamp comes after the length test, so a failed fetch does not count as a check made. An
    // empty answer does get stamped, since its length is 0 and not negative.
    if (!flagOf(param(command, QStringLiteral("NoModifySchedule"))))
        CCheckSchedule(&m_App->log).StampLastCheck();
    m_App->log.Trace(QStringLiteral("execCheckUpdate:Response len=%1").arg(length));
    return length;
}

bool CFunctionExecuter::ReadCheckAnswer(const QString& file, QByteArray& answer)
{
    QString error;
    const int n = readAnswer(file, answer, error);
    if (n == -2) {
        m_App->log.Error(QStringLiteral("execCheckUpdate:File I/O error='%1'").arg(error));
    } else if (n > 0) {
        m_App->log.Trace(
            QStringLiteral("execCheckUpdate:Received='%1'").arg(QString::fromUtf8(answer)));
    }
    // Both an unreadable and an empty answer come out as false, which leaves the callers at their
    // default result, 2.
    return n > 0;
}

// Returns 9 when no address answered, 1 when the service names another update version than the
// installed one, and 2 otherwise, which includes an empty or unreadable answer.
int CFunctionExecuter::execCheckUpdate(const CCommandDef& command)
{
    CUpdaterLog& log = m_App->log;
    const QString file = m_App->WorkFolder() + QStringLiteral("updatetemp/_chkupdate");
    const int length = FetchCheck(command, file);
    if (length < 0) return 9;
    int result = 2;
    if (length > 0) {
        QByteArray answer;
        if (ReadCheckAnswer(file, answer)) {
            // This tests for difference, not for order: with version 15 installed, an answer of 14
            // returns 1 just as 16 does. The bytes must match exactly to count as identical.
            if (answer != m_App->m_Installed.updatever.toUtf8()) {
                log.Infom(QStringLiteral("execCheckUpdate:Differential UpdateVersion"));
                result = 1;
            } else {
                log.Infom(QStringLiteral("execCheckUpdate:Identical UpdateVersion"));
            }
        }
    }
    QFile::remove(file);
    return result;
}

// Works like execCheckUpdate and uses the same temporary file, but compares the answer with the
// updater's own file version and asks whether that one is older.
int CFunctionExecuter::execCheckUpdaterUpdate(const CCommandDef& command)
{
    CUpdaterLog& log = m_App->log;
    const QString file = m_App->WorkFolder() + QStringLiteral("updatetemp/_chkupdate");
    const int length = FetchCheck(command, file);
    if (length < 0) return 9;
    int result = 2;
    if (length > 0) {
        CFileVersion version;
        // The numbers start at zero so that a version that cannot be loaded still gives a defined
        // text to compare.
        int a = 0, b = 0, c = 0, d = 0;
        if (version.Load(QString())) version.GetVersion(a, b, c, d);
        const QString own = CFileVersion::OwnVersionText(a, b, c, d);
        log.Infom(QStringLiteral("execCheckUpdaterUpdate:Own version=%1").arg(own));
        QByteArray answer;
        if (ReadCheckAnswer(file, answer)) {
            // The texts are compared byte by byte from the left, not as numbers, so "10" would
            // sort before "9". The order matches the version order only when both sides write
            // their fields with the same width.
            if (own.toLatin1() < answer) {
                log.Infom(QStringLiteral("execCheckUpdaterUpdate:Older version now"));
                result = 1;
            } else {
                log.Infom(QStringLiteral("execCheckUpdaterUpdate:Newest version now"));
            }
        }
    }
    QFile::remove(file);
    return result;
}

// Fetches the packed list, unpacks it, checks its signature and only then loads it into
// m_UpdateList for the later commands. Returns 9 for a failure at any of these stages.
int CFunctionExecuter::execGetUpdateList(const CCommandDef& command)
{
    CUpdaterLog& log = m_App->log;
    const QString work = m_App->WorkFolder();
    const QString archive = work + QStringLiteral("updatetemp/_updatelist.zip");
    const QString listFile = work + QStringLiteral("updatetemp/updatelist.xml");
    const QString signatureFile = work + QStringLiteral("updatetemp/updatelist.sig");
    // Bit 0 of the flags works with files already on disk: nothing is fetched, a failed unpacking
    // is tolerated, and the list and its signature are left in place at the end. The signature is
    // still required.
    const bool keep = m_App->m_Flags & 1;
    int result = 1;
    if (!keep) {
        // Nothing of an earlier list may pass for part of this one.
        QFile::remove(listFile);
        QFile::remove(signatureFile);
        const int length = Fetch(command, archive);
        if (length < 0) return 9;
        // The 2 lasts only if the later stages succeed, because each of their failures replaces it
        // with 9.
        if (length == 0) result = 2;
    }
    // The old list is dropped before the new one is examined, so after a refusal the later
    // commands find no list instead of a stale one.
    m_App->m_UpdateList.reset();
    // A return value of 1 is accepted as unpacked just like 0; from 2 upwards it is a failure.
    bool unpacked = UnzipArchive(archive, work, CUpdateUnpacker::ArchivePassword()) <= 1;
    log.Trace(
        QStringLiteral("Unpack:Src=%1:Dst=%2:Ret=%3").arg(archive, work).arg(unpacked ? 0 : 9));
    // This comes after the trace so that the log shows the real outcome of unpacking even when the
    // files on disk are used anyway.
    if (keep) unpacked = true;
    QFile::remove(archive);
    if (unpacked) {
        QFile xml(listFile);
        QFile sig(signatureFile);
        QString why;
        const bool readable = xml.open(QIODevice::ReadOnly) && sig.open(QIODevice::ReadOnly);
        // If either file fails to open, both byte arrays stay empty and the check below stops on
        // the readable flag before it calls verify, so the log can name the missing file as the
        // reason.
        const QByteArray data = readable ? xml.readAll() : QByteArray();
        const QByteArray signature = readable ? sig.readAll() : QByteArray();
        xml.close();
        sig.close();
        if (!readable ||
            !UpdateSignature::verify(data, signature, UpdateSignature::publicKeyFile(), &why)) {
            log.Fatal(QStringLiteral("Update list refused: %1")
                          .arg(readable ? why : QStringLiteral("list or signature missing")));
            result = 9;
        } else {
            // Parsing starts only once the signature has been accepted, so a refused list never
            // reaches m_UpdateList. A list that is signed but cannot be loaded still ends in 9.
            CUpdateList reader(&log);
            reader.SetPath(listFile);
            m_App->m_UpdateList = reader.Load();
            if (!m_App->m_UpdateList) result = 9;
        }
    } else {
        result = 9;
    }
    if (!keep) {
        QFile::remove(listFile);
        QFile::remove(signatureFile);
    }
    return result;
}

// Reduces the number of items to a yes or no event: 1 for one item or more, 2 for none or when no
// list is loaded.
int CFunctionExecuter::execCountUpdates(const CCommandDef&)
{
    if (!m_App->m_UpdateList) return 2;
    const int count =
        CUpdateChecker(&m_App->log, m_App->InstallFolder()).CountItems(*m_App->m_UpdateList);
    m_App->log.Trace(QStringLiteral("Update count=%1").arg(count));
    return count >= 1 ? 1 : 2;
}

// Without a loaded list there is nothing to fetch and the result is 1. With one, anything but 1
// from DownloadItems becomes 9.
int CFunctionExecuter::execDownload(const CCommandDef& command)
{
    int result = 1;
    if (m_App->m_UpdateList) {
        CUpdateUnpacker unpacker(&m_App->log);
        unpacker.SetFolder(m_App->InstallFolder());
        CUpdateDownloader run(m_App, &m_App->downloader);
        run.SetUnpacker(&unpacker);
        result = run.DownloadItems(*m_App->m_UpdateList) == 1 ? 1 : 9;
    }
    // The line is dropped after a failed download too, because this does not look at the result.
    // NoDisconnect keeps it open, for instance when more transfers follow.
    if (!flagOf(param(command, QStringLiteral("NoDisconnect")))) m_App->downloader.Disconnect();
    return result;
}

int CFunctionExecuter::execSetup(const CCommandDef&)
{
    if (!m_App->m_UpdateList) return 1;
    CSetupExecuter setup(m_App);
    setup.SetFolder(m_App->InstallFolder());
    // Only 9 is passed on as a failure; every other result of the setup run becomes 1.
    return setup.SetupItems(*m_App->m_UpdateList) == 9 ? 9 : 1;
}

int CFunctionExecuter::execCheckSchedule(const CCommandDef&)
{
    CCheckSchedule schedule(&m_App->log);
    schedule.Load();
    // With the check mode off the answer is 2 and the due date is not even looked at.
    return schedule.m_CheckMode && schedule.IsCheckDue() ? 1 : 2;
}

// ExeName decides alone when it is present, even if window parameters are given too. With no
// criterion at all the answer is 1, the same as for a running program.
int CFunctionExecuter::execFindApplication(const CCommandDef& command)
{
    CProcessHelper helper(&m_App->log);
    bool hasExe = false;
    const QString exe = param(command, QStringLiteral("ExeName"), &hasExe);
    if (hasExe) return helper.IsProgramRunning(exe) ? 1 : 2;
    bool hasClass = false, hasTitle = false;
    const QString cls = param(command, QStringLiteral("WindowClass"), &hasClass);
    const QString title = param(command, QStringLiteral("WindowTitle"), &hasTitle);
    if (!hasClass && !hasTitle) return 1;
    return helper.WindowExists(cls, title) ? 1 : 2;
}

// Closes the named programs, or waits until they have ended, depending on Action. With any other
// action the loop only reads the timeouts and the result is 1.
int CFunctionExecuter::execCloseApplications(const CCommandDef& command)
{
    CProcessHelper helper(&m_App->log);
    const QString action = param(command, QStringLiteral("Action"));
    int closeTimeout = 0;
    int terminate = 0;
    bool refused = false;
    // One command can name up to ten programs: the first pass reads plain names such as ExeName,
    // later ones ExeName1 to ExeName9. A pass without a target is skipped and does not end the
    // loop, so numbers may have gaps. The timeout names take no suffix and so apply to every
    // target.
    for (int k = 0; k <= 9; ++k) {
        const QString suffix = k == 0 ? QString() : QString::number(k);
        bool present = false;
        // Timeout wins over CloseTimeout as soon as it is present, even with an empty value.
        QString value = param(command, QStringLiteral("Timeout"), &present);
        if (present)
            closeTimeout = numberOf(value);
        else if (value = param(command, QStringLiteral("CloseTimeout"), &present); present)
            closeTimeout = numberOf(value);
        if (value = param(command, QStringLiteral("TerminateTimeout"), &present); present)
            terminate = numberOf(value);
        if (action != QLatin1String("Close") && action != QLatin1String("Wait")) continue;
        bool hasClass = false, hasTitle = false, hasExe = false;
        const QString cls = param(command, QStringLiteral("WindowClass") + suffix, &hasClass);
        const QString title = param(command, QStringLiteral("WindowTitle") + suffix, &hasTitle);
        const QString exe = param(command, QStringLiteral("ExeName") + suffix, &hasExe);
        if (!hasClass && !hasTitle && !hasExe) continue;
        // Close asks the program to end, by its file name if there is one and by its window
        // otherwise. Wait only looks once a second, has no time limit, and holds up this call
        // until the target is gone.
        if (action == QLatin1String("Close")) {
            const auto r = hasExe ? helper.CloseByProgram(exe, closeTimeout, terminate)
                                  : helper.CloseByWindow(cls, title, closeTimeout);
            if (r == CProcessHelper::Refused) {
                m_App->log.Warng(
                    QStringLiteral("The program refused to close:%1").arg(hasExe ? exe : cls));
                // A refusal is remembered and the loop goes on, so the remaining programs are
                // still asked to close before the command reports 9.
                refused = true;
            }
        } else if (hasExe) {
            while (helper.IsProgramRunning(exe)) QThread::msleep(1000);
        } else {
            while (helper.WindowExists(cls, title)) QThread::msleep(1000);
        }
    }
    // A program that kept its window open (unsaved changes, a question) must not have its
    // files replaced: the configuration's error handling follows.
    return refused ? 9 : 1;
}

// Shows a message with the button set named by Type, where an unknown type gives a single OK
// button, and turns the button pressed into an event number.
int CFunctionExecuter::execMessageBox(const CCommandDef& command)
{
    const QString message = param(command, QStringLiteral("Message"));
    const QString defaultBtn = param(command, QStringLiteral("DefaultBtn"));
    const QString type = param(command, QStringLiteral("Type"));
    QList<QMessageBox::StandardButton> buttons;
    if (type == QLatin1String("OKCANCEL"))
        buttons = {QMessageBox::Ok, QMessageBox::Cancel};
    else if (type == QLatin1String("YESNO"))
        buttons = {QMessageBox::Yes, QMessageBox::No};
    else if (type == QLatin1String("YESNOCANCEL"))
        buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    else if (type == QLatin1String("ABORTRETRYIGNORE"))
        buttons = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    else if (type == QLatin1String("RETRYCANCEL"))
        buttons = {QMessageBox::Retry, QMessageBox::Cancel};
    else
        buttons = {QMessageBox::Ok};
    // DefaultBtn counts from 1 and the list from 0. A position the set does not have falls back to
    // the first button: "3" with YESNO gives index 2, the list has 2 entries, so Yes becomes the
    // default.
    int index = 0;
    if (defaultBtn == QLatin1String("2"))
        index = 1;
    else if (defaultBtn == QLatin1String("3"))
        index = 2;
    if (index >= buttons.size()) index = 0;
    int mask = 0;
    for (auto b : buttons) mask |= b;
    const int answer =
        m_App->showMessage(message, QStringLiteral("Orvanta オンライン アップデート"), mask,
                           buttons[index], QMessageBox::NoIcon);
    // The event depends on the button's meaning, not on its place: Cancel is 3 even when it is the
    // second button of OKCANCEL, and Retry is 2 even when it is the first of RETRYCANCEL.
    // Configurations rely on these numbers for their next step.
    switch (answer) {
        case QMessageBox::Ok:
        case QMessageBox::Yes:
        case QMessageBox::Abort:
            return 1;
        case QMessageBox::Retry:
        case QMessageBox::No:
            return 2;
        case QMessageBox::Cancel:
        case QMessageBox::Ignore:
            return 3;
        default:
            return 0;
    }
}

int CFunctionExecuter::execCommand(const CCommandDef& command)
{
    CTokenReader reader(param(command, QStringLiteral("Command")));
    // The first token is the program. The rest is split by the rules of QProcess, where double
    // quotes hold an argument with spaces together.
    const QString program = reader.NextToken();
    const QStringList arguments = QProcess::splitCommand(reader.Rest());
    const QString workDir = param(command, QStringLiteral("WorkDir"));
    int flags = 0;
    if (flagOf(param(command, QStringLiteral("Hide")))) flags |= CProcessHelper::Hidden;
    if (flagOf(param(command, QStringLiteral("Wait")))) flags |= CProcessHelper::Wait;
    int result = 0;
    if (!program.isEmpty())
        result =
            CProcessHelper(&m_App->log)
                .Run(program, arguments,
                     workDir.isEmpty() ? m_App->InstallFolder() : localPath(m_App, workDir), flags);
    bool present = false;
    // A non-empty ExitCode replaces whatever the run returned, so the configuration can fix the
    // next event regardless of the program's own result.
    const QString exitCode = param(command, QStringLiteral("ExitCode"), &present);
    if (present && !exitCode.isEmpty()) result = numberOf(exitCode);
    return result;
}

// The command words are matched with their exact case. An unknown word is logged and gives -2,
// apart from the 1 and 2 that report success and failure.
int CFunctionExecuter::ConnectControl(const CCommandDef& command)
{
    const QString cmd = param(command, QStringLiteral("Command"));
    if (cmd == QLatin1String("Connect")) return m_App->downloader.Connect() ? 1 : 2;
    if (cmd == QLatin1String("Disconnect")) return m_App->downloader.Disconnect() ? 1 : 2;
    m_App->log.Fatal(QStringLiteral("ConnectControl command error=%1").arg(cmd));
    return -2;
}

// Calls a function of a library and translates its return value through Return1 and Return2.
// Returns 9 when the library or the function is missing, or when neither parameter covers the
// value.
int CFunctionExecuter::execDllFunction(const CCommandDef& command)
{
    CUpdaterLog& log = m_App->log;
    const QString file = param(command, QStringLiteral("DllFile"));
    const QString function = param(command, QStringLiteral("FuncName"));
    CLibraryHandle library;
    if (library.Load(localPath(m_App, file)) != 0) {
        log.Fatal(QStringLiteral("Could not load DLL:%1").arg(file));
        return 9;
    }
    const QString r1 = param(command, QStringLiteral("Return1"));
    const QString r2 = param(command, QStringLiteral("Return2"));
    using Fn = int (*)();
    // The function is called without arguments and must return an int; nothing checks that the
    // exported symbol really has this form.
    auto fn = reinterpret_cast<Fn>(library.GetProc(function.toLatin1().constData()));
    if (!fn) {
        log.Fatal(QStringLiteral("Not found DLL-func:%1() in %2.").arg(function, file));
        return 9;
    }
    const int value = fn();
    log.Trace(QStringLiteral("Called DLL-func:%1() in %2:Ret=%3").arg(function, file).arg(value));
    // Exact values are tried before the catch-all "Other". With Return1=Other and Return2=5, a
    // value of 5 gives 2 and any other value gives 1; with Return1=0 and Return2=3, a value of 4
    // matches nothing and stays 9.
    const bool other1 = r1.compare(QLatin1String("Other"), Qt::CaseInsensitive) == 0;
    const bool other2 = r2.compare(QLatin1String("Other"), Qt::CaseInsensitive) == 0;
    int result = 9;
    if (!other1 && value == numberOf(r1))
        result = 1;
    else if (!other2 && value == numberOf(r2))
        result = 2;
    else if (other1)
        result = 1;
    else if (other2)
        result = 2;
    // The library is released only after the call has returned and its value has been evaluated.
    library.Free();
    log.Trace(QStringLiteral("execDllFunction return:%1").arg(result));
    return result;
}

int CFunctionExecuter::execCheckLocalFile(const CCommandDef& command)
{
    CUpdaterLog& log = m_App->log;
    const QString file = param(command, QStringLiteral("LocalFile"));
    const QString path = localPath(m_App, file);
    int result = 2;
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        log.Trace(QStringLiteral("execCheckLocalFile not found file=%1").arg(file));
    } else {
        log.Trace(QStringLiteral("execCheckLocalFile exist file=%1").arg(file));
        const QString digest = param(command, QStringLiteral("LocalDigest"));
        // Without a digest it is enough that the file exists. A digest must have 32 hex digits,
        // that is 16 bytes; any other length is logged and leaves the result at 2, as if the file
        // were absent.
        if (digest.isEmpty()) {
            result = 1;
        } else if (digest.size() != 32) {
            log.Warng(QStringLiteral("Invalid digest %1").arg(digest));
        } else {
            QByteArray expected;
            CFileDigest::HexToBytes(digest, expected);
            result = CFileDigest(&log).Compare(path, expected) == 1 ? 1 : 2;
        }
    }
    log.Trace(QStringLiteral("execCheckLocalFile return:%1").arg(result));
    return result;
}

// A file that is not there counts as removed, so running the same command again still gives 1.
// Only a file that is present and cannot be deleted gives 9.
int CFunctionExecuter::execRemoveFile(const CCommandDef& command)
{
    CUpdaterLog& log = m_App->log;
    const QString file = param(command, QStringLiteral("RemoveFile"));
    if (file.isEmpty()) return 1;
    const QString path = localPath(m_App, file);
    const QFileInfo info(path);
    if (!info.exists()) {
        log.Warng(QStringLiteral("File not found:File=%1").arg(file));
        return 1;
    }
    // A link to a folder goes to the other branch, so the link is removed and not the folder it
    // points to. rmdir deletes only empty folders and never the contents of one.
    if (info.isDir() && !info.isSymLink()) {
        QDir().rmdir(path);
    } else if (!QFile::remove(path)) {
        log.Warng(QStringLiteral("CFunctionExecuter::execRemoveFile:Remove error:%1").arg(file));
        return 9;
    }
    log.Trace(QStringLiteral("Deleted %1").arg(file));
    return 1;
}

int CFunctionExecuter::execRegisterDll(const CCommandDef& command)
{
    // The helper's separate error codes are not passed on: 0 becomes 1, and everything else
    // becomes 9.
    return RegisterServerDll(localPath(m_App, param(command, QStringLiteral("DllFile"))), false) ==
                   0
               ? 1
               : 9;
}

int CFunctionExecuter::execUnregisterDll(const CCommandDef& command)
{
    return RegisterServerDll(localPath(m_App, param(command, QStringLiteral("DllFile"))), true) == 0
               ? 1
               : 9;
}

int CFunctionExecuter::execOpenHtml(const CCommandDef&)
{
    // The result of the start is not used, so the wizard continues with event 1 in any case.
    CProcessHelper(&m_App->log).Run(QStringLiteral("HTMLDlg.exe"), {}, m_App->InstallFolder(), 0);
    return 1;
}

// Leaves the return code and the disconnect wish in the app object, where they outlast this call,
// and returns -1 as the event.
int CFunctionExecuter::execEnd(const CCommandDef& command)
{
    m_App->m_ReturnCode = numberOf(param(command, QStringLiteral("ReturnCode")));
    m_App->m_NoDisconnect = flagOf(param(command, QStringLiteral("NoDisconnect"))) ? 1 : 0;
    return -1;
}

}  // namespace liveupgrade
