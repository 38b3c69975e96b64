/*
 * Lets the user choose what to print of one month, then draws it as a calendar grid, as a list of
 * anniversaries and memos, or as both, on the printer or in a preview window. A print run sets the
 * shared paper size and direction, selects the target, and then hands both drawing routines the
 * same clsPrint object, so the object has to exist and the page origin has to be set before either
 * is called. Both routines read the month through basCalMonth and poll the progress window once
 * per day, so a cancel takes effect between days. The dialog is hidden during a run and shown
 * again afterwards; its cleanup is tied to closing, not to hiding.
 */
#include "dailylog/calendar/frmPrintCalender.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/cards/basOrb.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint2.h"
#include "common/print/basPrint3.h"
#include "common/print/basSetPrn.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/calendar/basCalMonth.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "dailylog/data/basMDBKinen.h"
#include "platform/printer/Color.h"
#include "platform/printer/PaperSize.h"

namespace dailylog {

namespace ms = common::basModalShow;

namespace {

// The memo box breaks lines with LF alone, older memos with CR LF: either runs together.
QString withoutCrLf(QString text)
{
    // The helper edits its argument in place, so the text is taken by value and the caller's memo
    // stays unchanged.
    common::cards::basOrb::SubReplaceLineBreaks(text, QString());
    return text;
}

// Cuts text to what fits in a calendar cell. Line breaks go first, so they use up none of the
// eight bytes.
QString eightBytes(const QString& text)
{
    return common::basMoji::FncCutByte(withoutCrLf(text), 8);
}

// Passes on red, green and blue; the alpha of the QColor is dropped.
platform::printer::RgbValue rgb(const QColor& c)
{
    return platform::printer::rgbValue(c.red(), c.green(), c.blue());
}

// A picture of the palette that can be read, or "".
QString picturePath(const QList<int16_t>& codes, const QStringList& paths, int16_t code)
{
    const QString path = basMDBCalender::FncGetSealNm(codes, paths, code).trimmed();
    // An unreadable file is treated like a missing one, so callers need just one isEmpty() test
    // before painting.
    if (path.isEmpty() || !QFileInfo(path).isReadable()) return {};
    return path;
}

}  // namespace

frmPrintCalender::frmPrintCalender(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintCalender"));
    setWindowTitle(QStringLiteral("印刷"));
    // Closing deletes the object, so it must be created with new, and a pointer kept elsewhere is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("frmPrintCalender { background: rgb(110, 233, 223); }"));
    auto* l = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("印刷する項目と、出力タイプを選択してください"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    l->addWidget(title);
    l->addWidget(new QLabel(QStringLiteral("出力項目"), this));
    struct Item
    {
        int index;
        const char* caption;
        bool checked;
    };
    // The index is the position in Chk that the drawing code reads, while the order here is the
    // order on screen. Together the two rows fill positions 0 to 5, and the drawing code uses
    // those pointers without a null test. Entries with -1 pad the shorter row and are skipped.
    const Item groups[2][4] = {
        {{0, "シール", true}, {3, "天気", true}, {4, "４文字メモ", true}, {2, "出力日", true}},
        {{1, "ページ", false}, {5, "出力日", false}, {-1, "", false}, {-1, "", false}}};
    for (int g = 0; g < 2; ++g) {
        Chk0[g] =
            new QCheckBox(g == 0 ? QStringLiteral("カレンダー") : QStringLiteral("メモ"), this);
        Chk0[g]->setObjectName(QStringLiteral("Chk0_%1").arg(g));
        Chk0[g]->setChecked(true);
        l->addWidget(Chk0[g]);
        auto* pic = new QWidget(this);
        pic->setObjectName(QStringLiteral("pic_%1").arg(g));
        pic->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192);"));
        auto* row = new QHBoxLayout(pic);
        QList<QCheckBox*> mine;
        for (const auto& it : groups[g]) {
            if (it.index < 0) continue;
            auto* c = new QCheckBox(QString::fromUtf8(it.caption), pic);
            c->setObjectName(QStringLiteral("Chk_%1").arg(it.index));
            c->setChecked(it.checked);
            Chk[it.index] = c;
            mine << c;
            row->addWidget(c);
        }
        // The list is captured by value because the handler outlives this loop. Greying a row
        // keeps its ticks, so they return unchanged when the group is switched on again; while the
        // group is off its drawing routine isn't called, and the ticks have no effect.
        connect(Chk0[g], &QCheckBox::clicked, this, [this, g, mine] {
            for (auto* c : mine) c->setEnabled(Chk0[g]->isChecked());
        });
        l->addWidget(pic);
    }
    l->addWidget(new QLabel(QStringLiteral("出力タイプ"), this));
    auto* types = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        Opt[i] = new QRadioButton(i == 0 ? QStringLiteral("縦タイプ") : QStringLiteral("横タイプ"),
                                  this);
        Opt[i]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        // Both buttons share one parent, so Qt makes them exclusive, and testing Opt[0] is enough
        // to know the direction.
        Opt[i]->setChecked(i == 0);
        types->addWidget(Opt[i]);
    }
    l->addLayout(types);
    l->addWidget(new QLabel(
        QStringLiteral("[用紙サイズ:Ａ４][印刷方向:出力ﾀｲﾌﾟ]に設定してください。"), this));
    l->addWidget(
        new QLabel(QStringLiteral("設定の確認は[プリンタの設定]で行ってください。"), this));
    auto* buttons = new QHBoxLayout;
    const struct
    {
        int index;
        const char* caption;
    } cmds[] = {{0, "印刷開始"}, {3, "印刷ﾌﾟﾚﾋﾞｭｰ"}, {1, "ﾌﾟﾘﾝﾀの設定"}, {2, "閉じる"}};
    for (const auto& c : cmds) {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), this);
        b->setObjectName(QStringLiteral("cmdPR_%1").arg(c.index));
        // Without this, Enter in the dialog could press one of these buttons and start a print.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        const int index = c.index;
        connect(b, &QPushButton::clicked, this, [this, index] {
            if (index == 0 || index == 3)
                SubPrintRun(index);
            else if (index == 1)
                common::basSetPrn::SubShowPrtSetup(this);
            else
                close();
        });
    }
    l->addLayout(buttons);
    // The size must be settled before the dialog is centred on it.
    adjustSize();
    common::basFormResize::SubFormCenter(this, 0);
    // Form_Unload takes the dialog out again by its object name, so the name set above must not
    // change while the dialog lives.
    NikkaDialogs().Add(this);
}

