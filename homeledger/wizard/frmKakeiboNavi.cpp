/*
 * Steers the wizard from one page to the next and settles what remains on disk and in kakei() when
 * it ends. SubNaviStart saves the open ledger's state and shows page 1; after that each page's
 * HideForm signal reaches onHideForm, which shows a neighbouring page or calls SubFinish or
 * SubCancel. Pages are created on their first visit and merely hidden afterwards, so going back
 * finds the earlier input. A successful finish and a cancel both unload the pages, notify the
 * ledger list and end in SubUnloadController, which frees the single running slot.
 */
#include "homeledger/wizard/frmKakeiboNavi.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/wizard/WizardMessages.h"
#include "homeledger/wizard/frmKakeiboNavi1.h"
#include "homeledger/wizard/frmKakeiboNavi2.h"
#include "homeledger/wizard/frmKakeiboNavi3.h"
#include "homeledger/wizard/frmKakeiboNavi4.h"
#include "homeledger/wizard/frmKakeiboNavi5.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
// The one slot for the running controller. As a QPointer it turns null when the controller is
// destroyed by other means, so a dead one cannot block the next start.
QPointer<frmKakeiboNavi>& running()
{
    static QPointer<frmKakeiboNavi> p;
    return p;
}

void notifyList(const QString& message, int16_t code, int16_t syorino)
{
    QString m = message;
    int16_t c = code;
    int16_t s = syorino;
    cKakeiboMei().Notify(QString(), m, c, s);
}
}  // namespace

frmKakeiboNavi::frmKakeiboNavi(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmKakeiboNavi"));
    setWindowTitle(navimsg::kControllerCaption);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("非表示ウィンドウです"), this);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
}

frmKakeiboNavi::~frmKakeiboNavi() = default;

frmKakeiboNavi* frmKakeiboNavi::FncStart(QWidget* pCallForm)
{
    if (running()) return running();
    auto* navi = new frmKakeiboNavi;
    navi->SubCallStart(0, pCallForm);
    return navi;
}

bool frmKakeiboNavi::SubCallStart(int16_t, QWidget* caller)
{
    if (running() && running() != this) return false;
    // The slot is claimed before the first page appears, so a second start during SubNaviStart is
    // already refused.
    running() = this;
    SubNaviStart(caller);
    return true;
}

frmKakeiboNavi* frmKakeiboNavi::Running() { return running(); }

QString frmKakeiboNavi::FncKakeiRoot()
{
    return platform::paths::withSlash(kakei().DataRootPath + kakei().KakeiPath);
}

QString frmKakeiboNavi::FncKakeiFolderOf(int16_t code)
{
    // Code 7 gives the ledger root followed by "kakeibo7/"; the closing slash lets callers append
    // file names.
    return FncKakeiRoot() + QStringLiteral("kakeibo") + QString::number(code) + QStringLiteral("/");
}

void frmKakeiboNavi::SubDeleteWorkFolder()
{
    // The number-less folder is a work folder of the ledger area; it is removed only while it
    // lies inside the ledger root.
    const QString root = FncKakeiRoot();
    QString folder = root + QStringLiteral("kakeibo/");
    if (root.isEmpty() || !platform::paths::isInside(folder, root)) return;
    if (!platform::paths::folderExists(folder)) return;
    common::basUniChgAnsi::FncDelFolder(folder, 1);
}

void frmKakeiboNavi::SubNaviStart(QWidget* pCallForm)
{
    move(platform::ui::twipsToPixelsX(50), platform::ui::twipsToPixelsY(1500));
    m_kakeiCd = 0;
    m_callForm = pCallForm;
    // This snapshot must precede page 1, because the pages point KakeiFolder at the new ledger and
    // change the data year. SubCancel puts the values back.
    m_prevFolder = kakei().KakeiFolder;
    m_prevSuitouIni = kakei().SuitouIniPath;
    m_prevYear = kakei().KakeiDataYear();
    m_prevKikan = kakei().KikanTbl;
    SubDeleteWorkFolder();
    // SubUnloadController makes the matching call with true under the same object name, so the
    // name must stay unchanged in between.
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
    kakei().CreditTbl.clear();
    kakei().KouzaTbl.clear();
    SubShowStep(1);
}

