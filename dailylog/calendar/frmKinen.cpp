/*
 * Lets the family list, add, change and delete almanac days and anniversaries. frmKinen1 shows one
 * kind at a time; openEntry passes a record key to frmKinen2 (almanac day) or frmKinen3
 * (anniversary), runs it modally and redraws the list when its change flag comes back as 1. Both
 * entry dialogs load by key, refuse bad input with a message, and close after a save or deletion
 * only if it succeeded. They write to the shared nikka().KinenRec, so its content is good only
 * until the next read or save. Closing the list passes changes on to the calendar view.
 */
#include "dailylog/calendar/frmKinen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <tuple>

#include "common/cards/basOrbForm.h"
#include "common/text/NumberBox.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBKinen.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"

namespace dailylog {

namespace fg = platform::flexgrid;
using common::basModalShow::FncMsgBox;

namespace {

// Takes a fractional size, as the dialogs ask for 9.75 and 11.25 points, which an integer point
// size could not hold.
QFont kinenFont(double points)
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(points);
    return f;
}

// A month or day right-aligned in two places.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(' ')); }

// CaDispFlg 2 is a weekday rule: month 1, count 2, week 1 reads " 1月第2月曜", with week 0 as Sunday;
// the remainder by 7 keeps the index inside the table. Otherwise it is a fixed date, 11 February
// reading " 2月11日", and kind 2 puts the year in front. The padding to two places also matters to
// the anniversary list, which is sorted by this text.
QString dateText(const KinenRecord& r, uint8_t kind)
{
    static const char* const week[] = {"日", "月", "火", "水", "木", "金", "土"};
    if (r.CaDispFlg == 2)
        return two(r.CaMonth) + QStringLiteral("月第") + QString::number(r.CaDayCount) +
               QString::fromUtf8(week[r.CaWeek % 7]) + QStringLiteral("曜");
    const QString md = two(r.CaMonth) + QStringLiteral("月") + two(r.CaDay) + QStringLiteral("日");
    return kind == 2 ? QString::number(r.CaStartYear) + QStringLiteral("年") + md : md;
}

// Zero-padded to two places so that sort keys compare rightly as text: "09" comes before "10",
// where "9" would come after it.
QString d2(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

}  // namespace

// Builds the list window and opens it on the almanac days. It deletes itself on closing, so
// whoever opens it must not keep the pointer. The grid has to exist before SubSetGrid and
// SubDispList run at the end.
frmKinen1::frmKinen1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKinen1"));
    setWindowTitle(QStringLiteral("暦・記念日の設定"));
    setFont(kinenFont(9.75));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The two kinds stand in a frame of their own.
    auto* fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("fra"));
    auto* kinds = new QHBoxLayout(fra);
    kinds->setContentsMargins(8, 2, 8, 2);
    top->addWidget(fra);
    for (int i = 1; i <= 2; ++i) {
        auto* o = new QRadioButton(i == 1 ? QStringLiteral("暦") : QStringLiteral("記念日"), fra);
        o->setObjectName(QStringLiteral("Opt_%1").arg(i));
        o->setChecked(i == 1);
        // The columns are set up before the rows are filled, as the two kinds differ in their
        // number of columns. clicked comes from the user only, so the setChecked above does not
        // run this while grdList is still missing.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            mKind = uint8_t(i);
            SubSetGrid(mKind);
            SubDispList();
        });
        kinds->addWidget(o);
    }
    auto* hint =
        new QLabel(QStringLiteral("変更・削除をおこなう場合は、行をクリックしてください。"), this);
    hint->setObjectName(QStringLiteral("lblTitle_0"));
    top->addWidget(hint);
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    add->setObjectName(QStringLiteral("cmdEdit_1"));
    // A push button in a dialog is otherwise an auto-default one, which Enter could press from
    // another field.
    add->setAutoDefault(false);
    // Key 0 asks for a new entry: the entry dialog stays empty and its delete button disabled.
    connect(add, &QPushButton::clicked, this, [this] { openEntry(0); });
    top->addWidget(add);
    l->addLayout(top);
    grdList = new fg::FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setMinimumSize(560, 240);
    // Row 0 is the heading. The record key is taken from the row's data, as the sort means a row
    // number says nothing about the order in which the records were read.
    connect(grdList, &fg::FlexGrid::Click, this, [this] {
        const int row = grdList->Row();
        if (row < 1) return;
        openEntry(grdList->RowData(row).toInt());
    });
    l->addWidget(grdList);
    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    const char* const noteTexts[] = {"△のついたものは、変更予定の暦です。",
                                     "＊のついたものは、毎年変更になる暦です。"};
    for (int i = 0; i < 2; ++i) {
        auto* note = new QLabel(QString::fromUtf8(noteTexts[i]), this);
        note->setObjectName(QStringLiteral("lblTitle_%1").arg(i + 1));
        notes->addWidget(note);
    }
    bottom->addLayout(notes);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdEdit_2"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(close);
    l->addLayout(bottom);
    adjustSize();
    // A fixed dialog border: the list keeps the size it opens with.
    setFixedSize(size());
    common::basFormResize::SubFormCenter(this, 0);
    NikkaDialogs().Add(this);
    SubSetGrid(1);
    SubDispList();
}

frmKinen1::~frmKinen1() { NikkaDialogs().Remove(objectName()); }

