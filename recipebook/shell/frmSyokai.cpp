/*
 * Shows a recipe author's painted portrait above a read-only profile. The constructor builds the
 * widgets with a provisional picture; the real content arrives on showing, when showEvent calls
 * formLoad, which searches the author table with the stored key and fills both picture and text.
 * The position found in that table also chooses the colours in portrait. A caller therefore sets
 * the key before showing the window, and SubFrmUnload clears the loaded flag so that the next
 * showing reads the key again.
 */
#include "recipebook/shell/frmSyokai.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "common/ui/UiMetrics.h"

namespace recipebook {

const QList<frmSyokai::Author>& frmSyokai::authors()
{
    // Order matters twice: formLoad takes the first match, and portrait uses the same index for
    // its colours. A fourth author would need a fourth entry in each colour array and a wider
    // clamp there.
    static const QList<Author> list{
        {QStringLiteral("朝霧"),
         QStringLiteral("朝霧 真理子"),
         {QStringLiteral("料理研究家。季節の野菜と乾物を生かした和食が得意。"),
          QStringLiteral("料理教室「朝霧キッチン」を主宰し、"),
          QStringLiteral("家庭で続けられるおもてなし料理を伝えている。"),
          QStringLiteral("著書に『毎日のだしと煮物』など。")}},
        {QStringLiteral("柚木"),
         QStringLiteral("柚木 健太郎"),
         {QStringLiteral("洋食店の料理長を経て独立。"),
          QStringLiteral("子どもから大人まで喜ぶ家族の洋食を、"),
          QStringLiteral("手に入りやすい材料で手早く作る工夫を紹介している。"),
          QStringLiteral("休日は家族と週末ごはんを作るのが楽しみ。")}},
        {QStringLiteral("白石"),
         QStringLiteral("白石 さくら"),
         {QStringLiteral("管理栄養士。病院での献立づくりを経て、"),
          QStringLiteral("野菜たっぷりで塩分控えめの家庭料理を提案している。"),
          QStringLiteral("作りおきとお弁当の講座が人気。")}},
    };
    return list;
}

QPixmap frmSyokai::portrait(int index, const QSize& size)
{
    static const QColor backs[] = {QColor(0xF6, 0xE3, 0xC8), QColor(0xD8, 0xE8, 0xF6),
                                   QColor(0xE4, 0xF2, 0xD8)};
    static const QColor clothes[] = {QColor(0x9C, 0x3D, 0x54), QColor(0x2F, 0x5D, 0x8A),
                                     QColor(0x5B, 0x8C, 0x3A)};
    static const QColor hair[] = {QColor(0x2B, 0x1B, 0x12), QColor(0x3A, 0x2A, 0x20),
                                  QColor(0x5A, 0x3A, 0x22)};
    // Out-of-range indexes are pulled to the nearest author, so -1 paints the first and 7 the
    // third, and the array reads stay in bounds.
    const int i = std::clamp(index, 0, 2);
    QPixmap pm(size);
    pm.fill(backs[i]);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // All features scale from the head's centre and r. A 300×200 picture gives centre (150, 76)
    // and r = 40.
    const QPointF head(w / 2, h * 0.38);
    const double r = std::min(w, h) * 0.2;
    p.setPen(Qt::NoPen);
    p.setBrush(clothes[i]);
    // The centre lies below the bottom edge, so only the upper part shows, as shoulders. At
    // 300×200 their top is 204 - 84 = 120, just where the chin ends (76 + 44).
    p.drawEllipse(QPointF(w / 2, h * 1.02), w * 0.36, h * 0.42);
    p.setBrush(QColor(0xF5, 0xD0, 0xB0));
    p.drawEllipse(head, r, r * 1.1);
    p.setBrush(hair[i]);
    QPainterPath hairPath;
    hairPath.moveTo(head.x() - r, head.y());
    // Starts at the left and sweeps clockwise over the crown to the right, because Qt counts
    // positive angles anticlockwise.
    hairPath.arcTo(QRectF(head.x() - r, head.y() - r * 1.15, 2 * r, 2 * r * 1.1), 180, -180);
    if (i == 0) hairPath.lineTo(head.x() + r * 1.05, head.y() + r * 1.3);
    hairPath.closeSubpath();
    p.drawPath(hairPath);
    p.setBrush(QColor(0x33, 0x22, 0x18));
    p.drawEllipse(QPointF(head.x() - r * 0.38, head.y() + r * 0.15), r * 0.09, r * 0.11);
    p.drawEllipse(QPointF(head.x() + r * 0.38, head.y() + r * 0.15), r * 0.09, r * 0.11);
    // The floor of 1 keeps the mouth line from thinning away in small pictures; r = 40 gives 2.8.
    p.setPen(QPen(QColor(0xB0, 0x50, 0x50), std::max(1.0, r * 0.07)));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree. From 200° through 270° to 340° is the lower part of
    // the ellipse, hence a smile.
    p.drawArc(QRectF(head.x() - r * 0.3, head.y() + r * 0.3, r * 0.6, r * 0.35), 200 * 16,
              140 * 16);
    // A chef's hat for the cook of the three.
    if (i == 1) {
        p.setPen(QPen(QColor(0xCC, 0xCC, 0xCC), 1));
        p.setBrush(Qt::white);
        // Drawn after the hair because its lower edge, at r above the centre, overlaps the crown
        // at 1.15 r.
        p.drawRoundedRect(QRectF(head.x() - r * 0.8, head.y() - r * 1.9, r * 1.6, r * 0.9), r * 0.3,
                          r * 0.3);
    }
    return pm;
}

frmSyokai::frmSyokai(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSyokai"));
    setWindowTitle(QStringLiteral("作者紹介"));
    // Closing only hides the window, so SubFrmUnload can still write m_loaded after close() and
    // the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(common::ui::twipsRect(0, 0, 4965, 6030).size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(253, 219, 219));
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Picture1"));
    frame->setGeometry(common::ui::twipsRect(120, 60, 4725, 3165));
    imgPhoto = new QLabel(frame);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    imgPhoto->setGeometry(common::ui::twipsRect(0, 0, 4665, 3105));
    // The label's geometry must be set first, since its size decides the size of the pixmap.
    imgPhoto->setPixmap(portrait(0, imgPhoto->size()));
    txtSyokai = new QPlainTextEdit(this);
    txtSyokai->setObjectName(QStringLiteral("txtSyokai"));
    txtSyokai->setReadOnly(true);
    txtSyokai->setGeometry(common::ui::twipsRect(120, 3240, 4725, 2175));
    txtSyokai->installEventFilter(this);
    cmdEdit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setGeometry(common::ui::twipsRect(3690, 5520, 1155, 370));
    connect(cmdEdit, &QPushButton::clicked, this, &frmSyokai::SubFrmUnload);
}

void frmSyokai::SubFrmUnload()
{
    close();
    m_loaded = false;
}

void frmSyokai::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events also come when a window returns from being minimised; the flag keeps those from
    // reloading.
    if (!m_loaded) formLoad();
}

void frmSyokai::formLoad()
{
    m_loaded = true;
    m_author = -1;
    QString text;
    for (int i = 0; i < authors().size(); ++i) {
        // A substring test, so a key holding a full name matches too. A key with both 白石 and 柚木
        // gives 柚木, whichever stands first in the key.
        if (!m_key.contains(authors()[i].familyName)) continue;
        m_author = i;
        text = QStringLiteral("■□") + authors()[i].fullName +
               QStringLiteral("先生のプロフィール■□") + QStringLiteral("\n") +
               authors()[i].profile.join(u'\n');
        break;
    }
    imgPhoto->setPixmap(portrait(m_author < 0 ? 0 : m_author, imgPhoto->size()));
    // Also runs without a match, so the empty text clears a profile left from an earlier load.
    txtSyokai->setPlainText(text);
}

bool frmSyokai::eventFilter(QObject* watched, QEvent* event)
{
    // A read-only text box still takes focus; this hands it on to the close button. The event
    // itself goes on to the base class.
    if (watched == txtSyokai && event->type() == QEvent::FocusIn) cmdEdit->setFocus();
    return QWidget::eventFilter(watched, event);
}

}  // namespace recipebook
