// What the look-and-fit check measures beyond the controls' own texts: texts a control paints
// itself, every page of a tab control, the wording a person reads, the window's place on the
// screen and the family's texts a window must show whole.
#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/probehook/PictureDrawing.h"
#include "platform/uiprobe/LookAndFit.h"

namespace platform::uiprobe {
namespace {

// A graph of the suite that writes its caption into a box of the width it was given.
class CaptionGraph : public QWidget
{
public:
    CaptionGraph(const QString& caption, int room, bool elide, QWidget* parent)
        : QWidget(parent), m_caption(caption), m_room(room), m_elide(elide)
    {
        setObjectName(QStringLiteral("picGraph"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect box(4, 4, m_room, fontMetrics().height() + 4);
        const QString text =
            m_elide ? fontMetrics().elidedText(m_caption, Qt::ElideRight, m_room) : m_caption;
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }

private:
    QString m_caption;
    int m_room;
    bool m_elide;
};

QString describe(const QList<FitFault>& faults)
{
    QString out;
    for (const FitFault& f : faults)
        out += fitKindName(f.kind) + QLatin1Char(' ') + f.control + QStringLiteral(": ") +
               f.detail + QLatin1Char('\n');
    return out;
}

int count(const QList<FitFault>& faults, FitKind kind)
{
    return int(std::count_if(faults.begin(), faults.end(),
                             [kind](const FitFault& f) { return f.kind == kind; }));
}

struct PaintCase
{
    int room;
    bool elide;
    bool cut;
};

TEST(LookAndFitPaint, TextAGraphPaintsIsMeasuredAgainstItsRoom)
{
    const PaintCase cases[] = {{300, false, false}, {30, false, true}, {30, true, true}};
    for (const PaintCase& c : cases) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("成分値"));
        window.resize(360, 80);
        auto* graph = new CaptionGraph(QStringLiteral("エネルギー"), c.room, c.elide, &window);
        graph->setGeometry(0, 0, 360, 80);
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(count(faults, FitKind::CutText), c.cut ? 1 : 0)
            << c.room << (c.elide ? " elided\n" : "\n") << describe(faults).toStdString();
        if (c.cut && !faults.isEmpty()) {
            EXPECT_EQ(faults[0].control, QStringLiteral("picGraph"));
        }
    }
}

TEST(LookAndFitPaint, EveryPageOfATabControlIsLookedAt)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("料理カード"));
    window.resize(300, 200);
    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("tabRY"));
    tabs->setGeometry(0, 0, 300, 200);
    tabs->addTab(new QWidget, QStringLiteral("材料表"));
    auto* second = new QWidget;
    auto* narrow = new QLabel(QStringLiteral("ビタミンＡの充足率"), second);
    narrow->setObjectName(QStringLiteral("lblCaption"));
    narrow->setGeometry(4, 4, 30, 20);
    tabs->addTab(second, QStringLiteral("成分値"));
    window.show();
    const QList<FitFault> faults = inspectWindow(&window);
    ASSERT_EQ(count(faults, FitKind::CutText), 1) << describe(faults).toStdString();
    EXPECT_TRUE(faults[0].control.endsWith(QStringLiteral("/lblCaption")));
    EXPECT_TRUE(faults[0].detail.contains(QStringLiteral("成分値")));
    EXPECT_EQ(tabs->currentIndex(), 0);  // put back as it was
}

TEST(LookAndFitPaint, EnglishStandardTextsAndTitlesAreFaults)
{
    struct Case
    {
        QString title;
        QString button;
        int faults;
    };
    const Case cases[] = {{QStringLiteral("住所録"), QStringLiteral("キャンセル"), 0},
                          {QStringLiteral("住所録"), QStringLiteral("Cancel"), 1},
                          {QStringLiteral("住所録"), QStringLiteral("File &name:"), 1},
                          {QStringLiteral("Print"), QStringLiteral("閉じる"), 1},
                          {QStringLiteral("addressbook.exe"), QStringLiteral("閉じる"), 1},
                          {QString(), QStringLiteral("閉じる"), 1}};
    for (const Case& c : cases) {
        QWidget window;
        window.setWindowTitle(c.title);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QPushButton(c.button, &window));
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(count(faults, FitKind::Wording), c.faults)
            << c.title.toStdString() << " / " << c.button.toStdString() << "\n"
            << describe(faults).toStdString();
    }
}

