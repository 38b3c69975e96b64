/*
 * Prints the totals pages from a start dialog that works on its own copies of the tables. The
 * setters fill those copies, onLoad fits the controls, level and period text to the printout code,
 * and onPrintClicked draws through one local clsPrint and then settles the document. Empty data, a
 * cancel and a broken-off trend table all end as -1 in the cancel window's flag, which decides
 * whether the document is killed. Unloading clears the amount and budget tables, so they must be
 * handed over again before another printout.
 */
#include "homeledger/graphs/frmPRSELECT3.h"

#include <QApplication>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/SyukeiListPrint.h"
#include "homeledger/graphs/basPrSyukeiSuii.h"
#include "homeledger/graphs/frmPRSELECT4.h"
#include "platform/ui/Twips.h"

namespace homeledger {

frmPRSELECT3::frmPRSELECT3(QWidget* parent)
    : PrintStartDialog(parent, QStringLiteral("frmPRSELECT3"))
{
    using common::ui::twipsRect;
    chkSyuusi = new QCheckBox(QStringLiteral("収支集計"), this);
    chkSyuusi->setObjectName(QStringLiteral("chkSyuusi"));
    // Each box ends where the next control begins.
    chkSyuusi->setGeometry(twipsRect(480, 600, 4005, 270));
    fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("fra"));
    fra->setGeometry(twipsRect(645, 870, 4335, 1020));
    fra->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    const char16_t* levels[3] = {u"費目のみ", u"費目＋内訳１", u"費目＋内訳１＋内訳２"};
    const QRect places[3] = {twipsRect(435, 270, 1965, 195), twipsRect(2415, 270, 1695, 195),
                             twipsRect(435, 675, 2565, 195)};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(levels[i]), fra);
        option->setObjectName(QStringLiteral("Opt_%1").arg(i));
        option->setGeometry(places[i]);
        // toggled also fires for the option being switched off, so the level is taken from the one
        // switched on: option 2 gives level 3.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) m_level = int16_t(i + 1);
        });
        Opt[size_t(i)] = option;
    }
    chkKouza = new QCheckBox(QStringLiteral("口座残高"), this);
    chkKouza->setObjectName(QStringLiteral("chkKouza"));
    chkKouza->setGeometry(twipsRect(480, 1980, 3645, 375));
    // clicked reports the user's clicks and not setChecked, so onLoad has to set the frame's
    // visibility itself.
    connect(chkSyuusi, &QCheckBox::clicked, this,
            [this] { fra->setVisible(chkSyuusi->isChecked()); });
}

void frmPRSELECT3::SetFreeTbl(const std::vector<int32_t>& table)
{
    // Element 0 stays 0 whatever was handed over; an empty table gives an empty copy.
    m_amounts.assign(table.size(), 0);
    for (size_t i = 1; i < table.size(); ++i) m_amounts[i] = table[i];
}

void frmPRSELECT3::SubSetYosanTbl(const std::vector<int32_t>& in, const std::vector<int32_t>& out,
                                  const std::vector<int32_t>& kouza)
{
    m_yosanIn = in;
    m_yosanOut = out;
    m_yosanKouza = kouza;
}

void frmPRSELECT3::onLoad()
{
    Opt[0]->setChecked(true);
    m_level = 1;
    switch (m_code) {
        case 0:
            setTitleCap(QStringLiteral("費目別の集計を印刷します。"));
            setProPrintMukiFlg(0);
            fra->setVisible(true);
            chkSyuusi->setChecked(true);
            // Without accounts there are no balances to print, so the box can't be ticked.
            chkKouza->setEnabled(!kakei().KouzaTbl.empty());
            chkKouza->setChecked(false);
            break;
        case 4:
            setTitleCap(QStringLiteral("年間推移を印刷します。"));
            setProPrintMukiFlg(1);
            fra->hide();
            chkSyuusi->hide();
            chkKouza->hide();
            break;
        default:
            if (m_code == 2) setTitleCap(QStringLiteral("クレジット使用一覧を印刷します。"));
            if (m_code == 3) setTitleCap(QStringLiteral("自由集計を印刷します。"));
            if (m_code == 5) setTitleCap(QStringLiteral("クレジット引落一覧を印刷します。"));
            setProPrintMukiFlg(0);
            fra->hide();
            chkSyuusi->hide();
            chkKouza->hide();
            break;
    }
    // Taken once at load, so each printout from this dialog carries the same period text.
    m_period = FncKikanText();
}

void frmPRSELECT3::onCloseClicked()
{
    // A press during drawing is dropped, not remembered: the pages are still being drawn from this
    // dialog's click.
    if (busy()) return;
    close();
}

void frmPRSELECT3::onUnload()
{
    m_amounts.clear();
    m_yosanIn.clear();
    m_yosanOut.clear();
    m_yosanKouza.clear();
}

void frmPRSELECT3::onPrintClicked(bool preview)
{
    // Checked before the cursor, busy state and cancel window are touched, so returning here
    // leaves nothing to undo.
    if (m_code == 0 && !chkSyuusi->isChecked() && !chkKouza->isChecked()) {
        FncMsgBox(QStringLiteral("印刷する項目をチェックしてください"));
        return;
    }
    if (!preview && !common::basPrint3::FncPrintKill(false)) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    setBusy(true);
    showCancelWindow(preview);
    prepareTarget(preview);

    common::clsPrint print;
    startA4Print(print);
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    const auto cancelled = cancelPoll();
    SyukeiListPrint pages(print, cancelled);
    pages.Period = m_period;
    pages.Amounts = m_amounts;
    pages.YosanIn = m_yosanIn;
    pages.YosanOut = m_yosanOut;
    pages.Level = m_level;

    using R = SyukeiListPrint::Result;
    // Stays Done for the trend table, which reports a stop through the cancel flag instead.
    R result = R::Done;
    switch (m_code) {
        case 0:
            if (chkSyuusi->isChecked())
                result = m_compFlg != 0 ? pages.PR_SyuusiYosan() : pages.PR_Syuusi();
            // Balances follow only when the totals were completed, and take a new page only when
            // totals came before them.
            if (result == R::Done && chkKouza->isChecked()) {
                if (chkSyuusi->isChecked()) print.NewPage();
                result = pages.PR_KouzaZandaka();
            }
            break;
        case 2:
        case 5:
            result = pages.PR_CreditList(m_code);
            break;
        case 3:
            result = pages.PR_Jiyu();
            break;
        case 4:
            // The trend module keeps a pointer to the local print object, so it is reset to null
            // before that object goes out of scope.
            basPrSyukeiSuii::SubSetPrintObj(&print);
            if (!basPrSyukeiSuii::SubPrintSuii(cancelled)) cancel->setProFlgCancel(-1);
            basPrSyukeiSuii::SubSetPrintObj(nullptr);
            break;
        default:
            break;
    }
    if (result == R::Empty) {
        FncMsgBox(QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした。"));
        // An empty printout is discarded the same way as a cancelled one.
        cancel->setProFlgCancel(-1);
    }
    if (result == R::Cancelled) cancel->setProFlgCancel(-1);
    setBusy(false);

    const bool discard = cancel->ProFlgCancel() == -1;
    // A killed document still passes through EndDoc, and the flag is read before Unload takes the
    // cancel window away.
    if (discard) print.KillDoc();
    print.EndDoc();
    if (preview) finishPreview(discard);
    common::frmPrCancel::Unload();
    QApplication::restoreOverrideCursor();
}

}  // namespace homeledger