void frmKakeiboNavi::SubShowStep(int16_t step)
{
    // The step has to be 1-5, since it indexes the array before the switch looks at it. Slot 0
    // stays empty so that step numbers serve as indexes.
    QPointer<KakeiboNaviStep>& ref = m_steps[size_t(step)];
    // A page visited before is the same object with its input intact, so it is just brought back
    // to the front.
    if (ref) {
        ref->show();
        ref->raise();
        ref->activateWindow();
        return;
    }
    KakeiboNaviStep* w = nullptr;
    switch (step) {
        case 1:
            w = new frmKakeiboNavi1;
            break;
        case 2:
            w = new frmKakeiboNavi2;
            break;
        case 3:
            w = new frmKakeiboNavi3;
            break;
        case 4:
            w = new frmKakeiboNavi4;
            break;
        case 5:
            w = new frmKakeiboNavi5;
            break;
        default:
            return;
    }
    // Stored before the page is shown, so a signal raised while it opens already finds it in its
    // slot.
    ref = w;
    // HideForm does not say which page sent it; the lambda adds the step number.
    connect(w, &KakeiboNaviStep::HideForm, this,
            [this, step](uint8_t mode, int16_t code, const QString& name, uint8_t flag,
                         const QString& pass) { onHideForm(step, mode, code, name, flag, pass); });
    // An unloaded page empties its slot, so a later visit would build a new one instead of using
    // the old pointer.
    connect(w, &KakeiboNaviStep::ULoadForm, this,
            [this, step] { m_steps[size_t(step)] = nullptr; });
    w->SubShowOwned(m_callForm);
}

void frmKakeiboNavi::onHideForm(int16_t step, uint8_t pRetMode, int16_t pKakeiCd,
                                const QString& pKakeiNm, uint8_t pPasswordFlg,
                                const QString& pPassword)
{
    // Later pages do not fill these arguments, and taking them over would wipe the code and name.
    // They are stored before the mode is examined, because a cancel on page 1 after an earlier
    // "next" needs the reserved code for its clean-up.
    if (step == 1) {
        m_kakeiCd = pKakeiCd;
        m_kakeiNm = pKakeiNm;
        m_passwordFlg = pPasswordFlg;
        m_password = pPassword;
        if (auto* first = qobject_cast<frmKakeiboNavi1*>(m_steps[1].data()))
            m_folderMadeHere = first->FolderMadeHere();
    }
    if (pRetMode == 2) {
        SubCancel();
        return;
    }
    if (pRetMode == 0) {
        // From page 3 this shows page 2; on page 1 there is nothing before it and the request is
        // ignored.
        if (step > 1) SubShowStep(int16_t(step - 1));
        return;
    }
    if (pRetMode == 1) {
        if (step < 5)
            SubShowStep(int16_t(step + 1));
        else
            SubFinish();
    }
}

void frmKakeiboNavi::SubUnloadSteps()
{
    for (int i = 1; i <= 5; ++i) {
        // Pages the user did not reach have empty slots. Unload raises ULoadForm, which clears the
        // slot during this loop.
        if (m_steps[size_t(i)]) m_steps[size_t(i)]->Unload();
    }
}

