/*
 * Stores, finds and deletes the loans of a plan's sheet in one table. Reading and deleting share
 * the condition built by covering, so they agree on which rows belong to a cell: same plan, same
 * person, matching sheet row, and an age within the stored range. The store writes the sheet row
 * as given; the parity rule for persons applies only when looking up.
 */
#include "lifeplanner/data/basLifeLoan.h"

#include <QString>
#include <QStringList>

#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::basLifeLoan {
namespace {

const QString kTable = QStringLiteral("L_ローン返済表");
// Sheet rows of persons: two per person, far more persons than a plan holds.
constexpr int kMaxPersonRow = 255;

// A goal row's loans are kept by the row's number. A person's loans are kept by the person and
// by which of the person's two rows they lie on: the sheet row stored with them moves by two
// whenever an earlier member leaves or joins the plan, its parity never does.
QString rowCondition(const LoanKey& key)
{
    if (key.SubKojinCd == 0) return QStringLiteral("GyouNo = %1").arg(key.GyouNo);
    QStringList rows;
    // For a person, row 3 gives 1, 3, 5 up to 255 and row 4 gives 0, 2, 4 up to 254. A loan stored
    // on row 3 is therefore still found once the person has moved to row 5.
    for (int n = key.GyouNo % 2; n <= kMaxPersonRow; n += 2) rows << QString::number(n);
    return QStringLiteral("GyouNo IN (%1)").arg(rows.join(u','));
}

QString covering(const LoanKey& key, int16_t age)
{
    // Both age limits are inclusive, and the single age argument fills both places of %4.
    return QStringLiteral("KojinCd = %1 AND %2 AND SubKojinCd = %3 AND Age1 <= %4 AND Age2 >= %4")
        .arg(key.KojinCd)
        .arg(rowCondition(key))
        .arg(key.SubKojinCd)
        .arg(age);
}

QString single(float value) { return platform::vb::SingleToString(value); }

}  // namespace

bool FncLoanStore(common::clsDBIO& db, const LoanKey& key, int16_t age1, int16_t age2,
                  const LoanSetting& loan)
{
    // The insert names no columns, so the order here must stay that of the table. BonusGankin has
    // no column and is left out.
    const QStringList values = {QString::number(key.KojinCd),
                                QString::number(key.GyouNo),
                                QString::number(key.SubKojinCd),
                                QString::number(age1),
                                QString::number(age2),
                                QString::number(loan.RoonKind),
                                QString::number(loan.StartYear),
                                QString::number(loan.StartMonth),
                                single(loan.KounyuKingaku),
                                single(loan.Atamakin),
                                QString::number(loan.Kikan),
                                QString::number(loan.BonusMoney),
                                QString::number(loan.BounsMonth[0]),
                                QString::number(loan.BounsMonth[1]),
                                single(loan.Rate[0]),
                                single(loan.Rate[1]),
                                QString::number(loan.Kind)};
    return db.DbInsert(kTable, values.join(QStringLiteral(", ")));
}

int16_t FncLoanRead(common::clsDBIO& db, const LoanKey& key, int16_t age, LoanSetting& loan)
{
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM ") + kTable,
                                QStringLiteral(" WHERE ") + covering(key, age));
    // Both early returns come before the first assignment, which keeps the caller's loan
    // unchanged.
    if (h < 0) return -1;
    if (h == 0) return 0;
    // Each number is fetched as a double and then narrowed to its field's type. BonusGankin is not
    // set, so the caller's value stays.
    const auto number = [&](const char* field) {
        return db.GetData(h, QString::fromLatin1(field), 0).toDouble();
    };
    loan.KounyuKingaku = float(number("KounyuKingaku"));
    loan.RoonKind = uint8_t(number("RoonKind"));
    loan.StartYear = int16_t(number("StartYear"));
    loan.StartMonth = int16_t(number("StartMonth"));
    loan.BonusMoney = int32_t(number("BonusMoney"));
    loan.BounsMonth = {int16_t(number("BounsMonth1")), int16_t(number("BounsMonth2"))};
    loan.Kind = uint8_t(number("Kind"));
    loan.Kikan = int16_t(number("Kikan"));
    loan.Rate = {float(number("Rate1")), float(number("Rate2"))};
    loan.Atamakin = float(number("Atamakin"));
    db.RcClose(h);
    return 1;
}

bool FncLoanDelete(common::clsDBIO& db, const LoanKey& key, int16_t age)
{
    // Removes every row that covers the age, while FncLoanRead returns just the first.
    return db.DbDelete(kTable, covering(key, age));
}

QString FncLoanOffSheetMessage(int first, int last)
{
    return QStringLiteral(
               "返済期間がライフプランの%1年から%2年にかかりません。"
               "返済開始年を正しく設定を行ってください。")
        .arg(first)
        .arg(last);
}

}  // namespace lifeplanner::basLifeLoan