TEST(LookAndFitPaint, WindowMustFitTheSmallestScreenAndModalsStandOverTheirOwner)
{
    QWidget owner;
    owner.setWindowTitle(QStringLiteral("家計簿"));
    owner.resize(400, 300);
    owner.show();
    FitOptions options;
    options.main = &owner;
    {
        QDialog wide(&owner);
        wide.setWindowTitle(QStringLiteral("集計"));
        wide.resize(900, 300);
        const FitResult r = checkWindow(&wide, QStringLiteral("frmWide"), options);
        EXPECT_EQ(count(r.faults, FitKind::Outside), 1) << describe(r.faults).toStdString();
        EXPECT_EQ(count(r.faults, FitKind::Modal), 0) << describe(r.faults).toStdString();
    }
    {
        QDialog alone;
        alone.setWindowTitle(QStringLiteral("確認"));
        alone.setModal(true);
        alone.resize(200, 100);
        const FitResult r = checkWindow(&alone, QStringLiteral("frmAlone"), options);
        EXPECT_EQ(count(r.faults, FitKind::Modal), 1) << describe(r.faults).toStdString();
    }
}

TEST(LookAndFitPaint, TextsOfTheFamilysDataMustShowWhole)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("カレンダー"));
    window.resize(300, 100);
    auto* layout = new QVBoxLayout(&window);
    // Cut by the window itself before anything is drawn: every control's own measure passes.
    layout->addWidget(new QLabel(QStringLiteral("クリスマ"), &window));
    layout->addWidget(new QLabel(QStringLiteral("大晦日"), &window));
    FitOptions options;
    options.wholeTexts = {QStringLiteral("クリスマス"), QStringLiteral("大晦日")};
    const FitResult r = checkWindow(&window, QStringLiteral("frmCalender"), options);
    ASSERT_EQ(r.faults.size(), 1) << describe(r.faults).toStdString();
    EXPECT_EQ(r.faults[0].kind, FitKind::CutText);
    EXPECT_TRUE(r.faults[0].detail.contains(QStringLiteral("\"クリスマ\"")));
}

TEST(LookAndFitPaint, AGraphDrawnIntoAPictureIsMeasuredByItsPaintHook)
{
    // The chart's caption 40 px above its centre: whole in a picture 120 px high, cut off in
    // one 60 px high. The picture itself is a plain label: only the hook sees the caption.
    for (const int height : {120, 60}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("料理カード"));
        window.resize(200, 140);
        auto* picture = new QLabel(&window);
        picture->setObjectName(QStringLiteral("picSeibun"));
        picture->setGeometry(10, 10, 180, height);
        const auto draw = [](QPainter& p, const QSize& size) {
            p.drawText(QRectF(0, size.height() / 2.0 - 40, size.width(), 0),
                       Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip,
                       QStringLiteral("エネルギー"));
        };
        window.show();
        const QList<FitFault> faults =
            inspectWindow(&window, {}, true, {{QStringLiteral("picSeibun"), draw}});
        EXPECT_EQ(count(faults, FitKind::CutText), height == 60 ? 1 : 0)
            << height << "\n"
            << describe(faults).toStdString();
    }
}

