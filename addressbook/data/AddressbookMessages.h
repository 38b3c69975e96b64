/*
 * Holds the address book's titles, questions and error texts as named constants, so that wording
 * is changed here and not where it is shown. They are inline, so all source files including the
 * header share one object for each text. QStringLiteral lays the characters down at compile time.
 */
#pragma once

#include <QString>

// Every text the address book shows, in one place.
namespace addressbook::msg {

inline const QString kTitle = QStringLiteral("住所録");
inline const QString kAppTitle = QStringLiteral("はがき印刷 －住所録－");
inline const QString kTempFailed = QStringLiteral("テンポラリファイルを作成できませんでした");
inline const QString kNewBookFailed = QStringLiteral("住所録ファイルを作成できませんでした");
// The same, when a book to read a file into, or to stand after a failed open, cannot be made.
inline const QString kOpenBookNotMade = QStringLiteral("住所録ファイルを作成できませんでした。");
// The same text as kOpenBookNotMade, and kNewBookFailed with a closing 。 added; a change of
// wording concerns all three.
inline const QString kCreateFailed = QStringLiteral("住所録ファイルを作成できませんでした。");
inline const QString kOpenFailed = QStringLiteral("住所録ファイルが開けません。");
inline const QString kOpenElsewhere = QStringLiteral(
    "他のアプリケーションで指定したファイルがすでに開かれていますのでファイルを開けません。\n"
    "他のアプリケーションでファイルを閉じてから、開いてください");
inline const QString kSaveError = QStringLiteral("保存エラー");
// The %1 is a place for QString::arg to fill and must survive any rewording.
inline const QString kNotDataFile = QStringLiteral("%1はデータファイルではありません");
inline const QString kEadNotConvertible = QStringLiteral(".eadファイルの変換が出来ません");
// The second line has half-width kana, which are other characters than the full-width ones: a
// search for キャンセル does not find it.
inline const QString kMaxRecords =
    QStringLiteral("最大レコード数に達しました。\n以降のデータ追加をｷｬﾝｾﾙします。");
inline const QString kNotFound = QStringLiteral("見つかりません");
inline const QString kNoMemory = QStringLiteral("メモリが足りません");
inline const QString kDefaultHonorific = QStringLiteral("(既定値)");
inline const QString kItemGetNull = QStringLiteral("addressbookrec_c::item_get() NULL");
// Ends in a space, as kSaving does, which sets apart anything appended to it.
inline const QString kReading = QStringLiteral("住所録を読込んでいます ");
inline const QString kSaving = QStringLiteral("住所録を保存しています ");
inline const QString kDeleteConfirm = QStringLiteral("削除します。宜しいですか？");
inline const QString kDeleteCaption = QStringLiteral("削除");
inline const QString kDeleteNoRows = QStringLiteral("削除するデータを選択して下さい");
inline const QString kDeleteFailed = QStringLiteral("失敗したみたい...");
inline const QString kKindNotReadable = QStringLiteral("このファイル形式は読み込めません");
inline const QString kBadExtension = QStringLiteral("拡張子が不正です");
inline const QString kSaveNoRows = QStringLiteral("保存するデータを選択して下さい");
inline const QString kMergeOpenFailed = QStringLiteral("ファイルが開けません。");
inline const QString kSaveAsTitle = QStringLiteral("ファイル名を付けて保存");
inline const QString kSavePartTitle = QStringLiteral("部分保存");
inline const QString kOpenTitle = QStringLiteral("ファイルを開く");
inline const QString kBadHandOverHeader = QStringLiteral("汎用フォーマット ヘッダ異常");
inline const QString kOlderSaveQuestion = QStringLiteral(
    "このファイルはQuillaneVer.5形式のファイルです。\nはがき印刷機能で保存しますか？");
inline const QString kInsertTitle = QStringLiteral("住所録の挿入");
inline const QString kNoPrintRows = QStringLiteral("印刷するレコードを選択してください。");
inline const QString kPrintFailed = QStringLiteral("印刷できませんでした。");
inline const QString kCsvReadFailed = QStringLiteral("CSVファイルを読み込めませんでした。");
// The compiler joins the pieces with nothing between them, so the breaks inside words do not show;
// only \n starts a new line.
inline const QString kHandOverItemNames = QStringLiteral(
    "作成した項目名は、Lumoraに戻すと無効になります。\nLumoraに戻す前に住所録ファイルをQuillane形式"
    "で保存"
    "してください。\nファイルの保存は、【ファイル（F）】メニューの【名前を付けて保存（A）】を選択し"
    "てくだ"
    "さい。");
inline const QString kHandOverColumns =
    QStringLiteral("変更した並びは、Lumoraに戻すと無効になりますが、よろしいですか？");
inline const QString kBadColumns = QStringLiteral("設定が不正です");
inline const QString kCsvWriteFailed = QStringLiteral("CSVファイルを書き込めませんでした。");

}  // namespace addressbook::msg
