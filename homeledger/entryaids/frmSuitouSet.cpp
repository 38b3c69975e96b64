/*
 * Builds the settings hub, whose buttons open the ledger's editors and option dialogs, and two of
 * those option dialogs themselves. A button's index leads through onButton to a window name, which
 * WindowRegistry turns into a window; properties, subscriptions and the ledger window are handed
 * over before it is shown. Some windows run modally, while others disable the hub until they are
 * destroyed. Both small dialogs save on closing, whichever way they are closed. Their done and
 * closeEvent can both run for one closing, as in the hub, so a flag limits the work to the first
 * call.
 */
#include "homeledger/entryaids/frmSuitouSet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/CCREDIT.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"

namespace homeledger {

namespace {
// One button of the hub. The index is its identity: it forms the object name "btn_N" and selects
// the behaviour in onButton, so it need not follow the order on screen, where 15 stands after 5.
struct HubButton
{
    int index;
    const char* caption;
    const char* form;
    bool modal;
};
}  // namespace

// Builds the frames from the table below, registers the hub among the open dialogs and then adapts
// the FeliCa button. The captions are UTF-8 literals and are converted with fromUtf8.
frmSuitouSet::frmSuitouSet(QWidget* parent)
    : SuitouSetWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("設定"));
    auto* top = new QVBoxLayout(this);
    const std::vector<std::pair<const char*, std::vector<HubButton>>> frames = {
        {"出納帳",
         {{0, "費　目", "frmHimoku", false},
          {1, "口  座", "frmKouzaSet", false},
          {2, "ｸﾚｼﾞｯﾄｶｰﾄﾞ", "frmCreditSet", false},
          {3, "自動記入", "frmJidou", false},
          {4, "備  考", "frmBikouSet", false},
          {5, "単  位", "frmTaniSet", true},
          {15, "ﾌｪﾘｶ設定", "frmKouzaSet", false}}},
        {"操作", {{6, "電　卓", "frmNumpadSet", true}, {7, "保存モード", "frmHozonMode", true}}},
        {"表示", {{8, "項目並替", "frmListSet", true}, {14, "消費期限", "frmPullDateSet", true}}},
        {"起動時", {{9, "家計簿選択", "frmKidouSet", true}}},
        {"初期＆ﾃﾞｰﾀ処理",
         {{10, "初期設定", "frmSyokiSet", false},
          {11, "ﾃﾞｰﾀの初期化", "frmDatInit", true},
          {12, "次年度繰越", "frmNendoSime", true},
          {13, "他年度呼出し", "frmNendoChange", true}}}};
    for (size_t f = 0; f < frames.size(); ++f) {
        auto* box = new QGroupBox(QString::fromUtf8(frames[f].first), this);
        box->setObjectName(QStringLiteral("fra_%1").arg(f));
        auto* grid = new QGridLayout(box);
        int n = 0;
        for (const HubButton& b : frames[f].second) {
            auto* button = new QPushButton(QString::fromUtf8(b.caption), box);
            button->setObjectName(QStringLiteral("btn_%1").arg(b.index));
            button->setAutoDefault(false);
            // Two buttons to a row: the third one (n = 2) goes to row 1, column 0.
            grid->addWidget(button, n / 2, n % 2);
            ++n;
            // Kept so that SubFelicaLayout can show or hide it later without a lookup by name.
            if (b.index == 15) m_felica = button;
            // The card editor comes with its own area; until it is in the program its button
            // stays greyed.
            if (b.index == 2)
                button->setEnabled(common::WindowRegistry::IsRegistered(QString::fromUtf8(b.form)));
            // The lambda captures this copy; b refers into a table that is gone when the
            // constructor returns.
            const int index = b.index;
            connect(button, &QPushButton::clicked, this, [this, index] { onButton(index); });
        }
        top->addWidget(box);
    }
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("btn_99"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    top->addWidget(close);
    DlgForms().AllHide(QString());
    DlgForms().Add(this);
    kakeibo::SubFormCenter(this, 1);
    SubFelicaLayout();
}

// Runs at construction and again when the initial settings window is destroyed, as the option may
// have been changed there.
void frmSuitouSet::SubFelicaLayout()
{
    if (m_felica) m_felica->setVisible(kakei().FelicaFlg != 0);
}

