/*
 * Draws biorhythm charts of up to six people for one chosen month, on screen and on paper. The
 * constructor builds the widgets and connections; the first show loads the six slots from the ini
 * file or the family registry, then places and draws the charts. Grid edits go into the slots, and
 * from there into a chart's picture, which screen and printer both take. Shown slots fill the
 * chart boxes from the front without gaps, so a box number is not a slot number. Boxes must be
 * placed before drawing, since a picture is made at its box's size.
 */
#include "dailylog/bio/frmBio.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/bio/BioPrint.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/TargetError.h"
#include "platform/probehook/PictureDrawing.h"
#include "platform/text/Cp932.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace dailylog::bio {
namespace {

using platform::flexgrid::FlexGrid;
namespace mb = common::basModalShow;

// U+2460 is "①", so i from 0 to 5 gives "①" to "⑥". The same text heads the grid row and is the
// slot's key in the ini file, so changing it would lose the stored slots.
QString slotKey(int i) { return QString(QChar(0x2460 + i)); }

// A serial of 0 stands for a slot without a birth date and leaves the cell empty; 25569 gives
// "1970/01/01".
QString dateText(int32_t serial)
{
    return serial > 0 ? platform::vb::dateFromSerial(serial).toString(QStringLiteral("yyyy/MM/dd"))
                      : QString();
}

// 1800 twips, the smallest a chart box becomes.
constexpr int kMinBox = 120;

}  // namespace

// Copies the picture made by drawBox at its own size, without scaling. A box given another size
// therefore needs a new drawBox, or the picture is cut or leaves a part bare.
void BioChartBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Before the first drawBox there is no picture, and the box is plain white.
    if (image.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(0, 0, image);
}

