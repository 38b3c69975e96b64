/*
 * Lets the user set a start and an end date and hands them to the schedule list as day numbers.
 * One of the two rows is active at a time: its arrow buttons work, and a date picked in the
 * calendar beside the dialog goes into it. Every change goes into mDate, from which the labels and
 * the day box are refreshed. The dialog ends only through its two buttons, which report to the
 * list first and then close; until then the other windows are held back.
 */
#include "dailylog/calendar/frmYoteiKikanSet.h"

#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/basStart.h"
#include "dailylog/app/frmCal.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/calendar/frmYotei.h"

namespace dailylog {

namespace {

// The same colour as in the style sheet below, so that the strips blend into the dialog; change
// both together.
const QColor kBack(110, 233, 223);

// The reverse of the list's fromDayNumber: 2024-01-01 gives 45292. A pair of zeros is what the
// list takes as a cancel.
int32_t dayNumber(const QDate& d) { return int32_t(QDate(1899, 12, 30).daysTo(d)); }

}  // namespace

frmYoteiKikanSet::frmYoteiKikanSet(frmYotei* list, QWidget* parent) : QDialog(parent), m_list(list)
{
    setObjectName(QStringLiteral("frmYoteiKikanSet"));
    setWindowTitle(QStringLiteral("期間を指定してください"));
    // With CustomizeWindowHint only the hints named here apply, so the title bar has no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("frmYoteiKikanSet { background: rgb(110, 233, 223); }"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("予定一覧を表示する期間を指定してください。"), this));
    l->addWidget(new QLabel(QStringLiteral("右のカレンダーからも選べます。"), this));
    const QDate today = QDate::currentDate();
    for (int r = 0; r < 2; ++r) {
        strip[r] = new QLabel(this);
        strip[r]->setObjectName(QStringLiteral("imgInput_%1").arg(r));
        auto* row = new QHBoxLayout(strip[r]);
        // Room at the left end for the dot of the active row.
        row->setContentsMargins(20, 3, 8, 3);
        auto* caption =
            new QLabel(r == 0 ? QStringLiteral("開始日") : QStringLiteral("終了日"), strip[r]);
        caption->setMinimumWidth(caption->sizeHint().width());
        row->addWidget(caption);
        QFont bold = font();
        bold.setBold(true);
        // Each label keeps room for its widest text, so that the row never squeezes it.
        auto label = [&](const QString& name, const QString& widest) {
            auto* lbl = new QLabel(strip[r]);
            lbl->setObjectName(name);
            lbl->setFont(bold);
            lbl->setAlignment(Qt::AlignCenter);
            lbl->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(widest) + 6);
            return lbl;
        };
        auto button = [&](int index, const char* text) {
            auto* b = new QPushButton(QString::fromLatin1(text), strip[r]);
            b->setAutoDefault(false);
            b->setMaximumWidth(28);
            buttons[r][index] = b;
            return b;
        };
        lblYear[r] = label(QStringLiteral("lblYear_%1").arg(r), QStringLiteral("0000年"));
        lblMonth[r] = label(QStringLiteral("lblMonth_%1").arg(r), QStringLiteral("00月"));
        lblWeek[r] = label(QStringLiteral("lblWeek_%1").arg(r), QStringLiteral("日"));
        cboDate[r] = new QComboBox(strip[r]);
        cboDate[r]->setObjectName(QStringLiteral("cboDate_%1").arg(r));
        cboDate[r]->setMinimumContentsLength(3);
        cboDate[r]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        const char* const names[] = {"btnYear", "btnMonth", "btnDay"};
        QWidget* shown[] = {lblYear[r], lblMonth[r], cboDate[r]};
        // Each unit gets "<", its value and ">" in that order. The buttons of a row are stored as
        // 0 and 1 for the year, 2 and 3 for the month, 4 and 5 for the day, while the object name
        // counts over both rows: the end row's month ">" is btnMonth_3.
        for (int k = 0; k < 3; ++k) {
            for (int dir = 0; dir < 2; ++dir) {
                auto* b = button(k * 2 + dir, dir == 0 ? "<" : ">");
                b->setObjectName(
                    QStringLiteral("%1_%2").arg(QString::fromLatin1(names[k])).arg(r * 2 + dir));
                connect(b, &QPushButton::clicked, this,
                        [this, r, k, dir] { step(r + 1, k, dir == 0 ? -1 : 1); });
                if (dir == 0) row->addWidget(b);
                if (dir == 0) row->addWidget(shown[k]);
                if (dir == 1) row->addWidget(b);
            }
        }
        row->addWidget(lblWeek[r]);
        strip[r]->setScaledContents(true);
        strip[r]->setMinimumSize(row->sizeHint().expandedTo(QSize(349, 32)));
        // The day box works in the inactive row too, so choosing a day first makes that row
        // active. Year and month stay the same, so only the weekday has to be refreshed.
        connect(cboDate[r], &QComboBox::activated, this, [this, r](int index) {
            activate(r + 1);
            const int day = cboDate[r]->itemData(index).toInt();
            mDate[r] = QDate(mDate[r].year(), mDate[r].month(), day);
            lblWeek[r]->setText(
                QLocale(QLocale::Japanese).toString(mDate[r], QStringLiteral("ddd")));
        });
        strip[r]->installEventFilter(this);
        l->addWidget(strip[r]);
        mDate[r] = today;
    }
    auto* note = new QLabel(QStringLiteral("実行すると表示期間の予定を表示します。"), this);
    note->setStyleSheet(QStringLiteral("color: darkblue"));
    l->addWidget(note);
    auto* bottom = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("実行"), this);
    ok->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdEdit_4"));
    for (auto* b : {ok, cancel}) b->setAutoDefault(false);
    // The start date can be moved past the end date by the buttons, the day boxes or the picker,
    // so the order is checked once more here. Equal dates pass and give a period of one day.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (mDate[1] < mDate[0]) {
            common::basModalShow::FncMsgBox(
                QStringLiteral("開始日と終了日を正しく設定してください"));
            return;
        }
        finish(true);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(false); });
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    l->addLayout(bottom);
    // Rows are counted from 1 here and in activate, step and SubDispRowDate, while the arrays
    // start at 0. The value is set directly because activate would skip the redraw for an
    // unchanged row.
    mActive = 1;
    SubDispRowDate(1);
    SubDispRowDate(2);
    SubSetActiveRow();
    EvtCalender = new frmCal(this);
    EvtCalender->ProDataMarkFlg(0);
    EvtCalender->ProDate(today.toString(QStringLiteral("yyyyMMdd")));
    connect(EvtCalender, &frmCal::CalDate, this, &frmYoteiKikanSet::CalDate);
    NikkaDialogs().Add(this);
}

