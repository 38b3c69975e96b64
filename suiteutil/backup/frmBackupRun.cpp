// The OK command of the backup window: the checks before a job, the jobs it runs or hands to
// the other programs and to the take-over driver, and the collection of older ledger archives.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "suiteutil/app/TakeOverApps.h"
#include "suiteutil/app/frmDataConv0.h"
#include "suiteutil/app/frmDataConv22.h"
#include "suiteutil/app/frmDataConv3.h"
#include "suiteutil/app/frmDataConv5.h"
#include "suiteutil/app/frmDataConv6.h"
#include "suiteutil/app/frmMsg.h"
#include "suiteutil/app/frmPassword.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/KakeiOld.h"
#include "suiteutil/backup/OldItems.h"
#include "suiteutil/backup/frmBackup.h"
#include "suiteutil/backup/frmRecovKakeiName.h"
#include "suiteutil/backup/frmSelKenkouCsvPerson.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basAutoBack.h"
#include "suiteutil/data/basFileControl.h"
#include "suiteutil/data/basOleRequest.h"

namespace suiteutil::backup {

using namespace common::basModalShow;

// Carries the OK command of the window from check to closing message. cmdOkClick lets FncCheckRun
// test the choices and question the user, then gives the folder to runJob, which picks one job by
// tab and area: a backup or restore function, a call into another program, or the take-over
// driver. Both steer by the same window state: the tab, the area, the boxes, the radio buttons and
// the file list. runJob indexes its lists by selections it does not test again, so the check has
// to pass first. The buttons for older ledger archives work apart from this path, on a collection
// folder and the list that shows it.
int16_t frmBackup::passwordCheck(const QString& name, uint8_t flag, const QString& stored)
{
    // Nothing but a flag of exactly 1 brings up the dialog; with another value the stored password
    // is not looked at and the item counts as open.
    if (flag != 1) return 0;
    frmPassword dialog(this);
    dialog.setProKakeiNm(name);
    dialog.setProKakeiPass(stored);
    dialog.SubSetForm(this);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.exec();
    // Here 1 means refused and 0 means go on, the reverse of FncCheckRun, where 0 stops the job.
    // Callers therefore compare with 1 and return 0 themselves.
    return dialog.outcome() == 0 ? 0 : 1;
}

// Tests run from the general to the particular: the file, the ledger limit, then the rules of the
// area. Each failing test shows its own message and returns 0, so cmdOkClick can stop silently.
int16_t frmBackup::FncCheckRun()
{
    const bool restore = m_tabNo != 1;
    // The older ledger's take-over on tab 3 is exempt, because runJob passes no file name to that
    // job. The other restores need a selected row.
    if (restore && !(m_tabNo == 3 && m_kinouNo == AreaLedger) && lstFileNm->currentRow() < 0) {
        FncMsgBox(msg::kChooseFile);
        return 0;
    }
    // Five ledgers are the limit, and the count is that of the box. With four entries a new ledger
    // may still be added as the fifth; with five the target is switched back to an existing ledger
    // and the user has to press OK again.
    if (restore && m_kinouNo == AreaLedger && optRec[1]->isChecked() && cboKakeiNm->count() >= 5) {
        FncMsgBox(msg::kFiveLedgers);
        chooseRec(0);
        return 0;
    }
    // A yes becomes -1 and anything else 0, so the answer serves both as this method's return
    // value and as a condition.
    const auto yes = [](const QString& q) { return FncMsgBox(q, vbYesNo) == vbYes ? -1 : 0; };
    switch (m_kinouNo) {
        case AreaGifts:
        case AreaAddress:
            // Without a visible address book box there is no book to choose, so the job goes ahead
            // without a question.
            if (!cboAddressNm->isVisible()) return -1;
            if (m_tabNo == 1) {
                if (cboAddressNm->currentIndex() < 0) {
                    FncMsgBox(msg::kChooseAddress);
                    return 0;
                }
                return int16_t(yes(msg::FncCreateQuestion(m_dirName, QStringLiteral("住所録"))));
            }
            {
                // An older social book's file is taken over by the social book itself, into
                // the chosen or the next book, without a question of the window's own.
                const QString file = lstFileNm->currentItem()
                                         ? lstFileNm->currentItem()->text().toUpper()
                                         : QString();
                // The name was put in upper case above, so otu.zip matches as well. This test has
                // to stand before the book tests below, which would otherwise ask about a new book
                // or insist on a selected one.
                if (file == QStringLiteral("OTU.CSV") || file == QStringLiteral("OTU.ZIP"))
                    return -1;
            }
            // A new book needs a confirmation and no selection. Restoring into an existing one
            // needs a selection, and this method asks nothing more about it.
            if (!optRec[0]->isChecked()) return int16_t(yes(msg::kNewAddress));
            if (cboAddressNm->currentIndex() < 0) {
                FncMsgBox(msg::kChooseAddress);
                return 0;
            }
            return -1;
        case AreaDiary: {
            if (m_tabNo == 3) return -1;
            const int i = cboNikkiNm->currentIndex();
            // This range test also protects runJob, which reads m_nikki at the box's current index
            // without looking again.
            if (i < 0 || i >= m_nikki.size()) {
                FncMsgBox(msg::kChooseDiary);
                return 0;
            }
            // The password as the diary holds it now: one set in the daily log while this window
            // stood open is asked for too.
            uint8_t passWordFlg = 0;
            QString passWord;
            SubGetNikkiPass(m_nikki[i].KazokuFlg, m_nikki[i].NikkiCd, &passWordFlg, &passWord);
            // The password comes before the split between restore and backup, so overwriting a
            // diary asks for it just as copying it does. The year below matters to a backup alone.
            if (passwordCheck(m_nikki[i].NikkiNm, passWordFlg, passWord) == 1) return 0;
            if (m_tabNo == 2) return -1;
            if (cboNikkiNendo->currentText().trimmed().isEmpty()) {
                FncMsgBox(msg::kChooseYear);
                return 0;
            }
            return int16_t(yes(msg::FncCreateQuestion(m_dirName, QStringLiteral("年度"))));
        }
        case AreaHealth:
            // The same box serves backup and restore; the tab decides the wording of the message.
            // runJob later uses this index on m_kenkou.
            if (cboKenkouNm->currentIndex() < 0) {
                FncMsgBox(m_tabNo == 1 ? msg::kChooseFamily : msg::kChooseHealth);
                return 0;
            }
            if (m_tabNo == 1)
                return int16_t(yes(msg::FncCreateQuestion(m_dirName, QStringLiteral("家族"))));
            return -1;
        case AreaLedger: {
            if (m_tabNo == 3) return -1;
            const int i = cboKakeiNm->currentIndex();
            // The password as the ledger list holds it now: one set in the ledger program while
            // this window stood open is asked for too.
            const auto password = [&]() -> bool {
                // The index is used untested here, so the lambda may be called only after i has
                // been checked against m_ledgers. Both calls below keep to that order.
                const LedgerRow& l = m_ledgers[i];
                // The rows are matched by KakeiCd and not by position, since the freshly read list
                // may be ordered or filled differently from the one the window holds.
                for (const LedgerRow& now : FncReadLedgers()) {
                    if (now.KakeiCd == l.KakeiCd)
                        return passwordCheck(l.KakeiNm, now.PasswordFlg, now.KakeiPass) != 1;
                }
                return true;
            };
            if (m_tabNo == 1) {
                if (i < 0 || i >= m_ledgers.size()) {
                    FncMsgBox(msg::kChooseLedgerName);
                    return 0;
                }
                if (!password()) return 0;
                if (cboKakeiNendo->currentText().trimmed().isEmpty()) {
                    FncMsgBox(msg::kChooseYear);
                    return 0;
                }
                // A normal backup ends with this question. The CSV kind goes on below, since it
                // needs a file name too.
                if (optFileType[0]->isChecked())
                    return int16_t(yes(msg::FncCreateQuestion(m_dirName, QStringLiteral("年度"))));
                if (!yes(m_dirName +
                         QStringLiteral(" に選択した年度の\r\nＣＳＶファイルを作成します。")))
                    return 0;
                if (txtKakeiCsvNm->text().trimmed().isEmpty()) {
                    FncMsgBox(msg::kNameTheCsv);
                    return 0;
                }
                // Any value but 0 lets the job run, as cmdOkClick compares with 0 alone; the 1 is
                // handled there just like -1.
                return 1;
            }
            // A new ledger overwrites nothing, so it takes a plain confirmation and neither
            // selection nor password. An existing one needs all three: a valid row, its password
            // and a yes to being replaced.
            if (!optRec[0]->isChecked()) return int16_t(yes(msg::kNewLedger));
            if (i < 0 || i >= m_ledgers.size()) {
                FncMsgBox(msg::kChooseLedger);
                return 0;
            }
            if (!password()) return 0;
            return int16_t(yes(msg::FncReplaceLedgerQuestion(cboKakeiNm->currentText().trimmed())));
        }
        default:
            if (m_tabNo == 1)
                return int16_t(
                    yes(m_dirName +
                        QStringLiteral(" に選択した機能の\r\nバックアップファイルを作成します。")));
            return -1;
    }
}

// An empty result means the job may go on. That is also the answer for an area without an owning
// deliverable; otherwise the tab supplies the word for the action that the refusal names.
QString frmBackup::ownerRefusal(int16_t area) const
{
    const QString deliverable = FncOwnerDeliverable(area);
    if (deliverable.isEmpty()) return {};
    return JobJournal::FncRefusalWhileRunning(
        {deliverable}, m_tabNo == 1 ? QStringLiteral("バックアップ") : QStringLiteral("リカバリ"));
}

// Gives the jobs their way to talk to the user, so that they need no window of their own. The name
// callback holds this window's pointer, so the returned object must not outlive the window.
BackupUi frmBackup::jobUi()
{
    BackupUi ui;
    ui.msgBox = [](const QString& text, int32_t buttons) { return FncMsgBox(text, buttons); };
    // The request travels both ways: its values fill the dialog, and the name, trimmed, and the
    // date are written back into it when the dialog closes. The other fields stay as the job set
    // them.
    ui.askRecovName = [this](RecovNameRequest& r) {
        frmRecovKakeiName dialog(this);
        dialog.setPNendo(r.nendo);
        dialog.setPKname(r.name);
        dialog.setPKNameEdit(r.nameEdit);
        dialog.setPKDateEdit(r.dateEdit);
        dialog.setPSdate(r.sdate);
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
        dialog.exec();
        r.name = dialog.pKname().trimmed();
        r.sdate = dialog.pSdate();
    };
    return ui;
}

// Returns true when the job reports success. On false cmdOkClick shows no closing message, so a
// branch that stops has to have told the user itself or through the job's callbacks.
bool frmBackup::runJob(const QString& folder)
{
    const BackupUi ui = jobUi();
    const QString file = lstFileNm->currentItem() ? lstFileNm->currentItem()->text() : QString();
    // Without a selected row the file name is empty and the item is 0. That is normal for a backup
    // and for the older ledger's take-over, which use neither.
    const int item =
        lstFileNm->currentItem() ? lstFileNm->currentItem()->data(Qt::UserRole).toInt() : 0;
    // Nothing is backed up or restored while a program that uses the item runs, in any account.
    // The ledger's CSV and the older versions' take-overs are the programs' own work (the
    // utility hands them to the program's class, which checks what it holds open).
    const bool programsJob =
        m_tabNo == 3 || (m_kinouNo == AreaLedger && m_tabNo == 1 && optFileType[1]->isChecked());
    // The owner is looked for at this point, after the questions of FncCheckRun, so a program
    // started while a question stood open is still noticed.
    if (!programsJob) {
        const QString refusal = ownerRefusal(m_kinouNo);
        if (!refusal.isEmpty()) {
            FncMsgBox(refusal);
            return false;
        }
    }
    if (m_tabNo == 1) {
        switch (m_kinouNo) {
            case AreaAddress:
                return FncBackupAddress(folder, cboAddressNm->currentData().toInt(),
                                        cboAddressNm->currentText(), ui);
            case AreaDiary: {
                // FncCheckRun has already refused an index outside the list, which is what makes
                // this access valid.
                const NikkiListRec& n = m_nikki[cboNikkiNm->currentIndex()];
                return FncBackupNikki(folder, FncNikkiFolder(n.KazokuFlg, n.NikkiCd), n.NikkiNm,
                                      cboNikkiNendo->currentText().trimmed(), ui);
            }
            case AreaHealth: {
                const KenkouListRec& k = m_kenkou[cboKenkouNm->currentIndex()];
                return FncBackupKenkou(folder, FncKenkouFolder(k.KazokuFlg, k.KenkouCd), k.KenkouNm,
                                       ui);
            }
            case AreaLedger:
                if (optFileType[1]->isChecked()) return makeKakeiCsv(folder);
                return FncBackupKakei(folder, int16_t(cboKakeiNm->currentData().toInt()),
                                      cboKakeiNm->currentText(),
                                      cboKakeiNendo->currentText().trimmed(), ui);
            default: {
                // Items are numbered from 1 while the boxes count from 0: with boxes 0 and 3
                // marked the list becomes 1, 4.
                QList<int> items;
                for (int i = 0; i < 12; ++i)
                    if (chkMenuSub[i]->isChecked()) items << i + 1;
                return FncBackupItems(folder, m_kinouNo, items, ui);
            }
        }
    }
    // The older ledger's conversion runs in the ledger program itself, started or running.
    if (m_tabNo == 3 && m_kinouNo == AreaLedger && !oldCsv()) {
        // The job builds the command text and calls back with it; the callback makes the call into
        // the ledger program and returns whether it succeeded.
        const bool ok =
            FncRecoverOldVerKakei(optRec[0]->isChecked(), ui, [this](const QString& command) {
                // The conversion of every year can take long while this window waits in the
                // call: the busy window and the hourglass say so.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                basOleRequest::SubSetOleBusyMsg();
                frmMsg busy(this);
                busy.setWindowTitle(QStringLiteral("旧データの読込中"));
                busy.setMsg(QStringLiteral("旧バージョンデータの読み込み中"));
                busy.setMsg2(QStringLiteral(
                    "データ量によって時間がかかりますので、しばらくお待ちください。"));
                busy.show();
                // The busy window has to be painted before the blocking call, which leaves it no
                // chance to draw itself. User input is held back so that a click cannot start
                // something else in between.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                const bool called = TakeOverApps::FncCall(QStringLiteral("homeledger"),
                                                          QStringLiteral("clsKakeibo"),
                                                          QStringLiteral("BackUpShow"), command);
                busy.close();
                // Override cursors are stacked, so this has to match the one set before the call,
                // whatever the call returned.
                QApplication::restoreOverrideCursor();
                return called;
            });
        if (ok) {
            basAutoBack::FncPackAndClearMarker(QStringLiteral("kakeibo.mdb"), utility().DataRoot,
                                               utility().KakeiPath, {});
            fillCombos();
            // The refilled list chose its active ledger; this tab still offers the new ledger
            // alone (a sixth is refused by the check of the next run).
            optRec[1]->setChecked(true);
            // Set by hand after fillCombos: the existing-ledger choice and its box are closed
            // again, leaving the new ledger as the target for another run.
            optRec[0]->setEnabled(false);
            cboKakeiNm->setEnabled(false);
        }
        return ok;
    }
    // The order of these tests matters. The older ledger has left above, areas up to AreaLifePlan
    // go through the driver, CSV files go to their program, and what remains of tab 3 falls to
    // FncRecoverOldFamily. The comparison depends on the numeric order of the area values.
    if (m_tabNo == 3 && !oldCsv() && m_kinouNo <= AreaLifePlan)
        return recoverOldItems(folder, file, item);
    if (m_tabNo == 3 && oldCsv()) return recoverOldCsv(folder, file, item);
    if (m_tabNo == 3) return FncRecoverOldFamily(folder, file, ui);
    switch (m_kinouNo) {
        case AreaAddress: {
            int32_t code = 0;
            // Code 0 asks for a new book; the job then hands back the code of the book through the
            // last argument.
            const bool ok = FncRecoverAddress(
                folder, file, optRec[0]->isChecked() ? cboAddressNm->currentData().toInt() : 0, ui,
                &code);
            // A new book is added to the box under the name in the file name's first brackets:
            // X(Home).zip gives Home. A file name without an opening bracket gives an empty entry.
            if (ok && !optRec[0]->isChecked())
                cboAddressNm->addItem(file.section(u'(', 1).section(u')', 0, 0), code);
            return ok;
        }
        case AreaDiary: {
            const NikkiListRec& n = m_nikki[cboNikkiNm->currentIndex()];
            return FncRecoverNikki(folder, file, FncNikkiFolder(n.KazokuFlg, n.NikkiCd), ui);
        }
        case AreaHealth: {
            const KenkouListRec& k = m_kenkou[cboKenkouNm->currentIndex()];
            return FncRecoverKenkou(folder, file, FncKenkouFolder(k.KazokuFlg, k.KenkouCd), ui);
        }
        case AreaLedger: {
            const bool existing = optRec[0]->isChecked();
            // As with the address book, 0 stands for a new ledger and a real code for one to be
            // replaced.
            const bool ok = FncRecoverKakei(
                folder, file, existing ? int16_t(cboKakeiNm->currentData().toInt()) : int16_t(0),
                cboKakeiNm->currentText(), ui);
            if (ok) {
                // Refilling the box may change its selection, so the row is remembered and put
                // back for a replaced ledger. After a new ledger the selection made by fillCombos
                // stands.
                const int keep = cboKakeiNm->currentIndex();
                fillCombos();
                if (existing) cboKakeiNm->setCurrentIndex(keep);
                // setChecked raises no clicked signal, so the box is enabled and kakeiNmClick
                // called directly to bring the dependent controls in line with the new selection.
                optRec[0]->setChecked(true);
                cboKakeiNm->setEnabled(true);
                kakeiNmClick();
            }
            return ok;
        }
        default:
            return FncRecoverItems(folder, m_kinouNo, item, ui);
    }
}

