/*
 * Builds a small dialog that bears the form name and caption it is given, shows one fixed sentence
 * and offers a single button to close it.
 */
#include "suiteutil/program/UtilityStandIns.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
    // The button's RejectRole makes the box emit rejected(); without this connection a click would
    // leave the dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace suiteutil
