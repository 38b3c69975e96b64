/*
 * Shows and edits one memo page of one day, with m_day and m_page naming the page that the edit
 * fields hold. The read methods fill the fields from basCalMemo and the write methods store them
 * back under the current m_day and m_page, which is why tabClicked and move save before they
 * change either value. Chk adds a second editable field for the same page number one year earlier,
 * with its own read and write methods. A write of page 1 is announced through MemoRedraw, so a
 * listener can repaint that day. closeEvent does the last save.
 */
#include "dailylog/calendar/frmCalMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/calendar/CalMemoTabs.h"
#include "dailylog/calendar/basCalMemo.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBKinen.h"

namespace dailylog {

namespace {

const QString kPlace = QStringLiteral("CalMemo");

// Turns twips into whole pixels, cutting off the fraction: at 15 twips per pixel, 1000 becomes 66
// and not 67.
int twipsX(double t) { return int(t / common::basFrmDisp::TwipsPerPixelX()); }
int twipsY(double t) { return int(t / common::basFrmDisp::TwipsPerPixelY()); }

// The first page's tab: a small memo pad, 19 x 19.
QPixmap FncMemoPicture()
{
    QPixmap pm(19, 19);
    // A new QPixmap holds undefined pixels, so it has to be cleared before anything is painted on
    // it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 90));
    p.setBrush(QColor(255, 250, 210));
    p.drawRect(3, 2, 12, 15);
    p.setPen(QColor(220, 70, 70));
    p.drawLine(3, 4, 15, 4);
    p.setPen(QColor(140, 140, 160));
    // Three ruled lines, at y = 8, 11 and 14, all above the sheet's lower edge at y = 17.
    for (int y = 8; y <= 14; y += 3) p.drawLine(5, y, 13, y);
    return pm;
}

// Packs a date into one decimal number for the almanac and anniversary lookups: 5 March 2024
// becomes 20240305.
int32_t ymd(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString dayText(const QDate& d)
{
    return QStringLiteral("%1年%2月%3日").arg(d.year()).arg(d.month()).arg(d.day());
}

}  // namespace

frmCalMemo::frmCalMemo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalMemo"));
    setWindowTitle(QStringLiteral("みんなの予定"));
    // Qt deletes the window once it has closed, so a pointer to it must not be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    lblHi = new QLabel(this);
    lblHi->setObjectName(QStringLiteral("lblHi_0"));
    QFont bold = lblHi->font();
    bold.setBold(true);
    lblHi->setFont(bold);
    lblHi->setAlignment(Qt::AlignCenter);
    left->addWidget(lblHi);
    auto* lists = new QGridLayout;
    auto* l2 = new QLabel(QStringLiteral("暦"), this);
    l2->setObjectName(QStringLiteral("lbl_2"));
    lstKoyomi = new QListWidget(this);
    lstKoyomi->setObjectName(QStringLiteral("lstKoyomi"));
    lstKoyomi->setFixedHeight(24);
    auto* l3 = new QLabel(QStringLiteral("記念日"), this);
    l3->setObjectName(QStringLiteral("lbl_3"));
    lstKinenbi = new QListWidget(this);
    lstKinenbi->setObjectName(QStringLiteral("lstKinenbi"));
    lstKinenbi->setFixedHeight(24);
    lists->addWidget(l2, 0, 0);
    lists->addWidget(lstKoyomi, 0, 1);
    lists->addWidget(l3, 1, 0);
    lists->addWidget(lstKinenbi, 1, 1);
    left->addLayout(lists);
    auto* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    for (int i = 0; i < 4; ++i) {
        QLabel* tab = new QLabel(this);
        tab->setObjectName(QStringLiteral("picTab_%1").arg(i));
        // One pixel higher than the 420 twips that showDay hands to SubDrawTabBar: at 15 twips per
        // pixel a tab is 66 x 29.
        tab->setFixedSize(twipsX(1000), twipsY(420) + 1);
        QPalette pal = tab->palette();
        pal.setColor(QPalette::Window, palette().color(QPalette::Window));
        pal.setColor(QPalette::WindowText, Qt::black);
        tab->setPalette(pal);
        // A QLabel has no clicked signal, so presses on the tabs reach tabClicked through
        // eventFilter.
        tab->installEventFilter(this);
        picTab[size_t(i)] = tab;
        tabs->addWidget(tab);
    }
    tabs->addStretch();
    left->addLayout(tabs);
    ChkYotei = new QCheckBox(QStringLiteral("予定一覧に表示"), this);
    ChkYotei->setObjectName(QStringLiteral("ChkYotei"));
    left->addWidget(ChkYotei);
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    left->addWidget(txtMemo);
    lblAdvice = new QLabel(QStringLiteral("先頭４文字をｶﾚﾝﾀﾞｰに表示"), this);
    lblAdvice->setObjectName(QStringLiteral("lblAdvice"));
    auto* l1 = new QLabel(QStringLiteral("(全角150文字)"), this);
    l1->setObjectName(QStringLiteral("lbl_1"));
    auto* adv = new QHBoxLayout;
    adv->addWidget(lblAdvice);
    adv->addWidget(l1);
    left->addLayout(adv);
    Chk = new QCheckBox(QStringLiteral("１年前の同じ日のメモを表示"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    left->addWidget(Chk);
    auto* bottom = new QHBoxLayout;
    btnEditT = new QPushButton(QStringLiteral("検索"), this);
    btnEditT->setObjectName(QStringLiteral("btnEditT_0"));
    // Keeps QDialog from treating the button as a default one that Enter would press.
    btnEditT->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    bottom->addWidget(btnEditT);
    bottom->addStretch();
    bottom->addWidget(cmdClose);
    left->addLayout(bottom);
    root->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* moves = new QHBoxLayout;
    const char* const back[] = {"＜月", "＜年", "＜日"};
    const char* const fwd[] = {"月＞", "年＞", "日＞"};
    for (int k = 0; k < 3; ++k) {
        btnMae[size_t(k)] = new QPushButton(QString::fromUtf8(back[k]), this);
        btnMae[size_t(k)]->setObjectName(QStringLiteral("btnMae_%1").arg(k));
        btnTugi[size_t(k)] = new QPushButton(QString::fromUtf8(fwd[k]), this);
        btnTugi[size_t(k)]->setObjectName(QStringLiteral("btnTugi_%1").arg(k));
        btnMae[size_t(k)]->setAutoDefault(false);
        btnTugi[size_t(k)]->setAutoDefault(false);
        // k is both the index in the button arrays and the unit given to move: 0 month, 1 year, 2
        // day. It is captured by value because the loop variable is gone when the click comes.
        connect(btnMae[size_t(k)], &QPushButton::clicked, this, [this, k] { move(false, k); });
        connect(btnTugi[size_t(k)], &QPushButton::clicked, this, [this, k] { move(true, k); });
    }
    // The buttons are laid out year, month, day and then day, month, year, so the largest steps
    // stand at the outer ends.
    for (int k : {1, 0, 2}) moves->addWidget(btnMae[size_t(k)]);
    for (int k : {2, 0, 1}) moves->addWidget(btnTugi[size_t(k)]);
    right->addLayout(moves);
    lblBefNen = new QLabel(this);
    lblBefNen->setObjectName(QStringLiteral("lblBefNen"));
    right->addWidget(lblBefNen);
    txtMemo2 = new QPlainTextEdit(this);
    txtMemo2->setObjectName(QStringLiteral("txtMemo2"));
    QPalette pal = txtMemo2->palette();
    pal.setColor(QPalette::Text, QColor(0, 128, 128));
    txtMemo2->setPalette(pal);
    right->addWidget(txtMemo2);
    root->addLayout(right);
    // Everything on this side starts hidden to match the unticked Chk; chkClicked shows and hides
    // it together.
    lblBefNen->hide();
    txtMemo2->hide();
    for (auto* b : btnMae) b->hide();
    for (auto* b : btnTugi) b->hide();

    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        // At most 300 bytes (150 full-width characters).
        const QString t = txtMemo->toPlainText();
        // setPlainText fires textChanged again, so this handler runs nested; the inner pass ends
        // at once when the text fits. It also puts the cursor at the start, hence the move to the
        // end, where typing can go on.
        if (common::basMoji::FncLenB(t) > 300) {
            txtMemo->setPlainText(common::basMoji::FncCutByte(t, 300));
            txtMemo->moveCursor(QTextCursor::End);
        }
    });
    connect(txtMemo2, &QPlainTextEdit::textChanged, this, [this] {
        // The year-earlier memo holds at most 300 characters.
        const QString t = txtMemo2->toPlainText();
        // Counts QChar units and not bytes as for txtMemo, so 300 full-width characters fit here
        // against 150 there.
        if (t.size() > 300) {
            txtMemo2->setPlainText(t.left(300));
            txtMemo2->moveCursor(QTextCursor::End);
        }
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(btnEditT, &QPushButton::clicked, this, [this] {
        // Closing comes first so that the page is saved before a search can run. Deletion is
        // deferred by Qt, but the code after this line uses no member anyway.
        close();
        if (QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmCalSearch"), nullptr)) {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
    });
    // clicked comes only from the user, not from setChecked, so code that ticks Chk has to call
    // chkClicked itself, as DrawDate does.
    connect(Chk, &QCheckBox::clicked, this, &frmCalMemo::chkClicked);
    // Memos are Japanese text; leaving a memo shows it from its start again.
    for (QPlainTextEdit* memo : {txtMemo, txtMemo2}) {
        basApi2::SubImeOnFocus(memo, -1);
        basApi2::SubCaretHomeOnBlur(memo);
    }
    // The object name set above is the key by which closeEvent and the destructor take the window
    // out again, so it has to stay unchanged.
    NikkaDialogs().Add(this);
    m_day = QDate::currentDate();
}

frmCalMemo::~frmCalMemo() { NikkaDialogs().Remove(objectName()); }

// Returns the open window or makes a new one. A window that has closed but is not yet deleted is
// still in Qt's list; m_closed rules it out, since it would vanish soon after being handed over.
frmCalMemo* frmCalMemo::instance(QWidget* parent)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmCalMemo*>(w); found && !found->m_closed) return found;
    return new frmCalMemo(parent);
}

// Switches the window to page 1 of the given day; an invalid date leaves everything as it is.
void frmCalMemo::DrawDate(const QDate& date)
{
    if (!date.isValid()) return;
    m_day = date;
    m_page = 1;
    // The stored setting only ever turns the year-earlier side on. If Chk is already ticked
    // nothing needs switching, and showDay refreshes the text.
    if (basIniIO::FncGetYearAgo() == 1 && !Chk->isChecked()) {
        Chk->setChecked(true);
        chkClicked();
    }
    showDay();
}

void frmCalMemo::showDay()
{
    lblHi->setText(dayText(m_day));
    // Pages count from 1 and tabs from 0, hence m_page - 1. The list constructor gives all four
    // tabs the same caption.
    basOrb::SubDrawTabBar(0, 4, this, QStringList(4, QStringLiteral("     ﾍﾟｰｼﾞ")), 420,
                          int16_t(m_page - 1));
    lblAdvice->setVisible(m_page == 1);
    SubDispKoyomi();
    SubReadMemo();
    if (Chk->isChecked()) SubReadBefMemo();
    SubDrawTabSeal();
}

// Each list is cleared and gets exactly one row, which is blank when the lookup leaves its string
// empty.
void frmCalMemo::SubDispKoyomi()
{
    lstKoyomi->clear();
    lstKinenbi->clear();
    QString koyomi;
    basMDBKinen::FncGetKoyomi(ymd(m_day), koyomi);
    QString kinen;
    basMDBKinen::FncGetKinenNm(ymd(m_day), kinen);
    lstKoyomi->addItem(koyomi);
    lstKinenbi->addItem(kinen);
}

void frmCalMemo::SubDrawTabSeal() { CalMemoTabs::SubDrawTabIcon(picTab, m_day, FncMemoPicture()); }

void frmCalMemo::SubSelectTab(int index)
{
    CalMemoTabs::SubSelectTab(picTab, index, palette().color(QPalette::Window));
}

// Turns a left press on one of the tab labels into tabClicked and consumes it; every other event
// goes on to QDialog.
bool frmCalMemo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        for (int i = 0; i < 4; ++i)
            if (watched == picTab[size_t(i)]) {
                tabClicked(i);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void frmCalMemo::SubReadMemo()
{
    const auto p = basCalMemo::FncReadPage(m_day, m_page);
    txtMemo->setPlainText(p.memo);
    // A page with no stored record starts with the box ticked; a stored one shows its own flag.
    ChkYotei->setChecked(!p.found || p.planFlg == 1);
}

// Stores the trimmed text and the plan flag of the current page. On failure the user is told and
// the fields are read again, so the typed text gives way to what is stored.
bool frmCalMemo::SubWriteMemo()
{
    const QString memo = txtMemo->toPlainText().trimmed();
    const bool ok = basCalMemo::FncWritePage(m_day, m_page, memo, ChkYotei->isChecked() ? 1 : 0);
    if (!ok) {
        common::basModalShow::FncMsgBox(QStringLiteral("メモを保存できませんでした。"));
        SubReadMemo();
    }
    // After a failed write the signal carries the stored text, so the listener doesn't show a memo
    // that was never saved.
    const QString shown = ok ? memo : basCalMemo::FncReadPage(m_day, m_page).memo;
    // Page 2 matters to the listener only while CalDispKoumoku is 1, the choice frmCalSet3 labels
    // as the first sticker's memo. Pages 3 and 4 are never announced.
    if (m_page == 1 || (m_page == 2 && nikka().CalDispKoumoku == 1))
        emit MemoRedraw(m_day.year(), m_day.month(), m_day.day(), m_page, shown);
    return ok;
}

void frmCalMemo::SubReadBefMemo()
{
    const QDate before = basCalMemo::FncYearEarlier(m_day);
    txtMemo2->setPlainText(basCalMemo::FncReadPage(before, m_page).memo);
    lblBefNen->setText(QStringLiteral("１年前の同じ日･･･ ") + dayText(before));
}

// Works out the target day from m_day and uses m_page, so both must still be those under which
// SubReadBefMemo filled the field.
bool frmCalMemo::SubWriteBefMemo()
{
    const QDate before = basCalMemo::FncYearEarlier(m_day);
    const bool ok = basCalMemo::FncWritePage(before, m_page, txtMemo2->toPlainText(), 1, true);
    if (!ok) {
        common::basModalShow::FncMsgBox(QStringLiteral("メモを保存できませんでした。"));
        SubReadBefMemo();
    }
    return ok;
}

bool frmCalMemo::saveAll()
{
    bool ok = SubWriteMemo();
    // The write stands before "&& ok" on purpose: the other way round, a failed first save would
    // skip the second one.
    if (Chk->isChecked()) ok = SubWriteBefMemo() && ok;
    return ok;
}

void frmCalMemo::tabClicked(int index)
{
    lblAdvice->setVisible(index == 0);
    // Has to run while m_page still names the old page; after the next line the old text would be
    // stored under the new page number.
    saveAll();
    m_page = index + 1;
    SubSelectTab(index);
    txtMemo->setFocus();
    SubReadMemo();
    if (Chk->isChecked()) SubReadBefMemo();
}

// Steps the day by one month, year or day and keeps the page. The limit is checked before saving,
// so a refused step changes nothing. The name hides QWidget::move inside this class.
void frmCalMemo::move(bool forward, int unit)
{
    const int step = forward ? 1 : -1;
    switch (basCalMemo::FncStepLimit(m_day, unit, step)) {
        case -1:
            common::basModalShow::FncMsgBox(QStringLiteral("ｶﾚﾝﾀﾞｰは1900年以降です。"));
            return;
        case 1:
            common::basModalShow::FncMsgBox(QStringLiteral("ｶﾚﾝﾀﾞｰは9999年までです。"));
            return;
        default:
            break;
    }
    saveAll();
    m_day = basCalMemo::FncStepDay(m_day, unit, step);
    showDay();
}

// Unticking stores the year-earlier memo here because saveAll leaves it out once Chk is off.
// Ticking loads it before the field becomes visible.
void frmCalMemo::chkClicked()
{
    const bool on = Chk->isChecked();
    if (on)
        SubReadBefMemo();
    else
        SubWriteBefMemo();
    txtMemo2->setVisible(on);
    lblBefNen->setVisible(on);
    for (auto* b : btnMae) b->setVisible(on);
    for (auto* b : btnTugi) b->setVisible(on);
    adjustSize();
}

void frmCalMemo::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // The window lives only while it is the active one.
    if (isActiveWindow()) {
        // Losing the focus counts only after the window has once been active, so it can't close
        // itself while it is still opening. An open modal window, such as a message box, doesn't
        // close it either.
        m_wasActive = true;
        // Whenever the window comes to the front the family types into the day's memo.
        if (txtMemo->isVisible()) txtMemo->setFocus(Qt::ActiveWindowFocusReason);
    } else if (!property("staysOpen").toBool() && m_wasActive && isVisible() && !m_closed &&
               QApplication::activeModalWidget() == nullptr)
        close();
}

void frmCalMemo::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        // Ties the window size to the layout, so it grows and shrinks when the year-earlier side
        // is shown or hidden. Size and position are set on the first show only; later shows leave
        // the window where it is.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
        common::basUniChgAnsi::SubLoadFormPos(this, kPlace, 915, 1620, 0, 0,
                                              basIniIO::FncIniPath(1));
    }
    QDialog::showEvent(event);
}

void frmCalMemo::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    // Set before hide(), because hiding takes away the activation and changeEvent would otherwise
    // call close() again. A repeated close event is then just accepted, without a second save.
    m_closed = true;
    // A window that was never shown has no position of its own, so the stored one is left alone.
    if (m_placed) common::basUniChgAnsi::SubSaveFormPos(this, kPlace, basIniIO::FncIniPath(1));
    hide();
    saveAll();
    // Read back by DrawDate, so the year-earlier side opens next time as it was left.
    basIniIO::SubSaveYearAgo(Chk->isChecked() ? 1 : 0);
    NikkaDialogs().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

}  // namespace dailylog
