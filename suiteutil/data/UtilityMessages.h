/*
 * Holds the utility's user-facing Japanese texts as shared string constants, with one function for
 * the message that depends on a list. The texts fall into start-up and deletion errors, the
 * take-over of an older installation, and the address file import. Nothing is displayed here.
 * Several texts state what was kept or left undone, so they fit only at points where the data
 * really is in that state.
 */
#pragma once

#include <QString>
#include <QStringList>

// The utility's message texts, in one place.
namespace suiteutil::msg {

// The same words are written separately as the default of UtilityState::AppName; a change here
// does not reach that copy.
inline const QString kAppTitle = QStringLiteral("ユーティリティ");
inline const QString kInitFailed = QStringLiteral(
    "データの初期化に失敗しました。\r\n\r\nパソコンを再起動してやりなおしてください。");
// Ends in two line breaks, so whatever is appended starts after a blank line.
inline const QString kDefCopyFailed =
    QStringLiteral("初期データコピー中にエラーが発生しました。\n\n");
inline const QString kLedgerDeleteFailed =
    QStringLiteral("家計簿の削除に失敗しました。パソコンを再起動し、やりなおしてください。");
inline const QString kAddressDeleteFailed =
    QStringLiteral("住所録の削除に失敗しました。パソコンを再起動し、やりなおしてください。");
inline const QString kWrongPassword =
    QStringLiteral("パスワードが違います。もう一度入力し直してください。");
inline const QString kNoLedgerEntries = QStringLiteral("出納帳に記入されていません");

// The take-over of an older installation.
inline const QString kTakeOverCaption = QStringLiteral("Lumora６　旧バージョンデータの引き継ぎ");
// FncTakeOverFailed quotes these words to tell the user where to repeat the take-over, so the two
// texts must change together.
inline const QString kTakeOverTitle = QStringLiteral("旧バージョンデータ引き継ぎ");
inline const QString kWrongFolder = QStringLiteral("正しいフォルダを指定してください。");
inline const QString kDiskNotReady = QStringLiteral("ディスクの準備ができていません");
inline const QString kChooseApplication =
    QStringLiteral("データを引き継ぐ機能を指定してください。");
inline const QString kTakeOverStart = QStringLiteral("旧バージョンのデータ読み込みを開始します。");
inline const QString kTakeOverDone = QStringLiteral("旧データ引き継ぎ処理が終了しました。");
inline const QString kNoOldData = QStringLiteral(
    "データが見つかりませんでしたので、旧データ引き継ぎをおこないませんでした。"
    "\n\n「Lumora６」の起動をやりなおしてください。");
// The applications whose take-over failed, named one per line; the family and what the others
// took over are kept.
inline QString FncTakeOverFailed(const QStringList& applications)
{
    // The names A and B come out as the heading, a blank line, A and B on their own lines, a blank
    // line and the advice. An empty list still gives the heading and the advice, with nothing
    // named between them.
    return QStringLiteral("次の機能の旧データを引き継げませんでした。\n\n") +
           applications.join(u'\n') +
           QStringLiteral(
               "\n\n登録した家族と、ほかの機能で引き継いだデータはそのまま使えます。"
               "\n引き継げなかった機能は、ユーティリティの「旧バージョンデータ引き継ぎ」から"
               "もう一度引き継いでください。");
}
// Says that the whole take-over stops, unlike FncTakeOverFailed, where the family and the other
// applications' data stay usable.
inline const QString kFamilySaveFailed =
    QStringLiteral("家族の登録を保存できませんでした。旧データの引き継ぎを中止します。");
inline const QString kOleBusy = QStringLiteral("処理中です。しばらくお待ちください。");

// The import of the postcard product's address files.
inline const QString kQuillChooseFile =
    QStringLiteral("Quillane５、Quillane６の住所録ファイルを指定してください");
inline const QString kQuillNotAddressFile =
    QStringLiteral("このファイルはQuillane５、Quillane６の住所録ファイルではありません。");
inline const QString kQuillWorkFolderFailed = QStringLiteral("作業フォルダの作成に失敗しました");
inline const QString kQuillConvertFailed = QStringLiteral("ＡＤＢファイルの変換に失敗しました");
inline const QString kQuillCopyFailed = QStringLiteral("作業フォルダへのコピーに失敗しました");
inline const QString kQuillDone = QStringLiteral("Quillaneデータの読込が終了しました");
// Promises that nothing was read into the address book, so it is true only for a failure that left
// the book unchanged.
inline const QString kQuillImportFailed =
    QStringLiteral("Quillaneデータの読込に失敗しました。住所録は読み込まれていません。");
inline const QString kQuillDeviceNotReady = QStringLiteral("デバイスが用意されていません。");

}  // namespace suiteutil::msg
