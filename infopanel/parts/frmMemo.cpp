/*
 * Builds the memo editing dialog, lets the host fill it and sends each outcome back to the host as
 * a numbered command. load() has to succeed first: it sets m_filled, without which send() stores
 * nothing. User edits go through mark_changed(), and OK and Apply pass check_input() before
 * send(). Leaving the text runs trimText() from the event filter, and a refusal there is kept in
 * m_leaveRefused until the next OK or Apply click or text change uses it up. Buttons and Escape
 * close through finish(), the window's close button through closeEvent(), and m_done keeps the
 * closing command from being sent twice.
 */
#include "infopanel/parts/frmMemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "infopanel/parts/MemoDialogHost.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace infopanel {

using namespace common::basModalShow;

namespace {

// Half-width blanks only: a full-width blank is part of the family's text.
QString trimmedRight(const QString& s) { return platform::vb::RTrim(s); }

}  // namespace

frmMemo::frmMemo(MemoDialogHost* panel, QWidget* parent) : QDialog(parent), m_panel(panel)
{
    setObjectName(QStringLiteral("frmMemo"));
    setWindowTitle(QString::fromUtf8("メモ編集"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    using platform::ui::twipsToPixelsX;
    using platform::ui::twipsToPixelsY;
    // Positions are in twips, 1440 to the inch, so at 96 pixels per inch the dialog's 5445 by 3615
    // comes to 363 by 241 pixels.
    const auto place = [](QWidget* w, int l, int t, int wd, int h) {
        w->setGeometry(twipsToPixelsX(l), twipsToPixelsY(t), twipsToPixelsX(wd), twipsToPixelsY(h));
    };
    setFixedSize(twipsToPixelsX(5445), twipsToPixelsY(3615));
    const QFont listFont = platform::ui::makeFont(QString::fromUtf8("ＭＳ Ｐゴシック"), 11.25);
    chkHas_date = new QCheckBox(QString::fromUtf8("日付を設定する"), this);
    chkHas_date->setObjectName(QStringLiteral("chkHas_date"));
    chkHas_date->setFont(listFont);
    place(chkHas_date, 480, 240, 2415, 255);
    // Each date box is at least as wide as its longest entry ("2024", "12") with its arrow needs
    // in this style and font; a wider box pushes the boxes right of it along, keeping the gaps.
    int right = 0;
    // Call this from left to right, because each call leaves in right the earliest start of the
    // next box. With no widening the year box ends at 720 + 1095 = 1815, and the gap of 105 gives
    // 1920, just where the month box is placed.
    const auto list = [&](const char* name, int l, int w, int digits) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setFont(listFont);
        c->setMinimumContentsLength(digits);
        c->setIconSize(QSize(0, 0));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        place(c, l, 720, w, 345);
        if (right > 0) c->move(std::max(c->x(), right), c->y());
        c->resize(std::max(c->width(), c->minimumSizeHint().width()), c->height());
        right = c->geometry().right() + 1 + twipsToPixelsX(105);
        return c;
    };
    cboYear = list("cboYear", 720, 1095, 4);
    cboMonth = list("cboMonth", 1920, 615, 2);
    cboDay = list("cboDay", 2640, 615, 2);
    imgcboColors = new QComboBox(this);
    imgcboColors->setObjectName(QStringLiteral("imgcboColors"));
    place(imgcboColors, 3480, 720, 1215, 315);
    // The day box ends at 2640 + 615 = 3255; the gap of 105 and the 120 added here give 3480, so
    // the colour box moves only if a date box grew.
    imgcboColors->move(std::max(imgcboColors->x(), right + twipsToPixelsX(120)), imgcboColors->y());
    // Where the wider boxes would push the colour box out of the dialog, the row moves left,
    // no nearer the edge than the memo's text box.
    const int overflow = imgcboColors->geometry().right() + 1 - (width() - twipsToPixelsX(240));
    // The row can shift by at most 720 - 240 = 480 twips. All four boxes move by the same amount,
    // which keeps their gaps.
    const int room = cboYear->x() - twipsToPixelsX(240);
    if (overflow > 0) {
        for (QWidget* w : {static_cast<QWidget*>(cboYear), static_cast<QWidget*>(cboMonth),
                           static_cast<QWidget*>(cboDay), static_cast<QWidget*>(imgcboColors)})
            w->move(w->x() - std::min(overflow, room), w->y());
    }
    txtMemo = new QPlainTextEdit(this);
    txtMemo->setObjectName(QStringLiteral("txtMemo"));
    txtMemo->installEventFilter(this);
    // The box takes 200 characters; the 200-byte rule of the memo is checked when it is left.
    common::basApi::SubLimitChars(txtMemo, 200);
    place(txtMemo, 240, 1320, 4935, 1095);
    const auto button = [&](const char* name, const char* caption, int l, int w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        // Without this, QDialog would make one of the buttons the default, and Enter in another
        // field would press it.
        b->setAutoDefault(false);
        place(b, l, 3000, w, 375);
        return b;
    };
    cmdOK = button("cmdOK", "OK", 120, 1215);
    cmdCancel = button("cmdCancel", "ｷｬﾝｾﾙ", 1440, 1215);
    cmdApply = button("cmdApply", "適用", 2760, 1215);
    cmdApply->hide();
    cmdDelete = button("cmdDelete", "削除", 4560, 735);

    // clicked comes from the user only, not from setChecked(), so code that changes the tick must
    // enable or disable the date boxes itself.
    connect(chkHas_date, &QCheckBox::clicked, this, [this](bool on) {
        cboYear->setEnabled(on);
        cboMonth->setEnabled(on);
        cboDay->setEnabled(on);
        mark_changed();
    });
    // Both boxes decide how many days there are, as with February in a leap year, so either one
    // refills the day list.
    for (QComboBox* c : {cboYear, cboMonth}) {
        connect(c, &QComboBox::activated, this, [this] {
            mark_changed();
            update_day_combo();
        });
    }
    connect(cboDay, &QComboBox::activated, this, [this] { mark_changed(); });
    connect(imgcboColors, &QComboBox::activated, this, [this] { mark_changed(); });
    // Leaving the colour box, as leaving the text, is where the dialog checks it.
    imgcboColors->installEventFilter(this);
    // Unlike the signals above, textChanged also fires when code sets the text. Any new text lifts
    // an earlier refusal, so the next click counts again.
    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        m_leaveRefused = false;
        mark_changed();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The text refused the click's own move of the focus: the click is not made.
        if (std::exchange(m_leaveRefused, false)) return;
        if (!check_input()) return;
        // A failed store keeps the dialog open with what was typed.
        if (!send(0)) return;
        finish(0);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { finish(1); });
    // Apply leaves the dialog open. The change mark is cleared only after a successful store, so a
    // failed one can be tried again.
    connect(cmdApply, &QPushButton::clicked, this, [this] {
        if (std::exchange(m_leaveRefused, false)) return;
        if (check_input() && send(2)) mark_unchanged();
    });
    // The fields are emptied before command 3 goes out, so the host finds a blank, undated memo in
    // the dialog. Year and month are set before the day, since the day list is built from them.
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        if (!m_filled) return;
        if (FncMsgBox(QString::fromUtf8("現在のメモを削除します"), vbYesNo) != vbYes) return;
        chkHas_date->setChecked(false);
        const QDate today = QDate::currentDate();
        cboYear->setCurrentIndex(cboYear->findText(QString::number(today.year())));
        cboMonth->setCurrentIndex(cboMonth->findText(QString::number(today.month())));
        update_day_combo(today.day());
        for (QComboBox* c : {cboYear, cboMonth, cboDay}) c->setEnabled(false);
        txtMemo->clear();
        if (!send(3)) return;
        finish(3);
    });
}

