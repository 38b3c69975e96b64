/*
 * Builds the print dialog and turns the chosen items into a request held in m_print. SubSetValues
 * supplies the tables; the first show runs Form_Load, which reads the kind and the person, fits
 * the item boxes to the kind and disables the owner. A click on print or preview then checks the
 * ticks, stores them in the request and hands the run to NikkaPrintRun. Form_Unload undoes what
 * the load did to the owner and the modal flag, whether the dialog is closed or deleted.
 */
#include "dailylog/healthgraph/frmPrintKenkou.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "common/cards/CardsState.h"
#include "common/print/basSetPrn.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaPrintRun.h"
#include "dailylog/health/KenkouMessages.h"

namespace dailylog::healthgraph {

namespace {
// Converts twips to pixels at 15 twips each; integer division drops the rest, so 5400 gives 360
// and 370 gives 24.
constexpr int twp(int twips) { return twips / 15; }
}  // namespace

frmPrintKenkou::frmPrintKenkou(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrintKenkou"));
    setWindowTitle(QStringLiteral("印刷"));
    setFixedSize(twp(5400), twp(4020));
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(9.75);
    setFont(f);
    // Shown without the modal style: the owner is disabled instead while the dialog is loaded.
    setWindowModality(Qt::NonModal);

    lblTitle = new QLabel(QStringLiteral("印刷するグラフを選択してください"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setGeometry(0, twp(120), twp(5355), twp(285));

    fraPrKoumoku = new QGroupBox(this);
    fraPrKoumoku->setObjectName(QStringLiteral("fraPrKoumoku"));
    fraPrKoumoku->setGeometry(twp(150), twp(780), twp(5115), twp(1140));
    fraPrKoumoku->hide();
    const char* captions[5] = {"体重", "体温", "血圧", "体脂肪率", "脈拍"};
    const int places[5][2] = {{390, 360}, {1980, 360}, {3630, 360}, {390, 720}, {1980, 720}};
    // The index of a box is also its index in m_print.items, so captions, places and items must
    // keep the same order.
    for (int i = 0; i < 5; ++i) {
        chkPrKoumoku[size_t(i)] = new QCheckBox(QString::fromUtf8(captions[i]), fraPrKoumoku);
        chkPrKoumoku[size_t(i)]->setObjectName(QStringLiteral("chkPrKoumoku_%1").arg(i));
        chkPrKoumoku[size_t(i)]->move(twp(places[i][0]), twp(places[i][1]) - 12);
    }
    const char* hints[2] = {"[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。",
                            "設定の確認は[プリンタの設定］で行ってください。"};
    for (int i = 0; i < 2; ++i) {
        lblPRType[size_t(i)] = new QLabel(QString::fromUtf8(hints[i]), this);
        lblPRType[size_t(i)]->setObjectName(QStringLiteral("lblPRType_%1").arg(i));
        lblPRType[size_t(i)]->setAlignment(Qt::AlignCenter);
        QFont small = font();
        small.setPointSizeF(9);
        lblPRType[size_t(i)]->setFont(small);
        lblPRType[size_t(i)]->setGeometry(twp(30), twp(2910 + 240 * i), twp(5340), twp(240));
    }
    const char* buttons[4] = {"印刷開始", "ﾌﾟﾘﾝﾀの設定", "閉じる", "印刷ﾌﾟﾚﾋﾞｭｰ"};
    // Left edge and width per button, in twips. The order on screen is 0, 3, 1, 2: in pixels they
    // start at 10, 90, 186 and 288. cmdPR_Click goes by the index, not by the place.
    const int geometry[4][2] = {{150, 1080}, {2790, 1410}, {4320, 930}, {1350, 1320}};
    for (int i = 0; i < 4; ++i) {
        cmdPR[size_t(i)] = new QPushButton(QString::fromUtf8(buttons[i]), this);
        cmdPR[size_t(i)]->setObjectName(QStringLiteral("cmdPR_%1").arg(i));
        cmdPR[size_t(i)]->setGeometry(twp(geometry[i][0]), twp(3510), twp(geometry[i][1]),
                                      twp(370));
        connect(cmdPR[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPR_Click(i); });
    }
    // Events are processed before the flag is read, so that a click on the cancel window can
    // arrive during the run. Other handlers may therefore run in the middle of a print.
    m_print.cancelled = [] {
        QCoreApplication::processEvents();
        return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
    };
}

// Covers a dialog deleted without a close event; after a close, m_unloaded makes this call do
// nothing.
frmPrintKenkou::~frmPrintKenkou() { Form_Unload(); }

void frmPrintKenkou::SubSetValues(const basNikkaKenkou::DayTableT& day,
                                  const basNikkaKenkou::MonthTableT& month,
                                  const basNikkaKenkou::YearTableT& year, int16_t startYear)
{
    m_print.dayVal = day;
    m_print.monthVal = month;
    m_print.yearVal = year;
    m_print.startYear = startYear;
}

void frmPrintKenkou::showEvent(QShowEvent* event)
{
    // Loading happens at the first show only; the show() that ends cmdPR_Click comes through here
    // again and must not repeat it.
    if (!m_loaded) Form_Load();
    QDialog::showEvent(event);
}

void frmPrintKenkou::Form_Load()
{
    m_loaded = true;
    m_modal.emplace();
    common::basSetPrn::SubTakePrinterSettings();
    common::basFormResize::SubFormCenter(this, 0);

    m_print.kind = common::cards::cardState().CardType;
    // The properties must be set before the first show, since they are read once. One that is not
    // set reads as 0 or as an empty string.
    m_print.ProCd = property("ProCd").toInt();
    m_print.ProNm = property("ProNm").toString();
    m_print.ProYear = int16_t(property("ProYear").toInt());
    m_print.ProMonth = int16_t(property("ProMonth").toInt());
    // Box 1 stands for temperature in kind 208 and for height in 209 and 210, so items[1] can be
    // read only together with the kind. The other kinds leave the box group hidden, as the
    // constructor set it.
    switch (m_print.kind) {
        case 208:
            chkPrKoumoku[1]->setText(QStringLiteral("体温"));
            fraPrKoumoku->show();
            break;
        case 209:
        case 210:
            chkPrKoumoku[1]->setText(QStringLiteral("身長"));
            fraPrKoumoku->show();
            break;
        case 211:
            lblTitle->setText(QStringLiteral("健康の記録を印刷します"));
            break;
        case 212:
            lblTitle->setText(QStringLiteral("健康診断の記録を印刷します"));
            break;
        default:
            break;
    }
    SubDisableOwner();
}

void frmPrintKenkou::SubDisableOwner()
{
    m_owner = parentWidget();
    // Without a parent nothing is disabled, and Form_Unload finds m_owner null and enables
    // nothing.
    if (!m_owner) return;
    // An owner that goes with the dialog still open takes it along; it is then not enabled again.
    connect(m_owner, &QObject::destroyed, this, [this] { m_owner = nullptr; });
    // Only the owner waits. A disabled widget disables the windows it holds as well, this dialog
    // and a memo window left open among them; those that took input before take it still.
    QList<QWidget*> usable;
    // The list must be taken before the owner is disabled, because afterwards isEnabled() would be
    // false for these windows too. A window that was already disabled is left out and stays so.
    for (QWidget* w : m_owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isEnabled()) usable.append(w);
    m_owner->setEnabled(false);
    for (QWidget* w : usable) w->setEnabled(true);
}

bool frmPrintKenkou::FncChkKoumoku()
{
    // Kinds outside 208 to 210 offer no items, so there is nothing to tick and the check passes.
    if (m_print.kind < 208 || m_print.kind > 210) return true;
    for (QCheckBox* box : chkPrKoumoku)
        if (box->isChecked()) return true;
    common::basModalShow::FncMsgBox(health::msg::kChooseItem, common::basModalShow::vbExclamation,
                                    QStringLiteral("メッセージ"));
    return false;
}

void frmPrintKenkou::cmdPR_Click(int index)
{
    // The set-up and close buttons end here, before any check of the ticks; index 0 prints and
    // index 3 previews.
    if (NikkaPrintRun::FncSetupOrClose(this, index)) return;
    const bool preview = index == 3;
    if (!FncChkKoumoku()) return;
    // The ticks go into the request before FncChkPrData and FncPrRun are called on it.
    for (int i = 0; i < 5; ++i) m_print.items[size_t(i)] = chkPrKoumoku[size_t(i)]->isChecked();
    if (!m_print.FncChkPrData()) return;
    if (!NikkaPrintRun::FncRun(this, preview, [this] { return m_print.FncPrRun(); })) return;
    setEnabled(true);
    show();
}

void frmPrintKenkou::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmPrintKenkou::Form_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    // Runs before Qt hides the closing dialog, so the owner is already enabled when the dialog
    // disappears.
    if (m_owner) m_owner->setEnabled(true);
    m_owner = nullptr;
    m_modal.reset();
}

}  // namespace dailylog::healthgraph
