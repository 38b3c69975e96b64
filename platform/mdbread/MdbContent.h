#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// What a Jet database file holds, as the reader hands it from its helper process to the
// program: the user tables in their stored order, each with its columns, the row count its
// definition gives and its rows, or marked unreadable.
namespace platform::mdbread {

struct MdbTableContent
{
    QString name;
    bool readable = false;  // false: the definition or the rows could not be read
    QStringList columns;
    qint64 rowCount = -1;
    std::vector<std::vector<QVariant>> rows;
};

struct MdbContent
{
    std::vector<MdbTableContent> tables;
};

// The content as the helper writes it and the program reads it back. decode() takes any bytes:
// what is not a whole, consistent content (rows of another width than their table's columns,
// counts past the bytes there are) is refused with false.
QByteArray encode(const MdbContent& content);
bool decode(const QByteArray& bytes, MdbContent& content);

}  // namespace platform::mdbread