bool frmBackup::makeKakeiCsv(const QString& folder)
{
    // The name is cleaned before it is used, so the test for an existing file and the command to
    // the ledger program speak of the same file.
    const QString name = FncFileNameSafe(txtKakeiCsvNm->text().trimmed());
    // Declining to overwrite returns false, which ends the job without a closing message and
    // leaves the file as it was.
    if (QFileInfo::exists(folder + name) &&
        FncMsgBox(folder +
                      QStringLiteral(" に同名のファイルがあります。\r\n上書きしてよろしいですか？"
                                     "\n\nﾌｧｲﾙ名：") +
                      folder + name,
                  vbYesNo) != vbYes)
        return false;
    // The command is four fields joined by commas: ledger code, year, folder, file name. Ledger 2,
    // year 2023, folder /data/ and name a.csv give 2,2023,/data/,a.csv.
    const QString command = QString::number(cboKakeiNm->currentData().toInt()) + u',' +
                            cboKakeiNendo->currentText().trimmed() + u',' + folder + u',' + name;
    // The window waits in the ledger program's call while the year is written.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    basOleRequest::SubSetOleBusyMsg();
    // The ledger program's end event says whether the file was written; a failure is no
    // success.
    const bool ok =
        TakeOverApps::FncCall(QStringLiteral("homeledger"), QStringLiteral("clsKakeibo"),
                              QStringLiteral("MakeCsv"), command);
    QApplication::restoreOverrideCursor();
    return ok;
}

