/*
 * Reads and rewrites a file of phrase categories, in which 0x01 starts a category title and 0x02
 * starts a sentence. Parse() and Write() work on raw CP932 bytes, and text is converted at the
 * edge, in the functions that take a path. Categories and sentences are addressed by their
 * zero-based place in the file, which is read afresh on each call, so an index holds good until
 * the file changes.
 */
#include "postcardprint/dialogs/BunreiFile.h"

#include <QFile>

#include "platform/recovery/RecoveryRecord.h"
#include "platform/text/Cp932.h"

namespace postcardprint::bunrei {

namespace {

QByteArray readAll(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok) *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

}  // namespace

QList<Category> Parse(const QByteArray& bytes)
{
    QList<Category> out;
    // Bytes before the first 0x01 are passed over; without any 0x01 the list is empty.
    qsizetype i = bytes.indexOf('\x01');
    while (i >= 0 && i < bytes.size()) {
        // bytes[i] is 0x01: a title up to the next control byte.
        qsizetype end = i + 1;
        while (end < bytes.size() && bytes[end] != '\x01' && bytes[end] != '\x02') ++end;
        Category c;
        c.title = bytes.mid(i + 1, end - i - 1);
        // The bytes 01 A 02 b 02 c 01 give one category A with sentences b and c. Two 0x02 in a
        // row give an empty sentence, which is kept so that later indexes do not shift.
        while (end < bytes.size() && bytes[end] == '\x02') {
            qsizetype next = end + 1;
            while (next < bytes.size() && bytes[next] != '\x01' && bytes[next] != '\x02') ++next;
            c.sentences << bytes.mid(end + 1, next - end - 1);
            end = next;
        }
        // A final 0x01 with nothing after it only closes the last category.
        if (!(c.title.isEmpty() && c.sentences.isEmpty() && end >= bytes.size())) out << c;
        // Here end is at a 0x01 or at the end of the data, so each round starts on a marker and
        // moves forward.
        i = end < bytes.size() ? end : -1;
    }
    return out;
}

QByteArray Write(const QList<Category>& categories)
{
    QByteArray out;
    for (const Category& c : categories) {
        out += '\x01';
        out += c.title;
        for (const QByteArray& s : c.sentences) {
            out += '\x02';
            out += s;
        }
    }
    // The closing 0x01 also lets an empty last category survive: it is written as 01 01, and
    // Parse() drops just the second.
    out += '\x01';
    return out;
}

QStringList ReadTitles(const QString& path)
{
    QStringList out;
    // A file that cannot be opened gives an empty list, the same as one without categories.
    for (const Category& c : Parse(readAll(path))) out << platform::text::fromCp932(c.title);
    return out;
}

QStringList ReadSentences(const QString& path, int category)
{
    const QList<Category> all = Parse(readAll(path));
    QStringList out;
    if (category < 0 || category >= all.size()) return out;
    for (const QByteArray& s : all[category].sentences) out << platform::text::fromCp932(s);
    return out;
}

bool ReplaceSentence(const QString& path, int category, int sentence, const QString& text)
{
    bool ok = false;
    const QByteArray before = readAll(path, &ok);
    QList<Category> all = Parse(before);
    if (!ok || category < 0 || category >= all.size()) return false;
    QList<QByteArray>& sentences = all[category].sentences;
    // An index equal to the count is allowed and means a new sentence at the end.
    if (sentence < 0 || sentence > sentences.size()) return false;
    const QByteArray bytes = platform::text::toCp932(text);
    if (sentence == sentences.size()) {
        if (bytes.isEmpty()) return false;
        sentences << bytes;
    } else if (bytes.isEmpty()) {
        // Empty text deletes the sentence, and those after it move down by one index.
        sentences.removeAt(sentence);
    } else {
        sentences[sentence] = bytes;
    }
    // The bytes before the first category are no sentence, and stay as they were.
    const qsizetype first = before.indexOf('\x01');
    return platform::recovery::replaceFile(path, before.left(first) + Write(all));
}

}  // namespace postcardprint::bunrei