// Cuts the grid to its heading row first, so no rows of the other kind stay under the new columns.
// The almanac has a fifth, hidden column for the sort key; the anniversaries need none, as their
// date text sorts by itself. A kind other than 1 or 2 leaves the grid as it is.
void frmKinen1::SubSetGrid(uint8_t kind)
{
    if (kind != 1 && kind != 2) return;
    grdList->setRows(1);
    grdList->setFixedRows(1);
    if (kind == 1) {
        grdList->setCols(5);
        const int widths[] = {1500, 2100, 500};
        for (int c = 0; c < 3; ++c) grdList->setColWidth(c, widths[c]);
        grdList->setColHidden(4, true);
        const char* const heads[] = {"日付", "名称", "休日", "備考"};
        for (int c = 0; c < 4; ++c) grdList->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdList->setColAlignment(2, fg::flexAlignCenterCenter);
    } else {
        grdList->setCols(3);
        grdList->setColWidth(0, 1500);
        grdList->setColWidth(1, 2100);
        const char* const heads[] = {"年月日", "名称", "備考"};
        for (int c = 0; c < 3; ++c) grdList->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdList->setColAlignment(2, fg::flexAlignLeftCenter);
    }
}

// Fills the grid for mKind from the records for the current year. Drawing is off while the rows
// are filled and sorted and must be turned on again at the end, so a return added in between would
// leave the list frozen. SubSetGrid must have set the columns for the same kind before.
void frmKinen1::SubDispList()
{
    grdList->setRedraw(false);
    const int year = QDate::currentDate().year();
    const auto rows = basMDBKinen::FncListKinen(mKind, year);
    grdList->setRows(1 + int(rows.size()));
    int row = 1;
    for (const auto& r : rows) {
        grdList->setTextMatrix(row, 0, dateText(r, mKind));
        if (mKind == 1) {
            QString nm = r.CaNm;
            // A plain name means the current setting (CaCdSub 0) already applies. A setting whose
            // start year lies ahead, say 2030 seen in 2025, or an earlier one with CaCdSub 1, gets
            // the △ that the note below the list explains. The two equinox days are starred
            // because their date moves from year to year.
            if (r.CaCdSub == 0 && year >= r.CaStartYear) {
                if (nm == QStringLiteral("春分の日") || nm == QStringLiteral("秋分の日"))
                    nm += QStringLiteral("*");
            } else {
                nm += QStringLiteral("△");
            }
            grdList->setTextMatrix(row, 1, nm);
            grdList->setTextMatrix(row, 2, r.CaKuyFlg == 1 ? QStringLiteral("休") : QString());
            grdList->setTextMatrix(row, 3, r.CaMemo);
            // The hidden sort key has six digits: month, then day and "00" for a fixed date, or
            // week count and weekday for a weekday rule. 11 February becomes "021100", the second
            // Monday of January "010201", so January comes first. All parts need two digits, or
            // the text order would break.
            grdList->setTextMatrix(row, 4,
                                   r.CaDispFlg == 2
                                       ? d2(r.CaMonth) + d2(r.CaDayCount) + d2(r.CaWeek)
                                       : d2(r.CaMonth) + d2(r.CaDay) + QStringLiteral("00"));
        } else {
            grdList->setTextMatrix(row, 1, r.CaNm);
            grdList->setTextMatrix(row, 2, r.CaMemo);
        }
        // The key is attached before the sort below, so that a click on the sorted row can still
        // find its record.
        grdList->setRowData(row, r.CaRecSeqCd);
        ++row;
    }
    // Anniversaries sort on the shown date itself: the year stands first and month and day are
    // padded with a blank, which sorts before any digit, so " 9月" comes before "10月". With one row
    // or none there is nothing to sort.
    if (rows.size() > 1) grdList->Sort(mKind == 1 ? 4 : 0, fg::flexSortStringAscending);
    grdList->setRedraw(true);
}

// Key 0 opens an empty dialog, another key the stored entry. The entry dialogs do not delete
// themselves on closing, so the change flag can still be read after exec; the delete must stay
// behind that read. The guard lives until the function returns and so covers the list's redraw as
// well.
void frmKinen1::openEntry(int32_t key)
{
    mChange = 0;
    common::basModalShow::ModalFlagGuard busy;
    if (mKind == 2) {
        auto* dlg = new frmKinen3(this);
        dlg->setProCaRecSeqCd(key);
        dlg->exec();
        mChange = dlg->ChangeFlag();
        delete dlg;
    } else {
        auto* dlg = new frmKinen2(this);
        dlg->setProCaRecSeqCd(key);
        dlg->exec();
        mChange = dlg->ChangeFlag();
        delete dlg;
    }
    if (mChange == 1) {
        // mChange is reset at each opening, whereas this flag stays set until the list closes, so
        // done still knows of an earlier change when the last entry opened was left unchanged.
        mAnyChange = true;
        SubSetGrid(mKind);
        SubDispList();
    }
}

