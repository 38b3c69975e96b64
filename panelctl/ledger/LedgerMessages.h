/*
 * Holds the Japanese notices and tips as inline constants, one shared object each for the whole
 * program. They are built at start-up, so static initialisers in other sources should not rely on
 * them.
 */
#pragma once

#include <QString>

// The ledger control's texts, in one place.
namespace panelctl::ledger::msg {

inline const QString kInvite =
    QString::fromUtf8("予算をたてて家計簿をつけると、かわいい イラストで家計を診断します! ");
inline const QString kNoBudget = QString::fromUtf8("今月は予算が設定されていません");
inline const QString kLocked = QString::fromUtf8("パスワードが設定された家計簿は診断しません");
inline const QString kDesignCaption =
    QString::fromUtf8("予算をたて家計簿をつけると家計状態を診断します！");
inline const QString kLongTip = QString::fromUtf8(
    "家計簿をつけてみませんか？予算設定している場合、現在の家計状況を診断します。"
    "ダブルクリックすると家計簿が起動します。");
inline const QString kGradedTip = QString::fromUtf8("家計診断");

}  // namespace panelctl::ledger::msg
