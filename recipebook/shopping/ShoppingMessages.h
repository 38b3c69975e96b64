/*
 * Gathers the Japanese captions, prompts and error texts of the shopping windows as shared
 * constants. Being inline, a constant is one object for the whole program, however many sources
 * include the header, and QStringLiteral lays out its characters at compile time. frmKAIMONO.cpp
 * passes kGoodsTable to the database error message as the table's name.
 */
#pragma once

#include <QString>

// The shopping list's texts, in one place.
namespace recipebook::shopping::msg {

inline const QString kCaption = QStringLiteral("買い物リスト");
inline const QString kKikanCaption = QStringLiteral("期間を指定してください");
inline const QString kKikanWrong = QStringLiteral("期間指定が正しくありません。");
inline const QString kErrorTitle = QStringLiteral("エラーメッセージ");
inline const QString kNoPeriod = QStringLiteral("期間を設定してから印刷してください");
inline const QString kPrintCheckTitle = QStringLiteral("印刷確認ﾒｯｾｰｼﾞ");
inline const QString kNoPeriodTitle = QStringLiteral("指定期間");
inline const QString kSameName = QStringLiteral("同じ名前があります");
inline const QString kGoodsFull = QStringLiteral("これ以上追加できません。");
inline const QString kGoodsCaption = QStringLiteral("日用品リスト");
inline const QString kGoodsTable = QStringLiteral("K_日用品");
inline const QString kOtherGoods = QStringLiteral("その他買うもの（下の表に入力してください）");
inline const QString kPrintTitle = QStringLiteral("表示中の買い物リストを印刷します。");
inline const QString kPrintPaper =
    QStringLiteral("[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。");

}  // namespace recipebook::shopping::msg
