#include "organizer/app/clsSeiri.h"

#include "common/cards/CardDrafts.h"
#include "common/cards/CardForms.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/basStart.h"

namespace organizer {

clsSeiri::clsSeiri(QObject* parent) : QObject(parent) {}

void clsSeiri::SubOfferDrafts()
{
    common::drafts::setProgram(QStringLiteral("organizer"));
    common::drafts::openWith(
        common::cards::CardDrafts::kKind, [](const common::drafts::Draft& draft) {
            auto* main = qobject_cast<frmMain*>(common::cards::cardForms().MainForm);
            return main && main->SubOpenDraft(draft);
        });
    common::drafts::offerAtFirstWindow();
}

clsSeiri::~clsSeiri()
{
    // The last client went: both windows go with the class.
    if (mMainForm) {
        mMainForm->disconnect(this);
        delete mMainForm.data();
    }
    if (mListForm) {
        mListForm->disconnect(this);
        delete mListForm.data();
    }
}

void clsSeiri::ConvertStart(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("14,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    Q_EMIT ConvertEnd(ok, QString());
}

void clsSeiri::CsvConvertStart(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("20,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    Q_EMIT CsvConvertEnd(ok, QString());
}

void clsSeiri::BackUpShow(const QString& pCommand)
{
    const bool ok = basStart::FncStart(QStringLiteral("19,") + pCommand);
    // What the job refused is told once, naming each, before it reports its end.
    common::basModalShow::FncTellRefused();
    Q_EMIT BackupEnd(ok, QString());
}

void clsSeiri::MainShow(const QString& pCommand)
{
    // A second MainShow while the windows are up shows the same windows again.
    if (!mMainForm) {
        mMainForm = new frmMain();
        connect(mMainForm, &frmMain::ULoadForm, this, &clsSeiri::onMainUnloaded);
    }
    if (!mListForm) {
        mListForm = common::WindowRegistry::CreateAs<ListWindowBase>(QStringLiteral("frmList"));
        if (mListForm)
            connect(mListForm, &ListWindowBase::ULoadForm, this, &clsSeiri::onListUnloaded);
    }
    common::cards::cardForms().MainForm = mMainForm;
    common::cards::cardForms().ListForm = mListForm;
    basStart::FncStart(pCommand);
    // What the start refused is told once, naming each; the program goes on without it, and
    // what is refused from now on is told as it comes.
    common::basModalShow::FncTellRefusedAsTheyCome();
}

bool clsSeiri::FncEndCheck(qint16 /*pNo*/)
{
    int16_t kept = 0;
    if (mListForm) {
        kept = mListForm->VisibleMode();
        mListForm->setVisibleMode(0);
    }
    bool answer = true;
    if (mMainForm) answer = mMainForm->FNCFrmUnLoad(0);
    if (!answer) {
        if (mListForm) mListForm->setVisibleMode(kept);
        return false;
    }
    if (!mListForm) {
        // No list window: the main window alone closes (nothing else holds the organizer up).
        if (mMainForm) mMainForm->close();
        return !mMainForm;
    }
    int16_t cancel = 0;
    mListForm->FrmUnload(cancel);
    return cancel != 1;
}

void clsSeiri::onMainUnloaded()
{
    if (mMainForm) mMainForm->deleteLater();
    mMainForm = nullptr;
    if (mListForm) return;
    basStart::SubWindowsEnded();
    Q_EMIT SeiriEnd(true, QString());
}

void clsSeiri::onListUnloaded()
{
    if (mListForm) mListForm->deleteLater();
    mListForm = nullptr;
    if (mMainForm) return;
    basStart::SubWindowsEnded();
    Q_EMIT SeiriEnd(true, QString());
}

}  // namespace organizer
