#include "lifeplanner/app/clsLife.h"

#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"

namespace lifeplanner {

clsLife::clsLife(QObject* parent) : QObject(parent) {}

clsLife::~clsLife()
{
    if (mMainForm) {
        if (mMainForm->isLoaded()) mMainForm->close();
        delete mMainForm.data();
    }
}

void clsLife::ConvertStart(const QString& pCommand)
{
    const bool ok = basLifeMain::FncLifeStart(QStringLiteral("14,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    emit ConvertEnd(ok, QString());
}

void clsLife::BackUpShow(const QString& pCommand)
{
    const bool ok = basLifeMain::FncLifeStart(QStringLiteral("19,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    emit BackupEnd(ok, QString());
}

bool clsLife::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    if (!mMainForm || !mMainForm->isLoaded()) return true;
    if (common::basModalShow::FncGetModalFlg() == 1) return false;
    int16_t cancel = 0;
    mMainForm->FrmUnLoad(cancel);
    if (cancel == 1) return false;
    mMainForm->close();
    return !mMainForm || !mMainForm->isLoaded();
}

void clsLife::MainShow()
{
    // A second start while the main window is up brings it forward: a new start would repair
    // the folder that the open window holds.
    if (mMainForm && mMainForm->isLoaded()) {
        if (mMainForm->isMinimized()) mMainForm->showNormal();
        mMainForm->raise();
        mMainForm->activateWindow();
        return;
    }
    if (mMainForm) delete mMainForm.data();
    mMainForm = new frmMain();
    connect(mMainForm, &frmMain::ULoadForm, this, &clsLife::mMainForm_ULoadForm);
    basLifeMain::SubSetMainForm(mMainForm);
    basLifeMain::FncLifeStart(QString());
    // What the start refused is told once, naming each; the program goes on without it, and
    // what is refused from now on is told as it comes.
    common::basModalShow::FncTellRefusedAsTheyCome();
}

void clsLife::mMainForm_ULoadForm() { emit LifeEnd(true, QString()); }

}  // namespace lifeplanner
