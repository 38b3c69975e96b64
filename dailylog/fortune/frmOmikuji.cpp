/*
 * Runs a fortune draw as a picture animation driven by two timers. SubStartDraw starts Timer1,
 * whose ticks step the frames and call drawFortune near the end; SubCloseFortune starts Timer2,
 * whose ticks lead back to the start picture. Both timers count in m_step, so they must not run
 * together, and both starting methods refuse while either is active. The frames come from
 * m_folder, which is set at the first show, so a draw needs the window to have been shown. Closing
 * stops both timers, leaves the window list and then emits ULoadForm.
 */
#include "dailylog/fortune/frmOmikuji.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/text/basApiOld.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/fortune/OmikujiData.h"
#include "platform/dataroot/DataPicture.h"

namespace dailylog::fortune {
namespace {
namespace mb = common::basModalShow;

// The lambda holds the generator through a shared pointer, so copies of the returned function
// continue one sequence instead of each repeating it.
std::function<double()> clockRandom()
{
    auto generator =
        std::make_shared<QRandomGenerator>(quint32(QDateTime::currentMSecsSinceEpoch()));
    return [generator] { return generator->generateDouble(); };
}

}  // namespace

frmOmikuji::frmOmikuji(QWidget* parent) : NikkaTabWindow(parent), m_random(clockRandom())
{
    // The object name is also the key under which closeEvent and the destructor take the window
    // out of NikkaWindows().
    setObjectName(QStringLiteral("frmOmikuji"));
    setWindowTitle(QStringLiteral("おみくじ"));
    // The tool strip spans the view from its left edge; the stage keeps its own margins.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    m_menuBar = new QMenuBar(this);
    QMenu* tool = m_menuBar->addMenu(QStringLiteral("おみくじ"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    QAction* end = tool->addAction(QStringLiteral("終了"));
    end->setObjectName(QStringLiteral("mnuToolItem_0"));
    QMenu* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* h = help->addAction(QStringLiteral("ヘルプ"));
    h->setObjectName(QStringLiteral("mnuHelpItem_0"));
    root->setMenuBar(m_menuBar);
    connect(end, &QAction::triggered, this, &frmOmikuji::SubExit);
    connect(h, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });

    // The daily log's skinned tool strip across the view, the skin tiled below it.
    auto* bar = new NikkaToolStrip(
        {{ToolPicture::Help, QStringLiteral("ヘルプ"), QStringLiteral("imgToolIcon_0")},
         {ToolPicture::End, QStringLiteral("終了"), QStringLiteral("imgToolIcon_1")}},
        this);
    // The icons come in the order of the list above: 0 is help, 1 is end. The connections below
    // rely on it.
    for (size_t i = 0; i < imgToolIcon.size(); ++i) imgToolIcon[i] = bar->icons()[int(i)];
    root->addWidget(bar);
    connect(imgToolIcon[0], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[1], &QToolButton::clicked, this, &frmOmikuji::SubExit);

    auto* stage = new QWidget(this);
    auto* grid = new QGridLayout(stage);
    imgOmikuji = new QLabel(stage);
    imgOmikuji->setObjectName(QStringLiteral("imgOmikuji"));
    imgOmikuji->setFixedSize(489, 302);
    // A QLabel has no clicked signal, so clicks on the picture are caught in eventFilter.
    imgOmikuji->installEventFilter(this);
    grid->addWidget(imgOmikuji, 0, 0, 1, 3, Qt::AlignCenter);
    imgKekka = new QLabel(stage);
    imgKekka->setObjectName(QStringLiteral("imgKekka"));
    picKekkaCaption = new QLabel(stage);
    picKekkaCaption->setObjectName(QStringLiteral("picKekkaCaption"));
    // A label paints no background by itself; with auto fill the palette's second colour, white,
    // is painted as the window colour.
    picKekkaCaption->setAutoFillBackground(true);
    picKekkaCaption->setPalette(QPalette(Qt::black, Qt::white));
    picKekkaCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lines of the fortune at 9 pt, each followed by a small gap at 5 pt; the text comes from
    // the shared data folder, so it is escaped and never read as markup.
    picKekkaCaption->setTextFormat(Qt::RichText);
    picKekkaCaption->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    grid->addWidget(imgKekka, 1, 0, Qt::AlignRight);
    grid->addWidget(picKekkaCaption, 1, 1, 1, 2);
    imgEditT[0] = new QPushButton(QStringLiteral("もう一度"), stage);
    imgEditT[0]->setObjectName(QStringLiteral("imgEditT_0"));
    imgEditT[1] = new QPushButton(QStringLiteral("閉じる"), stage);
    imgEditT[1]->setObjectName(QStringLiteral("imgEditT_1"));
    // The indexes run against the layout: button 1 (close) stands left, button 0 (again) right.
    grid->addWidget(imgEditT[1], 2, 0);
    grid->addWidget(imgEditT[0], 2, 2);
    root->addWidget(stage, 1);
    for (QWidget* w : {static_cast<QWidget*>(imgKekka), static_cast<QWidget*>(picKekkaCaption),
                       static_cast<QWidget*>(imgEditT[0]), static_cast<QWidget*>(imgEditT[1])})
        w->hide();
    connect(imgEditT[0], &QPushButton::clicked, this, &frmOmikuji::SubStartDraw);
    connect(imgEditT[1], &QPushButton::clicked, this, &frmOmikuji::SubCloseFortune);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // A draw takes ten ticks, from frame 1 to frame 11: 10 × 450 ms = 4.5 s.
    m_timer1->setInterval(450);
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    // The closing animation takes six ticks: 6 × 300 ms = 1.8 s.
    m_timer2->setInterval(300);
    connect(m_timer1, &QTimer::timeout, this, &frmOmikuji::Timer1_Timer);
    connect(m_timer2, &QTimer::timeout, this, &frmOmikuji::Timer2_Timer);
}

// A window that was shown but deleted without a completed close is still listed, so it is removed
// here; after closeEvent has done it, m_closed prevents a second removal.
frmOmikuji::~frmOmikuji()
{
    if (!m_closed && m_started) NikkaWindows().Remove(objectName());
}

void frmOmikuji::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    common::cards::cardState().CardType = 215;
    // Showing the tab again must not reset the picture of a draw that is under way, so the folder
    // and the start frame are set at the first show alone.
    if (!m_started) {
        m_started = true;
        m_folder = FncOmikujiFolder();
        showFrame(QStringLiteral("omi1.bmp"), false);
    }
}

// When the file cannot be read, keepOnFailure leaves the present picture in place; otherwise the
// label is set to the null pixmap and goes blank.
void frmOmikuji::showFrame(const QString& file, bool keepOnFailure)
{
    const QPixmap pm = platform::dataroot::readPixmap(m_folder + file);
    if (pm.isNull() && keepOnFailure) return;
    imgOmikuji->setPixmap(pm);
}

bool frmOmikuji::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgOmikuji && event->type() == QEvent::MouseButtonRelease) {
        // The release is consumed even while a timer runs, so a click during an animation has no
        // effect. With a fortune on display both timers are idle, and a click draws again just as
        // the button does.
        if (!m_timer1->isActive() && !m_timer2->isActive()) SubStartDraw();
        return true;
    }
    return NikkaTabWindow::eventFilter(watched, event);
}

