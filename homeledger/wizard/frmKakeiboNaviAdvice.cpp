/*
 * Shows one of three blocks of seven text lines in a small modal dialog. The constructor builds
 * empty labels, and the first show event calls FormLoad, which places the window and fills the
 * labels according to m_naviNo. The number therefore has to be set before that first show.
 */
#include "homeledger/wizard/frmKakeiboNaviAdvice.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
// "　" is one full-width space and "  " two half-width ones, as the lines are shown.
const char* const kLines[3][7] = {
    {"  家計簿を一年ごとに管理します。", "  家計簿の開始日を設定してください。", "　",
     "　例） 毎月25日が給料日の場合は", "　　　 「12月25日～翌年12月24日の一年間」",
     "　　　 となります。", "　"},
    {"  家計簿が長続きするコツは、自分に合った", "  家計簿を作れるかどうか！",
     "  ご家庭によって家計簿の付け方（費目構成）は", "  さまざまです。",
     "  基本となる家計簿を用意しています。", "  一番近いものを選択し、ご家庭に合った家計簿に",
     "  変身させてください。"},
    {"  予算をたてると、実際に使った金額と予算との",
     "  差額を見比べながら、家計簿を付けることができます。",
     "  予算をオーバーした場合は、赤字で表示されるので、", "  使い過ぎている費目が一目瞭然です。",
     "  ", "  ", "  "},
};
}  // namespace

frmKakeiboNaviAdvice::frmKakeiboNaviAdvice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKakeiboNaviAdvice"));
    setWindowTitle(QStringLiteral("アドバイス"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    imgHelp = new QLabel(this);
    imgHelp->setObjectName(QStringLiteral("imgHelp"));
    imgHelp->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    grid->addWidget(imgHelp, 0, 0, 2, 1, Qt::AlignTop);
    // The labels start as children of the dialog; adding numbers 2 to 6 to the layout of shpAdvice
    // makes them children of that frame. Numbers 0 and 1 stay beside the icon, which spans their
    // two rows.
    for (int i = 0; i < 7; ++i) {
        lbl[size_t(i)] = new QLabel(this);
        lbl[size_t(i)]->setObjectName(QStringLiteral("lbl_%1").arg(i));
    }
    grid->addWidget(lbl[0], 0, 1);
    grid->addWidget(lbl[1], 1, 1);
    shpAdvice = new QFrame(this);
    shpAdvice->setObjectName(QStringLiteral("shpAdvice"));
    shpAdvice->setFrameShape(QFrame::Box);
    auto* framed = new QVBoxLayout(shpAdvice);
    framed->setContentsMargins(2, 2, 2, 2);
    for (int i = 2; i < 7; ++i) framed->addWidget(lbl[size_t(i)]);
    grid->addWidget(shpAdvice, 2, 1);
    shpAdvice->setFrameShape(QFrame::NoFrame);
    cmdNavi0 = new QPushButton(QStringLiteral("閉じる"), this);
    cmdNavi0->setObjectName(QStringLiteral("cmdNavi_0"));
    grid->addWidget(cmdNavi0, 3, 1, Qt::AlignRight);
    connect(cmdNavi0, &QPushButton::clicked, this, &QDialog::accept);
}

void frmKakeiboNaviAdvice::showEvent(QShowEvent* event)
{
    // Loads once: showing the same dialog again keeps its text, even if the number has changed.
    // FormLoad runs before the base handler because its move() counts as a placement, which
    // QDialog then leaves alone.
    if (!m_loaded) {
        m_loaded = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void frmKakeiboNaviAdvice::FormLoad()
{
    const QSize hint = sizeHint();
    const int w = std::max(platform::ui::twipsToPixelsX(5250), hint.width());
    const int h = std::max(platform::ui::twipsToPixelsY(3075), hint.height());
    setFixedSize(w, h);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Leaves two thirds of the free width on the left and one third of the free height above:
        // a 350 by 205 dialog on a 1920 by 1080 screen goes to 1046, 291.
        move((s.width() - w) * 2 / 3, (s.height() - h) / 3);
    }
    shpAdvice->setFrameShape(QFrame::NoFrame);
    // The range check guards the index into kLines: page 2 reads row 0 and page 4 reads row 2,
    // while 0, 1 or 5 would fall outside the table.
    if (m_naviNo >= 2 && m_naviNo <= 4) {
        for (int i = 0; i < 7; ++i)
            lbl[size_t(i)]->setText(QString::fromUtf8(kLines[m_naviNo - 2][i]));
        // Only the advice on the accounting year carries an example, framed.
        if (m_naviNo == 2) shpAdvice->setFrameShape(QFrame::Box);
    } else {
        for (QLabel* l : lbl) l->clear();
    }
}

}  // namespace homeledger
