#pragma once

#include <QString>
#include <cstdint>

// The social book's jobs without windows: the take-over of older data (commands 14 and 19)
// and the import of an older version's CSV file (command 20).
//
// Each job checks its source before anything is touched, builds the new files beside the
// live ones, and puts them in place only when the whole job succeeded: it brings everything
// over or changes nothing. A failure is reported through OtukiaiState::ShowMessage with the
// job's message and the title "ユーティリティ", and answers false.
namespace socialbook::takeover::basAutoBack {

// folder: absolute folder of the older record files (blanks around it removed); version: the
// older version (1-5 for the address step); mask: first character "1" the address step,
// second "1" the gift step (empty or blank: both); bookText: the number of the book to fill,
// 0 for a new list of books. Refused before anything is touched, with
// "データの引継ぎに失敗しました。(version)": an empty, relative or missing folder, a version
// outside 1-5 for the address step, a negative book, a folder holding none of the selected
// steps' files ("add"/"addmain", "otu"), or one of them that does not open. A step whose file
// is missing leaves its data as it is.
bool FncCovOldData(const QString& folder, int16_t version, const QString& field3,
                   const QString& mask, const QString& bookText);

// folder and file name of an "ADD.CSV", "ADD3.CSV" (into book addressCd, 1 or more) or
// "OTU.CSV" (both gift databases); false after "ＣＳＶファイルの読込に失敗しました。".
bool FncCsvImport(const QString& folder, const QString& file, int32_t addressCd,
                  const QString& unused);

}  // namespace socialbook::takeover::basAutoBack
