/*
 * Runs a column of six tabs beside an area that holds the page of the chosen tab. A click reaches
 * eventFilter and then tabClicked, which unloads the open pages and shows the new one through
 * ensureTab and showTab. The diary takes another way: SubNikkiStart decides how it may open,
 * passwordResult acts on the answer, and the old page stays until the diary is let in. m_curTab,
 * m_menuPage and the shared TabSwitching flag carry the state between these steps. GetTab must run
 * before Load to choose the start tab, and closeEvent stores the last one.
 */
#include "dailylog/app/frmNikka.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/cards/frmPassword.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/TabColumnPictures.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/NikkaTabPictures.h"
#include "dailylog/app/NikkaTabWindow.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "platform/vb/Vb.h"

namespace dailylog {
namespace {

// The tab index ties this list to kIconTops and tabEntries, so the three must keep the same order.
// Index 1, the diary, is also written out as a number in the methods below.
const char* const kTabForms[6] = {"frmCalender", "frmNikki", "frmEcoCheck",
                                  "frmKenkou",   "frmBio",   "frmOmikuji"};
// Tops of the icons in twips; at 15 twips to the pixel 1140 becomes 76.
const int kIconTops[6] = {1140, 2100, 3060, 3960, 4920, 5820};

frmNikka::PasswordPrompt& promptSlot()
{
    // One prompt for the whole program, made at the first use. It stays empty until
    // SetPasswordPrompt fills it, and an empty one makes SubNikkiStart use the shared dialog.
    static frmNikka::PasswordPrompt prompt;
    return prompt;
}

// The shared password dialog, modal: 1 for a correct entry, 11 for a cancel.
int16_t askWithPasswordDialog(const QString& title, const QString& label, const QString& stored)
{
    common::cards::frmPassword dialog;
    dialog.ProEditType(0);
    dialog.ProWindowTitle(title);
    dialog.ProLabelTitle(label);
    dialog.ProPassWord(stored);
    dialog.ProPassWordFlg(1);
    dialog.exec();
    // Any result but 1 counts as a cancel, so closing the dialog another way also leads to the
    // diary selection.
    return dialog.result() == 1 ? 1 : 11;
}

// The fraction is cut off, not rounded: at 15 twips to the pixel 5715 gives 381, and 100 gives 6.
int px(double twips) { return int(twips / common::basFrmDisp::TwipsPerPixelX()); }

// The six tabs of the column: their kind codes and names.
std::array<TabEntry, 6> tabEntries()
{
    // The code goes to CardType when a tab is chosen; the name serves the caption, the tooltip and
    // the lettering of the icon.
    return {TabEntry{201, QStringLiteral("カレンダー")}, TabEntry{204, QStringLiteral("日記")},
            TabEntry{207, QStringLiteral("ｴｺﾁｪｯｸ")},     TabEntry{208, QStringLiteral("健康")},
            TabEntry{214, QStringLiteral("ﾊﾞｲｵﾘｽﾞﾑ")},   TabEntry{215, QStringLiteral("おみくじ")}};
}

}  // namespace

void frmNikka::SetPasswordPrompt(PasswordPrompt prompt) { promptSlot() = std::move(prompt); }

frmNikka::frmNikka(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmNikka"));
    setPalette(QPalette(QColor(159, 208, 255)));
    auto* dummy = menuBar()->addAction(QStringLiteral("　"));
    dummy->setObjectName(QStringLiteral("mnuDummy"));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new common::PictureBox(central);
    column->setBackColor(QColor(152, 215, 254));
    picMainTab = column;
    picMainTab->setObjectName(QStringLiteral("picMainTab"));
    picMainTab->setFixedWidth(px(1440));
    picMainTab->installEventFilter(this);
    const double tx = common::basFrmDisp::TwipsPerPixelX();
    const double ty = common::basFrmDisp::TwipsPerPixelY();
    const common::TabColumnPictures::Title title =
        common::TabColumnPictures::FncMakeTitle(picMainTab);
    imgTopic = title.imgTopic;
    imgToolLeft = title.imgToolLeft;
    imgTopicSub = title.imgTopicSub;
    // The column's background below the tabs: the skin's filler and its bottom piece.
    imgMainTab2 = common::TabColumnPictures::FncMakeBasePieces(picMainTab);
    // The loops below read the names from the shared table, so it has to be filled first.
    SubSetTabTable();
    // The title, the six column pictures and the six icons take a while to draw, most of it
    // the icons' lettering: a helper thread draws them (from the program's start on, when it
    // prepared them) and they are put in place before the window first shows.
    QStringList names;
    for (int i = 0; i < 6; ++i) names << nikka().TabTable[size_t(i)].TabNm;
    m_pictures = NikkaTabPictures::FncTakeColumnPictures(tx, ty, names);
    for (int i = 0; i < 6; ++i) {
        auto* pic = new QLabel(picMainTab);
        pic->setObjectName(QStringLiteral("imgMainTab1_%1").arg(i));
        // The six column pictures lie on the same spot, and highlight shows the one of the chosen
        // tab.
        pic->setGeometry(0, px(960), px(1440), px(5715));
        pic->hide();
        pic->installEventFilter(this);
        imgMainTab1[size_t(i)] = pic;
    }
    for (int i = 0; i < 6; ++i) {
        const QString name = nikka().TabTable[size_t(i)].TabNm;
        // The icons are made after the column pictures, so they lie above them; a picture made
        // later would cover them.
        auto* icon = new QLabel(picMainTab);
        icon->setObjectName(QStringLiteral("ImgMainTabIcon_%1").arg(i));
        icon->setAlignment(Qt::AlignCenter);
        icon->setGeometry(px(360), px(kIconTops[i]), px(840), px(750));
        icon->setToolTip(name);
        icon->setAccessibleName(name);
        icon->installEventFilter(this);
        ImgMainTabIcon[size_t(i)] = icon;
    }
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("mdiNikka"));
    m_mdi->setBackground(QColor(159, 208, 255));
    row->addWidget(picMainTab);
    row->addWidget(m_mdi, 1);
    setCentralWidget(central);

