#pragma once

#include <QString>

// The texts of the card register, its payment details, the payment plan, the statement and the
// card list, in one place.
namespace homeledger::CreditMsg {

// Register.
inline const QString kUnsaved =
    QStringLiteral("登録されていないクレジットカードデータがあります。登録しますか？");
inline const QString kGenkin = QStringLiteral("設定できない名前です。別の名前を入力してください。");
inline const QString kAllFields = QStringLiteral("全ての項目に入力を行なってください");
inline const QString kNameTooLong = QStringLiteral("クレジット名は１０桁以内にして下さい。");
inline const QString kSameName = QStringLiteral("同じ名前のクレジットがすでに登録されています。");
inline const QString kIsCancelled = QStringLiteral("このクレジットカードは解約されています");
inline const QString kChangeWarning = QStringLiteral(
    "内容を変更すると、今までクレジットで購入した記録に矛盾が生じます。\r\n"
    "上書登録せず新しいクレジットカードとして新規登録する事をお勧めします。\r\n\r\n"
    "上書登録しますか？");
inline const QString kReadFailed = QStringLiteral("情報の取得に失敗しました。");
inline const QString kAlreadyCancelled = QStringLiteral("既に解約されています。");
inline const QString kCancelAsk = QStringLiteral(
    "このクレジットカードを解約します。解約後は復活することできません。解約しますか？");
inline const QString kCancelTitle = QStringLiteral("解約");
// A save whose transaction did not commit: nothing of it is kept, the input stays.
inline const QString kSaveFailed =
    QStringLiteral("クレジットカードを保存できませんでした。入力した内容は画面に残っています。");
inline const QString kPrintTitle = QStringLiteral("クレジット一覧を印刷します。");
inline const QString kNoData =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。");
inline const QString kCancelledNote = QStringLiteral("(引落口座は解約口座｢%1｣です)");
inline const QString kNoAccount = QStringLiteral("引落口座が見つかりません");

// Payment details.
inline const QString kRateOver = QStringLiteral("100以下の数値を入力してください。");
inline const QString kNoLimit = QStringLiteral("限度額が入力されていません");
inline const QString kNoRate = QStringLiteral("手数料が入力されていません");
inline const QString kBandWrong = QStringLiteral("支払額の入力が間違っています");
inline const QString kBandData = QStringLiteral("データを正しく入力してください。");
inline const QString kNoMinimum = QStringLiteral("最低支払額が入力されていません");
inline const QString kNoPayRate = QStringLiteral("支払額決定の率が入力されていません");

// Payment plan.
inline const QString kCardBroken = QStringLiteral("クレジットカードのデータが異常です。");
inline const QString kNoCount = QStringLiteral("分割数を入力してください");
inline const QString kTooMany = QStringLiteral("分割数が多すぎます");
inline const QString kNoStartMonth = QStringLiteral("支払開始月を入力してください");
inline const QString kCashLine = QStringLiteral("－－－－－－－－－－－");

// Statement.
inline const QString kDateFixed = QStringLiteral(
    "記入済みのデータの購入日は変更できません。\r\n[一行削除]してから入力をおこなってください。");
inline const QString kDeleteAsk = QStringLiteral("支払い項目を削除します");
inline const QString kCannotRewrite = QStringLiteral("書き換えできません。");
// A statement whose write did not commit: nothing of it is kept and the window stays open.
inline const QString kMeisaiSaveFailed =
    QStringLiteral("明細を保存できませんでした。入力した内容は画面に残っています。");

// Revolving use list.
inline const QString kCarriedOver = QStringLiteral("前年度繰越分");

}  // namespace homeledger::CreditMsg
