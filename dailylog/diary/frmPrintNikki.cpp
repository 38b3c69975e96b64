/*
 * Lets the user choose a start and an end day and hands both to the owner for drawing. One row is
 * edited at a time: m_editMode names it and m_work holds its date. SubDispRow writes m_work to the
 * row's widgets and to m_kikan, and printing takes its period from m_kikan alone. Form_Load runs
 * at the first show and has to come before row edits, since it fills both rows and makes the
 * picker. Form_Unload gives back what it took, once, from the close or from the destructor.
 */
#include "dailylog/diary/frmPrintNikki.h"

#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/print/PrintState.h"
#include "common/print/basSetPrn.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFormResize.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaPrintRun.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmCal.h"
#include "dailylog/diary/NikkiBook.h"
#include "platform/printer/PaperSize.h"

namespace dailylog::diary {
namespace {

const QString kBadPeriod = QStringLiteral("期間指定が正しくありません！");
const QString kNoData = QStringLiteral("指定された期間に日記のデータが見つかりませんでした。");

// Same colour as the dialog's style sheet. The row strips are drawn against it, so the two have to
// change together.
const QColor kBack(110, 233, 223);

// Eight zero-padded digits, so the order of the texts is the order of the dates; FncChkKikan
// depends on that.
QString ymdText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
QDate fromText(const QString& t) { return QDate::fromString(t, QStringLiteral("yyyyMMdd")); }

}  // namespace

frmPrintNikki::frmPrintNikki(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrintNikki"));
    setWindowTitle(QStringLiteral("印刷"));
    setStyleSheet(QStringLiteral("frmPrintNikki { background: rgb(110, 233, 223); }"));
    auto* root = new QVBoxLayout(this);
    auto* title =
        new QLabel(QStringLiteral("日記を印刷する期間をカレンダーから選択してください"), this);
    title->setObjectName(QStringLiteral("lblTitle_1"));
    root->addWidget(title);

    QFont bold = font();
    bold.setBold(true);
    // r is 0 for the start row and 1 for the end row. Buttons sit at r * 2 + dir, date parts at r
    // * 4 + part: the end row has buttons 2 and 3, labels 4, 5 and 7 and list 6.
    for (int r = 0; r < 2; ++r) {
        imgInput[size_t(r)] = new QLabel(this);
        QLabel* strip = imgInput[size_t(r)];
        strip->setObjectName(QStringLiteral("imgInput_%1").arg(r));
        strip->installEventFilter(this);
        auto* row = new QHBoxLayout(strip);
        // Room at the left end for the dot of the active row.
        row->setContentsMargins(20, 3, 8, 3);
        row->addWidget(
            new QLabel(r == 0 ? QStringLiteral("開始日") : QStringLiteral("終了日"), strip));
        // The part is index % 4: 0 year, 1 month, 3 weekday, so index 7 is the end row's weekday.
        // Places 2 and 6 of lblDate stay null, because the day list stands there.
        auto label = [&](int index) {
            lblDate[size_t(index)] = new QLabel(strip);
            lblDate[size_t(index)]->setObjectName(QStringLiteral("lblDate_%1").arg(index));
            lblDate[size_t(index)]->setFont(bold);
            lblDate[size_t(index)]->setAlignment(Qt::AlignCenter);
            const int kind = index % 4;
            const QString widest = kind == 0   ? QStringLiteral("0000年")
                                   : kind == 1 ? QStringLiteral("00月")
                                               : QStringLiteral("日");
            // The width is measured on the widest text, so the buttons do not shift when 9月
            // becomes 10月.
            lblDate[size_t(index)]->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(widest) +
                                                    6);
            return lblDate[size_t(index)];
        };
        // Adds "<", the given widget and ">" in that order. The kind goes on to SubStep: 0 year, 1
        // month, 2 day.
        auto steps = [&](std::array<QPushButton*, 4>& set, const char* name, int kind,
                         QWidget* between) {
            for (int dir = 0; dir < 2; ++dir) {
                const int index = r * 2 + dir;
                auto* b =
                    new QPushButton(dir == 0 ? QStringLiteral("<") : QStringLiteral(">"), strip);
                b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(index));
                // In a QDialog an auto-default button may be pressed by Enter; a date must not
                // step that way.
                b->setAutoDefault(false);
                b->setMaximumWidth(28);
                set[size_t(index)] = b;
                // kind and index are captured by value, because these locals are gone by the time
                // a click comes.
                connect(b, &QPushButton::clicked, this,
                        [this, kind, index] { SubStep(kind, index); });
                row->addWidget(b);
                if (dir == 0) row->addWidget(between);
            }
        };
        steps(btnYear, "btnYear", 0, label(r * 4));
        steps(btnMonth, "btnMonth", 1, label(r * 4 + 1));
        const int cbo = r * 4 + 2;
        cboDate[size_t(cbo)] = new QComboBox(strip);
        cboDate[size_t(cbo)]->setObjectName(QStringLiteral("cboDate_%1").arg(cbo));
        // Qt emits activated for a user's choice and not for setCurrentIndex, so a refill by
        // SubDispRow does not come back as a click.
        connect(cboDate[size_t(cbo)], &QComboBox::activated, this,
                [this, r](int index) { cboDate_Click(r, index); });
        steps(btnDay, "btnDay", 2, cboDate[size_t(cbo)]);
        row->addWidget(label(r * 4 + 3));
        strip->setScaledContents(true);
        // A label's own size hint follows its picture or text, not a layout placed on it. Without
        // this minimum the row could be squeezed below its controls.
        strip->setMinimumSize(row->sizeHint().expandedTo(QSize(349, 32)));
        root->addWidget(strip);
    }

    auto* how = new QLabel(QStringLiteral("印刷用紙(A4縦サイズ）に何日分の日記を出力するか"), this);
    how->setObjectName(QStringLiteral("lbl_0"));
    root->addWidget(how);
    auto* choose = new QLabel(QStringLiteral("選択してください"), this);
    choose->setObjectName(QStringLiteral("lbl_1"));
    auto* days = new QHBoxLayout;
    days->addWidget(choose);
    for (int i = 0; i < 2; ++i) {
        optDays[size_t(i)] =
            new QRadioButton(i == 0 ? QStringLiteral("１日分") : QStringLiteral("２日分"), this);
        optDays[size_t(i)]->setObjectName(QStringLiteral("optDays_%1").arg(i));
        days->addWidget(optDays[size_t(i)]);
    }
    optDays[0]->setChecked(true);
    root->addLayout(days);
    const char* hints[2] = {"[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。",
                            "設定の確認は[プリンタの設定]で行ってください。"};
    for (int i = 0; i < 2; ++i) {
        auto* hint = new QLabel(QString::fromUtf8(hints[i]), this);
        hint->setObjectName(QStringLiteral("lblPRType_%1").arg(i));
        hint->setAlignment(Qt::AlignCenter);
        root->addWidget(hint);
    }
    auto* buttons = new QHBoxLayout;
    const char* captions[4] = {"印刷開始", "ﾌﾟﾘﾝﾀの設定", "閉じる", "印刷ﾌﾟﾚﾋﾞｭｰ"};
    // The list gives the order on screen, with the preview second. The index keeps its meaning for
    // cmdPR_Click, where 3 is the preview.
    for (int i : {0, 3, 1, 2}) {
        cmdPR[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdPR[size_t(i)]->setObjectName(QStringLiteral("cmdPR_%1").arg(i));
        cmdPR[size_t(i)]->setAutoDefault(false);
        connect(cmdPR[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdPR_Click(i); });
        buttons->addWidget(cmdPR[size_t(i)]);
    }
    root->addLayout(buttons);
}

