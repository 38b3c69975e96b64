#include "suiteutil/app/frmPassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text/basApi.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/text/Cp932.h"
#include "suiteutil/app/UtilityForms.h"
#include "suiteutil/data/KakeiboDel.h"
#include "suiteutil/data/UtilityMessages.h"

namespace suiteutil {

frmPassword::frmPassword(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("パスワード入力"));
    auto* grid = new QGridLayout(this);
    m_lblName = new QLabel(this);
    m_lblName->setObjectName(QStringLiteral("lblName"));
    grid->addWidget(m_lblName, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("のパスワードを指定してください"), this), 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("パスワード"), this), 2, 0);
    m_txtPassword = new QLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    // Four bytes as the older ledgers counted them: a double-byte character counts two.
    common::basApi::SubLimitText(m_txtPassword, 4);
    m_txtPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText |
                                       Qt::ImhLatinOnly);
    grid->addWidget(m_txtPassword, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("（半角4文字）"), this), 2, 2);
    auto* row = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* cancel = new QPushButton(QStringLiteral("中止"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_1"));
    m_ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    row->addStretch();
    row->addWidget(m_ok);
    row->addWidget(cancel);
    grid->addLayout(row, 3, 0, 1, 3);
    connect(m_ok, &QPushButton::clicked, this, &frmPassword::onOk);
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_outcome = 1;
        reject();
    });
    connect(m_txtPassword, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (platform::text::cp932Length(text.trimmed()) == 4 && m_ok->isVisible()) m_ok->setFocus();
    });
}

void frmPassword::setProKakeiNm(const QString& name)
{
    m_lblName->setText(QStringLiteral("「") + name + QStringLiteral("」"));
}

void frmPassword::showEvent(QShowEvent* event)
{
    common::basFormResize::SubFormCenter(this, 0);
    utilityForms().Add(this);
    QDialog::showEvent(event);
    m_txtPassword->setFocus();
}

void frmPassword::onOk()
{
    if (KakeiboDel::FncPasswordMatches(m_txtPassword->text(), m_stored)) {
        m_outcome = 0;
        accept();
        return;
    }
    common::basModalShow::FncMsgBox(msg::kWrongPassword, common::basModalShow::vbOKOnly,
                                    msg::kAppTitle);
    m_txtPassword->setFocus();
    m_txtPassword->selectAll();
}

void frmPassword::done(int result)
{
    m_owner = nullptr;
    utilityForms().Remove(objectName());
    QDialog::done(result);
}

}  // namespace suiteutil