// Builds widgets and connections and sets the grid's headings, but reads no slot: month, slots and
// charts wait for the first showEvent, when the sizes of the boxes can be known.
frmBio::frmBio(QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(QStringLiteral("frmBio"));
    setWindowTitle(QStringLiteral("バイオリズム"));
    // The view fills the page beside the main window's tab column: its parts sit close, as
    // placed for that page, so two rows of charts fit under the name grid.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(3);
    buildMenus();
    root->setMenuBar(m_menuBar);

    // The daily log's skinned tool strip across the view, the skin tiled below it.
    auto* tool = new NikkaToolStrip(
        {{ToolPicture::Print, QStringLiteral("印刷"), QStringLiteral("imgToolIcon_0")},
         {ToolPicture::Help, QStringLiteral("ヘルプ"), QStringLiteral("imgToolIcon_1")},
         {ToolPicture::End, QStringLiteral("終了"), QStringLiteral("imgToolIcon_2")}},
        this);
    // The icons come in the order of the list above, so 0 prints, 1 opens the help and 2 ends.
    for (size_t i = 0; i < imgToolIcon.size(); ++i) imgToolIcon[i] = tool->icons()[int(i)];
    root->addWidget(tool);
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmBio::SubShowPrint);
    connect(imgToolIcon[1], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[2], &QToolButton::clicked, this, &frmBio::SubExit);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    grdName = new FlexGrid(this);
    grdName->setObjectName(QStringLiteral("grdName"));
    grdName->setFixedSize(300, 124);
    top->addWidget(grdName, 0, Qt::AlignTop);
    // The family picker's button stands over the name column's heading, right of its caption.
    cmdSelect = new QPushButton(QStringLiteral("名前"), grdName);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    // The twips are turned to pixels at fifteen each: 2070 / 15 = 138 from the left and 690 / 15 =
    // 46 wide, so the button ends at 184.
    cmdSelect->setGeometry(2070 / 15, 0, 690 / 15, 18);
    grdName->installEventFilter(this);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Shape1"));
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(QColor(0xD7, 0xF8, 0xFF)));
    auto* pl = new QGridLayout(panel);
    pl->addWidget(new QLabel(QStringLiteral("バイオリズムを表示する月を指定します"), panel), 0, 0,
                  1, 6);
    QFont bold = font();
    bold.setBold(true);
    auto navButton = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, panel);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(28);
        return b;
    };
    auto navLabel = [&](const char* name) {
        auto* l = new QLabel(panel);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        // Without the background being filled, the label would let the panel's colour through and
        // its white palette would not show.
        l->setAutoFillBackground(true);
        l->setPalette(QPalette(Qt::black, Qt::white));
        return l;
    };
    cmdYear[0] = navButton("cmdYear_0", QStringLiteral("<"));
    lblDate[0] = navLabel("lblDate_0");
    cmdYear[1] = navButton("cmdYear_1", QStringLiteral(">"));
    cmdMonth[0] = navButton("cmdMonth_0", QStringLiteral("<"));
    lblDate[1] = navLabel("lblDate_1");
    cmdMonth[1] = navButton("cmdMonth_1", QStringLiteral(">"));
    pl->addWidget(cmdYear[0], 1, 0);
    pl->addWidget(lblDate[0], 1, 1);
    pl->addWidget(cmdYear[1], 1, 2);
    pl->addWidget(cmdMonth[0], 1, 3);
    pl->addWidget(lblDate[1], 1, 4);
    pl->addWidget(cmdMonth[1], 1, 5);
    cmdDateJump = new QPushButton(QStringLiteral("JUMP"), panel);
    cmdDateJump->setObjectName(QStringLiteral("cmdDateJump"));
    cmdDateJump->setFont(bold);
    cmdToday = new QPushButton(QStringLiteral("今月"), panel);
    cmdToday->setObjectName(QStringLiteral("cmdToday"));
    cmdToday->setFont(bold);
    pl->addWidget(cmdDateJump, 2, 1, 1, 2);
    pl->addWidget(cmdToday, 2, 3, 1, 2);
    top->addWidget(panel);
    lblPicture = new QLabel(this);
    lblPicture->setObjectName(QStringLiteral("lblPicture"));
    platform::probehook::showDrawnPicture(lblPicture, QSize(121, 55), SubLegendPaint);
    top->addWidget(lblPicture, 0, Qt::AlignTop);
    top->addStretch();
    root->addLayout(top);

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("picBioArea"));
    // 241 pixels each way: two boxes of the smallest size, 120, and one pixel between them.
    m_area->setMinimumSize(2 * kMinBox + 1, 2 * kMinBox + 1);
    root->addWidget(m_area, 1);
    // All six boxes are made at once and stay for the life of the view; SubBioLayout shows as many
    // from the front as there are shown slots.
    for (size_t k = 0; k < picBio.size(); ++k) {
        picBio[k] = new BioChartBox(m_area);
        picBio[k]->setObjectName(QStringLiteral("picBio_%1").arg(k));
        picBio[k]->hide();
    }
    ComFamily = new platform::familyctl::ComFamily(this);

    connect(cmdYear[0], &QPushButton::clicked, this, [this] {
        // The year button stops at 1900, while the month button below goes on past it: from
        // January 1900 it leads to December 1899.
        if (m_year > 1900) SubSetMonth(int16_t(m_year - 1), m_month);
    });
    connect(cmdYear[1], &QPushButton::clicked, this, [this] {
        if (m_year < 9999) SubSetMonth(int16_t(m_year + 1), m_month);
    });
    connect(cmdMonth[0], &QPushButton::clicked, this, [this] {
        if (m_month > 1)
            SubSetMonth(m_year, int16_t(m_month - 1));
        else if (m_year > 100)
            SubSetMonth(int16_t(m_year - 1), 12);
    });
    connect(cmdMonth[1], &QPushButton::clicked, this, [this] {
        // December 9999 is the last month: there neither branch applies and the press changes
        // nothing.
        if (m_month < 12)
            SubSetMonth(m_year, int16_t(m_month + 1));
        else if (m_year < 9999)
            SubSetMonth(int16_t(m_year + 1), 1);
    });
    connect(cmdToday, &QPushButton::clicked, this, [this] {
        const QDate t = QDate::currentDate();
        SubSetMonth(int16_t(t.year()), int16_t(t.month()));
    });
    connect(cmdDateJump, &QPushButton::clicked, this, &frmBio::onJump);
    connect(cmdSelect, &QPushButton::clicked, this, [this] {
        ComFamily->setComFolder(nikka().ComFolder());
        // The guard lives until FamilySelect returns. closeEvent and FrmUnload ask for the modal
        // flag and refuse to close the view while it is 1.
        mb::ModalFlagGuard busy;
        ComFamily->FamilySelect(window());
    });
    connect(ComFamily, &platform::familyctl::ComFamily::MemberPicked, this,
            &frmBio::onMemberPicked);

    // Columns 0 and 1 take no typing: the number is fixed, and the star is switched by a click
    // through toggleSlot.
    connect(grdName, &FlexGrid::BeforeEdit, this,
            [](int, int col, bool& cancel) { cancel = col < 2; });
    connect(grdName, &FlexGrid::AfterRowColChange, this, [this](int, int, int, int col) {
        // Names are typed through the input method, birth dates as digits.
        if (col == 2 || col == 3) common::basApi::SubImeMode(grdName, col == 2 ? 1 : 0);
        // Moving onto a name or a birth date opens its editor at once, after the input mode has
        // been set for it.
        if (col == 2 || col == 3) grdName->EditCell();
    });
    connect(grdName, &FlexGrid::Click, this, [this] {
        if (grdName->Col() == 1) toggleSlot(grdName->Row());
    });
    connect(grdName, &FlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        const QString text = grdName->EditText();
        if (col == 2) {
            // The limit is 20 bytes in code page 932, counted with the key about to be added: ten
            // full-width characters or twenty half-width ones. A key set to 0 is swallowed.
            // onAfterEdit cuts to the same length, for text that did not come key by key.
            if (platform::text::cp932Length(text + QChar(key)) > 20) key = 0;
        } else if (col == 3) {
            // Ten places, as "yyyy/mm/dd", a selection typed over counted out (a date shown in
            // full is typed over when selected). Every other key is taken as it is: what is no
            // number is told and stays for correcting, never dropped to make another date.
            const auto* line = qobject_cast<QLineEdit*>(grdName->EditWindow());
            // With "1970/02/03" wholly selected, 10 - 10 = 0 and the key is taken; with nothing
            // selected, 10 - 0 reaches the limit and it is dropped.
            const qsizetype over = line ? line->selectedText().size() : 0;
            if (text.size() - over >= 10) key = 0;
        }
    });
    // A birth date keeps its "/" form; its year, month and day read through the suite's number
    // reader: full-width digits (and "／") are taken, a part that can no longer become a number
    // is told at once naming the box, and the cell is not left while it holds one.
    connect(grdName, &FlexGrid::StartEdit, this, [this](int, int col) {
        auto* line = qobject_cast<QLineEdit*>(grdName->EditWindow());
        if (col != 3 || line == nullptr) return;
        // The last text and whether it still held are kept on the editor itself, so they belong to
        // this one edit and are set afresh when the next begins.
        line->setProperty("bioLast", line->text());
        line->setProperty("bioHolds", true);
        // textEdited comes from the user's own changes and not from setText, so writing the
        // converted text back below does not call this handler again.
        connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
            const QString last = line->property("bioLast").toString();
            // Growth by more than one character means a paste or an input method's commit: from ""
            // to "1970/2/3" is 8 at once, while a typed key adds 1.
            const bool atOnce = text.size() - last.size() > 1;
            int pos = line->cursorPosition();
            const QString converted = FncBirthInput(text, atOnce, &pos);
            if (converted != text) {
                line->setText(converted);
                // setText puts the cursor at the end, so the place worked out by FncBirthInput is
                // set again; otherwise typing in the middle of a date would jump to its end.
                line->setCursorPosition(pos);
            }
            line->setProperty("bioLast", converted);
            const bool holds = FncBirthOnTheWay(converted, atOnce);
            // Told on the step from holding to not holding, so further keys in a text already told
            // bring no second message until it has held again.
            if (!holds && line->property("bioHolds").toBool()) {
                QPointer<QLineEdit> edit = line;
                // The message box waits until the editor has finished handling this key. By then
                // the editor may have been deleted, which the QPointer shows; with the view itself
                // gone, the timer does not call at all.
                QTimer::singleShot(0, this, [this, edit] {
                    if (!edit.isNull()) tellNotADate();
                });
            }
            line->setProperty("bioHolds", holds);
        });
    });
    // A birth date that cannot be (31 February, month 0, a year to come) is told and the cell
    // stays in editing with what was typed: the slot keeps its date and its chart, where the
    // cell was emptied without a word or the day cut to the month's end.
    connect(grdName, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col != 3) return;
        const QString text = grdName->EditText();
        // Asked before the calendar check, so that letters in the date get the message about
        // numbers and not the one about an impossible date.
        if (!FncBirthIsNumbers(text)) {
            tellNotADate();
            cancel = true;
            return;
        }
        // Both results are thrown away: here the parse just decides whether the cell may be left,
        // and onAfterEdit parses again to store. A blank cell passes and so clears the birth date.
        int32_t serial = 0;
        QString shown;
        if (text.trimmed().isEmpty() ||
            FncParseBirth(text, QDate::currentDate().year(), serial, shown))
            return;
        mb::FncMsgBox(common::cards::msg::badDate(QStringLiteral("生年月日")), mb::vbExclamation,
                      window()->windowTitle());
        cancel = true;
    });
    connect(grdName, &FlexGrid::AfterEdit, this, &frmBio::onAfterEdit);
    SubGridSet();
}

