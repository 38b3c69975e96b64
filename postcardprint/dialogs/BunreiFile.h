#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The example sentences of "Bunrei.bun": Shift-JIS text where 0x01 begins a category (its title
// follows) and 0x02 begins a sentence of the current category. The end of the file closes the
// last category, whether or not a final 0x01 follows it.
namespace postcardprint::bunrei {

struct Category
{
    QByteArray title;
    QList<QByteArray> sentences;
};

QList<Category> Parse(const QByteArray& bytes);
QByteArray Write(const QList<Category>& categories);

// The titles and the sentences of category c (none for a category outside the list), as texts.
QStringList ReadTitles(const QString& path);
QStringList ReadSentences(const QString& path, int category);

// Replaces sentence k of category c by the text, deletes it for an empty text, or appends the
// text as a new last sentence when k is the category's sentence count. The file is replaced
// whole (written beside it, then renamed), so a failed write keeps the old one. False when
// nothing was changed.
bool ReplaceSentence(const QString& path, int category, int sentence, const QString& text);

}  // namespace postcardprint::bunrei
