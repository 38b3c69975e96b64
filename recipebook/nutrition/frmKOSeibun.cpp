/*
 * Shows dishes, a nutrient grid and a balance chart from totals and standards found in the shared
 * state, and prints the same day. The opener's calls store their data first; the first show event
 * then runs the load once, which opens the database, fills both grids and draws the chart.
 * Choosing a standard set loads it through the database before grid and chart are redrawn, so that
 * order must stay. Printing is started by a separate dialog that calls back into the window, or
 * directly when there is no such dialog.
 */
#include "recipebook/nutrition/frmKOSeibun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/TargetError.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/DayDetailPrint.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/search/SearchNeighbours.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook {

namespace bs = nutrition::basSeibun;

frmKOSeibun::frmKOSeibun(QWidget* owner) : SeibunDetailWindow(owner)
{
    setObjectName(QStringLiteral("frmKOSeibun"));
    setWindowTitle(QStringLiteral("詳細表示"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Layout sizes are in twips: at 15 twips a pixel, 8805 x 5820 gives a window of 587 x 388
    // pixels.
    setFixedSize(common::ui::twipsRect(0, 0, 8805, 5820).size());
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFD, 0xDB, 0xDB));
    setPalette(pal);
    setAutoFillBackground(true);
    buildControls();
}

frmKOSeibun::~frmKOSeibun() = default;

void frmKOSeibun::buildControls()
{
    using common::ui::twipsRect;
    lblNAMAE = new QLabel(this);
    lblNAMAE->setObjectName(QStringLiteral("lblNAMAE"));
    lblNAMAE->setAlignment(Qt::AlignCenter);
    lblNAMAE->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 11));
    // Centred across the window, within its width.
    lblNAMAE->setGeometry(twipsRect(0, 150, 8805, 285));
    pic0 = new QFrame(this);
    pic0->setObjectName(QStringLiteral("pic_0"));
    pic0->setGeometry(twipsRect(120, 630, 4005, 2505));
    lblNengetu = new QLabel(pic0);
    lblNengetu->setObjectName(QStringLiteral("lblNengetu"));
    lblNengetu->setAlignment(Qt::AlignCenter);
    lblNengetu->setGeometry(twipsRect(0, 0, 4005, 300));
    grdKondt = new platform::flexgrid::FlexGrid(pic0);
    grdKondt->setObjectName(QStringLiteral("grdKondt"));
    grdKondt->setGeometry(twipsRect(30, 360, 3945, 2085));
    grdKondt->setCols(2);
    // Ten rows to start with; SubFormLoad enlarges the grid when more dishes were handed in.
    grdKondt->setRows(10);
    grdKondt->setFixedRows(0);
    grdKondt->setFixedCols(0);
    grdKondt->setColWidth(0, 700);
    grdKondt->setColWidth(1, 3000);
    pic1 = new QFrame(this);
    pic1->setObjectName(QStringLiteral("pic_1"));
    pic1->setGeometry(twipsRect(570, 870, 3015, 1215));
    pic1->hide();
    cboKijun = new QComboBox(pic1);
    cboKijun->setObjectName(QStringLiteral("cboKijun"));
    cboKijun->setGeometry(twipsRect(0, 300, 2000, 330));
    auto* balance = new QLabel(QStringLiteral("の栄養バランス"), pic1);
    balance->setGeometry(twipsRect(0, 700, 3000, 300));
    // activated comes from the user's choice and not from setCurrentIndex, so SubFormLoad has to
    // call onKijunChosen itself for the first set.
    connect(cboKijun, qOverload<int>(&QComboBox::activated), this, &frmKOSeibun::onKijunChosen);
    grdSeibun = new platform::flexgrid::FlexGrid(this);
    grdSeibun->setObjectName(QStringLiteral("grdSeibun_0"));
    grdSeibun->setGeometry(twipsRect(4230, 990, 4485, 4245));
    picChart = new QLabel(this);
    picChart->setObjectName(QStringLiteral("picChart_0"));
    picChart->setGeometry(twipsRect(120, 3150, 4005, 2625));
    btnPrint = new QPushButton(QStringLiteral("印刷"), this);
    btnPrint->setObjectName(QStringLiteral("btnEdit_0"));
    btnPrint->setGeometry(twipsRect(5880, 5340, 1335, 375));
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnEdit_1"));
    btnClose->setGeometry(twipsRect(7320, 5340, 1335, 375));
    connect(btnClose, &QPushButton::clicked, this, &frmKOSeibun::SubFrmUnload);
    connect(btnPrint, &QPushButton::clicked, this, [this] {
        const QString title = QStringLiteral("表示中の栄養バランス表を印刷します");
        const QString note =
            QStringLiteral("[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。");
        auto* dialog = common::WindowRegistry::CreateAs<PrintDialogWindow>(
            QStringLiteral("frmPr001"), ryori().MainForm ? ryori().MainForm.data() : this);
        if (!dialog) {
            // Without the recipe book's print dialog the table prints at once on the current
            // print target.
            EvtPrint_GoPrint();
            return;
        }
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowFlag(Qt::Window);
        dialog->ProTitleCap(title);
        dialog->ProPRCap(note);
        dialog->ProPrMode(32);
        // The dialog may belong to the main window and outlive this one, so its callbacks go
        // through a guarded pointer that turns null when this window is destroyed.
        QPointer<frmKOSeibun> target(this);
        dialog->SetCancelReceiver([target](int16_t flag) {
            if (target) target->SubSetPrKS2CancelFlag(flag);
        });
        connect(dialog, &PrintDialogWindow::GoPrint, this, [target] {
            if (target) target->EvtPrint_GoPrint();
        });
        dialog->show();
    });
}