// Accept, reject and the close box of a QDialog all end here, so the calendar hears of changes
// however the list is closed. The calendar view or the settings dialog may not be open: the cast
// of a null pointer gives null and each use is tested. The anniversaries are redrawn only after a
// change, the plain repaint happens each time.
void frmKinen1::done(int result)
{
    auto* cal = qobject_cast<frmCalender*>(NikkaWindows().Item(QStringLiteral("frmCalender")));
    if (cal) cal->update();
    if (mAnyChange) {
        if (QWidget* set = NikkaDialogs().Item(QStringLiteral("frmCalSet"))) set->update();
        if (cal) cal->SubKinenRedraw();
    }
    QDialog::done(result);
}

namespace {

// A year, month, day or week box: read through the suite's number reader, which takes
// full-width digits and tells what is no number naming the box, kept for correcting.
QLineEdit* numberBox(QWidget* parent, const QString& name, int maxLen, const QString& caption)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLen > 0) e->setMaxLength(maxLen);
    e->setInputMethodHints(Qt::ImhDigitsOnly);
    common::numberbox::SubNumberBox(e, caption, common::numberbox::NumberKind::Whole);
    return e;
}

// Whether a box holds a figure (or nothing): the range checks leave what is no number alone.
bool holdsFigure(const QLineEdit* e)
{
    return platform::text::readNumber(e->text(), platform::text::NumberKind::Whole).status !=
           platform::text::NumberReading::NotANumber;
}

// The entry dialogs' row of "登録", "削除" and "閉じる" (cmdEdit_1 to _3). 閉じる is a button
// that closed the dialog (the change flag 1), unlike the close box.
QHBoxLayout* entryButtons(QDialog* dlg, QPushButton*& cmdDelete, int16_t& change,
                          const std::function<void()>& save, const std::function<void()>& remove)
{
    // cmdDelete is handed back to the dialog, which enables it once a stored entry is loaded.
    // change is kept by reference in the close button's handler and used long after this function
    // has returned, so it has to be a member of the dialog and not a local variable.
    auto* row = new QHBoxLayout;
    const char* const captions[] = {"登録", "削除", "閉じる"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i - 1]), dlg);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        b->setAutoDefault(false);
        row->addWidget(b);
        if (i == 1) QObject::connect(b, &QPushButton::clicked, dlg, save);
        if (i == 2) {
            cmdDelete = b;
            QObject::connect(b, &QPushButton::clicked, dlg, remove);
        }
        if (i == 3)
            QObject::connect(b, &QPushButton::clicked, dlg, [dlg, &change] {
                // With the flag set, openEntry rebuilds its list after this button even if nothing
                // was saved; the close box leaves the flag alone.
                change = 1;
                dlg->accept();
            });
    }
    return row;
}

}  // namespace