// Covers a view deleted without having been closed: its slots are still saved and its name taken
// off the window list. After a finished closeEvent m_closed keeps this from running twice, and a
// view that was not shown has no loaded slots that could be written over the stored ones.
frmBio::~frmBio()
{
    if (!m_closed && m_started) {
        saveSlots();
        NikkaWindows().Remove(objectName());
    }
}

void frmBio::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    QMenu* data = m_menuBar->addMenu(QStringLiteral("バイオリズム"));
    data->setObjectName(QStringLiteral("mnuData"));
    QAction* print = data->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("mnuDataItem_0"));
    // The separator takes the place of item 1, which is why the next item is named mnuDataItem_2.
    data->addSeparator();
    QAction* exit = data->addAction(QStringLiteral("終了"));
    exit->setObjectName(QStringLiteral("mnuDataItem_2"));
    QMenu* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* h = help->addAction(QStringLiteral("ヘルプ"));
    h->setObjectName(QStringLiteral("mnuHelpItem_0"));
    connect(print, &QAction::triggered, this, &frmBio::SubShowPrint);
    connect(exit, &QAction::triggered, this, &frmBio::SubExit);
    connect(h, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
}

// Lays out one heading row and six slot rows. Grid row r belongs to slot r - 1, a shift that each
// method going between grid and slots has to make.
void frmBio::SubGridSet()
{
    grdName->setCols(4);
    grdName->setRows(7);
    grdName->setFixedRows(1);
    grdName->setFixedCols(1);
    grdName->setEditable(platform::flexgrid::flexEDKbdMouse);
    const std::array<const char*, 4> heads = {"No", "表示", "名前", "生年月日"};
    const std::array<int, 4> widths = {300, 500, 2050, 1100};
    for (int c = 0; c < 4; ++c) {
        grdName->setTextMatrix(0, c, QString::fromUtf8(heads[size_t(c)]));
        grdName->setColWidth(c, widths[size_t(c)]);
    }
    grdName->setColAlignment(1, platform::flexgrid::flexAlignCenterCenter);
    for (int r = 1; r <= 6; ++r) {
        grdName->setTextMatrix(r, 0, slotKey(r - 1));
        grdName->setCellForeColor(r, 1, QColor(0, 0, 255));
    }
    cmdSelect->raise();
}

