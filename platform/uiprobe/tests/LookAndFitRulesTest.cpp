// The rules of the look-and-fit check that look past a control's own text: where every window
// stands, a button or box that says nothing, Japanese lines broken at a mark, texts painted into
// each other, and exemptions that cover one text, not a whole grid.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/uiprobe/LookAndFit.h"

namespace platform::uiprobe {
namespace {

// Gives one line per fault: kind, control and detail. The tests stream it into their assertions,
// and gtest evaluates a streamed message only when the assertion fails, so a passing case never
// builds the string.
QString describeRules(const QList<FitFault>& faults)
{
    QString out;
    for (const FitFault& f : faults)
        out += fitKindName(f.kind) + QLatin1Char(' ') + f.control + QStringLiteral(": ") +
               f.detail + QLatin1Char('\n');
    return out;
}

// Counts one kind alone, so a fault of another kind in the same window does not upset a case. The
// cast brings the iterator difference down to the int the case tables hold.
int countKind(const QList<FitFault>& faults, FitKind kind)
{
    return int(std::count_if(faults.begin(), faults.end(),
                             [kind](const FitFault& f) { return f.kind == kind; }));
}

// A window the program places itself, modal or not: inside the screen's work area or past its
// edge (the food search 500 wide at x 450 on an 800 px screen: its right 150 px off).
TEST(LookAndFitRules, EveryWindowModalOrNotLiesInsideTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        const char* what;
        bool modal;
        QPoint at;
        int outside;
    };
    // QRect::right() and bottom() give the last pixel inside, not the one after it. On an area 800
    // wide starting at 0, right() is 799, so the window stands at 449 and covers up to 948, 149 px
    // past the last column. The bottom case works the same way with the height of 300; the left
    // case starts 40 px before the area.
    const Case cases[] = {
        {"modeless, inside", false, area.topLeft() + QPoint(10, 10), 0},
        {"modeless, past the right edge", false, QPoint(area.right() - 350, area.top() + 10), 1},
        {"modeless, past the bottom edge", false, QPoint(area.left() + 10, area.bottom() - 150), 1},
        {"modeless, past the left edge", false, QPoint(area.left() - 40, area.top() + 10), 1},
        {"modal, inside", true, area.topLeft() + QPoint(10, 10), 0},
        {"modal, past the right edge", true, QPoint(area.right() - 350, area.top() + 10), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog window;
        window.setWindowTitle(QStringLiteral("食品検索"));
        window.setModal(c.modal);
        window.resize(500, 300);
        window.move(c.at);
        FitOptions options;
        // The screen size handed to the check is 800 by 600, or less where the real work area is
        // smaller, so it never claims room the screen lacks.
        options.screen = QSize(std::min(800, area.width()), std::min(600, area.height()));
        const FitResult r = checkWindow(&window, QStringLiteral("frmP001"), options);
        EXPECT_EQ(countKind(r.faults, FitKind::Outside), c.outside)
            << describeRules(r.faults).toStdString();
    }
}

TEST(LookAndFitRules, AnOptionCheckOrPushButtonMustSayWhatItIs)
{
    // An icon made of a null pixmap is itself null, so the picture needs a real size; the fill
    // gives its pixels a defined colour.
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    struct Case
    {
        const char* what;
        QAbstractButton* (*make)(QWidget*);
        QString text;
        bool icon;
        int faults;
    };
    // The return type is spelled out because a lambda converts to the function pointer in Case
    // only if its signature matches exactly. None of the three may capture anything, for the same
    // reason.
    const auto option = [](QWidget* p) -> QAbstractButton* { return new QRadioButton(p); };
    const auto check = [](QWidget* p) -> QAbstractButton* { return new QCheckBox(p); };
    const auto push = [](QWidget* p) -> QAbstractButton* { return new QPushButton(p); };
    // A caption of two blanks counts as none, since a person reads nothing there. An icon stands
    // in for the caption of a push button, so that case expects no fault though its text is empty.
    const Case cases[] = {{"option box without caption", option, QString(), false, 1},
                          {"option box with caption", option, QStringLiteral("月別"), false, 0},
                          {"check box without caption", check, QString(), false, 1},
                          {"check box of blanks", check, QStringLiteral("  "), false, 1},
                          {"check box with caption", check, QStringLiteral("集計"), false, 0},
                          {"push button without caption", push, QString(), false, 1},
                          {"push button with an icon", push, QString(), true, 0},
                          {"push button with caption", push, QStringLiteral("閉じる"), false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setWindowTitle(QStringLiteral("棒グラフ"));
        window.resize(200, 80);
        // The window becomes the parent and deletes the button when it leaves scope, so one case
        // leaves nothing behind for the next.
        QAbstractButton* b = c.make(&window);
        b->setObjectName(QStringLiteral("optSyukei"));
        b->setText(c.text);
        if (c.icon) b->setIcon(QIcon(picture));
        b->setGeometry(10, 10, 120, 30);
        // Showing the window shows the children made before it. A child added after this line
        // would stay hidden until shown by itself.
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(countKind(faults, FitKind::NoCaption), c.faults)
            << describeRules(faults).toStdString();
        // EXPECT_EQ does not stop the test, so the count is asked again here: without a NoCaption
        // fault the search would return end(), and reading the control through it would be
        // undefined.
        if (c.faults == 1 && countKind(faults, FitKind::NoCaption) == 1) {
            const auto it = std::find_if(faults.begin(), faults.end(), [](const FitFault& f) {
                return f.kind == FitKind::NoCaption;
            });
            EXPECT_EQ(it->control, QStringLiteral("optSyukei"));
        }
    }
}

TEST(LookAndFitRules, NoLineOfAJapaneseTextBeginsWithAClosingMarkOrEndsWithAnOpeningOne)
{
    struct Case
    {
        const char* what;
        QString text;
        int faults;
    };
    // The breaks are written into the texts as \n. In the second case "。" is the first character
    // of the second line, one fault; in the first it ends the line before, none. The "・" that
    // opens a list item after a written break is allowed here, unlike the one a wrapped line
    // begins with in the next test. The Latin "." of ".csv" is no closing mark either.
    const Case cases[] = {
        {"broken after the full stop", QStringLiteral("祖父の形見。\nカバーが少し傷んでいる"), 0},
        {"full stop at a line's head", QStringLiteral("祖父の形見\n。カバーが少し傷んでいる"), 1},
        {"comma at a line's head", QStringLiteral("祖父の形見\n、カバー"), 1},
        {"closing bracket at a line's head", QStringLiteral("「祖父の形見\n」と書いてある"), 1},
        {"opening bracket at a line's end", QStringLiteral("祖父の形見「\nカバー」"), 1},
        {"a list of items", QStringLiteral("持ち物：\n・カバー\n・鍵"), 0},
        {"a Latin line", QStringLiteral("ファイルの種類\n.csv"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setWindowTitle(QStringLiteral("メモ"));
        window.resize(300, 120);
        // A QLabel starts with word wrap off, so the lines break only at the \n in the text,
        // whatever the font's width.
        auto* label = new QLabel(c.text, &window);
        label->setObjectName(QStringLiteral("lblMemo"));
        label->setGeometry(10, 10, 280, 100);
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(countKind(faults, FitKind::LineBreak), c.faults)
            << describeRules(faults).toStdString();
    }
}

// Where the label wraps a text at its width, the lines are taken as they are laid out: at each
// width the check finds a fault exactly where a wrapped line begins with a closing mark. A blank
// before "・" lets the text wrap there.
TEST(LookAndFitRules, AWrappedLabelIsLookedAtLineByLineAtItsWidth)
{
    const QString text = QStringLiteral("今日は家族でクリスマス ・イブのケーキを食べた。");
    int faultsSeen = 0;
    // Goes through 87 widths, from 40 to 298 px, so the break falls at many different places in
    // the text, before the middle dot among them.
    for (int width = 40; width <= 300; width += 3) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("メモ"));
        window.resize(320, 200);
        auto* label = new QLabel(text, &window);
        label->setObjectName(QStringLiteral("lblMemo"));
        label->setWordWrap(true);
        label->setGeometry(10, 10, width, 180);
        window.show();
        // Lays the text out a second time, apart from the check, to learn where the lines begin.
        // It takes the label's own font, and the label has neither frame nor margin, so its text
        // gets the full width; with another font or width the two layouts would break at different
        // places.
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool bad = false;
        // The width has to be set before the next createLine(), because it decides how many
        // characters this line takes and so where the next begins. An invalid line means the text
        // is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // The line at position 0 is left out, as no break stands before it.
            if (line.textStart() > 0 &&
                QStringLiteral("、。・").contains(text.at(line.textStart())))
                bad = true;
        }
        layout.endLayout();
        const QList<FitFault> faults = inspectWindow(&window);
        // Compares both ways: a fault at a width where no line begins with a mark fails the test
        // just as a missed one does. Only presence is compared, not the number of faults.
        EXPECT_EQ(countKind(faults, FitKind::LineBreak) > 0, bad)
            << width << "\n"
            << describeRules(faults).toStdString();
        faultsSeen += bad ? 1 : 0;
    }
    // Keeps the loop from passing for nothing: if no width gave a bad break, a check that finds no
    // faults at all would agree with the layout every time.
    EXPECT_GT(faultsSeen, 0) << "no width wrapped the text before its middle dot";
}

// A chart that writes its day labels at fixed steps: far enough apart, or "29" into "30".
class DayLabels : public QWidget
{
public:
    DayLabels(int step, int shadow, QWidget* parent) : QWidget(parent), m_step(step)
    {
        m_shadow = shadow;
        setObjectName(QStringLiteral("picBio"));
    }

protected:
    // The points are the left end of each text's baseline, not its top corner. "30" starts m_step
    // px to the right of "29" on the same baseline, so a small step paints it into the digits
    // before it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawText(QPointF(10, 30), QStringLiteral("29"));
        // The shadow is the same text again, moved right and down by the same amount. Zero means
        // none; the text is then painted once.
        if (m_shadow) p.drawText(QPointF(10 + m_shadow, 30 + m_shadow), QStringLiteral("29"));
        p.drawText(QPointF(10 + m_step, 30), QStringLiteral("30"));
    }

private:
    // Pixels from the start of "29" to the start of "30".
    int m_step;
    // Pixels the second "29" is moved; 0 for no shadow.
    int m_shadow = 0;
};

TEST(LookAndFitRules, TextsPaintedIntoEachOtherAreAFault)
{
    struct Case
    {
        const char* what;
        int step;
        int shadow;
        int faults;
    };
    // "29" starts at x 10. A step of 6 puts "30" at 16, inside it; 16 puts it at 26, where the two
    // may touch but not overlap; 40 puts it at 50, well clear. In the last case the second "29"
    // lies at 11, 31, nearly covering the first, yet it is no fault: the same text a pixel off is
    // a shadow, not two texts run together.
    const Case cases[] = {{"apart", 40, 0, 0},
                          {"run together", 6, 0, 1},
                          {"touching", 16, 0, 0},
                          {"a shadow a pixel off", 40, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setWindowTitle(QStringLiteral("バイオリズム"));
        window.resize(200, 60);
        auto* chart = new DayLabels(c.step, c.shadow, &window);
        chart->setGeometry(0, 0, 200, 60);
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(countKind(faults, FitKind::Overlap), c.faults)
            << describeRules(faults).toStdString();
    }
}

// A legend drawn into a picture by the window's drawing code: "OUT" and "IN" run together.
TEST(LookAndFitRules, TextsAGraphPaintsIntoAPictureMustNotRunTogether)
{
    for (const int gap : {60, 10}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("ゴルフ"));
        window.resize(200, 100);
        auto* picture = new QLabel(&window);
        picture->setObjectName(QStringLiteral("picGraph"));
        picture->setGeometry(10, 10, 180, 80);
        // "OUT" starts at 10 and "IN" at 70 or at 20, so only the gap of 10 lets them meet. The
        // size passed in is not needed, as the positions are fixed.
        const auto draw = [gap](QPainter& p, const QSize&) {
            p.drawText(QPointF(10, 40), QStringLiteral("OUT"));
            p.drawText(QPointF(10 + gap, 40), QStringLiteral("IN"));
        };
        window.show();
        // The label holds no picture of its own; the texts reach the check through the drawing
        // code given here. The name in the pair has to equal the label's object name.
        const QList<FitFault> faults =
            inspectWindow(&window, {}, true, {{QStringLiteral("picGraph"), draw}});
        EXPECT_EQ(countKind(faults, FitKind::Overlap), gap == 10 ? 1 : 0)
            << gap << "\n"
            << describeRules(faults).toStdString();
    }
}

// A heading the window paints into a picture, shown by a label narrower than the picture: the
// heading's end is cut with the picture ("楽しくテーブルセッティ"). Scaled to the label, the
// whole picture shows.
TEST(LookAndFitRules, APictureWithItsPaintedHeadingMustShowWhole)
{
    struct Case
    {
        const char* what;
        // Pixels added to the picture's width to get the label's, not a width in itself.
        int width;
        bool scaled;
        int faults;
    };
    const Case cases[] = {{"as wide as the picture", 0, false, 0},
                          {"narrower than the picture", -40, false, 1},
                          {"narrower, scaled to it", -40, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString heading = QStringLiteral("楽しくテーブルセッティング");
        QFont font;
        font.setPixelSize(16);
        const int textWidth = QFontMetrics(font).horizontalAdvance(heading);
        // The 8 px leave about 4 on either side of the centred heading. A label 40 px narrower
        // shows the picture from its left edge, so it loses that margin and some 36 px of the
        // heading with it.
        QPixmap title(textWidth + 8, 40);
        title.fill(Qt::white);
        {
            // The inner block ends the painter before the pixmap is given to the label; a pixmap
            // should not be copied while a painter is still active on it.
            QPainter p(&title);
            p.setFont(font);
            p.drawText(title.rect(), Qt::AlignCenter, heading);
        }
        QWidget window;
        window.setWindowTitle(QStringLiteral("アドバイス"));
        window.resize(title.width() + 40, 80);
        auto* label = new QLabel(&window);
        label->setObjectName(QStringLiteral("imgTitle"));
        label->setPixmap(title);
        label->setScaledContents(c.scaled);
        label->setGeometry(10, 10, title.width() + c.width, 40);
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(countKind(faults, FitKind::CutText), c.faults)
            << describeRules(faults).toStdString();
    }
}

// An exemption covers the text it names: another text cut in the same grid is still a fault.
TEST(LookAndFitRules, AnExemptionCoversOnlyTheTextItNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("exempt.tsv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One entry of six fields parted by tabs: program, window, control, kind, the text covered and
    // the reason. The stars let the name stand anywhere within a longer text. The file is written
    // as UTF-8, which the Japanese name needs.
    f.write(QStringLiteral("dailylog\tfrmCalender\tgrdCal\tCutText\t*クリスマス・イブ*\ta long "
                           "almanac name\n")
                .toUtf8());
    // Closing writes out what is still buffered; the reader opens the file by name and would
    // otherwise find it empty or short.
    f.close();
    QStringList errors;
    const QList<FitExemption> table = readFitExemptions(f.fileName(), &errors);
    ASSERT_EQ(table.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_EQ(table[0].covers, QStringLiteral("*クリスマス・イブ*"));

    // At 40 px the first column is too narrow for its text in both rounds. The second column has
    // 200 px in the first round and 40 in the second, so only the second round has a cut text the
    // entry does not name.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "with a second cut text" : "the almanac name alone");
        QWidget window;
        window.setWindowTitle(QStringLiteral("カレンダー"));
        window.resize(300, 120);
        auto* grid = new QTableWidget(1, 2, &window);
        grid->setObjectName(QStringLiteral("grdCal"));
        grid->setGeometry(0, 0, 300, 120);
        grid->setColumnWidth(0, 40);
        grid->setColumnWidth(1, second ? 40 : 200);
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("クリスマス・イブ")));
        grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("大晦日の年越しそば")));
        FitOptions options;
        options.program = QStringLiteral("dailylog");
        // Only a pointer is handed over, so the table has to outlive the call to checkWindow. The
        // program and window names match the entry's first two fields.
        options.exemptions = &table;
        const FitResult r = checkWindow(&window, QStringLiteral("frmCalender"), options);
        EXPECT_EQ(countKind(r.faults, FitKind::CutText), second ? 1 : 0)
            << describeRules(r.faults).toStdString();
        // Shows that the almanac name was found cut and then excused; without this, a check that
        // never saw it would pass too.
        EXPECT_GE(r.exempted, 1);
        for (const FitFault& fault : r.faults)
            EXPECT_FALSE(fault.text.contains(QStringLiteral("クリスマス・イブ")))
                << fault.detail.toStdString();
    }
}

}  // namespace
}  // namespace platform::uiprobe