// A missing host counts as a failed load. After a good one the day list is rebuilt for the year
// and month now shown, and the change mark is cleared last because filling the text sets it.
bool frmMemo::load()
{
    m_filled = m_panel && m_panel->memo_dialog_load();
    if (m_filled) {
        update_day_combo();
        mark_unchanged();
    } else {
        // Half filled: nothing here may be stored.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdOK, cmdApply, cmdDelete, txtMemo,
                                                          chkHas_date, imgcboColors})
            w->setEnabled(false);
    }
    return m_filled;
}

// The shown day is read before clear() wipes it. With 31 shown and February 2024 chosen, the list
// gets 1 to 28, then 29, and stops at 30; 31 is not found, so day 1 is selected. An unreadable
// year or month counts as 0, which is no valid date, and the list ends at 28.
void frmMemo::update_day_combo(int lngCurrent_day)
{
    int day = lngCurrent_day;
    if (day < 0) {
        bool numeric = false;
        day = cboDay->currentText().toInt(&numeric);
        if (!numeric) day = 0;
    }
    cboDay->clear();
    for (int d = 1; d <= 28; ++d) cboDay->addItem(QString::number(d));
    const int year = cboYear->currentText().toInt();
    const int month = cboMonth->currentText().toInt();
    for (int d = 29; d <= 31; ++d) {
        if (!QDate(year, month, d).isValid()) break;
        cboDay->addItem(QString::number(d));
    }
    const int at = cboDay->findText(QString::number(day));
    cboDay->setCurrentIndex(at >= 0 ? at : 0);
}