bool frmBackup::recoverOldCsv(const QString& folder, const QString& file, int item)
{
    const OldItemInfo info = SubGetOldItemInfo(m_kinouNo, item, 1);
    // The fields that all three programs receive: folder, file and the last character of the
    // version text. Each branch appends its own fields, so their order has to stay as it is.
    const QString head = folder + u',' + file + u',' + info.version.right(1);
    basOleRequest::SubSetOleBusyMsg();
    if (m_kinouNo == AreaGifts) {
        int32_t addressCd = 0;
        // The target is the chosen book's code, or the next code when a new book is wanted.
        if (optRec[0]->isChecked()) addressCd = cboAddressNm->currentData().toInt();
        if (optRec[1]->isChecked()) addressCd = FncNextAddressCd();
        return TakeOverApps::FncCall(QStringLiteral("socialbook"), QStringLiteral("clsOtukiai"),
                                     QStringLiteral("CsvConvertStart"),
                                     head + u',' + QString::number(addressCd));
    }
    if (m_kinouNo == AreaDaily) {
        int32_t personCd = 0;
        QString personNm;
        // Health data belongs to a person, so this kind needs both a registered family member and
        // a name from the file. Other daily-log files send 0 and an empty name, which ends the
        // command in ",0,".
        if (info.description.contains(QStringLiteral("健康"))) {
            if (cboKenkouNm->count() == 0) {
                FncMsgBox(msg::kRegisterFamilyFirst);
                return false;
            }
            if (cboKenkouNm->currentIndex() < 0) {
                FncMsgBox(msg::kChooseHealthName);
                return false;
            }
            personCd = cboKenkouNm->currentData().toInt();
            // Two people are matched here: personCd is the member registered in this program,
            // personNm the name under which the rows stand in the older file.
            personNm = FncSelCsvPerson(folder, file);
            if (personNm.isEmpty()) return false;
        }
        return TakeOverApps::FncCall(QStringLiteral("dailylog"), QStringLiteral("clsNikka"),
                                     QStringLiteral("CsvConvertStart"),
                                     head + u',' + QString::number(personCd) + u',' + personNm);
    }
    // The remaining areas go to the organizer. They have no book or person to choose, so the last
    // field is a fixed 0.
    return TakeOverApps::FncCall(QStringLiteral("organizer"), QStringLiteral("clsSeiri"),
                                 QStringLiteral("CsvConvertStart"), head + QStringLiteral(",0"));
}

