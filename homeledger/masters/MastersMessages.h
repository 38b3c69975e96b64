/*
 * Holds the Japanese wording shown to the user as inline constants, so every source file that
 * includes it shares one object per text. Most are refusals or failures, a few are questions that
 * need an answer, and the rest are hints and print titles.
 */
#pragma once

#include <QString>

// The texts of the item tree, the account editor, the transfer window and the asset table, in
// one place.
namespace homeledger::MastersMsg {

inline const QString kHimoku = QStringLiteral("費目");
inline const QString kNewItem = QStringLiteral("新しい費目");
inline const QString kSameName = QStringLiteral("すでに同じ名前の費目が登録されています");
inline const QString kSameCode =
    QStringLiteral("同じコードの費目が登録されています。追加できません。");
inline const QString kNoSubRegister = QStringLiteral("この費目の下層には登録できません。");
inline const QString kNoReplace = QStringLiteral("この費目は置換できません。");
inline const QString kNoAddAccount = QStringLiteral("口座入出の費目は追加できません");
inline const QString kNoAddUnderHidden =
    QStringLiteral("非表示項目の下層に費目を追加することはできません");
// The three levels are 0, 1 and 2 in HimokuMaster, so a level-2 item can take no children.
inline const QString kThreeLevels =
    QStringLiteral("この費目の下層には追加できません。\r\n\r\n費目は３階層まで登録可能です。");

inline const QString kNoMoveAccount = QStringLiteral("口座入出の費目は移動できません");
inline const QString kNoMoveRoot = QStringLiteral("この項目は移動することはできません");
inline const QString kNoMoveKyuyo = QStringLiteral("給与、賞与は移動することはできません");
inline const QString kNoMoveFelica = QStringLiteral("この費目を移動することはできません");
inline const QString kSamePlace = QStringLiteral("移動元と移動先が同じです");
inline const QString kNoMoveUnderHidden = QStringLiteral("非表示項目の下層には移動できません");
inline const QString kNoMoveUnderKyuyo =
    QStringLiteral("給与、賞与の下層へは移動することはできません");
inline const QString kNoMoveToFelica = QStringLiteral("この費目へは移動することはできません");
// Sub-items move along with their parent: an item that has children, placed under a level-1 item,
// would push them to level 3.
inline const QString kMoveTooDeep =
    QStringLiteral("３階層以上の費目は作成できませんので、ここには移動できません");
inline const QString kNoMoveUnderLevel2 = QStringLiteral("内訳２の下層には移動できません");
inline const QString kNoHideAccount = QStringLiteral("口座入出の費目は非表示にできません");
inline const QString kNoHideRoot = QStringLiteral("この項目は非表示にすることはできません");
inline const QString kParentHidden =
    QStringLiteral("上の階層の費目が非表示なので、表示設定を変更することはできません");
inline const QString kNoSortAccount = QStringLiteral("口座入出の費目は並び替えできません");

// This text and kUsedHide end in a question, so the box that shows them has to offer a way to
// decline.
inline const QString kKyuyoDelete = QStringLiteral(
    "給与、賞与は削除すると、給与明細の転記がおこなえません。\r\n削除してもよろしいですか？");
inline const QString kNoDelete = QStringLiteral("この費目は削除できません");
inline const QString kNoDeleteAccount = QStringLiteral("口座入出の項目は追加、削除できません");
inline const QString kNoDeleteCredit = QStringLiteral("クレジット支払は削除､変更できません");
// Belongs to the case UseResult::Used: past cash-book rows still name the item, so hiding is
// offered in place of deletion.
inline const QString kUsedHide = QStringLiteral(
    "削除しようとしている費目は過去に使用した費目です。\r\n"
    "削除すると家計簿の数字が合わなくなるので、非表示項目にします。\r\n\r\n"
    "非表示にしてよろしいですか？");
// Failures the window reports where nothing may be half written.
inline const QString kWriteFailed =
    QStringLiteral("費目を保存できませんでした。費目は変更されていません。");
// Belongs to UseResult::Unreadable: without every year file the item cannot be shown to be unused.
inline const QString kYearUnreadable =
    QStringLiteral("年度のデータファイルを読めないため、費目を削除できません。");
inline const QString kPrintTitle = QStringLiteral("費目の一覧を印刷します。");
inline const QString kPickHint = QStringLiteral("費目名クリックすると記入されます");
inline const QString kRegisterHint = QStringLiteral("登録する場所を指定し｢登録」ﾎﾞﾀﾝをｸﾘｯｸします");

inline const QString kCardKind = QStringLiteral("カード種類を選択してください");
// The 16 digits are counted without separators; FncCardNumber strips blanks and hyphens but does
// not check the length.
inline const QString kCardNumber = QStringLiteral("カード番号を入力してください(16桁)");
inline const QString kReadFailed = QStringLiteral("情報の取得に失敗しました。");
// The text promises an unchanged account, which holds because KouzaMaster::FncRegister returns 0
// whenever its transaction was not committed.
inline const QString kKouzaSaveFailed =
    QStringLiteral("口座を保存できませんでした。口座は変更されていません。");
inline const QString kKouzaPrintTitle = QStringLiteral("口座一覧を印刷します。");
inline const QString kSisanPrintTitle = QStringLiteral("資産表を印刷します。");

}  // namespace homeledger::MastersMsg