    timNikkiStart = new QTimer(this);
    timNikkiStart->setObjectName(QStringLiteral("timNikkiStart"));
    timNikkiStart->setInterval(1000);
    timNikkiStart->setSingleShot(true);
    connect(timNikkiStart, &QTimer::timeout, this, [this] {
        timNikkiStart->stop();
        SubNikkiStart();
    });
}

frmNikka::~frmNikka() = default;

void frmNikka::placePictures()
{
    if (!m_pictures.valid()) return;
    // get waits until the helper thread has finished. It returns a reference into the future's
    // shared result, so m_pictures must be kept until the last picture is copied.
    const NikkaTabPictures::ColumnPictures& made = m_pictures.get();
    // In the format they were drawn in, as pictures drawn here would be.
    const auto picture = [](const QImage& image) {
        return QPixmap::fromImage(image, Qt::NoOpaqueDetection);
    };
    imgTopic->setPixmap(picture(made.topic));
    for (size_t i = 0; i < 6; ++i) {
        imgMainTab1[i]->setPixmap(picture(made.columns[i]));
        ImgMainTabIcon[i]->setPixmap(picture(made.icons[i]));
    }
    // An empty future is no longer valid, which makes the later calls from Load and showEvent
    // return at once.
    m_pictures = {};
}

void frmNikka::PreparePictures()
{
    QStringList names;
    // The names come from tabEntries because no window has filled the shared table yet. They and
    // the scale are what the constructor asks for later.
    for (const TabEntry& entry : tabEntries()) names << entry.TabNm;
    NikkaTabPictures::FncPrepareColumnPictures(common::basFrmDisp::TwipsPerPixelX(),
                                               common::basFrmDisp::TwipsPerPixelY(), names);
}

void frmNikka::showEvent(QShowEvent* event)
{
    // A window shown without Load gets its pictures here, before it is first painted.
    placePictures();
    QMainWindow::showEvent(event);
}