void frmKakeiboNavi::SubFinish()
{
    // The row goes in first: when it cannot be written the user is told and step 5 comes back
    // with everything entered, instead of a ledger that the list never shows.
    bool written = basFileIO::FncOpenKakeibo();
    if (written) {
        // A fresh record keeps fields of a previously read row out of the insert.
        kakei().KankyouRec = KankyouRecord{};
        kakei().KankyouRec.ActiveFlg = 0;
        kakei().KankyouRec.KakeiCd = m_kakeiCd;
        kakei().KankyouRec.KakeiNm = m_kakeiNm;
        kakei().KankyouRec.PasswordFlg = m_passwordFlg;
        // The list receives the hash, not the password itself; without a password the field is an
        // empty string.
        kakei().KankyouRec.KakeiPass =
            m_passwordFlg == 1 ? PasswordHash::FncHashPassword(m_password) : QString();
        written = basIOKankyou::FncKankyouInsert();
    }
    if (!written) {
        FncMsgBox(navimsg::kFinishWriteFailed);
        SubShowStep(5);
        return;
    }
    SubUnloadSteps();
    basFileIO::SubCloseKakeiset();
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseHimokdef();
    basKakei::FncReadKakeiboSet(m_kakeiCd);
    // Local copies, because a listener of the first notification may destroy this controller, and
    // the second call must not read its members.
    const QString name = m_kakeiNm;
    const int16_t code = m_kakeiCd;
    m_password.clear();
    QPointer<frmKakeiboNavi> self(this);
    notifyList(name, code, 2);
    notifyList(name, code, 4);
    // The QPointer is null if a listener destroyed the controller, and then no member may be
    // touched.
    if (self) SubUnloadController();
}

void frmKakeiboNavi::SubCancel()
{
    SubUnloadSteps();
    // Code 0 means page 1 reserved nothing, so kakei() still describes the ledger that was open
    // and there is no folder to remove. Otherwise the databases are closed first, as open files
    // could stop the folder from being deleted.
    if (m_kakeiCd != 0) {
        basFileIO::SubCloseKakeiset();
        basFileIO::SubCloseKakeiData();
        basFileIO::SubCloseHimokdef();
        const QString root = FncKakeiRoot();
        QString folder = FncKakeiFolderOf(m_kakeiCd);
        // Only a folder this run made is removed: a folder found under the reserved code is
        // left as it was found (apart from its master database, which step 1 replaced).
        if (m_folderMadeHere && platform::paths::isInside(folder, root) &&
            platform::paths::folderExists(folder)) {
            // Kept apart from the argument of FncDelFolder, so the message shows the path as it
            // was requested.
            const QString shown = folder;
            if (common::basUniChgAnsi::FncDelFolder(folder, 1) != 0) {
                FncMsgBox(navimsg::kCancelDeleteFailed +
                          QStringLiteral("フォルダを削除できません") + QStringLiteral(")") +
                          QChar(10) + navimsg::kDeleteByHand + QChar(10) + QChar(10) + shown);
            }
        }
        kakei().KakeiFolder = m_prevFolder;
        kakei().SuitouIniPath = m_prevSuitouIni;
        kakei().KakeiDataYear() = m_prevYear;
        kakei().KikanTbl = m_prevKikan;
    }
    m_password.clear();
    QPointer<frmKakeiboNavi> self(this);
    // A cancel sends just the 4, with no name and code 0, whereas a finish sends 2 and then 4 with
    // the new ledger's name and code.
    notifyList(QString(), 0, 4);
    if (self) SubUnloadController();
}

void frmKakeiboNavi::Unload()
{
    SubUnloadSteps();
    SubUnloadController();
}

void frmKakeiboNavi::SubUnloadController()
{
    // deleteLater leaves the object alive until the event loop runs, so a second unload can still
    // arrive; it must not enable the forms or delete the work folder again.
    if (m_unloaded) return;
    m_unloaded = true;
    SubDeleteWorkFolder();
    // Has to run before the object name is cleared below, since it passes that name.
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    basKakei::SubMainForeground();
    m_callForm = nullptr;
    // Freed now rather than at destruction, so a new wizard can start while this object waits to
    // be deleted.
    if (running() == this) running() = nullptr;
    // Gone from the window list at once, so that the ledger selection may close again.
    setObjectName(QString());
    // This can run inside a page's HideForm signal with the controller's own methods still on the
    // call stack, so an immediate delete would pull the object from under them.
    deleteLater();
}

}  // namespace homeledger