// Covers a dialog destroyed without a close; after a close the call does nothing.
frmPrintNikki::~frmPrintNikki() { Form_Unload(); }

void frmPrintNikki::showEvent(QShowEvent* event)
{
    // A later show, such as the one that ends cmdPR_Click, must keep the chosen period, so loading
    // happens once.
    if (!m_loaded) Form_Load();
    QDialog::showEvent(event);
    enableOthers(false);
}

void frmPrintNikki::Form_Load()
{
    m_loaded = true;
    // Held until Form_Unload resets it, and so through a print run as well.
    m_modal.emplace();
    common::basSetPrn::SubTakePrinterSettings();
    adjustSize();
    common::basFormResize::SubFormCenter(this, -1);
    NikkaDialogs().Add(this);

    const QDate today = dailylog::frmCal::Today();
    // SubDispRow writes only the row named by m_editMode, so the mode is set by hand for each row
    // in turn.
    for (int r = 0; r < 2; ++r) {
        m_editMode = r + 1;
        m_work = today;
        SubDispRow();
    }
    m_editMode = 0;
    // Has to follow the loop: SubChgEdit reads m_kikan[0], and the initial "0" would give an
    // invalid date that SubStep ignores. It also sets the strip pictures and the buttons' state
    // for the first time.
    SubChgEdit(1);

    if (EvtCalender) EvtCalender->FrmUnload();
    EvtCalender = new dailylog::frmCal(this);
    EvtCalender->ProDataMarkFlg(1);
    EvtCalender->ProDate(ymdText(today));
    connect(EvtCalender, &dailylog::frmCal::CalDate, this, &frmPrintNikki::CalDate);
    // A QPointer clears itself only when the object is destroyed. This clears it as soon as the
    // picker unloads, so the later checks skip it.
    connect(EvtCalender, &dailylog::frmCal::ULoadForm, this, [this] { EvtCalender = nullptr; });
    // right() is the last column inside the frame, hence the + 1 to stand beside it.
    EvtCalender->move(frameGeometry().right() + 1, frameGeometry().top());
    EvtCalender->show();
}

