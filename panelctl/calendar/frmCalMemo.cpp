/*
 * Shows and edits the four memo pages of one day, with the same day a year earlier beside them
 * when Chk is ticked. m_day and mPageNo say what the boxes hold; a change of tab or date saves
 * under the old values, then changes them, then reads the new text, and a refused save stops the
 * change. m_dispDate has to hold the day before the first show, when FormLoad turns it into m_day.
 * Closing saves once more and raises UloadForm last.
 */
#include "panelctl/calendar/frmCalMemo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/calendar/CalMemoTabs.h"
#include "dailylog/calendar/basCalMemo.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBKinen.h"
#include "panelctl/calendar/CalendMessages.h"
#include "platform/ui/Twips.h"

namespace panelctl::calendar {

namespace {

const QString kPlace = QStringLiteral("CalMemo");
// Sizes in twips. The dialog opens at kNarrow but returns from the wide layout at kNarrowAfter,
// 115 twips wider.
constexpr int kNarrow = 4185;
constexpr int kNarrowAfter = 4300;
constexpr int kWide = 8130;
constexpr int kHeight = 4850;

// Rounds instead of cutting off: at 15 twips per pixel, 550 twips are 36.67 and become 37.
int pxX(double twips) { return int(std::lround(twips / platform::ui::twipsPerPixelX())); }
int pxY(double twips) { return int(std::lround(twips / platform::ui::twipsPerPixelY())); }
QRect place(double left, double top, double width, double height)
{
    return {pxX(left), pxY(top), pxX(width), pxY(height)};
}

int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString dayText(const QDate& d)
{
    return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

// The first page's icon: a sheet of memo paper with a pencil, 19 x 19.
QPixmap memoIcon()
{
    QPixmap pm(19, 19);
    // A new QPixmap has undefined contents, so it is cleared before anything is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(70, 70, 100));
    p.setBrush(QColor(250, 250, 235));
    p.drawRect(2, 2, 11, 14);
    p.setPen(QColor(150, 150, 170));
    for (int y = 6; y <= 13; y += 3) p.drawLine(4, y, 11, y);
    p.setPen(QPen(QColor(230, 150, 30), 2));
    p.drawLine(9, 16, 16, 5);
    return pm;
}

}  // namespace

// Counts days from 30 December 1899, so 1 January 1900 is 2 and 18 December 2024 is 45644. An
// invalid date gives 0, the same number as the base day itself.
int32_t frmCalMemo::FncDateSerial(const QDate& day)
{
    return day.isValid() ? int32_t(QDate(1899, 12, 30).daysTo(day)) : 0;
}

frmCalMemo::frmCalMemo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmCalMemo"));
    setWindowTitle(QStringLiteral("みんなの予定"));
    // Qt deletes the dialog once a close is accepted, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));