// A filter runs before the grid has handled the event itself, so raising the button directly would
// come too early; the queued call runs afterwards. The event is passed on and not consumed.
bool frmBio::eventFilter(QObject* watched, QEvent* event)
{
    // The grid draws its fixed rows in views it raises over itself whenever it is shown or
    // sized: the button is raised again once the grid has done so.
    if (watched == grdName && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
        QMetaObject::invokeMethod(cmdSelect, &QWidget::raise, Qt::QueuedConnection);
    return NikkaTabWindow::eventFilter(watched, event);
}

// Fills the slots from one of two sources, chosen by the stored start flag: the ini file once the
// flag is set, before that the family registry. Both end in the same loop, which writes the grid
// and counts the shown slots.
void frmBio::loadSlots()
{
    // The loop below adds to this count, so it has to start from 0.
    m_showCount = 0;
    const QString ini = basIniIO::FncIniPath(1);
    if (basIniIO::FncGetBioStart() != 0) {
        for (int i = 0; i < 6; ++i)
            m_slots[size_t(i)] = FncParseSlot(common::basApi::FncGetIniStr(
                QStringLiteral("Bio"), slotKey(i), QStringLiteral(";;"), 256, ini));
    } else {
        QList<KazokuMember> members;
        // Without a registered hook the count is -1, and the slots stay empty just as with a
        // registry that gives nobody.
        const int32_t count =
            nikkaHooks().familyRead ? nikkaHooks().familyRead(nikka().ComFolder(), members) : -1;
        for (int i = 0; i < std::min<int>(6, int(members.size())) && count > 0; ++i) {
            const KazokuMember& m = members[i];
            // Each member taken over starts as shown. The registry's date is a number such as
            // 19700101, which becomes the serial 25569; 0, no date known, stays 0.
            m_slots[size_t(i)] = {
                QStringLiteral("1"), m.KazokuNm,
                m.BirthDate > 0 ? platform::vb::serialFromDate(platform::vb::fromYmd(m.BirthDate))
                                : 0};
        }
        // The flag is set when the registry gave at least one member. Otherwise it stays as it was
        // and the next opening asks the registry again.
        if (count > 0 && !members.isEmpty()) basIniIO::SubSaveBioStart();
    }
    for (int i = 0; i < 6; ++i) {
        const BioSlot& s = m_slots[size_t(i)];
        if (s.show == QLatin1String("1")) ++m_showCount;
        grdName->setTextMatrix(i + 1, 1,
                               s.show == QLatin1String("1") ? QStringLiteral("★") : QString());
        grdName->setTextMatrix(i + 1, 2, s.name);
        grdName->setTextMatrix(i + 1, 3, dateText(s.birth));
    }
    // At least one slot is shown at any time; toggleSlot keeps to the same rule. Without it
    // m_lastChart would become -1 and the chart area would be empty.
    if (m_showCount == 0) {
        m_slots[0].show = QStringLiteral("1");
        grdName->setTextMatrix(1, 1, QStringLiteral("★"));
        m_showCount = 1;
    }
    // The index of the last box in use, not a count: four shown slots give 3.
    m_lastChart = int16_t(m_showCount - 1);
}

// Writes all six slots, hidden ones too, so a name and date survive being hidden. A hidden slot
// with a birth date is written like ";次郎;25573": shown mark, name, serial.
void frmBio::saveSlots()
{
    const QString ini = basIniIO::FncIniPath(1);
    for (int i = 0; i < 6; ++i)
        common::basApi::SubWriteIni(QStringLiteral("Bio"), slotKey(i),
                                    FncSlotText(m_slots[size_t(i)]), ini);
}

void frmBio::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    common::cards::cardState().CardType = 214;
    // A tab can be shown many times, but slots and month are loaded once; a later show keeps the
    // month chosen and the edits made. The order counts: loadSlots sets m_lastChart, SubBioLayout
    // sizes that many boxes, and the drawing uses those sizes.
    if (!m_started) {
        m_started = true;
        loadSlots();
        const QDate today = QDate::currentDate();
        m_year = int16_t(today.year());
        m_month = int16_t(today.month());
        showLabels();
        SubBioLayout();
        SubBioDrawAll();
    }
}