frmPrintCalender::~frmPrintCalender() { Form_Unload(); }

void frmPrintCalender::showEvent(QShowEvent* event)
{
    // The application waits for the dialog from its first showing to its closing.
    if (!m_modal && !m_unloaded) m_modal.emplace();
    QDialog::showEvent(event);
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// Repeats the call made on showing each time the visible window becomes the active one;
// Form_Unload makes the opposite call with true.
void frmPrintCalender::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

void frmPrintCalender::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
}

// Reached from closeEvent and again from the destructor, since closing also deletes the dialog.
// The flag makes the second pass do nothing, while a dialog destroyed without being closed still
// gets its cleanup.
void frmPrintCalender::Form_Unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    mPrLeft = mPrTop = 0;
    NikkaDialogs().Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    m_modal.reset();
}

// Index 3 previews and index 0 prints, the numbers the buttons pass in. The early returns all come
// before hide(), so a refused start leaves the dialog on screen.
void frmPrintCalender::SubPrintRun(int index)
{
    if (!Chk0[0]->isChecked() && !Chk0[1]->isChecked()) {
        ms::FncMsgBox(QStringLiteral("印刷するものを選択してください"));
        return;
    }
    const bool portrait = Opt[0]->isChecked();
    // These are shared settings outside the dialog, and they keep the new values even if the user
    // then declines the question below.
    common::PrnPaperSize = int16_t(platform::printer::kPaperA4);
    common::PrnOrientation = portrait ? 0 : 1;
    const bool preview = index == 3;
    if (preview) {
        mPrPreview = new common::frmPreViewMain(this);
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPreview, mPrPreview);
        mPrPreview->SubStartDoc();
    } else {
        const QString ask = QStringLiteral("プリンターの準備はよろしいですか?\r\r(印刷の向き ") +
                            (portrait ? QStringLiteral("縦") : QStringLiteral("横")) +
                            QStringLiteral("  用紙ｻｲｽﾞ A4)");
        if (ms::FncMsgBox(ask, ms::vbOKCancel | ms::vbQuestion, QStringLiteral("メッセージ")) ==
            ms::vbCancel)
            return;
        if (!common::basPrint3::FncPrintKill(false)) return;
        common::basPrint2::SubSetPrinter(common::basPrint2::kTargetPrinter);
    }
    hide();
    auto* progress = common::frmPrCancel::Instance();
    progress->setProDispTYpe(preview ? 1 : 0);
    progress->show();
    mPrint = std::make_unique<common::clsPrint>();
    // The target was selected by SubSetPrinter above, so this must come after either branch.
    mPrint->SubSetObj(common::currentPrintTarget());
    mPrint->ScaleMode(6);
    mPrint->FontName(QStringLiteral("ＭＳ 明朝"));
    bool cancelled = false;
    if (Chk0[0]->isChecked()) {
        // The origin has to leave room above the grid, because SubPrCalender puts its title 23
        // units higher. Portrait draws 7 columns of 25 and 6 rows of 30 from (10, 50), which ends
        // at (185, 230); landscape draws 34 by 25 cells from (25, 30) and ends at (263, 180).
        mPrLeft = portrait ? 10 : 25;
        mPrTop = portrait ? 50 : 30;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        if (portrait)
            SubPrCalender(25, 30, 5);
        else
            SubPrCalender(34, 25, 7);
        QApplication::restoreOverrideCursor();
        // The cancel flag is read here instead of the routine's return value, so a cancel that
        // arrives after the last day was drawn counts as well.
        cancelled = progress->ProFlgCancel() == -1;
        if (cancelled)
            mPrint->KillDoc();
        else if (Chk0[1]->isChecked())
            mPrint->NewPage();
    }
    mPrTop = 25;
    if (!cancelled && Chk0[1]->isChecked()) {
        mPrLeft = portrait ? 15 : 20;
        QApplication::setOverrideCursor(Qt::BusyCursor);
        mPrint->SubPrNew();
        if (portrait)
            SubPrMemoList(60, 100, 4, 160);
        else
            SubPrMemoList(42, 146, 4, 230);
        QApplication::restoreOverrideCursor();
        cancelled = progress->ProFlgCancel() == -1;
        if (cancelled) mPrint->KillDoc();
    }
    mPrint->EndDoc();
    mPrint.reset();
    common::frmPrCancel::Unload();
    if (!cancelled && preview && mPrPreview) {
        mPrPreview->SubEndDoc();
        mPrPreview->exec();
    }
    // The pointer is tested afresh, as the preview may be gone by the time exec() returns. It is
    // also the way a cancelled preview is disposed of without being shown.
    if (mPrPreview) delete mPrPreview.data();
    setEnabled(true);
    show();
}

