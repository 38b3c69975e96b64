/*
 * Searches the ledger by item or by remark from a start date toward the past or the future, lists
 * the hits, and passes a double-clicked hit back to the ledger window that owns the search.
 * SubCallStart settles the owner and account before the dialog is shown, and the owner decides
 * whether the cash-book or passbook side is searched. SubStartDate keeps m_startYmd in step with
 * the date and direction fields, and onSearch uses that stored value. The last item and remark
 * live in kakei(), so they outlast the dialog, which deletes itself on closing. An item reaches
 * the search through the CHimoku broadcast, not as a return value from the tree.
 */
#include "homeledger/entryaids/frmSuitouSearch.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOBikou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/SuitouSearch.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// Monday first, to fit QDate::dayOfWeek() - 1.
const QString kWeekdays[7] = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
                              QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
                              QStringLiteral("日")};

// 20240305 becomes "2024年03月05日(火)"; a number that is no calendar date is shown as its plain
// digits.
QString dateText(int32_t ymd)
{
    const QDate d = platform::vb::fromYmd(ymd);
    if (!d.isValid()) return QString::number(ymd);
    return d.toString(QStringLiteral("yyyy年MM月dd日")) + QStringLiteral("(") +
           kWeekdays[d.dayOfWeek() - 1] + QStringLiteral(")");
}
}  // namespace

