/*
 * Shows the ledger selection window, from which a ledger is opened, set up or created, or the
 * program is ended. Load fills the list and registers the window; closeEvent undoes the
 * registration, stores the start-up option and emits END if m_endFlg is 1. BtnClick does the work
 * of the buttons and is also called by WizardChk and KakeiboMeiNotify, even while the window is
 * hidden. A row carries its ledger code in Qt::UserRole, with -1 for the new-ledger line.
 */
#include "homeledger/app/frmKakeiSel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/basPassWord.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger {

namespace {
// A function-local static exists from its first use, so an opener can be registered before any
// window is created.
std::function<void(int16_t, QWidget*)>& syokiOpener()
{
    static std::function<void(int16_t, QWidget*)> f;
    return f;
}
std::function<void(QWidget*)>& naviStarter()
{
    static std::function<void(QWidget*)> f;
    return f;
}
constexpr int kMaxLedgers = 5;
}  // namespace

void frmKakeiSel::SetSyokiSetOpener(std::function<void(int16_t, QWidget*)> opener)
{
    syokiOpener() = std::move(opener);
}

void frmKakeiSel::SetNaviStarter(std::function<void(QWidget*)> starter)
{
    naviStarter() = std::move(starter);
}

std::function<void(QWidget*)> frmKakeiSel::NaviStarter() { return naviStarter(); }

frmKakeiSel::frmKakeiSel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmKakeiSel"));
    setWindowTitle(QStringLiteral("家計簿 （家計簿選択＆初期設定）"));
    setModal(false);
    lbl = new QLabel(QStringLiteral("リストの中からお使いになる家計簿を選択してください"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setWordWrap(true);
    lstKName = new QListWidget(this);
    lstKName->setObjectName(QStringLiteral("lstKName"));
    ChkKidou = new QCheckBox(QStringLiteral("起動時にこの画面を表示する"), this);
    ChkKidou->setObjectName(QStringLiteral("ChkKidou"));
    fra = new QGroupBox(QStringLiteral("既存家計簿の"), this);
    fra->setObjectName(QStringLiteral("fra"));
    const char* captions[4] = {"オープン", "初期設定", "新規作成", "家計簿終了"};
    for (int i = 0; i < 4; ++i) {
        btn[i] = new QPushButton(QString::fromUtf8(captions[i]),
                                 i < 2 ? static_cast<QWidget*>(fra) : this);
        btn[i]->setObjectName(QStringLiteral("btn_%1").arg(i));
        // Without this, Enter in the dialog could press one of the buttons.
        btn[i]->setAutoDefault(false);
        connect(btn[i], &QPushButton::clicked, this, [this, i] { BtnClick(int16_t(i)); });
    }
    auto* fraLayout = new QHBoxLayout(fra);
    fraLayout->addWidget(btn[0]);
    fraLayout->addWidget(btn[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl);
    layout->addWidget(lstKName);
    layout->addWidget(ChkKidou);
    layout->addWidget(fra);
    layout->addWidget(btn[2]);
    layout->addWidget(btn[3]);
    connect(lstKName, &QListWidget::itemSelectionChanged, this, &frmKakeiSel::onListClicked);
    connect(ChkKidou, &QCheckBox::clicked, this, &frmKakeiSel::onKidouClicked);
}

frmKakeiSel::~frmKakeiSel()
{
    // Needed when the window is destroyed while still loaded; closeEvent has otherwise removed
    // both entries.
    if (m_loaded) {
        TabForms().Remove(objectName());
        cKakeiboMei().Remove(objectName());
    }
}

void frmKakeiSel::Load()
{
    // SubShow, showEvent and BtnClick all call Load, so a repeated call must neither refill the
    // list nor register twice.
    if (m_loaded) return;
    m_loaded = true;
    m_endFlg = 0;
    kakei().KakeiPassFlg = 0;

    // The list, as the ledger combos fill theirs.
    lstKName->blockSignals(true);
    // Signals are blocked so that onListClicked does not run on a half-filled list; it is called
    // once by hand after the fill.
    lstKName->clear();
    int selected = -1;
    for (const KankyouRecord& ledger : basIOKankyou::FncKankyouList()) {
        auto* item = new QListWidgetItem(ledger.KakeiNm, lstKName);
        item->setData(Qt::UserRole, int(ledger.KakeiCd));
        if (ledger.ActiveFlg == 1 && selected < 0) selected = lstKName->count() - 1;
    }
    if (selected < 0 && lstKName->count() > 0) selected = 0;
    // Four ledgers give five rows, the last being the new-ledger line. Five ledgers also give five
    // rows, without that line and with creation disabled.
    if (lstKName->count() >= kMaxLedgers) {
        btn[2]->setEnabled(false);
    } else {
        btn[2]->setEnabled(true);
        auto* item = new QListWidgetItem(msg::kNewLedgerLine, lstKName);
        item->setData(Qt::UserRole, -1);
    }
    if (lstKName->count() == 1) selected = 0;
    if (selected >= 0) lstKName->setCurrentRow(selected);
    lstKName->blockSignals(false);
    onListClicked();
    if (lstKName->currentRow() < 0) {
        btn[0]->setEnabled(false);
        btn[1]->setEnabled(false);
    }
    TabForms().Add(this);
    cKakeiboMei().Add(this);
    ChkKidou->setChecked(basNew4::FncGetKakeiSelDisp() == QStringLiteral("1"));
}

void frmKakeiSel::Activate()
{
    // A sixth row appears when a fifth ledger is added while the window is loaded: four ledgers
    // and the new-ledger line make five rows, and the insertion pushes the line to index 5. It is
    // removed here and creation is disabled, as Load does for five ledgers.
    if (lstKName->count() >= 6) {
        QListWidgetItem* sixth = lstKName->item(5);
        if (sixth && sixth->data(Qt::UserRole).toInt() <= 0) delete lstKName->takeItem(5);
        btn[2]->setEnabled(false);
    }
    if (lstKName->currentRow() < 0 && lstKName->count() > 0) lstKName->setCurrentRow(0);
}

void frmKakeiSel::SubShow()
{
    Load();
    show();
    raise();
    activateWindow();
}

void frmKakeiSel::showEvent(QShowEvent* event)
{
    Load();
    QDialog::showEvent(event);
    Activate();
}

bool frmKakeiSel::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && m_loaded) Activate();
    return QDialog::event(e);
}

