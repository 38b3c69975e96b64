/*
 * Lets the user enter the terms of one loan and hands them over for calculation. The constructor
 * builds the boxes, attaches their limits and number readers, and ends with Form_Load, which fits
 * the captions to the kind of loan and fills the boxes from the owner's setting. Pressing 計算
 * gathers the raw texts and has them checked; a refusal leaves the window open, otherwise it
 * closes. Cancel, Esc, the close box and a successful calculation all end in closeEvent, which
 * saves the window's place and reports the result code to the owner once. The owner is held by
 * reference and must outlive the window.
 */
#include "lifeplanner/loan/frmLoan02.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/loan/LoanOwner.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {
namespace {

// Loading and saving the window's place must use the same section, or the stored place is not
// found again.
const QString kSection = QStringLiteral("Loan");
// The least size of the window in twips; the constructor enlarges it when the layout asks for
// more.
constexpr int kWidthTwips = 6630;
constexpr int kHeightTwips = 6165;

// Gives only the look and the object name. The byte limit and the number reader are attached at
// the end of the constructor, so a new box needs an entry in both lists there.
QLineEdit* numberBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// Each entry carries its month as data, and なし carries 0. It must stay the last entry, because
// selectMonth falls back to the end of the list.
QComboBox* monthList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int month = 1; month <= 12; ++month) list->addItem(QString::number(month), month);
    list->addItem(QStringLiteral("なし"), 0);
    return list;
}

// Month 6 selects index 5 and month 0 finds なし at index 12. A value outside 0 to 12 is not found
// and also ends at なし.
void selectMonth(QComboBox* list, int month)
{
    const int index = list->findData(month);
    list->setCurrentIndex(index >= 0 ? index : list->count() - 1);
}

QString numberText(float value) { return platform::vb::SingleToString(value); }

}  // namespace