frmYoteiKikanSet::~frmYoteiKikanSet()
{
    // Unloads the picker together with the dialog, so that it does not outlast the window that
    // receives its dates.
    if (EvtCalender) EvtCalender->FrmUnload();
    NikkaDialogs().Remove(objectName());
}

void frmYoteiKikanSet::activate(int row)
{
    if (row == mActive) return;
    mActive = row;
    SubSetActiveRow();
}

// Redraws both strips and enables the arrow buttons of the active row only. Focus moves to that
// row's first button, but not while the constructor runs, when nothing is visible yet. A step
// within the active row does not come here, so focus stays on the arrow being pressed.
void frmYoteiKikanSet::SubSetActiveRow()
{
    for (int r = 0; r < 2; ++r) {
        const bool on = r + 1 == mActive;
        strip[r]->setPixmap(basOrb::FncRowStripPicture(on, kBack));
        for (auto* b : buttons[r]) b->setEnabled(on);
    }
    if (isVisible()) buttons[mActive - 1][0]->setFocus();
}

// Rebuilds the day box for the length of the month, for example 29 entries for February 2024, and
// then selects the day again, since clearing the box loses the selection. mDate must already hold
// a valid date.
void frmYoteiKikanSet::SubDispRowDate(int row)
{
    const int r = row - 1;
    const QDate d = mDate[r];
    lblYear[r]->setText(QStringLiteral("%1年").arg(d.year()));
    lblMonth[r]->setText(QStringLiteral("%1月").arg(d.month()));
    mSetting = true;
    cboDate[r]->clear();
    for (int day = 1; day <= d.daysInMonth(); ++day)
        cboDate[r]->addItem(QStringLiteral("%1日").arg(day), day);
    cboDate[r]->setCurrentIndex(d.day() - 1);
    mSetting = false;
    lblWeek[r]->setText(QLocale(QLocale::Japanese).toString(d, QStringLiteral("ddd")));
}

