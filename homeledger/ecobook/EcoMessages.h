/*
 * Holds the Japanese texts that the environmental book shows, as shared constants and as small
 * functions for messages with a date or name inside. The constants are inline, so every source
 * file that includes them uses the same single object. The functions only join strings: they
 * neither format the date nor check the name.
 */
#pragma once

#include <QString>

// The environmental book's own message texts, in one place.
namespace homeledger::eco {

inline const QString kMsgDaySaveFailed =
    QStringLiteral("ごみの記録を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kMsgSettingsSaveFailed =
    QStringLiteral("環境集計の設定を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kMsgPackSaveFailed =
    QStringLiteral("容器包装の種類を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kMsgRecycleSaveFailed =
    QStringLiteral("リサイクル種類を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kMsgPackInUse = QStringLiteral("この容器包装は使用中のため削除できません。");
inline const QString kMsgCodeFull =
    QStringLiteral("これ以上登録できません。不要な種類を削除してください。");
inline const QString kMsgNoPrintData =
    QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。");
inline const QString kMsgCsvDone = QStringLiteral("ＣＳＶファイルを作成しました");
inline const QString kMsgCsvFailed =
    QStringLiteral("ＣＳＶファイルを作成できませんでした。保存先を確認してください。");
inline const QString kMsgOverwrite =
    QStringLiteral("指定のフォルダに同じ名前のファイルがあります。上書きしてよろしいですか？");
inline const QString kMsgComputeFirst = QStringLiteral("先に集計をおこなってください");
inline const QString kMsgNoUnit = QStringLiteral("単位が設定されていません。");

// The two flags choose between wordings that differ slightly: dayWord adds 日 after 記入開始, and kanji
// picks 出来ません over できません. With dayWord true and kanji false the text reads 記入開始日より前なので、, then the
// date, then は指定することができません。
inline QString beforeStart(const QString& date, bool dayWord, bool kanji)
{
    return QStringLiteral("記入開始") + (dayWord ? QStringLiteral("日") : QString()) +
           QStringLiteral("より前なので、") + date +
           (kanji ? QStringLiteral(" は指定することが出来ません。")
                  : QStringLiteral(" は指定することができません。"));
}
// The counterpart for the end of the period; 日 is fixed here, so only the kanji choice is left.
inline QString afterEnd(const QString& date, bool kanji)
{
    return QStringLiteral("記入終了日より後なので、") + date +
           (kanji ? QStringLiteral(" は指定することが出来ません。")
                  : QStringLiteral(" は指定することができません。"));
}
inline QString duplicateName(const QString& name)
{
    return QStringLiteral("「") + name + QStringLiteral("」は既に登録されています。");
}

}  // namespace homeledger::eco
