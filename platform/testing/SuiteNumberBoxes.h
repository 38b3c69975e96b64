#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/NumberInput.h"
#include "platform/text/NumberRead.h"

// The number boxes of the whole suite and the cases every one of them is tried with, as a
// person puts a figure in: a full-width figure committed by the input method, a figure with
// thousands separators pasted, a blank of the input method inside it, an exponent, a decimal
// comma in a rate, a whole amount's separator outside groups of three, digits of another script.
// Each box reads the figure right or refuses it naming itself (at once, and again when the window
// is asked to take it), never as 0 or as a smaller figure. Each window's tests run the rows of
// their window (forEachSuiteNumberBox).
namespace platform::testing {

struct SuiteNumberBox
{
    const char* program;
    const char* window;  // the window's object name
    const char* box;     // the box's object name
    const char* name;    // the name its messages give
    platform::text::NumberKind kind;
    const char* figure;  // a figure the box takes, in ASCII digits ("3000", "12", "2.5")
    // A grid's cell editor: what may still become a number ("2,0" of "2,000") is refused when
    // the cell is left, as a figure typed key by key passes through it.
    bool keyedIn = false;
    // A box that takes no figure below zero (an amount paid, a count): a minus however it comes
    // is told at once naming the box as a minus, kept for correcting, and refused when taken.
    bool noMinus = false;
};

inline const std::vector<SuiteNumberBox>& suiteNumberBoxes()
{
    using K = platform::text::NumberKind;
    static const std::vector<SuiteNumberBox> boxes = {
        // The ledger's card payment details.
        {"homeledger", "frmCreditSetRevo", "txtLimit", "利用限度額", K::Whole, "300000"},
        {"homeledger", "frmCreditSetRevo", "txtRate", "手数料", K::Decimal, "15.5"},
        {"homeledger", "frmCreditSetRevo", "Text4_0", "定額の残高", K::Whole, "50000"},
        {"homeledger", "frmCreditSetRevo", "Text5_0", "定額の支払額", K::Whole, "5000"},
        {"homeledger", "frmCreditSetRevo", "txtTeiritu", "定率", K::Decimal, "2.5"},
        {"homeledger", "frmCreditSetRevo", "txtMinimum", "最低支払金", K::Whole, "3000"},
        // The ledger's pay slip: an amount cell's editor.
        {"homeledger", "frmKyuyo", "flexEditor", "金額", K::Whole, "250000", true},
        // The new ledger's budgets: a budget cell's editor.
        {"homeledger", "frmKakeiboNaviSub4", "flexEditor", "金額", K::Whole, "3000", true, true},
        // The ledger's cash book: an amount's or a count's cell editor.
        {"homeledger", "frmSuitouG", "flexEditor", "収入", K::Whole, "3000", true},
        {"homeledger", "frmSuitouG", "flexEditor", "支出", K::Whole, "3000", true},
        // The ledger's entry card: the amount, the quantity and the containers.
        {"homeledger", "frmSuitouDialog", "txtKingaku", "金額", K::Whole, "3000"},
        {"homeledger", "frmSuitouDialog", "txtRyo", "購入量", K::Whole, "1500"},
        {"homeledger", "frmSuitouDialog", "txtPackNum", "容器数", K::Whole, "2"},
        // The ledger's account settings: the account's starting balance.
        {"homeledger", "frmKouzaSet", "Txt_4", "残高", K::Whole, "12000"},
        // The ledger's items: an item's days until its use-by date.
        {"homeledger", "frmHimoku", "txtPullDays", "消費日数", K::Whole, "30"},
        // The ledger's carry-over to the next year: its start and the opening cash.
        {"homeledger", "frmNendoSime", "txtData_0", "年", K::Whole, "2006"},
        {"homeledger", "frmNendoSime", "txtData_1", "月", K::Whole, "5"},
        {"homeledger", "frmNendoSime", "txtData_2", "日", K::Whole, "15"},
        {"homeledger", "frmNendoSime", "txtData_3", "開始残高", K::Whole, "3000"},
        // The ledger's first settings: the year it starts and the cash in hand then.
        {"homeledger", "frmSyokiSet", "txtNen", "年", K::Whole, "2004"},
        {"homeledger", "frmSyokiSet", "txtZandaka", "開始時現金残高", K::Whole, "12000"},
        // The ledger's automatic entries: the amount and the quantity of an entry.
        {"homeledger", "frmJidou", "txtKingaku", "金額", K::Whole, "12000"},
        {"homeledger", "frmJidou", "txtRyo", "量", K::Whole, "3"},
        // The ledger's card purchase plan: the number of payments and the month they start.
        {"homeledger", "frmBunkatu", "Txt1_0", "分割数", K::Whole, "12"},
        {"homeledger", "frmBunkatu", "Txt1_1", "支払開始月", K::Whole, "6"},
        // The ledger's totals: a budget cell's editor.
        {"homeledger", "frmSyukei", "flexEditor", "予算", K::Whole, "30000", true},
        // The ledger's passbook: an amount's cell editor.
        {"homeledger", "frmSuitouK", "flexEditor", "支出", K::Whole, "3000", true},
        // The environmental book's totals settings: a bag's weight and the factors per kilogram.
        {"homeledger", "frmKankyoSyukeiSet", "flexEditor", "重量", K::Decimal, "0.35", true},
        {"homeledger", "frmKankyoSyukeiSet", "flexEditor", "ＣＯ2係数", K::Decimal, "2.5", true},
        // The daily log's eco check: the month's meter readings and a day's count.
        {"dailylog", "frmEcoCheck", "TxtQuant_0", "電気", K::Whole, "123456"},
        {"dailylog", "frmEcoCheck", "TxtQuant_2", "ガス", K::Whole, "2500"},
        {"dailylog", "frmEcoCheck", "flexEditor", "数量", K::Whole, "12", true},
        // The daily log's health page: the day's measures, their cells' editor.
        {"dailylog", "frmKenkou", "flexEditor", "体重", K::Decimal, "61.5", true},
        {"dailylog", "frmKenkou", "flexEditor", "最高血圧", K::Whole, "120", true},
        {"dailylog", "frmKenkou", "flexEditor", "カロリー", K::Whole, "1500", true},
        // The daily log's anniversary entry.
        {"dailylog", "frmKinen3", "txtYear", "年", K::Whole, "2001"},
        {"dailylog", "frmKinen3", "txtMonth", "月", K::Whole, "8"},
        {"dailylog", "frmKinen3", "txtDay", "日", K::Whole, "15"},
        // The organizer's grades card: a subject's points, average and deviation.
        {"organizer", "frmKiroku", "flexEditor", "点数", K::Whole, "85", true},
        {"organizer", "frmKiroku", "flexEditor", "平均点", K::Decimal, "60.5", true},
        // The money plan's rate dialog.
        {"lifeplanner", "frmKeisan", "txtKingaku", "基準額", K::Whole, "3000"},
        {"lifeplanner", "frmKeisan", "txtRate", "上昇率", K::Decimal, "2.5"},
        // The money plan's sheet: a year's amount (in ten thousands of yen), its cell's editor.
        {"lifeplanner", "frmMoney", "flexEditor", "金額", K::Whole, "3000", true, true},
        // The money plan's savings list: the amount column's editor.
        {"lifeplanner", "frmCyochiku", "flexEditor", "金額", K::Whole, "1234567", true, true},
        // The loan window: the loan's start, amounts, period, bonus and rates.
        {"lifeplanner", "frmLoan02", "txtYear", "返済開始年", K::Whole, "2027"},
        {"lifeplanner", "frmLoan02", "txtKounyuKingaku", "購入金額", K::Whole, "3000"},
        {"lifeplanner", "frmLoan02", "txtAtamakin", "自己資金", K::Whole, "1500"},
        {"lifeplanner", "frmLoan02", "txtKikan", "返済期間", K::Whole, "35"},
        {"lifeplanner", "frmLoan02", "txtBonusMoney", "ボーナス返済額", K::Whole, "10"},
        {"lifeplanner", "frmLoan02", "txtRate_1", "金利", K::Decimal, "2.5"},
        {"lifeplanner", "frmLoan02", "txtRate_2", "１１年目からの金利", K::Decimal, "3.5"},
        // The social book's gift card: the gift's amount and the return gift's.
        {"socialbook", "frmOtukiai", "OtuTxt_1", "金額", K::Whole, "3000"},
        {"socialbook", "frmOtukiai", "OtuTxt_3", "お返しの金額", K::Whole, "1500"},
        // The recipe card.
        {"recipebook", "frmC010", "txtRyPrice", "予算", K::Whole, "1200"},
        {"recipebook", "frmC010", "txtRyNum", "人分", K::Whole, "4"},
        // The recipe card's factor for all quantities.
        {"recipebook", "frmC015", "txtKeisu", "係数", K::Decimal, "2.5"},
        // The menu's servings: the others' number, its cell's editor.
        {"recipebook", "frmS002", "flexEditor", "その他", K::Whole, "12", true},
        // The recipe search's budget.
        {"recipebook", "frmP001", "txtYosan_0", "予算", K::Whole, "4500"},
    };
    return boxes;
}

// Runs `run` over the rows of the window; a window without rows is a mistake of the list.
inline void forEachSuiteNumberBox(const char* window,
                                  const std::function<void(const SuiteNumberBox&)>& run)
{
    int n = 0;
    for (const SuiteNumberBox& b : suiteNumberBoxes()) {
        if (QLatin1String(b.window) != QLatin1String(window)) continue;
        ++n;
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        run(b);
    }
    EXPECT_GT(n, 0) << window << " has no number boxes in the suite's list";
}

struct SuiteNumberCase
{
    InputWay way;
    QString text;
    std::optional<double> read;  // nothing: refused naming the box
    bool toldAtOnce = true;      // a refusal told as it is put in, not only when taken
    bool belowZero = false;      // refused as a minus (belowZeroMessage), not as no number
};

namespace detail {

inline QString fullWidth(const QString& ascii)
{
    QString out;
    for (const QChar ch : ascii) {
        if (ch >= u'0' && ch <= u'9')
            out.append(QChar(char16_t(0xFF10 + (ch.unicode() - u'0'))));
        else if (ch == u'.')
            out.append(QChar(char16_t(0xFF0E)));
        else
            out.append(ch);
    }
    return out;
}

inline QString arabicIndic(const QString& ascii)
{
    QString out;
    for (const QChar ch : ascii)
        out.append(ch >= u'0' && ch <= u'9' ? QChar(char16_t(0x0660 + (ch.unicode() - u'0'))) : ch);
    return out;
}

inline QString grouped(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.append(u',');
        out.append(digits.at(i));
    }
    return out;
}

}  // namespace detail

