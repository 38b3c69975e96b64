/*
 * Converts amount units between code, printed name and CSV text, all from one list of padded
 * entries.
 */
#include "organizer/data/basKinkoban.h"

#include <cmath>

namespace organizer::basKinkoban {

const QStringList& TaniEntries()
{
    static const QStringList entries = {QStringLiteral("円　　"), QStringLiteral("千円　"),
                                        QStringLiteral("万円　"), QStringLiteral("百万円"),
                                        QStringLiteral("千万円"), QStringLiteral("億円　")};
    return entries;
}

QString FncTaniName(int code)
{
    if (code < 0 || code >= TaniEntries().size()) return QString();
    QString name = TaniEntries().at(code);
    name.remove(QChar(0x3000));
    return name;
}

uint8_t FncTaniCode(const QString& unitText, int64_t amount)
{
    if (amount == 0 || unitText.isEmpty()) return 0;
    // Works only while each entry is three characters wide: 千万円 is found at 12, and (12 + 1) / 3 =
    // 4.33 gives code 4.
    const qsizetype at = TaniEntries().join(QString()).indexOf(unitText);
    if (at < 0) return 0;
    // Position from 1, divided by 3, rounded half to even as the runtime rounds.
    return uint8_t(std::nearbyint(double(at + 1) / 3.0));
}

}  // namespace organizer::basKinkoban
