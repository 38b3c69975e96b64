/*
 * Asks for a ledger's name and the first day of its fiscal year, and shows the last day that
 * follows from it. The first show copies the caller's properties into the widgets; from then on
 * the widgets' signals write changes back to the members the getters read. A flag mutes the date
 * handlers while code fills the lists. A change of year, month or day ends in one step that cuts
 * the day and recomputes the end.
 */
#include "suiteutil/backup/frmRecovKakeiName.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "suiteutil/backup/BackupMessages.h"

namespace suiteutil::backup {

frmRecovKakeiName::frmRecovKakeiName(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecovKakeiName"));
    setWindowTitle(QStringLiteral("初期設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(lblTitle);

    fraKakeiName = new QGroupBox(this);
    fraKakeiName->setObjectName(QStringLiteral("fraKakeiName"));
    auto* nameRow = new QHBoxLayout(fraKakeiName);
    lblKakeiName = new QLabel(QStringLiteral("家計簿名"), fraKakeiName);
    lblKakeiName->setObjectName(QStringLiteral("lblKakeiName"));
    // The ledger's own name can stand in this label, so characters such as < and & must show as
    // typed, not be read as rich text.
    lblKakeiName->setTextFormat(Qt::PlainText);
    txtKakeiName = new QLineEdit(fraKakeiName);
    txtKakeiName->setObjectName(QStringLiteral("txtKakeiName"));
    nameRow->addWidget(lblKakeiName);
    nameRow->addWidget(txtKakeiName);
    layout->addWidget(fraKakeiName);

    fra1 = new QGroupBox(QStringLiteral("家計簿の会計年度"), this);
    fra1->setObjectName(QStringLiteral("fra_1"));
    auto* grid = new QGridLayout(fra1);
    lblNendo = new QLabel(fra1);
    lblNendo->setObjectName(QStringLiteral("lblNendo"));
    lblNendo->setWordWrap(true);
    grid->addWidget(lblNendo, 0, 0, 1, 6);
    CmbNen = new QComboBox(fra1);
    CmbNen->setObjectName(QStringLiteral("CmbNen"));
    for (int i = 0; i < 2; ++i) {
        cmbDate[i] = new QComboBox(fra1);
        cmbDate[i]->setObjectName(QStringLiteral("cmbDate_%1").arg(i));
    }
    grid->addWidget(CmbNen, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("年"), fra1), 1, 1);
    grid->addWidget(cmbDate[0], 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("月"), fra1), 1, 3);
    grid->addWidget(cmbDate[1], 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("日から"), fra1), 1, 5);
    const QString units[3] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日まで")};
    for (int i = 0; i < 3; ++i) {
        txtLimit[i] = new QLineEdit(fra1);
        txtLimit[i]->setObjectName(QStringLiteral("txtLimit_%1").arg(i));
        txtLimit[i]->setReadOnly(true);
        grid->addWidget(txtLimit[i], 2, i * 2);
        grid->addWidget(new QLabel(units[i], fra1), 2, i * 2 + 1);
    }
    layout->addWidget(fra1);
    lbl8 = new QLabel(QStringLiteral("「初期設定」で後からの変更が可能です"), this);
    lbl8->setObjectName(QStringLiteral("lbl_8"));
    lbl8->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    layout->addWidget(lbl8);
    Btn0 = new QPushButton(QStringLiteral("OK"), this);
    Btn0->setObjectName(QStringLiteral("Btn_0"));
    layout->addWidget(Btn0, 0, Qt::AlignHCenter);

