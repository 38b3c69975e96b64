/*
 * Shows the ledger's assets in two columns, each a list with a one-row total under it: index 0
 * holds the stocks, index 1 the asset accounts. The first show fills the months and selects the
 * one of the work date, which reads the accounts; each later choice of a month reads them again,
 * while the stocks are read into the list once, at load. Rows, totals and the chosen month stay in
 * members, from which printData builds what PRStart prints, usually called back from the print
 * dialog. Closing runs its clean-up once, in closeEvent, and the window is then deleted.
 */
#include "homeledger/masters/frmSisanList.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/db/basOrb.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/SisanList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace homeledger {

namespace {
using platform::flexgrid::FlexGrid;

// Lists and totals get the same two column widths, so a total stands exactly under its amounts. A
// total has no heading, so its single row must not be a fixed one; a list keeps row 0 as heading
// and its data starts at row 1.
void layoutGrid(FlexGrid* grid, bool total)
{
    grid->setCols(2);
    grid->setColWidth(0, 2100);
    grid->setColWidth(1, 1800);
    grid->setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (total) {
        grid->setRows(1);
        grid->setFixedRows(0);
        grid->setTextMatrix(0, 0, QStringLiteral("合計金額"));
        // One row high: the totals stand right under their list.
        grid->setFixedHeight(platform::ui::twipsToPixelsY(grid->RowHeight(0)) +
                             2 * grid->frameWidth());
    } else {
        grid->setFixedRows(1);
        grid->setTextMatrix(0, 0, QStringLiteral("種類"));
        grid->setTextMatrix(0, 1, QStringLiteral("金額"));
        grid->setCellAlignment(0, 0, Qt::AlignCenter);
        grid->setCellAlignment(0, 1, Qt::AlignCenter);
    }
}
}  // namespace

