/*
 * Paints the ledger control's result pictures in code instead of loading image files. picture()
 * looks up the grade's wording and colours in a fixed table, then lays down the banner, a face
 * from drawFace() and four lines of advice on a white ground.
 */
#include "panelctl/ledger/KakeiPictures.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/Twips.h"

namespace panelctl::ledger::KakeiPictures {

namespace {

struct Grade
{
    const char* word;
    QColor banner;
    int mouth;  // +1 smile, 0 straight, -1 frown
    const char* lines[4];
};

// The order is part of the contract: entry 0 is picture 2 and entry 4 is picture 6.
const Grade kGrades[5] = {
    {"Excellent",
     QColor(0xE8, 0x6A, 0x1E),
     1,
     {"すばらしい！", "あなたは家計の", "達人です。夢や目標の", "実現はもうすぐ！"}},
    {"Very Good",
     QColor(0xE0, 0x9A, 0x10),
     1,
     {"収入と支出の", "バランスが理想的！", "この調子で", "続けましょう。"}},
    {"Good",
     QColor(0x3C, 0x9A, 0x4A),
     1,
     {"やりくり上手に", "なってきました。", "気をゆるめずに", "いきましょう。"}},
    {"No Good",
     QColor(0x3A, 0x74, 0xB8),
     0,
     {"夢のために", "今がふんばりどき。", "一歩ずつ", "がんばりましょう。"}},
    {"Bad",
     QColor(0x7A, 0x5A, 0xA8),
     -1,
     {"急な出費が", "あったのかも。", "あきらめずに", "節約しましょう。"}},
};

void drawFace(QPainter& p, const QRectF& r, int mouth)
{
    p.setBrush(QColor(0xFF, 0xE0, 0xA0));
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(r);
    const qreal eyeY = r.top() + r.height() * 0.38;
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.33, eyeY), 1.2, 1.2);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.67, eyeY), 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
    const qreal y = r.top() + r.height() * 0.68;
    const qreal x0 = r.left() + r.width() * 0.3;
    const qreal x1 = r.left() + r.width() * 0.7;
    QPainterPath path(QPointF(x0, y));
    // A curve whose control point is shifted by 4 pixels times mouth. As y grows downwards, +1
    // pulls the middle down into a smile and -1 lifts it into a frown.
    path.quadTo(QPointF((x0 + x1) / 2, y + 4.0 * mouth), QPointF(x1, y));
    p.drawPath(path);
}

}  // namespace

QPixmap picture(int index)
{
    QPixmap pm(kWidth, kHeight);
    pm.fill(Qt::white);
    // Leaves before the table is indexed, so picture 1 and unknown numbers stay white.
    if (index < 2 || index > 6) return pm;
    const Grade& g = kGrades[index - 2];
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF banner(0, 0, kWidth, 26);
    p.fillRect(banner, g.banner);
    drawFace(p, QRectF(4, 3, 20, 20), g.mouth);
    QFont word = platform::ui::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 10, true);
    // A pixel size replaces the point size, so the word fits the 26 pixel banner at any screen
    // resolution.
    word.setPixelSize(14);
    p.setFont(word);
    p.setPen(Qt::white);
    p.drawText(banner.adjusted(28, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromLatin1(g.word));
    QFont text = platform::ui::makeFont(QString::fromUtf8("ＭＳ ゴシック"), 8);
    text.setPixelSize(11);
    p.setFont(text);
    p.setPen(QColor(0x30, 0x30, 0x30));
    // The rows start at 29, 45, 61 and 77, so the last ends at 93 of 95 pixels.
    for (int i = 0; i < 4; ++i)
        p.drawText(QRectF(4, 29 + i * 16, kWidth - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(g.lines[i]));
    return pm;
}

}  // namespace panelctl::ledger::KakeiPictures
