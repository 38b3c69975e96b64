/*
 * Lets the user pick which data of a credit purchase the totals use, and keeps that choice. The
 * first show sets the two buttons from kakei().SyukeiOpt and enters the dialog in DlgForms(); the
 * first close saves the position, writes the choice back and takes the dialog out of DlgForms()
 * again. The button, the title bar and reject() all meet in closeEvent, so the choice is stored
 * there and nowhere else.
 */
#include "homeledger/totals/frmSyukeiSet.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/data/KakeiState.h"

namespace homeledger {

frmSyukeiSet::frmSyukeiSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSyukeiSet"));
    setWindowTitle(QStringLiteral("予算集計設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* top = new QVBoxLayout(this);
    auto* fra = new QGroupBox(QStringLiteral("集計でのｸﾚｼﾞｯﾄ購入の扱い"), this);
    fra->setObjectName(QStringLiteral("fra_2"));
    auto* options = new QVBoxLayout(fra);
    const char* names[2] = {"購入時のデータを集計", "引落時のデータを集計"};
    for (int i = 0; i < 2; ++i) {
        optSyukei[size_t(i)] = new QRadioButton(QString::fromUtf8(names[i]), fra);
        optSyukei[size_t(i)]->setObjectName(QStringLiteral("optSyukei_%1").arg(i));
        optSyukei[size_t(i)]->setAutoExclusive(false);
        options->addWidget(optSyukei[size_t(i)]);
    }
    // Exclusive by hand, so that neither may stand chosen for a value that is neither.
    for (int i = 0; i < 2; ++i)
        connect(optSyukei[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            // A click on the checked button has already unchecked it when this runs, so it is
            // checked again here.
            optSyukei[size_t(i)]->setChecked(true);
            optSyukei[size_t(1 - i)]->setChecked(false);
        });
    auto* note = new QLabel(QStringLiteral("リボルビング払いで利用のときは対応しません"), fra);
    note->setObjectName(QStringLiteral("lbl_3"));
    options->addWidget(note);
    top->addWidget(fra);
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    top->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    // A fixed dialog: its size is that of its contents.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void frmSyukeiSet::showEvent(QShowEvent* event)
{
    // Show events can come more than once; setting the buttons from SyukeiOpt again would discard
    // a choice that is not stored yet.
    if (!m_loaded) {
        m_loaded = true;
        common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("予算"), 1400, 100, 0, 0,
                                              kakei().SuitouIniPath);
        DlgForms().Add(this);
        optSyukei[0]->setChecked(kakei().SyukeiOpt == 1);
        optSyukei[1]->setChecked(kakei().SyukeiOpt == 0);
    }
    QDialog::showEvent(event);
}

void frmSyukeiSet::store()
{
    // The values run against the button order: button 1 stands for 0, button 0 for 1. With neither
    // checked, 1 is stored.
    kakei().SyukeiOpt = optSyukei[1]->isChecked() ? 0 : 1;
    common::basApi::SubWriteIni(QStringLiteral("ｵﾌﾟｼｮﾝ"), QStringLiteral("集計"),
                                QString::number(kakei().SyukeiOpt), kakei().SuitouIniPath);
}

// Escape arrives here, and the default would hide the dialog without a close event, leaving the
// choice unstored.
void frmSyukeiSet::reject() { close(); }

void frmSyukeiSet::closeEvent(QCloseEvent* event)
{
    // The base closeEvent calls reject() while the dialog is visible, which asks for a close
    // again; the flag keeps the storing to one run.
    if (!m_unloaded) {
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("予算"), kakei().SuitouIniPath);
        store();
        DlgForms().Remove(objectName());
    }
    event->accept();
    QDialog::closeEvent(event);
    // Ends the dialog with Accepted whichever way it was closed.
    done(QDialog::Accepted);
}

}  // namespace homeledger