frmSisanList::frmSisanList(QWidget* parent) : KakeiTabWindow(parent)
{
    setObjectName(QStringLiteral("frmSisanList"));
    setWindowTitle(QStringLiteral("資産表"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    const char* toolCaptions[3] = {"印刷", "ヘルプ", "終了"};
    // The position in toolCaptions is the button's index, and the connections further down rely on
    // it: 0 prints, 1 shows help, 2 exits.
    for (int i = 0; i < 3; ++i) {
        imgToolIcon[size_t(i)] = new QToolButton(this);
        imgToolIcon[size_t(i)]->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        imgToolIcon[size_t(i)]->setText(QString::fromUtf8(toolCaptions[i]));
        tools->addWidget(imgToolIcon[size_t(i)]);
    }
    tools->addStretch(1);
    lblKName = new QLabel(this);
    lblKName->setObjectName(QStringLiteral("lblKName"));
    tools->addWidget(lblKName);
    top->addLayout(tools);
    auto* months = new QHBoxLayout;
    ssBtnMonth[0] = new QToolButton(this);
    ssBtnMonth[0]->setText(QStringLiteral("<"));
    ssBtnMonth[0]->setObjectName(QStringLiteral("ssBtnMonth_0"));
    cmbTuki = new QComboBox(this);
    cmbTuki->setObjectName(QStringLiteral("cmbTuki"));
    // The months are filled as the window loads, after the box was first laid out: it widens
    // to them then ("2026年12月" whole).
    cmbTuki->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ssBtnMonth[1] = new QToolButton(this);
    ssBtnMonth[1]->setText(QStringLiteral(">"));
    ssBtnMonth[1]->setObjectName(QStringLiteral("ssBtnMonth_1"));
    months->addWidget(ssBtnMonth[0]);
    months->addWidget(cmbTuki);
    months->addWidget(ssBtnMonth[1]);
    months->addStretch(1);
    top->addLayout(months);
    auto* grids = new QGridLayout;
    const char* captions[2] = {"ziv株券情報", "家計簿資産口座"};
    // The index ties caption, list and total together. fillStocks writes to 0 and monthChosen to
    // 1, so the captions must keep this order.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setObjectName(QStringLiteral("lbl_%1").arg(i));
        vsFlexArray1[size_t(i)] = new FlexGrid(this);
        vsFlexArray1[size_t(i)]->setObjectName(QStringLiteral("vsFlexArray1_%1").arg(i));
        vsFlexArray2[size_t(i)] = new FlexGrid(this);
        vsFlexArray2[size_t(i)]->setObjectName(QStringLiteral("vsFlexArray2_%1").arg(i));
        layoutGrid(vsFlexArray1[size_t(i)], false);
        layoutGrid(vsFlexArray2[size_t(i)], true);
        // Kind and amount show side by side whole, in the lists and in their totals.
        for (FlexGrid* g : {vsFlexArray1[size_t(i)], vsFlexArray2[size_t(i)]})
            g->setMinimumWidth(g->WidthForColumns());
        grids->addWidget(label, 0, i);
        grids->addWidget(vsFlexArray1[size_t(i)], 1, i);
        grids->addWidget(vsFlexArray2[size_t(i)], 2, i);
    }
    grids->setRowStretch(1, 1);
    top->addLayout(grids, 1);
    connect(cmbTuki, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &frmSisanList::monthChosen);
    // The arrows only move the combo box; its index signal then calls monthChosen. At the first or
    // last month they do nothing.
    connect(ssBtnMonth[0], &QToolButton::clicked, this, [this] {
        if (cmbTuki->currentIndex() > 0) cmbTuki->setCurrentIndex(cmbTuki->currentIndex() - 1);
    });
    connect(ssBtnMonth[1], &QToolButton::clicked, this, [this] {
        if (cmbTuki->currentIndex() + 1 < cmbTuki->count())
            cmbTuki->setCurrentIndex(cmbTuki->currentIndex() + 1);
    });
    // Exit leaves the asset table, then the ledger unless a tab switch cancelled the close.
    const auto exit = [this] {
        // Deletion on close is deferred by Qt, so this object can still be used on the next lines.
        // The first close resets the cancel flag to 0, so a -1 found afterwards was set during
        // that close.
        close();
        if (TabForms().cancelflag() != -1) {
            if (QWidget* main = window(); main && main != this) main->close();
        }
    };
    const auto help = [this] { common::basApiOld::SubShowHelp(this); };
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmSisanList::printClicked);
    connect(imgToolIcon[1], &QToolButton::clicked, this, help);
    connect(imgToolIcon[2], &QToolButton::clicked, this, exit);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mnuBar"));
    top->setMenuBar(bar);
    auto* data = bar->addMenu(QStringLiteral("資産表"));
    data->setObjectName(QStringLiteral("mnuData"));
    auto* print = data->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("mnuDataItem_0"));
    connect(print, &QAction::triggered, this, &frmSisanList::printClicked);
    data->addSeparator();
    auto* quit = data->addAction(QStringLiteral("終了"));
    quit->setObjectName(QStringLiteral("mnuDataItem_2"));
    connect(quit, &QAction::triggered, this, exit);
    auto* helpMenu = bar->addMenu(QStringLiteral("ヘルプ"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    auto* helpItem = helpMenu->addAction(QStringLiteral("ヘルプ"));
    helpItem->setObjectName(QStringLiteral("mnuHelpItem_0"));
    connect(helpItem, &QAction::triggered, this, help);
}

frmSisanList::~frmSisanList()
{
    // The print dialog goes first, while this window is whole: its unload calls back here.
    delete m_prSelect.data();
    // closeEvent removes the name too; this covers a window destroyed without having been closed.
    TabForms().Remove(objectName());
}

void frmSisanList::showEvent(QShowEvent* event)
{
    // Showing the window again after it was hidden keeps the chosen month and the amounts already
    // read.
    if (!m_loaded) loadWindow();
    KakeiTabWindow::showEvent(event);
}

void frmSisanList::loadWindow()
{
    m_loaded = true;
    m_locked = false;
    {
        // The first item added to an empty combo box becomes current and would signal, reading
        // accounts too early. With signals blocked and the index put back to -1, the selection
        // below is a real change and signals once.
        const QSignalBlocker block(cmbTuki);
        for (const SisanList::Month& month : SisanList::FncMonths())
            cmbTuki->addItem(month.text, month.m);
        cmbTuki->setCurrentIndex(-1);
    }
    lblKName->setText(kakei().KakeiNm);
    // WorkDate is a number of the form yyyymmdd: 20260315 gives year 2026 and month 3.
    const int workYear = kakei().WorkDate / 10000;
    const int workMonth = kakei().WorkDate / 100 % 100;
    // The first month is taken when none matches the work date.
    int wanted = 0;
    for (int i = 0; i < cmbTuki->count(); ++i) {
        const int m = cmbTuki->itemData(i).toInt();
        // Months above 12 belong to the calendar year after NendoYear: with NendoYear 2026, 14 is
        // February 2027.
        const int year = m > 12 ? kakei().NendoYear + 1 : kakei().NendoYear;
        if (year == workYear && (m > 12 ? m - 12 : m) == workMonth) wanted = i;
    }
    cmbTuki->setCurrentIndex(wanted);
    // The signal has normally run monthChosen by now and left 1 to 12 in m_month, so this avoids a
    // second read. With no months the index stays -1 and nothing is read.
    if (cmbTuki->currentIndex() == wanted && m_month == 0) monthChosen(wanted);
    fillStocks();
}

void frmSisanList::monthChosen(int index)
{
    // -1 means that no month is selected; the amounts shown stay as they are.
    if (index < 0) return;
    const int32_t end = SisanList::FncMonthEnd(cmbTuki->itemData(index).toInt());
    m_year = end / 10000;
    m_month = end / 100 % 100;
    m_accounts = SisanList::FncAccounts(end, m_accountTotal);
    FlexGrid* grid = vsFlexArray1[1];
    // One heading row plus one per entry of KouzaTbl, but at least 17: 5 entries give 17 rows, 20
    // give 21. The loop that writes the accounts does not add rows, so it needs no more lines than
    // KouzaTbl has entries.
    grid->setRows(std::max<int>(int(kakei().KouzaTbl.size()) + 1, 17));
    // Blanked first, because the new month may list fewer accounts than the last one and old lines
    // would stay below.
    for (int r = 1; r < grid->Rows(); ++r) {
        grid->setTextMatrix(r, 0, QString());
        grid->setTextMatrix(r, 1, QString());
    }
    int row = 1;
    for (const MastersPrint::SisanLine& line : m_accounts) {
        grid->setTextMatrix(row, 0, line.name);
        grid->setTextMatrix(row, 1, MastersPrint::FncAmount(line.amount));
        ++row;
    }
    vsFlexArray2[1]->setTextMatrix(0, 1, MastersPrint::FncAmount(m_accountTotal));
}

void frmSisanList::fillStocks()
{
    FlexGrid* grid = vsFlexArray1[0];
    grid->setRows(17);
    m_stocks.clear();
    m_stockTotal = 0;
    // Any result but 0 locks the stocks: both grids turn grey, a notice replaces the lines, and
    // the list stays empty with its total cell unwritten. m_locked carries this on to the print.
    if (common::basOrb::FncOrbPassCheck() != 0) {
        const QColor grey(224, 224, 224);
        for (int r = 1; r < grid->Rows(); ++r) {
            grid->setCellBackColor(r, 0, grey);
            grid->setCellBackColor(r, 1, grey);
        }
        grid->setTextMatrix(1, 0, QStringLiteral("      パスワードの為、"));
        grid->setTextMatrix(1, 1, QStringLiteral("参照できません"));
        vsFlexArray2[0]->setCellBackColor(0, 0, grey);
        vsFlexArray2[0]->setCellBackColor(0, 1, grey);
        m_locked = true;
        return;
    }
    m_stocks = SisanList::FncStocks(m_stockTotal);
    int n = 0;
    for (const MastersPrint::SisanLine& line : m_stocks) {
        ++n;
        // The 17 rows hold 16 stocks, but growth starts at the 11th, which makes 18 rows. From
        // there on six empty rows remain under the last stock.
        if (n > 10) grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(n, 0, line.name);
        grid->setTextMatrix(n, 1, MastersPrint::FncAmount(line.amount));
    }
    vsFlexArray2[0]->setTextMatrix(0, 1, MastersPrint::FncAmount(m_stockTotal));
}

// Year, month and accounts are those last shown by monthChosen, not read anew. When the stocks are
// locked their list stays empty and stocksLocked tells the print so.
MastersPrint::SisanPrintData frmSisanList::printData() const
{
    MastersPrint::SisanPrintData data;
    data.year = m_year;
    data.month = m_month;
    data.accounts = m_accounts;
    data.accountTotal = m_accountTotal;
    data.stocksLocked = m_locked;
    if (!m_locked) {
        // The stocks are read again for the print, as they stand now.
        data.stocks = SisanList::FncStocks(data.stockTotal);
        data.stockTotal = m_stockTotal;
    }
    return data;
}

void frmSisanList::printClicked()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // A dialog that is still there is used again; its properties are set anew at each call.
    if (!m_prSelect) {
        m_prSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), window());
        if (!m_prSelect) {
            // Without a dialog to choose in, the list is printed at once.
            PRStart(0);
            return;
        }
        m_prSelect->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_prSelect, &QObject::destroyed, this, [] { basKakei::SubMainForeground(); });
    }
    m_prSelect->setProperty("TitleCap", MastersMsg::kSisanPrintTitle);
    m_prSelect->setProperty("ProPrintMukiFlg", 0);
    // The dialog gets this window as the object to call back, which leads to PRStart.
    m_prSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    // Must come before show: Qt does not apply a changed modality to a window already visible.
    m_prSelect->setWindowModality(Qt::ApplicationModal);
    m_prSelect->show();
}

// Returns 0 when printed and 1 when not; the option is ignored. After a failure the dialog is told
// through its property, if there is one: printClicked can also call this directly.
int frmSisanList::PRStart(int)
{
    const bool printed = MastersPrint::FncSisanPrint(printData());
    if (!printed && m_prSelect) m_prSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

// Refuses with pCancel 1 while the modal flag is 1, leaving the window open. Otherwise it closes
// the window and reports 0; closeEvent accepts every close.
void frmSisanList::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = 0;
}

void frmSisanList::closeEvent(QCloseEvent* event)
{
    // A second close event must not save the position or signal again. ULoadForm goes out last,
    // when the window is already off the tab list.
    if (!m_unloaded) {
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("資産"), kakei().SuitouIniPath);
        TabForms().setCancelflag(0);
        TabForms().Remove(objectName());
        Q_EMIT ULoadForm();
    }
    event->accept();
}

}  // namespace homeledger
