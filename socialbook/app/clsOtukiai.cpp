#include "socialbook/app/clsOtukiai.h"

#include "common/cards/CardDrafts.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "socialbook/app/basStart.h"

namespace socialbook {

clsOtukiai::clsOtukiai(QObject* parent) : QObject(parent) {}

clsOtukiai::~clsOtukiai() { releaseWindows(); }

void clsOtukiai::SubOfferDrafts()
{
    common::drafts::setProgram(QStringLiteral("socialbook"));
    common::drafts::openWith(common::cards::CardDrafts::kKind,
                             [](const common::drafts::Draft& draft) {
                                 frmOtukiai* card = basStart::MainForm();
                                 return card && card->SubOpenDraft(draft);
                             });
    common::drafts::offerAtFirstWindow();
}

bool clsOtukiai::windowsLoaded() const
{
    return (mMainForm && mMainForm->isLoaded()) || (mListForm && mListForm->isLoaded());
}

void clsOtukiai::releaseWindows()
{
    // Card window first; their unloads raise no event once the class is going.
    for (QWidget* w :
         {static_cast<QWidget*>(mMainForm.data()), static_cast<QWidget*>(mListForm.data())}) {
        if (!w) continue;
        w->disconnect(this);
        w->close();
        delete w;
    }
    mMainForm = nullptr;
    mListForm = nullptr;
}

void clsOtukiai::createWindows()
{
    releaseWindows();
    // The card window's icons are drawn on the thread pool while the window builds its menus.
    frmOtukiai::SubDrawAhead();
    mMainForm = new frmOtukiai();
    connect(mMainForm, &frmOtukiai::ULoadForm, this, &clsOtukiai::mMainForm_ULoadForm);
    basStart::SetMainForm(mMainForm);
    mListForm =
        common::WindowRegistry::CreateAs<OtukiaiListWindow>(QStringLiteral("frmList"), nullptr);
    if (mListForm) {
        connect(mListForm, &OtukiaiListWindow::ULoadForm, this, &clsOtukiai::mListForm_ULoadForm);
        connect(mListForm, &OtukiaiListWindow::QuillLoad, this, &clsOtukiai::QuillStart);
        connect(mListForm, &OtukiaiListWindow::QuillLoad2, this, &clsOtukiai::QuillStart2);
    }
    basStart::SetListForm(mListForm);
}

bool clsOtukiai::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    if (mMainForm && mMainForm->isLoaded()) {
        int16_t cancel = 0;
        mMainForm->FrmUnload(cancel);
        if (cancel == 1) return false;
    }
    if (!mListForm || !mListForm->isLoaded()) return true;
    int16_t cancel = 0;
    mListForm->FrmUnload(cancel);
    return cancel != 1;
}

void clsOtukiai::MainShow(const QString& pCommand)
{
    // A second start while the windows are up brings them forward: a new start would repair
    // the files the open windows hold.
    if (windowsLoaded()) {
        for (QWidget* w :
             {static_cast<QWidget*>(mListForm.data()), static_cast<QWidget*>(mMainForm.data())}) {
            if (!w || !w->isVisible()) continue;
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
        }
        return;
    }
    createWindows();
    basStart::FncStart(pCommand);
    // What the start refused is told once, naming each; the program goes on without it, and
    // what is refused from now on is told as it comes.
    common::basModalShow::FncTellRefusedAsTheyCome();
}

void clsOtukiai::QuillRetShow()
{
    if (windowsLoaded()) return;
    createWindows();
    basStart::FncStart(QStringLiteral("16"));
}

void clsOtukiai::BackUpShow(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("19,") + pCommand);
    emit BackupEnd(ok, QString());
}

void clsOtukiai::ConvertStart(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("14,") + pCommand);
    emit ConvertEnd(ok, QString());
}

void clsOtukiai::CsvConvertStart(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("20,") + pCommand);
    emit CsvConvertEnd(ok, QString());
}

void clsOtukiai::mMainForm_ULoadForm()
{
    if (mMainForm) mMainForm->deleteLater();
    mMainForm = nullptr;
    if (!mListForm || !mListForm->isLoaded()) windowsGone();
}

void clsOtukiai::mListForm_ULoadForm()
{
    if (mListForm) mListForm->deleteLater();
    mListForm = nullptr;
    if (!mMainForm || !mMainForm->isLoaded()) windowsGone();
}

void clsOtukiai::windowsGone()
{
    // The run that the windows held ends with them: changed databases are compacted and backed
    // up, and the shared run flag goes back to 0 unless another program still holds it.
    if (auto& end = basStart::hooks().operateEnd) end();
    emit OtukiaiEnd(true, QString());
}

}  // namespace socialbook