// Builds two like groups of boxes, index 0 for the current setting and 1 for the previous one;
// only the previous one has an end year. The same index is used for the arrays of widgets, for
// setDayMode and for CaCdSub in the stored rules, so the order of the groups must not change.
frmKinen2::frmKinen2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKinen2"));
    setWindowTitle(QStringLiteral("暦"));
    auto* l = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("■ 項  目"), this));
    txtNm = new QLineEdit(this);
    txtNm->setObjectName(QStringLiteral("txtNm"));
    txtNm->setMaxLength(20);
    top->addWidget(txtNm);
    chkKyuzitu = new QCheckBox(QStringLiteral(" 休日"), this);
    chkKyuzitu->setObjectName(QStringLiteral("chkKyuzitu"));
    chkKyuzitu->setStyleSheet(QStringLiteral("color: red"));
    top->addWidget(chkKyuzitu);
    l->addLayout(top);
    for (int i = 0; i < 2; ++i) {
        auto* fr = new QGroupBox(
            i == 0 ? QStringLiteral("現在の設定　西暦") : QStringLiteral("以前の設定　西暦"), this);
        fr->setObjectName(QStringLiteral("frmNow_%1").arg(i));
        auto* g = new QGridLayout(fr);
        txtStartYear[i] =
            numberBox(fr, QStringLiteral("txtStartYear_%1").arg(i), 4, QStringLiteral("開始年"));
        g->addWidget(txtStartYear[i], 0, 1);
        g->addWidget(new QLabel(QStringLiteral("年～"), fr), 0, 2);
        if (i == 1) {
            txtEndYear = numberBox(fr, QStringLiteral("txtEndYear"), 4, QStringLiteral("終了年"));
            g->addWidget(txtEndYear, 0, 3);
            g->addWidget(new QLabel(QStringLiteral("年"), fr), 0, 4);
            // textEdited fires for the user's typing and not for setText, so loading a stored
            // entry does not move the focus about. The fourth digit completes the year.
            connect(txtStartYear[1], &QLineEdit::textEdited, this, [this](const QString& t) {
                if (t.size() == 4) txtEndYear->setFocus();
            });
        }
        optDay[i] = new QRadioButton(QStringLiteral("日付指定"), fr);
        optDay[i]->setObjectName(QStringLiteral("optDay_%1").arg(i));
        optWeek[i] = new QRadioButton(QStringLiteral("曜日指定"), fr);
        optWeek[i]->setObjectName(QStringLiteral("optWeek_%1").arg(i));
        txtTuki[i] = numberBox(fr, QStringLiteral("txtTuki_%1").arg(i), 2, QStringLiteral("月"));
        txtHi[i] = numberBox(fr, QStringLiteral("txtHi_%1").arg(i), 2, QStringLiteral("日"));
        txtMonth[i] = numberBox(fr, QStringLiteral("txtMonth_%1").arg(i), 2, QStringLiteral("月"));
        txtDayCount[i] =
            numberBox(fr, QStringLiteral("txtDayCount_%1").arg(i), 2, QStringLiteral("週"));
        for (QLineEdit* e : {txtTuki[i], txtHi[i], txtMonth[i], txtDayCount[i]})
            e->setAlignment(Qt::AlignRight);
        // Dates and years are typed in digits: the input method goes off with the focus.
        for (QLineEdit* e : {txtTuki[i], txtHi[i], txtMonth[i], txtStartYear[i]})
            basApi2::SubImeOnFocus(e, 0);
        cboWeek[i] = new QComboBox(fr);
        // The blank first entry means no weekday chosen, so the list index is one more than
        // CaWeek: Sunday is index 1 and stored as 0, Saturday index 7 and stored as 6.
        cboWeek[i]->setObjectName(QStringLiteral("cboWeek_%1").arg(i));
        for (const char* w : {"", "日", "月", "火", "水", "木", "金", "土"})
            cboWeek[i]->addItem(QString::fromUtf8(w));
        g->addWidget(optDay[i], 1, 0);
        g->addWidget(txtTuki[i], 1, 1);
        g->addWidget(new QLabel(QStringLiteral("月"), fr), 1, 2);
        g->addWidget(txtHi[i], 1, 3);
        g->addWidget(new QLabel(QStringLiteral("日"), fr), 1, 4);
        g->addWidget(optWeek[i], 2, 0);
        g->addWidget(txtMonth[i], 2, 1);
        g->addWidget(new QLabel(QStringLiteral("月　第"), fr), 2, 2);
        g->addWidget(txtDayCount[i], 2, 3);
        g->addWidget(new QLabel(QStringLiteral("週"), fr), 2, 4);
        g->addWidget(cboWeek[i], 2, 5);
        g->addWidget(new QLabel(QStringLiteral("曜日"), fr), 2, 6);
        // setDayMode sets both radio buttons itself. That is harmless here because setChecked does
        // not emit clicked, so the handlers are not entered again.
        connect(optDay[i], &QRadioButton::clicked, this, [this, i] { setDayMode(i, true); });
        connect(optWeek[i], &QRadioButton::clicked, this, [this, i] { setDayMode(i, false); });
        // A month or a day above what can be is cut back to its first digit as it is typed; put
        // in at once (a paste, a commit) it is left whole for storing to refuse naming the date:
        // its first digit would be another date.
        common::cards::basOrb::SubOnTypedKey(txtTuki[i], [this, i](const QString&) {
            common::cards::basOrb::SubChkMonthInput(txtTuki[i]);
            // The length is read after the check, which may have shortened the text: "12" stays
            // and sends the focus to the day, while "13" has become "1" and the focus stays for a
            // correction.
            if (txtTuki[i]->text().size() == 2) txtHi[i]->setFocus();
        });
        common::cards::basOrb::SubOnTypedKey(txtHi[i], [this, i](const QString&) {
            common::cards::basOrb::SubChkDayInput(0, QString(), txtTuki[i]->text(), txtHi[i]);
        });
        connect(txtMonth[i], &QLineEdit::textEdited, this,
                [this, i] { common::cards::basOrb::SubChkMonthInput(txtMonth[i]); });
        // The week number keeps 1 to 6; a longer number keeps its first digit.
        connect(txtDayCount[i], &QLineEdit::textEdited, this, [this, i] {
            // Typing "12" leaves "1"; "0" or "7" empties the box. Empty text and text that is no
            // number return early: toInt would give 0 for them, and clearing the box would take
            // away what the number check is to report. setText and clear do not emit textEdited,
            // so the handler does not call itself.
            QLineEdit* e = txtDayCount[i];
            if (e->text().isEmpty() || !holdsFigure(e)) return;
            const int v = e->text().toInt();
            if (v >= 10)
                e->setText(e->text().left(1));
            else if (v == 0 || v >= 7)
                e->clear();
        });
        l->addWidget(fr);
    }
    l->addWidget(new QLabel(QStringLiteral("■ メ  モ"), this));
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again, but the second time the text has exactly 80
        // characters and the test ends the round. With >= in place of > it would never end.
        const QString t = txtMemo->toPlainText();
        if (t.size() > 80) txtMemo->setPlainText(t.left(80));
    });
    l->addWidget(txtMemo);
    QHBoxLayout* row = entryButtons(
        this, cmdDelete, mChange, [this] { save(); }, [this] { remove(); });
    l->addLayout(row);
    // Must come after all boxes are built, since it touches every one of them. It also empties the
    // shared nikka().KinenRec, so opening this dialog drops whatever record was there.
    SubFormClear();
    cmdDelete->setEnabled(false);
    NikkaDialogs().Add(this);
}

frmKinen2::~frmKinen2() { NikkaDialogs().Remove(objectName()); }