bool frmMemo::trimText()
{
    const QString text = trimmedRight(txtMemo->toPlainText());
    // Set only when something was trimmed, because setPlainText() fires textChanged, moves the
    // cursor and drops the undo history.
    if (text != txtMemo->toPlainText()) txtMemo->setPlainText(text);
    // The limit counts CP932 bytes after trimming: 100 full-width characters make 200 and pass,
    // 101 make 202 and are refused.
    if (platform::text::cp932Length(text) > 200) {
        FncMsgBox(QString::fromUtf8("メモは%1文字以内で記入してください").arg(200));
        txtMemo->setFocus();
        return false;
    }
    return true;
}

// Stops at the first bad field, tells the user and puts the focus there. The date is skipped when
// the box is unticked, but the text is always trimmed and measured.
bool frmMemo::check_input()
{
    if (chkHas_date->isChecked()) {
        bool numeric = false;
        const int year = cboYear->currentText().toInt(&numeric);
        if (!numeric || year < 1900 || year > 9999) {
            FncMsgBox(QString::fromUtf8("西暦を４桁の数字で記入してください"));
            cboYear->setFocus();
            return false;
        }
        const int month = cboMonth->currentText().toInt(&numeric);
        if (!numeric || month < 1 || month > 12) {
            FncMsgBox(QString::fromUtf8("月を正しく記入してください"));
            cboMonth->setFocus();
            return false;
        }
        const int day = cboDay->currentText().toInt(&numeric);
        if (!numeric || day < 1 || day > 31) {
            FncMsgBox(QString::fromUtf8("日を正しく記入してください"));
            cboDay->setFocus();
            return false;
        }
        // Catches what the single ranges let through, such as 31 April.
        if (!QDate(year, month, day).isValid()) {
            FncMsgBox(QString::fromUtf8("正しい日付を記入してください"));
            cboYear->setFocus();
            return false;
        }
    }
    return trimText();
}

void frmMemo::mark_changed()
{
    m_bChanged = true;
    cmdApply->setEnabled(true);
}

void frmMemo::mark_unchanged()
{
    m_bChanged = false;
    cmdApply->setEnabled(false);
}

// The host gets local copies: its answer is read back from result, and m_bChanged stays as it was
// whatever happens to changed.
bool frmMemo::send(int32_t command)
{
    if (!m_filled || !m_panel) return false;
    bool changed = m_bChanged;
    int32_t result = command;
    m_panel->memo_dialog_action(result, changed);
    // The part answers -1 when it could not store the memo.
    if (result == -1) {
        FncMsgBox(
            QString::fromUtf8("メモを保存できませんでした。入力した内容は画面に残っています。"));
        return false;
    }
    return true;
}

void frmMemo::finish(int32_t command)
{
    // Closing goes on even if this send fails. For the other commands the caller has already sent.
    if (command == 1 && m_filled && !m_done) send(1);
    m_done = true;
    mark_unchanged();
    // The base class must be named here, since this class's own reject() calls finish(1) and would
    // recurse without end.
    if (command == 1)
        QDialog::reject();
    else
        accept();
}

bool frmMemo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMemo) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // No line break can be typed into a memo.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        } else if (event->type() == QEvent::FocusOut) {
            auto* f = static_cast<QFocusEvent*>(event);
            // Qt has already moved the focus when FocusOut arrives, so focusWidget() is the widget
            // being entered. Cancel and Delete give the text up, so it isn't checked for them, nor
            // when a popup such as the context menu takes the focus.
            if (f->reason() != Qt::PopupFocusReason && QApplication::focusWidget() != cmdCancel &&
                QApplication::focusWidget() != cmdDelete) {
                // The flag is set after trimText() returns, because trimming may fire textChanged,
                // which clears it.
                if (!trimText()) {
                    // The focus stays in the text, and a click that moved it is not made.
                    m_leaveRefused = true;
                    return false;
                }
                mark_changed();
            }
        }
    } else if (watched == imgcboColors && event->type() == QEvent::FocusOut) {
        auto* f = static_cast<QFocusEvent*>(event);
        if (f->reason() != Qt::PopupFocusReason && QApplication::focusWidget() != cmdCancel &&
            QApplication::focusWidget() != cmdDelete) {
            // Boxes without a number give an invalid date, which never equals today. The message
            // only informs; the focus moves on.
            const QDate shown(cboYear->currentText().toInt(), cboMonth->currentText().toInt(),
                              cboDay->currentText().toInt());
            if (chkHas_date->isChecked() && shown == QDate::currentDate())
                FncMsgBox(
                    QString::fromUtf8("本日の予定はこの設定に関係なく、常に同じ色で表示されます"));
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The window's close button ends up here and counts as command 1. The dialog closes whatever the
// host answers.
void frmMemo::closeEvent(QCloseEvent* event)
{
    if (!m_done) {
        if (m_filled) send(1);
        m_done = true;
    }
    event->accept();
}

// QDialog calls this for Escape, which therefore acts like the Cancel button.
void frmMemo::reject() { finish(1); }

}  // namespace infopanel