// Starts a new dish entry with its meal; the following ProRSName fills in the name. Two meals in a
// row therefore leave the first one with an empty dish name.
void frmKOSeibun::ProToki(const QString& meal) { m_dishes.emplace_back(meal, QString()); }

void frmKOSeibun::ProRSName(const QString& dish)
{
    // A name that arrives before any meal gets an entry with a blank meal, since back() needs an
    // element.
    if (m_dishes.empty()) m_dishes.emplace_back(QString(), QString());
    m_dishes.back().second = dish;
}

void frmKOSeibun::ProKname(const QString& name)
{
    m_person = platform::vb::Trim(name) + QStringLiteral("さんの摂取成分値");
    lblNAMAE->setText(m_person);
}

void frmKOSeibun::ProDateD(int16_t day)
{
    m_day = day;
    // The caption is put together here from the stored year and month, which is why the day comes
    // last: before they are set it would read 0年0月, and setting them later does not change it.
    lblNengetu->setText(
        QStringLiteral("%1年%2月%3日の食事内容").arg(m_year).arg(m_month).arg(m_day));
}

void frmKOSeibun::showEvent(QShowEvent* event)
{
    RyoriChildWindow::showEvent(event);
    // A window is shown again after being hidden; the flag keeps the grids from being filled a
    // second time.
    if (!m_loaded) SubFormLoad();
}

void frmKOSeibun::SubFormLoad()
{
    // Set before the work begins, so a show event arriving while the error message is up cannot
    // start a second load.
    m_loaded = true;
    // A failed open is reported and the load goes on, because the first grid and chart come from
    // the shared arrays; the connection is used for choosing another set.
    if (!m_kjnko.DbOpen(RyoriDataFolder(), QStringLiteral("KJNKo.mdb")))
        basMsg::SubFileErrMsg(QStringLiteral("詳細表示"), QStringLiteral("KJNKo.mdb"));
    grdSeibun->setCols(5);
    grdSeibun->setFixedRows(1);
    grdSeibun->setFixedCols(0);
    grdSeibun->setRows(1);
    const char* heads[] = {"", " ", "基準値", " 摂取", "％"};
    for (int c = 0; c < 5; ++c) grdSeibun->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    const int widths[] = {1200, 800, 800, 800, 505};
    for (int c = 0; c < 5; ++c) grdSeibun->setColWidth(c, widths[c]);
    grdSeibun->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    // Up to 10 dishes fit the rows already there; 11 dishes make 12 rows, the last one empty.
    if (m_dishes.size() > 10) grdKondt->setRows(int(m_dishes.size()) + 1);
    for (size_t i = 0; i < m_dishes.size() && int(i) < grdKondt->Rows(); ++i) {
        grdKondt->setTextMatrix(int(i), 0, m_dishes[i].first);
        grdKondt->setTextMatrix(int(i), 1, m_dishes[i].second);
    }
    bs::SubSetSeibunGrid(*grdSeibun, ryori().SeibunDispSh, 0);
    drawChart();
    // The intake column turns blue after the fill, because the nutrient rows do not exist before
    // it.
    for (int r = 1; r < grdSeibun->Rows(); ++r)
        grdSeibun->setCellForeColor(r, 3, QColor(0, 0, 0xFF));
    if (m_dispType == 0) {
        pic1->hide();
        pic0->show();
        btnPrint->show();
    } else {
        btnPrint->hide();
        pic1->show();
        lblNengetu->hide();
        pic0->hide();
        lblNAMAE->clear();
        const int index = bs::FncSetKijunCombo(cboKijun);
        if (index < 0) {
            pic1->hide();
        } else {
            // The set the choice shows is the one compared with.
            cboKijun->setCurrentIndex(index);
            // Called by hand because setCurrentIndex does not emit activated; it replaces the grid
            // and chart drawn above with those for the chosen set.
            onKijunChosen(index);
        }
    }
}