namespace {

// The almanac day and the anniversary dialogs share one place, taken from the settings file
// each time one opens; the border is fixed.
void placeEntryDialog(QDialog* dlg, bool& placed)
{
    // Runs once for each dialog object, at its first show, when the layout is complete. The size
    // is settled before the position is loaded. A later show event of the same dialog leaves it
    // where the user has moved it.
    if (placed) return;
    placed = true;
    dlg->layout()->setSizeConstraint(QLayout::SetFixedSize);
    dlg->adjustSize();
    common::basUniChgAnsi::SubLoadFormPos(dlg, QStringLiteral("CalReki2"), 1770, 2520, 0, 0,
                                          basIniIO::FncIniPath(1));
}

// Both entry dialogs delete alike: after a yes to the question, under the dialog's title; a
// failed deletion says so. True when the entry (of kind 1, an almanac day, or 2, an
// anniversary) is gone.
bool FncAskAndDelete(QDialog* dlg, uint8_t kind, int32_t key)
{
    // Every answer but yes counts as no. On false, whether from the answer or a failed deletion,
    // the calling dialog stays open with its fields and key unchanged, so the user can try again.
    if (FncMsgBox(QStringLiteral("削除してもよろしいですか。"),
                  common::basModalShow::vbYesNo | common::basModalShow::vbSystemModal,
                  dlg->windowTitle()) != common::basModalShow::vbYes)
        return false;
    if (!basMDBKinen::FncDeleteKinen(kind, key)) {
        FncMsgBox(QStringLiteral("失敗"));
        return false;
    }
    return true;
}

}  // namespace

void frmKinen2::showEvent(QShowEvent* event)
{
    placeEntryDialog(this, m_placed);
    QDialog::showEvent(event);
}

// Switches one group between a fixed date and a weekday rule. The boxes of the mode left behind
// are disabled and also emptied, so the group never holds two dates at once; going back and forth
// therefore loses what was typed. Loading and clearing go through here too, which keeps the
// buttons and the enabled boxes in step.
void frmKinen2::setDayMode(int i, bool byDay)
{
    optDay[i]->setChecked(byDay);
    optWeek[i]->setChecked(!byDay);
    for (QWidget* w : {static_cast<QWidget*>(txtMonth[i]), static_cast<QWidget*>(txtDayCount[i]),
                       static_cast<QWidget*>(cboWeek[i])})
        w->setEnabled(!byDay);
    txtTuki[i]->setEnabled(byDay);
    txtHi[i]->setEnabled(byDay);
    if (byDay) {
        txtMonth[i]->clear();
        txtDayCount[i]->clear();
        cboWeek[i]->setCurrentIndex(0);
    } else {
        txtTuki[i]->clear();
        txtHi[i]->clear();
    }
}

// Puts both groups on the fixed date, and setDayMode empties the weekday boxes on the way. It
// leaves the date boxes of the mode it turns on alone, so month and day are cleared here.
void frmKinen2::SubFormClear()
{
    for (int i = 0; i < 2; ++i) {
        setDayMode(i, true);
        txtStartYear[i]->clear();
        txtTuki[i]->clear();
        txtHi[i]->clear();
    }
    txtNm->clear();
    chkKyuzitu->setChecked(false);
    txtEndYear->clear();
    txtMemo->clear();
    nikka().KinenRec = KinenRecord{};
}

// Called by openEntry before exec. Key 0 leaves the cleared boxes as the constructor made them.
// For a stored entry, name, holiday mark and memo come from the main record, while years and dates
// come from its rules, one for each group. If the record can't be read the boxes stay empty too.
void frmKinen2::setProCaRecSeqCd(int32_t key)
{
    mKey = key;
    cmdDelete->setEnabled(key != 0);
    if (key <= 0 || !basMDBKinen::FncReadKinen(1, key)) return;
    // Taken as a copy: nikka().KinenRec is shared, and a later read into it must not change the
    // values still to be shown.
    const KinenRecord master = nikka().KinenRec;
    chkKyuzitu->setChecked(master.CaKuyFlg == 1);
    txtNm->setText(master.CaNm);
    txtMemo->setPlainText(master.CaMemo);
    for (const auto& r : basMDBKinen::FncReadKinenRules(1, key)) {
        const int d = r.CaCdSub;
        // CaCdSub picks the group and is used as an array index, so a rule with another number has
        // no boxes and is passed over.
        if (d < 0 || d > 1) continue;
        // Year 0 stands for no year given. It is shown as an empty box, and SubSetKoyomiData turns
        // the empty box back into 0, so an untouched entry is saved with the same value.
        if (r.CaStartYear != 0) txtStartYear[d]->setText(QString::number(r.CaStartYear));
        if (r.CaEndYear != 0 && d == 1) txtEndYear->setText(QString::number(r.CaEndYear));
        if (r.CaDispFlg == 2) {
            setDayMode(d, false);
            txtMonth[d]->setText(QString::number(r.CaMonth));
            txtDayCount[d]->setText(QString::number(r.CaDayCount));
            cboWeek[d]->setCurrentIndex(r.CaWeek + 1);
        } else {
            setDayMode(d, true);
            txtTuki[d]->setText(QString::number(r.CaMonth));
            txtHi[d]->setText(QString::number(r.CaDay));
        }
    }
}

