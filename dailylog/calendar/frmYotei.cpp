/*
 * Lists the schedule memos of one period in a grid, collects the user's ticks and prints the grid.
 * Every change of period ends in one fill routine, which reads the rows, clears the ticks and
 * rewrites the grid; rows, ticks and grid lines then run in parallel, with grid row 0 as the
 * heading. Ticks live only in memory until the window closes, when the ticked rows and the period
 * are saved. A freely chosen period comes back from a separate dialog through SubSetYoteiKikan.
 * Printing reads the dates and memos from the grid, so the page follows what was listed last.
 */
#include "dailylog/calendar/frmYotei.h"

#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "common/cards/basOrb.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basStart.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/calendar/frmYoteiKikanSet.h"
#include "dailylog/data/basIniIO.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {

namespace {

// The position in this list is the period number shared by the combo box, the stored setting and
// basYotei::SubPeriod, so existing entries must keep their places. Leading blanks bring each text
// to twelve half-width columns; the print title trims them off.
const char* const kPeriods[] = {"      今月は", "  ３日以内に", "１週間以内に", "１０日以内に",
                                "１ヶ月以内に", "今年１年間は", "指定期間中に"};
// This entry takes its dates from mKikan1 and mKikan2 instead of basYotei::SubPeriod, and it is
// also the upper limit for a valid period number.
constexpr int kChosen = 6;

// Day 0 is 1899-12-30, so 45292 gives 2024-01-01. The period dialog counts from the same day, and
// the two must stay in step.
QDate fromDayNumber(int32_t n) { return QDate(1899, 12, 30).addDays(n); }

QString listDayText(const QDate& d)
{
    // Qt numbers the weekdays from Monday = 1 to Sunday = 7, so the index is one less: 2024-01-01,
    // a Monday, becomes "2024/1/1(月)". The date must be valid, because an invalid one has weekday
    // 0.
    static const QString week = QStringLiteral("月火水木金土日");
    return QStringLiteral("%1/%2/%3(").arg(d.year()).arg(d.month()).arg(d.day()) +
           week.at(d.dayOfWeek() - 1) + QLatin1Char(')');
}

}  // namespace

QPixmap frmYotei::FncOkPicture()
{
    // "OK" in blue letters, 22 x 12 dots, on a clear ground.
    QPixmap pm(22, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 224), 2));
    p.drawEllipse(QRectF(2, 1.5, 7, 9));
    p.drawLine(QPointF(13, 1), QPointF(13, 11));
    p.drawLine(QPointF(19.5, 1), QPointF(14, 6.5));
    p.drawLine(QPointF(15.5, 5), QPointF(20, 11));
    return pm;
}