QString frmBackup::FncSelCsvPerson(const QString& folder, const QString& file)
{
    const QStringList names = FncReadCsvPersons(folder + file);
    if (names.isEmpty()) {
        FncMsgBox(msg::kNoCsvData);
        return {};
    }
    std::unique_ptr<frmSelKenkouCsvPerson> dialog(
        common::WindowRegistry::CreateAs<frmSelKenkouCsvPerson>(
            QStringLiteral("frmSelKenkouCsvPerson"), this));
    if (!dialog) return {};
    // The table is counted from 1, so an empty entry fills place 0 and the number passed leaves it
    // out: two names make a list of three entries with a count of 2.
    dialog->SetPersonTbl(QStringList{QString()} + names, int(names.size()));
    dialog->exec();
    return dialog->ProPersonNm();
}

bool frmBackup::recoverOldItems(const QString& folder, const QString& file, int item)
{
    const QString work = FncPrepareOldItems(m_kinouNo, folder, file, jobUi());
    // Declared before the driver and therefore destroyed after it, on each way out of the method.
    // The driver is gone by the time the work folder is dealt with.
    const WorkFolderCleanup cleanup(work);
    if (work.isEmpty()) return false;
    const OldItemInfo info = SubGetOldItemInfo(m_kinouNo, item, 0);
    int32_t addressCd = 0;
    if (m_kinouNo == AreaGifts)
        addressCd =
            optRec[0]->isChecked() ? cboAddressNm->currentData().toInt() : FncNextAddressCd();
    // Turns the area, the prepared folder and the version into the function number and command
    // that the driver is started with below.
    const OldHandOver h = FncOldDataHandOver(m_kinouNo, work, info.version.right(1), file.toLower(),
                                             info.cvtFlg, addressCd);
    // The driver raises ConvertEnd before SubCvtStartBK returns; its flag is the job's result.
    std::unique_ptr<frmDataConv0> driver(
        common::WindowRegistry::CreateAs<frmDataConv0>(QStringLiteral("frmDataConv0")));
    if (!driver) return false;
    // Starts true and is combined with each report, so a single failure decides the result: true,
    // false, true ends as false. The lambda may hold the local by reference because the event
    // arrives while this method is still running.
    bool endFlg = true;
    connect(driver.get(), &TakeOverDriver::ConvertEnd, this,
            [&endFlg](bool ok) { endFlg = endFlg && ok; });
    driver->SubCvtStartBK(work, info.version.right(1), h.functionNo, h.command);
    return endFlg;
}

