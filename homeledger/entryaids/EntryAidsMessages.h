#pragma once

#include <QString>

// The message texts of the entry dialogs and aids.
namespace homeledger::entrymsg {

inline QString alreadyRegistered(const QString& name)
{
    return QStringLiteral("「") + name + QStringLiteral("」は既に登録されています。");
}
// A unit that could not be written; the typed name stays in the entry box.
inline const QString kTaniSaveFailed =
    QStringLiteral("単位を保存できませんでした。入力した内容は画面に残っています。");
// A remark phrase or an order that could not be written; the list and the box stay as they were.
inline const QString kBikouSaveFailed =
    QStringLiteral("備考を保存できませんでした。入力した内容は画面に残っています。");

// The calculator's tax rate box left empty.
inline const QString kRateMissing = QStringLiteral("税率を入力してください。");

// The quick-input list could not be written; the list on screen stays as it was.
inline const QString kAssistSaveFailed =
    QStringLiteral("クイック入力を保存できませんでした。入力した内容は画面に残っています。");

// Automatic entries.
inline const QString kJidouCancelledAccount = QStringLiteral(
    "口座名に解約された口座が指定されています。解約していない口座名を入力してください。");
inline const QString kJidouNoItem = QStringLiteral("費目名を入力してください");
inline const QString kJidouNoDay = QStringLiteral("「支払い/入金日」を入力してください");
inline const QString kJidouNoAccount = QStringLiteral("「口座名」または現金払いを入力してください");
inline const QString kJidouAssetAccount = QStringLiteral("資産口座を指定してください");
inline const QString kJidouOrdinaryAccount = QStringLiteral("通常口座を指定してください");
inline const QString kJidouTransferFixed =
    QStringLiteral("口座振替は変更できません\r削除してから再登録してください");
inline const QString kJidouTransferRewrite =
    QStringLiteral("口座振替は書き換えはできません\r削除して書き換えてください");
inline const QString kJidouCardItem = QStringLiteral("自動記入ではこの項目は使えません");
inline const QString kJidouUnsaved =
    QStringLiteral("登録されていない自動記入データがあります。登録しますか？");
inline const QString kJidouSaveFailed =
    QStringLiteral("自動記入を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kJidouTooMany =
    QStringLiteral("自動記入はこれ以上登録できません。不要な自動記入を削除してください。");
inline const QString kJidouPrintTitle = QStringLiteral("自動記入一覧を印刷します。");
inline const QString kJidouNoPrintData =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。");
inline QString jidouDeleteAsk(const QString& name, int startMonth)
{
    return QStringLiteral("「") + name + QStringLiteral("」の自動記入データを出納帳の") +
           QString::number(startMonth) + QStringLiteral("月以降削除します。");
}

}  // namespace homeledger::entrymsg