// A heading a window draws into the picture a label shows, as the window keeps its drawing:
// whole in a picture as wide as it needs, cut at the edge of a narrower one, and run into by a
// second text painted over it. No hook of the caller is needed: the window carries its drawing.
TEST(LookAndFitPaint, APictureTheWindowDrawsIsMeasuredByTheDrawingItKeeps)
{
    struct Case
    {
        int less;      // px the picture is narrower than the heading needs
        bool second;   // a second text painted over the heading
        FitKind kind;  // the fault, or NotOpened for none
    };
    const Case cases[] = {
        {0, false, FitKind::NotOpened}, {40, false, FitKind::CutText}, {0, true, FitKind::Overlap}};
    for (const Case& c : cases) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("テーブルセッティング"));
        window.resize(400, 100);
        auto* label = new QLabel(&window);
        label->setObjectName(QStringLiteral("imgTitle"));
        label->setGeometry(10, 10, 380, 60);
        const QString heading = QStringLiteral("楽しくテーブルセッティング");
        const int need = window.fontMetrics().horizontalAdvance(heading) + 4;
        const bool second = c.second;
        probehook::showDrawnPicture(
            label, QSize(need - c.less, 40), [heading, second](QPainter& p, const QSize& size) {
                p.drawText(QRect(QPoint(0, 0), size),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, heading);
                if (second)
                    p.drawText(QRect(QPoint(20, 0), size), Qt::AlignLeft | Qt::AlignVCenter,
                               QStringLiteral("3031"));
            });
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        if (c.kind == FitKind::NotOpened) {
            EXPECT_TRUE(faults.isEmpty()) << describe(faults).toStdString();
            continue;
        }
        // A Japanese text is painted in runs of one script each: each run is a text of its own.
        EXPECT_GE(count(faults, c.kind), 1) << c.less << "\n" << describe(faults).toStdString();
        EXPECT_EQ(count(faults, c.kind), faults.size()) << describe(faults).toStdString();
        for (const FitFault& f : faults) EXPECT_EQ(f.control, QStringLiteral("imgTitle"));
    }
}

// A label's leader painted as an open line: one through another label's text is a fault, one
// that ends under its own label (its underline) is none.
TEST(LookAndFitPaint, ALineAPictureRunsThroughAnotherLabelIsAFault)
{
    for (const bool through : {false, true}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("集計グラフ"));
        window.resize(300, 160);
        auto* chart = new QLabel(&window);
        chart->setObjectName(QStringLiteral("ch2DSyukei"));
        chart->setGeometry(0, 0, 300, 160);
        probehook::showDrawnPicture(chart, QSize(300, 160), [through](QPainter& p, const QSize&) {
            const QFontMetrics fm = p.fontMetrics();
            p.drawText(QPointF(100, 60), QStringLiteral("日用品 0.4%"));
            p.drawText(QPointF(100, 100), QStringLiteral("教育費 3.8%"));
            // Each label's leader: up from the pie, then under its own label.
            QPainterPath own;
            own.moveTo(60, 140);
            own.lineTo(100, 100 + fm.descent());
            own.lineTo(100 + fm.horizontalAdvance(QStringLiteral("教育費 3.8%")),
                       100 + fm.descent());
            p.drawPath(own);
            QPainterPath other;
            other.moveTo(through ? 20 : 60, through ? 56 : 150);
            other.lineTo(through ? 260 : 90, through ? 56 : 150);
            p.drawPath(other);
        });
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(faults.isEmpty(), !through) << describe(faults).toStdString();
        for (const FitFault& f : faults) {
            EXPECT_EQ(f.kind, FitKind::Overlap);
            EXPECT_TRUE(f.detail.contains(QStringLiteral("is crossed by a line")));
            EXPECT_TRUE(f.text.contains(QStringLiteral("日用品")) ||
                        f.text.contains(QStringLiteral("0.4%")))
                << f.text.toStdString();
        }
    }
}