// Button 1 adds an archive to the collection folder, 0 removes the selected one and 2 empties the
// folder. Paths that cancel return early, since the list has not changed.
void frmBackup::oldRecKakeiClick(int index)
{
    const QString folder = FncOldCollectionFolder();
    if (index == 1) {
        QFileDialog CMDialogOpen(this);
        CMDialogOpen.setObjectName(QStringLiteral("CMDialogOpen"));
        CMDialogOpen.setOption(QFileDialog::DontUseNativeDialog);
        CMDialogOpen.setAcceptMode(QFileDialog::AcceptOpen);
        CMDialogOpen.setFileMode(QFileDialog::ExistingFile);
        CMDialogOpen.setDirectory(m_dirName);
        CMDialogOpen.setNameFilter(
            QStringLiteral("家計簿データ圧縮ﾌｧｲﾙ (家計*.lzh 家計*.zip 家計*.LZH 家計*.ZIP)"));
        if (CMDialogOpen.exec() != QDialog::Accepted) return;
        const QString path = CMDialogOpen.selectedFiles().value(0);
        if (path.isEmpty()) return;
        // The window's folder follows the picked file even if the file itself is turned down
        // below, so the next dialog opens at the same place.
        if (QFileInfo(path).absoluteDir().exists()) setFolder(QFileInfo(path).absolutePath());
        const QString name = QFileInfo(path).fileName().toUpper();
        // Comes first in the chain, so that the tests on the name and the copy are reached only by
        // a path that passed as a plain file.
        if (const QString refusal = platform::paths::notPlainFileRefusal(path);
            !refusal.isEmpty()) {
            FncMsgBox(refusal);
        } else if (!QFileInfo(path).isFile()) {
            FncMsgBox(
                QStringLiteral("指定のファイルは存在しません。 選択しなおしてください\r\n\r\n") +
                path);
        } else if (name.startsWith(QStringLiteral("家計簿"))) {
            // This prefix has to be tested before the shorter one below, which it contains:
            // 家計簿2023.ZIP also begins with 家計 and would otherwise be copied as an older archive.
            FncMsgBox(
                QStringLiteral("指定のファイルは旧バージョンの家計簿のバックアップではありません。"
                               "\r\n「Lumora６」のバックアップファイルです。\r\n\r\n") +
                path);
        } else if (name.startsWith(QStringLiteral("家計")) &&
                   (name.endsWith(QStringLiteral("LZH")) || name.endsWith(QStringLiteral("ZIP")))) {
            if (QFileInfo::exists(folder + name) &&
                FncMsgBox(
                    QStringLiteral("リカバリするバックアップファイル一覧に、既に同名のファイルが"
                                   "あります。置換えますか？"),
                    vbOKCancel) != vbOK)
                return;
            FncCopyOldKakeiFile(path);
        } else {
            FncMsgBox(
                QStringLiteral("指定のファイルは旧バージョンの家計簿のバックアップではありません。"
                               "\r\n\r\n") +
                path);
        }
    } else if (index == 0) {
        if (!lstOldRecKakei->currentItem()) {
            FncMsgBox(QStringLiteral("クリアするバックアップファイルを選択してください"));
            return;
        }
        if (!platform::dataroot::removeFile(folder + lstOldRecKakei->currentItem()->text()))
            FncMsgBox(QStringLiteral("クリア処理に失敗しました"));
    } else if (index == 2) {
        if (FncMsgBox(QStringLiteral("リストの情報をすべてクリアします"), vbOKCancel) != vbOK)
            return;
        // Never through a link: one standing there is kept, and told.
        if (!platform::dataroot::removeTree(folder))
            FncMsgBox(QStringLiteral("全クリア処理に失敗しました"));
    }
    // Read again from the folder even after a failed removal, so the list shows what is really
    // there and not what was intended.
    lstOldRecKakei->clear();
    lstOldRecKakei->addItems(SubSetOldKakeiList());
}