// The cases for one box, made for its figure.
inline std::vector<SuiteNumberCase> suiteNumberCases(const SuiteNumberBox& box)
{
    const QString figure = QString::fromLatin1(box.figure);
    const double value = figure.toDouble();
    const bool decimal = box.kind == platform::text::NumberKind::Decimal;
    std::vector<SuiteNumberCase> cases;
    const InputWay all[] = {InputWay::Keys, InputWay::Commit, InputWay::Paste};
    cases.push_back({InputWay::Commit, detail::fullWidth(figure), value});
    if (decimal) {
        QString comma = figure;
        comma.replace(u'.', u',');
        cases.push_back({InputWay::Paste, comma, value});
        for (const InputWay way : all) cases.push_back({way, QStringLiteral("2,0"), 2.0});
    } else {
        if (figure.size() >= 4) cases.push_back({InputWay::Paste, detail::grouped(figure), value});
        // A separator outside groups of three is no thousands separator: put in at once it is
        // told at once; typed, "2,0" may still become "2,000", so it is refused when taken.
        cases.push_back({InputWay::Commit, QStringLiteral("2,0"), std::nullopt, !box.keyedIn});
        cases.push_back({InputWay::Paste, QStringLiteral("2,0"), std::nullopt, !box.keyedIn});
        cases.push_back({InputWay::Keys, QStringLiteral("2,0"), std::nullopt, false});
    }
    QString blank = detail::fullWidth(figure.left(1)) + QChar(char16_t(0x3000)) +
                    detail::fullWidth(figure.mid(1).isEmpty() ? figure : figure.mid(1));
    for (const InputWay way : all) {
        cases.push_back({way, blank, std::nullopt});
        cases.push_back({way, QStringLiteral("1e3"), std::nullopt});
        cases.push_back({way, detail::arabicIndic(figure), value});
    }
    if (box.noMinus) {
        // The figure with a minus: typed, committed full-width, pasted with its separators.
        cases.push_back({InputWay::Keys, u'-' + figure, std::nullopt, true, true});
        cases.push_back({InputWay::Commit, QChar(char16_t(0xFF0D)) + detail::fullWidth(figure),
                         std::nullopt, true, true});
        cases.push_back({InputWay::Paste, u'-' + (decimal ? figure : detail::grouped(figure)),
                         std::nullopt, true, true});
    }
    return cases;
}

