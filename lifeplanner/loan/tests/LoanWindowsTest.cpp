#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "lifeplanner/loan/LoanOwner.h"
#include "lifeplanner/loan/frmLoan02.h"

namespace lp = lifeplanner;
namespace modal = common::basModalShow;

namespace {

class TestOwner : public lp::LoanOwner
{
public:
    lp::LoanSetting loan;
    QTemporaryDir dir;
    std::vector<int16_t> inputCodes;
    std::vector<uint8_t> resultButtons;
    std::vector<std::vector<int32_t>> transfers;

    lp::LoanSetting& loanSetting() override { return loan; }
    QString lifeIniFile() const override { return dir.filePath(QStringLiteral("life.ini")); }
    QString stickerName() const override { return QStringLiteral("マイホーム購入"); }
    QString stickerPicture() const override { return dir.filePath(QStringLiteral("none.bmp")); }
    QWidget* mainWindow() const override { return nullptr; }
    void LoanInputClosed(int16_t code) override { inputCodes.push_back(code); }
    void LoanResultClosed(uint8_t button) override { resultButtons.push_back(button); }
    void CmdTenki(const std::vector<int32_t>& yearly) override { transfers.push_back(yearly); }
};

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

void typeInto(QWidget& window, const char* name, const QString& text)
{
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->selectAll();
    QTest::keyClicks(box, text);
}

}  // namespace

TEST(LoanInputWindow, TypedHousingLoanIsCheckedStoredAndReported)
{
    TestOwner owner;
    owner.loan.RoonKind = 1;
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
    typeInto(window, "txtKounyuKingaku", QStringLiteral("1234567"));  // six bytes at most
    EXPECT_EQ(window.findChild<QLineEdit*>("txtKounyuKingaku")->text(), QStringLiteral("123456"));
    typeInto(window, "txtKounyuKingaku", QStringLiteral("3000"));

    auto* keisan = window.findChild<QPushButton*>("cmdKeisan");
    QTest::mouseClick(keisan, Qt::LeftButton);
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
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{2});
    EXPECT_EQ(owner.loan.BonusGankin, 350);
    EXPECT_EQ(owner.loan.Kikan, 35);
    EXPECT_FLOAT_EQ(owner.loan.Rate[1], 3.0f);
    EXPECT_EQ(owner.loan.BounsMonth, (std::array<int16_t, 2>{12, 6}));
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
    EXPECT_FALSE(window.findChild<QLineEdit*>("txtRate_2")->isVisible());
    EXPECT_EQ(window.findChild<QComboBox*>("cboBonusMonth_1")->currentText(),
              QStringLiteral("なし"));
    QTest::mouseClick(window.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(owner.inputCodes, std::vector<int16_t>{1});
    EXPECT_EQ(owner.loan.Kikan, 60);
}
