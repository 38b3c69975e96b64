/*
 * Asks whether a budget is kept and stores the answer when the page is left forwards. The budget
 * button opens a modal dialog that works independently of the two radio buttons; the answer itself
 * is read in FncNext.
 */
#include "homeledger/wizard/frmKakeiboNavi4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/wizard/NaviImageButton.h"
#include "homeledger/wizard/frmKakeiboNaviSub4.h"

namespace homeledger {

frmKakeiboNavi4::frmKakeiboNavi4()
    : KakeiboNaviStep(QStringLiteral("frmKakeiboNavi4"), 4,
                      QStringLiteral("予算をたてて家計簿をつける"), true, false)
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("◎ 予算をたてて家計簿をつけますか？"), this), 1);
    picCmdBase = new NaviImageButton(4, this);
    top->addWidget(picCmdBase, 0, Qt::AlignTop);
    body()->addLayout(top);
    auto* opts = new QHBoxLayout;
    optYosan0 = new QRadioButton(QStringLiteral("はい"), this);
    optYosan0->setObjectName(QStringLiteral("optYosan_0"));
    optYosan6 = new QRadioButton(QStringLiteral("いいえ"), this);
    optYosan6->setObjectName(QStringLiteral("optYosan_6"));
    // Both buttons have the page as parent, which makes them exclude each other, so FncNext needs
    // to look at optYosan0 alone.
    optYosan0->setChecked(true);
    opts->addWidget(optYosan0);
    opts->addWidget(optYosan6);
    opts->addStretch(1);
    body()->addLayout(opts);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("  ⇒ 予算を今すぐたてる場合は、こちらから。"), this));
    auto* cmdHimoku = new QPushButton(QStringLiteral("予算を設定する"), this);
    cmdHimoku->setObjectName(QStringLiteral("cmdHimoku"));
    cmdHimoku->setAutoDefault(false);
    line->addWidget(cmdHimoku);
    line->addStretch(1);
    body()->addLayout(line);
    body()->addWidget(
        new QLabel(QStringLiteral("  ※ 予算は後で「予算集計表」からたてることができます。"), this));
    body()->addStretch(1);
    connect(cmdHimoku, &QPushButton::clicked, this, &frmKakeiboNavi4::CmdHimokuClick);
}

void frmKakeiboNavi4::FormLoad() { picCmdBase->ClearHover(); }

void frmKakeiboNavi4::CmdHimokuClick()
{
    // The dialog lives on the stack and exec() returns when it is closed. Its result is not used,
    // so closing it leaves this page as it was.
    frmKakeiboNaviSub4 dialog(this);
    dialog.exec();
}

bool frmKakeiboNavi4::FncNext()
{
    // The path is set before the value is written, so that the setting goes to the new ledger's
    // file. KakeiFolder is joined without a separator and must already end in one.
    kakei().SuitouIniPath = kakei().KakeiFolder + QStringLiteral("suitou.ini");
    basNew4::SubSetGekkeiDisp(optYosan0->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

}  // namespace homeledger