void frmKOSeibun::drawChart()
{
    // The ratios are worked out anew at each drawing, so a change of standards shows as soon as
    // this runs.
    bs::SubCalcJyusokuRitsu(ryori().SeibunSumTbl, m_ratios);
    const QSize size = picChart->size();
    // A painter cannot work on an empty pixmap, so a label without size gets one of a single
    // pixel.
    QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    const double tpp = common::ui::twipsPerPixel();
    // Makes the painter's unit the twip, as SubDrawBalanceChart expects: at 15 twips a pixel, a
    // label 267 pixels wide is a box of 4005 twips.
    p.scale(1.0 / tpp, 1.0 / tpp);
    bs::SubDrawBalanceChart(m_ratios, ryori().SeibunDispSh, p, size.width() * tpp,
                            size.height() * tpp);
    // The painter has to let go of the pixmap before the label takes it over.
    p.end();
    picChart->setPixmap(pixmap);
}

void frmKOSeibun::onKijunChosen(int index)
{
    const auto& list = ryori().KijunSetList;
    // The index counts in the shared list that FncSetKijunCombo filled alongside the choice; -1
    // and positions past its end are ignored.
    if (index < 0 || size_t(index) >= list.size()) return;
    // Without its connection the window keeps what it shows.
    if (!m_kjnko.isOpen()) return;
    const KijunSetEntry& e = list[size_t(index)];
    bs::SubGetKojinKijun(m_kjnko, e.KkIdNo1, e.KkIdNo2, e.KkIdNo3, 0);
    bs::SubSetSeibunGrid(*grdSeibun, ryori().SeibunDispSh, 0);
    drawChart();
}

void frmKOSeibun::EvtPrint_GoPrint()
{
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    try {
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    } catch (const platform::printer::TargetError&) {
        // A target that refuses the paper still draws at the layout's own scale.
    }
    nutrition::DayDetailPage page;
    page.year = m_year;
    page.month = m_month;
    page.day = m_day;
    page.person = m_person;
    page.dishes = m_dishes;
    try {
        // The callback lets waiting events run during the printing, so a click on cancel can reach
        // SubSetPrKS2CancelFlag; without that the flag could not change before the page is
        // finished. Returning true asks for the stop.
        nutrition::SubPrintDayDetail(pr, page, [this] {
            QCoreApplication::processEvents();
            return m_cancelFlag == 1;
        });
    } catch (const platform::printer::TargetError&) {
        common::basModalShow::FncMsgBox(
            QStringLiteral("印刷中にエラーが発生しました。プリンタの状態を確認してください。"),
            common::basModalShow::vbOKOnly, QString());
    }
}

void frmKOSeibun::SubFrmUnload() { close(); }

void frmKOSeibun::closeEvent(QCloseEvent* event)
{
    // The flag keeps the database from being closed twice when a close event comes again.
    if (!m_unloaded) {
        m_unloaded = true;
        if (m_kjnko.isOpen()) m_kjnko.DbClose();
    }
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook
