/*
 * Lets the user pick a start and an end date and hands them on as yyyymmdd integers through
 * GoStart. KikanRows holds both dates and the active row. The first show places the dialog and
 * opens a frmCal beside it, whose CalDate signal feeds clicked days into those rows. Running
 * checks the order, emits and closes; FrmUnload and SubFrmUnload go through close() too, so saving
 * the position and closing the calendar sit in closeEvent.
 */
#include "recipebook/shopping/frmKikanSet.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QPushButton>

#include "common/ui/basModalShow.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shopping/KikanRows.h"
#include "recipebook/shopping/ShoppingMessages.h"

namespace recipebook::shopping {

namespace {

// Every measure is divided by 15 as an integer, so fractions are dropped: a button of 1250 by 370
// becomes 83 by 24 pixels.
void placeKs(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, int left, int top)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    placeKs(l, left, top, 4875, 255);
    return l;
}

}  // namespace

frmKikanSet::frmKikanSet(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmKikanSet"));
    setWindowTitle(msg::kKikanCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(5400 / 15, 4020 / 15);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(110, 233, 223));
    setPalette(pal);
    m_rows = new KikanRows(this, {1140, 2070},
                           {QStringLiteral("lblTitle_0"), QStringLiteral("lblTite_1")});
    textLabel(this, QStringLiteral("lblTite_2"),
              QStringLiteral("買い物リストを作成する期間を指定してください。"), 330, 150);
    textLabel(this, QStringLiteral("lblTite_3"), QStringLiteral("右のカレンダーからも選べます。"),
              330, 420);
    textLabel(this, QStringLiteral("lblTite_0"),
              QStringLiteral("表示中の期間の買い物リストを作成します"), 300, 2910);
    auto* run = new QPushButton(QStringLiteral("実行"), this);
    run->setObjectName(QStringLiteral("cmdEdit_0"));
    placeKs(run, 2670, 3510, 1250, 370);
    connect(run, &QPushButton::clicked, this, [this] { this->run(); });
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_4"));
    placeKs(cancel, 4020, 3510, 1250, 370);
    connect(cancel, &QPushButton::clicked, this, [this] { FrmUnload(); });
    // Packing the date as year, month, day (5 January 2024 gives 20240105) makes numeric order
    // equal date order, which FncChkKikan relies on.
    const QDate today = QDate::currentDate();
    m_rows->SubStart(today.year() * 10000 + today.month() * 100 + today.day());
}

frmKikanSet::~frmKikanSet()
{
    // The calendar is a child of the main form when there is one, so it would outlive this dialog.
    // The QPointer is null if it has already been deleted.
    if (m_cal) delete m_cal.data();
}

void frmKikanSet::showEvent(QShowEvent* event)
{
    RyoriChildWindow::showEvent(event);
    // Show events can come again for the same window; only the first may place it and open a
    // calendar.
    if (m_placed) return;
    m_placed = true;
    if (QWidget* main = ryori().MainForm)
        basFrPos::SubLoadFormPos(main, this, QStringLiteral("MAIN"), basFrPos::FormTop(main),
                                 basFrPos::FormLeft(main));
    // Comes after the placing, because the calendar is positioned from this dialog's frame.
    openCalendar();
}

void frmKikanSet::openCalendar()
{
    if (m_cal) m_cal->FrmUnload();
    auto* cal = new frmCal(ryori().MainForm ? ryori().MainForm.data() : this);
    // Closing frees the calendar, and m_cal, being a QPointer, then turns null by itself.
    cal->setAttribute(Qt::WA_DeleteOnClose);
    cal->setWindowFlag(Qt::Tool);
    m_cal = cal;
    const int32_t ymd = m_rows->activeRow() == 2 ? m_rows->endDate() : m_rows->startDate();
    cal->ProDate(QString::number(ymd));
    // QRect::right() is the last column inside the frame, so one more pixel puts the calendar
    // flush against it.
    cal->move(frameGeometry().right() + 1, frameGeometry().top());
    connect(cal, &frmCal::CalDate, this,
            [this](int16_t y, int16_t m, int16_t d) { m_rows->SubCalDate(y, m, d); });
    connect(cal, &frmCal::ULoadForm, this, [this] { m_cal = nullptr; });
    cal->show();
}

bool frmKikanSet::FncChkKikan()
{
    // Equal dates pass, which gives a period of one day.
    if (m_rows->startDate() <= m_rows->endDate()) return true;
    common::basModalShow::FncMsgBox(msg::kKikanWrong, common::basModalShow::vbExclamation,
                                    msg::kErrorTitle);
    return false;
}

void frmKikanSet::run()
{
    if (!FncChkKikan()) return;
    // Emitted before the unload, while the rows still hold the dates.
    emit GoStart(m_rows->startDate(), m_rows->endDate());
    FrmUnload();
}

void frmKikanSet::FrmUnload() { close(); }
void frmKikanSet::SubFrmUnload() { close(); }

void frmKikanSet::closeEvent(QCloseEvent* event)
{
    if (QWidget* main = ryori().MainForm)
        basFrPos::SubSaveFormPos(main, this, QStringLiteral("MAIN"));
    if (m_cal) m_cal->FrmUnload();
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook::shopping
