#include "organizer/app/frmMain.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "common/cards/CardDrafts.h"
#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basFixedForm.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basMenu.h"
#include "common/cards/basOrb.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"

namespace organizer {

namespace {
const char* const kCardForms[3] = {"frmSeiri", "frmKiroku", "frmKinko"};
const char* const kBoxNames[3] = {"持ち物リスト", "記録", "ziv"};
const QString kSection = QStringLiteral("Dozuzaroz");
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("dez"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    QMenu* dummy = menuBar()->addMenu(QStringLiteral(" "));
    dummy->setObjectName(QStringLiteral("mnuDummy"));
    m_placeholder = dummy->menuAction();
    // A card window's menus stand in the main window's menu bar while it is in front, as a
    // child window's menus do in its frame; the window keeps them in a hidden bar of its own.
    // Leaving the application deactivates the front window without changing which one it is.
    connect(m_mdi, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* sub) { showCardMenus(sub ? sub : m_mdi->currentSubWindow()); });
    // The standard window: 792 × 454 pixels of client area.
    resize(792, 454 + menuBar()->sizeHint().height());
    placeFromIni();
    m_visibleMode = 1;
    common::cards::cardForms().MainForm = this;
    // At the session's end the card in view is kept as a draft when its close would ask.
    common::drafts::keepAtSessionEnd(this, [this] {
        return common::cards::CardDrafts::draftOf(common::cards::cardForms().CardForm,
                                                  draftTitle());
    });
}

QString frmMain::draftTitle() const
{
    // The caption names the kind: "dez(衣類 カード)".
    QString kind = windowTitle().section(u'(', 1).section(u')', 0, 0).remove(u' ');
    if (kind.isEmpty()) kind = QStringLiteral("カード");
    const QString name = common::drafts::firstTypedText(common::cards::cardForms().CardForm);
    return name.isEmpty() ? kind : kind + QStringLiteral("「") + name + QStringLiteral("」");
}

bool frmMain::SubOpenDraft(const common::drafts::Draft& draft)
{
    namespace cd = common::cards::CardDrafts;
    const int type = cd::cardTypeOf(draft);
    const int box = type / 100 - 3;
    QWidget* list = common::cards::cardForms().ListForm;
    if (box < 0 || box > 2 || !list) return false;
    auto kindShown = [type] { return common::cards::cardState().CardType == type; };
    // The box and the kind are chosen as the family chooses them, on the list's tabs.
    if (!kindShown()) {
        if (m_box != box) cd::clickButton(list, QStringLiteral("ImgMainTabIcon%1").arg(box));
        for (int k = 0; k < 7 && !kindShown(); ++k)
            cd::clickButton(list, QStringLiteral("lblSubTabNm%1").arg(k));
    }
    if (!kindShown()) return false;
    if (!isVisible()) cd::clickButton(list, QStringLiteral("imgToolIcon3"));
    QWidget* card = common::cards::cardForms().CardForm;
    if (!isVisible() || !card || !cd::fill(card, draft)) return false;
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    return true;
}

frmMain::~frmMain()
{
    // The card windows go with this window's children; their last reports must not reach it,
    // nor the area's news of its front window going.
    m_mdi->disconnect(this);
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (sub->widget()) sub->widget()->disconnect(this);
    for (auto& card : m_cards)
        if (card) card->disconnect(this);
    if (common::cards::cardForms().MainForm == this) common::cards::cardForms().MainForm = nullptr;
}

void frmMain::showCardMenus(QMdiSubWindow* sub)
{
    QMenuBar* own = sub && sub->widget()
                        ? sub->widget()->findChild<QMenuBar*>(QStringLiteral("menuBar"),
                                                              Qt::FindDirectChildrenOnly)
                        : nullptr;
    QMenuBar* bar = menuBar();
    for (const QPointer<QAction>& menu : std::as_const(m_cardMenus))
        if (menu) bar->removeAction(menu);
    m_cardMenus.clear();
    if (!own || own->actions().isEmpty()) {
        if (!bar->actions().contains(m_placeholder)) bar->addAction(m_placeholder);
        return;
    }
    bar->removeAction(m_placeholder);
    for (QAction* menu : own->actions()) {
        bar->addAction(menu);
        m_cardMenus.append(menu);
    }
}

void frmMain::placeFromIni()
{
    common::cards::basFixed::SubLoadFormTopLeft(this, kSection, 0, 0,
                                                common::cards::basOrb::FncIniPath(1));
}

void frmMain::savePlace()
{
    common::cards::basFixed::SubSaveFormTopLeft(this, kSection,
                                                common::cards::basOrb::FncIniPath(1));
}

void frmMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_visibleMode = 1;
    QMainWindow::changeEvent(event);
}