// More of what a family puts into a box, for the windows that try them too: an amount written
// with its yen sign, a text of two lines pasted, and (in a box of whole figures) a point where
// a thousands separator was meant ("3.000"). None of them is a number: each is told at once
// naming the box and refused when the window takes it.
inline std::vector<SuiteNumberCase> suiteNumberPastedCases(const SuiteNumberBox& box)
{
    const QString figure = QString::fromLatin1(box.figure);
    const bool decimal = box.kind == platform::text::NumberKind::Decimal;
    std::vector<SuiteNumberCase> cases;
    // The yen sign full-width, and as the half-width backslash a Japanese font draws as one.
    const QString amount = decimal ? figure : detail::grouped(figure);
    for (const InputWay way : {InputWay::Commit, InputWay::Paste}) {
        cases.push_back({way, QChar(char16_t(0xFFE5)) + amount, std::nullopt});
        cases.push_back({way, QStringLiteral("\\") + amount, std::nullopt});
    }
    cases.push_back({InputWay::Paste, figure + QStringLiteral("\n") + figure, std::nullopt});
    cases.push_back({InputWay::Paste, figure + QStringLiteral("\r\n1"), std::nullopt});
    if (!decimal && figure.size() >= 4) {
        QString point = detail::grouped(figure);
        point.replace(u',', u'.');
        for (const InputWay way : {InputWay::Commit, InputWay::Paste})
            cases.push_back({way, point, std::nullopt});
    }
    return cases;
}

