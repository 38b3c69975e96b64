#include "suiteutil/app/clsUtility.h"

#include <QApplication>
#include <QCursor>
#include <QLoggingCategory>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "suiteutil/app/TakeOverDriver.h"
#include "suiteutil/app/basUtilityStart.h"
#include "suiteutil/app/frmDataInitMsg.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basDataInit.h"
#include "suiteutil/data/basDefDatCopy.h"
#include "suiteutil/data/basFileControl.h"
#include "suiteutil/data/basUtility.h"

Q_LOGGING_CATEGORY(lcConvert, "suite.suiteutil.convert")

namespace suiteutil {

clsUtility::clsUtility(QObject* parent) : QObject(parent) {}

clsUtility::~clsUtility()
{
    if (mfrmUtility) {
        if (mfrmUtility->isVisible()) mfrmUtility->close();
        delete mfrmUtility.data();
    }
}

bool clsUtility::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    return false;
}

void clsUtility::MainShowFirst() {}

void clsUtility::MainShow()
{
    // A second MainShow while the menu is up brings it forward instead of a second menu.
    if (mfrmUtility && mfrmUtility->isVisible()) {
        mfrmUtility->raise();
        mfrmUtility->activateWindow();
        return;
    }
    if (mfrmUtility) delete mfrmUtility.data();
    mfrmUtility = new frmUtility();
    connect(mfrmUtility, &frmUtility::ULoadForm, this, &clsUtility::mfrmUtility_ULoadForm);
    basUtility::SubSetUtilityForm(mfrmUtility);
    utility().RunMode = 1;
    basUtility::SubUtilityStart();
}

void clsUtility::mfrmUtility_ULoadForm() { emit UtilityEnd(); }

void clsUtility::ConvertStart(const QString& pConvertFlg)
{
    bool numeric = false;
    const double flag = pConvertFlg.trimmed().toDouble(&numeric);
    if (!numeric) {
        emit ConvertEnd(false);
        return;
    }
    utility().RunMode = 2;
    if (!basUtility::SubUtilityStart()) return;
    // A family's data set found here came with the family (a data root copied from their
    // old machine): it stays as it is, and the initial data set fills only what it lacks.
    if (basDataInit::FncHoldsDataSet())
        qCInfo(lcConvert) << "the data root holds a family's data set; only what is missing"
                          << "is filled in";
    if (!initialise()) {
        emit ConvertEnd(false);
        return;
    }
    if (flag == 1) {
        mfrmDataConv0 =
            common::WindowRegistry::CreateAs<TakeOverDriver>(QStringLiteral("frmDataConv0"));
        if (!mfrmDataConv0) {
            emit ConvertEnd(false);
            return;
        }
        connect(mfrmDataConv0, &TakeOverDriver::ConvertEnd, this, &clsUtility::ConvertEnd);
        TakeOverDriver* driver = mfrmDataConv0;
        driver->SubCvtStart(1);
        if (mfrmDataConv0) mfrmDataConv0->deleteLater();
        return;
    }
    const UtilityState& s = utility();
    for (const QString& folder : {s.OrbPath, s.KakeiPath, s.RyoriPath, s.LifePath, s.ComPath}) {
        basFileControl::FncCopyFolder(s.DataRoot + folder, s.BackupFolder() + folder);
    }
    // A link, FIFO… where a mirror's folder or file belongs was kept: the family hears of it.
    const QString refused = platform::dataroot::takeNotice();
    if (!refused.isEmpty())
        common::basModalShow::FncMsgBox(refused, common::basModalShow::vbOKOnly, msg::kAppTitle);
    emit ConvertEnd(true);
}

bool clsUtility::initialise()
{
    // Every template folder must be there before anything is copied.
    const QStringList missing = basDefDatCopy::FncMissingSources();
    if (!missing.isEmpty()) {
        common::basModalShow::FncMsgBox(msg::kDefCopyFailed + utility().DataRoot + missing.first(),
                                        common::basModalShow::vbOKOnly, msg::kAppTitle);
        return false;
    }
    frmDataInitMsg busy;
    busy.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString failed;
    // The copy never overwrites a file: whatever the family has stays theirs.
    const bool copied = basDefDatCopy::FncDefDatCopy(&failed);
    QApplication::restoreOverrideCursor();
    busy.close();
    // What the data root's layer refused on the way (a link, FIFO… where a template's copy
    // belongs) is told first, naming it.
    const QString refused = platform::dataroot::takeNotice();
    if (!copied) {
        common::basModalShow::FncMsgBox(
            (refused.isEmpty() ? QString() : refused + QStringLiteral("\n\n")) +
                msg::kDefCopyFailed + failed,
            common::basModalShow::vbOKOnly, msg::kAppTitle);
        return false;
    }
    if (!refused.isEmpty())
        common::basModalShow::FncMsgBox(refused, common::basModalShow::vbOKOnly, msg::kAppTitle);
    basUtility::SubReadFolders();
    return true;
}

}  // namespace suiteutil
