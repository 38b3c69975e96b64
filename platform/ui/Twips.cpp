#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>
#include <cmath>

#include "platform/ui/FontWarmUp.h"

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

namespace {

// The faces the windows name and the installed faces that stand in for them. Proportional ("P")
// faces map to the proportional IPA faces; the "UI" face, the desktop's own type, sets Latin
// letters proportionally and Japanese ones in full width, as IPAex Gothic does. A Latin face
// names the face its Japanese text falls back to after it, as Windows links one to it.
struct FontName
{
    const char* windows;
    const char* face;
    const char* japanese;  // null: the face has the Japanese letters itself
};
constexpr FontName kFontNames[] = {
    {"ＭＳ 明朝", "IPAMincho", nullptr},
    {"ＭＳ Ｐ明朝", "IPAPMincho", nullptr},
    {"MS Mincho", "IPAMincho", nullptr},
    {"MS PMincho", "IPAPMincho", nullptr},
    {"ＭＳ ゴシック", "IPAGothic", nullptr},
    {"ＭＳ Ｐゴシック", "IPAPGothic", nullptr},
    {"MS Gothic", "IPAGothic", nullptr},
    {"MS PGothic", "IPAPGothic", nullptr},
    {"MS UI Gothic", "IPAexGothic", nullptr},
    {"ＭＳ ＵＩ ゴシック", "IPAexGothic", nullptr},
    {"ＨＧ正楷書体-PRO", "IPAexMincho", nullptr},
    {"HG正楷書体-PRO", "IPAexMincho", nullptr},
    {"ＨＧ行書体", "IPAexMincho", nullptr},
    {"HG行書体", "IPAexMincho", nullptr},
    {"ＨＧ教科書体", "IPAexMincho", nullptr},
    {"HG教科書体", "IPAexMincho", nullptr},
    {"ＨＧ丸ｺﾞｼｯｸM-PRO", "IPAexGothic", nullptr},
    {"HG丸ｺﾞｼｯｸM-PRO", "IPAexGothic", nullptr},
    {"ＨＧｺﾞｼｯｸE", "IPAexGothic", nullptr},
    {"ＨＧ明朝E", "IPAexMincho", nullptr},
    {"ＭＳ 明朝 ", "IPAMincho", nullptr},
    {"Mincho", "IPAMincho", nullptr},
    {"Gothic", "IPAGothic", nullptr},
    {"明朝", "IPAMincho", nullptr},
    {"ゴシック", "IPAGothic", nullptr},
    {"Arial", "DejaVu Sans", "IPAPGothic"},
    {"Times New Roman", "DejaVu Serif", "IPAPMincho"},
    {"Courier New", "DejaVu Sans Mono", "IPAGothic"},
};

// The face of every window that names none: the desktop's own type.
constexpr char kDefaultFontName[] = "MS UI Gothic";
constexpr double kDefaultPointSize = 9;

}  // namespace

QString substituteFontFamily(const QString& windowsName)
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const FontName& n : kFontNames)
            t.insert(QString::fromUtf8(n.windows).toCaseFolded(), QString::fromLatin1(n.face));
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

void useSuiteFonts()
{
    fixFontLanguage();
    for (const FontName& n : kFontNames) {
        QStringList faces{QString::fromLatin1(n.face)};
        if (n.japanese) faces << QString::fromLatin1(n.japanese);
        QFont::insertSubstitutions(QString::fromUtf8(n.windows), faces);
        // The vertical face of the same name, as a window may name it.
        QFont::insertSubstitutions(u'@' + QString::fromUtf8(n.windows), faces);
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setFont(makeFont(QString::fromUtf8(kDefaultFontName), kDefaultPointSize));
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