// Opens the window behind a button. The order matters: an old instance is unloaded, the new one
// created, its properties and listeners set, and then it is shown; exec does not return until a
// modal dialog closes, so nothing set after it could take effect while it is open.
void frmSuitouSet::onButton(int index)
{
    static const std::map<int, QString> forms = {
        {0, "frmHimoku"},     {1, "frmKouzaSet"},     {2, "frmCreditSet"},    {3, "frmJidou"},
        {4, "frmBikouSet"},   {5, "frmTaniSet"},      {6, "frmNumpadSet"},    {7, "frmHozonMode"},
        {8, "frmListSet"},    {9, "frmKidouSet"},     {10, "frmSyokiSet"},    {11, "frmDatInit"},
        {12, "frmNendoSime"}, {13, "frmNendoChange"}, {14, "frmPullDateSet"}, {15, "frmKouzaSet"}};
    const auto it = forms.find(index);
    if (it == forms.end()) return;
    // The initial settings window is started through SubCallStart with a ledger code, so it takes
    // a path of its own.
    if (index == 10) {
        SubSyokiSetShow();
        return;
    }
    // These editors exist once in the application: one still loaded (a hidden picker, say)
    // goes before a new one opens.
    static const std::map<int, QString> shared = {{0, "frmHimoku"},    {1, "frmKouzaSet"},
                                                  {2, "frmCreditSet"}, {5, "frmTaniSet"},
                                                  {11, "frmHimoku"},   {15, "frmKouzaSet"}};
    // Button 11 opens frmDatInit but unloads frmHimoku, so the item window is not left loaded
    // during a data reset.
    if (const auto old = shared.find(index); old != shared.end()) SubUnloadDialog(old->second);
    QWidget* w = common::WindowRegistry::Create(it->second, this);
    if (!w) return;  // a window whose area is not in this program yet
    // The item, account, card and unit windows get this flag; the search dialog opens the item
    // window with 0 instead.
    if (index == 0 || index == 1 || index == 2 || index == 5 || index == 15)
        w->setProperty("hensyu", 1);
    // findChild matches object names exactly, including case, and these windows name the button
    // differently ("btn2", "btn1", "Btn_0"). If no such child exists, the step is skipped.
    if (index == 2)
        if (auto* mode = w->findChild<QWidget*>(QStringLiteral("btn2"))) mode->setEnabled(false);
    // Buttons 1 and 15 open the same window, frmKouzaSet; the flag "0" or "2", and for 15 the card
    // type, tell it which job it has.
    if (index == 1) w->setProperty("ProKouzaFlag", QStringLiteral("0"));
    if (index == 15) {
        w->setProperty("ProKouzaFlag", QStringLiteral("2"));
        w->setProperty("ProCardType", 1);
    }
    if (index == 5)
        if (auto* mode = w->findChild<QWidget*>(QStringLiteral("btn1"))) mode->setEnabled(false);
    if (index == 0)
        if (auto* mode = w->findChild<QWidget*>(QStringLiteral("Btn_0"))) mode->setEnabled(false);
    if (index == 0) {
        // The item window gives the hub back when it closes; the ledger window hears the
        // unit and packaging news of the editors opened from it.
        w->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
        if (m_owner) {
            // Called by name at run time, so a renamed method would still compile here but no
            // longer be reached.
            QMetaObject::invokeMethod(w, "SetFormTaniRet", Q_ARG(QWidget*, m_owner.data()));
            QMetaObject::invokeMethod(w, "SetFormPackRet", Q_ARG(QWidget*, m_owner.data()));
        }
    } else if (m_owner) {
        w->setProperty("SetForm", QVariant::fromValue<QObject*>(m_owner.data()));
    }
    // Must precede exec and show, so that the ledger window is already listening when the editor
    // sends its first news.
    SubSubscribeOwner(index);
    // The cash book hears the automatic-entry and phrase windows' news itself as well.
    if (m_owner && (index == 3 || index == 4))
        m_owner->setProperty(index == 3 ? "jidouForm" : "bikouSetForm",
                             QVariant::fromValue<QObject*>(w));
    // The data reset and the year dialogs tell the ledger window when its year or lists
    // changed.
    if (auto* yearWindow = dynamic_cast<KakeiModalWindow*>(w)) yearWindow->SetForm(m_owner.data());
    auto* dialog = qobject_cast<QDialog*>(w);
    // Indexes 5 to 14 run modally, apart from 10, which has already returned above. The rest, 0 to
    // 4 and 15, open beside the disabled hub.
    const bool modal = index >= 5 && index != 15;
    if (modal && dialog) {
        // A dialog that deletes itself on closing is not deleted twice.
        QPointer<QDialog> guard(dialog);
        dialog->exec();
        delete guard.data();
        return;
    }
    // Closing has to destroy the window, because the destroyed signal below is what enables the
    // hub again.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    setEnabled(false);
    // The window the hub owns takes input while its owner waits.
    w->setEnabled(true);
    connect(w, &QObject::destroyed, this, [this, index] {
        setEnabled(true);
        // The card editor enables every window when it closes; the main window stays
        // disabled while the hub is open.
        if (index == 2 && MainForm()) MainForm()->setEnabled(false);
    });
}