// The order matters: widgets first, then limits and readers, then connections, then the size, and
// Form_Load last because it writes to nearly all of them.
frmLoan02::frmLoan02(LoanOwner& owner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      m_owner(owner)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("ローンシミュレーション"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));

    auto* grid = new QGridLayout(this);
    imgSeal = new QLabel(this);
    imgSeal->setObjectName(QStringLiteral("imgSeal"));
    imgSeal->setFixedSize(32, 32);
    lblSeal = new QLabel(this);
    lblSeal->setObjectName(QStringLiteral("lblSeal"));
    lblSeal->setWordWrap(true);
    auto* sealRow = new QHBoxLayout;
    sealRow->addWidget(imgSeal);
    sealRow->addWidget(lblSeal, 1);
    grid->addLayout(sealRow, 0, 0, 1, 4);

    int row = 1;
    // Places one caption, field and unit, then moves on to the next grid row through the captured
    // counter. The caption label is returned so that those whose wording depends on the kind of
    // loan can be kept; a null unit leaves the third column empty.
    const auto addRow = [&](const QString& caption, QWidget* field, QWidget* unit) {
        auto* label = new QLabel(caption, this);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        if (unit) grid->addWidget(unit, row, 2);
        ++row;
        return label;
    };

    txtYear = numberBox(this, "txtYear");
    cboMonth = monthList(this, QStringLiteral("cboMonth"));
    // Year and month share one field, so they sit in a box of their own and fill a single grid
    // cell.
    auto* startBox = new QWidget(this);
    auto* startRow = new QHBoxLayout(startBox);
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->addWidget(txtYear);
    startRow->addWidget(new QLabel(QStringLiteral("年"), startBox));
    startRow->addWidget(cboMonth);
    addRow(QStringLiteral("返済開始年月"), startBox, new QLabel(QStringLiteral("月"), this));

    txtKounyuKingaku = numberBox(this, "txtKounyuKingaku");
    addRow(QStringLiteral("購入金額"), txtKounyuKingaku, new QLabel(QStringLiteral("万円"), this));
    txtAtamakin = numberBox(this, "txtAtamakin");
    addRow(QStringLiteral("自己資金"), txtAtamakin, new QLabel(QStringLiteral("万円"), this));
    // A label rather than a box, since the borrowed amount is derived from the two amounts above
    // and is not typed.
    lblKingaku = new QLabel(this);
    lblKingaku->setObjectName(QStringLiteral("lblKingaku"));
    lblKingaku->setFrameShape(QFrame::Box);
    lblKingaku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addRow(QStringLiteral("借入金額"), lblKingaku, new QLabel(QStringLiteral("万円"), this));

    txtKikan = numberBox(this, "txtKikan");
    lblKikanUnit = new QLabel(QStringLiteral("年"), this);
    lblKikanUnit->setObjectName(QStringLiteral("lblKikanUnit"));
    lblKikan = addRow(QStringLiteral("返済期間（年単位）"), txtKikan, lblKikanUnit);
    lblKikan->setObjectName(QStringLiteral("lblKikan"));

    txtBonusMoney = numberBox(this, "txtBonusMoney");
    addRow(QStringLiteral("ボーナス返済額（年）"), txtBonusMoney,
           new QLabel(QStringLiteral("万円"), this));

    auto* bonusBox = new QWidget(this);
    auto* bonusRow = new QHBoxLayout(bonusBox);
    bonusRow->setContentsMargins(0, 0, 0, 0);
    // The array counts from 0 while the object names count from 1, as with the rates and the radio
    // buttons.
    for (int i = 0; i < 2; ++i) {
        cboBonusMonth[i] = monthList(bonusBox, QStringLiteral("cboBonusMonth_%1").arg(i + 1));
        bonusRow->addWidget(cboBonusMonth[i]);
        bonusRow->addWidget(new QLabel(QStringLiteral("月"), bonusBox));
    }
    addRow(QStringLiteral("ボーナス返済月"), bonusBox, nullptr);

    txtRate[0] = numberBox(this, "txtRate_1");
    lblRate1 = addRow(QStringLiteral("金利（当初10年まで）"), txtRate[0],
                      new QLabel(QStringLiteral("％として計算"), this));
    lblRate1->setObjectName(QStringLiteral("lblRate_1"));
    txtRate[1] = numberBox(this, "txtRate_2");
    lblRate2Unit = new QLabel(QStringLiteral("％として計算"), this);
    lblRate2 = addRow(QStringLiteral("金利（11年以降）"), txtRate[1], lblRate2Unit);
    lblRate2->setObjectName(QStringLiteral("lblRate_2"));

    // Radio buttons exclude each other among those with the same parent, so the pair gets a parent
    // of its own.
    auto* howBox = new QWidget(this);
    auto* howRow = new QHBoxLayout(howBox);
    howRow->setContentsMargins(0, 0, 0, 0);
    optHow[0] = new QRadioButton(QStringLiteral("元利均等返済"), howBox);
    optHow[0]->setObjectName(QStringLiteral("optHow_1"));
    optHow[1] = new QRadioButton(QStringLiteral("元金均等返済"), howBox);
    optHow[1]->setObjectName(QStringLiteral("optHow_2"));
    // The starting choice, which stays in force when the stored Kind is neither 1 nor 2.
    optHow[0]->setChecked(true);
    howRow->addWidget(optHow[0]);
    howRow->addWidget(optHow[1]);
    addRow(QStringLiteral("返済方法"), howBox, nullptr);

    auto* cmdKeisan = new QPushButton(QStringLiteral("計算"), this);
    cmdKeisan->setObjectName(QStringLiteral("cmdKeisan"));
    // Enter in a box starts the calculation.
    cmdKeisan->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdKeisan);
    buttons->addWidget(cmdCancel);
    // The counter already points past the last field, so the buttons land below every row added
    // above.
    grid->addLayout(buttons, row, 0, 1, 4);
    grid->setColumnStretch(1, 1);

    // Byte counts in CP932, as the boxes limit what is typed. Every box holds a number: the
    // full-width digits an input method types and thousands separators are taken as digits.
    common::basApi::SubLimitNumber(txtYear, 4);
    common::basApi::SubLimitNumber(txtKounyuKingaku, 6);
    common::basApi::SubLimitNumber(txtAtamakin, 6);
    common::basApi::SubLimitNumber(txtKikan, 3);
    // The bonus box has no limit of its own in the input window's design; six bytes keep its
    // value and its product with the period inside 32 bits.
    common::basApi::SubLimitNumber(txtBonusMoney, 6);
    common::basApi::SubLimitNumber(txtRate[0], 5);
    common::basApi::SubLimitNumber(txtRate[1], 5);
    // Each reads through the suite's number reader: amounts, years and periods are whole
    // amounts, the rates decimals whose comma is the point; what is no number is refused.
    namespace number = common::numberbox;
    number::SubNumberBox(txtYear, QStringLiteral("返済開始年"), number::NumberKind::Whole);
    number::SubNumberBox(txtKounyuKingaku, QStringLiteral("購入金額"), number::NumberKind::Whole);
    number::SubNumberBox(txtAtamakin, QStringLiteral("自己資金"), number::NumberKind::Whole);
    number::SubNumberBox(txtKikan, QStringLiteral("返済期間"), number::NumberKind::Whole);
    number::SubNumberBox(txtBonusMoney, QStringLiteral("ボーナス返済額"),
                         number::NumberKind::Whole);
    number::SubNumberBox(txtRate[0], QStringLiteral("金利"), number::NumberKind::Decimal);
    number::SubNumberBox(txtRate[1], QStringLiteral("１１年目からの金利"),
                         number::NumberKind::Decimal);

    // Both amounts refresh the borrowed amount with each change, typed or set by SubFill.
    connect(txtKounyuKingaku, &QLineEdit::textChanged, this, &frmLoan02::SubShowBorrowed);
    connect(txtAtamakin, &QLineEdit::textChanged, this, &frmLoan02::SubShowBorrowed);
    connect(cmdKeisan, &QPushButton::clicked, this, &frmLoan02::cmdKeisan_Click);
    // The code is set before close, because closeEvent passes it on. Cancel gives 1, an accepted
    // calculation 2, and Esc or the close box leaves the initial 0.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_resultCode = 1;
        close();
    });

    // The size is settled before Form_Load hides the second rate's row, so a general loan gets no
    // smaller window for having one row less.
    const QRect size = common::ui::twipsRect(0, 0, kWidthTwips, kHeightTwips);
    // A fixed border: the family can neither resize nor maximise the window.
    setFixedSize(size.size().expandedTo(sizeHint()));
    Form_Load();
}