// A graph with two measures chosen by option boxes: the second measure's caption is cut, and
// only the walk of every mode sees it; the first mode is chosen again afterwards.
TEST(LookAndFitPaint, EveryModeOfAGraphIsLookedAt)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("健康グラフ"));
    window.resize(300, 100);
    auto* weight = new QRadioButton(QStringLiteral("体重"), &window);
    weight->setObjectName(QStringLiteral("optGraph_0"));
    weight->setGeometry(0, 0, 100, 24);
    auto* pressure = new QRadioButton(QStringLiteral("血圧"), &window);
    pressure->setObjectName(QStringLiteral("optGraph_2"));
    pressure->setGeometry(110, 0, 100, 24);
    weight->setChecked(true);
    auto* caption = new QLabel(QStringLiteral("体重"), &window);
    caption->setObjectName(QStringLiteral("lblSyurui1"));
    caption->setGeometry(0, 40, 40, 20);
    QObject::connect(pressure, &QRadioButton::clicked, caption,
                     [caption] { caption->setText(QStringLiteral("最高血圧と最低血圧")); });
    QObject::connect(weight, &QRadioButton::clicked, caption,
                     [caption] { caption->setText(QStringLiteral("体重")); });
    window.show();
    EXPECT_TRUE(inspectWindow(&window).isEmpty());
    const QList<FitFault> faults = inspectWindow(
        &window, {}, true, {}, {QStringLiteral("optGraph_0"), QStringLiteral("optGraph_2")});
    ASSERT_EQ(count(faults, FitKind::CutText), 1) << describe(faults).toStdString();
    EXPECT_EQ(faults[0].control, QStringLiteral("lblSyurui1"));
    EXPECT_TRUE(faults[0].detail.contains(QStringLiteral("(in the mode \"血圧\")")));
    EXPECT_TRUE(weight->isChecked());
    // A mode whose button is not there is named.
    const QList<FitFault> missing =
        inspectWindow(&window, {}, true, {}, {QStringLiteral("optGraph_9")});
    EXPECT_EQ(count(missing, FitKind::NotOpened), 1) << describe(missing).toStdString();
}

TEST(LookAndFitPaint, AGridMeantToShowItsColumnsMustNotScrollSideways)
{
    struct Case
    {
        int columns;
        int faults;
    };
    // Three columns of 100 px in a grid of 280: meant to fit, they do not. Ten in the same
    // room are meant to scroll. Two fit.
    for (const Case c : {Case{3, 1}, Case{10, 0}, Case{2, 0}}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("家族の登録"));
        window.resize(300, 200);
        auto* grid = new QTableWidget(3, c.columns, &window);
        grid->setObjectName(QStringLiteral("grdFamilyNm"));
        grid->setGeometry(10, 10, 280, 180);
        for (int i = 0; i < c.columns; ++i) grid->setColumnWidth(i, 100);
        const FitResult r = checkWindow(&window, QStringLiteral("frmDataConv6"), {});
        EXPECT_EQ(count(r.faults, FitKind::CutText), c.faults) << c.columns << "\n"
                                                               << describe(r.faults).toStdString();
    }
}

// A list's heading grid with its bar hidden scrolls along with the rows under it: the heading
// its right edge cuts comes into view with the rows' bar, as the same heading on a grid with
// its own bar does. A heading cut inside the room stays a fault.
TEST(LookAndFitPaint, AHeadingCutAtTheEdgeOfAGridThatScrollsAlongIsNoFault)
{
    struct Case
    {
        const char* name;
        int room;       // the grid's width
        int lastWidth;  // the last column's
        int faults;
    };
    for (const Case c : {Case{"cut at the edge", 230, 100, 0}, Case{"whole", 320, 100, 0},
                         Case{"cut in its cell", 320, 20, 1}}) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setWindowTitle(QStringLiteral("一覧表"));
        window.resize(360, 120);
        auto* heads = new QTableWidget(1, 3, &window);
        heads->setObjectName(QStringLiteral("grid2"));
        heads->setGeometry(10, 10, c.room, 40);
        heads->horizontalHeader()->hide();
        heads->verticalHeader()->hide();
        heads->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        heads->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        heads->setTextElideMode(Qt::ElideNone);
        heads->setWordWrap(false);
        const QStringList texts{QStringLiteral("種類"), QStringLiteral("預入日"),
                                QStringLiteral("配当金振込口座")};
        for (int col = 0; col < 3; ++col) {
            heads->setColumnWidth(col, col == 2 ? c.lastWidth : 100);
            heads->setItem(0, col, new QTableWidgetItem(texts[col]));
        }
        window.show();
        QApplication::processEvents();
        const QList<FitFault> faults = inspectWindow(&window);
        EXPECT_EQ(count(faults, FitKind::CutText), c.faults) << describe(faults).toStdString();
    }
}

}  // namespace
}  // namespace platform::uiprobe