void frmNikka::SubSetTabTable()
{
    auto& t = nikka().TabTable;
    const std::array<TabEntry, 6> entries = tabEntries();
    for (int i = 0; i < 6; ++i) t[size_t(i)] = entries[size_t(i)];
}

QWidget* frmNikka::CurTabForm() const
{
    // Finds the first page that exists, not the one at m_curTab: between the choice of a tab and
    // the making of its page there may be none, and the answer is null.
    for (const auto& tab : m_tabs)
        if (tab) return tab;
    return nullptr;
}

void frmNikka::ProDispKojinCalender(int32_t kazokuCd, QWidget* calendar)
{
    // The earlier calendar is no longer watched, so its closing does not clear the new member.
    // Without a window the member is kept but nothing is watched.
    if (m_kojinWindow) m_kojinWindow->removeEventFilter(this);
    m_kojin = kazokuCd;
    m_kojinWindow = calendar;
    if (!calendar) return;
    calendar->installEventFilter(this);
    // By the time destroyed is raised the QPointer to that calendar is already null, hence the
    // first test. If another calendar has taken its place the member stays: destroying the one for
    // member 3 after opening one for member 5 keeps 5. The captured pointer is compared, not
    // followed.
    connect(calendar, &QObject::destroyed, this, [this, calendar] {
        if (m_kojinWindow == nullptr || m_kojinWindow == calendar) m_kojin = -1;
    });
}

void frmNikka::GetTab(int16_t pFlg)
{
    m_curTab = pFlg == -1 ? basIniIO::FncGetCardTab(QStringLiteral("Nikka")) : pFlg;
    // The window writes only 0 to 5; another stored value opens the calendar.
    if (m_curTab < 0 || m_curTab > 5) m_curTab = 0;
    m_menuPage = m_curTab;
    SubSetTabTable();
    // An index out of range has become 0 by now, so the table access holds: GetTab(7) gives the
    // calendar and kind 201. Nothing is shown yet; Load does that.
    common::cards::cardState().CardType = nikka().TabTable[size_t(m_curTab)].KindCd;
}

void frmNikka::Load()
{
    // closeEvent clears the flag, so a closed window can be loaded again.
    if (m_loaded) return;
    m_loaded = true;
    placePictures();
    common::basFrmDisp::SubImageScale(this, -1);
    const int32_t h = common::basFrmDisp::StdWinHeight;
    const int32_t w = common::basFrmDisp::StdWinWidth;
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("Nikka"), 0, 0, h, w,
                                          basIniIO::FncIniPath(1));
    // The standard and the stored sizes are the whole window's, frame and caption included:
    // taken as the inside, the window would be a frame wider than the smallest screen.
    common::basFormResize::SubFormSize(this,
                                       int32_t(height() * common::basFrmDisp::TwipsPerPixelY()),
                                       int32_t(width() * common::basFrmDisp::TwipsPerPixelX()));
    if (w > 0 && h > 0) setMinimumSize(common::basFormResize::ClientSize(w, h));
    SubSetTabTable();
    // No personal calendar counts at the start, so a stored diary tab goes through the selection
    // or the password.
    m_kojin = -1;
    highlight(m_curTab, true);
    setCaptionFor(m_curTab);
    common::basLoadPic::SubLoadSkinBack(imgTopic);
    // No page is made for the diary here, since SubNikkiStart may still ask for a password or open
    // the selection instead.
    if (m_curTab == 1) {
        timNikkiStart->start();
        return;
    }
    // The page goes into the window once the window is shown with its size: put in before, a
    // maximised page keeps the size it had on its own and stays wider than the window.
    ensureTab(m_curTab);
    const int16_t first = m_curTab;
    QTimer::singleShot(0, this, [this, first] {
        // The call runs from the event loop, and by then a click may have changed the tab or the
        // window may have closed. The start page would otherwise appear over the newer choice.
        if (m_loaded && m_curTab == first) showTab(first);
    });
}

void frmNikka::setCaptionFor(int16_t index)
{
    setWindowTitle(msg::kCaptionPrefix + nikka().TabTable[size_t(index)].TabNm +
                   msg::kCaptionSuffix);
}