// One window as the cases need it: `open` shows the window as a person opens it, the other
// boxes filled so that only the box tried decides, and gives it; `take` asks the window to take
// what it holds (presses OK, or leaves the box) and gives the figure the box stored, as the box
// means it (a rate as its per cent), or nothing when nothing was stored.
struct SuiteNumberWindow
{
    std::function<QWidget*()> open;
    std::function<std::optional<double>(const SuiteNumberBox&)> take;
    std::function<void()> close = [] {};
};

// Tries every case on the box in its window: a figure read right is stored with nothing told; a
// text that is no number is told at once naming the box, stays in the box as put, and the window
// refuses it naming the box again, storing nothing.
inline void expectSuiteNumberCases(const SuiteNumberBox& box, const SuiteNumberWindow& window,
                                   QStringList& messages, const std::vector<SuiteNumberCase>& cases)
{
    for (const SuiteNumberCase& c : cases) {
        SCOPED_TRACE(std::string(box.box) + " " + inputWayName(c.way) + " " + c.text.toStdString());
        const QString name = QString::fromUtf8(box.name);
        const QString message = c.belowZero ? platform::text::belowZeroMessage(name)
                                            : platform::text::notANumberMessage(name);
        QWidget* w = window.open();
        ASSERT_NE(w, nullptr);
        auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(box.box));
        ASSERT_NE(edit, nullptr);
        messages.clear();
        putInto(edit, c.way, c.text);
        if (c.read) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("|")).toStdString();
        } else {
            if (c.toldAtOnce)
                EXPECT_TRUE(messages.contains(message))
                    << "told at once: " << messages.join(QStringLiteral("|")).toStdString();
            const QString kept = keptAsPut(c.text, box.kind);
            // Typed into a box of fewer places (a month takes 2), the keys past its places are
            // not taken: the box keeps the first ones, still no number.
            if (c.way == InputWay::Keys && edit->text() != kept)
                EXPECT_TRUE(!edit->text().isEmpty() && kept.startsWith(edit->text()))
                    << edit->text().toStdString() << " of " << kept.toStdString();
            else
                EXPECT_EQ(edit->text(), kept);
        }
        messages.clear();
        const std::optional<double> stored = window.take(box);
        if (c.read) {
            EXPECT_TRUE(stored.has_value())
                << "nothing stored: " << messages.join(QStringLiteral("|")).toStdString();
            if (stored) EXPECT_NEAR(*stored, *c.read, 1e-6);
        } else {
            EXPECT_FALSE(stored.has_value()) << "stored " << stored.value_or(0);
            EXPECT_TRUE(messages.contains(message))
                << "refused on taking: " << messages.join(QStringLiteral("|")).toStdString();
        }
        window.close();
    }
}

// The suite's cases for the box (suiteNumberCases).
inline void expectSuiteNumberCases(const SuiteNumberBox& box, const SuiteNumberWindow& window,
                                   QStringList& messages)
{
    expectSuiteNumberCases(box, window, messages, suiteNumberCases(box));
}

}  // namespace platform::testing