// Moves one date by a single year, month or day; direction is -1 or 1. A clamped day is not
// remembered: 31 January 2024 goes to 29 February and from there to 29 March. Day steps run over
// month and year ends. The order of the two dates is not checked here.
void frmYoteiKikanSet::step(int row, int kind, int direction)
{
    activate(row);
    QDate& d = mDate[row - 1];
    if (kind == 0) {
        // The same day number in the other year; 29 February carries into 1 March.
        d = QDate(d.year() + direction, d.month(), 1).addDays(d.day() - 1);
    } else if (kind == 1) {
        d = d.addMonths(direction);  // clamps the day to the new month's length
    } else {
        d = d.addDays(direction);
    }
    SubDispRowDate(row);
}

// Takes a date from the picker into the active row. An end date before the start is refused at
// once and the old one kept; a start date after the end is accepted, since the user may still move
// the end. The dialog is activated afterwards because the click left the picker in front.
void frmYoteiKikanSet::CalDate(int year, int month, int day)
{
    const QDate picked(year, month, day);
    if (!picked.isValid()) return;
    if (mActive == 2 && picked < mDate[0]) {
        common::basModalShow::FncMsgBox(QStringLiteral("期間指定が正しくありません！"),
                                        common::basModalShow::vbExclamation,
                                        QStringLiteral("エラーメッセージ"));
        activateWindow();
        return;
    }
    mDate[mActive - 1] = picked;
    SubDispRowDate(mActive);
    activateWindow();
}

// m_finished has to be set before close, or closeEvent would refuse. The list gets its answer
// while this dialog still exists; the zeros bring back its former period.
void frmYoteiKikanSet::finish(bool accepted)
{
    m_finished = true;
    if (m_list) {
        if (accepted)
            m_list->SubSetYoteiKikan(dayNumber(mDate[0]), dayNumber(mDate[1]));
        else
            m_list->SubSetYoteiKikan(0, 0);
    }
    close();
}

void frmYoteiKikanSet::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        // The dialog and the picker beside it stand together in the middle of the main window.
        if (QWidget* main = basStart::MainForm().data()) {
            const QRect m = main->frameGeometry();
            // The picker counts towards the centred width: with a main window of 1000, a dialog of
            // 400 and a picker of 200, the dialog starts 200 from the left edge.
            const int pickerWidth = EvtCalender ? EvtCalender->frameGeometry().width() : 205;
            move(m.left() + (m.width() - (frameGeometry().width() + pickerWidth)) / 2,
                 m.top() + (m.height() - frameGeometry().height()) / 2);
        }
    }
    QDialog::showEvent(event);
    if (EvtCalender && !EvtCalender->isVisible()) {
        // The picker is placed only after the dialog has its position. QRect's right edge is the
        // last column inside the frame, so one more puts the picker directly beside it.
        EvtCalender->move(frameGeometry().topRight() + QPoint(1, 0));
        EvtCalender->show();
    }
    enableOthers(false);
}

void frmYoteiKikanSet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        enableOthers(false);
}

// The picker is a window of its own but must stay usable with the dialog, so it is enabled again
// after the others have been disabled. This order matters.
void frmYoteiKikanSet::enableOthers(bool enable)
{
    common::basUniChgAnsi::SubFormEnable(objectName(), enable);
    if (enable)
        setEnabled(true);
    else if (EvtCalender)
        EvtCalender->setEnabled(true);
}

// The strips are plain labels without a click signal, so a press on one is caught here to make its
// row active. The event is passed on, not consumed.
bool frmYoteiKikanSet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == strip[0]) activate(1);
        if (watched == strip[1]) activate(2);
    }
    return QDialog::eventFilter(watched, event);
}

void frmYoteiKikanSet::closeEvent(QCloseEvent* event)
{
    // Only the two buttons end the dialog.
    if (!m_finished) {
        event->ignore();
        return;
    }
    // Releases the other windows before the dialog goes away; otherwise they would stay disabled
    // with nothing left to enable them.
    enableOthers(true);
    QDialog::closeEvent(event);
}

}  // namespace dailylog
