/*
 * Paints the bitmaps and builds the ini text for the fortune draw, then saves them all to one
 * folder. Two painter helpers return finished images, and the writer function saves those, then
 * numbers the fortunes from a table of ranks. That table drives both the rank pictures and the ini
 * entries, so a rank's file name is the same in both. FncReadFortune later splits each entry at
 * its commas and takes the last field as the picture.
 */
#include "dailylog/fortune/OmikujiAssets.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace dailylog::fortune {
namespace {

constexpr int kWidth = 489, kHeight = 302;  // 7335 × 4530 twips

// The draw box, tilted by angle degrees, with the stick out by stick (0-1).
QImage frame(double angle, double stick, const QColor& sky)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    img.fill(sky);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, kHeight - 40, kWidth, 40), QColor(200, 170, 120));
    p.translate(kWidth / 2.0, kHeight - 60);
    p.rotate(angle);
    p.setPen(QPen(QColor(90, 40, 20), 3));
    if (stick > 0) {
        p.setBrush(QColor(240, 225, 180));
        // The lower end stays at -170 for every value of stick, 10 pixels below the box top at
        // -180. The box is painted afterwards and hides that end.
        p.drawRect(QRectF(-6, -190 - 60 * stick, 12, 60 * stick + 20));
    }
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(-45, -180, 90, 170));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-25, -150, 50, 100));
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(-25, -150, 50, 100), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("御\n籤"));
    return img;
}

QImage rankPicture(const QString& rank, const QColor& colour)
{
    QImage img(179, 221, QImage::Format_RGB32);  // 2688 × 3312 twips
    img.fill(QColor(255, 252, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 6));
    p.drawRect(img.rect().adjusted(6, 6, -6, -6));
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(rank.size() > 1 ? 56 : 80);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    // A line break after each character stacks the rank vertically; trimmed() drops the last
    // break, which would push the text off centre.
    QString vertical;
    for (const QChar c : rank) vertical += QString(c) + QLatin1Char('\n');
    p.drawText(img.rect().adjusted(0, 0, 0, -70), Qt::AlignCenter, vertical.trimmed());
    return img;
}

struct Rank
{
    const char* name;
    const char* file;
    QColor colour;
    // How many numbered fortunes carry this rank, and so its odds. The counts must add up to 100,
    // because FncDrawNumber yields 1 to 100.
    int count;
};

}  // namespace

// The folder must end in a separator, since file names are appended directly. Drawing text needs a
// running QGuiApplication.
bool FncWriteOmikujiAssets(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    bool ok = true;
    const QColor sky(210, 235, 255);
    for (int i = 1; i <= 11; ++i) {
        // Shaking left and right, the stick coming out over the last frames.
        const double angle = i == 1 || i >= 10 ? 0 : (i % 2 == 0 ? -12 : 12);
        // Frames 8 to 11 give 0.25, 0.5, 0.75 and 1.
        const double stick = i < 8 ? 0 : (i - 7) / 4.0;
        // The save stands before "&& ok" so that one failure doesn't skip the remaining files.
        ok =
            frame(angle, stick, sky).save(folder + QStringLiteral("omi%1.bmp").arg(i), "BMP") && ok;
    }
    ok =
        frame(-6, 0, QColor(230, 230, 230)).save(folder + QStringLiteral("omi13.bmp"), "BMP") && ok;
    ok = frame(6, 0, QColor(230, 230, 230)).save(folder + QStringLiteral("omi14.bmp"), "BMP") && ok;

    const std::array<Rank, 7> ranks = {{{"大吉", "daikiti.bmp", QColor(200, 0, 0), 16},
                                        {"中吉", "tyukiti.bmp", QColor(220, 80, 0), 18},
                                        {"小吉", "syokiti.bmp", QColor(200, 130, 0), 18},
                                        {"吉", "kiti.bmp", QColor(0, 130, 60), 20},
                                        {"末吉", "suekiti.bmp", QColor(0, 90, 160), 14},
                                        {"凶", "kyo.bmp", QColor(90, 90, 90), 10},
                                        {"大凶", "daikyo.bmp", QColor(40, 40, 40), 4}}};
    for (const Rank& r : ranks)
        ok = rankPicture(QString::fromUtf8(r.name), r.colour)
                 .save(folder + QString::fromLatin1(r.file), "BMP") &&
             ok;

    // Short sayings for each part of life; each fortune takes one of each by its number.
    const std::array<const char*, 10> wishes = {
        "願い事：思いのほか早く叶う", "願い事：焦らず待てば叶う", "願い事：人の助けで叶う",
        "願い事：一歩ずつ近づく",     "願い事：欲張らねば叶う",   "願い事：時を選べば叶う",
        "願い事：今は種をまく時",     "願い事：遠回りが近道",     "願い事：迷わず進め",
        "願い事：身近な所に答えあり"};
    const std::array<const char*, 10> health = {
        "健康：よく眠れば万事良し", "健康：朝の散歩が吉",     "健康：食べ過ぎに注意",
        "健康：水をよく飲むこと",   "健康：背筋を伸ばせ",     "健康：無理は禁物",
        "健康：笑う門に福来る",     "健康：旬のものを食べよ", "健康：早寝早起き",
        "健康：深呼吸を忘れずに"};
    const std::array<const char*, 10> eco = {"暮らし：買い物袋を持とう", "暮らし：灯りをこまめに",
                                             "暮らし：水を大切に",       "暮らし：歩いて出かけよう",
                                             "暮らし：分別で福が来る",   "暮らし：使い切りが吉",
                                             "暮らし：修理して長く使え", "暮らし：旬の地元品が吉",
                                             "暮らし：冷暖房は控えめに", "暮らし：古紙は資源なり"};
    const std::array<const char*, 7> lucky = {
        "ラッキーカラー：赤", "ラッキーカラー：緑", "ラッキーカラー：青", "ラッキーカラー：黄",
        "ラッキーカラー：白", "ラッキーカラー：紫", "ラッキーカラー：茶"};
    QByteArray ini = "[Omikuji]\r\n";
    int n = 1;
    // n runs on across ranks: 1-16 are the first, 17-34 the second, up to 97-100 for the last.
    for (const Rank& r : ranks) {
        for (int i = 0; i < r.count; ++i, ++n) {
            // Commas separate the fields, so no saying may contain an ASCII one. Since 3 and 7
            // share no factor with 10, each list is used evenly: n = 17 takes wish 7, health 1,
            // eco 9 and colour 3.
            const QString value =
                QStringLiteral("【%1】,%2,%3,%4,%5,%6")
                    .arg(QString::fromUtf8(r.name), QString::fromUtf8(wishes[size_t(n % 10)]),
                         QString::fromUtf8(health[size_t((n * 3) % 10)]),
                         QString::fromUtf8(eco[size_t((n * 7) % 10)]),
                         QString::fromUtf8(lucky[size_t(n % 7)]), QString::fromLatin1(r.file));
            ini += "Kekka" + QByteArray::number(n) + "=" + value.toUtf8() + "\r\n";
        }
    }
    QFile file(folder + QStringLiteral("Omikuji.ini"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // A short write or any earlier failed picture makes the result false, though the other files
    // remain.
    return file.write(ini) == ini.size() && ok;
}

}  // namespace dailylog::fortune
