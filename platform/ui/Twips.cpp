#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <cmath>

namespace platform::ui {

namespace {
double dpi(bool x)
{
    if (QGuiApplication::instance() == nullptr) return 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96.0;
    const double d = x ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return d > 0 ? d : 96.0;
}
}  // namespace

double twipsPerPixelX() { return 1440.0 / dpi(true); }
double twipsPerPixelY() { return 1440.0 / dpi(false); }
int twipsToPixelsX(double twips) { return int(std::lround(twips / twipsPerPixelX())); }
int twipsToPixelsY(double twips) { return int(std::lround(twips / twipsPerPixelY())); }
int pixelsToTwipsX(double pixels) { return int(std::lround(pixels * twipsPerPixelX())); }
int pixelsToTwipsY(double pixels) { return int(std::lround(pixels * twipsPerPixelY())); }

QString substituteFontFamily(const QString& windowsName)
{
    // Proportional ("P") faces map to the proportional IPA faces; "UI" faces are proportional.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const auto add = [&t](const char* from, const char* to) {
            t.insert(QString::fromUtf8(from).toCaseFolded(), QString::fromLatin1(to));
        };
        add("ＭＳ 明朝", "IPAMincho");
        add("ＭＳ Ｐ明朝", "IPAPMincho");
        add("MS Mincho", "IPAMincho");
        add("MS PMincho", "IPAPMincho");
        add("ＭＳ ゴシック", "IPAGothic");
        add("ＭＳ Ｐゴシック", "IPAPGothic");
        add("MS Gothic", "IPAGothic");
        add("MS PGothic", "IPAPGothic");
        add("MS UI Gothic", "IPAPGothic");
        add("ＭＳ ＵＩ ゴシック", "IPAPGothic");
        add("ＨＧ正楷書体-PRO", "IPAexMincho");
        add("HG正楷書体-PRO", "IPAexMincho");
        add("ＨＧ行書体", "IPAexMincho");
        add("HG行書体", "IPAexMincho");
        add("ＨＧ教科書体", "IPAexMincho");
        add("HG教科書体", "IPAexMincho");
        add("ＨＧ丸ｺﾞｼｯｸM-PRO", "IPAexGothic");
        add("HG丸ｺﾞｼｯｸM-PRO", "IPAexGothic");
        add("ＨＧｺﾞｼｯｸE", "IPAexGothic");
        add("ＨＧ明朝E", "IPAexMincho");
        add("ＭＳ 明朝 ", "IPAMincho");
        add("Mincho", "IPAMincho");
        add("Gothic", "IPAGothic");
        add("明朝", "IPAMincho");
        add("ゴシック", "IPAGothic");
        add("Arial", "DejaVu Sans");
        add("Times New Roman", "DejaVu Serif");
        add("Courier New", "DejaVu Sans Mono");
        return t;
    }();
    QString name = windowsName.trimmed();
    if (name.startsWith(u'@'))  // vertical faces: the drawing code sets the direction
        name.remove(0, 1);
    const auto it = table.constFind(name.toCaseFolded());
    if (it != table.constEnd()) return *it;
    // Unknown Japanese faces: Mincho-like names to Mincho, the rest to Gothic.
    if (name.contains(QString::fromUtf8("明朝")) ||
        name.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive))
        return QStringLiteral("IPAMincho");
    if (name.contains(QString::fromUtf8("ゴシック")) || name.contains(QString::fromUtf8("ｺﾞｼｯｸ")) ||
        name.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive))
        return QStringLiteral("IPAGothic");
    return name;
}

QFont makeFont(const QString& windowsName, double pointSize, bool bold, bool italic, bool underline,
               bool strikeOut)
{
    QFont f(substituteFontFamily(windowsName));
    if (pointSize > 0) f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

}  // namespace platform::ui