    sha = new QFrame(this);
    sha->setObjectName(QStringLiteral("sha"));
    sha->setStyleSheet(QStringLiteral("background: rgb(126,197,243); border-radius: 6px"));
    sha->setGeometry(place(75, 60, 1665, 465));
    lblHi = new QLabel(this);
    lblHi->setObjectName(QStringLiteral("lblHi_0"));
    lblHi->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9, true));
    lblHi->setAlignment(Qt::AlignCenter);
    lblHi->setGeometry(place(75, 195, 1680, 225));
    auto* lbl2 = new QLabel(QStringLiteral("暦"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    lbl2->setGeometry(place(1815, 300, 225, 225));
    lstKoyomi = new QListWidget(this);
    lstKoyomi->setObjectName(QStringLiteral("lstKoyomi"));
    lstKoyomi->setGeometry(place(2040, 285, 2055, 225));
    auto* lbl3 = new QLabel(QStringLiteral("記念日"), this);
    lbl3->setObjectName(QStringLiteral("lbl_3"));
    lbl3->setGeometry(place(1440, 570, 600, 225));
    lstKinenbi = new QListWidget(this);
    lstKinenbi->setObjectName(QStringLiteral("lstKinenbi"));
    lstKinenbi->setGeometry(place(2040, 555, 2055, 225));
    // Each list is one line high and gets a single item from SubDispKoyomi, so scroll bars would
    // only cover the text.
    for (QListWidget* list : {lstKoyomi, lstKinenbi}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    const int tabLefts[4] = {120, 1080, 2040, 3000};
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QLabel(this);
        tab->setObjectName(QStringLiteral("picTab_%1").arg(i));
        tab->setGeometry(place(tabLefts[i], 870, 960, 450));
        QPalette pal = tab->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        tab->setPalette(pal);
        // A QLabel has no click signal; eventFilter catches the press and finds the tab by its
        // place in picTab, which is the page number less one.
        tab->installEventFilter(this);
        picTab[size_t(i)] = tab;
    }
    // The index k is the unit handed to moveDay: 0 month, 1 year, 2 day. It is not the order on
    // screen, where the year buttons are outermost. All six start at 4350 twips or further right,
    // beyond both narrow widths, so they can be reached only in the wide layout.
    const char* const back[] = {"＜月", "＜年", "＜日"};
    const char* const fwd[] = {"月＞", "年＞", "日＞"};
    const int backLefts[3] = {4920, 4350, 5490};
    const int fwdLefts[3] = {6750, 7320, 6180};
    for (int k = 0; k < 3; ++k) {
        btnMae[size_t(k)] = new QPushButton(QString::fromUtf8(back[k]), this);
        btnMae[size_t(k)]->setObjectName(QStringLiteral("btnMae_%1").arg(k));
        btnMae[size_t(k)]->setGeometry(place(backLefts[k], 870, 550, 315));
        btnTugi[size_t(k)] = new QPushButton(QString::fromUtf8(fwd[k]), this);
        btnTugi[size_t(k)]->setObjectName(QStringLiteral("btnTugi_%1").arg(k));
        btnTugi[size_t(k)]->setGeometry(place(fwdLefts[k], 870, 550, 315));
        // Push buttons in a QDialog are auto-default, and Enter could then press one of them and
        // move the date.
        for (QPushButton* b : {btnMae[size_t(k)], btnTugi[size_t(k)]}) b->setAutoDefault(false);
        connect(btnMae[size_t(k)], &QPushButton::clicked, this, [this, k] { moveDay(k, -1); });
        connect(btnTugi[size_t(k)], &QPushButton::clicked, this, [this, k] { moveDay(k, 1); });
    }
    ChkYotei = new QCheckBox(QStringLiteral("予定一覧に表示"), this);
    ChkYotei->setObjectName(QStringLiteral("ChkYotei"));
    ChkYotei->setGeometry(place(1935, 1440, 1965, 195));
    ChkYotei->setChecked(true);
    lblBefNen = new QLabel(this);
    lblBefNen->setObjectName(QStringLiteral("lblBefNen"));
    lblBefNen->setGeometry(place(4275, 1440, 3570, 210));
    lblBefNen->hide();
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setGeometry(place(300, 1665, 3615, 1905));
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMemo2 = new QPlainTextEdit(this);
    txtMemo2->setObjectName(QStringLiteral("txtMemo2"));
    txtMemo2->setGeometry(place(4230, 1665, 3615, 1905));
    txtMemo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette teal = txtMemo2->palette();
    teal.setColor(QPalette::Text, QColor(0, 128, 128));
    txtMemo2->setPalette(teal);
    txtMemo2->hide();
    // At most 300 characters, as the box of the year before always took: what is typed past
    // them is refused where it is typed, nothing already there is cut off.
    common::basApi::SubLimitChars(txtMemo2, 300);
    lblAdvice = new QLabel(QStringLiteral("先頭４文字をｶﾚﾝﾀﾞｰに表示"), this);
    lblAdvice->setObjectName(QStringLiteral("lblAdvice"));
    lblAdvice->setGeometry(place(345, 3600, 2505, 195));
    auto* lbl1 = new QLabel(QStringLiteral("(全角150文字)"), this);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    lbl1->setGeometry(place(2775, 3600, 1185, 195));
    Chk = new QCheckBox(QStringLiteral("１年前の同じ日のメモを表示"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    Chk->setGeometry(place(750, 3930, 3135, 285));
    // Connected to clicked, not toggled, so setChecked from code does not run ChkClick. FormLoad
    // therefore calls it itself, and ChkClick can put the tick back without calling itself again.
    connect(Chk, &QCheckBox::clicked, this, &frmCalMemo::ChkClick);
    // The picture box of the daily log's search: it has nothing to do here.
    btnEditT = new QLabel(this);
    btnEditT->setObjectName(QStringLiteral("btnEditT_0"));
    btnEditT->setGeometry(place(195, 4155, 555, 555));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(place(2655, 4380, 1215, 370));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    img = new QLabel(this);
    img->setObjectName(QStringLiteral("img"));
    img->setPixmap(memoIcon());
    img->setGeometry(place(0, 0, 285, 285));
    // Never shown: the label only keeps the icon that SubDrawTabIcon passes on for the tabs.
    img->hide();
    // Memos are Japanese text; leaving a memo shows it from its start again.
    for (QPlainTextEdit* memo : {txtMemo, txtMemo2}) {
        dailylog::basApi2::SubImeOnFocus(memo, -1);
        dailylog::basApi2::SubCaretHomeOnBlur(memo);
    }
    setFixedSize(pxX(kNarrow), pxY(kHeight));
}

// ---- Load ------------------------------------------------------------------------------------

void frmCalMemo::showEvent(QShowEvent* event)
{
    // A dialog can be shown more than once, but loading again would overwrite unsaved text.
    // closeEvent uses the same flag to tell whether there is anything to save.
    if (!m_loaded) {
        m_loaded = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void frmCalMemo::FormLoad()
{
    common::basUniChgAnsi::SubLoadFormPos(this, kPlace, 915, 1620, 0, 0,
                                          dailylog::basIniIO::FncIniPath(1));
    // The reverse of FncDateSerial: 45644 gives 18 December 2024. The reads below depend on m_day
    // and mPageNo, so both are set first.
    m_day = QDate(1899, 12, 30).addDays(m_dispDate);
    mPageNo = 1;
    dailylog::basOrb::SubDrawTabBar(0, 4, this, QStringList(4, QStringLiteral("     ﾍﾟｰｼﾞ")), 420,
                                    0);
    SubDrawFrame(1);
    lblHi->setText(dayText(m_day));
    // Repeats what a click on the box would do: widen the dialog and read the memo of the year
    // before.
    if (dailylog::basIniIO::FncGetYearAgo() == 1) {
        Chk->setChecked(true);
        ChkClick();
    }
    SubDispKoyomi();
    SubReadMemo(1);
    SubDrawTabIcon();
    common::basApi::SubLimitText(txtMemo, 300);
}

void frmCalMemo::SubDispKoyomi()
{
    QString koyomi;
    dailylog::basMDBKinen::FncGetKoyomi(ymd(m_day), koyomi);
    QString kinen;
    dailylog::basMDBKinen::FncGetKinenNm(ymd(m_day), kinen);
    lstKoyomi->clear();
    // The item is added even when the text is empty, so the list holds exactly one row.
    lstKoyomi->addItem(koyomi);
    lstKinenbi->clear();
    lstKinenbi->addItem(kinen);
}

// ---- The pages -------------------------------------------------------------------------------

void frmCalMemo::SubReadMemo(int page)
{
    const auto p = dailylog::basCalMemo::FncReadPage(m_day, page);
    txtMemo->setPlainText(p.memo);
    // A page that has never been stored starts with the box ticked; a stored one shows its own
    // flag.
    ChkYotei->setChecked(!p.found || p.planFlg == 1);
}

void frmCalMemo::SubReadBefMemo(int page)
{
    // SubSaveBefMemo works out the date with the same call, so the text goes back to the day it
    // was read from as long as m_day has not changed in between.
    const QDate before = dailylog::basCalMemo::FncYearEarlier(m_day);
    txtMemo2->setPlainText(dailylog::basCalMemo::FncReadPage(before, page).memo);
    lblBefNen->setText(QStringLiteral("１年前の同じ日･･･ ") + dayText(before));
}

// Writes the page of m_day and returns false after telling the user of a failure; callers that
// would replace the text must then stop. The trimmed text is both what is stored and what
// MemoRedraw carries.
bool frmCalMemo::SubSaveMemo(int page)
{
    const QString memo = txtMemo->toPlainText().trimmed();
    if (!dailylog::basCalMemo::FncWritePage(m_day, page, memo, ChkYotei->isChecked() ? 1 : 0)) {
        common::basModalShow::FncMsgBox(msg::kMemoFailed, common::basModalShow::vbOKOnly,
                                        msg::kTitle);
        return false;
    }
    // Page 1 is announced every time, page 2 only while CalDispKoumoku is 1; pages 3 and 4 raise
    // no signal.
    if (page == 1 || (page == 2 && dailylog::nikka().CalDispKoumoku == 1))
        Q_EMIT MemoRedraw(m_day.year(), m_day.month(), m_day.day(), page, memo);
    return true;
}

bool frmCalMemo::SubSaveBefMemo(int page)
{
    // Unlike SubSaveMemo, this passes the text untrimmed and raises no MemoRedraw.
    const QDate before = dailylog::basCalMemo::FncYearEarlier(m_day);
    if (dailylog::basCalMemo::FncWritePage(before, page, txtMemo2->toPlainText(), 1, true))
        return true;
    common::basModalShow::FncMsgBox(msg::kMemoFailed, common::basModalShow::vbOKOnly, msg::kTitle);
    return false;
}

void frmCalMemo::SubDrawTabIcon()
{
    dailylog::CalMemoTabs::SubDrawTabIcon(picTab, m_day, img->pixmap());
}

void frmCalMemo::SubSelectTab(int index)
{
    dailylog::CalMemoTabs::SubSelectTab(picTab, index, palette().color(QPalette::Window));
}

void frmCalMemo::picTabClick(int index)
{
    // A page that the database refused stays on screen with its text.
    if (!SubSaveMemo(mPageNo)) return;
    // Both saves need the old mPageNo, so it changes only further down. If this second save fails,
    // the first one stays written and the old page stays on screen.
    if (Chk->isChecked() && !SubSaveBefMemo(mPageNo)) return;
    SubSelectTab(index);
    txtMemo->setFocus();
    // The hint about the characters shown in the calendar appears with the first page only.
    lblAdvice->setVisible(index == 0);
    mPageNo = index + 1;
    SubReadMemo(mPageNo);
    if (Chk->isChecked()) SubReadBefMemo(mPageNo);
}

void frmCalMemo::showDate()
{
    lblHi->setText(dayText(m_day));
    // Keeps the serial in step with m_day after a move.
    m_dispDate = FncDateSerial(m_day);
    SubDispKoyomi();
    SubReadMemo(mPageNo);
    if (Chk->isChecked()) SubReadBefMemo(mPageNo);
    SubDrawTabIcon();
}

// The limit is tested before anything is saved, so a step before 1900 or past 9999 writes nothing
// and only shows a message.
void frmCalMemo::moveDay(int unit, int step)
{
    switch (dailylog::basCalMemo::FncStepLimit(m_day, unit, step)) {
        case -1:
            common::basModalShow::FncMsgBox(QStringLiteral("ｶﾚﾝﾀﾞｰは1900年以降です。"),
                                            common::basModalShow::vbOKOnly, msg::kTitle);
            return;
        case 1:
            common::basModalShow::FncMsgBox(QStringLiteral("ｶﾚﾝﾀﾞｰは9999年までです。"),
                                            common::basModalShow::vbOKOnly, msg::kTitle);
            return;
        default:
            break;
    }
    // Saved while m_day is still the old day; after FncStepDay the same text would land on the new
    // one.
    if (!SubSaveMemo(mPageNo)) return;
    if (Chk->isChecked() && !SubSaveBefMemo(mPageNo)) return;
    m_day = dailylog::basCalMemo::FncStepDay(m_day, unit, step);
    showDate();
}

void frmCalMemo::ChkClick()
{
    // The box has already changed when clicked arrives, so checked means the user has just turned
    // it on.
    if (Chk->isChecked()) {
        setFixedSize(pxX(kWide), pxY(kHeight));
        SubReadBefMemo(mPageNo);
        txtMemo2->show();
        lblBefNen->show();
        SubDrawFrame(2);
    } else {
        // The text of the year before is saved while its box still shows. If that fails, the tick
        // is restored and the wide layout stays, so the text is not lost from view.
        if (!SubSaveBefMemo(mPageNo)) {
            Chk->setChecked(true);
            return;
        }
        setFixedSize(pxX(kNarrowAfter), pxY(kHeight));
        txtMemo2->hide();
        lblBefNen->hide();
        SubDrawFrame(1);
    }
}

// ---- Frame, tabs and closing -------------------------------------------------------------

void frmCalMemo::SubDrawFrame(int layout)
{
    // Positions are twips: layout 1 is narrow, any other value wide. Only the x position changes
    // here; paintEvent picks up m_frameRight at the repaint that update schedules.
    cmdClose->move(pxX(layout == 1 ? 2880 : 6700), cmdClose->y());
    m_frameRight = layout == 1 ? 4080 : 7900;
    update();
}

void frmCalMemo::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    const int r = m_frameRight;
    // Draws a bevelled frame: black edges with white just inside at the top and left, and gray at
    // the bottom and right. The offset of 10 twips still reaches the next pixel at 15 twips per
    // pixel: 1280 rounds to 85 and 1290 to 86.
    const auto line = [&](int x1, int y1, int x2, int y2, const QColor& c) {
        p.setPen(c);
        p.drawLine(pxX(x1), pxY(y1), pxX(x2), pxY(y2));
    };
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(QRect(QPoint(pxX(120), pxY(1280)), QPoint(pxX(r), pxY(3890))));
    line(120, 1280, r, 1280, Qt::black);
    line(120, 1280, 120, 3880, Qt::black);
    line(120, 3900, r, 3900, Qt::black);
    line(r, 1280, r, 3890, Qt::black);
    line(120, 1290, r, 1290, Qt::white);
    line(130, 1280, 130, 3880, Qt::white);
    line(120, 3880, r, 3880, QColor(128, 128, 128));
    line(r - 10, 1280, r - 10, 3890, QColor(128, 128, 128));
}

bool frmCalMemo::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first because the cast is valid only for a mouse event. A left press on a
    // tab is consumed here; everything else goes on to QDialog.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i) {
            if (watched == picTab[size_t(i)]) {
                picTabClick(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCalMemo::closeEvent(QCloseEvent* event)
{
    // A second close event must not save again, since m_day has been cleared by then. The flag is
    // set before the saves because a failed one opens a message box while closing is still under
    // way.
    if (m_closed) {
        event->accept();
        return;
    }
    m_closed = true;
    // Taken before hide, while the window is still in place; a dialog that was never loaded has no
    // position of its own to store.
    if (m_loaded)
        common::basUniChgAnsi::SubSaveFormPos(this, kPlace, dailylog::basIniIO::FncIniPath(1));
    hide();
    if (m_loaded) {
        // A failed save has been reported; closing goes on, as the user asked.
        SubSaveMemo(mPageNo);
        if (Chk->isChecked()) SubSaveBefMemo(mPageNo);
        // FormLoad reads this setting at the next opening to decide whether to start wide.
        dailylog::basIniIO::SubSaveYearAgo(Chk->isChecked() ? 1 : 0);
    }
    // Cleared only after the saves, which write under m_day.
    m_day = QDate();
    event->accept();
    Q_EMIT UloadForm();
}

}  // namespace panelctl::calendar
