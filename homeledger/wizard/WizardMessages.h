/*
 * Holds the wizard's user-visible texts and picture names as shared constants, which the pages and
 * the controller pass to FncMsgBox or join with a file name, reason or path. Being inline, each is
 * one object for the whole program, built during static initialisation, so another file's static
 * initialiser must not rely on it.
 */
#pragma once

#include <QString>

// The new-ledger wizard's own texts: captions, questions and refusals, as the user sees them.
namespace homeledger::navimsg {

inline const QString kControllerCaption = QStringLiteral("家計簿新規作成ウィザード");
inline const QString kStepCaption = QStringLiteral("家計簿の新規作成ウイザード");
inline const QString kCancelQuestion = QStringLiteral("家計簿新規設定ウイザードを終了しますか？");
// Ends with a slash so that a picture name can be appended directly.
inline const QString kPictureFolder = QStringLiteral("Def/Picture/Wizard/");
inline const QString kBackPicture = QStringLiteral("KAKEWIZARD.bmp");
inline const QString kBackPicture2 = QStringLiteral("KAKEWIZARD_2.bmp");

// Cancel clean-up.
inline const QString kCancelDeleteFailed =
    QStringLiteral("ウィザードのキャンセル処理中にエラーが発生しました(");
// Comes after kCancelDeleteFailed, whose open parenthesis SubCancel closes behind the reason; the
// folder path follows after a blank line.
inline const QString kDeleteByHand = QStringLiteral("手動で次のフォルダを削除してください。");

// Step 1.
inline const QString kNameMissing = QStringLiteral("家計簿の名前を入力してください。");
inline const QString kPasswordLength = QStringLiteral("パスワードは４桁を指定してください。");
inline const QString kPasswordSpace =
    QStringLiteral("パスワードにはスペースを使用しないでください。");
// Shown both when the ledger list cannot be opened and when the new code falls outside 1-32767.
inline const QString kNoNewCode =
    QStringLiteral("家計簿一覧を読めないため、新しい家計簿の番号を決められませんでした。");

// Step 2.
inline const QString kYearMissing = QStringLiteral("年を指定してください");
// The years in this text and the next repeat the limits that page 2 checks, so both places must
// change together.
inline const QString kYearTooEarly = QStringLiteral("家計簿のデータ年度は1990年以降です");
inline const QString kYearTooLate = QStringLiteral("家計簿のデータ年度は2089年以前です");
inline const QString kNendoMissing = QStringLiteral("年度を指定してください");
inline const QString kMonthMissing = QStringLiteral("月を指定してください");
inline const QString kDayMissing = QStringLiteral("日を指定してください");
// Covers a year database that does not open as well as a failed write.
inline const QString kStartWriteFailed = QStringLiteral(
    "会計年度と残高を保存できませんでした。入力内容はそのままです。もう一度「次へ "
    ">」を押してください。");

// Template copies (any step).
inline const QString kTemplateCopyFailed =
    QStringLiteral("ひな型ファイルをコピーできませんでした。");

// Budget dialog.
inline const QString kBudgetSaveFailed =
    QStringLiteral("予算を保存できませんでした。入力した予算はそのままです。");

// Finish.
inline const QString kFinishWriteFailed = QStringLiteral(
    "家計簿一覧に新しい家計簿を登録できませんでした。入力内容はそのままです。もう一度「完了」を押す"
    "か、ｷｬﾝｾﾙしてください。");

}  // namespace homeledger::navimsg