// Before the first show there are neither slots nor a month to draw. Afterwards the boxes are
// placed first, so that each picture is made again at its new size.
void frmBio::resizeEvent(QResizeEvent* event)
{
    NikkaTabWindow::resizeEvent(event);
    if (!m_started || !isVisible()) return;
    SubBioLayout();
    SubBioDrawAll();
}

void frmBio::showLabels()
{
    lblDate[0]->setText(QString::number(m_year) + QStringLiteral("年"));
    // The month is padded with a space to two places: " 3月" beside "12月".
    lblDate[1]->setText((QStringLiteral("  ") + QString::number(m_month)).right(2) +
                        QStringLiteral("月"));
}

// Takes the month as given, without a range check: the buttons test their limits before calling.
// The number of charts does not change here, so drawing is enough and no new layout is needed.
void frmBio::SubSetMonth(int16_t year, int16_t month)
{
    m_year = year;
    m_month = month;
    showLabels();
    SubBioDrawAll();
}

// Shows the first m_lastChart + 1 boxes and hides the rest. In an area of 600 by 400, two charts
// stand one above the other, the second starting at 200; from the third on, a further column
// opens.
void frmBio::SubBioLayout()
{
    // The area's size is known once the layout has run.
    if (QLayout* l = layout()) l->activate();
    const int count = m_lastChart + 1;
    for (int k = 0; k < 6; ++k) {
        if (k >= count) {
            picBio[size_t(k)]->hide();
            continue;
        }
        const QRect r = FncBoxRect(k, count, m_area->width(), m_area->height(), kMinBox);
        picBio[size_t(k)]->setGeometry(r);
        picBio[size_t(k)]->show();
    }
}

