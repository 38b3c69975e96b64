/*
 * Takes the name and the way of payment on the first wizard page and stores them as a definition
 * before the wizard moves on. naviClicked runs FncInputCheck, which copies the fields into m_name
 * and m_bankCd, then FncKyuyoWrite, and reports through HideForm. ProRedraw goes the other way,
 * from members to fields. A bank code of 0 stands for cash. The last entry of cboKouza is no
 * account but opens the account editor, whose changes come back through KouzaNotify.
 */
#include "homeledger/salary/frmKyuyoNavi1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/basKyuyo.h"
#include "homeledger/salary/KyuyoItemGrids.h"
#include "homeledger/salary/KyuyoMaster.h"

namespace homeledger {
namespace {
const QString kGreyList = QStringLiteral("QComboBox { background: #C0C0C0; }");
}

frmKyuyoNavi1::frmKyuyoNavi1(QWidget* parent)
    : KyuyoNaviPage(QStringLiteral("frmKyuyoNavi1"), QStringLiteral("1/4"),
                    QStringLiteral("給与明細票の設定をします"), false, parent)
{
    auto* q1 = new QLabel(QStringLiteral("◎ 誰の給与明細票を作成しますか？"), this);
    q1->setStyleSheet(QStringLiteral("font-weight: bold"));
    body()->addWidget(q1);
    body()->addWidget(new QLabel(QStringLiteral("例 「夫（○○）  」 「妻（○○）」 etc… "), this));
    txtKyuyoNm = new QLineEdit(this);
    txtKyuyoNm->setObjectName(QStringLiteral("txtKyuyoNm"));
    txtKyuyoNm->setAttribute(Qt::WA_InputMethodEnabled, true);
    common::basApi::SubLimitText(txtKyuyoNm, 16);
    body()->addWidget(txtKyuyoNm);
    auto* q2 = new QLabel(QStringLiteral("◎ 給与の支給方法を指定してください。"), this);
    q2->setStyleSheet(QStringLiteral("font-weight: bold"));
    body()->addWidget(q2);
    body()->addWidget(
        new QLabel(QStringLiteral("口座振込みの場合、振り込まれる銀行を指定してください。"), this));
    auto* row = new QGridLayout;
    optSikyu1 = new QRadioButton(QStringLiteral("現金支給"), this);
    optSikyu1->setObjectName(QStringLiteral("optSikyu1"));
    optSikyu2 = new QRadioButton(QStringLiteral("口座振込み"), this);
    optSikyu2->setObjectName(QStringLiteral("optSikyu2"));
    optSikyu2->setChecked(true);
    cboKouza = new QComboBox(this);
    cboKouza->setObjectName(QStringLiteral("cboKouza"));
    row->addWidget(optSikyu1, 0, 0);
    row->addWidget(optSikyu2, 0, 1);
    row->addWidget(cboKouza, 0, 2);
    body()->addLayout(row);
    salary::SubFillPayAccounts(cboKouza, false);
    // Transfer is preselected but no account is, so the user has to choose one before
    // FncInputCheck lets the page go.
    cboKouza->setCurrentIndex(-1);
    // clicked and activated come only from the user, not from setChecked or setCurrentIndex.
    // ProRedraw therefore has to call paymentChosen itself.
    connect(optSikyu1, &QRadioButton::clicked, this, [this] { paymentChosen(true); });
    connect(optSikyu2, &QRadioButton::clicked, this, [this] { paymentChosen(false); });
    connect(cboKouza, &QComboBox::activated, this, [this] { accountChosen(); });
    txtKyuyoNm->setFocus();
}

// Takes the page off the notification list, so that no news is sent to a destroyed page.
frmKyuyoNavi1::~frmKyuyoNavi1() { cKouza().Remove(Keyget()); }

void frmKyuyoNavi1::paymentChosen(bool cash)
{
    cboKouza->setEnabled(!cash);
    cboKouza->setStyleSheet(cash ? kGreyList : QString());
}

void frmKyuyoNavi1::accountChosen()
{
    if (m_guard) return;
    m_guard = true;
    // With three accounts the list has four entries, and index 3 opens the editor. The previous
    // choice is put back first, so the editor entry never stays selected.
    if (cboKouza->currentIndex() == cboKouza->count() - 1) {
        cboKouza->setCurrentIndex(m_lastAccount);
        // The account editor's news reach this page alone while it is up.
        cKouza().Clear();
        cKouza().Add(this);
        salary::SubShowAccountEditor(this, m_kouzaSet);
    }
    m_lastAccount = cboKouza->currentIndex();
    m_guard = false;
}

// Codes 1, 2, 3, 7 and 10 only note that something changed. Code 4 then refills the list once, if
// needed, and ends the registration made in accountChosen.
void frmKyuyoNavi1::KouzaNotify(QString&, int16_t&, int16_t& syorino, int16_t&)
{
    if (syorino == 1 || syorino == 2 || syorino == 3 || syorino == 7 || syorino == 10) {
        m_accountsChanged = true;
    } else if (syorino == 4) {
        if (m_accountsChanged) {
            // The account is remembered by its code, not its position, since the refilled list may
            // be ordered differently. If it is gone, findData gives -1 and nothing is selected.
            const int keep = cboKouza->currentIndex() >= 0 ? cboKouza->currentData().toInt() : 0;
            salary::SubFillPayAccounts(cboKouza, false);
            const int at = keep > 0 ? cboKouza->findData(keep) : -1;
            cboKouza->setCurrentIndex(at >= 0 && at < cboKouza->count() - 1 ? at : -1);
            m_lastAccount = cboKouza->currentIndex();
        }
        m_accountsChanged = false;
        cKouza().Remove(Keyget());
    }
}

// The list is filled before the search, because positions in the old list may no longer hold. An
// account that is not found leaves transfer chosen with no selection.
void frmKyuyoNavi1::ProRedraw()
{
    salary::SubFillPayAccounts(cboKouza, false);
    txtKyuyoNm->setText(m_name);
    cboKouza->setCurrentIndex(-1);
    if (m_bankCd != 0) {
        const int at = cboKouza->findData(int(m_bankCd));
        cboKouza->setCurrentIndex(at >= 0 && at < cboKouza->count() - 1 ? at : -1);
        optSikyu2->setChecked(true);
        paymentChosen(false);
    } else {
        optSikyu1->setChecked(true);
        paymentChosen(true);
    }
    m_lastAccount = cboKouza->currentIndex();
}

// The members change only when both checks have passed, so a refused input leaves the earlier
// values in place. For cash, an account still selected in the disabled list is ignored.
bool frmKyuyoNavi1::FncInputCheck()
{
    if (txtKyuyoNm->text().trimmed().isEmpty()) {
        homeledger::FncMsgBox(QStringLiteral("給与明細の名前を入力してください"));
        return false;
    }
    const int i = cboKouza->currentIndex();
    const bool chosen = i >= 0 && i < cboKouza->count() - 1;
    if (optSikyu2->isChecked() && !chosen) {
        homeledger::FncMsgBox(QStringLiteral("振込み口座を入力してください"));
        return false;
    }
    m_name = txtKyuyoNm->text().trimmed();
    m_bankCd = optSikyu1->isChecked() ? 0 : int16_t(cboKouza->currentData().toInt());
    return true;
}

bool frmKyuyoNavi1::FncKyuyoWrite()
{
    switch (salary::KyuyoMaster::writeDefinition(m_kyuyoCd, m_name, m_bankCd)) {
        case salary::MasterResult::Ok:
            return true;
        case salary::MasterResult::SameName:
            homeledger::FncMsgBox(basKyuyo::kMsgSameName);
            // The page stays open with the refused name selected, ready to be typed over.
            txtKyuyoNm->selectAll();
            txtKyuyoNm->setFocus();
            return false;
        case salary::MasterResult::Failed:
            homeledger::FncMsgBox(QStringLiteral("給与明細を登録できませんでした。"));
            return false;
    }
    return false;
}

// Only going on checks and stores. Any other mode leaves at once and reports the members as they
// stand, not what is typed in the fields.
void frmKyuyoNavi1::naviClicked(int mode)
{
    if (mode == 1 && (!FncInputCheck() || !FncKyuyoWrite())) return;
    hide();
    emit HideForm(mode, m_kyuyoCd, m_name, m_bankCd);
}

}  // namespace homeledger
