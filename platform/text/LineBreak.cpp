/*
 * Cuts a line to a CP932 byte limit and, where a nearby cut allows, keeps closing marks from
 * beginning the next line and opening marks from ending this one.
 */
#include "platform/text/LineBreak.h"

#include "platform/text/Cp932.h"

namespace platform::text {

bool mayNotBeginLine(QChar c)
{
    static const QString closing = QStringLiteral(
        "、。，．・：；？！゛゜ヽヾゝゞ々ー）］｝」』】〕〉》〙〗’”ぁぃぅぇぉっゃゅょゎァィゥェォッ"
        "ャュョヮヵヶ"
        ",.:;?!)]}､｡｣･ｰｧｨｩｪｫｯｬｭｮﾞﾟ");
    return closing.contains(c);
}

bool mayNotEndLine(QChar c)
{
    static const QString opening = QStringLiteral("（［｛「『【〔〈《〘〖‘“([{｢");
    return opening.contains(c);
}

QString cutCp932Line(const QString& text, int maxBytes)
{
    const QString line = cutCp932(text, maxBytes);
    if (line.size() >= text.size() || line.isEmpty()) return line;
    // Moving back a little is enough: a line of only closing marks keeps its plain cut.
    constexpr int kMostMovedBack = 3;
    // end is where the next line would begin. "あいう。" at 6 bytes first cuts before "。", which is
    // refused, then gives "あい".
    for (qsizetype end = line.size(); end > 0 && line.size() - end <= kMostMovedBack; --end) {
        if (!mayNotBeginLine(text.at(end)) && !mayNotEndLine(text.at(end - 1)))
            return line.left(end);
    }
    return line;
}

}  // namespace platform::text