// The initial settings of the ledger chosen in the owner's ledger list (the open ledger when
// the owner has none or stands on "new ledger"). The hub stays usable; when they close it
// follows the FeliCa option and tells the owner.
void frmSuitouSet::SubSyokiSetShow()
{
    // The open ledger is the fallback. The owner's list overrides it when an entry with a code
    // above 0 is selected.
    int16_t code = kakei().KakeiCd;
    if (m_owner)
        if (auto* ledgers = m_owner->findChild<QComboBox*>(QStringLiteral("cmbKSel")))
            if (ledgers->currentIndex() >= 0 && ledgers->currentData().toInt() > 0)
                code = int16_t(ledgers->currentData().toInt());
    auto* window =
        common::WindowRegistry::CreateAs<KakeiCalledWindow>(QStringLiteral("frmSyokiSet"), this);
    if (!window) return;
    // Watches the window across SubCallStart: if the window is deleted during that call, w becomes
    // null and no connection is attempted.
    QPointer<QWidget> w = dynamic_cast<QWidget*>(window);
    // A false result means the window did not start, so the hub deletes it here.
    if (!window->SubCallStart(code, m_owner.data())) {
        delete window;
        return;
    }
    if (!w) return;
    // Uses destroyed so that the refresh and the SyokiSet signal come after the window has gone,
    // however it was closed.
    connect(w, &QObject::destroyed, this, [this] {
        SubFelicaLayout();
        Q_EMIT SyokiSet();
    });
}

// The owner follows the news of the master window a button opens.
void frmSuitouSet::SubSubscribeOwner(int index)
{
    QObject* owner = m_owner.data();
    if (!owner) return;
    auto* items = dynamic_cast<HimokuSubscriber*>(owner);
    auto* accounts = dynamic_cast<KouzaSubscriber*>(owner);
    auto* cards = dynamic_cast<CreditSubscriber*>(owner);
    auto* units = dynamic_cast<TaniSubscriber*>(owner);
    if (index == 0 && items) CHimoku().Add(items);
    if ((index == 1 || index == 2 || index == 3 || index == 15) && accounts) cKouza().Add(accounts);
    if (index == 2 && cards) CCREDIT().Add(cards);
    if (index == 5 && units) cTani().Add(units);
}

// Takes the hub out of the registries, enables the other windows and tells the owner. It is
// reached from both done and closeEvent.
void frmSuitouSet::SubUnload()
{
    // QDialog::closeEvent on a visible dialog goes on to reject and done, so one closing arrives
    // here twice; the second call must not emit ULoadForm again.
    if (m_unloaded) return;
    m_unloaded = true;
    if (m_owner) m_owner->setProperty("ProSetteiDispFlag", 0);
    DlgForms().AllClose(kFormName);
    DlgForms().Remove(kFormName);
    common::basUniChgAnsi::SubFormEnable(kFormName, true);
    // Ends the item subscription of the cash book; its name is read from the owner, so this comes
    // before the pointer is cleared.
    if (m_owner && m_owner->objectName() == QStringLiteral("frmSuitouG"))
        CHimoku().Remove(QStringLiteral("frmSuitouG"));
    m_owner = nullptr;
    Q_EMIT ULoadForm();
}

// Covers endings that come through accept or reject, such as the Escape key.
void frmSuitouSet::done(int result)
{
    SubUnload();
    QDialog::done(result);
}

