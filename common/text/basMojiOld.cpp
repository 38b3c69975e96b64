/*
 * Splits and cuts text and filters typed characters, mostly by changing the caller's own variables
 * in place.
 */
#include "common/text/basMojiOld.h"

#include "common/text/basMoji.h"

namespace common::basMojiOld {

void SubSplit(QStringList& parts, const QString& text, int& lastIndex, const QString& separator)
{
    // QString::split with an empty separator would break the text into single characters, so the
    // text is kept whole and lastIndex becomes 0.
    parts = separator.isEmpty() ? QStringList{text} : text.split(separator);
    lastIndex = static_cast<int>(parts.size()) - 1;
}

void SubRemoveStr(QString& text, const QString& search)
{
    if (!search.isEmpty()) text.remove(search);
}

QString FncStrCut(QString& text, const QString& search)
{
    // The caller's text is shortened as well; the return value is a copy of the result.
    SubRemoveStr(text, search);
    return text;
}

namespace {
bool isDigitKey(int16_t keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }
}  // namespace

void SubKeyNumOnly(int16_t& keyAscii)
{
    if (keyAscii != 8 && !isDigitKey(keyAscii)) keyAscii = 0;
}

void SubNumKeyDot(int16_t& keyAscii, const QString& currentText)
{
    if (keyAscii == 8 || isDigitKey(keyAscii)) return;
    if (keyAscii == 46 && !currentText.contains(QLatin1Char('.'))) return;
    keyAscii = 0;
}

QString FncCutNullB(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul < 0) return text;
    const QString before = text.left(nul);
    return basMoji::FncLeftB(before, basMoji::FncLenB(before));
}

}  // namespace common::basMojiOld