// 0 means nothing is selected, -1 the new-ledger line.
int16_t frmKakeiSel::selectedCode() const
{
    const QListWidgetItem* item = lstKName->currentItem();
    return item && item->isSelected() ? int16_t(item->data(Qt::UserRole).toInt()) : 0;
}

void frmKakeiSel::onListClicked()
{
    const QListWidgetItem* item = lstKName->currentItem();
    const bool real = item && item->data(Qt::UserRole).toInt() != -1;
    // The new-ledger line cannot be opened, but the set-up button stays enabled on it because
    // BtnClick turns that press into a creation.
    btn[0]->setEnabled(real);
    btn[1]->setEnabled(true);
}

void frmKakeiSel::onKidouClicked()
{
    // A single row is normally just the new-ledger line; the option is then forced back on.
    // setChecked does not emit clicked, so this slot is not entered again.
    if (lstKName->count() >= 2) return;
    if (!ChkKidou->isChecked() && isVisible()) FncMsgBox(msg::kKidouNeedsLedger);
    ChkKidou->setChecked(true);
}

void frmKakeiSel::BtnClick(int16_t index)
{
    Load();
    const bool hasSelection = lstKName->currentItem() && lstKName->currentRow() >= 0;
    const int16_t code =
        hasSelection ? int16_t(lstKName->currentItem()->data(Qt::UserRole).toInt()) : 0;
    // Done before the button is looked at, so the data are closed even if the click ends in a
    // message or a cancelled password.
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
    if (index == 1 && hasSelection && code == -1) index = 2;
    switch (index) {
        case 0:
        case 1: {
            if (!hasSelection) {
                FncMsgBox(lstKName->count() > 0
                              ? (index == 0 ? msg::kSelectToOpen : msg::kSelectToSet)
                              : msg::kRegisterFirst);
                return;
            }
            if (index == 0 && code == -1) return;
            if (basPassWord::FncKakeiPassCheck(1, code, this) == 1) {
                if (index == 0 && !isVisible()) m_endFlg = 1;
                show();
                return;
            }
            if (index == 0) {
                int16_t opened = code;
                basKakei::SubOpenKakeibo(opened);
                QApplication::setOverrideCursor(Qt::WaitCursor);
                // With m_endFlg at 0 this close emits no END, and the main window carries on.
                Unload();
                if (MainForm()) MainForm()->BtnMenuClick(0);
                QApplication::restoreOverrideCursor();
            } else {
                basFileIO::SubCloseKakeiData();
                if (syokiOpener()) syokiOpener()(code, this);
            }
            return;
        }
        case 2:
            // With no wizard registered, the window simply shows itself again.
            if (naviStarter())
                naviStarter()(this);
            else
                show();
            return;
        case 3:
            m_endFlg = 1;
            Unload();
            return;
        default:
            return;
    }
}

