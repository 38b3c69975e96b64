/*
 * Runs the dialog that collects a period and the meals, then draws the menu table on the printer
 * or in a preview. The constructor copies the current printer's settings into the program's print
 * state, and run() later puts A4 landscape over the paper and direction. Dates picked in the
 * calendar window go to m_rows, which run() reads with the tick boxes when a button starts it.
 * Drawing is synchronous: it asks a callback that lets events through, so m_busy and the disabled
 * dialog hold off a second start. Each close goes through closeEvent, which drops the calendar and
 * the modal flag.
 */
#include "recipebook/menuprint/frmKikanset2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "common/print/PrintState.h"
#include "common/print/basSetPrn.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/Printer.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menuprint/KondtPrint.h"
#include "recipebook/menuprint/MenuPrintMessages.h"
#include "recipebook/search/PrintDialogParts.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shopping/KikanRows.h"

namespace recipebook::menuprint {

namespace {

// Positions are given in fifteenths of a pixel, and integer division drops the rest: 5280 becomes
// 352, 5000 becomes 333.
void placeK2(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

}  // namespace

frmKikanset2::frmKikanset2(QWidget* owner) : PeriodPrintDialog(owner)
{
    setObjectName(QStringLiteral("frmKikanset2"));
    setWindowTitle(msg::kCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(5400 / 15, 5100 / 15);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(110, 233, 223));
    setPalette(pal);
    // The flag stays at 1 while the dialog lives; closeEvent sets it back, or the destructor when
    // no close came first.
    common::basModalShow::SubSetModalFlg(1);
    // The settings of the current printer become the program's, until the user changes them.
    auto& printer = platform::printer::systemPrinter();
    // The program's direction counts from 0 and the printer's from 1, so a printer value of 1 is
    // stored as 0.
    common::PrnOrientation = int16_t(printer.Orientation() - 1);
    common::PrnPaperSize = int16_t(printer.PaperSize());
    common::PrnColorMode = int16_t(printer.ColorMode());

    lblTitle = new QLabel(QStringLiteral("○○を印刷します"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle_0"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    placeK2(lblTitle, 60, 120, 5280, 600);
    m_rows = new shopping::KikanRows(this, {1140, 2070},
                                     {QStringLiteral("lbl_0"), QStringLiteral("lbl_1")});
    auto* picSELECT = new QWidget(this);
    picSELECT->setObjectName(QStringLiteral("picSELECT"));
    placeK2(picSELECT, 60, 2640, 5280, 780);
    auto* ask = new QLabel(QStringLiteral("印刷する食事時をチェックしてください"), picSELECT);
    ask->setObjectName(QStringLiteral("lbl_2"));
    placeK2(ask, 120, 60, 5000, 255);
    // Slot 0 stays empty so that the index is the meal number, here as in CHKTOKI and
    // Request::meals.
    const char* const meals[6] = {"", "朝", "昼", "夕", "間", "弁"};
    for (int i = 1; i <= 5; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(meals[i]), picSELECT);
        box->setObjectName(QStringLiteral("CHKTOKI_%1").arg(i));
        placeK2(box, 300 + (i - 1) * 960, 390, 840, 300);
        box->setChecked(i <= 3);
        CHKTOKI[size_t(i)] = box;
    }
    lblPRType = new QLabel(QStringLiteral("Ａ４用紙　縦向き　に印刷します"), this);
    lblPRType->setObjectName(QStringLiteral("lblPRType"));
    lblPRType->setAlignment(Qt::AlignCenter);
    placeK2(lblPRType, 30, 3510, 5340, 240);
    auto* lblInfo =
        new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setAlignment(Qt::AlignCenter);
    placeK2(lblInfo, 30, 3780, 5340, 240);
    cmdPR = addPrintButtons(this, 4500, [this](int index) { cmdPRClick(index); });
    vsPrnDialog = new platform::printer::PreviewControl(this);
    vsPrnDialog->setObjectName(QStringLiteral("vsPrnDialog"));
    vsPrnDialog->hide();
    // Dates travel as one number, year * 10000 + month * 100 + day: 1 June 2024 gives 20240601.
    const QDate today = QDate::currentDate();
    m_rows->SubStart(today.year() * 10000 + today.month() * 100 + today.day());
}

frmKikanset2::~frmKikanset2()
{
    // The calendar may belong to the main window, so deleting the dialog would not take it along.
    // m_cal is already null if it has gone.
    if (m_cal) delete m_cal.data();
    // A dialog dropped without closing must not leave the application busy.
    if (!m_unloaded) common::basModalShow::SubSetModalFlg(0);
}

frmCal* frmKikanset2::calendar() const { return m_cal.data(); }

void frmKikanset2::ProTitleCap(const QString& text) { lblTitle->setText(text.trimmed()); }
void frmKikanset2::ProPRCap(const QString& text) { lblPRType->setText(text.trimmed()); }

void frmKikanset2::showEvent(QShowEvent* event)
{
    PeriodPrintDialog::showEvent(event);
    // A later show, such as after a hide, must not open the calendar again.
    if (m_opened) return;
    m_opened = true;
    openCalendar();
}

bool frmKikanset2::event(QEvent* event)
{
    // A calendar left behind by a moved dialog comes back beside it when the dialog is next
    // activated.
    if (event->type() == QEvent::WindowActivate) placeCalendar();
    return PeriodPrintDialog::event(event);
}

void frmKikanset2::openCalendar()
{
    if (m_cal) m_cal->FrmUnload();
    auto* cal = new frmCal(ryori().MainForm ? ryori().MainForm.data() : this);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    cal->setWindowFlag(Qt::Tool);
    m_cal = cal;
    cal->ProDate(QString::number(m_rows->startDate()));
    connect(cal, &frmCal::CalDate, this,
            [this](int16_t y, int16_t m, int16_t d) { m_rows->SubCalDate(y, m, d); });
    // Deletion on close is deferred, so the pointer is cleared on the signal rather than when the
    // object dies.
    connect(cal, &frmCal::ULoadForm, this, [this] { m_cal = nullptr; });
    placeCalendar();
    cal->show();
}

void frmKikanset2::placeCalendar()
{
    // right() is the last column inside the frame: a frame 360 wide at x 100 gives 459, and the
    // calendar starts at 460.
    if (m_cal) m_cal->move(frameGeometry().right() + 1, frameGeometry().top());
}

bool frmKikanset2::FncChkKikan()
{
    // Dates in yyyymmdd form compare in calendar order, and equal ends are a period of one day.
    if (m_rows->endDate() >= m_rows->startDate()) return true;
    common::basModalShow::FncMsgBox(msg::kKikanWrong, common::basModalShow::vbExclamation,
                                    msg::kErrorTitle);
    return false;
}

void frmKikanset2::cmdPRClick(int index)
{
    // The printer set-up is handled here and returns; the other buttons go on to doPrintButton,
    // which gets run and the close as callbacks.
    if (index == 1) {
        // The chosen colour mode is kept for the runs that follow; the paper is the layout's.
        if (common::basSetPrn::FncIsWinNT())
            common::basSetPrn::SubGetPrtSetting(*vsPrnDialog);
        else
            common::basSetPrn::SubShowPrtSetup(this);
        return;
    }
    doPrintButton(
        this, index, [this](bool preview) { run(preview); }, [this] { SubFrmUnload(); });
}

void frmKikanset2::run(bool preview)
{
    // m_busy is tested first, so a start during a run ends without the period message.
    if (m_busy || !FncChkKikan()) return;
    setEnabled(false);
    // The layout is made for A4 laid landscape: the target gets that paper.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = 1;
    // Nothing but the disabled state has been set up yet, so a failure only has to enable the
    // dialog again.
    if (!preparePrintTarget(this, preview, m_preview)) {
        setEnabled(true);
        return;
    }
    m_busy = true;
    // The restore after the drawing must match this call, so no return may be put between the two.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_msgWin = showPrintProgress(this, preview, [this](PrintProgressWindow* box) {
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->move(pos());
        connect(box, &PrintProgressWindow::CmdCancelClick, this, [this] { m_cancel = 1; });
    });
    // Cleared before the drawing first asks, so a cancel from an earlier run cannot stop this one.
    m_cancel = 0;

    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.SubPrNew();
    KondtPrint::Request request;
    request.folder = RyoriDataFolder();
    request.startDate = m_rows->startDate();
    request.endDate = m_rows->endDate();
    for (int i = 1; i <= 5; ++i) request.meals[size_t(i)] = CHKTOKI[size_t(i)]->isChecked();
    request.today = QDate::currentDate();
    // The drawing holds the event loop, so a click on the cancel button arrives only while this
    // callback lets events through.
    request.cancelled = [this] {
        QCoreApplication::processEvents();
        return m_cancel == 1;
    };
    QString failed;
    const KondtPrint::Result result = KondtPrint::FncPrintKondt(pr, request, &failed);
    // The box deletes itself on close, so it may be gone by now; the QPointer is null then.
    if (m_msgWin) m_msgWin->SubFrmUnload();
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
    bool closeSelf = false;
    switch (result) {
        case KondtPrint::Result::Printed:
            if (m_cancel == 1) {
                // A cancel that came after the last day.
                pr.KillDoc();
                if (preview) {
                    dropPreview(m_preview);
                } else {
                    // A print cancelled this late closes the dialog like a finished one, while a
                    // cancelled preview leaves it open.
                    closeSelf = true;
                }
            } else if (preview && m_preview) {
                m_preview->SubEndDoc();
                // exec() returns only when the preview closes. The drawing is over, so the busy
                // state ends first, but the dialog stays disabled until the end of run().
                m_busy = false;
                m_preview->exec();
                dropPreview(m_preview);
            } else {
                pr.EndDoc();
                closeSelf = true;
            }
            break;
        case KondtPrint::Result::NoMeal:
        case KondtPrint::Result::NoRows:
        case KondtPrint::Result::FileError:
        case KondtPrint::Result::Cancelled:
            // On Cancelled the drawing has already discarded the document, so KillDoc is left to
            // the other results of a print.
            if (preview) {
                dropPreview(m_preview);
            } else if (result != KondtPrint::Result::Cancelled) {
                pr.KillDoc();
            }
            if (result == KondtPrint::Result::NoMeal)
                common::basModalShow::FncMsgBox(msg::kNoMeal, common::basModalShow::vbExclamation);
            if (result == KondtPrint::Result::NoRows)
                common::basModalShow::FncMsgBox(msg::kNoRows, common::basModalShow::vbExclamation);
            if (result == KondtPrint::Result::FileError)
                basMsg::SubFileErrMsg(msg::kCaption, failed);
            break;
    }
    m_busy = false;
    setEnabled(true);
    if (closeSelf) {
        SubFrmUnload();
        return;
    }
    raise();
}

// Both names go through close(), so closeEvent does the clean-up whichever one is called.
void frmKikanset2::SubFrmUnload() { close(); }
void frmKikanset2::FrmUnload() { close(); }

void frmKikanset2::closeEvent(QCloseEvent* event)
{
    // spontaneous() is true for a close from the window system, such as the title bar; a close()
    // from the code passes even during a run.
    if (m_busy && event->spontaneous()) {
        event->ignore();
        return;
    }
    if (m_cal) m_cal->FrmUnload();
    // Tells the destructor that the flag is already released; a second reset could clear one that
    // another dialog has set since.
    m_unloaded = true;
    common::basModalShow::SubSetModalFlg(0);
    PeriodPrintDialog::closeEvent(event);
}

}  // namespace recipebook::menuprint