// Adapts the wording to the kind of loan before filling the boxes. A kind other than 1 or 2 keeps
// the texts set by the constructor, which are the housing captions under the general title.
void frmLoan02::Form_Load()
{
    const LoanSetting& loan = m_owner.loanSetting();
    if (loan.RoonKind == 1) {
        setWindowTitle(QStringLiteral("住宅ローンシミュレーション"));
        lblKikan->setText(QStringLiteral("返済期間（年単位）"));
        lblKikanUnit->setText(QStringLiteral("年"));
        lblRate1->setText(QStringLiteral("金利（当初10年まで）"));
    } else if (loan.RoonKind == 2) {
        setWindowTitle(QStringLiteral("ローンシミュレーション"));
        lblKikan->setText(QStringLiteral("返済期間（月単位）"));
        lblKikanUnit->setText(QStringLiteral("ヶ月"));
        lblRate1->setText(QStringLiteral("金利"));
        // The row is hidden, not removed: SubFill still fills the second rate and texts() still
        // reads it.
        lblRate2->hide();
        lblRate2Unit->hide();
        txtRate[1]->hide();
    }
    // A picture that cannot be loaded gives a null pixmap. The label is then left empty instead of
    // scaling nothing.
    const QPixmap picture(m_owner.stickerPicture().trimmed());
    imgSeal->setPixmap(picture.isNull() ? QPixmap()
                                        : picture.scaled(imgSeal->size(), Qt::KeepAspectRatio));
    lblSeal->setText(QStringLiteral("「") + m_owner.stickerName() +
                     QStringLiteral("」のローンシミュレーションをおこないます"));
    SubFill();
}