// i runs over the slots and k over the boxes, and k moves on for shown slots alone: with slots 0,
// 2 and 5 shown, they go into boxes 0, 1 and 2. The date is taken once so that all charts agree on
// today.
void frmBio::SubBioDrawAll()
{
    int k = 0;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < 6 && k < 6; ++i) {
        if (m_slots[size_t(i)].show != QLatin1String("1")) continue;
        drawBox(picBio[size_t(k++)], i, today);
    }
}

// Paints the slot into an off-screen picture that paintEvent and the print then use. The drawing
// is also kept for later, so it captures copies of slot, month and date instead of reading the
// members, which may have changed by then.
void frmBio::drawBox(BioChartBox* box, int i, const QDate& today)
{
    const BioSlot slot = m_slots[size_t(i)];
    const int16_t year = m_year, month = m_month;
    const auto draw = [i, slot, year, month, today](QPainter& p, const QSize& size) {
        p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        SubBioPaint(p, size, i, slot, year, month, today);
    };
    // A box without width or height would give a null image, on which no painter can start; hence
    // at least one pixel each way.
    QImage image(box->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    {
        // The painter ends with this block, before the picture is handed to the box.
        QPainter p(&image);
        draw(p, image.size());
    }
    box->image = image;
    // The check of what a person sees reads the chart's labels by drawing it once more.
    platform::probehook::keepPictureDrawing(box, draw, [box] { return box->image.rect(); });
    box->update();
}

// Redraws one chart after its name or date changed. The box is found by counting the shown slots
// up to and including i, starting at -1: with slots 0, 2 and 5 shown, slot 2 gives -1 + 1 + 0 + 1
// = box 1.
void frmBio::redrawSlot(int i)
{
    // A hidden slot has no box; without this check the count would lead to the chart of a shown
    // slot before it.
    if (m_slots[size_t(i)].show != QLatin1String("1")) return;
    int k = -1;
    for (int j = 0; j <= i; ++j) k += m_slots[size_t(j)].show == QLatin1String("1") ? 1 : 0;
    drawBox(picBio[size_t(k)], i, QDate::currentDate());
}

void frmBio::toggleSlot(int row)
{
    if (row < 1 || row > 6) return;
    BioSlot& s = m_slots[size_t(row - 1)];
    const bool shown = s.show == QLatin1String("1");
    // The last shown slot cannot be hidden.
    if (shown && m_showCount <= 1) return;
    // Hiding stores an empty mark while an unused slot reads as "0"; both count as hidden, since
    // every test is against "1".
    s.show = shown ? QString() : QStringLiteral("1");
    grdName->setTextMatrix(row, 1, shown ? QString() : QStringLiteral("★"));
    m_showCount = int16_t(m_showCount + (shown ? -1 : 1));
    int n = 0;
    for (const BioSlot& x : m_slots) n += x.show == QLatin1String("1") ? 1 : 0;
    // One slot more or less moves the charts after it to other boxes and changes the boxes' sizes,
    // so all are placed and drawn again.
    if (n != m_lastChart + 1) {
        m_lastChart = int16_t(n - 1);
        SubBioLayout();
        SubBioDrawAll();
    }
}

// Carries a finished cell edit into the slot. The cell is rewritten in its final form, and the
// chart is redrawn when the value really changed.
void frmBio::onAfterEdit(int row, int col)
{
    if (row < 1 || row > 6) return;
    BioSlot& s = m_slots[size_t(row - 1)];
    if (col == 2) {
        const QString name = platform::text::cutCp932(grdName->TextMatrix(row, 2), 20);
        grdName->setTextMatrix(row, 2, name);
        if (name != s.name) {
            s.name = name;
            redrawSlot(row - 1);
        }
    } else if (col == 3) {
        int32_t serial = 0;
        QString shown;
        // "1970/2/3" comes back as "1970/02/03" and a year alone, "1970", as "1970/01/01". A blank
        // cell gives serial 0 and empty text.
        FncParseBirth(grdName->TextMatrix(row, 3), QDate::currentDate().year(), serial, shown);
        grdName->setTextMatrix(row, 3, shown);
        if (serial != s.birth) {
            s.birth = serial;
            redrawSlot(row - 1);
        }
    }
}

void frmBio::tellNotADate()
{
    mb::FncMsgBox(platform::text::notANumberMessage(QStringLiteral("生年月日")), mb::vbExclamation,
                  window()->windowTitle());
}

// Puts a picked family member into the grid's current row. Every check comes before the first
// write, so a member whose birth date cannot be used changes neither the name nor the date of the
// slot.
void frmBio::onMemberPicked(int32_t, const QString& name, int16_t, int32_t birthDate)
{
    // Column 0 is one that opens no editor, so the cells written below are not being typed in.
    grdName->setCol(0);
    const int row = grdName->Row();
    if (row < 1 || row > 6) return;
    // The date comes as one number: 19700105 gives 1970, then 197001 % 100 = 1, then 5.
    const int y = birthDate / 10000, m = birthDate / 100 % 100, d = birthDate % 100;
    if (y < 1800 || y > QDate::currentDate().year()) return;
    const QDate date(y, m, d);
    if (!date.isValid()) return;
    grdName->setTextMatrix(row, 2, name);
    grdName->setTextMatrix(row, 3, QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(d));
    // Text set by code does not go through onAfterEdit's path here, so the slot is filled by hand
    // to match the grid.
    BioSlot& s = m_slots[size_t(row - 1)];
    s.name = name;
    s.birth = platform::vb::serialFromDate(date);
    redrawSlot(row - 1);
}

void frmBio::onJump()
{
    frmDateJump dlg(window());
    dlg.ProSyurui(0);
    // The dialog takes a full date, so the month on view is given as its first day.
    dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(m_year, m_month, 1)));
    dlg.ProTitle(QStringLiteral("表示したい月を指定してください"));
    dlg.ProWinTitle(QStringLiteral("JUMP"));
    // Connected before exec, since the chosen month arrives by signal while the dialog is still
    // running.
    connect(&dlg, &frmDateJump::JumpDate, this,
            [this](int year, int month) { SubSetMonth(int16_t(year), int16_t(month)); });
    mb::ModalFlagGuard busy;
    dlg.exec();
}

