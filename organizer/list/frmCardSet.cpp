/*
 * Turns clicks on two buttons of a small fixed-size dialog into signals for its opener, while a
 * third button closes it. The dialog enters itself in the shared dialog registry when built,
 * leaves it when destroyed and then sends ULoadForm.
 */
#include "organizer/list/frmCardSet.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "common/cards/CardForms.h"

namespace organizer {

frmCardSet::frmCardSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCardSet"));
    setWindowTitle(QStringLiteral("設定"));
    // Places and sizes are twips at 15 to the pixel: 3255 / 15 gives 217 and 2130 / 15 gives 142
    // pixels.
    setFixedSize(3255 / 15, 2130 / 15);
    cmdSet0 = new QPushButton(QStringLiteral("カード追加/並替"), this);
    cmdSet0->setObjectName(QStringLiteral("cmdSet0"));
    cmdSet0->setGeometry(180 / 15, 180 / 15, 2895 / 15, 375 / 15);
    connect(cmdSet0, &QPushButton::clicked, this, &frmCardSet::LoadCardSet2);
    auto* set2 = new QPushButton(QStringLiteral("一覧表の項目並替"), this);
    set2->setObjectName(QStringLiteral("cmdSet2"));
    set2->setGeometry(180 / 15, 840 / 15, 2895 / 15, 375 / 15);
    connect(set2, &QPushButton::clicked, this, &frmCardSet::LoadCardSet3);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(1830 / 15, 1590 / 15, 1245 / 15, 375 / 15);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    common::cards::cardForms().Dialogs.Add(this);
}

frmCardSet::~frmCardSet()
{
    // Removal goes by object name, so the name set in the constructor has to stay unchanged.
    common::cards::cardForms().Dialogs.Remove(objectName());
    Q_EMIT ULoadForm();
}

void frmCardSet::ProMenuNm(const QString& name)
{
    cmdSet0->setText(name + QStringLiteral("カード追加/並替"));
}

}  // namespace organizer
