/*
 * Holds the Japanese texts of the backup window as shared constants, and builds the few that carry
 * a folder, file or ledger name. Nothing is displayed here: the jobs pass the text to their
 * message callback, together with the buttons where a question needs them. The constants are
 * inline, so the header can be included in several sources without duplicate definitions.
 */
#pragma once

#include <QString>

#include "common/db/MsgBoxCodes.h"

// The texts the backup window and its jobs show, in one place.
namespace suiteutil::backup::msg {

inline const QString kWindowCaption = QStringLiteral("バックアップ／リカバリ");
inline const QString kBackupDone = QStringLiteral("データのバックアップが終了しました。");
inline const QString kRecoverDone = QStringLiteral("データのリカバリが終了しました。");
inline const QString kCsvMade = QStringLiteral("ＣＳＶファイルの作成が終了しました。");
inline const QString kCsvRead = QStringLiteral("ＣＳＶファイルの読込が終了しました。");
inline const QString kOldRecoverDone =
    QStringLiteral("旧バージョンのバックアップデータのリカバリが終了しました。");
// For failures on the way into the work folder; kBackupCopyFailed below is for the way out to the
// destination. They name different disks to check, so they must not be swapped.
inline const QString kCopyFailed = QStringLiteral(
    "バックアップ対象ファイルのコピーに失敗しました。\nハードディスクの空き容量や"
    "書き込み可能かをご確認ください。");
inline const QString kBackupFailed = QStringLiteral("バックアップに失敗しました。");
inline const QString kBackupCopyFailed = QStringLiteral(
    "バックアップファイルのコピーに失敗しました。\nバックアップ先の容量や書き込み"
    "可能かをご確認ください。");
inline const QString kDamaged = QStringLiteral(
    "バックアップデータが壊れている可能性がありますので、リカバリをおこないませんでした。");
// The ledger restore often shows this as a second message, after one that names the cause, such as
// kDamaged.
inline const QString kRecoverFailed =
    QStringLiteral("リカバリに失敗しました。サポートセンターにお問い合わせください。");
inline const QString kLedgerAddFailed =
    QStringLiteral("家計簿の追加に失敗しましたので、リカバリをおこないませんでした。");
inline const QString kChooseFile =
    QStringLiteral("リカバリするバックアップファイルをリストから選んでください。");
// The limit of five is written into the sentence and has to be changed along with the limit
// itself.
inline const QString kFiveLedgers = QStringLiteral(
    "すでに５つの家計簿が設定されています。\n新しい家計簿の作成をおこなうことはできません。");
inline const QString kChooseLedgerName = QStringLiteral("家計簿名を選択してください");
inline const QString kChooseLedger = QStringLiteral("家計簿を選択してください");
inline const QString kChooseYear = QStringLiteral("年度を選んでください。");
inline const QString kNameTheCsv = QStringLiteral("ＣＳＶファイル名を指定してください");
inline const QString kNewLedger = QStringLiteral("新しい家計簿を作成します。よろしいですか?");
inline const QString kChooseAddress = QStringLiteral("住所録を選択してください");
inline const QString kNewAddress = QStringLiteral("新しい住所録を作成します。よろしいですか?");
inline const QString kChooseDiary = QStringLiteral("日記名を選択してください");
inline const QString kChooseFamily = QStringLiteral("家族名を選択してください");
inline const QString kChooseHealth = QStringLiteral("健康名を選択してください");
inline const QString kNoAddressData = QStringLiteral("住所録のデータが登録されていません。");
inline const QString kNoDiaryData = QStringLiteral("日記のデータが登録されていません。");
inline const QString kNoHealthData = QStringLiteral("健康のデータが登録されていません。");
inline const QString kRecoverProcessFailed = QStringLiteral("リカバリ処理に失敗しました。");
// Differs from the text above only in its last character, a half-width full stop.
inline const QString kRecoverProcessFailedHalf = QStringLiteral("リカバリ処理に失敗しました｡");
inline const QString kNameRequired = QStringLiteral("家計簿の名前を指定してください");
inline const QString kNoRecoverData =
    QStringLiteral("リカバリファイルにはデータがありませんでした。");
inline const QString kNoCsvData = QStringLiteral("指定のＣＳＶにはデータがありません。");
inline const QString kRegisterFamilyFirst =
    QStringLiteral("ユーティリティで[家族構成]を登録してから、リカバリをおこなってください。");
inline const QString kChooseHealthName = QStringLiteral("リカバリする健康名を選択してください。");

// The ledger backup asks this with Yes and No, and any answer but Yes ends the job with the
// earlier file untouched. The folder is shown as passed, including its closing slash.
inline QString FncOverwriteQuestion(const QString& folder, const QString& file)
{
    return QStringLiteral(
               "指定のバックアップ先に同じ名前のバックアップファイルがあります。\r\n上書き"
               "してよろしいですか？\n\nﾌｫﾙﾀﾞ名：") +
           folder + QStringLiteral("\r\nﾌｧｲﾙ名：") + file;
}

// Shown when a new ledger's folder is already on the disk; the restore stops there, before it
// unpacks anything.
inline QString FncDuplicateLedger(const QString& folder)
{
    return QStringLiteral("家計簿の自動作成に失敗しました。\n\n重複エラー（") + folder +
           QStringLiteral("）");
}

inline QString FncDuplicateAddress(const QString& folder)
{
    return QStringLiteral("住所録の自動作成に失敗しました。\n\n重複エラー（") + folder +
           QStringLiteral("）");
}

// The pieces join into one sentence, so what must be a noun: "D:/" and "日記" begin it as "D:/
// に選択した日記の".
inline QString FncCreateQuestion(const QString& dirName, const QString& what)
{
    return dirName + QStringLiteral(" に選択した") + what +
           QStringLiteral("の\r\nバックアップファイルを作成します。");
}

// The name goes between the quotation brackets unchanged, so the caller trims it if needed.
inline QString FncReplaceLedgerQuestion(const QString& name)
{
    return QStringLiteral("出納帳「") + name +
           QStringLiteral(
               "」 のデータを選択したバックアップデータに置き換えます。\r\n(設定状況に"
               "より、データに矛盾が生じるかもしれません)\r\n\r\n続けてよろしいですか?");
}

}  // namespace suiteutil::backup::msg