void frmKakeiSel::WizardChk(int16_t)
{
    Load();
    hide();
    Activate();
    // Row 0 is the first ledger, or the new-ledger line when there is none; in that case the
    // set-up press below becomes a creation.
    if (lstKName->count() > 0) lstKName->setCurrentRow(0);
    BtnClick(1);
}

// syorino 2 adds a ledger, 3 renames one and selects it, and 4 selects one and then returns to
// this window or, if it is hidden, moves on without it.
void frmKakeiSel::KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino)
{
    auto rowOf = [this](int code) {
        for (int i = 0; i < lstKName->count(); ++i) {
            if (lstKName->item(i)->data(Qt::UserRole).toInt() == code) return i;
        }
        return -1;
    };
    switch (syorino) {
        case 2: {
            auto* item = new QListWidgetItem(sMessage);
            item->setData(Qt::UserRole, int(Code));
            // Goes in front of the last row to keep the new-ledger line at the end: with three
            // rows the new one gets index 2. The max covers an empty list.
            lstKName->insertItem(std::max(0, lstKName->count() - 1), item);
            break;
        }
        case 3: {
            const int r = rowOf(Code);
            if (r >= 0) {
                lstKName->item(r)->setText(sMessage);
                lstKName->setCurrentRow(r);
            }
            break;
        }
        case 4: {
            const int r = Code == 0 ? 0 : rowOf(Code);
            if (r >= 0 && r < lstKName->count()) lstKName->setCurrentRow(r);
            if (isVisible()) {
                raise();
                activateWindow();
            } else {
                // Hidden window: a code opens that ledger at once, while 0 acts as the quit
                // button.
                if (Code != 0) {
                    BtnClick(0);
                } else {
                    BtnClick(3);
                }
                // BtnClick leaves the window loaded when the password was cancelled. It has then
                // set m_endFlg to 1, so this close emits END.
                if (m_loaded) Unload();
            }
            break;
        }
        default:
            break;
    }
}

// Only asks and marks the end; the caller closes the window with Unload. pCancel is not written on
// consent, so the caller must set it to 0 beforehand.
void frmKakeiSel::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    // A wizard window blocks the end even when it is not visible.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName().contains(QStringLiteral("frmKakeiboNavi"))) {
            pCancel = 1;
            return;
        }
    }
    m_endFlg = 1;
}

void frmKakeiSel::Unload()
{
    if (!m_loaded) return;
    // Tells closeEvent that the program, not the user, is closing the window. The flag is written
    // again after close returns, so a handler of END must not delete the window immediately.
    m_closingByCode = true;
    close();
    m_closingByCode = false;
}

void frmKakeiSel::closeEvent(QCloseEvent* event)
{
    // Nothing is registered yet, and the check box does not hold the stored option, so saving it
    // would overwrite the setting.
    if (!m_loaded) {
        event->accept();
        return;
    }
    basNew4::SubSetKakeiSelDisp(ChkKidou->isChecked() ? "1" : "0");
    // A close by the user counts as ending the program.
    if (!m_closingByCode) m_endFlg = 1;
    event->accept();
    m_loaded = false;
    TabForms().Remove(objectName());
    cKakeiboMei().Remove(objectName());
    if (m_endFlg == 1) {
        // State is reset before the signal, since clsKakeibo answers END by scheduling this
        // window's deletion.
        m_endFlg = 0;
        emit Notify(QStringLiteral("END"));
    }
}

}  // namespace homeledger