void frmBackup::cmdOkClick()
{
    if (FncCheckRun() == 0) return;
    // The job can open dialogs and process events, so both buttons stay disabled until it has
    // ended. runJob returns here on refusals too, which lets the lines at the end enable them
    // again.
    CmdOk->setEnabled(false);
    cmdCancel->setEnabled(false);
    // The jobs join folder and file name by plain concatenation, so the closing slash is needed:
    // /data has to become /data/ before a.csv is added.
    const QString folder = platform::paths::withSlash(m_dirName);
    const bool ok = runJob(folder);
    const bool csv = (m_tabNo == 1 && m_kinouNo == AreaLedger && optFileType[1]->isChecked()) ||
                     (m_tabNo == 3 && oldCsv());
    // After CSV data was read in, the folder named by OrbPath is copied from the data root to the
    // same relative place under the backup folder. This happens before the user is told that the
    // work is done.
    if (ok && csv && m_tabNo == 3)
        basFileControl::FncCopyFolder(utility().DataRoot + utility().OrbPath,
                                      utility().BackupFolder() + utility().OrbPath);
    if (ok) {
        // What was left alone on the way (a link, a FIFO… by a name the job met) is told with
        // the end, naming it.
        const QString refused = platform::recovery::takeRefusedNotice();
        // CSV work has its own texts, made on tab 1 and read on tab 3. For the rest the tab alone
        // decides between backup, restore and older-version restore.
        const QString done = csv            ? (m_tabNo == 1 ? msg::kCsvMade : msg::kCsvRead)
                             : m_tabNo == 1 ? msg::kBackupDone
                             : m_tabNo == 2 ? msg::kRecoverDone
                                            : msg::kOldRecoverDone;
        FncMsgBox(refused.isEmpty() ? done : refused + QStringLiteral("\n\n") + done);
    }
    // Refilled whatever the result, because a take-over that stopped partway may already have
    // added books or people that the boxes have to offer.
    if (m_tabNo == 3 && (m_kinouNo == AreaGifts || m_kinouNo == AreaDaily ||
                         m_kinouNo == AreaRecipes || m_kinouNo == AreaFamily))
        fillCombos();
    // A backup writes into the folder on show, so its file list is read again, after a failure as
    // well.
    if (m_tabNo == 1) SubSetFileList();
    if (m_tabNo == 2 && m_kinouNo == AreaFamily) fillCombos();
    CmdOk->setEnabled(true);
    cmdCancel->setEnabled(true);
}

}  // namespace suiteutil::backup
