/*
 * The whole text must match one pattern before its sign and digits, less the commas, are
 * converted.
 */
#include "common/text/NumberText.h"

#include <QRegularExpression>

namespace common {

bool readNumberText(const QString& text, double& value)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[ \\t]*([+-]?)[ \\t]*((?:[0-9][0-9,]*(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"
        "[ \\t]*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return false;
    QString plain = match.captured(1) + match.captured(2);
    // Commas may stand anywhere between the first digit and the point: "1,2,,3" gives 123.
    plain.remove(QLatin1Char(','));
    bool parsed = false;
    value = plain.toDouble(&parsed);
    return parsed;
}

}  // namespace common
