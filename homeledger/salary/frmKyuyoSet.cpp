#include "homeledger/salary/frmKyuyoSet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/KakeiNotices.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/salary/KyuyoItemGrids.h"
#include "homeledger/salary/KyuyoSlip.h"
#include "homeledger/salary/frmKyuyoNameSub.h"

namespace homeledger {
namespace {

using common::basModalShow::vbCancel;
using common::basModalShow::vbNo;
using common::basModalShow::vbYes;
using common::basModalShow::vbYesNo;
using common::basModalShow::vbYesNoCancel;

const QString kGrey = QStringLiteral("QComboBox { background: #C0C0C0; }");

}  // namespace

frmKyuyoSet::frmKyuyoSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmKyuyoSet"));
    setWindowTitle(QStringLiteral("給与明細票設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    imgFormBase = new QLabel(this);
    imgFormBase->setObjectName(QStringLiteral("imgFormBase"));
    head->addWidget(imgFormBase);
    lbl2 = new QLabel(QStringLiteral("給与明細の設定内容"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    lbl2->setStyleSheet(QStringLiteral("font-weight: bold"));
    head->addWidget(lbl2, 1);
    top->addLayout(head);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("給与明細の名前"), this), 0, 0);
    txtKyuyoNm = new QLineEdit(this);
    txtKyuyoNm->setObjectName(QStringLiteral("txtKyuyoNm"));
    txtKyuyoNm->setAttribute(Qt::WA_InputMethodEnabled, true);
    form->addWidget(txtKyuyoNm, 0, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("支給方法"), this), 1, 0);
    optSikyu1 = new QRadioButton(QStringLiteral("現金支給"), this);
    optSikyu1->setObjectName(QStringLiteral("optSikyu1"));
    optSikyu2 = new QRadioButton(QStringLiteral("口座振込み"), this);
    optSikyu2->setObjectName(QStringLiteral("optSikyu2"));
    optSikyu2->setChecked(true);
    form->addWidget(optSikyu1, 1, 1);
    form->addWidget(optSikyu2, 1, 2);
    cboKouza = new QComboBox(this);
    cboKouza->setObjectName(QStringLiteral("cboKouza"));
    form->addWidget(cboKouza, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("明細種類"), this), 2, 0);
    cboKyuyoNmSub = new QComboBox(this);
    cboKyuyoNmSub->setObjectName(QStringLiteral("cboKyuyoNmSub"));
    form->addWidget(cboKyuyoNmSub, 2, 1, 1, 2);
    cmdKyuyoNmSub = new QPushButton(QStringLiteral("種類名の変更"), this);
    cmdKyuyoNmSub->setObjectName(QStringLiteral("cmdKyuyoNmSub"));
    form->addWidget(cmdKyuyoNmSub, 2, 3);
    top->addLayout(form);

    m_grids = new salary::KyuyoItemGrids(this);
    m_grids->setObjectName(QStringLiteral("picCmdBase"));
    top->addWidget(m_grids, 1);
    auto* hint = new QLabel(
        QStringLiteral("◎この設定内容でよろしければ、[登録]ボタンをクリックします。"), this);
    hint->setObjectName(QStringLiteral("lbl_7"));
    top->addWidget(hint);