void frmNikka::highlight(int16_t index, bool on)
{
    // The chosen tab shows its column picture, and its icon moves and turns bold; switching off
    // undoes the three. An index outside 0 to 5 is ignored.
    if (index < 0 || index > 5) return;
    imgMainTab1[size_t(index)]->setVisible(on);
    QLabel* icon = ImgMainTabIcon[size_t(index)];
    const float left = common::basFrmDisp::FncTabIconLeft(on ? 1 : 0);
    icon->move(px(left), icon->y());
    QFont f = icon->font();
    f.setBold(on);
    icon->setFont(f);
    if (on) icon->raise();
}

NikkaTabWindow* frmNikka::ensureTab(int16_t index)
{
    // The slots are QPointers, so a page deleted elsewhere reads as null here and is made anew.
    if (m_tabs[size_t(index)]) return m_tabs[size_t(index)];
    auto* w =
        common::WindowRegistry::CreateAs<NikkaTabWindow>(QString::fromLatin1(kTabForms[index]));
    if (!w) return nullptr;
    m_tabs[size_t(index)] = w;
    // The page's own ULoadForm empties the slot, which is how a page that closes by itself is let
    // go. The page has no parent until showTab puts it into the area.
    connect(w, &NikkaTabWindow::ULoadForm, this, [this, index] { onTabUnloaded(index); });
    return w;
}

void frmNikka::showTab(int16_t index)
{
    NikkaTabWindow* w = ensureTab(index);
    if (!w) return;
    w->pMenuPage(m_menuPage);
    // The tab's kind before the page shows: a page that waits on another program while it opens
    // (the health page asks the recipe book for the day's calories) is used meanwhile, and the
    // kind of the tab the family turned to inside it stands.
    common::cards::cardState().CardType = nikka().TabTable[size_t(index)].KindCd;
    // A page made ahead by Load, or just made above, has no parent and gets its frameless
    // sub-window once. Later calls find it there and merely show it.
    if (!w->parentWidget()) {
        QMdiSubWindow* sub = m_mdi->addSubWindow(w, Qt::FramelessWindowHint);
        sub->showMaximized();
    }
    w->show();
}

void frmNikka::unloadTab(int16_t index)
{
    NikkaTabWindow* w = m_tabs[size_t(index)];
    if (!w) return;
    w->hide();
    // The page's answer is not read: a switch of tabs goes on either way. The slot is emptied by
    // onTabUnloaded when the page raises ULoadForm.
    int16_t cancel = 0;
    w->FrmUnload(cancel);
}

void frmNikka::onTabUnloaded(int16_t index)
{
    NikkaTabWindow* w = m_tabs[size_t(index)];
    // Emptied before the deletion, so a second call for the same tab finds null and stops.
    m_tabs[size_t(index)] = nullptr;
    // Leaving the diary forgets the personal calendar, so the next start has to pass the selection
    // or the password.
    if (index == 1) m_kojin = -1;
    if (!w) return;
    // Deleting the sub-window deletes the page inside it. It is put off to the event loop because
    // this may run inside a signal of the page itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->deleteLater();
    else
        w->deleteLater();
}

void frmNikka::tabClicked(int16_t index)
{
    // A click on the chosen tab changes nothing; this also covers its column picture, which fills
    // the space behind the icons.
    if (index < 0 || index > 5 || index == m_curTab) return;
    if (common::basModalShow::FncGetModalFlg() == 1) return;
    // The highlight moves to the diary at once, but m_curTab keeps the old tab and its page stays
    // open. If the diary is not opened, SubNikkaChange(1) uses m_curTab to move the highlight
    // back.
    if (index == 1) {
        highlight(m_curTab, false);
        highlight(1, true);
        SubNikkiStart();
        return;
    }
    m_menuPage = index;
    // While this is 1 SubAppEnd returns at once, so pages closing during a switch do not end the
    // program.
    nikka().TabSwitching = 1;
    for (int16_t i = 0; i < 6; ++i) unloadTab(i);
    NikkaDialogs().AllClose(QString());
    setCaptionFor(index);
    nikka().TabSwitching = 0;
    showTab(index);
    // m_curTab still holds the old tab here; setting it earlier would leave the old tab
    // highlighted.
    highlight(m_curTab, false);
    m_curTab = index;
    highlight(index, true);
}

