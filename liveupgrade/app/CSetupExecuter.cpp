/*
 * Carries out the setup steps of the selected update items, with a journal that can undo them as
 * one unit. SetupItems opens the journal, hands each item's step list to setupItem and finally
 * commits or rolls back; setupItem walks the list and gives each step to Step, which acts on its
 * type and may change the position or enter a nested list. Small result codes steer this: 1 goes
 * on, 3 ends a list, 8 ends the run without undoing it, and 9 leads to the rollback. Code is run
 * from a file only if the app counts that file as verified, and files or registry values are
 * changed only after the journal has saved them.
 */
#include "liveupgrade/app/CSetupExecuter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "liveupgrade/app/CUpdaterApp.h"
#include "liveupgrade/config/CTokenReader.h"
#include "liveupgrade/config/CUpdaterRegistry.h"
#include "liveupgrade/config/XmlSupport.h"
#include "liveupgrade/download/CUpdateChecker.h"
#include "liveupgrade/install/CLibraryHandle.h"
#include "liveupgrade/install/CProcessHelper.h"

namespace liveupgrade {

// Each failure has its own code so that the log can tell them apart: 1 for no path, 3 for a
// library that does not load, 4 for a missing entry point, 5 for an entry point that returned a
// negative value. Zero and positive returns count as success.
int RegisterServerDll(const QString& path, bool unregister)
{
    if (path.isEmpty()) return 1;
    CLibraryHandle library;
    if (library.Load(path) != 0) return 3;
    using Entry = long (*)();
    auto entry = reinterpret_cast<Entry>(
        library.GetProc(unregister ? "DllUnregisterServer" : "DllRegisterServer"));
    if (!entry) return 4;
    return entry() < 0 ? 5 : 0;
}

CSetupExecuter::CSetupExecuter(CUpdaterApp* app) : m_App(app) {}

// Decides what a failed step means. If the step is marked noerror the failure is logged and the
// list goes on with 1; otherwise m_Failed is set, which lets enclosing lists stop as well. Callers
// that have already written their own log line pass an empty message.
int CSetupExecuter::Fail(const CUpdateProcess& p, const QString& message)
{
    if (!message.isEmpty()) m_App->log.Error(message);
    if (p.noerror) return 1;
    m_Failed = true;
    return 9;
}

int CSetupExecuter::SetupItems(UpdateItems& list)
{
    // The setup run ends the update's journal: a failed run puts back what the download run
    // installed and what the setup items changed.
    CInstallJournal& journal = m_App->journal;
    // The journal has to be open before the first step; without it nothing could be undone, so the
    // run ends here with no item touched.
    if (!journal.Begin(m_App->JournalFolder())) {
        m_App->log.Error(QStringLiteral("Install error:Journal=%1").arg(m_App->JournalFolder()));
        return 9;
    }
    int result = 1;
    m_Failed = false;
    for (auto& item : list) {
        if (!item->selected) continue;
        m_App->log.Trace(QStringLiteral("Setup item[%1]").arg(item->number));
        const int r = setupItem(item->processes);
        // An abort skips the remaining items but leaves the result at 1, so the steps done so far
        // are committed. A 3 needs no case here: it has ended its own item, and the next one
        // follows.
        if (r == 8) break;
        if (r == 9) {
            result = 9;
            break;
        }
        if (m_App->onUpdateStep) m_App->onUpdateStep(QStringLiteral("item %1").arg(item->number));
    }
    if (result == 9) {
        // The journal reports the files it touched while rolling back. Their verified marks are
        // dropped whether or not the rollback was complete, because their content may no longer be
        // what was verified.
        QStringList touched;
        if (!journal.Rollback(&touched))
            m_App->log.Fatal(QStringLiteral("Install rollback incomplete:Folder=%1")
                                 .arg(m_App->InstallFolder()));
        else
            m_App->log.Infom(QStringLiteral("Update rolled back"));
        m_App->ForgetVerifiedFiles(touched);
    } else {
        journal.Commit();
    }
    return result;
}

// Walks one list by position instead of with a plain loop, since a Control step can jump forwards
// or backwards. Returns 1, an early 3, 8 or 9, or the result of the last nested list.
int CSetupExecuter::setupItem(std::vector<std::unique_ptr<CUpdateProcess>>& processes)
{
    CUpdateChecker checker(&m_App->log, m_App->InstallFolder());
    int result = 1;
    const int count = static_cast<int>(processes.size());
    int steps = 0;
    for (int position = 0; position < count;) {
        // A backward jump could repeat forever, so every pass counts towards the limit, skipped
        // steps included. A nested list is a call of its own and starts its own count.
        if (++steps > kMaxSteps) {
            m_App->log.Error(QStringLiteral("Setup steps exceed %1: stopped").arg(kMaxSteps));
            return 9;
        }
        CUpdateProcess& p = *processes[static_cast<size_t>(position)];
        // A step whose conditions are not met is passed over without an effect on the result.
        if (!checker.CheckProcess(p)) {
            ++position;
            continue;
        }
        // The following position is set before the call so that Step has to touch it only for a
        // jump.
        int next = position + 1;
        const int r = Step(p, next, count);
        if (r == 3 || r == 8 || r == 9) return r;
        // Without a hard failure the outer list goes on after the nested one and only keeps its
        // result. If a Control "error" gives 9 inside, the remaining outer steps still run; the 9
        // is returned at the end unless a later nested list replaces it.
        if (r == -100) {  // a nested list's result
            result = p.hasProcesses ? m_NestedResult : result;
            // A step that failed inside the nested list ends every list at once; a Control
            // "error" there only ends the nested list.
            if (m_Failed) return 9;
        }
        position = next;
    }
    return result;
}

// Turns a Control step into a code: 2 skip, 3 next, 4 jump, 8 abort, 9 error. An unmet condition
// or an unknown action gives 1, so the list simply continues. The action is read without regard to
// case.
int CSetupExecuter::Control(CUpdateProcess& p)
{
    if (!CUpdateChecker(&m_App->log, m_App->InstallFolder()).TestCondition(p)) return 1;
    const QString action = p.GetParam(QStringLiteral("Action")).toLower();
    if (action == QLatin1String("skip")) return 2;
    if (action == QLatin1String("next")) return 3;
    if (action == QLatin1String("abort")) return 8;
    if (action == QLatin1String("jump")) return 4;
    if (action == QLatin1String("error")) return 9;
    return 1;
}

// Limits registry steps to the suite's own branch under the machine or the user root. The prefix
// ends in a backslash, so a sibling key whose name merely begins the same way is refused. A key
// that cannot be split is refused too.
bool CSetupExecuter::RegistryKeyAllowed(const QString& key) const
{
    QString root, path, value;
    if (!splitRegistryPath(key, root, path, value)) return false;
    if (root != QLatin1String("HKEY_LOCAL_MACHINE") && root != QLatin1String("HKEY_CURRENT_USER"))
        return false;
    return path.startsWith(QLatin1String("SOFTWARE\\Orvanta\\"), Qt::CaseInsensitive);
}

// Adds a dialog to the running wizard by extending its configuration. Step number 5 creates the
// command "_Process5", the action "_Process5-1" that leads out of it and, unless nochange is set,
// "_Process5-2" that leads into it.
int CSetupExecuter::ChangeDialog(CUpdateProcess& p)
{
    const int n = p.number;
    auto cmd = std::make_shared<CCommandDef>();
    cmd->m_Id = QStringLiteral("_Process%1").arg(n);
    cmd->m_Type = QStringLiteral("dialog");
    cmd->m_Visible = 1;
    const QString dlgno = p.GetParam(QStringLiteral("dlgno"));
    cmd->m_DlgNo = dlgno.isEmpty() ? 1 : numberOf(dlgno);
    // The four names left out here steer this method itself; all other parameters are handed to
    // the dialog.
    for (auto it = p.params.constBegin(); it != p.params.constEnd(); ++it) {
        if (it.key() == QLatin1String("dlgno") || it.key() == QLatin1String("cmdno") ||
            it.key() == QLatin1String("next") || it.key() == QLatin1String("nochange"))
            continue;
        cmd->m_Params.insert(it.key(), it.value());
    }
    m_App->configuration.AddCommand(m_App->m_pEntry, cmd);
    auto action = std::make_shared<CActionDef>();
    action->m_Id = QStringLiteral("_Process%1-1").arg(n);
    action->m_Now = cmd->m_Id;
    // This action leaves the new dialog: when it reports event cmdno, or 1 if none is given, the
    // wizard goes on to the command named in next.
    const QString cmdno = p.GetParam(QStringLiteral("cmdno"));
    action->m_CmdNo = cmdno.isEmpty() ? 1 : numberOf(cmdno);
    action->m_Next = p.GetParam(QStringLiteral("next"));
    m_App->configuration.AddAction(m_App->m_pEntry, action);
    // The jump links event 10 of the current command to the new dialog. It has to be registered
    // before event 10 is posted, or the event would find no action that leads there.
    if (!flagOf(p.GetParam(QStringLiteral("nochange")))) {
        auto jump = std::make_shared<CActionDef>();
        jump->m_Id = QStringLiteral("_Process%1-2").arg(n);
        jump->m_Now = m_App->GetCurrentCommand();
        jump->m_CmdNo = 10;
        jump->m_Next = cmd->m_Id;
        m_App->configuration.AddAction(m_App->m_pEntry, jump);
        if (m_App->postEvent) m_App->postEvent(10);
    }
    return 1;
}

int CSetupExecuter::RunProgram(const QString& program, const QStringList& arguments,
                               const QString& folder, int, bool wait)
{
    // A program that is not waited for has no exit code yet, so a successful start is reported as
    // 259. Step does not treat that value as a failure, because it tests for a nonzero code only
    // after waiting.
    if (!wait) {
        qint64 pid = 0;
        return QProcess::startDetached(program, arguments, folder, &pid) ? 259 : -1;
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // The start may take up to 30 seconds, but the run itself has no limit, since an installer may
    // work for long. A crash gets its own value because the exit code means nothing then.
    if (!process.waitForStarted(30000)) return kNotStarted;
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : kCrashed;
}

// Runs one step and returns the code setupItem acts on: 1 to continue, 3, 8 or 9 to end the list,
// and -100 when a nested list has left its result in m_NestedResult.
int CSetupExecuter::Step(CUpdateProcess& p, int& next, int count)
{
    CUpdaterLog& log = m_App->log;
    const int n = p.number;
    const QString& type = p.EntryType;

    if (type == QLatin1String("Execute")) {
        if (p.Parameter.isEmpty()) return 1;
        CTokenReader reader(p.Parameter);
        const QString programText = reader.NextToken();
        const QStringList arguments = QProcess::splitCommand(reader.Rest());
        // The program must resolve to a path and be known as verified before anything is started.
        // Only the program text is resolved; the arguments are passed on as written.
        const QString program = m_App->ResolveUpdatePath(programText);
        if (program.isEmpty() || !m_App->IsVerifiedFile(program))
            return Fail(p, QStringLiteral(
                               "[%1] Refused to run a file the update list does not vouch for:%2")
                               .arg(n)
                               .arg(programText));
        // The step runs in the setup folder and blocks until the program ends, unless the step
        // says nowait.
        const int rc = RunProgram(program, arguments, m_Folder,
                                  p.show == QLatin1String("hide") ? 3 : 0, !p.nowait);
        log.Trace(QStringLiteral("[%1] Executed:RC=%2:Cmd='%3'").arg(n).arg(rc).arg(p.Parameter));
        if (rc == kNotStarted)
            return Fail(p, QStringLiteral("[%1] Exec fail:%2").arg(n).arg(p.Parameter));
        if (rc == kCrashed)
            return Fail(p, QStringLiteral("[%1] Exec crashed:%2").arg(n).arg(p.Parameter));
        // A program that was waited for and did not end with 0 failed its part of the update.
        if (!p.nowait && rc != 0)
            return Fail(
                p,
                QStringLiteral("[%1] Exec error:RC=%2:Cmd='%3'").arg(n).arg(rc).arg(p.Parameter));
        return 1;
    }
    if (type == QLatin1String("CallDLL")) {
        const QString file = m_App->ResolveUpdatePath(p.LocalFilePath);
        if (file.isEmpty() || !m_App->IsVerifiedFile(file))
            return Fail(p,
                        QStringLiteral("[%1] Could not load DLL:%2").arg(n).arg(p.LocalFilePath));
        CLibraryHandle library;
        // The cause is logged here as fatal, so Fail gets an empty message and adds no second
        // line.
        if (library.Load(file) != 0) {
            log.Fatal(QStringLiteral("[%1] Could not load DLL:%2").arg(n).arg(p.LocalFilePath));
            return Fail(p, QString());
        }
        using Fn = int (*)();
        auto fn = reinterpret_cast<Fn>(library.GetProc(p.Parameter.toLatin1().constData()));
        if (!fn) {
            log.Fatal(QStringLiteral("[%1] Not found DLL-func:%2() in %3.")
                          .arg(n)
                          .arg(p.Parameter, p.LocalFilePath));
            return Fail(p, QString());
        }
        // The library function is called inside this log statement, so the statement cannot be
        // dropped or made conditional without losing the call. Its return value is only logged and
        // does not decide whether the step succeeds.
        log.Trace(QStringLiteral("[%1] Called DLL-func:%2() in %3:Ret=%4")
                      .arg(n)
                      .arg(p.Parameter, p.LocalFilePath)
                      .arg(fn()));
        return 1;
    }
    if (type == QLatin1String("Delete")) {
        if (p.LocalFilePath.isEmpty()) return 1;
        const QString path = m_App->ResolveUpdatePath(p.LocalFilePath);
        if (path.isEmpty())
            return Fail(p, QStringLiteral("[%1] Path outside the install folder:%2")
                               .arg(n)
                               .arg(p.LocalFilePath));
        const QFileInfo info(path);
        // exists() follows links, so a link whose target is gone would look missing; the extra
        // isSymLink() test makes sure such a link is still deleted.
        if (!info.exists() && !info.isSymLink()) {
            log.Warng(QStringLiteral("[%1] File not found:File=%2").arg(n).arg(p.LocalFilePath));
            return 1;
        }
        // The journal entry is made before the removal, and a failed entry stops the step with the
        // original still in place. A folder that is not empty stays, because rmdir removes only
        // empty ones, and the step still passes.
        if (info.isDir() && !info.isSymLink()) {
            if (!m_App->journal.SaveRemovedFolder(path)) return Fail(p, QString());
            QDir().rmdir(path);
        } else if (!m_App->journal.Save(path) || !QFile::remove(path)) {
            log.Warng(QStringLiteral("[%1] CSetupExecuter::setupItem:Remove error:%2")
                          .arg(n)
                          .arg(p.LocalFilePath));
            return Fail(p, QString());
        }
        log.Trace(QStringLiteral("[%1] Deleted %2").arg(n).arg(p.LocalFilePath));
        return 1;
    }
    if (type == QLatin1String("Move")) {
        if (p.LocalFilePath.isEmpty()) return 1;
        const QString source = m_App->ResolveUpdatePath(p.LocalFilePath);
        const QString target = m_App->ResolveUpdatePath(p.Parameter);
        if (source.isEmpty() || target.isEmpty())
            return Fail(p, QStringLiteral("[%1] Path outside the install folder:%2->%3")
                               .arg(n)
                               .arg(p.LocalFilePath, p.Parameter));
        // The mark is read while the file is still at its old path, because the lookup goes by
        // path.
        const bool verified = m_App->IsVerifiedFile(source);
        CInstallJournal& journal = m_App->journal;
        // Both ends are saved before anything moves, the source because it disappears and the
        // target because it may be overwritten. The chain stops at the first failure, so no file
        // is moved without a complete record.
        bool ok = journal.Save(source) && journal.MakePath(QFileInfo(target).absolutePath()) &&
                  journal.Save(target);
        // QFile::rename does not overwrite, so an existing target has to go first. The path
        // comparison keeps a move onto itself from deleting the only copy.
        if (ok && QFileInfo::exists(target) && source != target) ok = QFile::remove(target);
        // If the rename fails, the file is copied and the source is deleted only after the copy
        // has succeeded.
        if (ok && !QFile::rename(source, target))
            ok = QFile::copy(source, target) && QFile::remove(source);
        if (!ok) {
            log.Warng(QStringLiteral("[%1] File move error=[%2]%3")
                          .arg(n)
                          .arg(2)
                          .arg(QStringLiteral("%1->%2").arg(p.LocalFilePath, p.Parameter)));
            return Fail(p, QString());
        }
        // The mark follows the file to its new path, so a later step can run or register it there.
        // A file that was not verified gains nothing by being moved.
        if (verified) m_App->AddVerifiedFile(target);
        log.Trace(
            QStringLiteral("[%1] File moved:%2->%3").arg(n).arg(p.LocalFilePath, p.Parameter));
        return 1;
    }
    if (type == QLatin1String("ChangeMode")) {
        if (!p.Parameter.isEmpty()) m_Mode = numberOf(p.Parameter);
        return 1;
    }
    if (type == QLatin1String("ChangeDialog")) return ChangeDialog(p);
    if (type == QLatin1String("Terminate")) {
        // The parameter holds class, title and timeout separated by commas: "MainWnd,Editor,30"
        // looks for that class and title with a timeout of 30. With neither class nor title there
        // is no target and the step passes.
        CTokenReader reader(p.Parameter, QStringLiteral(","));
        const QString cls = reader.NextToken();
        const QString title = reader.NextToken();
        const int timeout = numberOf(reader.NextToken());
        if (cls.isEmpty() && title.isEmpty()) return 1;
        log.Trace(QStringLiteral("[%1] Close Process %2,%3").arg(n).arg(cls, title));
        if (CProcessHelper(&log).CloseByWindow(cls, title, timeout) == CProcessHelper::Refused)
            return Fail(p, QStringLiteral("[%1] The program refused to close:%2").arg(n).arg(cls));
        return 1;
    }
    if (type == QLatin1String("Control")) {
        const int r = Control(p);
        if (r == 4) {
            // The list continues behind the entry that JumpTo names, counted from 0: 4 continues
            // at position 5, and -1 gives 0, which restarts the list. Anything lower is set to
            // count, which ends the list, as does a position beyond its end.
            next = numberOf(p.GetParam(QStringLiteral("JumpTo"))) + 1;
            if (next < 0) next = count;
            return 1;
        }
        // Skip has no further effect and becomes 1. The codes 3, 8 and 9 pass through without
        // setting m_Failed, which is how setupItem tells a Control "error" from a failed step.
        return r == 2 ? 1 : r;
    }
    if (type == QLatin1String("Process")) {
        if (!p.hasProcesses) return 1;
        log.Trace(QStringLiteral("[%1] Exec Processes").arg(n));
        // The nested result travels in a member because the return value is needed for the -100
        // marker. Deeper lists write the same member, but this assignment happens after they have
        // returned, so the value belongs to this list.
        m_NestedResult = setupItem(p.processes);
        return -100;
    }
    if (type == QLatin1String("PutFile")) {
        const QString path = m_App->ResolveUpdatePath(p.LocalFilePath);
        if (path.isEmpty())
            return Fail(p, QStringLiteral("[%1] Path outside the install folder:%2")
                               .arg(n)
                               .arg(p.LocalFilePath));
        QFile file(path);
        // Text is appended, so existing content stays. The journal saves the old state before the
        // file is opened, because opening it for writing may already create it.
        if (!m_App->journal.Save(path) || !file.open(QIODevice::WriteOnly | QIODevice::Append) ||
            file.write(p.Parameter.toUtf8()) < 0) {
            log.Error(QStringLiteral("[%1] File put error(%2):%3.")
                          .arg(n)
                          .arg(p.LocalFilePath, file.errorString()));
            return Fail(p, QString());
        }
        log.Trace(QStringLiteral("[%1] Put File(%2).").arg(n).arg(p.LocalFilePath));
        return 1;
    }
    if (type == QLatin1String("MessageBox")) {
        // The text of the step is the fallback: it is shown when no file is named or the file
        // cannot be read. From a file at most 4000 bytes are taken. The step passes in every case,
        // even if nothing is shown.
        QString text = p.Parameter;
        if (!p.LocalFilePath.isEmpty()) {
            const QString path = m_App->ResolveUpdatePath(p.LocalFilePath);
            QFile file(path);
            if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(file.read(4000));
            else
                log.Error(QStringLiteral("[%1] Put MessageBox error(%2):%3.")
                              .arg(n)
                              .arg(p.LocalFilePath, file.errorString()));
        }
        if (!text.isEmpty()) {
            log.Trace(QStringLiteral("[%1] Put MessageBox(%2).").arg(n).arg(text));
            m_App->showMessage(text, QStringLiteral("Orvanta オンライン アップデート"),
                               QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Information, true);
        }
        return 1;
    }
    if (type == QLatin1String("RegistrySet") || type == QLatin1String("RegistryDelete")) {
        const QString key = p.GetParam(QStringLiteral("Key"));
        if (key.isEmpty()) return 1;
        if (!RegistryKeyAllowed(key))
            return Fail(
                p, QStringLiteral("[%1] Registry key outside the suite's keys:%2").arg(n).arg(key));
        CUpdaterRegistry reg;
        // The old value has to be recorded before it is changed or deleted; if that fails, the
        // registry is left untouched.
        if (!m_App->journal.SaveRegistryValue(key))
            return Fail(p, QStringLiteral("[%1] Registry journal error:%2").arg(n).arg(key));
        if (type == QLatin1String("RegistryDelete")) {
            reg.DeleteValueAt(key);
            return 1;
        }
        // Quotes mark a string: "abc" in quotes is stored as the text abc, while an unquoted value
        // is stored as a number. The length test is needed because a lone quote both starts and
        // ends with a quote.
        const QString value = p.GetParam(QStringLiteral("Value"));
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            reg.SetStringAt(key, value.mid(1, value.size() - 2));
        else
            reg.SetDwordAt(key, static_cast<uint32_t>(numberOf(value)));
        return 1;
    }
    if (type == QLatin1String("RegisterDll") || type == QLatin1String("UnregisterDll")) {
        const bool un = type == QLatin1String("UnregisterDll");
        // Reads DllFile, then DllFile1 up to DllFile99, and stops at the first empty one, so a gap
        // in the numbering hides the entries behind it.
        for (int index = 0; index <= 99; ++index) {
            const QString name =
                index == 0 ? QStringLiteral("DllFile") : QStringLiteral("DllFile%1").arg(index);
            const QString file = p.GetParam(name);
            if (file.isEmpty()) break;
            log.Trace(QStringLiteral("[%1] Exec %2(%3)").arg(n).arg(type).arg(index));
            const QString path = m_App->ResolveUpdatePath(file);
            // Loading a library runs its code: registration takes only what this update
            // brought and the signed list vouches for.
            if (!un && (path.isEmpty() || !m_App->IsVerifiedFile(path)))
                return Fail(
                    p, QStringLiteral(
                           "[%1] Refused to register a file the update list does not vouch for:%2")
                           .arg(n)
                           .arg(file));
            // Only unregistering gets here with an empty path. It is given 3, the same code as a
            // library that cannot be loaded.
            const int code = path.isEmpty() ? 3 : RegisterServerDll(path, un);
            // The first failure ends the step, and the libraries after it are not tried, even when
            // noerror turns the failure into a 1.
            if (code != 0)
                return Fail(p, QStringLiteral("[%1] Error %2(%3):Error=%4")
                                   .arg(n)
                                   .arg(type)
                                   .arg(index)
                                   .arg(code));
        }
        return 1;
    }
    // An unknown step type does nothing and passes, so the rest of the list still runs.
    return 1;
}

}  // namespace liveupgrade
