/*
 * Shows the closing page of the wizard and opens the window for the other settings on request.
 * While that window is open the page is disabled; the window's ULoadForm signal clears m_sub5 and
 * enables the page again.
 */
#include "homeledger/wizard/frmKakeiboNavi5.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "homeledger/wizard/frmKakeiboNaviSub5.h"

namespace homeledger {

frmKakeiboNavi5::frmKakeiboNavi5()
    : KakeiboNaviStep(QStringLiteral("frmKakeiboNavi5"), 5, QStringLiteral("家計簿を起動します"),
                      true, true)
{
    body()->addWidget(new QLabel(QStringLiteral("家計簿起動に必要な設定が終了しました。"), this));
    body()->addWidget(new QLabel(
        QStringLiteral("修正がある場合は、「＜戻る」ボタンから設定画面に戻り修正をします。"),
        this));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraSonota"));
    auto* inner = new QVBoxLayout(frame);
    for (const char* text :
         {"その他家計簿をつける際に設定が必要となる項目があります。",
          "家計簿を起動してからでも設定もできますが、この段階で設定して", "おくと便利です。",
          "◎ 口座設定", "◎クレジットカード設定", "◎ 給与明細票設定", "◎ 自動記入設定"}) {
        inner->addWidget(new QLabel(QString::fromUtf8(text), frame));
    }
    auto* cmdSonota = new QPushButton(QStringLiteral("その他設定"), frame);
    cmdSonota->setObjectName(QStringLiteral("cmdSonota"));
    cmdSonota->setAutoDefault(false);
    inner->addWidget(cmdSonota, 0, Qt::AlignRight);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("設定は"), frame));
    auto* picture = new QLabel(QStringLiteral("[その他設定]"), frame);
    picture->setObjectName(QStringLiteral("imgSonota"));
    line->addWidget(picture);
    line->addWidget(new QLabel(QStringLiteral("からいつでもできます。"), frame));
    line->addStretch(1);
    inner->addLayout(line);
    body()->addWidget(frame);
    body()->addWidget(
        new QLabel(QStringLiteral("設定された内容で家計簿を作成し起動します。"), this));
    body()->addWidget(
        new QLabel(QStringLiteral("よろしければ「完了」ボタンを押してください。"), this));
    body()->addStretch(1);
    connect(cmdSonota, &QPushButton::clicked, this, &frmKakeiboNavi5::CmdSonotaClick);
}

frmKakeiboNavi5::~frmKakeiboNavi5()
{
    // This runs while the members are still alive, so if Unload raises ULoadForm, the handler
    // below can still clear m_sub5.
    if (m_sub5) m_sub5->Unload();
}

void frmKakeiboNavi5::CmdSonotaClick()
{
    // A disabled page cannot open a second settings window, which m_sub5 could not hold beside the
    // first. Within this class just the ULoadForm handler lifts the lock.
    setEnabled(false);
    auto* sub = new frmKakeiboNaviSub5;
    m_sub5 = sub;
    // Connected before the window is shown, so that its closing cannot be missed. With the page as
    // context, the connection ends when the page is destroyed.
    connect(sub, &frmKakeiboNaviSub5::ULoadForm, this, [this] {
        m_sub5 = nullptr;
        setEnabled(true);
    });
    sub->SubShowOwned(this);
}

}  // namespace homeledger
