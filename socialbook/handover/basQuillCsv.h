#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// The hand-over file "orbwide.csv" between the social book and the postcard program's address
// book: written from address cards of the active book, read back by each line's record flag.
// Nothing here shows a widget; questions and messages go through the caller's answerer.
namespace socialbook::handover {

// Answers a question or shows a message: (text, buttons and icon as the message box takes
// them, title) → the button pressed (vbYes, vbNo, vbCancel, vbOK).
using Answerer = std::function<int16_t(const QString& text, int32_t buttons, const QString& title)>;

// The file in the data root, and beside it the numbers of the cards it handed over.
QString FncCsvPath();
QString FncSentPath();

// Line 1: "#GENCSV100/" + the install folder + "infopanel/" + the install folder without its
// last "\"; the folder's levels are joined by "\" so that the line splits at "/" in three.
QString FncVersionLine(const QString& installFolder);

// The numbers of every card of the active book in number order (the book is opened).
std::vector<int32_t> FncActiveBookCodes();

// Writes the file for the cards, in this order (a number without a card is passed over),
// under a temporary name that replaces the file only once it is whole. The numbers handed
// over are kept beside it. False with the reason in `error` when it could not be written.
bool SubMakeCsv(const std::vector<int32_t>& codes, QString* error);

// Reads the returned file into the active book, all of it in one transaction. Messages and
// questions go through `ask`. True when the book was changed and stored.
bool SubReadCsv(const Answerer& ask);

// The fields of one line, quoted as the address book writes them (a backslash before a quote
// or a backslash, or a doubled quote); a double quote inside a field becomes an apostrophe,
// as the cards' own file writes it.
QStringList FncSplitLine(const QString& line);
// The second reading of a reading: full-width upper-case hiragana when its first character
// becomes a kana so, else empty.
QString FncYomiHiragana(const QString& reading);

// The texts of this module.
namespace msg {
inline const QString kInvalidName = QStringLiteral("ファイル名が無効です。");
inline const QString kNotFound = QStringLiteral("ファイルが見つかりませんでした。");
inline const QString kNotAFile =
    QStringLiteral("住所録のデータがファイルではないため、読み込めません。処理を中止します。");
inline const QString kOpenError = QStringLiteral("エラーです。処理を中止します。");
inline const QString kUnreadable = QStringLiteral("データが読めません。処理を中止します");
inline const QString kNoRecord = QStringLiteral("レコードがありません");
inline const QString kNoName = QStringLiteral("名前 がないデータは、読み込む事ができません");
inline const QString kExists = QStringLiteral("　のデータが既にあります。追加しますか？");
inline const QString kStopped = QStringLiteral("処理を中止します");
inline const QString kDone = QStringLiteral("住所録のデータの送り返しを終了しました。");
inline const QString kNotStored =
    QStringLiteral("住所録のデータを保存できませんでした。住所録は送る前のままです。");
inline const QString kEmptyList =
    QStringLiteral("一覧表にデータがないので、ファイルを作成できませんでした。");
inline const QString kMessageTitle = QStringLiteral("メッセージ");
}  // namespace msg

}  // namespace socialbook::handover
