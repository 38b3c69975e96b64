/*
 * Asks a question and reports the answer as one number. The constructor lays out two groups, each
 * with an explanation and a button, and a cancel button below them. ProDispTYpe just stores the
 * mode and showEvent picks the texts from it, so the mode has to be set before the dialog is
 * shown. The three buttons share cmdEdit_Click, which turns the button's index into the choice,
 * emits it and closes.
 */
#include "recipebook/menutable/frmK014.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "common/ui/UiMetrics.h"

namespace recipebook::menutable {

namespace {

const QString kRecipeDesign =
    QStringLiteral("ハンバーグやコロッケなど材料を切り整えて味付けをし、煮たり焼いたりした食べ物");
const QString kFoodDesign =
    QStringLiteral("ビールや牛乳、納豆や卵豆腐など食べ物となる製品。（果物もこちらから）");

}  // namespace

frmK014::frmK014(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmK014"));
    setWindowTitle(QStringLiteral("内容参照"));
    // CustomizeWindowHint with only the title hint leaves out the close box, and the emptied
    // reject() makes Escape do nothing, so an answer has to come from a button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(common::ui::twipsRect(0, 0, 5880, 3645).size());
    using common::ui::twipsRect;
    lbl[0] = new QLabel(QStringLiteral("どちらのデータから献立を選びますか？"), this);
    lbl[0]->setGeometry(twipsRect(90, 120, 5700, 480));
    fra[0] = new QGroupBox(QStringLiteral("料理"), this);
    fra[0]->setGeometry(twipsRect(60, 690, 5685, 1125));
    lbl[1] = new QLabel(kRecipeDesign, fra[0]);
    lbl[1]->setGeometry(twipsRect(180, 300, 3930, 480));
    cmdEdit[1] = new QPushButton(QStringLiteral("料理データ"), fra[0]);
    cmdEdit[1]->setGeometry(twipsRect(4350, 360, 1215, 465));
    fra[1] = new QGroupBox(QStringLiteral("食品"), this);
    fra[1]->setGeometry(twipsRect(90, 1920, 5685, 1125));
    lbl[2] = new QLabel(kFoodDesign, fra[1]);
    lbl[2]->setGeometry(twipsRect(180, 330, 3930, 480));
    cmdEdit[0] = new QPushButton(QStringLiteral("食品データ"), fra[1]);
    cmdEdit[0]->setGeometry(twipsRect(4350, 420, 1215, 465));
    cmdEdit[3] = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdEdit[3]->setGeometry(twipsRect(4440, 3150, 1215, 375));
    for (int i = 0; i < 3; ++i) {
        lbl[size_t(i)]->setObjectName(QStringLiteral("lbl_%1").arg(i));
        lbl[size_t(i)]->setWordWrap(true);
    }
    for (int i = 0; i < 2; ++i) fra[size_t(i)]->setObjectName(QStringLiteral("fra_%1").arg(i));
    // Index 2 has no button and its pointer stays null, so the loop names the used indexes instead
    // of counting.
    for (int i : {0, 1, 3}) {
        cmdEdit[size_t(i)]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        connect(cmdEdit[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
    }
}

void frmK014::ProDispTYpe(uint8_t mode) { m_mode = mode; }

void frmK014::showEvent(QShowEvent* event)
{
    if (m_mode == 1) {
        setWindowTitle(QStringLiteral("料理レシピを見ながら献立を選ぶ"));
        lbl[0]->setText(QStringLiteral("どちらのデータから献立を選びますか？"));
        lbl[1]->setText(kRecipeDesign);
        lbl[2]->setText(kFoodDesign);
    } else if (m_mode == 2) {
        setWindowTitle(QStringLiteral("選択中のデータを確認する"));
        lbl[0]->setText(
            QStringLiteral("選択中の献立データには、違う種類のデータが含まれています。") +
            QStringLiteral("\r\n") + QStringLiteral("どちらのデータを確認しますか？"));
        lbl[1]->setText(
            QStringLiteral("選択している料理の材料や作り方、成分値などが確認できます。"));
        lbl[2]->setText(QStringLiteral("選択している食品の成分値が確認できます。"));
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // The screen's own offset is added so the result is a desktop position: a 400 wide dialog
        // on a 1920 wide screen starting at 0 lands at x 760.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(event);
}

void frmK014::cmdEdit_Click(int index)
{
    // Index and choice differ: 0 becomes 1, 1 becomes 2, and cancel, index 3, becomes 0.
    const uint8_t choice = index == 0 ? 1 : index == 1 ? 2 : 0;
    Q_EMIT CmdClick(choice);
    // Cancel ends in accept() too, so the dialog's result code can't tell it apart; the signal,
    // sent first, carries the answer.
    accept();
}

}  // namespace recipebook::menutable