frmSuitouSearch::frmSuitouSearch(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("出納帳の検索"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* criteria = new QGroupBox(QStringLiteral("検索条件"), this);
    auto* results = new QGroupBox(QStringLiteral("検索結果"), this);
    cmbTuki = new QComboBox(criteria);
    cmbTuki->setObjectName(QStringLiteral("cmbTuki"));
    cmbHi = new QComboBox(criteria);
    cmbHi->setObjectName(QStringLiteral("cmbHi"));
    const QString kikan[2] = {QStringLiteral("過去へ検索"), QStringLiteral("未来へ検索")};
    const QString kind[2] = {QStringLiteral("費目"), QStringLiteral("備考")};
    for (int i = 0; i < 2; ++i) {
        optKikan[i] = new QRadioButton(kikan[i], criteria);
        optKikan[i]->setObjectName(QStringLiteral("optKikan_%1").arg(i));
        optSearch[i] = new QRadioButton(kind[i], criteria);
        optSearch[i]->setObjectName(QStringLiteral("optSearch_%1").arg(i));
    }
    // The four radio buttons share one parent and would exclude one another; the two groups keep
    // direction and search kind as separate choices.
    auto* kikanGroup = new QButtonGroup(this);
    kikanGroup->addButton(optKikan[0]);
    kikanGroup->addButton(optKikan[1]);
    auto* kindGroup = new QButtonGroup(this);
    kindGroup->addButton(optSearch[0]);
    kindGroup->addButton(optSearch[1]);
    optKikan[0]->setChecked(true);
    optSearch[0]->setChecked(true);
    // The chosen item's name, in a framed label that a click turns into the item tree.
    lblHimokuNm = new QLabel(criteria);
    lblHimokuNm->setObjectName(QStringLiteral("lblHimokuNm"));
    lblHimokuNm->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Sized from the font, so the label keeps a full line to click on even while no item name is
    // set.
    lblHimokuNm->setMinimumHeight(lblHimokuNm->fontMetrics().height() +
                                  2 * lblHimokuNm->frameWidth() + 4);
    // A QLabel has no clicked signal, so eventFilter recognises the click.
    lblHimokuNm->installEventFilter(this);
    cboBikou = new QComboBox(criteria);
    cboBikou->setObjectName(QStringLiteral("cboBikou"));
    cboBikou->setEditable(true);
    // Enter must not add the typed text to the list, which holds just the phrases from m_bikou
    // that match.
    cboBikou->setInsertPolicy(QComboBox::NoInsert);
    cboBikou->installEventFilter(this);
    cmdSearch = new QPushButton(QStringLiteral("検索開始"), criteria);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    // With auto-default off here and on the close button, Enter in the remark field presses
    // neither of them.
    cmdSearch->setAutoDefault(false);
    grdList = new QTableWidget(0, 6, results);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setHorizontalHeaderLabels({QStringLiteral("日付"), QStringLiteral("費目"),
                                        QStringLiteral("金額"), QStringLiteral("備考"), QString(),
                                        QString()});
    // Columns 4 and 5 carry data for the program: the date with the display number, and the item
    // code that onPick reads back.
    grdList->setColumnHidden(4, true);
    grdList->setColumnHidden(5, true);
    // Widths are given in twips and divided down to pixels; at 15 twips per pixel, 2000 becomes
    // 133.
    const double twips = common::ui::twipsPerPixel();
    grdList->setColumnWidth(0, int(2000 / twips));
    grdList->setColumnWidth(1, int(2000 / twips));
    grdList->setColumnWidth(2, int(1000 / twips));
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Date, item, amount and a remark column of the grid's default width are seen without
    // scrolling.
    grdList->setMinimumWidth(grdList->verticalHeader()->sizeHint().width() + int(2000 / twips) * 2 +
                             int(1000 / twips) + grdList->horizontalHeader()->defaultSectionSize() +
                             grdList->verticalScrollBar()->sizeHint().width() +
                             2 * grdList->frameWidth());
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    auto* c = new QGridLayout(criteria);
    c->addWidget(new QLabel(QStringLiteral("◎ 検索開始日"), criteria), 0, 0, 1, 2);
    c->addWidget(cmbTuki, 1, 0);
    c->addWidget(cmbHi, 1, 1);
    c->addWidget(new QLabel(QStringLiteral("◎ 検索期間方向"), criteria), 2, 0, 1, 2);
    c->addWidget(optKikan[0], 3, 0);
    c->addWidget(optKikan[1], 3, 1);
    c->addWidget(new QLabel(QStringLiteral("◎ 検索内容"), criteria), 4, 0, 1, 2);
    c->addWidget(optSearch[0], 5, 0);
    c->addWidget(lblHimokuNm, 5, 1);
    c->addWidget(optSearch[1], 6, 0);
    c->addWidget(cboBikou, 6, 1);
    c->addWidget(cmdSearch, 7, 1);
    auto* r = new QGridLayout(results);
    r->addWidget(grdList, 0, 0);
    auto* grid = new QGridLayout(this);
    grid->addWidget(criteria, 0, 0);
    grid->addWidget(results, 0, 1);
    grid->addWidget(cmdClose, 1, 1, Qt::AlignRight);

    // The months of the accounting year (a thirteenth when it does not start on the 1st).
    const int months = kakei().NendoStartDay != 1 ? 13 : 12;
    for (int i = 0; i < months; ++i) {
        // The entry's data is a month number that runs on past 12, while its caption wraps. With a
        // start month of 4, the tenth entry has m = 13 and is shown as month 1 of the following
        // year; SubStartDate relies on the unwrapped number.
        const int m = kakei().NendoStartMonth + i;
        const int year = kakei().NendoYear + (m > 12 ? 1 : 0);
        const int shown = m > 12 ? m - 12 : m;
        cmbTuki->addItem(QString::number(year) + QStringLiteral("年") +
                             QStringLiteral("%1").arg(shown, 2) + QStringLiteral("月"),
                         m);
    }
    // The list has 31 days whatever the month; SubStartDate turns the choice into a real date.
    for (int d = 1; d <= 31; ++d) cmbHi->addItem(QStringLiteral("%1日").arg(d, 2), d);
    const int16_t fy = kakeibo::FncGetKikanFrYear();
    const int16_t fm = kakeibo::FncGetKikanFrMonth();
    // The index is the distance from the first month of the accounting year. With a start month of
    // 4, January of the next year gives 1 - 4 + 12 = 9, the entry whose data is 13.
    cmbTuki->setCurrentIndex(fy == kakei().NendoYear ? fm - kakei().NendoStartMonth
                                                     : fm - kakei().NendoStartMonth + 12);
    const QDate work = platform::vb::fromYmd(kakei().WorkDate);
    // An invalid work date leaves the day unselected.
    cmbHi->setCurrentIndex(work.isValid() ? work.day() - 1 : -1);
    m_bikou = basIOBikou::FncBikouTexts();
    cboBikou->addItems(m_bikou);
    // Set before the signals are connected: onBikouEdited would otherwise run here and switch the
    // search kind to remark on opening.
    cboBikou->setEditText(kakei().SearchBikouText);
    lblHimokuNm->setText(kakei().SearchPickName);

    // activated reports choices made by the user, not the setCurrentIndex calls above, so SetForm
    // computes the first start date itself.
    connect(cmbTuki, qOverload<int>(&QComboBox::activated), this, &frmSuitouSearch::SubStartDate);
    connect(cmbHi, qOverload<int>(&QComboBox::activated), this, &frmSuitouSearch::SubStartDate);
    for (QRadioButton* o : optKikan)
        connect(o, &QRadioButton::clicked, this, &frmSuitouSearch::SubStartDate);
    connect(cboBikou, &QComboBox::editTextChanged, this, &frmSuitouSearch::onBikouEdited);
    connect(cmdSearch, &QPushButton::clicked, this, &frmSuitouSearch::onSearch);
    connect(grdList, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { onPick(row); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Leaves the item broadcast by name here as well, for a dialog destroyed without a close event.
frmSuitouSearch::~frmSuitouSearch() { CHimoku().Remove(kFormName); }

bool frmSuitouSearch::eventFilter(QObject* watched, QEvent* event)
{
    // A remark is typed in Japanese.
    if (watched == cboBikou && event->type() == QEvent::FocusIn)
        common::basApi::SubImeMode(cboBikou, 1);
    // Acts on release, and just while the pointer is still over the label, so dragging off it
    // cancels the click as on a button.
    if (watched == lblHimokuNm && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lblHimokuNm->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        openItemTree();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Finds the ledger window to serve, takes over its account, and shows the dialog. A caller that is
// itself one of the two ledger windows is the owner; otherwise the caller's children are searched
// for a visible one. With none found the dialog still opens, but without an owner, so the start
// date is not computed and picking a hit does nothing.
bool frmSuitouSearch::SubCallStart(int16_t kakeiCd, QWidget* caller)
{
    Q_UNUSED(kakeiCd);
    QWidget* owner = caller;
    if (owner && owner->objectName() != QLatin1String("frmSuitouG") &&
        owner->objectName() != QLatin1String("frmSuitouK")) {
        // Opened on behalf of the main window: the visible ledger window asked.
        QWidget* found = nullptr;
        // The passbook is looked for first and the first visible match is kept, so it wins when
        // both windows are visible.
        for (const char* name : {"frmSuitouK", "frmSuitouG"}) {
            for (QWidget* w : owner->findChildren<QWidget*>(QString::fromLatin1(name)))
                if (!found && w->isVisible()) found = w;
        }
        owner = found;
    }
    // The account is read through the property system, so the owner's class need not be known; a
    // window without that property gives 0.
    if (owner) setKouzaCd(owner->property("ProKouzaCd").toInt());
    SetForm(owner);
    DlgForms().AllHide(kFormName);
    DlgForms().Add(this);
    adjustSize();
    kakeibo::SubFormCenter(this, 1);
    show();
    // The search stands alone while it is up: the other windows wait, its owners excepted.
    common::basUniChgAnsi::SubFormEnable(kFormName, false);
    return true;
}

// The passbook is searched by whole months, so the day field is hidden for it. The start date
// depends on the owner's side and is computed after the owner is set.
void frmSuitouSearch::SetForm(QWidget* owner)
{
    m_owner = owner;
    cmbHi->setVisible(cashBook());
    SubStartDate();
}

// Without an owner, or once it has been destroyed and the QPointer has become null, the cash-book
// side is assumed.
bool frmSuitouSearch::cashBook() const
{
    return !m_owner || m_owner->objectName() != QLatin1String("frmSuitouK");
}

// Derives m_startYmd from the fields. It also follows the direction buttons, because a passbook
// month starts from a different end for each direction.
void frmSuitouSearch::SubStartDate()
{
    if (!m_owner) return;
    const int m = cmbTuki->currentData().toInt();
    const int y = kakei().NendoYear;
    QDate date;
    if (cashBook()) {
        const int day = cmbHi->currentIndex() >= 0 ? cmbHi->currentData().toInt() : 0;
        // Counting from 1 January lets month numbers above 12 run into the next year: year 2024,
        // month 13 and day 5 give 20250105. Adding days keeps the date valid too, so day 31 in
        // April becomes 1 May.
        date = QDate(y, 1, 1).addMonths(m - 1).addDays(day - 1);
    } else {
        const QDate first = QDate(y, 1, 1).addMonths(m - 1);
        // Toward the past the month's last day is the start, toward the future its first, so the
        // chosen month is included both ways: April 2024 gives 20240430 or 20240401.
        date = optKikan[0]->isChecked() ? first.addMonths(1).addDays(-1) : first;
    }
    m_startYmd = platform::vb::toYmd(date);
}

// Reached from a click on the item label and from a search started with no item. It switches the
// kind to item, and the choice arrives later in TekiyouNotify.
void frmSuitouSearch::openItemTree()
{
    optSearch[0]->setChecked(true);
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
    // A fresh item broadcast that only the search follows: the chosen item is a search
    // criterion, never an entry for a cash-book row that followed the tree before.
    CHimoku().Clear();
    // Must follow Clear, which would drop this dialog too if it had been added before.
    CHimoku().Add(this);
    if (!w) return;
    // frmSuitouSet sets the same property to 1 when it opens this window for editing.
    w->setProperty("hensyu", 0);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

// Stores the item chosen in the tree. The values go to kakei() and not to members, so the next
// search dialog finds them: its constructor shows the name and onSearch builds its pick from the
// codes. Notices with a nonzero pSyori are ignored.
void frmSuitouSearch::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                                    int32_t& pCode0, int32_t& pCode1, int32_t& pCode2,
                                    QString& pTani, int16_t& pPackCode, int16_t& pPullDays)
{
    Q_UNUSED(pTani);
    Q_UNUSED(pPackCode);
    Q_UNUSED(pPullDays);
    if (pSyori != 0) return;
    kakei().SearchPickName = sMessage;
    kakei().SearchPickType = uint8_t(pTekiyouFlg);
    kakei().SearchPickSeqCd = pCode0;
    kakei().SearchPickCd1 = pCode1;
    kakei().SearchPickCd2 = pCode2;
    lblHimokuNm->setText(sMessage);
}

// Narrows the drop-down to the phrases that begin with the typed text and selects the remark kind.
// m_bikou keeps the full list, so deleting characters brings phrases back.
void frmSuitouSearch::onBikouEdited(const QString& text)
{
    // clear, addItem and setEditText change the edit text themselves and would call this slot
    // again without end.
    const QSignalBlocker block(cboBikou);
    cboBikou->clear();
    for (const QString& b : m_bikou)
        if (text.isEmpty() || b.startsWith(text)) cboBikou->addItem(b);
    // Comes last because clear empties the edit field and the first added item would fill it.
    cboBikou->setEditText(text);
    optSearch[1]->setChecked(true);
}

// Runs the search for the checked kind, using the start date already held in m_startYmd. Both
// sides take the same date, direction and ledger side; showHits then replaces the previous list.
void frmSuitouSearch::onSearch()
{
    using namespace common::basModalShow;
    const bool past = optKikan[0]->isChecked();
    const SuitouSearch::Side side{cashBook(), m_kouzaCd};
    if (optSearch[0]->isChecked()) {
        // An item code of 0 means none has been chosen. The tree opens and this search ends, so
        // the user presses the button again after choosing.
        if (kakei().SearchPickSeqCd == 0) {
            homeledger::FncMsgBox(QStringLiteral("検索する費目を指定してください。"),
                                  vbOKOnly | vbSystemModal);
            openItemTree();
            return;
        }
        const SuitouSearch::Pick pick{kakei().SearchPickType, kakei().SearchPickSeqCd,
                                      kakei().SearchPickCd1, kakei().SearchPickCd2};
        showHits(SuitouSearch::FncByItem(pick, m_startYmd, past, side), false);
        return;
    }
    const QString text = cboBikou->currentText().trimmed();
    if (text.isEmpty()) {
        homeledger::FncMsgBox(QStringLiteral("検索する備考を指定してください。"),
                              vbOKOnly | vbSystemModal);
        return;
    }
    // Remembered after trimming and the empty check, so a blank attempt does not erase the last
    // remark.
    kakei().SearchBikouText = text;
    showHits(SuitouSearch::FncByRemark(text, m_startYmd, past, side), true);
}

// Fills the grid anew, keeping in each row what onPick needs to address the record: date and type
// as user data on the date cell, item code in hidden column 5.
void frmSuitouSearch::showHits(const std::vector<SuitouRecord>& hits, bool remark)
{
    grdList->setRowCount(0);
    const QLocale c = QLocale::c();
    for (const SuitouRecord& h : hits) {
        const int row = grdList->rowCount();
        grdList->insertRow(row);
        QString name = kakeibo::FncGetHimokuNm(h.HmkType, h.HmkSeqCd);
        // Padding comes before the cut, so that short names are filled out with blanks and long
        // ones shortened.
        if (remark) name = common::basMoji::FncCutByte(name.leftJustified(20), 20);
        // Grouped and right-aligned to 11 places: 1234567 becomes "1,234,567" with two blanks in
        // front.
        QString price = QLocale(QLocale::Japanese).toString(h.Price).rightJustified(11);
        auto* date = new QTableWidgetItem(dateText(h.SuitouDate));
        date->setData(Qt::UserRole, h.SuitouDate);
        date->setData(Qt::UserRole + 1, int(h.HmkType));
        grdList->setItem(row, 0, date);
        grdList->setItem(row, 1, new QTableWidgetItem(name));
        grdList->setItem(row, 2, new QTableWidgetItem(price));
        grdList->setItem(row, 3, new QTableWidgetItem(h.SMemo));
        // The display number is filled with zeros to six digits: date 20240305 with number 12
        // gives "20240305000012".
        grdList->setItem(
            row, 4,
            new QTableWidgetItem(QString::number(h.SuitouDate) +
                                 QStringLiteral("%1").arg(h.DispNo, 6, 10, QLatin1Char('0'))));
        grdList->setItem(row, 5, new QTableWidgetItem(QString::number(h.HmkSeqCd)));
    }
    Q_UNUSED(c);
}

// Sends the hit to the owner through the SuitouSearchOwner interface and leaves the dialog open
// for further picks. Nothing happens if the owner is gone or does not implement it.
void frmSuitouSearch::onPick(int row)
{
    if (!m_owner || row < 0 || row >= grdList->rowCount()) return;
    QTableWidgetItem* date = grdList->item(row, 0);
    // Read from the stored number, since the cell's text is formatted for display.
    const int32_t ymd = date->data(Qt::UserRole).toInt();
    const uint8_t type = uint8_t(date->data(Qt::UserRole + 1).toInt());
    const int32_t seq = grdList->item(row, 5)->text().toInt();
    if (auto* owner = dynamic_cast<SuitouSearchOwner*>(m_owner.data())) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        owner->SearchResult(ymd, type, seq);
        QApplication::restoreOverrideCursor();
    }
}

// Undoes what SubCallStart set up: the dialog leaves both registries, and the owner and the other
// windows are enabled again. The owner has to be enabled before the pointer is cleared.
void frmSuitouSearch::closeEvent(QCloseEvent* event)
{
    CHimoku().Remove(kFormName);
    DlgForms().AllClose(kFormName);
    DlgForms().Remove(kFormName);
    if (m_owner) m_owner->setEnabled(true);
    m_owner = nullptr;
    common::basUniChgAnsi::SubFormEnable(kFormName, true);
    basKakei::SubMainForeground();
    QDialog::closeEvent(event);
}

}  // namespace homeledger