// Draws the grid and fills one cell per day; pf and qf are the cell's width and height, r the side
// of a picture. Returns false as soon as a cancel is seen, leaving the page half drawn for the
// caller to discard.
bool frmPrintCalender::SubPrCalender(float pf, float qf, float r)
{
    auto& pr = *mPrint;
    const int p = int(pf);
    const int q = int(qf);
    const float L = mPrLeft;
    const float T = mPrTop;
    // Each cell is split into three columns and three rows, and the remainder becomes a margin at
    // the left and top. With 25 by 30 cells the columns are 8 wide with margin 1, the rows 10 high
    // with margin 0.
    const int w3 = p / 3, wr = p % 3, h3 = q / 3, hr = q % 3;
    // Centres a picture in its ninth of the cell. With columns of 8 and r = 5 the difference is 3,
    // and halving it as an integer gives an offset of 1.
    const int mx = int(std::lround(w3 - r)) / 2;
    const int my = int(std::lround(h3 - r)) / 2;
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    pr.FontBold(true);
    pr.FontSize(12);
    pr.DrawStyle(0);
    // Lines as wide as 20 twips on the target.
    pr.DrawWidth(20 / std::max(pr.TwipsPerPixelY(), 1.0F));
    pr.ForeColor(0);
    pr.SubPrStrInrectLeft(L, T - 23, T - 18,
                          QStringLiteral("<< %1年 %2月  カレンダー　>>").arg(mYear).arg(mMonth));
    if (Chk[2]->isChecked()) {
        const QDate today = QDate::currentDate();
        pr.SubPrStrInrectRight(L + 7 * p, T - 21, T - 18,
                               QStringLiteral("出力日: %1/%2/%3")
                                   .arg(today.year())
                                   .arg(today.month())
                                   .arg(today.day()));
    }
    pr.LineB(L, T, L + 7 * p, T + 6 * q, 0);
    for (int i = 1; i <= 5; ++i) pr.LineA(L, T + i * q, L + 7 * p, T + i * q);
    // Six rows suffice for any month: with day 1 in the last column, 31 days reach cell 37 of 42.
    for (int i = 1; i <= 6; ++i) pr.LineA(L + i * p, T, L + i * p, T + 6 * q);
    const char* const week[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int k = 0; k < 7; ++k)
        pr.SubPrStrInrectCenter(L + k * p, T - 8, L + (k + 1) * p, T, QString::fromUtf8(week[k]));
    // The days as stored: the same reading the calendar draws from.
    const auto month = basCalMonth::FncReadMonth(mYear, mMonth);
    const auto& s = nikka();
    const int16_t koumoku = s.CalDispKoumoku;
    int c = mStartIndex;
    int w = 0;
    auto* progress = common::frmPrCancel::Instance();
    for (int d = 1; d <= mMonthDays; ++d) {
        // The loop blocks the normal event handling, so a click on the cancel button is seen only
        // because events are processed here.
        QCoreApplication::processEvents();
        if (progress->ProFlgCancel() == -1) return false;
        const float x = L + c * p;
        const float y = T + w * q;
        const auto dateColor = m_owner ? rgb(m_owner->FncDayColor(d)) : 0;
        // Also sets the font size to 10 and the colour back to 0, which the texts printed after it
        // in the cell rely on.
        auto printDate = [&] {
            pr.ForeColor(dateColor);
            pr.FontSize(10);
            pr.SubPrStrInrectCenter(x, y, x + 5, y + 5, QString::number(d));
            pr.ForeColor(0);
        };
        printDate();
        // The array is indexed by the day number itself, so day 1 is days[1].
        const auto& day = month.days[size_t(d)];
        // Weather and the day's memo (slot 1).
        if (day.seal[1] != 0 && Chk[3]->isChecked()) {
            const QString path = picturePath(s.TenkiCdList, s.TenkiPathList, day.seal[1]);
            if (!path.isEmpty())
                pr.PaintPicture(path, x + wr + 2 * w3 + mx, y + hr + 2 * h3 + my, r, r);
        }
        if (!day.memo[1].isEmpty() && Chk[4]->isChecked())
            pr.SubPrStrInrectLeft(x + w3, y, y + hr + h3, eightBytes(day.memo[1]));
        const float lineTop = y + hr + 2 * h3;
        const float lineBottom = y + hr + 3 * h3;
        // Slots 2 to 4 fill the middle row from left to right: n = 2 takes the first column, n = 4
        // the third. The bottom row holds one text, the memo of slot 2 when koumoku is 1 or the
        // almanac text when it is 0.
        for (int n = 2; n <= 4; ++n) {
            if (day.seal[n] != 0 && Chk[0]->isChecked()) {
                const QString path = picturePath(s.SealCdList, s.SealPathList, day.seal[n]);
                if (path.isEmpty()) continue;
                pr.PaintPicture(path, x + wr + (n - 2) * w3 + mx, y + hr + h3 + my, r, r);
                if (n == 2 && koumoku == 1)
                    pr.SubPrStrInrectLeft(x + wr, lineTop, lineBottom, eightBytes(day.memo[2]));
            } else if (n == 2 && day.seal[n] == 0 && Chk[0]->isChecked() && koumoku == 1 &&
                       !day.memo[2].isEmpty()) {
                pr.SubPrStrInrectLeft(x + wr, lineTop, lineBottom, eightBytes(day.memo[2]));
            }
        }
        if (koumoku == 0) {
            pr.ForeColor(day.koyomi != 0 ? 255 : 0);
            if (!day.koyomiText.isEmpty())
                pr.SubPrStrInrectLeft(x + wr, lineTop, lineBottom, eightBytes(day.koyomiText));
            pr.ForeColor(0);
        }
        if (day.kinen) {
            pr.LineBF(x + 0.5f, y + 0.5f, x + w3 / 2.0f, y + w3 / 2.0f, 0xFFFFC0);
            // The filled box covers the corner where the number was printed, so the number is
            // drawn once more on top.
            printDate();
        }
        if (++c > 6) {
            c = 0;
            ++w;
        }
    }
    return true;
}