// Returns true only when everything can be stored, and then settings tells save how many groups to
// write: 1 for the current setting alone, 2 with the previous one. The first problem found is told
// and ends the check, so the user sees one message at a time.
bool frmKinen2::FncInputCheck(int& settings)
{
    // A year, a month or a day the family has not corrected is told naming its box.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return false;
    const QString name = txtNm->text().trimmed();
    if (name.isEmpty()) {
        FncMsgBox(QStringLiteral("項目を入力してください"));
        return false;
    }
    if (basMDBKinen::FncCountKinenName(1, name, mKey) > 0) {
        FncMsgBox(QStringLiteral("「") + name + QStringLiteral("」は既に登録されています。"),
                  common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        txtNm->selectAll();
        txtNm->setFocus();
        return false;
    }
    // Tests one group for missing boxes in the mode that is on, from left to right, and names the
    // group in the message. A weekday rule passes once month, week and weekday are there; a fixed
    // date must also pass the calendar check below.
    auto complete = [this](int i) {
        const QString which =
            i == 0 ? QStringLiteral("「現在の設定」") : QStringLiteral("「以前の設定」");
        QString missing;
        if (optDay[i]->isChecked()) {
            if (txtTuki[i]->text().isEmpty())
                missing = QStringLiteral("の月を入力してください");
            else if (txtHi[i]->text().isEmpty())
                missing = QStringLiteral("の日を入力してください");
        } else {
            if (txtMonth[i]->text().isEmpty())
                missing = QStringLiteral("の月を入力してください");
            else if (txtDayCount[i]->text().isEmpty())
                missing = QStringLiteral("の週を入力してください");
            else if (cboWeek[i]->currentIndex() <= 0)
                missing = QStringLiteral("の曜日を入力してください");
        }
        if (!missing.isEmpty()) {
            FncMsgBox(which + missing);
            return false;
        }
        // A fixed date falls in every year from its start: a month and a day the calendar has in
        // some year (29 February among them), never month 13 or 31 April stored as another day.
        QLineEdit anyYear;
        return !optDay[i]->isChecked() ||
               common::cards::basOrb::FncCardDateCheck(0, &anyYear, txtTuki[i], txtHi[i],
                                                       which + QStringLiteral("の日付"));
    };
    if (!complete(0)) return false;
    settings = 1;
    // The previous setting is optional. It counts as given as soon as one date box of its current
    // mode is filled, and must then be complete; a year typed there without any date does not make
    // it count, and the group is not stored.
    const bool previous = optDay[1]->isChecked()
                              ? !txtTuki[1]->text().isEmpty() || !txtHi[1]->text().isEmpty()
                              : !txtMonth[1]->text().isEmpty() ||
                                    !txtDayCount[1]->text().isEmpty() ||
                                    cboWeek[1]->currentIndex() > 0;
    if (previous) {
        if (!complete(1)) return false;
        settings = 2;
        const QString now = txtStartYear[0]->text();
        // The years are compared as text, which for four digits gives the same order as numbers. A
        // current start of 2007 passes against a previous 2000 to 2006, but not against an end of
        // 2007, as equal is refused. Empty previous years pass; an empty current start year is
        // greater than nothing, so it fails once a previous setting is given.
        if (!(now > txtStartYear[1]->text() && now > txtEndYear->text())) {
            FncMsgBox(QStringLiteral(
                "「以前の設定」の年を「現在の設定」の年より以前の年に設定してください。"));
            return false;
        }
    }
    // An empty start year is allowed and stored as 0, so only a filled box is tested: 1899 is
    // refused, 1900 passes.
    for (QLineEdit* e : txtStartYear)
        if (!e->text().isEmpty() && e->text().toInt() < 1900) {
            FncMsgBox(QStringLiteral("開始年を1900年以降にしてください。"));
            return false;
        }
    return true;
}

// Turns one group of boxes into a rule, the reverse of the loading in setProCaRecSeqCd. It checks
// nothing itself and relies on FncInputCheck having passed, and on mKey already holding the final
// key. Both rules of an entry carry the same key, name, holiday mark and memo and differ in
// CaCdSub, years and date.
KinenRecord frmKinen2::SubSetKoyomiData(int i) const
{
    KinenRecord r;
    r.CaHanteiFlg = 1;
    r.CaRecSeqCd = mKey;
    r.CaNm = txtNm->text();
    r.CaKuyFlg = chkKyuzitu->isChecked() ? 1 : 0;
    r.CaMemo = txtMemo->toPlainText();
    r.CaCdSub = i;
    r.CaStartYear = txtStartYear[i]->text().toInt();
    r.CaEndYear = i == 1 ? txtEndYear->text().toInt() : 0;
    if (optDay[i]->isChecked()) {
        r.CaDispFlg = 1;
        r.CaMonth = uint8_t(txtTuki[i]->text().toInt());
        r.CaDay = uint8_t(txtHi[i]->text().toInt());
    } else {
        r.CaDispFlg = 2;
        r.CaMonth = uint8_t(txtMonth[i]->text().toInt());
        r.CaDayCount = uint8_t(txtDayCount[i]->text().toInt());
        // Undoes the shift by the blank first entry: 月 at index 2 is stored as 1. The blank itself
        // would give -1 and wrap to 255 in the uint8_t, which is why the check insists on a chosen
        // weekday.
        r.CaWeek = uint8_t(cboWeek[i]->currentIndex() - 1);
    }
    return r;
}

void frmKinen2::save()
{
    int settings = 1;
    if (!FncInputCheck(settings)) return;
    // Settled before mKey gets a new number; asked afterwards, each new entry would look like a
    // stored one.
    const bool replace = mKey != 0;
    if (!replace) {
        const int32_t key = basMDBKinen::FncNewCaRecSeqCd();
        if (key < 1) {
            FncMsgBox(QStringLiteral("失敗"));
            return;
        }
        // SubSetKoyomiData reads the key from mKey, so it is set before the rules are built.
        mKey = key;
    }
    QList<KinenRecord> rules;
    for (int i = 0; i < settings; ++i) rules.append(SubSetKoyomiData(i));
    // The shared record takes the last rule: the previous setting when one was given, otherwise
    // the current one.
    nikka().KinenRec = rules.last();
    if (!basMDBKinen::FncSaveKinen(rules.first(), rules, replace)) {
        // The new number was never stored. Back at 0, the next press on 登録 is treated as a new
        // entry again and takes a number afresh, and remove keeps ignoring the dialog.
        if (!replace) mKey = 0;
        FncMsgBox(QStringLiteral("失敗"));
        return;
    }
    mChange = 1;
    accept();
}

// Without a stored record there is nothing to delete. The flag is set only after the record is
// gone, and openEntry then redraws the list.
void frmKinen2::remove()
{
    if (mKey == 0 || !FncAskAndDelete(this, 1, mKey)) return;
    mChange = 1;
    accept();
}

// An anniversary has one fixed date with its year, so there is a single row of date boxes and
// neither a holiday mark nor a previous setting. The boxes start empty and the delete button
// disabled; openEntry passes the key afterwards.
frmKinen3::frmKinen3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKinen3"));
    setWindowTitle(QStringLiteral("記念日"));
    setFont(kinenFont(9.75));
    auto* g = new QGridLayout(this);
    auto box = [this](const char* name, int maxLen) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLen);
        return e;
    };
    txtNm = box("txtNm", 20);
    txtYear = box("txtYear", 4);
    txtMonth = box("txtMonth", 2);
    txtDay = box("txtDay", 2);
    for (QLineEdit* e : {txtYear, txtMonth, txtDay}) {
        e->setInputMethodHints(Qt::ImhDigitsOnly);
        basApi2::SubImeOnFocus(e, 0);
    }
    // Read through the suite's number reader, as the anniversary's other boxes are.
    common::numberbox::SubNumberBox(txtYear, QStringLiteral("年"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBox(txtMonth, QStringLiteral("月"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBox(txtDay, QStringLiteral("日"),
                                    common::numberbox::NumberKind::Whole);
    txtMonth->setAlignment(Qt::AlignRight);
    txtDay->setAlignment(Qt::AlignRight);
    // The date boxes write a size larger than the rest, in the widths of their design (a year
    // box for four digits, month and day boxes for two), widened only where the face needs more
    // to show its widest number whole.
    for (auto [e, twips, widest] :
         {std::tuple{txtYear, 615, "9999"}, std::tuple{txtMonth, 375, "99"},
          std::tuple{txtDay, 375, "99"}}) {
        // The font is set before measuring, as the width needed is taken from the box's font
        // metrics.
        e->setFont(kinenFont(11.25));
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
        const QMargins m = e->textMargins();
        // The style adds its frame to the text width, the text margins and 2 pixels of room on
        // each side. The design widths at 15 twips to a pixel are 615 / 15 = 41 for the year and
        // 375 / 15 = 25 for month and day; the larger of the two values wins, so a wide font can't
        // cut off the last digit.
        const int need =
            e->style()
                ->sizeFromContents(
                    QStyle::CT_LineEdit, &opt,
                    QSize(e->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)) + 2 * 2 +
                              m.left() + m.right(),
                          e->fontMetrics().height()),
                    e)
                .width();
        e->setFixedWidth(std::max(twips / 15, need));
    }
    connect(txtYear, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.size() == 4) txtMonth->setFocus();
    });
    // A month or a day is cut to its first digit only as it is typed (see frmKinen2).
    common::cards::basOrb::SubOnTypedKey(txtMonth, [this](const QString&) {
        common::cards::basOrb::SubChkMonthInput(txtMonth);
        // Read after the check, as in frmKinen2: a month cut back to one digit keeps the focus.
        if (txtMonth->text().size() == 2) txtDay->setFocus();
    });
    common::cards::basOrb::SubOnTypedKey(txtDay, [this](const QString&) {
        common::cards::basOrb::SubChkDayInput(0, QString(), txtMonth->text(), txtDay);
    });
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = txtMemo->toPlainText();
        if (t.size() > 80) txtMemo->setPlainText(t.left(80));
    });
    auto title = [this](int index, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("lblTitle_%1").arg(index));
        return l;
    };
    g->addWidget(title(0, QStringLiteral("■ 項  目")), 0, 0);
    g->addWidget(txtNm, 0, 1, 1, 6);
    g->addWidget(title(1, QStringLiteral("■ 日 付")), 1, 0);
    g->addWidget(txtYear, 1, 1);
    g->addWidget(title(4, QStringLiteral("年")), 1, 2);
    g->addWidget(txtMonth, 1, 3);
    g->addWidget(title(5, QStringLiteral("月")), 1, 4);
    g->addWidget(txtDay, 1, 5);
    g->addWidget(title(6, QStringLiteral("日")), 1, 6);
    g->addWidget(title(2, QStringLiteral("■ メ  モ")), 2, 0);
    // The memo at the size of its design, 4695 x 1590 twips; the date row keeps together at
    // the left, the room it leaves going to a last empty column.
    txtMemo->setFixedSize(4695 / 15, 1590 / 15);
    g->addWidget(txtMemo, 3, 0, 1, 8, Qt::AlignHCenter);
    g->setColumnStretch(7, 1);
    QHBoxLayout* row = entryButtons(
        this, cmdDelete, mChange, [this] { save(); }, [this] { remove(); });
    g->addLayout(row, 4, 0, 1, 8);
    cmdDelete->setEnabled(false);
    NikkaDialogs().Add(this);
}

