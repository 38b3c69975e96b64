/*
 * Asks for a base amount in units of 10,000 yen, a span of years and a rate, checks them and hands
 * them to the opener. The grid number, sheet name, column, plan start and position file must be
 * set before the first show, because formLoad runs just once. A calculation stores rate, end year
 * and amount in members and emits CmdClick with 2 and the start year; cancelling emits 1. The
 * amount can also come from a ledger window, and the dialog stays disabled while that is open.
 */
#include "lifeplanner/money/frmKeisan.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/NumberBox.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/money/frmKakeibo.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {

namespace box = common::basModalShow;
namespace vb = platform::vb;

frmKeisan::frmKeisan(QWidget* owner) : QDialog(owner)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("計算"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(9.75);
    setFont(f);
    const auto edit = [this](const char* name, int length) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(length);
        e->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhPreferLatin);
        e->installEventFilter(this);
        return e;
    };
    lblKind = new QLabel(QStringLiteral("収  入"), this);
    lblKind->setObjectName(QStringLiteral("lblKind"));
    lblSheetNm = new QLabel(this);
    lblSheetNm->setObjectName(QStringLiteral("lblSheetNm"));
    lblRate = new QLabel(QStringLiteral("上昇率"), this);
    lblRate->setObjectName(QStringLiteral("lblRate"));
    // Five typed digits; an amount taken from the ledger data may be longer.
    txtKingaku = edit("txtKingaku", 32767);
    txtYearStart = edit("txtYearStart", 4);
    txtYearStart->setAlignment(Qt::AlignCenter);
    txtYearEnd = edit("txtYearEnd", 4);
    txtRate = edit("txtRate", 3);
    namespace number = common::numberbox;
    number::SubNumberBox(txtKingaku, QStringLiteral("基準額"), number::NumberKind::Whole);
    number::SubNumberBox(txtYearStart, QStringLiteral("開始年"), number::NumberKind::Whole);
    number::SubNumberBox(txtYearEnd, QStringLiteral("終了年"), number::NumberKind::Whole);
    number::SubNumberBox(txtRate, lblRate->text(), number::NumberKind::Decimal);
    cmdKeisan = new QPushButton(QStringLiteral("計算"), this);
    cmdKeisan->setObjectName(QStringLiteral("cmdKeisan"));
    cmdKakeibo = new QPushButton(QStringLiteral("家計簿デ－タ"), this);
    cmdKakeibo->setObjectName(QStringLiteral("cmdKakeibo"));
    cmdCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter is used to step from box to box, so no button may take it as the dialog's default.
    for (QPushButton* b : {cmdKeisan, cmdKakeibo, cmdCancel}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    const auto line = [layout](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        for (QWidget* w : widgets) row->addWidget(w);
        row->addStretch(1);
        layout->addLayout(row);
    };
    line({lblKind, lblSheetNm, new QLabel(QStringLiteral("を"), this)});
    line({new QLabel(QStringLiteral("基準額"), this), txtKingaku,
          new QLabel(QStringLiteral("万円で"), this)});
    line({txtYearStart, new QLabel(QStringLiteral("年から"), this), txtYearEnd,
          new QLabel(QStringLiteral("年まで"), this)});
    line({lblRate, txtRate, new QLabel(QStringLiteral("%で計算します"), this)});
    line({cmdKeisan, cmdKakeibo, cmdCancel});

    connect(cmdKeisan, &QPushButton::clicked, this, &frmKeisan::cmdKeisan_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmKeisan::cmdCancel_Click);
    connect(cmdKakeibo, &QPushButton::clicked, this, &frmKeisan::openLedger);
}

void frmKeisan::showEvent(QShowEvent* event)
{
    if (!m_loaded) formLoad();
    QDialog::showEvent(event);
    txtKingaku->setFocus();
}