    connect(Btn0, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(txtKakeiName, &QLineEdit::textChanged, this, [this](const QString& t) { m_name = t; });
    // activated also fires when the entry already shown is picked, currentIndexChanged on a change
    // of entry. Picking the other year runs the handler twice, and the second run comes to the
    // same values.
    connect(CmbNen, &QComboBox::activated, this, &frmRecovKakeiName::onYearChosen);
    connect(CmbNen, &QComboBox::currentIndexChanged, this, &frmRecovKakeiName::onYearChosen);
    connect(cmbDate[0], &QComboBox::currentIndexChanged, this, [this] { onDateChosen(0); });
    connect(cmbDate[1], &QComboBox::currentIndexChanged, this, [this] { onDateChosen(1); });
}

// Splits a yyyymmdd number: 20080401 gives 2008, then 200804 % 100 = 4, then 1. Below 1 the year
// comes from m_nendo, so setPNendo must be called first. Month and day are not checked here;
// load() bounds them.
void frmRecovKakeiName::setPSdate(int32_t ymd)
{
    if (ymd < 1) {
        m_year = m_nendo;
        m_month = 1;
        m_day = 1;
        return;
    }
    m_year = ymd / 10000;
    m_month = (ymd / 100) % 100;
    m_day = ymd % 100;
}

void frmRecovKakeiName::showEvent(QShowEvent* event)
{
    // The constructor runs before the properties are set, so filling waits for the first show. A
    // later show keeps the lists, the answer and the position.
    if (!m_loaded) {
        load();
        // Sized to what the mode shows (without the fiscal year shorter by its frame, the note
        // and OK moved up), then in the middle of the screen, not over the window that asks.
        layout()->activate();
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void frmRecovKakeiName::load()
{
    m_loaded = true;
    // Adding the first item to an empty list selects it and emits currentIndexChanged. Unmuted,
    // that would overwrite m_month, m_day and m_year before the lines below read them.
    m_filling = true;
    for (int m = 1; m <= 12; ++m) cmbDate[0]->addItem(QString::number(m));
    for (int d = 1; d <= 31; ++d) cmbDate[1]->addItem(QString::number(d));
    txtKakeiName->setText(m_name);
    if (m_nameEdit == 1) {
        lblTitle->setText(QStringLiteral("作成する家計簿の名前、年度開始日を指定してください"));
        fraKakeiName->setTitle(QStringLiteral("家計簿の名前(全角10文字以内)"));
        lblKakeiName->setText(QStringLiteral("家計簿名"));
    } else {
        txtKakeiName->setEnabled(false);
        txtKakeiName->hide();
        lblTitle->setText(QStringLiteral("リカバリした家計簿の年度開始日を指定してください"));
        fraKakeiName->setTitle(QStringLiteral("家計簿の名前"));
        lblKakeiName->setText(m_name);
    }
    // 0 shows the date but locks it, 2 hides it and replaces the title set above, other values
    // leave it open. The lists are filled in each case, so pSdate() answers even when nobody can
    // choose.
    if (m_dateEdit == 0) {
        CmbNen->setEnabled(false);
        for (QComboBox* c : cmbDate) c->setEnabled(false);
        for (QLineEdit* t : txtLimit) t->setEnabled(false);
    } else if (m_dateEdit == 2) {
        lblTitle->setText(QStringLiteral("リカバリした家計簿の名前を指定してください"));
        fra1->hide();
    }
    CmbNen->addItem(QString::number(m_nendo - 1));
    CmbNen->addItem(QString::number(m_nendo));
    // A start year outside the two offered is shown as the nearer one.
    CmbNen->setCurrentIndex(m_year <= m_nendo - 1 ? 0 : 1);
    // Takes back the year really shown: for data year 2008, a start year of 2005 becomes 2007.
    m_year = CmbNen->currentText().toInt();
    cmbDate[0]->setCurrentIndex(qBound(1, m_month, 12) - 1);
    cmbDate[1]->setCurrentIndex(qBound(1, m_day, 31) - 1);
    m_filling = false;
    // The signals were muted, so this call does their work: it cuts a day such as 31 April to 30
    // and fills in the end date.
    onDateChosen(1);
    lblNendo->setText(QStringLiteral("リカバリした ") + QString::number(m_nendo) +
                      QStringLiteral("年度データの年度開始日を指定してください。"));
    common::basApi::SubLimitText(txtKakeiName, 20);
    // A ledger's name is typed in Japanese: the input method is on in its box.
    common::basApi::SubImeMode(txtKakeiName, 1);
    if (m_nameEdit == 1)
        txtKakeiName->setFocus();
    else
        CmbNen->setFocus();
}

void frmRecovKakeiName::onYearChosen(int)
{
    if (m_filling) return;
    m_year = CmbNen->currentText().toInt();
    // 29 February taken into a year that has none is cut to the 28th, as a day change cuts it.
    onDateChosen(1);
}

void frmRecovKakeiName::onDateChosen(int which)
{
    if (m_filling) return;
    const int y = CmbNen->currentText().toInt();
    const int m = cmbDate[0]->currentText().toInt();
    int d = cmbDate[1]->currentText().toInt();
    // A day past the month's end is cut to it, whichever list changed, so the answer is always
    // a real date.
    const int last = QDate(y, m, 1).daysInMonth();
    if (d > last) {
        d = last;
        // Keeps setCurrentIndex from calling this handler again. The cut is lasting: 31 January
        // moved to April gives 30, and back in January it stays 30.
        m_filling = true;
        cmbDate[1]->setCurrentIndex(d - 1);
        m_filling = false;
    }
    if (which == 0 || which == 1) {
        m_month = m;
        m_day = d;
    }
    showEnd();
}

void frmRecovKakeiName::showEnd()
{
    const QDate start(CmbNen->currentText().toInt(), cmbDate[0]->currentText().toInt(),
                      cmbDate[1]->currentText().toInt());
    if (!start.isValid()) return;
    // The day before the same date a year later, counted from the first of that month because the
    // date itself may not exist. 1 April 2008 gives 1 April 2009 minus 1 day, 31 March; 29
    // February 2008 gives 1 February 2009 plus 27 days, 28 February.
    const QDate end = QDate(start.year() + 1, start.month(), 1).addDays(start.day() - 2);
    txtLimit[0]->setText(QString::number(end.year()));
    txtLimit[1]->setText(QString::number(end.month()));
    txtLimit[2]->setText(QString::number(end.day()));
}

// OK, the close button and Esc (through QDialog::reject) all end here, so none gets past a blank
// name while the name can be edited.
void frmRecovKakeiName::done(int result)
{
    if (txtKakeiName->text().trimmed().isEmpty() && m_nameEdit == 1) {
        common::basModalShow::FncMsgBox(msg::kNameRequired);
        txtKakeiName->setFocus();
        return;
    }
    QDialog::done(result);
}

void frmRecovKakeiName::closeEvent(QCloseEvent* event)
{
    // Ignored because done() may refuse; it hides the dialog itself once the name passes.
    event->ignore();
    done(QDialog::Accepted);
}

}  // namespace suiteutil::backup