void frmPrintNikki::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes for gaining and for losing activation; only the gain, while shown, shuts the
    // other windows again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        enableOthers(false);
}

// Called with false at every show and activation, and with true once, from Form_Unload.
void frmPrintNikki::enableOthers(bool enable)
{
    common::basUniChgAnsi::SubFormEnable(objectName(), enable);
    if (enable) {
        setEnabled(true);
        return;
    }
    // The picker beside the dialog takes input too.
    if (EvtCalender) EvtCalender->setEnabled(true);
}

// mode has to be 1 or 2, as mode - 1 indexes m_kikan. Taking m_work from the row's stored text
// lets each row keep its own date while the other is edited.
void frmPrintNikki::SubChgEdit(int mode)
{
    if (mode == m_editMode) return;
    m_editMode = mode;
    m_work = fromText(m_kikan[mode - 1]);
    for (int r = 0; r < 2; ++r) {
        const bool on = r + 1 == mode;
        imgInput[size_t(r)]->setPixmap(basOrb::FncRowStripPicture(on, kBack));
        for (int dir = 0; dir < 2; ++dir) {
            btnYear[size_t(r * 2 + dir)]->setEnabled(on);
            btnMonth[size_t(r * 2 + dir)]->setEnabled(on);
            btnDay[size_t(r * 2 + dir)]->setEnabled(on);
        }
    }
}

// The one way from m_work to a whole row. With no row edited or an invalid date it leaves
// everything as it was.
void frmPrintNikki::SubDispRow()
{
    const int r = m_editMode - 1;
    if (r < 0 || !m_work.isValid()) return;
    const int base = r * 4;
    // Makes cboDate_Click ignore the list while it is cleared and refilled.
    m_filling = true;
    QComboBox* list = cboDate[size_t(base + 2)];
    list->clear();
    // The list follows the month's length, 29 entries for February 2004. Entry 0 is day 1, so the
    // day's index is day - 1.
    for (int d = 1; d <= m_work.daysInMonth(); ++d) list->addItem(QStringLiteral("%1日").arg(d), d);
    list->setCurrentIndex(m_work.day() - 1);
    m_filling = false;
    lblDate[size_t(base)]->setText(QStringLiteral("%1年").arg(m_work.year()));
    lblDate[size_t(base + 1)]->setText(QStringLiteral("%1月").arg(m_work.month()));
    lblDate[size_t(base + 3)]->setText(
        QLocale(QLocale::Japanese).toString(m_work, QStringLiteral("ddd")));
    m_kikan[r] = ymdText(m_work);
}

