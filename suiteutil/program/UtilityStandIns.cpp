#include "suiteutil/program/UtilityStandIns.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/basModalShow.h"
#include "suiteutil/data/UtilityMessages.h"

namespace suiteutil {

UtilityStandIn::UtilityStandIn(const QString& formName, const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    auto* lay = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("この機能は現在ご利用いただけません。"), this);
    text->setObjectName(QStringLiteral("lblStandIn"));
    lay->addWidget(text);
    auto* buttons = new QDialogButtonBox(this);
    auto* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdEdit"));
    lay->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

StandInTakeOver::StandInTakeOver(QWidget* parent) : TakeOverDriver(parent)
{
    setObjectName(QStringLiteral("frmDataConv0"));
}

void StandInTakeOver::SubCvtStart(uint8_t pCvtType)
{
    // The menu road tells the user; the first-run road is not interrupted by a question.
    if (pCvtType == 0)
        common::basModalShow::FncMsgBox(
            QStringLiteral("旧バージョンデータの引き継ぎは現在ご利用いただけません。"),
            common::basModalShow::vbOKOnly, msg::kAppTitle);
    emit ConvertEnd(false);
    emit UnloadForm();
}

}  // namespace suiteutil
