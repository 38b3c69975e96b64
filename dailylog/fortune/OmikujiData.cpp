#include "dailylog/fortune/OmikujiData.h"

#include <algorithm>
#include <cmath>

#include "common/text/basApi.h"
#include "platform/paths/Paths.h"

namespace dailylog::fortune {

void StringSeparate2(QStringList& parts, const QString& text, int16_t& count)
{
    count = 0;
    if (text.isEmpty()) return;
    QStringList out = text.split(QLatin1Char(','));
    if (out.last().isEmpty()) out.removeLast();
    parts = out;
    count = int16_t(out.size());
}

int FncDrawNumber(double r) { return std::clamp(int(std::floor(100.0 * r + 1.0)), 1, 100); }

QString FncOmikujiFolder()
{
    // The install's own tree: the household cannot write it, so what the window shows and
    // reads is what the installer put there, never something planted in the shared "Def/".
    const QString def = platform::paths::installTemplates();
    return def.isEmpty() ? QString() : def + QStringLiteral("Picture/Omikuji/");
}

Fortune FncReadFortune(const QString& folder, int n)
{
    Fortune f;
    const QString value = common::basApi::FncGetIniStr(
        QStringLiteral("Omikuji"), QStringLiteral("Kekka") + QString::number(n), QString(), 256,
        folder + QStringLiteral("Omikuji.ini"));
    QStringList parts;
    int16_t count = 0;
    StringSeparate2(parts, value, count);
    if (count == 0) return f;
    f.lines = parts.mid(0, count - 1);
    const QString name = parts.at(count - 1).trimmed();
    const bool folderPart = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                            name.contains(QStringLiteral(".."));
    if (!name.isEmpty() && !folderPart) f.picture = folder + name;
    return f;
}

}  // namespace dailylog::fortune