frmKinen3::~frmKinen3() { NikkaDialogs().Remove(objectName()); }

void frmKinen3::showEvent(QShowEvent* event)
{
    placeEntryDialog(this, m_placed);
    QDialog::showEvent(event);
}

// An anniversary has just one rule, so the record that FncReadKinen puts into nikka().KinenRec is
// enough to fill all boxes. r refers to that shared record and is no copy: a call added between
// these lines that reads another record would mix two entries.
void frmKinen3::setProCaRecSeqCd(int32_t key)
{
    mKey = key;
    cmdDelete->setEnabled(key != 0);
    if (key == 0 || !basMDBKinen::FncReadKinen(2, key)) return;
    const auto& r = nikka().KinenRec;
    txtNm->setText(r.CaNm);
    txtMemo->setPlainText(r.CaMemo);
    txtYear->setText(QString::number(r.CaStartYear));
    txtMonth->setText(QString::number(r.CaMonth));
    txtDay->setText(QString::number(r.CaDay));
}

// Checks from the cheapest fault to the whole date: figures, name, a name already taken, empty
// boxes, the year's lower limit, then whether the calendar has the day. The year is required here,
// unlike an almanac day's start year, so the date can be checked in its own year.
bool frmKinen3::FncInputCheck()
{
    if (!common::numberbox::FncCheckNumberBoxes(this)) return false;
    const QString name = txtNm->text().trimmed();
    if (name.isEmpty()) {
        FncMsgBox(QStringLiteral("項目を入力してください"));
        return false;
    }
    if (basMDBKinen::FncCountKinenName(2, name, mKey) > 0) {
        FncMsgBox(QStringLiteral("「") + name + QStringLiteral("」は既に登録されています。"),
                  common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal);
        txtNm->selectAll();
        txtNm->setFocus();
        return false;
    }
    // The order of this table is the order in which missing boxes are told.
    const struct
    {
        QLineEdit* box;
        const char* msg;
    } need[] = {{txtYear, "年を入力してください。"},
                {txtMonth, "月を入力してください。"},
                {txtDay, "日を入力してください。"}};
    for (const auto& n : need)
        if (n.box->text().isEmpty()) {
            FncMsgBox(QString::fromUtf8(n.msg));
            return false;
        }
    // The box is known to be filled here, so the year is a typed one: 1899 is refused, 1900
    // passes.
    if (txtYear->text().toInt() < 1900) {
        FncMsgBox(QStringLiteral("開始年を1900年以降にしてください。"));
        return false;
    }
    // A date the calendar does not have (month 13, 31 April, 29 February of a common year) is
    // told naming the date, never stored as another date.
    return common::cards::basOrb::FncCardDateCheck(0, txtYear, txtMonth, txtDay,
                                                   QStringLiteral("日付"));
}