// Prints the month as running lines, P to a page and H high, with memos cut into pieces of at most
// B bytes; R is the width used to place the page number and date. Days without entries leave no
// line.
bool frmPrintCalender::SubPrMemoList(int P, int B, float H, float R)
{
    auto& pr = *mPrint;
    const float L = mPrLeft;
    const float T = mPrTop;
    pr.FontBold(false);
    pr.FontName(QStringLiteral("ＭＳ 明朝"));
    pr.FontSize(12);
    pr.SubPrStrInrectLeft(L, T - 13, T - 8,
                          QStringLiteral("<< %1年 %2月  カレンダー　>>").arg(mYear).arg(mMonth));
    const QDate today = QDate::currentDate();
    // Leaves the font size at 9, which is the size the list lines are then printed in.
    auto header = [&](const QString& separator) {
        pr.FontSize(9);
        if (Chk[1]->isChecked())
            pr.SubPrStrInrectRight(L + R, T - 11, T - 8,
                                   QStringLiteral("ﾍﾟｰｼﾞ : %1").arg(pr.PageNum()));
        if (Chk[5]->isChecked())
            pr.SubPrStrInrectLeft(L + R - 50, T - 11, T - 8,
                                  QStringLiteral("出力日: ") + QString::number(today.year()) +
                                      separator + QString::number(today.month()) + separator +
                                      QString::number(today.day()));
    };
    header(QStringLiteral(":"));
    // i is the next free line on the page, counted from 1, and headed is the last day whose
    // heading was printed. Since headed survives a page change, a day that runs on to the next
    // page isn't headed again.
    int i = 1;
    int headed = 0;
    auto line = [&](float left, const QString& text) {
        pr.SubPrStrInrectLeft(left, T + (i - 1) * H, T + i * H, text);
    };
    auto newPage = [&](const QString& separator) {
        pr.NewPage();
        // The new page gets its font name and header again before the line count restarts; the
        // month title stands on the first page only.
        pr.SubPrNew();
        pr.FontName(QStringLiteral("ＭＳ 明朝"));
        header(separator);
        i = 1;
    };
    static const char* const week[] = {"日", "月", "火", "水", "木", "金", "土"};
    const auto month = basCalMonth::FncReadMonth(mYear, mMonth);
    auto* progress = common::frmPrCancel::Instance();
    for (int d = 1; d <= mMonthDays; ++d) {
        QCoreApplication::processEvents();
        if (progress->ProFlgCancel() == -1) return false;
        // Packs the date into one number for the lookups: 5 March 2024 becomes 20240305.
        const int32_t date = mYear * 10000 + mMonth * 100 + d;
        const QDate day(mYear, mMonth, d);
        // Two blanks are put in front and the last two bytes kept, so 5 becomes \" 5\" and 15
        // stays \"15\". Qt numbers Sunday as 7, and the remainder by 7 turns that into 0, the
        // first name in the table.
        const QString heading =
            common::basMoji::FncRightB(QStringLiteral("  ") + QString::number(d), 2) +
            QStringLiteral("日 (") + QString::fromUtf8(week[day.dayOfWeek() % 7]) +
            QStringLiteral(")");
        QStringList names;
        basMDBKinen::FncGetKinenList(date, names);
        for (const QString& name : names) {
            if (i > P) newPage(QStringLiteral("/"));
            // An anniversary or almanac entry shares the line with the day's heading, and later
            // entries of that day are printed without it.
            if (headed != d) line(L, heading);
            headed = d;
            line(L + 20, QStringLiteral("☆") + name);
            ++i;
        }
        QString koyomi;
        basMDBKinen::FncGetKoyomi(date, koyomi);
        if (!koyomi.isEmpty()) {
            if (headed != d) line(L, heading);
            headed = d;
            line(L + 20, QStringLiteral("☆") + koyomi);
            ++i;
        }
        for (int n = 1; n <= 4; ++n) {
            QString memo = month.days[size_t(d)].memo[size_t(n)];
            memo = withoutCrLf(memo);
            // Half-width and full-width blanks and tabs are removed, so a memo made up of nothing
            // else becomes empty and produces neither a heading nor a line.
            for (const QString& gone :
                 {QStringLiteral(" "), QStringLiteral("　"), QStringLiteral("\t")})
                memo.remove(gone);
            QString prefix = QStringLiteral("        * ");
            while (!memo.isEmpty()) {
                if (i > P) newPage(QStringLiteral(":"));
                // Unlike the entries above, memos put the heading on a line of its own, hence the
                // extra step of i.
                if (headed != d) {
                    line(L, heading);
                    headed = d;
                    ++i;
                    prefix = QStringLiteral("        * ");
                }
                const QString piece = common::basMoji::FncCutByte(memo, B);
                // If nothing can be cut off, the memo would never get shorter and the loop would
                // not end.
                if (piece.isEmpty()) break;
                // Positions count bytes from 1, so after a piece of 100 bytes the rest starts at
                // byte 101.
                memo = common::basMoji::FncMidB(memo, common::basMoji::FncLenB(piece) + 1,
                                                common::basMoji::FncLenB(memo));
                line(L, prefix + piece);
                ++i;
                // Follow-on lines get blanks of the same length as the starred prefix, so the memo
                // text stays aligned.
                prefix = QStringLiteral("          ");
            }
        }
    }
    return true;
}

}  // namespace dailylog
