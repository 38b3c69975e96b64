// Fuzz target of the updater's command-line reader: any bytes (UTF-8) as the line, the first
// byte choosing the delimiters (the updater's blanks, or a comma as its command lists use).
// Properties: the tokens are the pieces between single delimiters, in order, each taken whole
// (an empty piece between two delimiters included, none after a last delimiter); the count is
// theirs; what is left after each token is the rest of the line after its delimiter; nothing
// is read past the line's end.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "liveupgrade/config/CTokenReader.h"
#include "platform/testing/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QString delimiters = data[0] % 2 ? QStringLiteral(",") : QStringLiteral(" \t\n\r\f");
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The pieces, and where each one's rest begins.
    QStringList pieces;
    QList<qsizetype> restAt;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !delimiters.contains(text[i])) continue;
        if (i == text.size() && start == text.size()) break;  // nothing after a last delimiter
        pieces << text.mid(start, i - start);
        start = i + 1;
        restAt << qMin(start, text.size());
    }

    liveupgrade::CTokenReader reader(text, delimiters);
    if (reader.CountTokens() != pieces.size())
        platform::testing::failProperty("the count is not the line's", text);
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        if (!reader.HasMore()) platform::testing::failProperty("a token is missing", text);
        const QString token = reader.NextToken();
        if (token != pieces[k])
            platform::testing::failProperty("a token is not taken whole",
                                            token + QStringLiteral(" / ") + pieces[k]);
        if (reader.Rest() != text.mid(restAt[k]))
            platform::testing::failProperty("the rest is not the line's", text);
    }
    if (reader.HasMore()) platform::testing::failProperty("a token past the line's last", text);
    if (!reader.NextToken().isNull())
        platform::testing::failProperty("a token past the line's end", text);
    return 0;
}