// Writes a main record and one rule that holds the date. A new number goes into the record and not
// into mKey, so mKey still tells new from stored in the FncSaveKinen call, and after a failed save
// the dialog is still one for a new entry, with nothing to undo.
void frmKinen3::save()
{
    if (!FncInputCheck()) return;
    KinenRecord m;
    m.CaHanteiFlg = 2;
    m.CaRecSeqCd = mKey;
    if (mKey == 0) {
        m.CaRecSeqCd = basMDBKinen::FncNewCaRecSeqCd();
        if (m.CaRecSeqCd < 1) {
            FncMsgBox(QStringLiteral("失敗"));
            return;
        }
    }
    m.CaNm = txtNm->text();
    m.CaMemo = txtMemo->toPlainText();
    m.CaKuyFlg = 0;
    // The rule starts as a copy of the main record and so shares its key, name and memo. It is
    // always number 0, a fixed date with no end year, and the weekday fields are set to 0 because
    // they have no meaning for it.
    KinenRecord rule = m;
    rule.CaCdSub = 0;
    rule.CaStartYear = txtYear->text().toInt();
    rule.CaEndYear = 0;
    rule.CaDispFlg = 1;
    rule.CaMonth = uint8_t(txtMonth->text().toInt());
    rule.CaDay = uint8_t(txtDay->text().toInt());
    rule.CaDayCount = 0;
    rule.CaWeek = 0;
    nikka().KinenRec = rule;
    if (!basMDBKinen::FncSaveKinen(m, {rule}, mKey != 0)) {
        FncMsgBox(QStringLiteral("失敗"));
        return;
    }
    mChange = 1;
    accept();
}

void frmKinen3::remove()
{
    // The kind 2 goes with the key, so that the deletion is asked for an anniversary; frmKinen2
    // passes 1 for its almanac days.
    if (mKey == 0 || !FncAskAndDelete(this, 2, mKey)) return;
    mChange = 1;
    accept();
}

}  // namespace dailylog
