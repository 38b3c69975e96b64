#pragma once

#include <QString>
#include <cstdint>
#include <limits>

// What the two ledger books (the cash book and the passbook) share about their grids: the
// columns by what they hold, the overflow marker, the cell texts of amounts and the messages
// both books show.
namespace homeledger {

// The data columns of a book's grid, by what they hold. The cash book has twelve; the
// passbook has thirteen (its 口座 column is Kouza, and it adds the running balance).
enum class SuitouCol {
    None,
    Month,       // 月
    Day,         // 日付
    Himoku,      // 費目
    In,          // 収入
    Out,         // 支出
    PullDate,    // 済み/消費期限日
    Kouza,       // ｸﾚｼﾞｯﾄ･口座 in the cash book, 口座 in the passbook
    Bikou,       // 備考
    Bunryo,      // 購入量
    Tani,        // 単位
    Pack,        // 容器包装
    PackBunryo,  // 容器数
    Zandaka      // 残高 (the passbook only)
};

// One column of a book's grid.
struct SuitouColumn
{
    QString KoumokuNm;     // caption
    int KoumokuCol = 0;    // grid column from 1
    int KoumokuWidth = 0;  // half-width characters; 0 hidden
    int KoumokuLen = 0;    // input limit in bytes
    SuitouCol Kind = SuitouCol::None;
};

// The ledger's overflow marker: a sum too large to hold.
inline constexpr int32_t kOverflowMark = 2147483647;

// Whether a sum has left the Long range a stored amount holds.
inline bool outOfLong(int64_t v)
{
    return v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min();
}

// Messages of the books.
namespace SuitouMsg {
inline const QString kNoDate = QStringLiteral("日付が記入されていないデータがあります。");
inline const QString kCreditMinus = QStringLiteral("クレジット利用にはマイナスは入力できません。");
inline const QString kSaveFailed =
    QStringLiteral("出納帳を保存できませんでした。入力した内容は画面に残っています。");
inline const QString kLoadFailed =
    QStringLiteral("出納帳のデータを読み込めませんでした。この期間は保存できません。");
inline const QString kNotNumber = QStringLiteral("数字を入力してください。");
inline QString outOfPeriod(const QString& periodText)
{
    return QStringLiteral("入力された日付は ") + periodText +
           QStringLiteral("度の日付ではありません。");
}
}  // namespace SuitouMsg

// Cell texts of the grids.
QString FncPriceText(int32_t price);    // "###,###,##0", empty for 0, marker as "#########"
QString FncCountText(int32_t value);    // "###,###,##0" when above 0, else empty
QString FncSumText(int32_t value);      // "###,###,###,###,##0" trimmed
QString FncGroupDigits(int64_t value);  // digits in groups of three, with its sign

}  // namespace homeledger
