/*
 * Holds the built-in content of the "Life.mdb" template, namely its table definitions, the sticker
 * and item rows and a drawn picture for each sticker. FncBuildLifedef makes the template:
 * addLifeTemplates registers the tables, the catalog builds them, and the bitmaps are drawn last.
 * FncLifeDbCheck uses the finished template: it finds it through FncTemplateFolder and copies
 * pictures and database into the life folder when no database stands there. The sticker table
 * feeds both the database rows and the picture files, and stickerFileName keeps the two in step.
 */
#include "lifeplanner/data/LifeTemplates.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <iterator>

#include "common/db/TemplateCatalog.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace lifeplanner::LifeTemplates {
namespace {

// Each row gives number, name, budget and category. Numbers from 1000 up are the loans, which are
// drawn with a bar at the foot. A new row also needs an entry in kPictures, or its picture falls
// back to pips.
constexpr BuiltInSticker kStickers[] = {
    {1, "家購入", 3000, 1}, {2, "増改築", 500, 1},   {3, "引越し", 30, 1},   {4, "家賃", 100, 1},
    {5, "改装", 200, 1},    {6, "入学", 30, 2},      {7, "習い事", 20, 2},   {8, "留学", 300, 2},
    {9, "塾", 40, 2},       {10, "資格", 20, 2},     {11, "卒業", 10, 2},    {12, "幼稚園", 50, 2},
    {13, "幼稚園", 50, 2},  {14, "小学校", 100, 2},  {15, "小学校", 100, 2}, {16, "中学校", 150, 2},
    {17, "中学校", 150, 2}, {18, "高校", 200, 2},    {19, "高校", 200, 2},   {20, "大学", 400, 2},
    {21, "旅行", 30, 3},    {22, "海外", 60, 3},     {23, "趣味", 20, 3},    {24, "ペット", 20, 3},
    {25, "家電", 30, 3},    {26, "車購入", 250, 4},  {27, "車検", 15, 4},    {28, "バイク", 40, 4},
    {29, "結婚", 300, 5},   {30, "出産", 50, 5},     {31, "葬儀", 150, 5},   {32, "七五三", 10, 5},
    {33, "成人式", 20, 5},  {34, "還暦", 20, 5},     {35, "医療", 30, 6},    {36, "保険", 20, 6},
    {37, "生活費", 300, 6}, {1000, "住宅ﾛｰﾝ", 0, 1}, {1001, "ローン", 0, 4},
};

// The name is held as plain bytes and decoded with fromUtf8, so the literals must be compiled as
// UTF-8.
struct ItemName
{
    int16_t kubun;
    const char* name;
};
constexpr ItemName kItems[] = {
    {1, "給与"},     {1, "賞与"},     {1, "年金"},   {1, "その他収入"}, {2, "定期預金"},
    {2, "積立預金"}, {2, "財形貯蓄"}, {3, "食費"},   {3, "水道光熱費"}, {3, "通信費"},
    {3, "保険料"},   {3, "日用品"},   {3, "交際費"},
};

// Makes a text literal for a row's value list. Inner quotes are doubled so that they don't end the
// literal early: a'b becomes 'a''b'.
QString quoted(const QString& text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// One colour per category, so that the palette reads at a glance.
QColor categoryColor(int16_t kubun)
{
    // Category 6 has no case of its own and takes the grey of the default, as would any number
    // outside 1-5.
    switch (kubun) {
        case 1:
            return QColor(0xd0, 0x60, 0x40);
        case 2:
            return QColor(0x40, 0x80, 0xd0);
        case 3:
            return QColor(0x50, 0xa0, 0x50);
        case 4:
            return QColor(0x80, 0x60, 0xb0);
        case 5:
            return QColor(0xd0, 0x90, 0x30);
        default:
            return QColor(0x70, 0x70, 0x70);
    }
}

// Through the layer: a link where the folder belongs is refused, never followed, and only the
// plain files of the template folder are copied, each replacing the file of its name.
bool copyFolderFiles(const QString& from, const QString& to)
{
    namespace dr = platform::dataroot;
    // The target folder must stand before the first copy. Both paths are joined to the file names
    // as they are, so they must end with "/".
    if (!dr::makeFolder(to)) return false;
    for (const QString& f : dr::names(from, dr::Kind::File)) {
        // The first failure ends the copying, and files copied before it stay in place.
        if (!dr::copyFile(from + f, to + f)) return false;
    }
    return true;
}

}  // namespace

const BuiltInSticker* builtInStickers(int* count)
{
    // The count is optional; a caller that passes null gets just the table.
    if (count) *count = int(std::size(kStickers));
    return kStickers;
}

QString stickerFileName(int16_t sealNo)
{
    // Padded to at least three digits: 1 gives "L001.bmp", while 1000 keeps its four digits as
    // "L1000.bmp". The same name goes into the SealBmpNm column and onto the drawn file, so a
    // change here needs the template built anew.
    return QStringLiteral("L%1.bmp").arg(int(sealNo), 3, 10, QLatin1Char('0'));
}

void addLifeTemplates(common::TemplateCatalog& catalog)
{
    auto& db = catalog.database(kLifedef, QStringLiteral("Life.mdb"));
    db.addTable({QStringLiteral("L_家族"),
                 QStringLiteral("CREATE TABLE L_家族 (KojinCd LONG, SubKojinCd LONG, Nm TEXT(50), "
                                "Sex BYTE, Birthday LONG, Zokugara TEXT(20), StartYear SHORT, "
                                "OrbwideFlg BYTE, KazokuCd LONG)"),
                 {}});
    db.addTable({QStringLiteral("L_ライフプラン"),
                 QStringLiteral("CREATE TABLE L_ライフプラン (KojinCd LONG, SubKojinCd LONG, "
                                "GyouNo SHORT, Age SHORT, SealPoint BYTE, SealKubun SHORT, "
                                "SealCd SHORT, Kingaku LONG, LoanKingaku LONG)"),
                 {}});
    // Each row is a comma-separated value list in the column order of the CREATE TABLE below; the
    // first sticker becomes 1,'家購入','L001.bmp',3000,1. Reordering the columns means reordering
    // these arguments too.
    QStringList stickers;
    for (const auto& s : kStickers)
        stickers << QStringLiteral("%1,%2,%3,%4,%5")
                        .arg(s.SealNo)
                        .arg(quoted(QString::fromUtf8(s.SealNm)))
                        .arg(quoted(stickerFileName(s.SealNo)))
                        .arg(s.SealYosan)
                        .arg(s.SealKubun);
    db.addTable({QStringLiteral("L_シール"),
                 QStringLiteral("CREATE TABLE L_シール (SealNo SHORT, SealNm TEXT(20), "
                                "SealBmpNm TEXT(50), SealYosan SHORT, SealKubun SHORT)"),
                 stickers});
    db.addTable(
        {QStringLiteral("L_ローン返済表"),
         QStringLiteral("CREATE TABLE L_ローン返済表 (KojinCd LONG, GyouNo SHORT, SubKojinCd LONG, "
                        "Age1 SHORT, Age2 SHORT, RoonKind BYTE, StartYear SHORT, StartMonth SHORT, "
                        "KounyuKingaku SINGLE, Atamakin SINGLE, Kikan SHORT, BonusMoney LONG, "
                        "BounsMonth1 SHORT, BounsMonth2 SHORT, Rate1 SINGLE, Rate2 SINGLE, "
                        "Kind BYTE)"),
         {}});
    db.addTable(
        {QStringLiteral("L_貯蓄"),
         QStringLiteral("CREATE TABLE L_貯蓄 (KojinCd LONG, GyouNo SHORT, MeigiNm TEXT(50), "
                        "ShouhinNm TEXT(50), BankNm TEXT(50), Kingaku DOUBLE)"),
         {}});
    db.addTable({QStringLiteral("L_マネー"),
                 QStringLiteral("CREATE TABLE L_マネー (KojinCd LONG, KoumokuKubun SHORT, "
                                "GyouNo SHORT, KoumokuNm TEXT(50), Ritu SINGLE)"),
                 {}});
    db.addTable({QStringLiteral("L_マネーテーブル"),
                 QStringLiteral("CREATE TABLE L_マネーテーブル (KojinCd LONG, KoumokuKubun SHORT, "
                                "GyouNo SHORT, NenCount SHORT, Kingaku SINGLE)"),
                 {}});
    // Built the same way, category before name, so the first item becomes 1,'給与'.
    QStringList items;
    for (const auto& i : kItems)
        items << QStringLiteral("%1,%2").arg(i.kubun).arg(quoted(QString::fromUtf8(i.name)));
    db.addTable({QStringLiteral("L_項目"),
                 QStringLiteral("CREATE TABLE L_項目 (KoumokuKubun SHORT, KoumokuNm TEXT(50))"),
                 items});
}

namespace {

// What each sticker shows, drawn from the emoji font Debian packages (fonts-noto-color-emoji):
// a house for 家購入, a school bag for 入学, a mortarboard for 卒業 …
struct StickerPicture
{
    int16_t SealNo;
    char32_t emoji;
};
// The pairs 12-13, 14-15, 16-17 and 18-19 share one picture each; only the ground colour from
// groundOf tells their two stickers apart.
constexpr StickerPicture kPictures[] = {
    {1, 0x1F3E0},  {2, 0x1F528},    {3, 0x1F69A},    {4, 0x1F511},  {5, 0x1F6E0},  {6, 0x1F392},
    {7, 0x1F3B9},  {8, 0x2708},     {9, 0x1F4DD},    {10, 0x1F4DC}, {11, 0x1F393}, {12, 0x1F9F8},
    {13, 0x1F9F8}, {14, 0x1F3EB},   {15, 0x1F3EB},   {16, 0x1F4D0}, {17, 0x1F4D0}, {18, 0x1F4DA},
    {19, 0x1F4DA}, {20, 0x1F3DB},   {21, 0x1F9F3},   {22, 0x1F30F}, {23, 0x1F3A3}, {24, 0x1F415},
    {25, 0x1F4FA}, {26, 0x1F697},   {27, 0x1F527},   {28, 0x1F3CD}, {29, 0x1F492}, {30, 0x1F476},
    {31, 0x1F56F}, {32, 0x1F458},   {33, 0x1F389},   {34, 0x1F9D3}, {35, 0x1F3E5}, {36, 0x1F6E1},
    {37, 0x1F6D2}, {1000, 0x1F3E6}, {1001, 0x1F4B4},
};

const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

char32_t pictureOf(int16_t sealNo)
{
    for (const StickerPicture& p : kPictures)
        if (p.SealNo == sealNo) return p.emoji;
    // Zero means no picture is listed, and FncDrawStickerPictures then draws the pips instead.
    return 0;
}

// The sticker's ground: its category's colour, light; the education stickers by stage (12-19)
// pink for a girl's (even codes) and blue for a boy's, so the pair reads apart.
QColor groundOf(const BuiltInSticker& s)
{
    if (s.SealNo >= 12 && s.SealNo <= 19)
        return s.SealNo % 2 == 0 ? QColor(0xf8, 0xc8, 0xd8) : QColor(0xc0, 0xd8, 0xf8);
    return categoryColor(s.SealKubun).lighter(175);
}

// The stand-in of a machine without the emoji font: the code as pips, a bar for every ten and
// a dot for every one.
void drawPips(QPainter& p, const BuiltInSticker& s)
{
    p.setPen(QPen(categoryColor(s.SealKubun).darker(140), 1));
    p.setBrush(categoryColor(s.SealKubun));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Loans count from one again, so 1000 is drawn as 1 and 1001 as 2; the foot bar below keeps
    // them distinct from stickers 1 and 2.
    const int code = s.SealNo >= 1000 ? s.SealNo - 1000 + 1 : s.SealNo;
    // Sticker 37 gets three bars here and seven dots below, five in the first row and two in the
    // second.
    for (int t = 0; t < code / 10; ++t) p.drawRect(QRectF(6 + t * 6, 7, 4, 8));
    for (int o = 0; o < code % 10; ++o)
        p.drawEllipse(QRectF(5 + (o % 5) * 4.5, 18 + (o / 5) * 5, 3.5, 3.5));
    if (s.SealNo >= 1000) p.drawRect(QRectF(5, 27, 22, 2));
}

void drawPicture(QPainter& p, const BuiltInSticker& s)
{
    const QColor ground = groundOf(s);
    p.setPen(QPen(ground.darker(130), 1));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    // The emoji font holds one size of bitmap: drawn large and scaled down, it stays sharp.
    QImage glyph(136, 136, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the glyph is drawn over it.
    glyph.fill(Qt::transparent);
    {
        // The inner block ends this painter before the glyph image is itself drawn onto the
        // sticker.
        QPainter g(&glyph);
        QFont font(kEmojiFamily);
        font.setPixelSize(109);
        g.setFont(font);
        const char32_t code = pictureOf(s.SealNo);
        // The code point goes through fromUcs4 because most of these lie above U+FFFF and take two
        // UTF-16 units in a QString.
        g.drawText(glyph.rect(), Qt::AlignCenter, QString::fromUcs4(&code, 1));
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(3, 3, 26, 26), glyph);
    // A loan's sticker is marked by a bar along its foot, as the loan stickers always were.
    if (s.SealNo >= 1000) {
        p.setPen(Qt::NoPen);
        p.setBrush(categoryColor(s.SealKubun).darker(120));
        p.drawRect(QRectF(4, 28, 24, 2));
    }
}

}  // namespace

// Draws one 32 by 32 bitmap for each row of kStickers. The folder must end with "/", since file
// names are appended directly, and the font lookup and text drawing need a running
// QGuiApplication.
bool FncDrawStickerPictures(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    const bool emoji = QFontDatabase::families().contains(kEmojiFamily, Qt::CaseInsensitive);
    QStringList standIns;
    for (const auto& s : kStickers) {
        QImage image(32, 32, QImage::Format_RGB32);
        // The image has no alpha channel, so white is what shows outside the rounded corners.
        image.fill(Qt::white);
        {
            // The painter must be gone before the image is saved, hence the block around it.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            if (emoji && pictureOf(s.SealNo) != 0) {
                drawPicture(p, s);
            } else {
                drawPips(p, s);
                standIns << stickerFileName(s.SealNo);
            }
        }
        if (!image.save(folder + stickerFileName(s.SealNo), "BMP")) return false;
    }
    // The pictures drawn as stand-ins are named, so the check of the windows reports them.
    QFile list(folder + kStandInList);
    if (standIns.isEmpty()) {
        list.remove();
    } else {
        if (!list.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        list.write((standIns.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    return true;
}

// Returns false at the first step that fails. A failure in the pictures comes after the databases
// were built, and those are left in place. The error text may be null here.
bool FncBuildLifedef(const QString& root, QString* error)
{
    common::TemplateCatalog catalog;
    addLifeTemplates(catalog);
    if (!catalog.buildAll(root, error)) return false;
    if (!FncDrawStickerPictures(root + kLifedef + kLifebmp)) {
        if (error) *error = QStringLiteral("シールの絵を作れませんでした。");
        return false;
    }
    return true;
}

QString FncTemplateFolder()
{
    const QString install = platform::paths::installTemplates();
    // An empty result stands for both cases, no install templates at all and no "Lifedef/" folder
    // among them; FncLifeDbCheck treats it as failure.
    if (install.isEmpty()) return {};
    const QString def =
        platform::paths::withSlash(platform::paths::resolve(install + QStringLiteral("Lifedef/")));
    return QFileInfo(def).isDir() ? def : QString();
}

// Returns true when a "Life.mdb" is in place afterwards, whether it was there already or has just
// been copied.
bool FncLifeDbCheck(const QString& dataRoot, const QString& lifeFolder)
{
    namespace dr = platform::dataroot;
    const QString mdb = lifeFolder + QStringLiteral("Life.mdb");
    const dr::Kind kind = dr::kindOf(mdb);
    // An existing file is accepted by its kind alone; it isn't opened here, and neither it nor the
    // pictures are touched.
    if (kind == dr::Kind::File) return true;
    // A link, a FIFO or a device where the plan's file or folder belongs is kept and told;
    // nothing is copied past it.
    if (kind != dr::Kind::Missing) {
        dr::refuse(mdb);
        return false;
    }
    // The template comes from the install's own tree, never from the data root's "Def/".
    Q_UNUSED(dataRoot);
    // The template is checked before the life folder is made, so a missing template leaves nothing
    // behind.
    const QString def = FncTemplateFolder();
    if (def.isEmpty() || dr::kindOf(def + QStringLiteral("Life.mdb")) != dr::Kind::File)
        return false;
    if (!dr::makeFolder(lifeFolder)) return false;
    if (!copyFolderFiles(def + kLifebmp, lifeFolder + kLifebmp)) return false;
    // The database is copied last. If a picture fails, "Life.mdb" is still missing, so the next
    // call starts over instead of taking the half-filled folder as complete.
    return dr::copyFile(def + QStringLiteral("Life.mdb"), mdb, false);
}

}  // namespace lifeplanner::LifeTemplates