void frmPrintNikki::SubStep(int kind, int index)
{
    // Button 3 gives 3 / 2 + 1 = 2, the end row, and 3 % 2 = 1, forward. A step for the row not
    // being edited is dropped.
    if (index / 2 + 1 != m_editMode || !m_work.isValid()) return;
    const int dir = index % 2 == 0 ? -1 : 1;
    switch (kind) {
        case 0:
            m_work = m_work.addYears(dir);  // 29 February becomes 28 February
            break;
        case 1:
            m_work = m_work.addMonths(dir);  // the day is held to the new month's length
            break;
        default:
            m_work = m_work.addDays(dir);
            break;
    }
    SubDispRow();
}

void frmPrintNikki::cboDate_Click(int row, int index)
{
    if (m_filling || index < 0) return;
    // Must come before the date is built, since it loads this row's year and month into m_work.
    // With the end row on 20040331, entry 9 is day 10 and gives 20040310.
    SubChgEdit(row + 1);
    const int day = cboDate[size_t(row * 4 + 2)]->itemData(index).toInt();
    m_work = QDate(m_work.year(), m_work.month(), day);
    lblDate[size_t(row * 4 + 3)]->setText(
        QLocale(QLocale::Japanese).toString(m_work, QStringLiteral("ddd")));
    m_kikan[row] = ymdText(m_work);
}

void frmPrintNikki::CalDate(int year, int month, int day)
{
    const QDate picked(year, month, day);
    if (!picked.isValid() || m_editMode == 0) return;
    m_work = picked;
    SubDispRow();
    // The start has to be stored before this call, which replaces m_work by the end row's date.
    if (m_editMode == 1) SubChgEdit(2);
}

bool frmPrintNikki::FncChkKikan()
{
    // Compared as text: "20050110" against "20041220" differs at the fourth digit and is refused.
    // Equal days pass as a period of one day.
    if (m_kikan[0] <= m_kikan[1]) return true;
    common::basModalShow::FncMsgBox(kBadPeriod, common::basModalShow::vbExclamation,
                                    QStringLiteral("エラーメッセージ"));
    return false;
}

// The press is passed on to the base class, so switching rows does not swallow it.
bool frmPrintNikki::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == imgInput[0]) SubChgEdit(1);
        if (watched == imgInput[1]) SubChgEdit(2);
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrintNikki::cmdPR_Click(int index)
{
    // The set-up and close buttons end here, ahead of the period check, so a wrong period blocks
    // neither.
    if (NikkaPrintRun::FncSetupOrClose(this, index)) return;
    if (!FncChkKikan()) return;
    int32_t start = FncDayNumber(fromText(m_kikan[0]));
    int32_t end = FncDayNumber(fromText(m_kikan[1]));
    uint8_t pageFlg = optDays[0]->isChecked() ? 1 : 2;
    const bool preview = index == 3;
    // The pages are laid out for A4 portrait: the target gets that paper.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = 0;
    uint8_t printFlg = 0;
    // success is read right after the emit, so the owner's slot has to be connected directly, not
    // queued. It stays false when no slot sets it.
    const bool run = NikkaPrintRun::FncRun(this, preview, [&] {
        if (EvtCalender) EvtCalender->hide();
        bool success = false;
        Q_EMIT PrintStart(start, end, pageFlg, printFlg, success);
        return success;
    });
    if (!run) return;
    // printFlg comes back through the signal's reference; still 0 means the owner drew no day.
    if (printFlg == 0) common::basModalShow::FncMsgBox(kNoData);
    setEnabled(true);
    show();
    if (EvtCalender) EvtCalender->show();
}

void frmPrintNikki::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

void frmPrintNikki::Form_Unload()
{
    // A dialog that was never shown has taken nothing, and one already closed has given everything
    // back.
    if (m_unloaded || !m_loaded) return;
    m_unloaded = true;
    if (EvtCalender) EvtCalender->FrmUnload();
    EvtCalender = nullptr;
    NikkaDialogs().Remove(objectName());
    enableOthers(true);
    m_modal.reset();
}

}  // namespace dailylog::diary