void frmNikka::SubNikkiStart()
{
    // Read before the switch closes the personal calendar, which clears it.
    const int32_t kojin = m_kojin;
    // An open personal calendar leads straight to that member's diary, ahead of the selection
    // setting and the password.
    if (kojin != -1) {
        passwordResult(111, kojin);
        return;
    }
    if (platform::vb::Val(basIniIO::FncGetDiarySelectScreen()) != 0) {
        openNikkiSelect();
        return;
    }
    const basNikkaNikki::NikkiPass pass = basNikkaNikki::SubGetNikkiPass(2, 0);
    if (pass.PassWordFlg == 1) {
        const PasswordPrompt& prompt = promptSlot();
        // The diary's name as the diary list shows it: a family member's diary is named
        // after the member, whose row keeps no name of its own.
        const QString name = basNikkaNikki::FncGetNikkiNm(pass.NikkiSeqCd);
        const int16_t result =
            prompt ? prompt(QStringLiteral("日記"), name, pass.PassWord)
                   : askWithPasswordDialog(QStringLiteral("日記"), name, pass.PassWord);
        // An older plain password is replaced by its hash at its first right entry.
        if (result == 1) basNikkaNikki::SubUpgradeNikkiPass(pass.NikkiSeqCd);
        passwordResult(result, kojin);
        return;
    }
    // A diary without a password goes on as if a right one had been entered.
    passwordResult(1, kojin);
}

void frmNikka::passwordResult(int16_t result, int32_t kojin)
{
    switch (result) {
        case 111: {
            // The change to the diary tab comes before NikkiShow, which sets neither m_curTab nor
            // the caption. When the member has no diary seq is 0, no use flag is set and the page
            // is shown all the same.
            SubNikkaChange(0);
            basNikkaNikki::SubClearUseFlg();
            const int32_t seq = basNikkaNikki::FncMemberDiary(kojin);
            if (seq != 0) basNikkaNikki::SubSetUseFlg(seq);
            NikkiShow();
            return;
        }
        case 1:
            SubNikkaChange(0);
            // A right password is not enough: when the check for a set diary fails, the selection
            // opens with the diary tab already current.
            if (basNikkaNikki::FncNikkiSetExists())
                NikkiShow();
            else
                openNikkiSelect();
            return;
        case 11:
            openNikkiSelect();
            return;
        default:
            return;
    }
}

void frmNikka::openNikkiSelect()
{
    // m_select turns null when the window is deleted, so one selection is open at a time.
    if (m_select) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmNikkiSelect"));
    if (!w) return;
    m_select = w;
    w->setProperty("ProEditType", 0);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    // Closing deletes the window, and its destruction enables this one again. This window is
    // disabled after the other has been made, so a failed creation does not leave it locked.
    connect(w, &QObject::destroyed, this, [this] { setEnabled(true); });
    setEnabled(false);
    w->show();
}

void frmNikka::SubNikkaChange(int16_t pFlg)
{
    if (pFlg == 0) {
        // Kept because m_curTab is overwritten next, and the old tab's highlight still has to go.
        const int16_t old = m_curTab;
        m_curTab = 1;
        m_menuPage = 1;
        nikka().TabSwitching = 1;
        for (int16_t i = 0; i < 6; ++i)
            if (i != 1) unloadTab(i);
        setCaptionFor(1);
        nikka().TabSwitching = 0;
        if (old != 1) highlight(old, false);
        highlight(1, true);
    } else if (pFlg == 1) {
        // The order matters when the current tab is the diary itself: off and then on leaves it
        // highlighted.
        highlight(1, false);
        highlight(m_curTab, true);
    }
}

