#include "common/text/basMoji.h"

#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common::basMoji {

namespace text = platform::text;

int FncInStrB(const QString& text, const QString& search)
{
    const QByteArray haystack = text::toCp932(text);
    const QByteArray needle = text::toCp932(search);
    if (needle.isEmpty())
        return haystack.isEmpty() ? 0 : 1;  // as the runtime's InStrB with an empty search
    return static_cast<int>(haystack.indexOf(needle)) + 1;
}

QString FncMidB(const QString& text, int start, int count)
{
    if (start < 1 || count <= 0) return QString();
    const QByteArray bytes = text::toCp932(text);
    return text::fromCp932(bytes.mid(start - 1, count));
}

int FncLenB(const QString& text) { return text.isEmpty() ? 0 : text::cp932Length(text); }

QString FncRightB(const QString& text, int n)
{
    if (n <= 0) return QString();
    const QByteArray bytes = text::toCp932(text);
    if (n >= bytes.size()) return text;
    return text::fromCp932(bytes.right(n));
}

QString FncLeftB(const QString& text, int n)
{
    if (n <= 0) return QString();
    if (n >= FncLenB(text)) return text;
    return text::fromCp932(text::leftBytes(text, n));
}

QString FncCutNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return platform::vb::Trim(nul < 0 ? text : text.left(nul));
}

void SubCutByte(const QString& text, int limit, QString& result)
{
    result = FncCutByte(text, limit);
}

QString FncCutByte(const QString& text, int limit)
{
    if (platform::vb::Trim(text).isEmpty() || limit < 1) return QString();
    if (FncLenB(text) <= limit) return text;
    return text::cutCp932(text, limit);
}

void SubKeyLenLimit(const QString& currentText, int16_t& keyAscii, int limit)
{
    if (keyAscii == 8) return;
    if (FncLenB(currentText) >= limit) keyAscii = 0;
}

QString FncDelStr(QString& text, const QString& search)
{
    if (!search.isEmpty()) text.remove(search);
    return text;
}

QString FncDateFormat(int32_t ymd, int16_t kind)
{
    static const char* const kPatterns[] = {
        nullptr,
        "yyyy年mm月dd日",
        "yyyy年m月d日",
        "yyyy年",
        "mm月dd日",
        "m月d日",
        "aaa",
        "aaaa",
        "yyyy/mm/dd",
        "m/d",
        "d",
        "yyyy年m月",
        "yyyy年m月d日　aaa曜日",
        "yyyy年mm月dd日　aaa曜日",
    };
    const QString digits = QString::number(ymd);
    if (kind < 1 || kind > 13) return digits;
    if (digits.size() < 8) return digits;
    const int year = digits.left(4).toInt();
    const int month = digits.mid(4, 2).toInt();
    const int day = digits.mid(6, 2).toInt();
    const QDate date = platform::vb::DateSerial(year, month, day);
    if (!date.isValid()) return digits;
    return platform::vb::Format(date, QString::fromUtf8(kPatterns[kind]));
}

QString FncReplace(const QString& text, const QString& search, const QString& replacement)
{
    if (search.isEmpty()) return text;
    QString out = text;
    if (replacement.contains(search)) return out.replace(search, replacement);
    for (qsizetype at = out.indexOf(search); at >= 0; at = out.indexOf(search))
        out.replace(at, search.size(), replacement);
    return out;
}

}  // namespace common::basMoji