void frmBio::SubShowPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // One print dialog at a time: a second call brings the open one forward. m_print turns null by
    // itself when the dialog is deleted on closing, and the next call then makes a new one.
    if (m_print) {
        m_print->raise();
        return;
    }
    auto* dlg = new common::cards::frmPrint(window());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ProTitle(QStringLiteral("バイオリズムを印刷します"));
    dlg->ProPrintMukiFlg(1);
    // Hands the dialog this view as the owner whose FncPrStart does the printing.
    dlg->SubSetForm(this);
    m_print = dlg;
    dlg->show();
}

// Prints the pictures as last drawn, in box order, together with the month on view; nothing is
// painted anew for the paper.
bool frmBio::FncPrStart(int16_t)
{
    QList<QImage> charts;
    for (int k = 0; k <= m_lastChart; ++k) charts << picBio[size_t(k)]->image;
    try {
        return FncBioPrint(charts, m_year, m_month);
    } catch (const platform::printer::TargetError& e) {
        // The printer refused a step: the run ends with the printer's own words.
        mb::FncMsgBox(QString::fromStdString(e.what()), mb::vbOKOnly, QString());
        return false;
    }
}

// As a page inside the main window, ending means closing that window; standing alone, window() is
// the view itself and it closes directly.
void frmBio::SubExit()
{
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

// Answers through pCancel, 1 meaning the view stays. The result is read from m_closed, which
// closeEvent sets once it has gone through.
void frmBio::FrmUnload(int16_t& pCancel)
{
    if (mb::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_closed ? 0 : 1;
}

void frmBio::closeEvent(QCloseEvent* event)
{
    // A second close after a finished one does nothing, so the slots are not saved again and
    // ULoadForm is not sent twice.
    if (m_closed) return;
    if (mb::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    // An open cell editor loses the focus to the grid before the slots are written, so that an
    // edit ended by this is already in them.
    if (grdName->isEditing()) grdName->setFocus();
    if (m_started) {
        common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("Bio"), basIniIO::FncIniPath(1));
        saveSlots();
    }
    // Set before the dialogs are closed and the signal goes out, so that a close coming back from
    // any of these returns at the top.
    m_closed = true;
    NikkaDialogs().AllClose(objectName());
    NikkaWindows().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

}  // namespace dailylog::bio