void frmKeisan::formLoad()
{
    m_loaded = true;
    // The size must be settled first, since width() goes into the default place, where the
    // dialog's right edge lines up with the main form's. A main form at x 100 and 1000 wide puts a
    // 300 wide dialog at 800.
    adjustSize();
    int32_t top = 0, left = 0;
    if (QWidget* main = basLifeMain::MainForm()) {
        top = platform::ui::pixelsToTwipsY(main->y());
        left = platform::ui::pixelsToTwipsX(main->x() + main->width() - width());
    }
    if (!m_iniFile.isEmpty())
        common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("keisan"), top, left, 0, 0,
                                              m_iniFile);
    for (QLineEdit* e : {txtKingaku, txtYearStart, txtYearEnd, txtRate}) e->clear();
    switch (m_curGrid) {
        case 1:
            lblKind->setText(QStringLiteral("収  入"));
            lblSheetNm->setText(m_sheetNm);
            break;
        case 2:
            lblRate->setText(QStringLiteral("増額率"));
            // The rate's caption has just changed, so the number box is set up again with the new
            // name.
            common::numberbox::SubNumberBox(txtRate, lblRate->text(),
                                            common::numberbox::NumberKind::Decimal);
            // cmdKeisan_Click compares this caption, trimmed, to choose its message; change both
            // together.
            lblKind->setText(QStringLiteral("貯  蓄"));
            lblSheetNm->setText(m_sheetNm);
            break;
        case 3:
            lblKind->setText(QStringLiteral("支出 "));
            lblSheetNm->setText(m_sheetNm);
            break;
        default:
            break;
    }
    // Column 0 gives the plan's start; otherwise column 2 stands for the first year. With a start
    // of 2020, column 5 gives 2023.
    const int first = m_sheetCol == 0 ? m_planStartYear : m_planStartYear + m_sheetCol - 2;
    txtYearStart->setText(QString::number(first));
    // The plan spans 80 years counting both ends: 2020 runs to 2099.
    txtYearEnd->setText(QString::number(m_planStartYear + 79));
}

