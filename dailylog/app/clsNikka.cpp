#include "dailylog/app/clsNikka.h"

#include "common/ui/basModalShow.h"
#include "dailylog/app/basStart.h"

namespace dailylog {

clsNikka::clsNikka(QObject* parent) : QObject(parent) {}

clsNikka::~clsNikka()
{
    if (mMainForm) {
        if (mMainForm->isLoaded()) mMainForm->close();
        delete mMainForm.data();
    }
}

void clsNikka::CsvConvertStart(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("20,") + pCommand);
    emit CsvConvertEnd(ok, QString());
}

void clsNikka::ConvertStart(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("14,") + pCommand);
    emit ConvertEnd(ok, QString());
}

void clsNikka::BackUpShow(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("19,") + pCommand);
    emit BackupEnd(ok, QString());
}

bool clsNikka::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    if (common::basModalShow::FncGetModalFlg() == 1) return false;
    if (!mMainForm || !mMainForm->isLoaded()) return true;
    int16_t cancel = 0;
    mMainForm->FrmUnload(cancel);
    if (cancel == 1) return false;
    mMainForm->close();
    return !mMainForm || !mMainForm->isLoaded();
}

void clsNikka::MainShow(const QString& pCommand)
{
    // A second start while the main window is up brings it forward: a new start would repair
    // the files the open views hold.
    if (mMainForm && mMainForm->isLoaded()) {
        if (mMainForm->isMinimized()) mMainForm->showNormal();
        mMainForm->raise();
        mMainForm->activateWindow();
        return;
    }
    if (mMainForm) delete mMainForm.data();
    mMainForm = new frmNikka();
    connect(mMainForm, &frmNikka::ULoadForm, this, &clsNikka::mMainForm_ULoadForm);
    basStart::SetMainForm(mMainForm);
    basStart::FncStart(pCommand);
    // What the start refused is told once, naming each; the program goes on without it, and
    // what is refused from now on is told as it comes.
    common::basModalShow::FncTellRefusedAsTheyCome();
}

void clsNikka::mMainForm_ULoadForm() { emit NikkaEnd(true, QString()); }

}  // namespace dailylog