void frmOmikuji::SubStartDraw()
{
    if (m_timer1->isActive() || m_timer2->isActive()) return;
    // A source given through setRandomSource clears m_clockRandom and therefore survives from draw
    // to draw.
    if (m_clockRandom) m_random = clockRandom();
    for (QWidget* w : {static_cast<QWidget*>(imgKekka), static_cast<QWidget*>(picKekkaCaption),
                       static_cast<QWidget*>(imgEditT[0]), static_cast<QWidget*>(imgEditT[1])})
        w->hide();
    m_step = 1;
    showFrame(QStringLiteral("omi1.bmp"), false);
    m_timer1->start();
}

// m_step enters at 1 and is raised first, so the first tick shows omi2.bmp. The ninth tick reaches
// 10 and draws the fortune; the tenth reaches 11, stops the timer and shows the buttons.
void frmOmikuji::Timer1_Timer()
{
    ++m_step;
    showFrame(QStringLiteral("omi%1.bmp").arg(m_step), false);
    if (m_step >= 11) {
        m_timer1->stop();
        // Timer2_Timer counts up from 0, so the counter has to be back there before the closing
        // animation can start.
        m_step = 0;
        imgEditT[0]->show();
        imgEditT[1]->show();
    } else if (m_step == 10) {
        drawFortune();
    }
}

void frmOmikuji::drawFortune()
{
    // Without a source the value 0.0 is used, which gives number 1.
    m_drawn = FncDrawNumber(m_random ? m_random() : 0.0);
    const Fortune f = FncReadFortune(m_folder, m_drawn);
    QString html;
    // The "&nbsp;" keeps an empty line from collapsing, so a blank part of the fortune still takes
    // up its height.
    for (const QString& line : f.lines)
        html += QStringLiteral("<div style=\"font-size:9pt\">") + line.toHtmlEscaped() +
                QStringLiteral("&nbsp;</div><div style=\"font-size:5pt\">&nbsp;</div>");
    picKekkaCaption->setText(html);
    // Cleared first, so that a fortune without a picture does not show the one of the draw before.
    imgKekka->clear();
    if (!f.picture.isEmpty()) imgKekka->setPixmap(platform::dataroot::readPixmap(f.picture));
    picKekkaCaption->show();
    imgKekka->show();
}

void frmOmikuji::SubCloseFortune()
{
    if (m_timer1->isActive() || m_timer2->isActive()) return;
    for (QWidget* w : {static_cast<QWidget*>(imgKekka), static_cast<QWidget*>(picKekkaCaption),
                       static_cast<QWidget*>(imgEditT[0]), static_cast<QWidget*>(imgEditT[1])})
        w->hide();
    m_timer2->start();
}

// Steps 1, 3 and 5 show omi13.bmp, steps 2, 4 and 6 omi14.bmp. At step 6 omi1.bmp replaces it
// within the same call, and the counter returns to 0.
void frmOmikuji::Timer2_Timer()
{
    ++m_step;
    showFrame((m_step - 1) % 2 == 0 ? QStringLiteral("omi13.bmp") : QStringLiteral("omi14.bmp"),
              true);
    if (m_step >= 6) {
        m_timer2->stop();
        m_step = 0;
        showFrame(QStringLiteral("omi1.bmp"), false);
    }
}

void frmOmikuji::SubExit()
{
    // Inside the main window, window() is that main window and the whole of it is closed; standing
    // alone, the form closes itself.
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

void frmOmikuji::FrmUnload(int16_t& pCancel)
{
    if (mb::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    // closeEvent sets m_closed only when it lets the close through, so the flag tells the caller
    // whether the unload took place. A window closed earlier also reports 0.
    pCancel = m_closed ? 0 : 1;
}

void frmOmikuji::closeEvent(QCloseEvent* event)
{
    // A close event is accepted unless ignored, so a repeated close passes here without emitting
    // ULoadForm again.
    if (m_closed) return;
    if (mb::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    m_timer1->stop();
    m_timer2->stop();
    m_closed = true;
    // Removed before the signal goes out, so a receiver of ULoadForm finds the window already off
    // the list.
    NikkaWindows().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

}  // namespace dailylog::fortune