bool frmKeisan::eventFilter(QObject* watched, QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (e && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QWidget* next = e == txtKingaku     ? static_cast<QWidget*>(txtYearStart)
                            : e == txtYearStart ? static_cast<QWidget*>(txtYearEnd)
                            : e == txtYearEnd   ? static_cast<QWidget*>(txtRate)
                                                : static_cast<QWidget*>(cmdKeisan);
            next->setFocus();
            return true;
        }
        // Five typed digits in the base amount; every other key goes to the number box, which
        // converts what it can and tells the family what it refused.
        const QString text = key->text();
        // True swallows the digit. With five characters in place, a further digit is refused
        // unless a selection is there for it to replace. setText doesn't pass through here, so a
        // ledger amount may be longer.
        if (e == txtKingaku && !text.isEmpty() && text.at(0).isDigit())
            return e->text().size() >= 5 && !e->hasSelectedText();
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

// Shows the message, then empties the given boxes. The result is always false; cmdKeisan_Click
// ignores it and returns by itself.
bool frmKeisan::refuse(const QString& text, std::initializer_list<QLineEdit*> emptied)
{
    box::FncMsgBox(text, box::vbExclamation, QStringLiteral("計算"));
    for (QLineEdit* e : emptied) e->clear();
    return false;
}

// Checks run in the order rate, amount, start year, end year, and the first failure ends the run
// with the dialog still open. A read that comes back Refused returns without another message from
// here. Nothing is stored or emitted until all four have passed.
void frmKeisan::cmdKeisan_Click()
{
    namespace number = common::numberbox;
    const QString title = QStringLiteral("計算");
    double rate = 0;
    // A lone point is a rate not yet typed.
    const bool point = vb::Trim(txtRate->text()) == QStringLiteral(".");
    const number::Read rateRead =
        point ? number::Read::Empty : number::FncReadBox(txtRate, rate, title);
    if (rateRead == number::Read::Refused) return;
    if (rateRead == number::Read::Empty || rate < 0 || rate > 20) {
        refuse(vb::Trim(lblKind->text()) == QStringLiteral("貯  蓄")
                   ? QStringLiteral("増加率は ０ から ２０ までです。")
                   : QStringLiteral("上昇率は ０ から ２０ までです。"),
               {txtRate});
        return;
    }
    double kingaku = 0;
    const number::Read kingakuRead = number::FncReadBox(txtKingaku, kingaku, title);
    if (kingakuRead == number::Read::Refused) return;
    if (kingakuRead == number::Read::Empty || kingaku > 100000) {
        refuse(QStringLiteral("基準額が設定されていません。"), {txtKingaku});
        return;
    }
    const double last = m_planStartYear + 79;
    double from = 0;
    const number::Read fromRead = number::FncReadBox(txtYearStart, from, title);
    if (fromRead == number::Read::Refused) return;
    if (from > last) {
        refuse(QStringLiteral("年数が最終年数を超えています。"), {txtYearStart});
        return;
    }
    // An empty start year has no test of its own: from starts at 0, and a 0 is caught here as
    // lying before the plan.
    if (from < m_planStartYear) {
        refuse(QStringLiteral("年数が開始年数より前です。"), {txtYearStart});
        return;
    }
    double to = 0;
    const number::Read toRead = number::FncReadBox(txtYearEnd, to, title);
    if (toRead == number::Read::Refused) return;
    if (toRead == number::Read::Empty || to > last) {
        refuse(QStringLiteral("年数が最終年数を超えています。"), {txtYearEnd});
        return;
    }
    // The order of these two checks decides which boxes are emptied. With a plan from 2020 and a
    // start of 2030, an end of 2010 empties both, and an end of 2025 empties the start only.
    if (to < m_planStartYear) {
        refuse(QStringLiteral("年数が正しくありません。"), {txtYearStart, txtYearEnd});
        return;
    }
    if (to < from) {
        refuse(QStringLiteral("年数が正しくありません。"), {txtYearStart});
        return;
    }
    // Stored before the signal, so that a directly connected receiver finds the values that
    // CmdClick doesn't carry.
    m_ritu = float(rate);
    m_endYear = int16_t(to);
    m_kingaku = int32_t(kingaku);
    emit CmdClick(2, QString::number(int(from)));
    Unload();
}

// The start year goes out as typed, unchecked, and the stored results keep their earlier values.
void frmKeisan::cmdCancel_Click()
{
    emit CmdClick(1, txtYearStart->text());
    Unload();
}

void frmKeisan::EvtKakeibo1_GrdClick(int32_t amount)
{
    txtKingaku->setText(QString::number(amount));
}

void frmKeisan::openLedger()
{
    if (m_evtKakeibo1) return;
    auto* ledger = common::WindowRegistry::CreateAs<frmKakeibo1>(frmKakeibo1::kFormName);
    if (!ledger) return;
    ledger->setAttribute(Qt::WA_DeleteOnClose);
    // The savings grid passes 2, which leaves both lists open to clicks.
    ledger->setActiveGrdNo(m_curGrid);
    connect(ledger, &frmKakeibo1::GrdClick, this, &frmKeisan::EvtKakeibo1_GrdClick);
    connect(ledger, &frmKakeibo1::ULoadForm, this, [this] {
        // The window deletes itself on closing, so the pointer is dropped first, which also lets
        // closeEvent accept the dialog's close box again.
        m_evtKakeibo1 = nullptr;
        setEnabled(true);
        if (m_unloaded) return;  // closed together with the dialog
        // The dialog is active again: the family goes on in the amount, as at its opening.
        activateWindow();
        txtKingaku->setFocus();
    });
    m_evtKakeibo1 = ledger;
    setEnabled(false);
    ledger->show();
}

void frmKeisan::Unload()
{
    // Has to be set before close(), because closeEvent would otherwise ignore the request while
    // the ledger is open.
    m_byProgram = true;
    close();
}

void frmKeisan::closeEvent(QCloseEvent* event)
{
    // While the ledger data is open the dialog waits for it: its close box does nothing. Its own
    // buttons, and the money sheet closing, still unload it and take the ledger with it.
    if (!m_unloaded && m_evtKakeibo1 && !m_byProgram) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        // Set before the ledger is closed: its ULoadForm handler runs inside that close and must
        // see the flag, or it would activate a dialog that is going away. The flag also keeps the
        // position from being saved and ULoadForm from being emitted twice.
        m_unloaded = true;
        if (!m_iniFile.isEmpty())
            common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("keisan"), m_iniFile);
        if (m_evtKakeibo1) m_evtKakeibo1->close();
        emit ULoadForm();
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
