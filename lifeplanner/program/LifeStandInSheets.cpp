/*
 * Builds a placeholder sheet, a single centred label under the given form name and title, and lets
 * it close unless the modal flag is 1. Closing emits ULoadForm before the base class handles the
 * event, so listeners hear of it first.
 */
#include "lifeplanner/program/LifeStandInSheets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "common/ui/basModalShow.h"

namespace lifeplanner {

LifeStandInSheet::LifeStandInSheet(const QString& formName, const QString& title, QWidget* parent)
    : LifeSheet(parent)
{
    setObjectName(formName);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(title + QStringLiteral("\n\nこの画面は準備中です。"), this);
    label->setObjectName(QStringLiteral("lblStandIn"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

void LifeStandInSheet::FrmUnLoad(int16_t& cancel)
{
    cancel = common::basModalShow::FncGetModalFlg() == 1 ? 1 : 0;
}

void LifeStandInSheet::closeEvent(QCloseEvent* event)
{
    emit ULoadForm();
    LifeSheet::closeEvent(event);
}

}  // namespace lifeplanner