    auto* bottom = new QHBoxLayout;
    lblPage = new QLabel(QStringLiteral("4/4"), this);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblPage->hide();
    bottom->addWidget(lblPage);
    bottom->addStretch();
    cmdNavi0 = new QPushButton(QStringLiteral("< 戻る"), this);
    cmdNavi0->setObjectName(QStringLiteral("cmdNavi_0"));
    cmdHozon = new QPushButton(QStringLiteral("登録"), this);
    cmdHozon->setObjectName(QStringLiteral("cmdHozon"));
    cmdNavi2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdNavi2->setObjectName(QStringLiteral("cmdNavi_2"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdNavi0->hide();
    cmdNavi2->hide();
    for (QPushButton* b : {cmdNavi0, cmdHozon, cmdNavi2, cmdClose}) bottom->addWidget(b);
    top->addLayout(bottom);

    connect(cboKyuyoNmSub, &QComboBox::currentIndexChanged, this, [this] { kindChosen(); });
    connect(cmdKyuyoNmSub, &QPushButton::clicked, this, [this] { renameKind(); });
    connect(cboKouza, &QComboBox::activated, this, [this] { accountChosen(); });
    connect(optSikyu1, &QRadioButton::clicked, this, [this] { paymentChosen(true); });
    connect(optSikyu2, &QRadioButton::clicked, this, [this] { paymentChosen(false); });
    connect(txtKyuyoNm, &QLineEdit::textEdited, this, [this] { m_changed = 1; });
    connect(cmdHozon, &QPushButton::clicked, this, [this] { saveClicked(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdNavi0, &QPushButton::clicked, this, [this] { naviClicked(0); });
    connect(cmdNavi2, &QPushButton::clicked, this, [this] { naviClicked(2); });
    connect(m_grids, &salary::KyuyoItemGrids::rowDeleted, this, [this] { m_changed = 1; });
    connect(m_grids, &salary::KyuyoItemGrids::pickRequested, this, [this](int section) {
        DlgForms().AllHide(objectName());
        // The pick belongs to this window alone: a window that followed the news before would
        // take the picked item or account into its own current row as well.
        if (section < 2) {
            CHimoku().Clear();
            CHimoku().Add(this);
            salary::SubShowItemPicker(this, section, m_himoku);
        } else {
            cKouza().Clear();
            cKouza().Add(this);
            salary::SubShowAccountPicker(this, m_kouzaSet);
        }
    });
    common::drafts::keepAtSessionEnd(this, [this] { return draft(); });
}

frmKyuyoSet::~frmKyuyoSet()
{
    CHimoku().Remove(Keyget());
    cKouza().Remove(Keyget());
    cKyuyoMei().Remove(Keyget());
    DlgForms().Remove(objectName());
}

void frmKyuyoSet::setProNaviMode(int mode)
{
    m_naviMode = mode;
    load();
}

void frmKyuyoSet::showEvent(QShowEvent* event)
{
    load();
    QDialog::showEvent(event);
}

void frmKyuyoSet::load()
{
    if (m_loaded) return;
    m_loaded = true;
    const bool navi = m_naviMode == 1;
    setWindowTitle(navi ? QStringLiteral("給与明細の設定ウイザード")
                        : QStringLiteral("給与明細票設定"));
    lbl2->setText(navi ? QStringLiteral("明細の設定内容を確認します")
                       : QStringLiteral("給与明細の設定内容"));
    common::basLoadPic::SubLoadPic(
        imgFormBase, QStringLiteral("Def/Picture/Wizard/"),
        navi ? QStringLiteral("KAKEWIZARD.bmp") : QStringLiteral("KAKEWIZARD_2.bmp"));
    lblPage->setVisible(navi);
    cmdNavi0->setVisible(navi);
    cmdNavi2->setVisible(navi);
    cmdClose->setVisible(!navi);
    salary::SubFillPayAccounts(cboKouza, !navi);
    if (!navi) m_table->load(m_kyuyoCd);
    m_grids->setTable(m_table);
    readDefinition();
    m_lastKind = -1;
    basKyuyo::SubSetSyuruiCombo(cboKyuyoNmSub, m_kyuyoCd);
    if (cboKyuyoNmSub->count() > 0) cboKyuyoNmSub->setCurrentIndex(0);
    kindChosen();
    DlgForms().Add(this);
    cKyuyoMei().Add(this);
    common::basApi::SubLimitText(txtKyuyoNm, 16);
    // 500 twips right of and below the centred place, so the list behind stays in sight.
    adjustSize();
    kakeibo::SubFormCenter(this, 1);
    move(pos() + QPoint(33, 33));
    m_changed = 0;
}

void frmKyuyoSet::readDefinition()
{
    if (m_naviMode != 1) {
        m_name.clear();
        m_bankCd = 0;
        for (const KyuyoRecord& r : salary::KyuyoSlip::definitions())
            if (r.KyuyoCd == m_kyuyoCd) {
                m_name = r.KyuyoNm;
                m_bankCd = r.BankCd;
            }
    }
    m_nameLoaded = m_naviMode == 1 ? QString() : m_name;
    txtKyuyoNm->setText(m_name);
    cboKouza->setCurrentIndex(-1);
    if (m_bankCd != 0) {
        const int at = cboKouza->findData(int(m_bankCd));
        cboKouza->setCurrentIndex(at >= 0 && at < cboKouza->count() - 1 ? at : -1);
        optSikyu2->setChecked(true);
        cboKouza->setEnabled(true);
        cboKouza->setStyleSheet(QString());
    } else {
        optSikyu1->setChecked(true);
        cboKouza->setEnabled(false);
        cboKouza->setStyleSheet(kGrey);
    }
    m_lastAccount = cboKouza->currentIndex();
}

void frmKyuyoSet::ProRedraw()
{
    salary::SubFillPayAccounts(cboKouza, false);
    readDefinition();
    basKyuyo::SubSetSyuruiCombo(cboKyuyoNmSub, m_kyuyoCd);
    m_lastKind = -1;
    if (cboKyuyoNmSub->count() > 0) cboKyuyoNmSub->setCurrentIndex(0);
    kindChosen();
}

void frmKyuyoSet::kindChosen()
{
    const int index = cboKyuyoNmSub->currentIndex();
    if (index < 0 || index == m_lastKind) return;
    m_lastKind = index;
    m_grids->showKind(int16_t(index + 1));
}

void frmKyuyoSet::renameKind()
{
    const int index = cboKyuyoNmSub->currentIndex();
    if (index < 0) return;
    const QString shown = cboKyuyoNmSub->currentText();
    QString name = frmKyuyoNameSub::Ask(this, index, shown);
    if (name == shown) return;
    int16_t kind = int16_t(index + 1);
    if (!salary::KyuyoMaster::renameKind(m_kyuyoCd, kind, name)) {
        homeledger::FncMsgBox(QStringLiteral("明細種類の名前を変更できませんでした。"));
        return;
    }
    cboKyuyoNmSub->setItemText(index, name);
    // The slip window shows the kind's new name at once.
    int16_t code = m_kyuyoCd, syori = 3;
    cKyuyoMeiSub().Notify(Keyget(), code, name, kind, syori);
}

void frmKyuyoSet::accountChosen()
{
    if (m_accountGuard) return;
    m_accountGuard = true;
    DlgForms().AllHide(objectName());
    if (cboKouza->currentIndex() == cboKouza->count() - 1) {
        cboKouza->setCurrentIndex(m_lastAccount);
        m_grids->setCurrentGrid(4);
        cKouza().Clear();
        cKouza().Add(this);
        salary::SubShowAccountEditor(this, m_kouzaSet);
    } else {
        m_lastAccount = cboKouza->currentIndex();
        m_changed = 1;
    }
    m_accountGuard = false;
    m_lastAccount = cboKouza->currentIndex();
}

void frmKyuyoSet::paymentChosen(bool cash)
{
    m_changed = 1;
    cboKouza->setEnabled(!cash);
    cboKouza->setStyleSheet(cash ? kGrey : QString());
}

int16_t frmKyuyoSet::chosenAccount() const
{
    const int i = cboKouza->currentIndex();
    if (optSikyu1->isChecked() || i < 0 || i >= cboKouza->count() - 1) return 0;
    return int16_t(cboKouza->itemData(i).toInt());
}

void frmKyuyoSet::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                                int32_t& pCode0, int32_t&, int32_t&, QString&, int16_t&, int16_t&)
{
    if (pSyori != 0) return;
    if (m_grids->currentGrid() != pTekiyouFlg + 1) {
        homeledger::FncMsgBox(QStringLiteral("項目の種類が違います"));
        return;
    }
    if (pTekiyouFlg < 2) m_grids->takeItem(pTekiyouFlg, m_kyuyoCd, sMessage, pCode0);
    CHimoku().Remove(Keyget());
    m_changed = 1;
}

void frmKyuyoSet::KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt)
{
    switch (syorino) {
        case 0:
            if (Code != 0 && m_grids->currentGrid() == 3) {
                m_grids->takeAccount(m_kyuyoCd, sMessage, Code, Opt != 0);
                m_changed = 1;  // a picked account is a change the close question protects
            }
            break;
        case 1:
        case 2:
        case 3:
        case 7:
        case 10:
            m_accountsChanged = true;
            break;
        case 4: {
            if (m_accountsChanged) {
                const int keep =
                    cboKouza->currentIndex() >= 0 ? cboKouza->currentData().toInt() : 0;
                salary::SubFillPayAccounts(cboKouza, m_naviMode != 1);
                cboKouza->setCurrentIndex(-1);
                if (keep > 0) {
                    const int at = cboKouza->findData(keep);
                    if (at >= 0 && at < cboKouza->count() - 1) cboKouza->setCurrentIndex(at);
                }
                m_lastAccount = cboKouza->currentIndex();
            }
            m_accountsChanged = false;
            cKouza().Remove(Keyget());
            break;
        }
        default:
            break;
    }
}

bool frmKyuyoSet::FncKyuyoSetHozon()
{
    if (cboKouza->currentText().left(4) == kakeibo::kCancelPrefix) {
        homeledger::FncMsgBox(
            QStringLiteral("口座名に解約された口座が指定されています。解約していない口座名を"
                           "入力してください。"));
        return false;
    }
    const QString name = txtKyuyoNm->text().trimmed();
    if (name.isEmpty()) {
        homeledger::FncMsgBox(QStringLiteral("給与明細の名前を入力してください"));
        return false;
    }
    if (optSikyu2->isChecked() && chosenAccount() == 0) {
        homeledger::FncMsgBox(QStringLiteral("振込み口座を入力してください"));
        return false;
    }
    if (basKyuyo::FncKyuyoNmCheck(m_kyuyoCd, name)) {
        txtKyuyoNm->selectAll();
        txtKyuyoNm->setFocus();
        return false;
    }
    const int16_t bank = chosenAccount();
    if (!salary::KyuyoMaster::saveDefinition(m_kyuyoCd, name, bank, m_nameLoaded, *m_table)) {
        homeledger::FncMsgBox(QStringLiteral("給与明細の設定を登録できませんでした。"));
        return false;
    }
    m_name = name;
    m_bankCd = bank;
    m_nameLoaded = name;
    // Saved entries now hold their numbers: a second save keeps them.
    m_table->load(m_kyuyoCd);
    m_lastKind = -1;
    kindChosen();
    homeledger::FncMsgBox(QStringLiteral("給与明細の設定を登録しました。"));
    return true;
}

void frmKyuyoSet::saveClicked()
{
    if (!FncKyuyoSetHozon()) return;
    m_changed = 0;
    QString name = m_name;
    int16_t code = m_kyuyoCd;
    if (m_naviMode == 1) {
        int16_t syori = 2;
        cKyuyoMei().Notify(Keyget(), name, code, syori);
        emit HideForm(1, m_kyuyoCd, m_name, m_bankCd);
    } else {
        emit HideForm(1, m_kyuyoCd, m_name, m_bankCd);
        int16_t syori = 3;
        cKyuyoMei().Notify(Keyget(), name, code, syori);
    }
}

void frmKyuyoSet::naviClicked(int mode)
{
    if (m_kouzaSet) m_kouzaSet->close();
    cKouza().Remove(Keyget());
    if (mode == 0) {
        m_result = 0;
        m_name = txtKyuyoNm->text().trimmed();
        m_bankCd = chosenAccount();
    } else {
        m_result = 2;
        if (homeledger::FncMsgBox(
                QStringLiteral("給与明細の設定ウィザードを中止します。よろしいですか？"),
                vbYesNo) != vbYes)
            return;
    }
    hide();
    emit HideForm(m_result, m_kyuyoCd, m_name, m_bankCd);
}

void frmKyuyoSet::Unload()
{
    m_programClose = true;
    close();
}

bool frmKyuyoSet::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !m_unloaded && isVisible()) {
        DlgForms().AllHide(objectName());
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
    }
    return QDialog::event(e);
}