void frmNikka::NikkiShow()
{
    m_menuPage = 1;
    showTab(1);
}

void frmNikka::FrmUnload(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    // Asks the first open page and returns with its answer. With no page open pCancel keeps the
    // value it came with, so the caller sets it to 0 beforehand.
    for (int16_t i = 0; i < 6; ++i) {
        NikkaTabWindow* w = m_tabs[size_t(i)];
        if (!w) continue;
        int16_t cancel = 0;
        w->FrmUnload(cancel);
        if (cancel == 1) {
            pCancel = 1;
            return;
        }
        pCancel = 0;
        // If the page has already raised ULoadForm its slot is empty and this call does nothing.
        onTabUnloaded(i);
        return;
    }
}

void frmNikka::closeEvent(QCloseEvent* event)
{
    // A window that was not loaded has no place or tab worth storing and closes without asking.
    if (!m_loaded) {
        event->accept();
        return;
    }
    int16_t cancel = 0;
    FrmUnload(cancel);
    if (cancel == 1) {
        event->ignore();
        return;
    }
    // The place is stored in twips under the section that Load reads: 100 pixels at 15 twips are
    // written as 1500.
    const QString ini = basIniIO::FncIniPath(1);
    common::basApi::SubWriteIni(QStringLiteral("Nikka"), QStringLiteral("Top"),
                                QString::number(int(y() * common::basFrmDisp::TwipsPerPixelY())),
                                ini);
    common::basApi::SubWriteIni(QStringLiteral("Nikka"), QStringLiteral("Left"),
                                QString::number(int(x() * common::basFrmDisp::TwipsPerPixelX())),
                                ini);
    basIniIO::SubSaveCardTab(QStringLiteral("Nikka"), m_curTab);
    hide();
    m_kojin = -1;
    // The end of the program runs while the window still counts as loaded; ULoadForm follows when
    // everything is settled.
    SubAppEnd();
    m_loaded = false;
    event->accept();
    emit ULoadForm();
}

void frmNikka::SubAppEnd()
{
    // The databases are closed after the dialogs and windows, which may still use them. A tab
    // switch, another open window or a cancelled close stops the end before that point.
    if (nikka().TabSwitching == 1) return;
    if (NikkaWindows().COUNT() > 0) return;
    NikkaDialogs().AllClose(QString());
    NikkaWindows().AllClose(QString());
    if (NikkaWindows().cancelflag() == -1) return;
    for (int16_t kind : {104, 213, 205}) basMDBIoOrb::FncDBClose(kind);
    nikkaHooks().operateEnd();
}

void frmNikka::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (isMinimized()) return;
    // The background starts below the column picture, measured in twips: 381 pixels at 15 give
    // 5715. Hidden pictures keep their size, so the first serves whichever tab is chosen.
    const auto top = int16_t(imgMainTab1[0]->height() * common::basFrmDisp::TwipsPerPixelY());
    common::basFrmDisp::SubDrawMainTabBase(picMainTab, top, imgMainTab2[0], imgMainTab2[1]);
}

bool frmNikka::eventFilter(QObject* watched, QEvent* event)
{
    // The column gets its new height from the layout in an event of its own, so the background is
    // drawn again here as well as in resizeEvent.
    if (watched == picMainTab && event->type() == QEvent::Resize) {
        common::basFrmDisp::SubDrawMainTabBase(
            picMainTab, int16_t(common::basFrmDisp::ControlHeight(imgMainTab1[0])), imgMainTab2[0],
            imgMainTab2[1]);
        picMainTab->update();
    }
    // Hiding counts like closing, so a calendar put out of sight no longer opens the diary without
    // a password.
    if (watched == m_kojinWindow &&
        (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        m_kojin = -1;
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton) {
            for (int16_t i = 0; i < 6; ++i) {
                // A release of the left button on the picture or the icon counts as a click on
                // that tab. Returning true keeps the label from handling it too.
                if (watched == imgMainTab1[size_t(i)] || watched == ImgMainTabIcon[size_t(i)]) {
                    tabClicked(i);
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace dailylog
