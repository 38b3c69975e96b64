#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The import of the postcard program's address file into a new address book of the social
// book: the address book's own file (".adb", tables Quillane6 and Quillane6Class) or its
// 44-field text file (".csv"). The source is only read. A failure at any stage leaves no new
// folder and no new row of the list of books.
namespace socialbook::handover::basMDBQuillAddress {

// True when the new book was made and filled. A missing or unusable file is refused with
// "Quillaneのファイルを正しく指定してください" through `show` (text, title).
bool FncQuillImport(const QString& path,
                    const std::function<void(const QString&, const QString&)>& show = {});

// The fields of a line of the text file, at most maxFields: a line beginning with a double
// quote takes the texts between pairs of quotes; any other line splits at commas.
QStringList SubCsvSplit(const QString& line, int maxFields);

// "Quillaneのファイルを正しく指定してください".
extern const QString kWrongFile;

}  // namespace socialbook::handover::basMDBQuillAddress