frmYotei::frmYotei(QWidget* parent) : QDialog(parent)
{
    // The object name is also the key under which this window is removed from NikkaDialogs and
    // named to SubFormEnable, so it must be set before either is used.
    setObjectName(QStringLiteral("frmYotei"));
    setWindowTitle(QStringLiteral("予定一覧"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window's Gothic, whose blank is half a letter wide: the OK picture fits the hint's gap
    // of six blanks.
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cboKikan = new QComboBox(this);
    cboKikan->setObjectName(QStringLiteral("cboKikan"));
    for (const char* p : kPeriods) cboKikan->addItem(QString::fromUtf8(p));
    auto* lbl0 = new QLabel(QStringLiteral(" こんな予定があります"), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    top->addWidget(cboKikan);
    top->addWidget(lbl0);
    l->addLayout(top);
    lblKikan = new QLabel(this);
    lblKikan->setObjectName(QStringLiteral("lblKikan"));
    lblKikan->hide();
    l->addWidget(lblKikan);
    grdYotei = new platform::flexgrid::FlexGrid(this);
    grdYotei->setObjectName(QStringLiteral("grdYotei"));
    grdYotei->setCols(3);
    grdYotei->setRows(1);
    grdYotei->setFixedRows(1);
    grdYotei->setFixedCols(0);
    grdYotei->setTextMatrix(0, 0, QStringLiteral("日付"));
    grdYotei->setTextMatrix(0, 1, QStringLiteral("予定"));
    grdYotei->setTextMatrix(0, 2, QStringLiteral("確認済"));
    grdYotei->setColWidth(0, 1800);
    grdYotei->setColWidth(1, 3200);
    grdYotei->setColWidth(2, 800);
    l->addWidget(grdYotei, 1);
    lblKensu = new QLabel(this);
    lblKensu->setObjectName(QStringLiteral("lblKensu"));
    l->addWidget(lblKensu);
    // The hint shows the tick itself: the OK picture sits in the blank gap of its sentence.
    auto* lbl1 = new QLabel(QStringLiteral("確認済みを      にすると、次から表示されません"), this);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    auto* img1 = new QLabel(lbl1);
    img1->setObjectName(QStringLiteral("img_1"));
    img1->setPixmap(FncOkPicture());
    img1->setFixedSize(22, 12);
    const QFontMetrics fm(lbl1->font());
    // The gap is measured in the label's own font, and the picture is centred in it. The two text
    // pieces must match the sentence above, and 22 and 12 must match the size drawn in
    // FncOkPicture.
    const int gapLeft = fm.horizontalAdvance(QStringLiteral("確認済みを"));
    const int gapWidth = fm.horizontalAdvance(QStringLiteral("      "));
    img1->move(gapLeft + (gapWidth - 22) / 2, (fm.height() - 12) / 2);
    lbl1->setMinimumHeight(std::max(fm.height(), 12));
    l->addWidget(lbl1);
    auto* bottom = new QHBoxLayout;
    cmdPrint = new QPushButton(QStringLiteral("印刷"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Push buttons in a QDialog react to Enter by default; without this, Enter could start a
    // print.
    cmdPrint->setAutoDefault(false);
    connect(cmdPrint, &QPushButton::clicked, this, &frmYotei::cmdPrintClick);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    bottom->addWidget(cmdPrint);
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    l->addLayout(bottom);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(grdYotei, &platform::flexgrid::FlexGrid::Click, this, &frmYotei::gridClicked);
    m_today = QDate::currentDate();
    // While this is set, SubSetKikan fills the list for a stored chosen period directly instead of
    // opening the period dialog.
    mLoading = true;
    const QString ini = basIniIO::FncIniPath(1);
    int16_t stored = common::basApi::FncGetIniInt(QStringLiteral("Calender"),
                                                  QStringLiteral("YoteiKikan"), 0, ini);
    // An unknown stored number falls back to the first period, which keeps the combo index and the
    // later SubPeriod call in range.
    if (stored < 0 || stored > kChosen) stored = 0;
    if (stored == kChosen) {
        // closeEvent writes the numbers with a leading blank, hence the trim. Text that is not a
        // number reads as 0.
        auto read = [&ini](const char* key) {
            return common::basApi::FncGetIniStr(QStringLiteral("Calender"),
                                                QString::fromLatin1(key), QStringLiteral("0"), 20,
                                                ini)
                .trimmed()
                .toInt();
        };
        mKikan1 = read("YoteiKikan_1");
        mKikan2 = read("YoteiKikan_2");
    }
    cboKikan->setCurrentIndex(stored);
    connect(cboKikan, &QComboBox::activated, this, &frmYotei::SubSetKikan);
    // QComboBox::activated fires only for the user's choice, so the first fill has to be asked for
    // here. mKikanIdx is still -1, so the check for an unchanged period cannot skip it.
    SubSetKikan(stored);
    mLoading = false;
    NikkaDialogs().Add(this);
}

void frmYotei::showEvent(QShowEvent* event)
{
    // SubSetYoteiKikan shows the window again, so it is placed only the first time and stays where
    // the user has moved it. The size is settled first because the centring uses it.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        // In the middle of the main window.
        if (QWidget* main = basStart::MainForm().data()) {
            const QRect m = main->frameGeometry();
            move(m.left() + (m.width() - frameGeometry().width()) / 2,
                 m.top() + (m.height() - frameGeometry().height()) / 2);
        }
    }
    QDialog::showEvent(event);
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

void frmYotei::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // While it is in front the other windows wait for it, as a modal window's would; the
    // period dialog and its picker stay usable because they are its own.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

frmYotei::~frmYotei() { NikkaDialogs().Remove(objectName()); }

// Picking the listed period again does nothing, except for the chosen period, which reopens the
// dialog so that other dates can be set. Numbers outside 0 to 6 are ignored.
void frmYotei::SubSetKikan(int index)
{
    if (index < 0 || index > kChosen) return;
    if (cboKikan->currentIndex() != index) cboKikan->setCurrentIndex(index);
    if (index != kChosen && index == mKikanIdx) return;
    if (index == kChosen && !mLoading) {
        // The list keeps its period until the dialog hands the chosen one back.
        auto* dlg = new frmYoteiKikanSet(this, this);
        dlg->show();
        return;
    }
    SubFillList();
}

// Setting the combo index from code does not emit activated, so the accepted branch fills the list
// itself. After a cancel the combo goes back to mKikanIdx, which still names the listed period
// because only SubFillList changes it; the rows and their ticks stay as they were.
void frmYotei::SubSetYoteiKikan(int32_t pKikan1, int32_t pKikan2)
{
    if (pKikan1 != 0 || pKikan2 != 0) {
        mKikan1 = pKikan1;
        mKikan2 = pKikan2;
        cboKikan->setCurrentIndex(kChosen);
        SubFillList();
    } else {
        if (mKikanIdx == -1) mKikanIdx = 0;
        cboKikan->setCurrentIndex(mKikanIdx);
    }
    show();
    activateWindow();
}

void frmYotei::SubFillList()
{
    QDate first, last;
    const int index = cboKikan->currentIndex();
    if (index == kChosen) {
        first = fromDayNumber(mKikan1);
        last = fromDayNumber(mKikan2);
        lblKikan->setText(QStringLiteral("指定期間：") +
                          first.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("～") +
                          last.toString(QStringLiteral("yyyy/MM/dd")));
        lblKikan->show();
    } else {
        basYotei::SubPeriod(index, m_today, first, last);
        lblKikan->hide();
    }
    mKikanIdx = index;
    m_first = first;
    m_last = last;
    // m_rows[i], m_confirmed[i] and grid row i + 1 belong together; gridClicked and closeEvent
    // rely on this, so the three are always resized in one go.
    m_rows = basYotei::FncReadYotei(first, last);
    m_confirmed = QList<bool>(m_rows.size(), false);
    grdYotei->setRows(1 + int(m_rows.size()));
    QDate previous;
    for (int i = 0; i < m_rows.size(); ++i) {
        const auto& r = m_rows[i];
        // A date is written only where it differs from the row above: rows of 5, 5 and 7 January
        // show the date, a blank and the date. FncPrintYotei takes the blank as "same day" when it
        // picks the separating line. The first row compares with a null date and so shows its own.
        grdYotei->setTextMatrix(i + 1, 0, r.date == previous ? QString() : listDayText(r.date));
        previous = r.date;
        QString memo = r.memo;
        memo.remove(QLatin1Char('\t'));
        // The memo box breaks lines with LF alone, older memos with CR LF.
        common::cards::basOrb::SubReplaceLineBreaks(memo, QString());
        grdYotei->setTextMatrix(i + 1, 1, common::basMoji::FncCutByte(memo.trimmed(), 30));
        grdYotei->setTextMatrix(i + 1, 2, QString());
    }
    lblKensu->setText(QStringLiteral("(%1件)").arg(m_rows.size()));
}

// Only the third column of a data row reacts. The flag in m_confirmed is what counts; the picture
// merely shows it, and nothing is stored before the window closes.
void frmYotei::gridClicked()
{
    const int row = grdYotei->Row();
    if (row < 1 || row > m_rows.size() || grdYotei->Col() != 2) return;
    const bool on = !m_confirmed[row - 1];
    m_confirmed[row - 1] = on;
    grdYotei->setCell(platform::flexgrid::flexcpPicture, row, 2, row, 2,
                      on ? QVariant(FncOkPicture()) : QVariant());
}

void frmYotei::cmdPrintClick()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    auto* dlg = new common::cards::frmPrint(this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ProTitle(QStringLiteral("カレンダーの予定を印刷します"));
    dlg->ProPrintMukiFlg(0);
    // Hands this list to the print dialog as its PrintOwner, the interface that declares
    // FncPrStart.
    dlg->SubSetForm(this);
    dlg->show();
}

// m_print exists only during this call, and SubPrintHead and FncPrintYotei dereference it
// unchecked, so they may run only from here. After a cancel KillDoc comes before EndDoc, and the
// wait cursor is restored on both outcomes.
bool frmYotei::FncPrStart(int16_t /*pShoriNo*/)
{
    if (grdYotei->Rows() <= 1) {
        common::basModalShow::FncMsgBox(QStringLiteral("印刷するデータがありません"));
        return false;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_print = std::make_unique<common::clsPrint>();
    m_print->SubSetObj(common::currentPrintTarget());
    m_print->SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    const bool done = FncPrintYotei();
    if (!done) m_print->KillDoc();
    m_print->EndDoc();
    m_print.reset();
    QGuiApplication::restoreOverrideCursor();
    return done;
}

namespace {

// Left edges of the date and the memo column and the right edge of the two blocks, in mm.
constexpr float kLeft = 12;
constexpr float kTop = 10;
constexpr float kDateX[2] = {kLeft + 0, kLeft + 90};
constexpr float kMemoX[2] = {kLeft + 27, kLeft + 117};
constexpr float kRightX[2] = {kLeft + 84, kLeft + 174};
// 31 rows of 7 mm fill 217 mm, from 45 down to 262 mm, which fits the 297 mm height of A4.
constexpr int kRowsPerBlock = 31;
constexpr float kRowH = 7;
constexpr float kBodyTop = 45;

float rowTop(int position) { return kBodyTop + kRowH * float(position); }

}  // namespace

// Draws everything on a page that does not depend on the rows, for both blocks even if the second
// stays empty. It leaves the font size at 12, so the caller must set its own size before printing
// rows.
void frmYotei::SubPrintHead()
{
    auto& p = *m_print;
    p.ScaleMode(6);
    p.FontName(QStringLiteral("ＭＳ 明朝"));
    p.ForeColor(0);
    for (int b = 0; b < 2; ++b) {
        p.DrawWidth(3);
        p.LineA(kDateX[b], 44, kRightX[b], 44);
        p.LineA(kDateX[b], 45, kRightX[b], 45);
        p.DrawWidth(1);
        p.FontSize(10);
        p.SubPrStrInrectLeft(kDateX[b] + 1, 39, 45, QStringLiteral("日付"));
        p.SubPrStrInrectLeft(kMemoX[b] + 1, 39, 45, QStringLiteral("予定"));
        p.LineA(kDateX[b], rowTop(kRowsPerBlock), kRightX[b], rowTop(kRowsPerBlock));
    }
    p.FontSize(6);
    p.SubPrStrInrectLeft(kLeft, kTop, kTop, QStringLiteral("Lumora"));
    p.FontSize(15);
    p.SubPrStrInrectCenter(
        kLeft, 10, kLeft + 180, 20,
        cboKikan->currentText().trimmed() + QStringLiteral("こんな予定があります"));
    p.FontSize(12);
    p.SubPrStrInrectCenter(kLeft, 20, kLeft + 180, 28,
                           QStringLiteral("(") + m_first.toString(QStringLiteral("yyyy/MM/dd")) +
                               QStringLiteral("～") +
                               m_last.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(")"));
}

// Fills the left block, then the right one, then a new page: row 32 opens the right block and row
// 63 the second page. The switch is made before a row is drawn, so exactly 62 rows do not produce
// an empty page.
bool frmYotei::FncPrintYotei()
{
    auto& p = *m_print;
    p.SubPrNew();
    SubPrintHead();
    int block = 0;
    int pos = 0;
    for (int r = 1; r < grdYotei->Rows(); ++r) {
        // Lets pending events through, so that a press of cancel is noticed between two rows.
        QCoreApplication::processEvents();
        if (common::frmPrCancel::Instance()->ProFlgCancel() == -1) return false;
        if (pos >= kRowsPerBlock) {
            if (block == 1) {
                p.NewPage();
                p.SubPrNew();
                SubPrintHead();
                block = 0;
            } else {
                block = 1;
            }
            pos = 0;
        }
        const QString date = grdYotei->TextMatrix(r, 0);
        p.FontSize(10);
        p.SubPrStrInrectLeft(kDateX[block] + 1, rowTop(pos), rowTop(pos + 1), date);
        p.SubPrStrInrectLeft(kMemoX[block] + 1, rowTop(pos), rowTop(pos + 1),
                             grdYotei->TextMatrix(r, 1));
        // The first position needs no line, as the heading's rule already lies there. A new date
        // gets a solid line across the whole block, a further memo of the same day one in style 2
        // under the memo column only.
        if (pos != 0) {
            if (!date.isEmpty()) {
                p.LineA(kDateX[block], rowTop(pos), kRightX[block], rowTop(pos));
            } else {
                p.DrawStyle(2);
                p.LineA(kMemoX[block], rowTop(pos), kRightX[block], rowTop(pos));
                p.DrawStyle(0);
            }
        }
        ++pos;
    }
    // Closes the last row with a solid line; the remaining positions are then ruled empty. With 5
    // rows the solid line lies at 80 mm and the empty lines run from 87 to 255 mm.
    p.LineA(kDateX[block], rowTop(pos), kRightX[block], rowTop(pos));
    ++pos;
    p.DrawStyle(2);
    // A left block with 30 or 31 rows has no free position left, so the ruling goes on at the top
    // of the right block.
    if (pos > kRowsPerBlock - 1 && block == 0) {
        block = 1;
        pos = 1;
    }
    for (int b = block; b < 2; ++b) {
        // Position 0 and position 31 are left out because SubPrintHead has already drawn the
        // heading rule and the bottom line there.
        for (int q = (b == block ? pos : 1); q < kRowsPerBlock; ++q)
            p.LineA(kMemoX[b], rowTop(q), kRightX[b], rowTop(q));
    }
    p.DrawStyle(0);
    return true;
}

// Runs its work once; a second close returns at once, so ticks are not written twice. A failed
// write does not stop the others, and one message covers all failures.
void frmYotei::closeEvent(QCloseEvent* event)
{
    if (m_closed) return;
    m_closed = true;
    bool failed = false;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_confirmed[i] && !basYotei::FncConfirm(m_rows[i])) failed = true;
    if (failed)
        common::basModalShow::FncMsgBox(QStringLiteral("確認済みの予定を保存できませんでした。"));
    const QString ini = basIniIO::FncIniPath(1);
    const int index = cboKikan->currentIndex();
    // The day numbers matter only for the chosen period; for any other they are stored as 0.
    if (index != kChosen) mKikan1 = mKikan2 = 0;
    const struct
    {
        const char* key;
        int32_t value;
    } keys[] = {{"YoteiKikan", index}, {"YoteiKikan_1", mKikan1}, {"YoteiKikan_2", mKikan2}};
    for (const auto& k : keys)
        common::basApi::SubWriteIni(QStringLiteral("Calender"), QString::fromLatin1(k.key),
                                    QStringLiteral(" %1").arg(k.value), ini);
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    event->accept();
}

}  // namespace dailylog
