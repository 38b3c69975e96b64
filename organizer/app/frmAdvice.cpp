/*
 * Shows a fixed-size dialog whose background is a picture painted in code, with a check box and a
 * close button laid over it. The constructor registers the dialog and takes the modal flag;
 * unload() gives both back and stores the check box. Closing and destruction both lead to
 * unload(), and whichever comes first does the work.
 */
#include "organizer/app/frmAdvice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "common/cards/CardForms.h"
#include "common/cards/basIniIO.h"
#include "common/ui/basFormResize.h"
#include "platform/ui/Twips.h"

namespace organizer {

frmAdvice::frmAdvice(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAdvice"));
    setWindowTitle(QStringLiteral("ワンポイントアドバイス！"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    const QSize size(platform::ui::twipsToPixelsX(11880), platform::ui::twipsToPixelsY(5880));
    setFixedSize(size);
    // Created before the check box and the button, because later siblings stack above earlier ones
    // and the picture covers the whole client area.
    imgFormBase = new QLabel(this);
    imgFormBase->setObjectName(QStringLiteral("imgFormBase"));
    imgFormBase->setGeometry(0, 0, size.width(), size.height());
    imgFormBase->setPixmap(QPixmap::fromImage(FncAdvicePicture(size)));
    chkDisp = new QCheckBox(QStringLiteral("次回からワンポイント画面を表示しない"), this);
    chkDisp->setObjectName(QStringLiteral("chkDisp"));
    chkDisp->setGeometry(16, size.height() - 36, 320, 24);
    cmdEdit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setGeometry(size.width() - 100, size.height() - 38, 84, 28);
    connect(cmdEdit, &QPushButton::clicked, this, &QDialog::close);

    common::basFormResize::SubFormCenter(this, 0);
    if (common::cards::basIniIO::FncGetAdviceFlg() == 1) chkDisp->setChecked(true);
    common::cards::cardForms().Dialogs.Add(this);
    m_modal = std::make_unique<common::basModalShow::ModalFlagGuard>();
}

// Covers a dialog deleted without being closed. The check box can still be read here, since child
// widgets are deleted later, in the base destructor.
frmAdvice::~frmAdvice() { unload(); }

void frmAdvice::closeEvent(QCloseEvent* event)
{
    // Closing alone need not delete the dialog, so the modal flag is released here instead of
    // waiting for the destructor.
    unload();
    event->accept();
}

void frmAdvice::unload()
{
    // A close followed by destruction comes here twice; the second pass must not remove the entry
    // or save the flag again.
    if (m_unloaded) return;
    m_unloaded = true;
    // Removal goes by object name, so the name set in the constructor must stay unchanged while
    // the dialog is registered.
    common::cards::cardForms().Dialogs.Remove(objectName());
    m_modal.reset();
    common::cards::basIniIO::SubSaveAdviceFlg(chkDisp->isChecked() ? 1 : 0);
}

QRect frmAdvice::FncAdviceCardRect(int box, const QSize& size)
{
    // Three boxes and their quarter-box gaps fit across the width. At 800 by 400, boxWidth is 200
    // and the left edges are 50, 300 and 550; each card is 176 wide and 133 high. The 24 pixels
    // taken off leave room for the cards behind, which reach 16 pixels further right.
    const int boxWidth = size.width() / 4;
    const int left = boxWidth / 4 + box * (boxWidth + boxWidth / 4);
    return QRect(left, 70, boxWidth - 24, size.height() / 3);
}

QImage frmAdvice::FncAdvicePicture(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title = platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 14, true);
    QFont body = platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 10);
    p.setFont(title);
    p.setPen(QColor(0, 90, 160));
    p.drawText(QRect(0, 12, size.width(), 30), Qt::AlignHCenter,
               QStringLiteral("ワンポイントアドバイス！"));
    // Three boxes side by side, each a stack of cards; the front card names the box and the
    // kinds of cards it holds, so a first-time user knows where a card belongs.
    const struct
    {
        const char* name;
        const char* holds;
        QColor colour;
    } boxes[] = {{"持ち物リスト", "書籍・音楽・映像\n購入ソフト・衣類\n小物・追加リスト",
                  QColor(255, 214, 150)},
                 {"記録", "ゴルフ・レジャー\nグルメ・成績\nホームページ\nフリー・追加リスト",
                  QColor(170, 220, 170)},
                 {"ziv", "預金・カード・株券\n保険・健康保険証\n年金・物品\nパスワードで鍵",
                  QColor(170, 200, 240)}};
    for (int i = 0; i < 3; ++i) {
        const QRect front = FncAdviceCardRect(i, size);
        // Painted from back to front: card 2 lies 16 pixels right and down at lightness 124, card
        // 1 lies 8 pixels off at 112, and card 0 covers them in the plain colour at the exact
        // rectangle.
        for (int card = 2; card >= 0; --card) {
            p.setPen(QPen(Qt::darkGray, 1));
            p.setBrush(boxes[i].colour.lighter(100 + card * 12));
            p.drawRoundedRect(front.translated(card * 8, card * 8), 8, 8);
        }
        // Font and pen are set again for each box, as the card outlines leave a grey pen and the
        // previous box leaves the body font.
        p.setFont(title);
        p.setPen(Qt::black);
        p.drawText(QRect(front.left(), front.top() + 10, front.width(), 30), Qt::AlignHCenter,
                   QString::fromUtf8(boxes[i].name));
        p.setFont(body);
        p.drawText(front.adjusted(6, 44, -6, -4), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(boxes[i].holds));
    }
    p.setFont(body);
    p.setPen(Qt::black);
    const QStringList hints = {
        QStringLiteral("・一覧の行をクリックすると、そのカードが開きます。"),
        QStringLiteral("・「追加保存」で新しいカードを、「上書保存」で変更を保存します。"),
        QStringLiteral("・「前データ表示」「次データ表示」でカードをめくれます。")};
    // The first baseline lies 24 pixels below the rearmost cards, which end at 70 + height / 3 +
    // 16. For a height of 400 the hints stand at 243, 265 and 287, above the button's top at 362.
    int y = 80 + size.height() / 3 + 30;
    for (const QString& hint : hints) {
        p.drawText(QPoint(40, y), hint);
        y += 22;
    }
    return image;
}

}  // namespace organizer
