/*
 * Asks for an address book's name in a small modal dialog and returns whether it was confirmed.
 * The caller sets the mode, the book count and, for a rename, the current name, then runs
 * FncShowModal. Both ways out, onConfirm and onCancel, store a result and raise m_closing before
 * calling close(); closeEvent refuses a close without that flag and otherwise sends ULoadForm.
 * FncShowModal then hands the same result and name back through its reference parameters.
 */
#include "socialbook/cards/frmAddressNm.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "platform/vb/Vb.h"
#include "socialbook/data/OtukiaiMessages.h"

namespace socialbook {

namespace ms = common::basModalShow;

frmAddressNm::frmAddressNm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddressNm"));
    // No control box: the dialog closes through its two buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* g = new QGridLayout(this);
    lbl0 = new QLabel(this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    lbl1 = new QLabel(this);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    auto* lbl2 = new QLabel(QStringLiteral("名前"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    txtAddressNm = new QLineEdit(this);
    txtAddressNm->setObjectName(QStringLiteral("txtAddressNm"));
    txtAddressNm->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    common::basApi::SubLimitText(txtAddressNm, 20);
    common::basApi::SubImeMode(txtAddressNm, 1);
    cmdEdit0 = new QPushButton(this);
    cmdEdit0->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_1"));
    // With auto-default on, Enter in the name box would also press a button, besides the
    // returnPressed connection below.
    for (QPushButton* b : {cmdEdit0, cancel}) b->setAutoDefault(false);
    g->addWidget(lbl0, 0, 0, 1, 2);
    g->addWidget(lbl1, 1, 0, 1, 2);
    g->addWidget(lbl2, 2, 0);
    g->addWidget(txtAddressNm, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdEdit0);
    buttons->addWidget(cancel);
    g->addLayout(buttons, 3, 0, 1, 2);
    connect(cmdEdit0, &QPushButton::clicked, this, &frmAddressNm::onConfirm);
    connect(cancel, &QPushButton::clicked, this, &frmAddressNm::onCancel);
    connect(txtAddressNm, &QLineEdit::returnPressed, this, &frmAddressNm::onConfirm);
    // A fixed border: the dialog keeps the size its two lines and the box need.
    g->setSizeConstraint(QLayout::SetFixedSize);
    // Create mode is the starting state, so the captions and the button have their texts even
    // before a caller sets a mode.
    ProEditType(0);
}

void frmAddressNm::ProEditType(int16_t pEditType)
{
    m_type = uint8_t(pEditType);
    if (m_type == 1) {
        setWindowTitle(QStringLiteral("住所録名変更"));
        lbl0->setText(QStringLiteral("住所録名を変更します"));
        lbl1->setText(QStringLiteral("（全角10文字以内）"));
        txtAddressNm->setText(m_name);
        cmdEdit0->setText(QStringLiteral("変更"));
    } else {
        setWindowTitle(QStringLiteral("住所録の作成"));
        lbl0->setText(QStringLiteral("住所録を作成します"));
        lbl1->setText(QStringLiteral("名前をつけてください（全角10文字以内）"));
        txtAddressNm->clear();
        cmdEdit0->setText(QStringLiteral("作成"));
    }
}

// Works before or after ProEditType: in rename mode the box is refilled at once, otherwise the
// name waits in m_name until ProEditType(1) puts it in the box.
void frmAddressNm::ProAddressNm(const QString& pAddressNm)
{
    m_name = pAddressNm;
    if (m_type == 1) txtAddressNm->setText(m_name);
}

void frmAddressNm::FncShowModal(QWidget* owner, int16_t& pEditMode, QString& pName)
{
    // setParent without flags would turn the dialog into an embedded child of the owner, so the
    // window flags are passed again.
    if (owner && !parentWidget()) setParent(owner, windowFlags());
    m_result = 0;
    // The family types the name under the arrow, though the program's start that opens the
    // dialog (no book yet) still shows its busy pointer.
    const bool busy = QGuiApplication::overrideCursor() != nullptr;
    if (busy) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    exec();
    if (busy) QGuiApplication::restoreOverrideCursor();
    pEditMode = m_result;
    pName = m_name;
}

void frmAddressNm::onConfirm()
{
    const QString name = platform::vb::Trim(txtAddressNm->text());
    // A name of blanks only is ignored without a message, and m_name keeps its former value.
    if (name.isEmpty()) return;
    m_name = name;
    m_result = 1;
    m_closing = true;
    close();
}

void frmAddressNm::onCancel()
{
    // The question comes only in create mode while no book exists; any answer but Yes returns to
    // the box, and No is the preselected button. With m_count 2, or in a rename, the cancel goes
    // through at once.
    if (m_type == 0 && m_count == 0 &&
        ms::FncMsgBox(msg::kBookNeedsName, ms::vbYesNo | ms::vbDefaultButton2) != ms::vbYes) {
        txtAddressNm->setFocus();
        return;
    }
    m_result = 0;
    m_closing = true;
    close();
}

void frmAddressNm::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the dialog past its buttons; it goes through 取消 instead.
    if (event->key() == Qt::Key_Escape) {
        onCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAddressNm::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    event->accept();
    // Lowered again so that the next showing of the same object is guarded too.
    m_closing = false;
    Q_EMIT ULoadForm(m_result, m_name);
}

}  // namespace socialbook
