/*
 * Drives the take-over of an older installation's data as a small state machine. SubCvtStart and
 * SubCvtStartBK set up the shared UtilityState and enter wizard, where each step shows one modal
 * window and answers the next Where, until run or cancel ends the loop. The choices gather in
 * m_version, m_kinouNo and the Targets flags, and m_changed tells whether the older persons must
 * be read again. run then saves the family, calls the applications and mirrors the data folders.
 * The outcome goes out through ConvertEnd and UnloadForm before the start method returns.
 */
#include "suiteutil/app/frmDataConv0.h"

#include <QApplication>
#include <QCursor>

#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "suiteutil/app/TakeOverApps.h"
#include "suiteutil/app/frmDataConv22.h"
#include "suiteutil/app/frmDataConv3.h"
#include "suiteutil/app/frmDataConv5.h"
#include "suiteutil/app/frmDataConv6.h"
#include "suiteutil/app/frmMsg.h"
#include "suiteutil/data/TakeOverChecks.h"
#include "suiteutil/data/TakeOverFamily.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basBtrIoCvtDB.h"
#include "suiteutil/data/basFileControl.h"
#include "suiteutil/data/basOleRequest.h"
#include "suiteutil/data/basTakeOverFiles.h"

namespace suiteutil {
namespace {

using common::basModalShow::FncMsgBox;
namespace mb = common::basModalShow;

// Shows a step modally and answers the return mode it reported through handler; a step
// closed any other way counts as cancelled.
template <class Step, class Handler>
quint8 showStep(Step* step, Handler handler)
{
    // The callers read 1 as forward, 0 as back and 2 as cancel; the preset 2 stands if HideForm
    // never comes.
    quint8 mode = 2;
    // handler(mode) builds the slot that writes into this local variable.
    const auto c = QObject::connect(step, &Step::HideForm, step, handler(mode));
    step->exec();
    // The window is kept and shown again when the user steps back. A connection left over from
    // this call would then write into a variable that no longer exists.
    QObject::disconnect(c);
    return mode;
}

}  // namespace

frmDataConv0::frmDataConv0(QWidget* parent) : TakeOverDriver(parent)
{
    setObjectName(QStringLiteral("frmDataConv0"));
    setWindowTitle(msg::kTakeOverCaption);
}

frmDataConv0::~frmDataConv0() { resetFrom(0); }

// Empties the targets, the family and the older persons, but leaves CvtType and the paths alone,
// so the start methods may set CvtType before calling it.
void frmDataConv0::resetState()
{
    UtilityState& s = utility();
    s.Targets = TakeOverTargets();
    s.KazokuTbl.clear();
    s.KazokuCnt = 0;
    s.OldKenkouTbl.clear();
    s.OldNikkiTbl.clear();
    s.OldKijunTbl.clear();
    s.OldKojinTbl.clear();
}

// Drops what belongs to the given stage and to later ones, so a smaller number clears more.
// resetFrom(4) keeps the version and application windows, clears the UseFlg marks and deletes the
// matching and details windows; resetFrom(3) deletes the application window too. The step pointers
// must turn null with their windows, because each step creates its window when its pointer is
// null.
void frmDataConv0::resetFrom(int stage)
{
    UtilityState& s = utility();
    if (stage == 0) m_kinouNo = 0;
    if (stage <= 2 && m_step22) delete m_step22.data();
    if (stage <= 3 && m_step3) delete m_step3.data();
    if (stage <= 5)
        for (OldPerson& p : s.OldKenkouTbl) p.UseFlg = 0;
    if (stage <= 6)
        for (OldPerson& p : s.OldNikkiTbl) p.UseFlg = 0;
    if (stage <= 7) {
        if (m_step5) delete m_step5.data();
        for (OldPerson& p : s.OldKijunTbl) p.UseFlg = 0;
    }
    if (stage <= 8 && m_step6) delete m_step6.data();
}

void frmDataConv0::SubCvtStart(uint8_t pCvtType)
{
    move(common::ui::twipsRect(50, 1500, 0, 0).topLeft());
    utility().CvtType = pCvtType;
    // Lets unloadDriver send its signals again for this start.
    m_unloaded = false;
    m_success = false;
    resetState();
    m_found = OldInstallation::FncSearch(OldInstallation::FncSearchRoots());
    // The steps are modal, so this returns when the take-over has been run or cancelled.
    wizard(Where::Version);
}

// The backup road asks for neither version nor application: both come from the caller, and
// pCommand is what the applications receive later. m_kinouNo and m_version must be set before
// chooseTargets, which reads them, and the targets must stand before the persons are read.
void frmDataConv0::SubCvtStartBK(const QString& pOldInstallPath, const QString& pOldVersion,
                                 uint8_t pKinouNo, const QString& pCommand)
{
    move(common::ui::twipsRect(50, 1500, 0, 0).topLeft());
    UtilityState& s = utility();
    s.CvtType = 2;
    m_unloaded = false;
    m_success = false;
    resetState();
    // The backup window may hand the unpacked folder without its closing separator: the
    // older files are looked up by appending their names.
    QString folder = pOldInstallPath;
    // An empty path stays empty, as a lone "/" would point at the root of the file system.
    if (!folder.isEmpty() && !folder.endsWith(u'/')) folder += u'/';
    m_oldInstallPath = folder;
    m_version = pOldVersion;
    m_command = pCommand;
    m_kinouNo = pKinouNo;
    // The unpacked backup is one folder, so it serves as the older folder of every application.
    s.OldOrbPath = s.OldKakeiPath = s.OldRyoriPath = s.OldLifePath = s.OldComPath = folder;
    chooseTargets();
    TakeOverFamily::SubReadPersons(s.Targets, m_version);
    TakeOverFamily::SubLoadAndRelink(s.Targets, true);
    wizard(steps(0));
}

// The steps return their successor instead of calling it, so going back and forth any number of
// times does not nest calls. Run and Cancel are the two ways out, and both end in unloadDriver.
void frmDataConv0::wizard(Where where)
{
    for (;;) {
        switch (where) {
            case Where::Version:
                where = versionStep();
                break;
            case Where::Application:
                where = applicationStep();
                break;
            case Where::Matching:
                where = matchingStep();
                break;
            case Where::Details:
                where = detailsStep();
                break;
            case Where::Run:
                run();
                return;
            case Where::Cancel:
                cancel();
                return;
        }
    }
}

void frmDataConv0::chooseTargets()
{
    UtilityState& s = utility();
    // A version text that is no number counts as 0 here.
    s.Targets = TakeOverFamily::FncChooseTargets(s.CvtType, m_kinouNo, m_version.toInt());
}

// Tells where going back from the later steps leads. Type 1 has no application step, so it returns
// to the version choice.
frmDataConv0::Where frmDataConv0::firstStep() const
{
    switch (utility().CvtType) {
        case 0:
            return Where::Application;
        case 1:
            return Where::Version;
        default:
            // The backup road has no earlier step: its later steps hide their back button.
            return Where::Cancel;
    }
}

frmDataConv0::Where frmDataConv0::versionStep()
{
    // Created once and then reused, until resetFrom deletes it.
    if (!m_step22) {
        m_step22 = new frmDataConv22(this);
        m_step22->setProOldPathTbl(m_found);
        m_step22->setProOldPathCnt(int(m_found.size()));
    }
    const quint8 mode = showStep(m_step22.data(), [this](quint8& out) {
        return [this, &out](quint8 m, const QString& path, qint16 v) {
            out = m;
            // m_changed is set here and cleared in steps. A new path chosen now therefore still
            // forces a new reading in the application step, even if the same application is picked
            // there.
            if (path != m_oldInstallPath) m_changed = true;
            m_oldInstallPath = path;
            m_version = QString::number(v);
        };
    });
    if (mode == 2) return Where::Cancel;
    // Any other answer shows the version window again.
    if (mode != 1) return Where::Version;
    UtilityState& s = utility();
    // Type 1 skips the application step, so the targets and persons that step would prepare are
    // prepared here. resetFrom(3) spares the version window, to which the user may still come
    // back.
    if (s.CvtType == 1) {
        if (m_changed) {
            chooseTargets();
            TakeOverFamily::SubReadPersons(s.Targets, m_version);
            resetFrom(3);
            TakeOverFamily::SubBuildFromList();
        }
        return steps(1);
    }
    return Where::Application;
}

frmDataConv0::Where frmDataConv0::applicationStep()
{
    if (!m_step3) m_step3 = new frmDataConv3(this);
    // Set at each visit, because the user may have gone back and chosen another version.
    m_step3->setProOldVersion(m_version.toInt());
    const quint8 mode = showStep(m_step3.data(), [this](quint8& out) {
        return [this, &out](quint8 m, quint8 kinou) {
            out = m;
            if (kinou != m_kinouNo) m_changed = true;
            m_kinouNo = kinou;
        };
    });
    if (mode == 0) return Where::Version;
    if (mode != 1) return Where::Cancel;
    UtilityState& s = utility();
    // This builds the flags anew from the choice, so when the lists are not read again, the person
    // flags of empty lists must be cleared once more below.
    chooseTargets();
    if (m_changed) {
        // Stage 4 keeps this window and the version window, and drops the work done in the later
        // ones for the previous choice.
        resetFrom(4);
        TakeOverFamily::SubReadPersons(s.Targets, m_version);
        TakeOverFamily::SubLoadAndRelink(s.Targets, false);
    } else {
        // The lists read for this choice stand: the person flags say whether they have entries.
        s.Targets.kenkou = s.Targets.kenkou && !s.OldKenkouTbl.isEmpty();
        s.Targets.kijun = s.Targets.kijun && !s.OldKijunTbl.isEmpty();
        s.Targets.kojin = s.Targets.kojin && !s.OldKojinTbl.isEmpty();
        s.Targets.nikki = s.Targets.nikki && !s.OldNikkiTbl.isEmpty();
    }
    if (m_kinouNo == 3) {
        const QString refusal = TakeOverChecks::FncLedgerCheck(
            TakeOverFamily::FncCurrentLedgerCount(), basBtrIoCvtDB::FncCountKankyou());
        // A refusal keeps the user at this step. steps is not reached, so m_changed stays as it is
        // and a needed reading is repeated next time.
        if (!refusal.isEmpty()) {
            FncMsgBox(refusal, mb::vbOKOnly | mb::vbSystemModal);
            return Where::Application;
        }
    }
    return steps(0);
}

// Answers the next step needed after the given stage and marks the lists as up to date. With kijun
// set, steps(0) gives Matching; after it, steps(3) fails the first test and gives Details if the
// family has at least one member, otherwise Run. With none of the three person flags set, the
// answer is Run at once.
frmDataConv0::Where frmDataConv0::steps(int stage)
{
    m_changed = false;
    const UtilityState& s = utility();
    const TakeOverTargets& t = s.Targets;
    if (stage <= 2 && t.kijun) return Where::Matching;
    if (stage <= 3 && (t.kijun || t.kenkou || t.nikki) && s.KazokuCnt >= 1) return Where::Details;
    return Where::Run;
}

frmDataConv0::Where frmDataConv0::matchingStep()
{
    if (!m_step5) {
        m_step5 = new frmDataConv5(this);
        m_step5->setProSetMode(2);
    } else {
        // A window kept from an earlier visit redraws its family grid, since the shared family
        // table may have changed in between.
        m_step5->SUBDispGrdFamily();
    }
    const quint8 mode =
        showStep(m_step5.data(), [](quint8& out) { return [&out](quint8 m) { out = m; }; });
    if (mode == 0) return firstStep();
    if (mode != 1) return Where::Cancel;
    // Done on the way forward only; back and cancel leave before it.
    TakeOverFamily::SubFillFrom(utility().OldKijunTbl);
    return steps(3);
}

frmDataConv0::Where frmDataConv0::detailsStep()
{
    if (!m_step6)
        m_step6 = new frmDataConv6(this);
    else
        m_step6->SUBDispGrdFamily();
    const quint8 mode =
        showStep(m_step6.data(), [](quint8& out) { return [&out](quint8 m) { out = m; }; });
    // Nothing follows the details, so forward leads straight to the run.
    if (mode == 1) return Where::Run;
    if (mode != 0) return Where::Cancel;
    if (utility().Targets.ryori && m_step5) return Where::Matching;
    return firstStep();
}

void frmDataConv0::run()
{
    UtilityState& s = utility();
    // The step windows go away before the work starts. m_kinouNo becomes 0 too, which is harmless
    // now because its choice is already in Targets.
    resetFrom(0);
    // The backup road (type 2) starts without this question.
    if (s.CvtType != 2 && FncMsgBox(msg::kTakeOverStart, mb::vbOKCancel | mb::vbSystemModal,
                                    msg::kTakeOverTitle) == mb::vbCancel) {
        emit ConvertEnd(false);
        m_success = false;
        unloadDriver();
        return;
    }
    // Changed before callApplications copies it, so the applications are told 5 for a version 6
    // installation.
    if (m_version == QStringLiteral("6")) m_version = QStringLiteral("5");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmMsg busy(this);
    busy.setWindowTitle(QStringLiteral("旧データの読込中"));
    busy.setMsg(QStringLiteral("旧バージョンデータの読み込み中"));
    busy.setMsg2(QStringLiteral("データ量によって時間がかかりますので、しばらくお待ちください。"));
    busy.show();
    // The calls below block, so the busy window is given its chance to paint now. User input is
    // held back, so no click can act in the middle of the start.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The applications take the members' codes from the registry: without it stored they
    // would link their older persons to nothing.
    if (!basTakeOverFiles::FncSaveFamily(s.CvtType == 1)) {
        busy.close();
        QApplication::restoreOverrideCursor();
        FncMsgBox(msg::kFamilySaveFailed, mb::vbOKOnly | mb::vbSystemModal, msg::kTakeOverTitle);
        m_success = false;
        emit ConvertEnd(false);
        unloadDriver();
        return;
    }
    basOleRequest::SubSetOleBusyMsg();
    // Starts as true, and a failing call in callApplications turns it false. The two results
    // differ: called says that there was something to take over, m_success that no call failed. If
    // one of three applications fails, called is true and m_success false, so nothing is mirrored
    // and the failed one is named.
    m_success = true;
    const bool called = callApplications();
    // Mirrored after a full success only, so a partial take-over does not reach the backup folder.
    if (called && m_success) mirror();
    busy.close();
    QApplication::restoreOverrideCursor();
    if (s.CvtType == 0 && called && m_success)
        FncMsgBox(msg::kTakeOverDone, mb::vbOKOnly, msg::kAppTitle);
    // An application that could not take its data over is named, with what to do.
    if (s.CvtType != 2 && called && !m_failedApplications.isEmpty())
        FncMsgBox(msg::FncTakeOverFailed(m_failedApplications),
                  mb::vbOKOnly | mb::vbExclamation | mb::vbSystemModal, msg::kAppTitle);
    // On the backup road an empty set of targets is no failure: no message appears and m_success
    // stays true.
    if (s.CvtType != 2 && !called) {
        FncMsgBox(msg::kNoOldData, mb::vbOKOnly | mb::vbSystemModal, msg::kAppTitle);
        m_success = false;
    }
    emit ConvertEnd(m_success);
    unloadDriver();
}

bool frmDataConv0::callApplications()
{
    UtilityState& s = utility();
    TakeOverTargets& t = s.Targets;
    if (s.CvtType != 2) {
        // An application whose own older files are not there has nothing to take over: it is
        // not asked (it would report a failure for data that never existed).
        const auto own = [](const char* deliverable, const QString& folder) {
            return TakeOverChecks::FncHasOwnData(QString::fromLatin1(deliverable), folder);
        };
        // t refers to the shared Targets, so a flag cleared here also keeps mirror from copying
        // that application's folder on the type 0 road.
        t.otukiai = t.otukiai && own("socialbook", s.OldOrbPath);
        t.nikka = t.nikka && own("dailylog", s.OldOrbPath);
        t.seiri = t.seiri && own("organizer", s.OldOrbPath);
        t.kakeibo = t.kakeibo && own("homeledger", s.OldKakeiPath);
        t.ryori = t.ryori && own("recipebook", s.OldRyoriPath);
        t.life = t.life && own("lifeplanner", s.OldLifePath);
    }
    if (!t.anyApplication()) return false;
    const bool backup = s.CvtType == 2;
    const QString v = m_version;
    m_failedApplications.clear();
    // One call for both roads: a backup sends m_command to BackUpShow and ignores text, while a
    // take-over sends text to ConvertStart.
    auto call = [this, backup](const QString& deliverable, const QString& cls,
                               const QString& text) {
        const bool ok = TakeOverApps::FncCall(
            deliverable, cls,
            backup ? QStringLiteral("BackUpShow") : QStringLiteral("ConvertStart"),
            backup ? m_command : text);
        // A failure makes the whole result false; the others are still called.
        if (!ok) {
            m_success = false;
            m_failedApplications << TakeOverApps::FncCaption(deliverable);
        }
    };
    if (t.otukiai) {
        // Type 1 passes 0 as the code; the others ask for the next address code. With the folder
        // "/old/", version 5 and code 12 the text is "/old/ , 5 , , ,12", where the two blank
        // fields hold the code in its place.
        const QString code = s.CvtType == 1 ? QStringLiteral("0")
                                            : QString::number(TakeOverFamily::FncNextAddressCd());
        call(QStringLiteral("socialbook"), QStringLiteral("clsOtukiai"),
             s.OldOrbPath + QStringLiteral(" , ") + v + QStringLiteral(" , , ,") + code);
    }
    if (t.nikka)
        call(QStringLiteral("dailylog"), QStringLiteral("clsNikka"),
             s.OldOrbPath + QStringLiteral(" , ") + v + QStringLiteral(",0"));
    if (t.seiri)
        call(QStringLiteral("organizer"), QStringLiteral("clsSeiri"),
             s.OldOrbPath + QStringLiteral(" , ") + v);
    if (t.kakeibo) {
        // The third field is the take-over type: "/old/ , 5, 0" for type 0.
        call(QStringLiteral("homeledger"), QStringLiteral("clsKakeibo"),
             s.OldKakeiPath + QStringLiteral(" , ") + v + QStringLiteral(", ") +
                 QString::number(s.CvtType));
        if (v == QStringLiteral("5") || v == QStringLiteral("6"))
            basTakeOverFiles::FncRewritePullDate(m_oldInstallPath);
    }
    if (t.ryori)
        call(QStringLiteral("recipebook"), QStringLiteral("clsRyori"),
             s.OldRyoriPath + QStringLiteral(" , ") + v);
    if (t.life)
        call(QStringLiteral("lifeplanner"), QStringLiteral("clsLife"),
             s.OldLifePath + QStringLiteral(" , ") + v + QStringLiteral(",0"));
    // True means that at least one application was called, even if it failed; failures are in
    // m_success and m_failedApplications.
    return true;
}

void frmDataConv0::mirror()
{
    UtilityState& s = utility();
    const TakeOverTargets& t = s.Targets;
    QStringList folders;
    // Type 1 mirrors all five data folders whatever the targets are. The other road reaching this
    // with success copies the folders of its targets, and ComPath in any case.
    if (s.CvtType == 1) {
        folders = {s.OrbPath, s.KakeiPath, s.RyoriPath, s.LifePath, s.ComPath};
    } else {
        if (t.otukiai) folders << s.OrbPath;
        if (t.kakeibo) folders << s.KakeiPath;
        if (t.ryori) folders << s.RyoriPath;
        if (t.life) folders << s.LifePath;
        folders << s.ComPath;
    }
    // The paths are relative, so each folder lands at the same place under the backup folder as
    // under the data root.
    for (const QString& f : folders)
        basFileControl::FncCopyFolder(s.DataRoot + f, s.BackupFolder() + f);
}

void frmDataConv0::cancel()
{
    resetFrom(0);
    resetState();
    // Set before unloadDriver, which sends this value.
    m_success = false;
    unloadDriver();
    emit ConvertEnd(false);
}

void frmDataConv0::unloadDriver()
{
    if (m_unloaded) return;
    // Set before the signals, so a slot that leads back here finds the work done and UnloadForm
    // goes out once for each start. The result is sent first, while the driver is still in use.
    m_unloaded = true;
    emit ConvertEnd(m_success);
    emit UnloadForm();
}

}  // namespace suiteutil