void frmSuitouSet::closeEvent(QCloseEvent* event)
{
    SubUnload();
    QDialog::closeEvent(event);
}

// Chooses between saving the ledger automatically (mode 0) and asking first (any other mode). The
// stored mode is read again on opening, and the choice is kept on closing by OK or otherwise;
// there is no cancel.
frmHozonMode::frmHozonMode(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("保存モードの設定"));
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("保存モードの設定"), this);
    auto* inner = new QVBoxLayout(frame);
    auto* automatic = new QRadioButton(QStringLiteral("自動モード"), frame);
    automatic->setObjectName(QStringLiteral("optMode_0"));
    auto* confirm = new QRadioButton(QStringLiteral("確認モード"), frame);
    confirm->setObjectName(QStringLiteral("optMode_1"));
    inner->addWidget(automatic);
    inner->addWidget(confirm);
    auto* note =
        new QLabel(QStringLiteral("「確認モード」に設定すると出納帳のデータ保存(年月日めくり、"
                                  "閉じるなど)の時に毎回、保存の確認メッセージを表示します。"),
                   frame);
    note->setWordWrap(true);
    inner->addWidget(note);
    top->addWidget(frame);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Btn_0"));
    top->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    kakeibo::SubFormCenter(this, 2);
    // Without an ini path the mode in memory stays in force; with one, a missing entry counts as
    // 0, the automatic mode.
    kakei().HozonMode =
        kakei().SuitouIniPath.isEmpty()
            ? kakei().HozonMode
            : common::basApi::FncGetIniInt(QStringLiteral("出納帳の保存"), QStringLiteral("モード"),
                                           0, kakei().SuitouIniPath);
    (kakei().HozonMode != 0 ? confirm : automatic)->setChecked(true);
}

// Writes 0 or 1, so another nonzero mode, shown as confirm, is stored as 1. Without an ini path
// the choice lasts as long as the program's state.
void frmHozonMode::SubSave()
{
    if (m_saved) return;
    m_saved = true;
    kakei().HozonMode = findChild<QRadioButton*>(QStringLiteral("optMode_0"))->isChecked() ? 0 : 1;
    if (!kakei().SuitouIniPath.isEmpty())
        common::basApi::SubWriteIni(QStringLiteral("出納帳の保存"), QStringLiteral("モード"),
                                    QString::number(kakei().HozonMode), kakei().SuitouIniPath);
}

void frmHozonMode::done(int result)
{
    SubSave();
    QDialog::done(result);
}

void frmHozonMode::closeEvent(QCloseEvent* event)
{
    SubSave();
    QDialog::closeEvent(event);
}

// Picks the ledger used for the expiry checks. The list is filled first, because the stored code
// is then looked up in its item data.
frmPullDateSet::frmPullDateSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("消費・賞味期限"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(
        QStringLiteral("生活情報パネルでおこなう、家計診断、消費・賞味期限チェック"), this));
    top->addWidget(new QLabel(
        QStringLiteral("および 料理機能で冷蔵庫チェックする家計簿を選択します。"), this));
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("cboKSel"));
    top->addWidget(combo);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    top->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    kakeibo::SubFormCenter(this, 2);
    kakeibo::SubSetKakeiboCombo(combo);
    // The stored ledger comes as text, so " 3 " is trimmed and converted to 3 before the lookup. A
    // code no longer in the list gives -1 and leaves the combo as it was filled.
    const int i = combo->findData(basNew4::FncGetPullDateLedger().trimmed().toInt());
    if (i >= 0) combo->setCurrentIndex(i);
}

// Saves the selected ledger's code as text, the form the constructor reads back. An empty list has
// no selection, and then the stored ledger stays unchanged.
void frmPullDateSet::SubSave()
{
    if (m_saved) return;
    m_saved = true;
    auto* combo = findChild<QComboBox*>(QStringLiteral("cboKSel"));
    if (combo->currentIndex() >= 0)
        basNew4::SubSetPullDateKakeibo(QString::number(combo->currentData().toInt()));
}

void frmPullDateSet::done(int result)
{
    SubSave();
    QDialog::done(result);
}

void frmPullDateSet::closeEvent(QCloseEvent* event)
{
    SubSave();
    QDialog::closeEvent(event);
}

}  // namespace homeledger
