/*
 * Turns the texts of the loan input window into a LoanSetting and decides whether it can be
 * calculated. FncLoanInputCheck works in three passes: it reads each box as a number, stores the
 * values in the loan's narrower fields while noting which did not fit, then tests them one by one
 * and returns at the first refusal. RoonKind is not among the texts and must already be set in the
 * loan, since it decides whether the period means years or months. BonusGankin, which the schedule
 * calculation needs, is derived last.
 */
#include "lifeplanner/loan/LoanInput.h"

#include <cmath>
#include <limits>

#include "lifeplanner/data/basLife.h"
#include "lifeplanner/data/basLifeLoan.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {
namespace {

const QString kNoStartYear =
    QStringLiteral("返済開始年が設定されていません。設定を行ってください。");
const QString kPeriodTooLong =
    QStringLiteral("返済期間の設定が３５年を超えています。正しく設定を行ってください。");
const QString kBonusAboveLoan =
    QStringLiteral("ボーナス返済額が借入金額を超えています。正しく設定を行ってください。");
const QString kNoPurchase = QStringLiteral("購入金額が設定されていません。設定を行ってください。");
const QString kPurchaseTooLarge =
    QStringLiteral("購入金額が３億円を超えています。正しく設定を行ってください。");

// A single-precision field: a value beyond float's range would read as infinity.
bool toSingle(double value, float& out)
{
    // On failure out keeps its former value, so the caller must look at the result before relying
    // on the field.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

// The number of one box, 0 when it is empty; false when it holds no number.
bool readBox(const QString& text, platform::text::NumberKind kind, double& value)
{
    const platform::text::NumberReading r = platform::text::readNumber(text, kind);
    value = r.status == platform::text::NumberReading::Number ? r.value : 0;
    // An empty box succeeds with 0, which lets the later checks report it as not set instead of as
    // unreadable.
    return r.status != platform::text::NumberReading::NotANumber;
}

}  // namespace

double FncLoanNumber(const QString& text)
{
    double value = 0;
    readBox(text, platform::text::NumberKind::Whole, value);
    return value;
}

int FncLoanLastYear(const LoanSetting& loan)
{
    const int months = loan.RoonKind == 1 ? loan.Kikan * 12 : loan.Kikan;
    const int startMonth = loan.StartMonth < 1 ? 1 : loan.StartMonth;
    if (months < 1) return loan.StartYear;
    // Counts from January of the start year to the last payment: April with 12 months gives (3 +
    // 11) / 12 = 1, the following year, while January with 12 months gives 0. A month below 1 is
    // taken as January.
    return loan.StartYear + (startMonth - 1 + months - 1) / 12;
}

QString FncLoanInputCheck(const LoanInputTexts& texts, LoanSetting& loan, const SheetYears& sheet)
{
    // Every box first: one that holds no number is refused naming it, before anything is read
    // as 0 or as missing.
    using platform::text::NumberKind;
    double year = 0, purchase = 0, down = 0, period = 0, bonus = 0, rate1 = 0, rate2 = 0;
    // The value members are references to the locals above, so the loop fills those variables
    // directly; the order of the rows decides which unreadable box is named first.
    const struct
    {
        const QString& text;
        NumberKind kind;
        const char* name;
        double& value;
    } boxes[] = {
        {texts.year, NumberKind::Whole, "返済開始年", year},
        {texts.purchase, NumberKind::Whole, "購入金額", purchase},
        {texts.downPayment, NumberKind::Whole, "自己資金", down},
        {texts.period, NumberKind::Whole, "返済期間", period},
        {texts.bonusMoney, NumberKind::Whole, "ボーナス返済額", bonus},
        {texts.rate1, NumberKind::Decimal, "金利", rate1},
        {texts.rate2, NumberKind::Decimal, "１１年目からの金利", rate2},
    };
    for (const auto& box : boxes)
        if (!readBox(box.text, box.kind, box.value))
            return platform::text::notANumberMessage(QString::fromUtf8(box.name));

    // These flags are kept, not acted on, so that a number too large for its field is reported at
    // that field's turn in the order of checks.
    bool yearOk = true, periodOk = true, bonusOk = true;
    loan.StartYear = platform::vb::CInt(year, &yearOk);
    loan.StartMonth = static_cast<int16_t>(texts.month);
    const bool purchaseOk = toSingle(purchase, loan.KounyuKingaku);
    const bool downOk = toSingle(down, loan.Atamakin);
    loan.Kikan = platform::vb::CInt(period, &periodOk);
    loan.BonusMoney = platform::vb::CLng(bonus, &bonusOk);
    loan.BounsMonth = {static_cast<int16_t>(texts.bonusMonth1),
                       static_cast<int16_t>(texts.bonusMonth2)};
    bool rate1Ok = toSingle(rate1, loan.Rate[0]);
    bool rate2Ok = toSingle(rate2, loan.Rate[1]);
    loan.Kind = texts.how == 1 ? 1 : 2;

    const bool housing = loan.RoonKind == 1;
    const int termMonths = housing ? loan.Kikan * 12 : loan.Kikan;

    if (!yearOk || loan.StartYear == 0) return kNoStartYear;
    if (loan.StartMonth == 0)
        return QStringLiteral("返済開始月が設定されていません。設定を行ってください。");
    if (!purchaseOk) return kPurchaseTooLarge;
    if (loan.KounyuKingaku == 0) return kNoPurchase;
    if (loan.KounyuKingaku < 0)
        return QStringLiteral(
            "購入金額の値が正しく設定されていません。正しく設定を行ってください。");
    // Amounts are in units of 10,000 yen, so 30000 is the 300 million yen named in the message.
    if (loan.KounyuKingaku > 30000) return kPurchaseTooLarge;
    if (!downOk || loan.KounyuKingaku < loan.Atamakin)
        return QStringLiteral("頭金が購入金額より高いです。正しく設定を行ってください。");
    if (loan.Atamakin < 0)
        return QStringLiteral(
            "自己資金の値が正しく設定されていません。正しく設定を行ってください。");
    if (!periodOk) return kPeriodTooLong;
    if (loan.Kikan == 0)
        return QStringLiteral("返済期間が設定されていません。設定を行ってください。");
    if (loan.Kikan < 0)
        return QStringLiteral(
            "返済期間の値が正しく設定されていません。正しく設定を行ってください。");
    if ((housing && loan.Kikan > 35) || (!housing && loan.Kikan > 420)) return kPeriodTooLong;
    // Refused only when the two ranges do not overlap at all: with a sheet of 2020 to 2050, a loan
    // running from 2015 to 2024 passes.
    if (sheet.first != 0 && (loan.StartYear > sheet.last || FncLoanLastYear(loan) < sheet.first))
        return basLifeLoan::FncLoanOffSheetMessage(sheet.first, sheet.last);
    if (!bonusOk) return kBonusAboveLoan;
    const bool anyBonusMonth = loan.BounsMonth[0] != 0 || loan.BounsMonth[1] != 0;
    if (loan.BonusMoney >= 1 && !anyBonusMonth)
        return QStringLiteral("ボーナス返済月が設定されていません。正しく設定を行ってください。");
    // Two unset months with a bonus amount were refused above, so equality here means the same
    // month chosen twice.
    if (loan.BounsMonth[0] == loan.BounsMonth[1] && loan.BonusMoney > 0)
        return QStringLiteral("ボーナス返済月を正しく設定を行ってください。");
    if (anyBonusMonth && loan.BonusMoney == 0)
        return QStringLiteral("ボーナス返済額が設定されていません。正しく設定を行ってください。");
    const int16_t bonusCount = basLife::FncBonusCount(loan.StartMonth, termMonths, loan.BounsMonth);
    if (loan.BonusMoney > 0 && bonusCount == 0)
        return QStringLiteral(
            "設定された期間内にボーナス月は含まれていません。正しく設定を行ってください。");
    if (rate1Ok && loan.Rate[0] == 0)
        return QStringLiteral("金利が設定されていません。設定を行ってください。");
    // The limits are float literals because the rate is a float: 29.2 is stored slightly above the
    // double 29.2 and would be refused against a double limit.
    if (!rate1Ok || loan.Rate[0] < 0.5f || loan.Rate[0] > 29.2f)
        return QStringLiteral("金利の値が正しく設定されていません。設定を行ってください。");
    // The second rate takes effect only from year 11 of a housing loan; otherwise the box may stay
    // empty.
    if (housing && loan.Kikan > 10) {
        if (rate2Ok && loan.Rate[1] == 0)
            return QStringLiteral("１１年目からの金利が設定されていません。設定を行ってください。");
        if (!rate2Ok || loan.Rate[1] < 0.5f || loan.Rate[1] > 29.2f)
            return QStringLiteral(
                "１１年目からの金利の値が正しく設定されていません。設定を行ってください。");
    }

    // BonusMoney is the amount per year, shared equally when two months are set. Housing: 10 years
    // at 20 give 200. General: 15 months from April with June and December hold 3 bonus months, so
    // 30 gives 15 * 3 = 45, and 25 gives 37.5, rounded to 38.
    int64_t bonusPart = 0;
    if (loan.BonusMoney > 0) {
        if (housing)
            bonusPart = int64_t(loan.Kikan) * loan.BonusMoney;
        else if (loan.BounsMonth[0] > 0 && loan.BounsMonth[1] > 0)
            bonusPart = platform::vb::CLng(double(loan.BonusMoney) / 2 * bonusCount);
        else
            bonusPart = int64_t(bonusCount) * loan.BonusMoney;
    }
    if (bonusPart > double(loan.KounyuKingaku) - double(loan.Atamakin)) return kBonusAboveLoan;
    // The cast loses nothing: the part is at most the borrowed amount, which the checks above hold
    // to 30000.
    loan.BonusGankin = static_cast<int32_t>(bonusPart);
    return {};
}

}  // namespace lifeplanner
