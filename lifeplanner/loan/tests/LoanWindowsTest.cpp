/*
 * Drives the loan windows, the number pad and the print dialog through real key, mouse and input
 * method events, and checks what they show, store and report. A recording owner takes the place of
 * the design sheet: the input window stores the loan in it and reports a code, the result window
 * reads that loan and hands back yearly sums or its print dialog. Message boxes are answered by a
 * function set for the whole process, and prints go to PDF files through one shared printer. Tests
 * that change either of these have to set it for themselves, and an owner must outlive the windows
 * built on it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/loan/LoanInput.h"
#include "lifeplanner/loan/LoanOwner.h"
#include "lifeplanner/loan/frmLoan02.h"
#include "lifeplanner/loan/frmLoan03.h"
#include "lifeplanner/loan/frmNumpad.h"
#include "lifeplanner/loan/frmPr01.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/NumberRead.h"

namespace lp = lifeplanner;
namespace modal = common::basModalShow;

namespace {

// Stands in for the design sheet and keeps each report in the order it came, so a test can tell
// both what was reported and how often. For the input window the tests expect 0 when it is closed
// by Esc, 1 on cancel and 2 when 計算 accepts the loan. For the result window they expect 0 for Esc
// and otherwise the number of the button.
class TestOwner : public lp::LoanOwner
{
public:
    TestOwner() = default;
    explicit TestOwner(const lp::LoanSetting& l) : loan(l) {}
    lp::LoanSetting loan;
    // Each owner has a folder of its own, removed with it, so a window place stored by one test is
    // not found by the next.
    QTemporaryDir dir;
    std::vector<int16_t> inputCodes;
    std::vector<uint8_t> resultButtons;
    std::vector<std::vector<int32_t>> transfers;

    lp::LoanSetting& loanSetting() override { return loan; }
    QString lifeIniFile() const override { return dir.filePath(QStringLiteral("life.ini")); }
    QString stickerName() const override { return QStringLiteral("マイホーム購入"); }
    QString stickerPicture() const override { return dir.filePath(QStringLiteral("none.bmp")); }
    QWidget* mainWindow() const override { return main; }
    // Null unless a test sets it, and not owned: the widget must live as long as the windows that
    // ask for it.
    QWidget* main = nullptr;
    void LoanInputClosed(int16_t code) override { inputCodes.push_back(code); }
    void LoanResultClosed(uint8_t button) override { resultButtons.push_back(button); }
    void CmdTenki(const std::vector<int32_t>& yearly) override { transfers.push_back(yearly); }
    lp::SheetYears sheetYears() const override { return sheet; }
    lp::SheetYears sheet;
};

// Answers each message box with OK and keeps the request, so that no box waits for a person. The
// answerer is one for the whole process: the last one set wins, and the destructor clears it
// whoever set it. It also holds the address of this object, so a Boxes must not be copied or
// moved.
struct Boxes
{
    std::vector<modal::MsgBoxRequest> shown;
    Boxes()
    {
        modal::SetMsgBoxAnswerer([this](const modal::MsgBoxRequest& r) {
            shown.push_back(r);
            return int16_t(modal::vbOK);
        });
    }
    ~Boxes() { modal::SetMsgBoxAnswerer({}); }
};

// Selecting first makes the typed keys replace the old text. An empty text sends no key at all, so
// the box then keeps what it held. The ASSERT leaves only this helper, and the calling test goes
// on after it.
void typeInto(QWidget& window, const char* name, const QString& text)
{
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Each text typed into its box in turn, as a person fills the window.
void typeInto(QWidget& window, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [name, text] : texts) typeInto(window, name, QString::fromUtf8(text));
}

// One commit of the input method over the box's whole text.
void commitInto(QWidget& window, const char* name, const QString& text)
{
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->setFocus();
    box->selectAll();
    // The preedit part is empty and the text comes as the commit string, which replaces the
    // selection in one step rather than character by character as keys do.
    QInputMethodEvent event(QString(), {});
    event.setCommitString(text);
    // sendEvent delivers at once and leaves the event with the caller, so it may live on the
    // stack. postEvent would need one made with new.
    QApplication::sendEvent(box, &event);
}

// The box must exist under this name, as the pointer is used without a test.
QString textOf(QWidget& window, const char* name)
{
    return window.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// A loan from April 2008: its kind (1 housing, 2 general), the purchase and the down payment in
// 万円, the period (years or months) and the rates.
lp::LoanSetting loanFromApril2008(uint8_t kind, float purchase, float down, int16_t period,
                                  std::array<float, 2> rates)
{
    // Designated initialisers have to follow the order in which LoanSetting declares its members.
    // Members not named here, such as the bonus, keep their defaults.
    return {.KounyuKingaku = purchase,
            .RoonKind = kind,
            .Kikan = period,
            .Atamakin = down,
            .Rate = rates,
            .StartYear = 2008,
            .StartMonth = 4};
}

// A general loan: 200 万円 over 60 months at 5 %.
lp::LoanSetting generalLoan() { return loanFromApril2008(2, 200, 0, 60, {5.0f, 0.0f}); }

// A housing loan: 3,000 万円 with 500 down over 35 years at 2 %, at 3 % from the 11th year.
lp::LoanSetting housingLoan() { return loanFromApril2008(1, 3000, 500, 35, {2.0f, 3.0f}); }

// The print dialog as the result window's 印刷 button opens it, with no printer chosen before;
// nullptr when it did not open.
lp::frmPr01* openPrintDialog(lp::frmLoan03& result)
{
    // The target is process-wide and an earlier test may have left one, so it is cleared before
    // the dialog opens.
    common::PrnTarget = nullptr;
    QTest::mouseClick(result.findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    // The click returns while the dialog is open, and the dialog is a child of the result window,
    // found by its object name. Callers test for nullptr and then work with both windows.
    return result.findChild<lp::frmPr01*>("frmPr01");
}

}  // namespace

// Each box of the window with its byte limit: full-width digits (what an input method types),
// separators and input longer than the box are kept, converted or cut, never emptied.
TEST(LoanInputWindow, EveryBoxKeepsWhatFitsOfFullWidthAndOverLongInput)
{
    TestOwner owner;
    // A housing loan, because a general one hides txtRate_2, which the last row fills.
    owner.loan.RoonKind = 1;
    Boxes boxes;
    lp::frmLoan02 window(owner);
    window.show();
    // The limit counts what is left after conversion: eight full-width digits keep six, and ３，０００
    // loses its separator and keeps all four digits. In a rate the point takes a place too, so
    // １２．３４５６ stays as 12.34, five characters.
    const struct
    {
        const char* box;
        bool commit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"txtKounyuKingaku", true, "１２３４", "1234"},
        {"txtKounyuKingaku", true, "１２３４５６７８", "123456"},
        {"txtKounyuKingaku", false, "1234567", "123456"},
        {"txtKounyuKingaku", false, "3,000", "3000"},
        {"txtKounyuKingaku", true, "３，０００", "3000"},
        {"txtAtamakin", true, "５００", "500"},
        {"txtAtamakin", true, "９９９９９９９", "999999"},
        {"txtKikan", true, "３５", "35"},
        {"txtKikan", true, "１２３４", "123"},
        {"txtYear", true, "２０２７", "2027"},
        {"txtYear", true, "２０２７１", "2027"},
        {"txtBonusMoney", true, "１０", "10"},
        {"txtRate_1", true, "２．０", "2.0"},
        {"txtRate_1", true, "２.０", "2.0"},
        {"txtRate_1", true, "１２．３４５６", "12.34"},
        {"txtRate_2", true, "３．０", "3.0"},
    };
    // One window serves all rows. That works because both helpers select the whole text first, so
    // what a row put in is replaced by the next row for the same box.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        if (c.commit)
            commitInto(window, c.box, QString::fromUtf8(c.typed));
        else
            typeInto(window, c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(textOf(window, c.box), QString::fromUtf8(c.kept));
    }
}

// Amounts with thousands separators are read as the whole amount, and a rate shown in its box
// is never told as missing.
TEST(LoanInputWindow, SeparatedAndFullWidthAmountsAreReadWhole)
{
    TestOwner owner;
    owner.loan.RoonKind = 2;
    Boxes boxes;
    lp::frmLoan02 window(owner);
    window.show();
    typeInto(window, {{"txtYear", "2027"}, {"txtKounyuKingaku", "3,000"}, {"txtAtamakin", "500"}});
    // 3000 - 500, worked out while the boxes are being typed into and before 計算 is pressed. Had
    // the separator ended the number, the price would count as 3.
    EXPECT_EQ(window.findChild<QLabel*>("lblKingaku")->text(), QStringLiteral("2500"));
    commitInto(window, "txtKikan", QStringLiteral("６０"));
    // Full-width digits around an ordinary point, a mixture that has to read as 2.0 just like a
    // text in one width.
    commitInto(window, "txtRate_1", QStringLiteral("２.０"));
    QTest::mouseClick(window.findChild<QPushButton*>("cmdKeisan"), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty())
        << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
    // Exactly one report, with the code for an accepted loan. The stored figures below have
    // meaning only after it.
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{2});
    EXPECT_FLOAT_EQ(owner.loan.KounyuKingaku, 3000.0f) << "3 千万円, not 3 万円";
    EXPECT_FLOAT_EQ(owner.loan.Atamakin, 500.0f);
    EXPECT_EQ(owner.loan.Kikan, 60);
    EXPECT_FLOAT_EQ(owner.loan.Rate[0], 2.0f);

    // Texts that reach the check another way than through the boxes read the same.
    lp::LoanSetting loan;
    // The check is called directly here, so no box has converted the texts beforehand and the
    // check has to read full-width digits and separators by itself.
    loan.RoonKind = 2;
    lp::LoanInputTexts texts;
    texts.year = QStringLiteral("２０２７");
    texts.month = 1;
    texts.purchase = QStringLiteral("３，０００");
    texts.downPayment = QStringLiteral("500");
    texts.period = QStringLiteral("60");
    texts.rate1 = QStringLiteral("２.０");
    EXPECT_EQ(lp::FncLoanInputCheck(texts, loan), QString());
    EXPECT_FLOAT_EQ(loan.KounyuKingaku, 3000.0f);
    EXPECT_FLOAT_EQ(loan.Rate[0], 2.0f);
}

// The amounts and the rate as a person puts them in, by key, by the input method and by a
// paste: each read as the figure the box shows, or refused at once naming the box, never read as
// a smaller figure (3 万円 for 3,000 万円, 20 % for 2,0 %).
TEST(LoanInputWindow, EveryWayANumberComesInIsReadRightOrRefusedNamingTheBox)
{
    using platform::testing::InputWay;
    // A comma is read by the kind of box: between thousands in an amount, so 3,000 is 3000, but as
    // the decimal point in a rate, so 2,0 is 2. Digits of other scripts count as digits. Blanks
    // inside the number, exponents, currency signs and a point in an amount are refused rather
    // than read in part.
    const struct
    {
        const char* box;
        const char* name;
        const char* text;
        float read;  // < 0: refused
    } cases[] = {
        {"txtKounyuKingaku", "購入金額", "３０００", 3000},
        {"txtKounyuKingaku", "購入金額", "3,000", 3000},
        {"txtKounyuKingaku", "購入金額", "３，０００", 3000},
        {"txtKounyuKingaku", "購入金額", "٣٠٠٠", 3000},
        {"txtKounyuKingaku", "購入金額", "３　０００", -1},
        {"txtKounyuKingaku", "購入金額", "3 000", -1},
        {"txtKounyuKingaku", "購入金額", "3.000", -1},
        {"txtKounyuKingaku", "購入金額", "３．０００", -1},
        {"txtKounyuKingaku", "購入金額", "1e3", -1},
        {"txtKounyuKingaku", "購入金額", "￥3000", -1},
        {"txtRate_1", "金利", "2,0", 2},
        {"txtRate_1", "金利", "２、０", 2},
        {"txtRate_1", "金利", "1e1", -1},
        {"txtRate_1", "金利", "1.5\n2.0", -1},
    };
    // Fourteen rows in three ways, less the text with a line break, which cannot be typed by key:
    // 41 runs.
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            if (way == InputWay::Keys && text.contains(u'\n')) continue;  // no key types it
            SCOPED_TRACE(std::string(c.box) + " " + platform::testing::inputWayName(way) + " " +
                         c.text);
            // A new owner, answerer and window for each run, so neither a message nor a stored
            // figure can come from the run before.
            TestOwner owner;
            owner.loan.RoonKind = 2;
            Boxes boxes;
            lp::frmLoan02 window(owner);
            window.show();
            // The rest is a loan the check accepts, so the box under test alone decides. The price
            // of 4000 and the rate of 3.0 differ from the 3000 and 2 expected later, so a value
            // left over from this filling would be noticed.
            typeInto(window, {{"txtYear", "2027"},
                              {"txtKounyuKingaku", "4000"},
                              {"txtAtamakin", "0"},
                              {"txtKikan", "60"},
                              {"txtRate_1", "3.0"}});
            auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            // Replaces what was filled in above by the way under test. A refusal has to be shown
            // by the time this returns or the checks below fail.
            platform::testing::putInto(box, way, text);
            const QString message = platform::text::notANumberMessage(QString::fromUtf8(c.name));
            // Looks for the message among those shown instead of counting them, so further boxes
            // do not disturb it. The message is built from the box's name, which proves that the
            // right box was named.
            const auto told = [&] {
                for (const auto& r : boxes.shown)
                    if (r.prompt == message) return true;
                return false;
            };
            if (c.read < 0) {
                EXPECT_TRUE(told()) << "refused at once";
                // Kept as put for correcting; 計算 refuses it naming the box, computing nothing.
                EXPECT_EQ(box->text(),
                          platform::testing::keptAsPut(text, platform::testing::kindOf(box)));
                // Emptied so that the second look can find only a message raised by 計算, not the
                // one from putting the text in.
                boxes.shown.clear();
                QTest::mouseClick(window.findChild<QPushButton*>("cmdKeisan"), Qt::LeftButton);
                EXPECT_TRUE(told()) << "refused at 計算";
                EXPECT_TRUE(owner.inputCodes.empty());
                continue;
            }
            QTest::mouseClick(window.findChild<QPushButton*>("cmdKeisan"), Qt::LeftButton);
            EXPECT_TRUE(boxes.shown.empty())
                << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
            EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{2});
            // The row gives one expected figure, and the box tells which member of the loan it has
            // to be compared with.
            if (QLatin1String(c.box) == QLatin1String("txtRate_1"))
                EXPECT_FLOAT_EQ(owner.loan.Rate[0], c.read);
            else
                EXPECT_FLOAT_EQ(owner.loan.KounyuKingaku, c.read);
        }
    }

    // Texts that reach the check another way than through the boxes are refused the same.
    const struct
    {
        const char* purchase;
        const char* rate;
        const char* name;
    } texts[] = {{"３　０００", "2.0", "購入金額"},
                 {"1e3", "2.0", "購入金額"},
                 {"3000", "2 0", "金利"},
                 {"3000", "1.5\n2.0", "金利"}};
    for (const auto& t : texts) {
        lp::LoanSetting loan;
        loan.RoonKind = 2;
        lp::LoanInputTexts in;
        in.year = QStringLiteral("2027");
        in.month = 1;
        in.purchase = QString::fromUtf8(t.purchase);
        in.downPayment = QStringLiteral("0");
        in.period = QStringLiteral("60");
        in.rate1 = QString::fromUtf8(t.rate);
        EXPECT_EQ(lp::FncLoanInputCheck(in, loan),
                  platform::text::notANumberMessage(QString::fromUtf8(t.name)))
            << t.purchase << " " << t.rate;
    }
}

TEST(LoanInputWindow, TypedHousingLoanIsCheckedStoredAndReported)
{
    TestOwner owner;
    owner.loan.RoonKind = 1;
    // Only the price is given a figure beforehand, to show that the window fills its boxes from
    // the owner's loan when it opens.
    owner.loan.KounyuKingaku = 2500;
    owner.loan.StartYear = 2008;
    owner.loan.StartMonth = 4;
    Boxes boxes;
    lp::frmLoan02 window(owner);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("住宅ローンシミュレーション"));
    EXPECT_EQ(window.findChild<QLabel*>("lblSeal")->text(),
              QStringLiteral("「マイホーム購入」のローンシミュレーションをおこないます"));
    EXPECT_EQ(window.findChild<QLineEdit*>("txtKounyuKingaku")->text(), QStringLiteral("2500"));

    typeInto(window, "txtKounyuKingaku", QStringLiteral("3000"));
    typeInto(window, "txtAtamakin", QStringLiteral("500"));
    EXPECT_EQ(window.findChild<QLabel*>("lblKingaku")->text(), QStringLiteral("2500"));
    typeInto(window, "txtKikan", QStringLiteral("35"));
    typeInto(window, "txtRate_1", QStringLiteral("2.0"));
    typeInto(window, "txtRate_2", QStringLiteral(""));
    // The box takes 123456 and drops the seventh digit. That is above the limit for a price, so
    // 3000 is typed again before the check.
    typeInto(window, "txtKounyuKingaku", QStringLiteral("1234567"));  // six bytes at most
    EXPECT_EQ(window.findChild<QLineEdit*>("txtKounyuKingaku")->text(), QStringLiteral("123456"));
    typeInto(window, "txtKounyuKingaku", QStringLiteral("3000"));

    auto* keisan = window.findChild<QPushButton*>("cmdKeisan");
    QTest::mouseClick(keisan, Qt::LeftButton);
    // 35 years go beyond the tenth, so the second rate is required. The first click must end with
    // one message, the window still open and nothing reported to the owner.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              QStringLiteral("１１年目からの金利が設定されていません。設定を行ってください。"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("メッセージ"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(owner.inputCodes.empty());

    typeInto(window, "txtRate_2", QStringLiteral("3.0"));
    typeInto(window, "txtBonusMoney", QStringLiteral("10"));
    window.findChild<QComboBox*>("cboBonusMonth_1")->setCurrentText(QStringLiteral("12"));
    window.findChild<QComboBox*>("cboBonusMonth_2")->setCurrentText(QStringLiteral("6"));
    QTest::mouseClick(keisan, Qt::LeftButton);
    // Still the one message from the first click: the second was accepted without another.
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{2});
    // June and December come 70 times in 35 years, each with half of the 10: 70 × 5 = 350.
    EXPECT_EQ(owner.loan.BonusGankin, 350);
    EXPECT_EQ(owner.loan.Kikan, 35);
    EXPECT_FLOAT_EQ(owner.loan.Rate[1], 3.0f);
    // The months are stored in the order of their boxes, not sorted by calendar.
    EXPECT_EQ(owner.loan.BounsMonth, (std::array<int16_t, 2>{12, 6}));
}

// Typed values below a field's bounds, or a start year whose loan misses the sheet, are each
// refused with their message; the window stays open and reports nothing to the sheet.
TEST(LoanInputWindow, ValuesOutsideTheirBoundsAreRefusedAndTheWindowStays)
{
    TestOwner owner;
    owner.loan.RoonKind = 2;
    // Another range than in the tests of the check alone. The expected messages name 2026 and
    // 2105, which shows that the years come from the owner.
    owner.sheet = {2026, 2105};
    Boxes boxes;
    lp::frmLoan02 window(owner);
    window.show();
    // Fills the boxes the rows change, and runs before each row because all rows share one window:
    // without it a wrong value would remain and be refused again in place of the next one.
    const auto fillValid = [&] {
        typeInto(window, {{"txtYear", "2027"},
                          {"txtKounyuKingaku", "300"},
                          {"txtAtamakin", "50"},
                          {"txtKikan", "60"},
                          {"txtRate_1", "2.0"}});
    };
    // 60 months from 1900 are over long before 2026, while 2106 is the first year after the sheet.
    // Both give the same message, as neither loan has a year on it.
    const struct
    {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"txtKikan", "-5", "返済期間の値が正しく設定されていません。正しく設定を行ってください。"},
        {"txtAtamakin", "-500",
         "自己資金の値が正しく設定されていません。正しく設定を行ってください。"},
        {"txtYear", "1900",
         "返済期間がライフプランの2026年から2105年にかかりません。返済開始年を正しく設定を行って"
         "ください。"},
        {"txtYear", "2106",
         "返済期間がライフプランの2026年から2105年にかかりません。返済開始年を正しく設定を行って"
         "ください。"},
        {"txtRate_1", "-1", "金利の値が正しく設定されていません。設定を行ってください。"},
    };
    auto* keisan = window.findChild<QPushButton*>("cmdKeisan");
    for (const auto& c : cases) {
        fillValid();
        typeInto(window, c.field, QString::fromUtf8(c.text));
        // Cleared after the typing, so that the count below holds only what 計算 itself shows.
        boxes.shown.clear();
        QTest::mouseClick(keisan, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.field << " " << c.text;
        EXPECT_EQ(boxes.shown[0].prompt, QString::fromUtf8(c.message));
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(owner.inputCodes.empty());
    }
    // The same window accepts a valid loan after five refusals, so a refusal leaves nothing behind
    // that blocks it.
    fillValid();
    boxes.shown.clear();
    QTest::mouseClick(keisan, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{2});
}

TEST(LoanInputWindow, GeneralLoanHidesTheSecondRateAndCancelReportsOne)
{
    TestOwner owner;
    owner.loan.RoonKind = 2;
    owner.loan.Kikan = 60;
    lp::frmLoan02 window(owner);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ローンシミュレーション"));
    EXPECT_EQ(window.findChild<QLabel*>("lblKikan")->text(), QStringLiteral("返済期間（月単位）"));
    // isVisible is also false for the children of a window not yet shown, so this means something
    // only after show.
    EXPECT_FALSE(window.findChild<QLineEdit*>("txtRate_2")->isVisible());
    EXPECT_EQ(window.findChild<QComboBox*>("cboBonusMonth_1")->currentText(),
              QStringLiteral("なし"));
    QTest::mouseClick(window.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    // Cancel reports 1 and leaves the stored loan as it was, here the 60 months.
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{1});
    EXPECT_EQ(owner.loan.Kikan, 60);
}

TEST(LoanResultWindow, ShowsTheTotalsAndTransfersTheYearlySums)
{
    // 3000 - 500 = 2500 万円, which is the 25,000,000 yen expected in the first cell of the totals.
    TestOwner owner(housingLoan());
    owner.loan.Kind = 1;
    lp::frmLoan03 window(owner);
    window.show();
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("住宅ローンシミュレーション  シミュレーション結果"));
    auto* totals = window.findChild<platform::flexgrid::FlexGrid*>("grdLoan2");
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->TextMatrix(1, 1), lp::FncYen(25000000));
    EXPECT_EQ(totals->TextMatrix(1, 2), lp::FncYen(12734323));
    // Row 3 adds up the principal and the interest: 25,000,000 + 12,734,323 = 37,734,323 yen.
    EXPECT_EQ(totals->TextMatrix(3, 3), lp::FncYen(37734323));
    EXPECT_EQ(window.findChild<QLabel*>("lbl_2")->text(),
              QStringLiteral("■2008年～2017年(10年まで)は、年間で993,788円の返済額になります。"));

    QTest::mouseClick(window.findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    ASSERT_EQ(owner.transfers.size(), 1u);
    // 35 years from April 2008 end in March 2043 and so touch 36 calendar years, one entry for
    // each.
    EXPECT_EQ(owner.transfers[0].size(), 36u);
    // The first year holds the 500 down and nine of the twelve monthly repayments: 993,788 × 9 /
    // 12 is about 745,341 yen. That makes 574.5 万円, handed over as 575.
    EXPECT_EQ(owner.transfers[0].front(), 575);
    EXPECT_EQ(owner.resultButtons, std::vector<uint8_t>{1});
    EXPECT_FALSE(window.isVisible());
}

namespace {

// Presses the pad's keys by caption, as a person clicks them.
void press(lp::frmNumpad& pad, const QStringList& keys)
{
    for (const QString& key : keys) {
        // Looked up anew for each key by an exact match of the caption, so full-width captions
        // such as ％ must be given as the button shows them. An unknown caption fails here and the
        // keys after it are not pressed.
        QPushButton* found = nullptr;
        for (QPushButton* b : pad.findChildren<QPushButton*>())
            if (b->text() == key) found = b;
        ASSERT_NE(found, nullptr) << key.toStdString();
        found->click();
    }
}

// The pad for a box of five digits, over a settings file of its own, its messages kept.
template <typename Case>
class PadTest : public ::testing::TestWithParam<Case>
{
protected:
    // Set before any key, so each case works with the limit of five digits that its expected
    // readout relies on.
    PadTest() { pad.setTextLen(5); }
    // The order of these members matters. The pad is built last, from the folder's path, and
    // destroyed first, while the folder and the message answerer still exist.
    QTemporaryDir dir;
    Boxes boxes;
    lp::frmNumpad pad{dir.filePath(QStringLiteral("life.ini"))};
};

// The opening amount goes in through setAtai and the keys are captions for press. The readout
// carries a point even after a whole number, and an empty message means that no box may appear.
struct PadCase
{
    const char* name;
    int32_t atai;
    QStringList keys;
    const char* readout;
    const char* message;
};

using PadCases = PadTest<PadCase>;

}  // namespace

TEST_P(PadCases, ReadoutAfterKeys)
{
    pad.setAtai(GetParam().atai);
    pad.show();
    press(pad, GetParam().keys);
    EXPECT_EQ(pad.findChild<QLabel*>("lblReadout")->text(), QString::fromUtf8(GetParam().readout));
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_TRUE(boxes.shown.empty());
    } else {
        // ASSERT rather than EXPECT, because the next line reads the first request and there must
        // be one.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, message);
    }
}

// The first digit replaces the opening amount, so 2500 followed by 1 to 6 reads 12345, without the
// sixth digit. The 000 key adds only as many zeros as fit: 123 becomes 12300. Percent takes its
// share of the first operand, 200 × 5 % = 10, and a division by zero tells its message and shows
// the 8 again.
INSTANTIATE_TEST_SUITE_P(
    Table, PadCases,
    ::testing::Values(
        PadCase{"Opening", 2500, {}, "2500.", ""}, PadCase{"OpeningZero", 0, {}, "0.", ""},
        PadCase{"SixthDigitIgnored", 2500, {"1", "2", "3", "4", "5", "6"}, "12345.", ""},
        PadCase{"ThousandsAfter12", 0, {"1", "2", "000"}, "12000.", ""},
        PadCase{"ThousandsCutToFiveDigits", 0, {"1", "2", "3", "000"}, "12300.", ""},
        PadCase{"Sum", 0, {"5", "+", "3", "="}, "8.", ""},
        PadCase{"Percent", 0, {"2", "0", "0", "X", "5", "％", "="}, "10.", ""},
        PadCase{"DivisionByZero", 0, {"8", "÷", "0", "="}, "8.", "ゼロで割れません。"},
        PadCase{"LeadingMinus", 0, {"-", "3", "0"}, "-30.", ""},
        PadCase{"ClearAll", 0, {"5", "+", "C"}, "0.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct PadKeysCase
{
    const char* name;
    // An \x escape takes in every hex digit that follows it, so nothing like a digit or a letter
    // from a to f may stand directly after \x1b in the same literal.
    const char* typed;  // characters typed on the pad; '\b' Backspace, '\x1b' Esc, '\r' Enter
    const char* readout;
};

using PadKeys = PadTest<PadKeysCase>;

}  // namespace

// The keyboard as the pad takes it, each key going where the family's keys go (the focused
// button, 記入 once a digit was typed) and previewed by the pad: digits and operators by their
// characters, Esc as CE, Backspace, Enter clearing the entry before its "=", upper-case C as C;
// any other character (a blank, a lower-case c) is swallowed and never presses a button.
TEST_P(PadKeys, ReadoutAfterTyping)
{
    pad.setAtai(0);
    // Gathers what the pad hands back, to show at the end that no key sequence did so. An Enter or
    // a blank reaching the focused 記入 button as a press would appear here.
    QStringList handed;
    QObject::connect(&pad, &lp::frmNumpad::CmdClick, [&](const QString& t) { handed << t; });
    pad.show();
    // focusWidget gives nothing until the pad's window is the active one, and the activation may
    // take a while, hence the wait.
    QApplication::setActiveWindow(&pad);
    QTRY_VERIFY(pad.isActiveWindow());
    for (const char* c = GetParam().typed; *c; ++c) {
        // Asked again for each character, because a typed digit moves the focus. The pad itself
        // receives the key when nothing has the focus.
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &pad;
        switch (*c) {
            case '\b':
                QTest::keyClick(to, Qt::Key_Backspace);
                break;
            case '\x1b':
                QTest::keyClick(to, Qt::Key_Escape);
                break;
            case '\r':
                QTest::keyClick(to, Qt::Key_Return);
                break;
            // Sent as the real space key, which by default presses the focused button in Qt. The
            // pad has to take it before the button does.
            case ' ':
                QTest::keyClick(to, Qt::Key_Space);
                break;
            default:
                // Passes the character on as the text of the key event, so C and c arrive as
                // different characters and can be treated differently.
                QTest::keyClicks(to, QString(QLatin1Char(*c)));
        }
    }
    EXPECT_EQ(pad.findChild<QLabel*>("lblReadout")->text(), QString::fromUtf8(GetParam().readout));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(handed.isEmpty()) << "only 記入 hands the amount back";
    EXPECT_TRUE(pad.isVisible()) << "no key closes the pad (Esc is CE, Enter is =)";
}

// Of the rows less easy to foresee, 12+3c reads 3 because the c is dropped and the second operand
// stays on show, while 12+3C reads 0. After 5+3 and Enter the readout is 0, not 8, as the 3 is
// cleared before the sum is formed.
INSTANTIATE_TEST_SUITE_P(Table, PadKeys,
                         ::testing::Values(PadKeysCase{"Star", "12*3=", "36."},
                                           PadKeysCase{"LowerX", "12x3=", "36."},
                                           PadKeysCase{"UpperX", "12X3=", "36."},
                                           PadKeysCase{"Slash", "8/2=", "4."},
                                           PadKeysCase{"Percent", "200*5%=", "10."},
                                           PadKeysCase{"UpperCClears", "12+3C", "0."},
                                           PadKeysCase{"LowerCIsSwallowed", "12+3c", "3."},
                                           PadKeysCase{"LetterIsSwallowed", "5a", "5."},
                                           PadKeysCase{"EscClearsTheEntry", "12\x1b", "0."},
                                           PadKeysCase{"Backspace", "123\b", "12."},
                                           PadKeysCase{"EnterClearsTheEntryFirst", "5+3\r", "0."},
                                           PadKeysCase{"EnterAfterADigit", "25\r", "0."},
                                           PadKeysCase{"BlankIsSwallowed", "25 ", "25."}),
                         [](const auto& info) { return std::string(info.param.name); });

// While the pad's "ゼロで割れません。" box is open (its own event loop under the pad's handler),
// 記入 reaching the pad and the sheet closing it must not free the pad under that handler:
// 記入 waits for the answer and the close is done once the box is answered.
TEST(LifeNumpad, ACloseWhileItsMessageIsOpenWaitsForTheAnswer)
{
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        bool kinyu;  // 記入 clicked while the box is open
        bool close;  // the pad closed while the box is open
    } cases[] = {
        {"記入 during the box", true, false},
        {"closed during the box", false, true},
        {"記入 and closed during the box", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The QPointer turns null when the pad is destroyed, which lets the test see whether and
        // when the pad was freed without touching freed memory.
        QPointer<lp::frmNumpad> pad = new lp::frmNumpad(dir.filePath(QStringLiteral("life.ini")));
        pad->setAttribute(Qt::WA_DeleteOnClose);  // as the sheet opens it
        pad->setTextLen(5);
        pad->setAtai(0);
        QStringList handed;
        int unloads = 0;
        QObject::connect(pad, &lp::frmNumpad::CmdClick, [&](const QString& t) { handed << t; });
        QObject::connect(pad, &lp::frmNumpad::ULoadForm, [&] { ++unloads; });
        pad->show();
        bool visibleAfterwards = false;
        int shown = 0;
        // Runs inside the pad's own handler for the = key, in the place of the open box. Whatever
        // is clicked or closed here therefore happens while that handler has yet to return.
        modal::SetMsgBoxAnswerer([&](const modal::MsgBoxRequest&) {
            ++shown;
            if (c.kinyu) press(*pad, {"記入"});
            if (c.close) pad->close();
            // What the box's own loop does with a pending deletion.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(pad.isNull()) << "the pad lives while its box is open";
            return int16_t(modal::vbOK);
        });
        press(*pad, {"8", "÷", "0", "="});
        // The answerer refers to variables of this turn of the loop, so it has to go before they
        // do.
        modal::SetMsgBoxAnswerer({});
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(handed.isEmpty()) << "記入 waits for the answer";
        if (!pad.isNull()) visibleAfterwards = pad->isVisible();
        // The pad is hidden exactly when a close was asked for. In the first case 記入 alone neither
        // closed it nor handed anything over, and ULoadForm came once in the two others and not at
        // all in this one.
        EXPECT_EQ(visibleAfterwards, !c.close);
        EXPECT_EQ(unloads, c.close ? 1 : 0);
        if (!pad.isNull() && !c.close) {
            // The 8 is handed over now, as the refused division left it in the readout. This also
            // closes the pad, so all three cases reach the deletion below with a closed pad.
            press(*pad, {"記入"});
            EXPECT_EQ(handed, QStringList{QStringLiteral("8")}) << "記入 works after the answer";
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pad.isNull()) << "closed pads are freed";
        // Deleting null does nothing, so this matters only if the expectation above failed and the
        // pad still exists.
        delete pad.data();
    }
}

TEST(LifeNumpad, HandsBackWholeAmountsAndTheOpeningValueForALoan)
{
    QTemporaryDir dir;
    Boxes boxes;
    lp::frmNumpad pad(dir.filePath(QStringLiteral("life.ini")));
    pad.setTextLen(5);
    pad.setAtai(2500);
    QStringList handed;
    std::vector<int32_t> loans;
    int unloads = 0;
    QObject::connect(&pad, &lp::frmNumpad::CmdClick, [&](const QString& t) { handed << t; });
    QObject::connect(&pad, &lp::frmNumpad::CmdLoanClick, [&](int32_t v) { loans.push_back(v); });
    QObject::connect(&pad, &lp::frmNumpad::ULoadForm, [&] { ++unloads; });
    pad.show();

    // The typed 12 is not what ローン設定 passes on: the loan gets the 2500 the pad was opened with.
    press(pad, {"1", "2"});
    press(pad, {"ローン設定"});
    EXPECT_EQ(loans, std::vector<int32_t>{2500});

    // C drops the 12. A point typed on an empty entry then puts a 0 in front, and the entry reads
    // 0.5.
    press(pad, {"C"});
    QTest::keyClick(&pad, Qt::Key_Period);
    QTest::keyClicks(&pad, "5");
    EXPECT_EQ(pad.findChild<QLabel*>("lblReadout")->text(), QStringLiteral("0.5"));
    // An amount with decimals is refused and the pad stays open, so the next steps can correct it
    // in the same window.
    press(pad, {"記入"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              QStringLiteral("金額は小数点を除いた金額を入力してください。"));
    EXPECT_TRUE(pad.isVisible());

    // The minus is pressed before any digit and so acts as a sign, giving -30 instead of a
    // subtraction. The result goes out as text without the readout's final point.
    press(pad, {"C", "-"});
    QTest::keyClicks(&pad, "30");
    press(pad, {"記入"});
    EXPECT_EQ(handed, QStringList{QStringLiteral("-30")});
    EXPECT_FALSE(pad.isVisible());
    // The pad has closed once, though 記入 was pressed twice: the refused attempt did not count as a
    // close.
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("life.ini"))))
        << "the pad never writes its place";
}

namespace {

// Prints the result window of `loan` through its print dialog onto a PDF file and reads it.
pdftext::Document printResult(const lp::LoanSetting& loan, const QString& name)
{
    const QString pdf = platform::testing::makeTempFolder(QStringLiteral("loan")) + name;
    // The printer is shared by the whole process, so the target file has to be set before each
    // print.
    platform::printer::systemPrinter().setOutputPdf(pdf);
    TestOwner owner(loan);
    lp::frmLoan03 window(owner);
    window.show();
    auto* dialog = openPrintDialog(window);
    // The function returns a value, so ASSERT cannot be used here. The expectation records the
    // failure and the early return avoids a null dialog.
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return {};
    // The result window takes no input while its print dialog is open, and has to be enabled again
    // once the dialog is closed below.
    EXPECT_FALSE(window.isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel*>("lblPRType")->text(),
              QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
    // Set before the click, because the message that names the file comes up while the click is
    // still being handled.
    Boxes boxes;
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // The print names the PDF file it wrote.
    EXPECT_EQ(boxes.shown.size(), 1u);
    if (!boxes.shown.empty()) EXPECT_EQ(boxes.shown[0].prompt, common::printedToPdfText(pdf));
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    // No event loop runs between the click and the next lines, so a deletion left pending by the
    // closed dialog is carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isEnabled());
    // The reading below uses the original file, so the outcome of this copy has no effect on the
    // test.
    QFile::copy(pdf, platform::testing::artifactFolder() + name);
    return pdftext::read(pdf);
}

// The settings' label rows of a printed result stand 5 mm apart, `gaps` of them from the first
// (購入金額) to the last (返済開始年月).
void expectSettingRowsApart(const pdftext::Document& doc, int gaps)
{
    // Both pointers lead into the document passed in, which must live while they are used.
    const pdftext::Word* first = doc.find(QStringLiteral("購入金額（万円）"));
    const pdftext::Word* last = doc.find(QStringLiteral("返済開始年月"));
    ASSERT_TRUE(first && last);
    // The file measures in points, 72 to an inch of 25.4 mm, so one gap is about 14.2 points and
    // eight are about 113.4. The tolerance of 1.5 is far below one gap, so a missing or additional
    // row is noticed.
    EXPECT_NEAR(last->yMin - first->yMin, gaps * 5 * 72 / 25.4, 1.5);
}

}  // namespace

TEST(LoanPrinting, HousingLoanPrintsTenSettingRowsOnA4Landscape)
{
    const pdftext::Document doc = printResult(housingLoan(), QStringLiteral("loan-housing.pdf"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_GT(doc.pages[0].width, doc.pages[0].height) << "landscape";
    EXPECT_NE(doc.find(QStringLiteral("金利（％）11年から")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("住宅ローンシミュレーション")), nullptr);
    // Nine label rows under 設定内容.
    expectSettingRowsApart(doc, 8);
}

// One row fewer than the housing loan, because the rate from the 11th year is left out, so seven
// gaps remain between the first label and the last.
TEST(LoanPrinting, GeneralLoanPrintsNineRowsWithoutTheSecondRate)
{
    const pdftext::Document doc = printResult(generalLoan(), QStringLiteral("loan-general.pdf"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(doc.find(QStringLiteral("金利（％）11年から")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("金利（％）")), nullptr);
    expectSettingRowsApart(doc, 7);
}

// Follows one loan the whole way: typed into the input window, stored in the owner, read from
// there by the result window and handed back as yearly sums. The figures are those of housingLoan,
// so the results can be compared with the test that starts from a stored loan.
TEST(LoanWindows, TypedLoanIsComputedAndItsYearlySumsReachTheOwner)
{
    TestOwner owner;
    owner.loan.RoonKind = 1;
    owner.loan.StartYear = 2008;
    owner.loan.StartMonth = 4;
    Boxes boxes;
    lp::frmLoan02 input(owner);
    input.show();
    typeInto(input, {{"txtKounyuKingaku", "3000"},
                     {"txtAtamakin", "500"},
                     {"txtKikan", "35"},
                     {"txtRate_1", "2.0"},
                     {"txtRate_2", "3.0"}});
    QTest::mouseClick(input.findChild<QPushButton*>("cmdKeisan"), Qt::LeftButton);
    ASSERT_EQ(owner.inputCodes, std::vector<int16_t>{2});

    // The design sheet opens the result window on code 2.
    lp::frmLoan03 result(owner);
    result.show();
    EXPECT_EQ(result.findChild<QLabel*>("lbl_3")->text(),
              QStringLiteral("■2018年～2042年(11年から)は、年間で1,111,858円の返済額になります。"));
    QTest::mouseClick(result.findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    ASSERT_EQ(owner.transfers.size(), 1u);
    // 575 for 2008, then nine full years at the first rate, 2009 to 2017. 2018 mixes three
    // repayments at the old rate with nine at the new: 993,788 × 3 / 12 + 1,111,858 × 9 / 12 is
    // about 1,082,340 yen, so 108. Then 24 full years follow, and January to March 2043 make
    // 277,965 yen, so 28. Together 36 entries.
    std::vector<int32_t> expected{575};
    expected.insert(expected.end(), 9, 99);
    expected.push_back(108);
    expected.insert(expected.end(), 24, 111);
    expected.push_back(28);
    EXPECT_EQ(owner.transfers[0], expected);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(LoanPrinting, PreviewShowsThePageAndReturnsToTheDialog)
{
    TestOwner owner(generalLoan());
    lp::frmLoan03 window(owner);
    window.show();
    auto* dialog = openPrintDialog(window);
    ASSERT_NE(dialog, nullptr);
    bool previewShown = false;
    // The preview is modal and the click below returns only after it is closed. The timer goes on
    // firing in the preview's event loop and closes it from inside.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Compared by class name with its namespace, so the preview's header is not needed but a
        // renamed class would no longer be closed.
        if (modal && modal->inherits("common::frmPreViewMain")) {
            previewShown = true;
            modal->close();
        }
    });
    closer.start(20);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_3"), Qt::LeftButton);
    EXPECT_TRUE(previewShown);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog comes back after the preview";
    // openPrintDialog cleared the target, and looking at a preview must not leave one chosen.
    EXPECT_EQ(common::PrnTarget, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
}

// Every box of the input window as the suite tries its number boxes: 計算 takes the figure read
// into the loan, or the box is refused naming it and nothing is computed.
TEST(LoanInputWindow, EveryBoxReadsTheSuitesNumberCases)
{
    using platform::testing::InputWay;
    using platform::testing::SuiteNumberBox;
    // Gathers the prompts for the whole run, and the function that tries the cases gets the same
    // list to look for refusals.
    QStringList messages;
    modal::SetMsgBoxAnswerer([&](const modal::MsgBoxRequest& r) {
        messages.push_back(r.prompt);
        return int16_t(modal::vbOK);
    });
    // Declared in this order so that the window, which refers to the owner, is destroyed first
    // should the test end early.
    std::unique_ptr<TestOwner> owner;
    std::unique_ptr<lp::frmLoan02> window;
    platform::testing::forEachSuiteNumberBox("frmLoan02", [&](const SuiteNumberBox& b) {
        const QLatin1String box(b.box);
        platform::testing::SuiteNumberWindow w;
        w.open = [&]() -> QWidget* {
            // The old window goes before its owner is replaced. Assigning the new owner first
            // would leave the window with a reference to a destroyed object.
            window.reset();
            owner = std::make_unique<TestOwner>();
            owner->loan.RoonKind = 1;
            window = std::make_unique<lp::frmLoan02>(*owner);
            window->show();
            // The other boxes hold a loan the check takes, so that only the box tried decides.
            const struct
            {
                const char* name;
                const char* text;
            } others[] = {{"txtYear", "2027"}, {"txtKounyuKingaku", "3000"}, {"txtAtamakin", "500"},
                          {"txtKikan", "35"},  {"txtRate_1", "2.0"},         {"txtRate_2", "3.0"}};
            // The box under test is left out, so it still holds what the window opened with when
            // its case is put in.
            for (const auto& o : others)
                if (box != QLatin1String(o.name))
                    platform::testing::putInto(
                        window->findChild<QLineEdit*>(QString::fromLatin1(o.name)), InputWay::Keys,
                        QString::fromLatin1(o.text));
            // An amount without a bonus month would be refused for the missing month, whatever the
            // figure, so the months are set for this box only.
            if (box == QLatin1String("txtBonusMoney")) {
                window->findChild<QComboBox*>("cboBonusMonth_1")->setCurrentText("12");
                window->findChild<QComboBox*>("cboBonusMonth_2")->setCurrentText("6");
            }
            return window.get();
        };
        // Gives the figure stored for the box, or nothing when the loan was refused. The report
        // must be exactly one code 2, as the loan is not to be read as a result in any other case.
        w.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::mouseClick(window->findChild<QPushButton*>("cmdKeisan"), Qt::LeftButton);
            if (owner->inputCodes != std::vector<int16_t>{2}) return std::nullopt;
            const lp::LoanSetting& l = owner->loan;
            if (box == QLatin1String("txtYear")) return l.StartYear;
            if (box == QLatin1String("txtKounyuKingaku")) return l.KounyuKingaku;
            if (box == QLatin1String("txtAtamakin")) return l.Atamakin;
            if (box == QLatin1String("txtKikan")) return l.Kikan;
            if (box == QLatin1String("txtBonusMoney")) return l.BonusMoney;
            if (box == QLatin1String("txtRate_1")) return l.Rate[0];
            // What remains is txtRate_2. A box added to the suite's list for this window needs a
            // line of its own above, or its figure would be compared with the second rate.
            return l.Rate[1];
        };
        platform::testing::expectSuiteNumberCases(b, w, messages);
    });
    // The window is closed down while the answerer is still set, and the answerer is cleared
    // before the list it writes to goes out of scope.
    window.reset();
    modal::SetMsgBoxAnswerer({});
}

// ﾌﾟﾘﾝﾀの設定 in the print dialog keeps what the family chose in the printer dialog for the
// prints that follow: a print in grey stays in grey, while the loan's page keeps its A4.
TEST(LoanPrinting, ThePrinterSetUpChoiceHoldsForThePrint)
{
    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("loan")) + QStringLiteral("grey.pdf");
    auto& printer = platform::printer::systemPrinter();
    printer.setOutputPdf(pdf);
    // A known start, different from the grey chosen later. Opening the dialog must take this mode
    // over into PrnColorMode, or the later change to 1 would prove nothing.
    printer.setColorMode(2);
    TestOwner owner(generalLoan());
    lp::frmLoan03 window(owner);
    window.show();
    auto* dialog = openPrintDialog(window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(common::PrnColorMode, 2);
    int asked = 0;
    // Replaces the system's printer dialog: it makes the choice on the QPrinter it is given, and
    // true stands for confirming it. Being process-wide, it is taken away again right after the
    // click.
    platform::printer::setPrintDialogRunner([&](QPrinter& chosen, QWidget*) {
        ++asked;
        chosen.setColorMode(QPrinter::GrayScale);
        return true;
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_1"), Qt::LeftButton);
    platform::printer::setPrintDialogRunner(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(common::PrnColorMode, 1) << "the choice is kept for the prints that follow";
    EXPECT_TRUE(dialog->isVisible());

    Boxes boxes;
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, common::printedToPdfText(pdf));
    EXPECT_EQ(printer.ColorMode(), 1) << "printed in grey, as chosen";
    // Only the colour follows the choice. The loan's page asks for A4 whatever the printer dialog
    // was left with.
    EXPECT_EQ(printer.PaperSize(), int(platform::printer::kPaperA4));
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    // Puts the shared printer back to the mode set at the start, so that later prints are not made
    // in grey.
    printer.setColorMode(2);
}

// Without a stored place the input window's bottom-right corner sits on the main window's; the
// result window leaves its own place in "Loan", where the next input window opens.
TEST(LoanWindows, TheInputWindowOpensOnTheMainWindowsCornerThenWhereTheResultWasLeft)
{
    TestOwner owner(generalLoan());
    QWidget main;
    main.setGeometry(60, 40, 720, 540);
    main.show();
    // Has to be set before the input window is built and shown, since its place is taken from the
    // main window's.
    owner.main = &main;
    // Allows two pixels in all, across and down together, for rounding by the window system.
    const auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };

    auto input = std::make_unique<lp::frmLoan02>(owner);
    input->show();
    EXPECT_TRUE(near(input->frameGeometry().bottomRight(), main.frameGeometry().bottomRight()))
        << input->frameGeometry().bottomRight().x() << ","
        << input->frameGeometry().bottomRight().y();
    // Nothing is typed: the owner's loan already fills the boxes with values the check accepts.
    QTest::mouseClick(input->findChild<QPushButton*>("cmdKeisan"), Qt::LeftButton);
    ASSERT_EQ(owner.inputCodes, std::vector<int16_t>{2});

    lp::frmLoan03 result(owner);
    result.show();
    result.move(20, 30);
    // A window system may carry out the move later, and closing before that could store the old
    // place.
    QTRY_VERIFY(near(result.pos(), QPoint(20, 30)));
    QTest::mouseClick(result.findChild<QPushButton*>("cmdEdit_2"), Qt::LeftButton);
    EXPECT_EQ(owner.resultButtons, std::vector<uint8_t>{2});

    // The owner is the same, so the new window reads the settings file in which the result window
    // has just left its place.
    input = std::make_unique<lp::frmLoan02>(owner);
    input->show();
    EXPECT_TRUE(near(input->pos(), QPoint(20, 30))) << input->pos().x() << "," << input->pos().y();
}

// A page the printer cannot take is told, and the print dialog comes back for another try.
TEST(LoanPrinting, APageThePrinterRefusesIsToldAndTheDialogComesBack)
{
    auto& printer = platform::printer::systemPrinter();
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("loan"));
    // The folder "missing" is never created, so the file cannot be opened for writing and the
    // print has to fail.
    printer.setOutputPdf(folder + QStringLiteral("missing/loan.pdf"));
    TestOwner owner(generalLoan());
    lp::frmLoan03 window(owner);
    window.show();
    auto* dialog = openPrintDialog(window);
    ASSERT_NE(dialog, nullptr);
    Boxes boxes;
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u) << "told once";
    EXPECT_EQ(boxes.shown[0].prompt, common::pdfNotWrittenText(printer.outputPdf()));
    EXPECT_TRUE(dialog->isVisible());
    // The failed print did not end the dialog, so the result window stays disabled until the
    // dialog is closed.
    EXPECT_FALSE(window.isEnabled());

    // Another try onto a file that can be written prints the page.
    const QString pdf = folder + QStringLiteral("loan.pdf");
    printer.setOutputPdf(pdf);
    // Drops the message of the failed try, so the count below belongs to the second one alone.
    boxes.shown.clear();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, common::printedToPdfText(pdf));
    EXPECT_NE(pdftext::read(pdf).find(QStringLiteral("[返済総額]")), nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    EXPECT_TRUE(window.isEnabled());
}

// While the page is drawn the cancel window says what runs; its button asks first, and a Yes
// tells the dialog's owner and closes it. The loan's one page is drawn whole all the same.
TEST(LoanPrinting, TheCancelWindowAsksAndTheOnePageIsDrawnWhole)
{
    const struct
    {
        const char* button;  // the print dialog's button
        const char* caption;
        const char* label;
        const char* cancel;
    } cases[] = {
        {"cmdPR_0", "印刷中", "ただいま印刷中・・・", "印刷中止"},
        {"cmdPR_3", "印刷ﾌﾟﾚﾋﾞｭｰ中", "ただいま印刷ﾌﾟﾚﾋﾞｭｰ中・・・", "印刷ﾌﾟﾚﾋﾞｭｰ中止"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const QString pdf = platform::testing::makeTempFolder(QStringLiteral("loan")) +
                            QStringLiteral("cancel.pdf");
        platform::printer::systemPrinter().setOutputPdf(pdf);
        TestOwner owner(generalLoan());
        lp::frmLoan03 window(owner);
        window.show();
        auto* dialog = openPrintDialog(window);
        ASSERT_NE(dialog, nullptr);
        int cancelFlags = 0;
        QObject::connect(dialog, &lp::frmPr01::SetCancelFlag, [&] { ++cancelFlags; });
        std::vector<modal::MsgBoxRequest> asked;
        // Shared with the answerer by reference and changed between the two clicks on the cancel
        // button, so that one answerer gives No first and then Yes.
        int16_t answer = modal::vbNo;
        modal::SetMsgBoxAnswerer([&](const modal::MsgBoxRequest& r) {
            asked.push_back(r);
            // Only the question about cancelling gets the changeable answer. Other boxes, such as
            // the one naming the written file, are answered with OK.
            return r.prompt.startsWith(QStringLiteral("印刷を")) ? answer : int16_t(modal::vbOK);
        });
        bool seen = false;
        // After the window's own drawing, while the cancel window is still up.
        QObject::connect(dialog, &lp::frmPr01::CmdPrStart, [&] {
            // Found as a child of the dialog, and only now: it is gone once the print has ended,
            // as checked further down.
            auto* cancelWindow = dialog->findChild<QDialog*>("frmCancel");
            ASSERT_NE(cancelWindow, nullptr);
            seen = cancelWindow->isVisible();
            EXPECT_EQ(cancelWindow->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(cancelWindow->findChild<QLabel*>("lbl")->text(), QString::fromUtf8(c.label));
            auto* button = cancelWindow->findChild<QPushButton*>("cmdCancel");
            EXPECT_EQ(button->text(), QString::fromUtf8(c.cancel));
            answer = modal::vbNo;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(cancelWindow->isVisible()) << "No leaves it";
            // A No must neither close the window nor send the signal. Only after this does the Yes
            // show that the signal comes once.
            EXPECT_EQ(cancelFlags, 0);
            answer = modal::vbYes;
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_FALSE(cancelWindow->isVisible()) << "Yes closes it";
            EXPECT_EQ(cancelFlags, 1);
        });
        QTimer closer;
        // Needed for the preview row, whose click would otherwise wait in the modal preview. In
        // the printing row no preview appears and the timer finds nothing to close.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (shown && shown->inherits("common::frmPreViewMain")) shown->close();
        });
        closer.start(20);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(c.button)),
                          Qt::LeftButton);
        closer.stop();
        modal::SetMsgBoxAnswerer({});
        // The expectations in the signal's handler count only if it ran. Without this the test
        // would pass when the signal never came.
        EXPECT_TRUE(seen);
        int questions = 0;
        for (const auto& r : asked) {
            if (r.prompt != QStringLiteral("印刷をキャンセルします。よろしいですか？")) continue;
            ++questions;
            EXPECT_EQ(r.title, QStringLiteral("印刷中止確認ﾒｯｾｰｼﾞ"));
            // The low four bits hold the set of buttons and the higher ones the icon and other
            // options, so the mask compares the buttons alone.
            EXPECT_EQ(r.buttons & 0xF, modal::vbYesNo);
        }
        EXPECT_EQ(questions, 2) << "asked at each click";
        // Only this row writes a file. The page must hold its total even though Yes was answered
        // during the print.
        if (QLatin1String(c.button) == QLatin1String("cmdPR_0"))
            EXPECT_NE(pdftext::read(pdf).find(QStringLiteral("[返済総額]")), nullptr)
                << "the page is printed whole";
        EXPECT_EQ(dialog->findChild<QDialog*>("frmCancel"), nullptr) << "released after the print";
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    }
}

// The loan windows, the pad, the print dialog and its cancel window have fixed borders: the
// family cannot resize or maximise them.
TEST(LoanWindows, EveryLoanWindowKeepsItsSize)
{
    // Equal minimum and maximum sizes prevent resizing, and the window flags take away the sizing
    // border and the maximise button. Both are asked for, as either one alone could be lost
    // without the other.
    const auto fixed = [](const QWidget* w) {
        return w->minimumSize() == w->maximumSize() && w->size() == w->minimumSize() &&
               (w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint) &&
               !(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    };
    TestOwner owner(generalLoan());
    Boxes boxes;
    lp::frmLoan02 input(owner);
    input.show();
    EXPECT_TRUE(fixed(&input)) << input.width() << "x" << input.height();
    lp::frmLoan03 result(owner);
    result.show();
    EXPECT_TRUE(fixed(&result)) << result.width() << "x" << result.height();
    QTemporaryDir dir;
    lp::frmNumpad pad(dir.filePath(QStringLiteral("life.ini")));
    pad.setTextLen(5);
    pad.show();
    EXPECT_TRUE(fixed(&pad)) << pad.width() << "x" << pad.height();

    platform::printer::systemPrinter().setOutputPdf(
        platform::testing::makeTempFolder(QStringLiteral("loan")) + QStringLiteral("size.pdf"));
    auto* dialog = openPrintDialog(result);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(fixed(dialog)) << dialog->width() << "x" << dialog->height();
    // The cancel window exists only during the print, so it is measured from the signal and the
    // result kept here. It stays false if the signal never comes or the window is not found, which
    // fails the test too.
    bool cancelFixed = false;
    QObject::connect(dialog, &lp::frmPr01::CmdPrStart, [&] {
        if (auto* cancelWindow = dialog->findChild<QDialog*>("frmCancel"))
            cancelFixed = fixed(cancelWindow);
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    EXPECT_TRUE(cancelFixed);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
}

namespace {

// Esc as the family presses it: to the focused control of the active window.
void pressEscape(QWidget& window)
{
    // Keys go to the focused control, and there is one only while the window is active, so the
    // activation is awaited before the focus is asked for.
    QApplication::setActiveWindow(&window);
    QTRY_VERIFY(window.isActiveWindow());
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(to, Qt::Key_Escape);
}

}  // namespace

// Esc closes the input window, the result window and the print dialog as their close boxes do:
// each still tells its owner, so the design sheet and the result window are enabled again.
TEST(LoanWindows, EscapeClosesEveryLoanWindowAsItsCloseBoxDoes)
{
    TestOwner owner(generalLoan());
    lp::frmLoan02 input(owner);
    input.show();
    pressEscape(input);
    EXPECT_FALSE(input.isVisible());
    // Esc reports 0, apart from the 1 of the cancel button and the 2 of an accepted loan.
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{0});
    EXPECT_TRUE(QFile::exists(owner.lifeIniFile())) << "its place is written";

    lp::frmLoan03 result(owner);
    result.show();
    auto* dialog = openPrintDialog(result);
    ASSERT_NE(dialog, nullptr);
    // Shows that the dialog did disable the result window, without which the check after Esc would
    // say nothing.
    EXPECT_FALSE(result.isEnabled());
    pressEscape(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(result.isEnabled()) << "the result window takes input again";

    // Possible only now: while the dialog was open the result window was disabled and took no
    // keys. It then reports 0, as no button was pressed.
    pressEscape(result);
    EXPECT_FALSE(result.isVisible());
    EXPECT_EQ(owner.resultButtons, std::vector<uint8_t>{0});
}
