#include "recipebook/shell/clsRyori.h"

#include <QAbstractButton>

#include "common/ui/Drafts.h"
#include "common/ui/basModalShow.h"
#include "recipebook/cards/RecipeCardWindow.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/foodcard/FoodCardWindow.h"
#include "recipebook/shell/Start.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook {

void clsRyori::SubOfferDrafts()
{
    common::drafts::setProgram(QStringLiteral("recipebook"));
    // Each card on its tab of the main window, as the family chooses it; the card, made by its
    // tab, opens the draft.
    const struct
    {
        QString kind, tab, card;
    } kinds[] = {
        {QStringLiteral("recipe"), QStringLiteral("ImgMainTabIcon_1"), cards::kRecipeCardDrafts},
        {QStringLiteral("food"), QStringLiteral("ImgMainTabIcon_2"), kFoodCardDrafts}};
    for (const auto& c : kinds) {
        common::drafts::openWith(c.kind, [c](const common::drafts::Draft& draft) {
            QWidget* main = ryori().MainForm;
            if (!main) return false;
            if (auto* tab = main->findChild<QAbstractButton*>(c.tab)) tab->click();
            const common::drafts::Opener card = common::drafts::openerOf(c.card);
            return card && card(draft);
        });
    }
    common::drafts::offerAtFirstWindow();
}

clsRyori::clsRyori(QObject* parent) : QObject(parent) {}

clsRyori::~clsRyori()
{
    if (mfrmRyori) {
        if (mfrmRyori->isLoaded()) mfrmRyori->close();
        delete mfrmRyori.data();
    }
}

void clsRyori::KojinAdd(const QString& pCommand)
{
    Start::FncRyoriStart(pCommand == QStringLiteral("0") ? QStringLiteral("15")
                                                         : QStringLiteral("17,") + pCommand);
    emit KojinEnd();
}

void clsRyori::SubDietNavi(const QString& pCommand)
{
    Q_UNUSED(pCommand);
    Start::FncRyoriStart(QStringLiteral("18"));
    emit DnaviEnd();
}

bool clsRyori::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    if (!mfrmRyori || !mfrmRyori->isLoaded()) return true;
    int16_t cancel = 0;
    mfrmRyori->FrmUnload(cancel);
    if (cancel == 1) return false;
    mfrmRyori->close();
    return !mfrmRyori || !mfrmRyori->isLoaded();
}

void clsRyori::MainShow(const QString& pCommand)
{
    if (m_starting) return;
    // The recipe folder is being replaced: no window opens on it meanwhile.
    if (m_converting) {
        emit RyoriEnd(false, QString());
        return;
    }
    // A second start while the window is up only brings it forward: the start routine would
    // repair and compact the files the window holds open.
    if (mfrmRyori && mfrmRyori->isLoaded()) {
        mfrmRyori->FormLoad();
        return;
    }
    if (!mfrmRyori) {
        mfrmRyori = new frmMain();
        connect(mfrmRyori, &frmMain::ULoadForm, this, &clsRyori::onMainUnloaded);
    }
    Start::SubSetMainForm(mfrmRyori);
    m_starting = true;
    Start::FncRyoriStart(pCommand);
    m_starting = false;
    // What the start refused is told once, naming each; the program goes on without it, and
    // what is refused from now on is told as it comes.
    common::basModalShow::FncTellRefusedAsTheyCome();
    // No window came up (a missing file, a failed repair, a command that opens none): the
    // client learns at once that the run is over.
    if (!mfrmRyori || !mfrmRyori->isLoaded()) {
        releaseMain();
        emit RyoriEnd(false, QString());
    }
}

// One take-over or restore at a time: a call that comes in while one runs (its message boxes
// keep the event loop turning) is answered false at once and changes nothing.
void clsRyori::BackUpShow(const QString& pCommand)
{
    bool ok = false;
    if (!m_converting) {
        m_converting = true;
        ok = Start::FncRyoriStart(QStringLiteral("19,") + pCommand);
        m_converting = false;
    }
    emit ConvertEnd(ok, QString());
}

void clsRyori::ConvertStart(const QString& pCommand)
{
    bool ok = false;
    if (!m_converting) {
        m_converting = true;
        ok = Start::FncRyoriStart(QStringLiteral("14,") + pCommand);
        m_converting = false;
    }
    emit ConvertEnd(ok, QString());
}

void clsRyori::releaseMain()
{
    if (mfrmRyori) mfrmRyori->deleteLater();
    mfrmRyori = nullptr;
    ryori().MainForm = nullptr;
}

void clsRyori::onMainUnloaded()
{
    releaseMain();
    emit RyoriEnd(true, QString());
}

}  // namespace recipebook