// Copies the owner's setting into the boxes without changing the setting.
void frmLoan02::SubFill()
{
    const LoanSetting& loan = m_owner.loanSetting();
    txtYear->setText(QString::number(loan.StartYear));
    // A start month of 0 means not set and becomes January. Passed on as it is, it would select
    // なし, which the bonus months need but a start date does not.
    selectMonth(cboMonth, loan.StartMonth == 0 ? 1 : loan.StartMonth);
    txtKounyuKingaku->setText(numberText(loan.KounyuKingaku));
    txtAtamakin->setText(numberText(loan.Atamakin));
    // setText sends no change signal when the text stays the same, so the borrowed amount is shown
    // by a direct call as well.
    SubShowBorrowed();
    txtKikan->setText(QString::number(loan.Kikan));
    txtBonusMoney->setText(QString::number(loan.BonusMoney));
    for (int i = 0; i < 2; ++i) {
        selectMonth(cboBonusMonth[i], loan.BounsMonth[i]);
        txtRate[i]->setText(numberText(loan.Rate[i]));
    }
    // The test also guards the index: a Kind of 0 would address optHow[-1].
    if (loan.Kind == 1 || loan.Kind == 2) optHow[loan.Kind - 1]->setChecked(true);
}

// Each amount is rounded to a whole number before the subtraction, so the label shows a whole
// difference: 3000 and 500 give 2500. A down payment above the purchase shows as a negative
// amount.
void frmLoan02::SubShowBorrowed()
{
    const double purchase = platform::vb::Round(FncLoanNumber(txtKounyuKingaku->text()));
    const double down = platform::vb::Round(FncLoanNumber(txtAtamakin->text()));
    lblKingaku->setText(platform::vb::DoubleToString(purchase - down));
}

// Collects the input as typed, since reading and judging the numbers is left to FncLoanInputCheck.
// Months come from the entries' data, so なし arrives as 0, and how uses the same 1 and 2 as the
// setting's Kind.
LoanInputTexts frmLoan02::texts() const
{
    LoanInputTexts t;
    t.year = txtYear->text();
    t.month = cboMonth->currentData().toInt();
    t.purchase = txtKounyuKingaku->text();
    t.downPayment = txtAtamakin->text();
    t.period = txtKikan->text();
    t.bonusMoney = txtBonusMoney->text();
    t.bonusMonth1 = cboBonusMonth[0]->currentData().toInt();
    t.bonusMonth2 = cboBonusMonth[1]->currentData().toInt();
    t.rate1 = txtRate[0]->text();
    t.rate2 = txtRate[1]->text();
    t.how = optHow[0]->isChecked() ? 1 : 2;
    return t;
}

void frmLoan02::cmdKeisan_Click()
{
    // An empty text means the input was accepted. Any other text is the message to show, and the
    // return keeps the window open with the boxes untouched.
    const QString refusal = FncLoanInputCheck(texts(), m_owner.loanSetting(), m_owner.sheetYears());
    if (!refusal.isEmpty()) {
        common::basModalShow::FncMsgBox(refusal, common::basModalShow::vbExclamation,
                                        QStringLiteral("メッセージ"));
        return;
    }
    m_resultCode = 2;
    close();
}

// Runs its placing once. Later shows, after hiding for instance, leave the window where the user
// has put it.
void frmLoan02::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    // Without a stored place the window's bottom-right corner sits on the main window's.
    int32_t top = 0, left = 0;
    if (QWidget* main = m_owner.mainWindow()) {
        const double tpp = common::ui::twipsPerPixel();
        const QRect frame = main->frameGeometry();
        // Pixels are turned into twips for the loader. With the main window's right edge at 1100
        // and this one 450 wide, left is 650 pixels, or 9750 twips at 15 per pixel. With no main
        // window both values stay 0.
        left = int32_t(std::lround((frame.x() + frame.width() - frameGeometry().width()) * tpp));
        top = int32_t(std::lround((frame.y() + frame.height() - frameGeometry().height()) * tpp));
    }
    common::basUniChgAnsi::SubLoadFormPos(this, kSection, top, left, 0, 0, m_owner.lifeIniFile());
}

void frmLoan02::closeEvent(QCloseEvent* event)
{
    // Set before anything else, so that a further close or the reject made by the base class
    // cannot save the place or tell the owner a second time.
    if (!m_closed) {
        m_closed = true;
        common::basUniChgAnsi::SubSaveFormPos(this, kSection, m_owner.lifeIniFile());
        m_owner.LoanInputClosed(m_resultCode);
    }
    QDialog::closeEvent(event);
}

// QDialog's own close handler calls reject while the window is visible. By then m_closed is set,
// so the call reaches QDialog::reject and hides the window; calling close again at that point
// would leave it open.
void frmLoan02::reject()
{
    if (m_closed)
        QDialog::reject();
    else
        close();
}

}  // namespace lifeplanner