CardWindowBase* frmMain::boundWindow(int16_t box) const
{
    return box >= 0 && box < 3 ? m_cards[box].data() : nullptr;
}

void frmMain::PROSelelct(int16_t box)
{
    if (box < 0 || box > 2) return;
    m_box = box;
    if (m_cards[box]) return;
    auto* window = common::WindowRegistry::CreateAs<CardWindowBase>(
        QString::fromLatin1(kCardForms[box]), nullptr);
    if (!window) return;
    m_cards[box] = window;
    connect(window, &CardWindowBase::ULoadForm, this, [this, box] { m_cards[box] = nullptr; });
    // The card window fills the main window without a frame of its own: the main window's
    // caption names the kind ("dez(衣類 カード)"), and a maximised frame would add its own.
    if (window->windowTitle().isEmpty()) window->setWindowTitle(QString::fromUtf8(kBoxNames[box]));
    QMdiSubWindow* sub = m_mdi->addSubWindow(window, Qt::FramelessWindowHint);
    sub->setObjectName(QString::fromLatin1(kCardForms[box]) + QStringLiteral("_frame"));
    // A child bound while the main window stands open would stay hidden in a hidden frame:
    // the frame is shown now, as a child window loaded into the main window is.
    sub->showMaximized();
    // The frame goes with its card window.
    connect(window, &QObject::destroyed, sub, &QObject::deleteLater);
    // A card window that goes takes its menus; the frame in front, if any, gives its own.
    connect(window, &QObject::destroyed, this, [this, frame = QPointer<QMdiSubWindow>(sub)] {
        QMdiSubWindow* front = nullptr;
        for (QMdiSubWindow* other : m_mdi->subWindowList(QMdiArea::StackingOrder))
            if (other != frame) front = other;
        showCardMenus(front);
    });
    showCardMenus(sub);
}

void frmMain::PROSelelctSub(int16_t tab)
{
    for (auto& card : m_cards)
        if (card) card->PROSelelct(tab);
}

bool frmMain::FNCFrmUnLoad(int16_t flag)
{
    if (common::basModalShow::FncGetModalFlg() == 1) return false;
    bool answer = true;
    for (auto& card : m_cards) {
        if (!card) continue;
        card->SUBFrmUnLoad();
        if (card) answer = false;
    }
    if (flag == 0) m_visibleMode = 0;
    return answer;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The list window's unload closes the main window too; inside our own close it has begun.
    if (m_closing) {
        event->ignore();
        return;
    }
    if (common::basModalShow::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    savePlace();
    common::cards::basIniIO::SubSaveCardTab(kSection, m_box);
    const int16_t before = m_visibleMode;
    m_visibleMode = 0;
    common::cards::CardForms& forms = common::cards::cardForms();
    // The card windows first: one whose card's save question is cancelled keeps everything open.
    if (!FNCFrmUnLoad(1)) {
        m_visibleMode = before;
        event->ignore();
        return;
    }
    m_closing = true;
    forms.Forms.AllClose(QString());
    m_closing = false;
    if (forms.Forms.cancelflag() == -1) {
        m_visibleMode = before;
        event->ignore();
        return;
    }
    hide();
    common::cards::basMenu::SubAppEnd(this);
    m_unloaded = true;
    event->accept();
    Q_EMIT ULoadForm();
}

}  // namespace organizer
