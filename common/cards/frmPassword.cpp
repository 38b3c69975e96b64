/*
 * Checks a typed password against the stored one and, in set mode, takes a new one in its place.
 * The caller sets the properties and shows the dialog; showEvent then runs SubLoad, which lays out
 * the mode and registers the dialog. Each way of ending, by button, Escape or close box, leads to
 * finish, which undoes the registration, emits ULoadForm and closes the dialog. m_loaded and
 * m_finished make setup and ending happen once each, and the destructor cleans up after a dialog
 * that was loaded but never finished.
 */
#include "common/cards/frmPassword.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/db/PasswordHash.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "platform/vb/Vb.h"

namespace common::cards {

namespace ms = common::basModalShow;

frmPassword::frmPassword(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPassword"));
    setModal(true);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblPass0 = new QLabel(QStringLiteral("現在のパスワードを入力"), this);
    lblPass0->setObjectName(QStringLiteral("lblPass_0"));
    lblPass1 = new QLabel(QStringLiteral("新しいパスワードを入力"), this);
    lblPass1->setObjectName(QStringLiteral("lblPass_1"));
    lblHint = new QLabel(QStringLiteral("（設定しない場合は空欄）"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    auto* note = new QLabel(QStringLiteral("パスワードは 半角英数字４文字です。"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setStyleSheet(QStringLiteral("color: blue"));
    txtPass0 = new QLineEdit(this);
    txtPass0->setObjectName(QStringLiteral("txtPass_0"));
    txtPass1 = new QLineEdit(this);
    txtPass1->setObjectName(QStringLiteral("txtPass_1"));
    for (QLineEdit* box : {txtPass0, txtPass1}) {
        box->setEchoMode(QLineEdit::Password);
        box->setMaxLength(4);
        basApi::SubLimitText(box, 4);
        basApi::SubImeMode(box, 0);
    }
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdEdit_0"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdEdit_1"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblTitle, 0, 0, 1, 3);
    grid->addWidget(lblPass0, 1, 0);
    grid->addWidget(txtPass0, 1, 1);
    grid->addWidget(lblPass1, 2, 0);
    grid->addWidget(txtPass1, 2, 1);
    grid->addWidget(lblHint, 2, 2);
    grid->addWidget(note, 3, 0, 1, 3);
    grid->addWidget(cmdOk, 4, 1);
    grid->addWidget(cmdCancel, 4, 2);

    connect(cmdOk, &QPushButton::clicked, this, &frmPassword::onOk);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPassword::onCancel);
    // The fourth character moves the focus on by itself. isVisibleTo tells whether SubLoad hid the
    // second box, whatever the state of the dialog itself: in enter mode the focus goes to OK, in
    // set mode to the new password.
    connect(txtPass0, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (platform::vb::Trim(text).size() < 4) return;
        if (txtPass1->isVisibleTo(this))
            txtPass1->setFocus();
        else
            cmdOk->setFocus();
    });
    connect(txtPass1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (platform::vb::Trim(text).size() >= 4) cmdOk->setFocus();
    });
}

// Covers destruction without finish, for instance when the parent is deleted: the registration and
// the SubFormEnable(false) of showEvent are undone, but no ULoadForm is emitted. A dialog never
// loaded has nothing to undo.
frmPassword::~frmPassword()
{
    if (m_finished || !m_loaded) return;
    cardForms().Dialogs.Remove(objectName());
    basUniChgAnsi::SubFormEnable(objectName(), true);
}

void frmPassword::SubLoad()
{
    if (m_loaded) return;
    m_loaded = true;
    // Taken here and not in the constructor, so that a dialog built but not yet shown does not
    // hold the guard; finish releases it.
    m_modal = std::make_unique<ms::ModalFlagGuard>();
    cardForms().Dialogs.Add(this);
    m_result = 0;
    const bool enter = m_editType == 0;
    if (enter) {
        lblTitle->setText(m_labelTitle.isEmpty()
                              ? QStringLiteral("◎ パスワードを入力してください。")
                              : QStringLiteral("◎ 「") + m_labelTitle +
                                    QStringLiteral("」のパスワードを入力"));
        lblPass1->hide();
        txtPass1->hide();
        lblHint->hide();
        setWindowTitle(m_windowTitle.isEmpty() ? QStringLiteral("パスワード確認")
                                               : QStringLiteral("「") + m_windowTitle +
                                                     QStringLiteral("」のパスワード確認"));
    } else {
        lblTitle->setText(m_labelTitle.isEmpty()
                              ? QStringLiteral("◎ パスワードを設定してください。")
                              : QStringLiteral("◎ 「") + m_labelTitle +
                                    QStringLiteral("」のパスワードを設定"));
        txtPass0->clear();
        // Without a current password there is nothing to type in the first box: it is disabled and
        // grey, and the focus below goes to the second box instead.
        txtPass0->setEnabled(m_passwordFlg != 0);
        txtPass0->setStyleSheet(m_passwordFlg != 0 ? QStringLiteral("background: white")
                                                   : QStringLiteral("background: #C0C0C0"));
        setWindowTitle(m_windowTitle.isEmpty() ? QStringLiteral("パスワード設定")
                                               : QStringLiteral("「") + m_windowTitle +
                                                     QStringLiteral("」のパスワード設定"));
    }
    if (txtPass0->isEnabled())
        txtPass0->setFocus();
    else
        txtPass1->setFocus();
}

void frmPassword::showEvent(QShowEvent* event)
{
    SubLoad();
    basUniChgAnsi::SubFormEnable(objectName(), false);
    QDialog::showEvent(event);
}

void frmPassword::onOk()
{
    const bool enter = m_editType == 0;
    const bool noPassword = !enter && m_passwordFlg == 0;
    // Three ways to match: set mode with flag 0 asks for nothing, a blank box matches a blank
    // stored value, and otherwise the typed text is verified against the stored value. The flag
    // has no say in enter mode.
    const bool matched = noPassword ||
                         (platform::vb::Trim(txtPass0->text()).isEmpty() &&
                          platform::vb::Trim(m_password).isEmpty()) ||
                         PasswordHash::FncVerifyPassword(txtPass0->text(), m_password);
    if (!matched) {
        ms::FncMsgBox(enter ? msg::kWrongPassword : msg::kWrongCurrentPassword, ms::vbOKOnly);
        txtPass0->selectAll();
        txtPass0->setFocus();
        return;
    }
    m_typed = platform::vb::Trim(txtPass0->text());
    if (enter) {
        finish(1);
        return;
    }
    const QString typed = platform::vb::Trim(txtPass1->text());
    // An empty box skips this test, because in set mode it means removing the password. "ab12"
    // passes; "ab1" and full-width digits are refused, and the dialog stays open with the stored
    // value untouched.
    static const QRegularExpression fourAlnum(QStringLiteral("^[A-Za-z0-9]{4}$"));
    if (!typed.isEmpty() && !fourAlnum.match(typed).hasMatch()) {
        ms::FncMsgBox(msg::kPasswordForm, ms::vbOKOnly);
        txtPass1->selectAll();
        txtPass1->setFocus();
        return;
    }
    // From here m_password holds the new text and no longer the stored value, so finish has to
    // follow at once.
    m_password = typed;
    m_passwordFlg = typed.isEmpty() ? 0 : 1;
    finish(2);
}

void frmPassword::onCancel() { finish(m_editType == 0 ? 11 : 22); }

// QDialog calls this for Escape, which therefore reports 0 like the close box and not the 11 or 22
// of the cancel button.
void frmPassword::reject() { finish(0); }

void frmPassword::closeEvent(QCloseEvent* event)
{
    if (!m_finished) finish(0);
    event->accept();
}

void frmPassword::finish(uint8_t result)
{
    if (m_finished) return;
    // Set before anything else, so that a close event or a second call arriving during the signal
    // or done returns at once and the result is reported only once.
    m_finished = true;
    m_result = result;
    cardForms().Dialogs.Remove(objectName());
    basUniChgAnsi::SubFormEnable(objectName(), true);
    // The stored value goes back unchanged unless a new password was accepted.
    Q_EMIT ULoadForm(m_result, m_password, m_passwordFlg);
    // The guard is held until the receivers of ULoadForm have returned; done comes last, so a
    // caller waiting in exec continues only after them.
    m_modal.reset();
    // Only 1 and 2 count as accepted. The class's own result() hides QDialog::result() and gives
    // the code, not Accepted or Rejected.
    done(result == 1 || result == 2 ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace common::cards
