/*
 * Prompts for the password of one ledger and reports whether it matched. The setters must supply
 * the ledger's name and stored password before the dialog is shown; onOk then compares the typed
 * text with the stored value, and onCancel ends the attempt. Both record the outcome in
 * basPassWord before calling done(), so the state is already set when control returns to the
 * caller.
 */
#include "homeledger/app/frmPassword.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/basPassWord.h"

namespace homeledger {

// The window flags leave out the close button, so the user leaves through the two buttons or the
// Esc key.
frmPassword::frmPassword(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("パスワード入力"));
    setModal(true);
    // The guard belongs to this object, so it lives until the destructor, not just until done().
    m_modal = std::make_unique<common::basModalShow::ModalFlagGuard>();

    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    auto* lbl2 = new QLabel(QStringLiteral("のパスワードを指定してください"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    auto* lbl0 = new QLabel(QStringLiteral("パスワード"), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(4);
    common::basApi::SubLimitText(txtPassword, 4);
    common::basApi::SubImeMode(txtPassword, 0);
    auto* lbl1 = new QLabel(QStringLiteral("（半角4文字）"), this);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdEdit_0"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("中止"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdEdit_1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblName, 0, 0, 1, 3);
    grid->addWidget(lbl2, 1, 0, 1, 3);
    grid->addWidget(lbl0, 2, 0);
    grid->addWidget(txtPassword, 2, 1);
    grid->addWidget(lbl1, 2, 2);
    grid->addWidget(cmdOk, 3, 1);
    grid->addWidget(cmdCancel, 3, 2);

    connect(cmdOk, &QPushButton::clicked, this, &frmPassword::onOk);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::onCancel);
    connect(txtPassword, &QLineEdit::textChanged, this, &frmPassword::onTextChanged);
    DlgForms().Add(this);
    txtPassword->setFocus();
}

// The QObject base still exists here, so objectName() returns the name set in the constructor;
// that name must not change meanwhile.
frmPassword::~frmPassword() { DlgForms().Remove(objectName()); }

void frmPassword::ProKakeiNm(const QString& name)
{
    lblName->setText(QStringLiteral("「") + name + QStringLiteral("」"));
}

void frmPassword::ProKakeiPass(const QString& stored) { m_stored = stored; }

void frmPassword::SubSetForm(QWidget* owner) { m_owner = owner; }

void frmPassword::onTextChanged(const QString& text)
{
    // Outer blanks do not count, so "12 " stays in the field while "1234" moves on to OK.
    if (text.trimmed().size() == 4 && cmdOk->isVisible()) cmdOk->setFocus();
}

void frmPassword::onOk()
{
    if (!PasswordHash::FncVerifyPassword(txtPassword->text(), m_stored)) {
        FncMsgBox(msg::kWrongPassword);
        txtPassword->setFocus();
        // The wrong text is selected so that the next keystroke replaces it.
        txtPassword->selectAll();
        return;
    }
    m_accepted = txtPassword->text().trimmed();
    basPassWord::SubSetPassState(0);
    m_owner = nullptr;
    done(QDialog::Accepted);
}

void frmPassword::onCancel()
{
    basPassWord::SubSetPassState(1);
    m_owner = nullptr;
    done(QDialog::Rejected);
}

// Esc arrives here too, so it must also set the state. onCancel ends with done(), because calling
// reject() there would recurse without end.
void frmPassword::reject() { onCancel(); }

}  // namespace homeledger