void frmKyuyoSet::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in a box, a combo or a grid presses nothing (a
    // button with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmKyuyoSet::closeEvent(QCloseEvent* e)
{
    if (m_unloaded) return;
    if (m_naviMode == 1 && !m_programClose) {
        homeledger::FncMsgBox(
            QStringLiteral("家計簿新規作成ウィザードを中止する場合は、[キャンセル]ボタンをク"
                           "リックしてください。"));
        e->ignore();
        return;
    }
    m_programClose = false;
    if (m_changed == 1) {
        const int16_t a = homeledger::FncMsgBox(
            QStringLiteral("変更が登録されていません。登録しますか？"), vbYesNoCancel);
        if (a == vbCancel || (a == vbYes && !FncKyuyoSetHozon())) {
            e->ignore();
            return;
        }
    }
    m_unloaded = true;
    e->accept();
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    DlgForms().AllClose(objectName());
    DlgForms().Remove(objectName());
    cKyuyoMei().Remove(Keyget());
    CHimoku().Remove(Keyget());
    cKouza().Remove(Keyget());
    if (m_kouzaSet) m_kouzaSet->close();
    m_owner = nullptr;
    m_naviMode = 0;
    emit ULoadForm(m_result, m_kyuyoCd, m_name);
    basKakei::SubMainForeground();
}

}  // namespace homeledger
