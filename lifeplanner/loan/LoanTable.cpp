/*
 * Turns a loan's settings and its calculated figures into the finished texts that the result
 * window shows and the printed page draws. FncLoanTable fills the settings, then the totals, then
 * the notes, with small helpers for yen amounts and bonus months. Row positions are the same for
 * both kinds of loan, because the window and the page pick rows by number.
 */
#include "lifeplanner/loan/LoanTable.h"

#include <QLocale>

#include "platform/vb/Vb.h"

namespace lifeplanner {
namespace {

// The closing 0 of the pattern keeps a zero amount visible as 0; 993788 becomes 993,788.
QString grouped(int64_t yen)
{
    return platform::vb::Format(double(yen), QStringLiteral("###,###,##0"));
}

// A used month must come first: {6, 12} gives 6月と12月 and {6, 0} gives 6月, while a zero in front
// gives なし whatever follows.
QString bonusMonthsText(const std::array<int16_t, 2>& months)
{
    if (months[0] <= 0) return QStringLiteral("なし");
    QString text = QString::number(months[0]) + QStringLiteral("月");
    if (months[1] > 0)
        text += QStringLiteral("と") + QString::number(months[1]) + QStringLiteral("月");
    return text;
}

}  // namespace

QString FncYen(double yen)
{
    return QLocale(QLocale::Japanese, QLocale::Japan).toCurrencyString(yen);
}

LoanTable FncLoanTable(const LoanSetting& loan, const LoanResult& result)
{
    LoanTable t;
    const bool housing = loan.RoonKind == 1;
    const auto single = [](float v) { return platform::vb::SingleToString(v); };
    const auto rate = [](float v) {
        return platform::vb::Format(double(v), QStringLiteral("0.00"));
    };
    t.settings = {{
        {QStringLiteral("設定内容"), QString()},
        {QStringLiteral("購入金額（万円）"), single(loan.KounyuKingaku)},
        {QStringLiteral("自己資金（万円）"), single(loan.Atamakin)},
        {housing ? QStringLiteral("期間（年）") : QStringLiteral("期間（ヶ月）"),
         QString::number(loan.Kikan)},
        {QStringLiteral("ボーナス返済額（万円）"), QString::number(loan.BonusMoney)},
        {housing ? QStringLiteral("金利（当初10年まで ％）") : QStringLiteral("金利（％）"),
         rate(loan.Rate[0])},
        {QStringLiteral("金利（11年から　　 ％）"), rate(loan.Rate[1])},
        {QStringLiteral("返済方法"),
         loan.Kind == 1 ? QStringLiteral("元利均等返済") : QStringLiteral("元金均等返済")},
        {QStringLiteral("ボーナス返済月"), bonusMonthsText(result.sortedBonusMonths)},
        {QStringLiteral("返済開始年月"), QString::number(loan.StartYear) + QStringLiteral("年") +
                                             QString::number(loan.StartMonth) +
                                             QStringLiteral("月")},
    }};
    // The second rate's row is filled even for a general loan and only flagged here, so the rows
    // after it keep their numbers.
    t.secondRateHidden = !housing;

    // The settings count in units of 10,000 yen, the totals in yen. A purchase of 3000 with 500
    // down and a bonus principal of 400 leaves 2100, which is 21,000,000 yen for the monthly part
    // and 4,000,000 for the bonus part.
    const double monthlyPrincipal = platform::vb::Round(
        (double(loan.KounyuKingaku) - double(loan.Atamakin) - loan.BonusGankin) * 10000);
    const double bonusPrincipal = double(loan.BonusGankin) * 10000;
    const double monthlyInterest = result.figures[2];
    const double bonusInterest = result.figures[3];
    t.totals = {{
        {QString(), QStringLiteral("元金"), QStringLiteral("利息"), QStringLiteral("合計")},
        {QStringLiteral("月額"), FncYen(monthlyPrincipal), FncYen(monthlyInterest),
         FncYen(monthlyPrincipal + monthlyInterest)},
        {QStringLiteral("ボーナス"), FncYen(bonusPrincipal), FncYen(bonusInterest),
         FncYen(bonusPrincipal + bonusInterest)},
        {QStringLiteral("総合計"), QString(), QString(),
         FncYen(monthlyPrincipal + monthlyInterest + bonusPrincipal + bonusInterest)},
    }};

    // The meaning of f[0] and f[1] depends on the branch: yearly repayments up to and after the
    // tenth year for a housing loan, the monthly repayment and the bonus month's addition for a
    // general one.
    const auto& f = result.figures;
    if (loan.Kind == 2) {
        t.notes = {QStringLiteral("■「年間の返済額は、[転記]を選択後、「ライフプラン」と"),
                   QStringLiteral("    「マネープラン」に表示されます」"), QString()};
    } else if (housing && loan.Kikan > 10) {
        // Kikan counts years here. A start in 2024 over 30 years gives 2024 to 2033 and 2034 to
        // 2053; a period of exactly 10 years takes the next branch.
        t.notes = {QStringLiteral("■%1年～%2年(10年まで)は、年間で%3円の返済額になります。")
                       .arg(loan.StartYear)
                       .arg(loan.StartYear + 9)
                       .arg(grouped(f[0])),
                   QStringLiteral("■%1年～%2年(11年から)は、年間で%3円の返済額になります。")
                       .arg(loan.StartYear + 10)
                       .arg(loan.StartYear + loan.Kikan - 1)
                       .arg(grouped(f[1])),
                   QString()};
    } else if (housing) {
        t.notes = {
            QStringLiteral("■年間で") + FncYen(f[0]) + QStringLiteral("円の返済額になります。"),
            QString(), QString()};
    } else {
        QString bonus;
        // The sum is taken in 64 bits. With no bonus month the third note stays empty.
        if (result.sortedBonusMonths[0] > 0)
            bonus = QStringLiteral("■ボーナス月の") + bonusMonthsText(result.sortedBonusMonths) +
                    QStringLiteral("は、") + grouped(int64_t(f[0]) + f[1]) +
                    QStringLiteral("円になります。");
        t.notes = {
            QStringLiteral("支払い回数は%1回です。").arg(loan.Kikan),
            QStringLiteral("■月々の返済額は、") + grouped(f[0]) + QStringLiteral("円になります。"),
            bonus};
    }
    return t;
}

}  // namespace lifeplanner
