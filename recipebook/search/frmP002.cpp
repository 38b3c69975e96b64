/*
 * Builds a number as text from buttons, two clickable key grids and the keyboard, then checks it,
 * converts it and reports it to the owner by signal. All three routes end in SubKeyInput(), which
 * edits the label whose text is the entry. The keys that finish an entry go on through handOver()
 * and FncNumCheck() to CmdClick. The option and the starting text are stored first and applied
 * once by ensureLoaded(), which runs before the controls are used.
 */
#include "recipebook/search/frmP002.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include "common/text/basMoji.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/basSuji.h"
#include "recipebook/search/SearchLayout.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

namespace {

using platform::flexgrid::FlexGrid;

// Limit in characters for the digit, point, slash and SP keys; the fraction keys append without
// consulting it.
constexpr int kMaxTyped = 10;
constexpr int kMaxDenominator = 10;
const QColor kPadBack(0xFF, 0xFF, 0xC0);  // &H00C0FFFF&

// Places of the controls, in twips.
constexpr int kFracLeft = 2520;
constexpr int kFracWidth = 1755;
constexpr int kGridTop = 480;
constexpr int kGridHeight = 1635;
// Right edge of the keys 4 to 6, so it must follow the left and width given for them in the
// constructor's table.
constexpr int kKeyMinusRight = 2520 + 615;
// 480 + 1635 + 90 = 2205 twips. The grids end at 2115, and so does the lowest key at 1740 + 375.
constexpr int kClientHeight = kGridTop + kGridHeight + 90;

// Twelve texts, three to a row: text i goes to row i / 3, column i % 3, so the slash at index 11
// lands in cell (3, 2), which keyPreview() looks at.
const QString kNumberKeys = QStringLiteral("7,8,9,4,5,6,1,2,3,0,.,/");
// Serves twice: it fills the second grid and tells SubKeyInput() which texts are fraction keys.
const QString kFractionKeys = QStringLiteral("1/2,1/8,2/5,1/3,1/10,3/5,1/4,2/3,1/6,1/5,3/4,5/6");

int countOf(const QString& text, QChar c) { return int(text.count(c)); }

}  // namespace

// Builds the controls alike for every option. Visibility, window width and cell texts wait for
// SubFormLayout(), because the option arrives after construction.
frmP002::frmP002(QWidget* owner) : NumberPadWindow(owner)
{
    setObjectName(QStringLiteral("frmP002"));
    // close() then only hides the pad, so the object keeps its loaded state for the next showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A tool window: a fixed frame without minimise and maximise boxes, kept out of the task
    // bar and above its owner.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(msg::kNumpadCaption);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPadBack);
    setPalette(pal);
    setAutoFillBackground(true);

    lblNumber = new QLabel(this);
    lblNumber->setObjectName(QStringLiteral("lblNumber"));
    lblNumber->setFrameShape(QFrame::Box);
    lblNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNumber->setTextFormat(Qt::PlainText);
    QPalette white = lblNumber->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblNumber->setPalette(white);
    lblNumber->setAutoFillBackground(true);
    searchui::placeTwips(lblNumber, 60, 90, 1695, 270);

    chkBunsu = new QCheckBox(QStringLiteral("分数"), this);
    chkBunsu->setObjectName(QStringLiteral("chkBunsu"));
    // Ticked before toggled is connected, so this call does not resize the window.
    chkBunsu->setChecked(true);
    searchui::placeTwips(chkBunsu, 1800, 90, 735, 270);

    auto makeGrid = [this](const char* name, int left) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setRows(4);
        g->setCols(3);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab leaves the keys for the next control instead of stepping through them.
        g->setTabKeyNavigation(false);
        searchui::placeTwips(g, left, kGridTop, kFracWidth, kGridHeight);
        return g;
    };
    grdNum = makeGrid("grdNum", 60);

    // The index is how other code finds a key: SubFormLayout() switches 2, 4, 5 and 6, and 3 takes
    // the focus after a digit. The caption is also the command text given to SubKeyInput(), so
    // changing one here means changing its branch there.
    static const char* const captions[] = {"AC", "SP", "吸収", "入力", "－", "Tr", "(0)"};
    static const int places[][4] = {{1860, 480, 615, 375},  {1860, 900, 615, 375},
                                    {1860, 1320, 615, 375}, {1860, 1740, 615, 375},
                                    {2520, 480, 615, 360},  {2520, 900, 615, 375},
                                    {2520, 1320, 615, 375}};
    for (size_t i = 0; i < cmdComand.size(); ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdComand_%1").arg(i));
        b->setAutoDefault(false);
        searchui::placeTwips(b, places[i][0], places[i][1], places[i][2], places[i][3]);
        connect(b, &QPushButton::clicked, this, [this, b] { SubKeyInput(b->text()); });
        cmdComand[i] = b;
    }
    // Made after the keys "－", "Tr" and "(0)", so that it covers them where both are shown.
    grdBunsu = makeGrid("grdBunsu", kFracLeft);

    connect(grdNum, &FlexGrid::Click, this, &frmP002::onNumberClick);
    connect(grdBunsu, &FlexGrid::Click, this, &frmP002::onFractionClick);
    connect(chkBunsu, &QCheckBox::toggled, this, &frmP002::onBunsuToggled);

    // The window sees every key before its controls do.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    // The window filters itself as well, for keys delivered while no control has the focus. The
    // loop above reaches only children that exist by now, so a control added later needs its own
    // filter.
    installEventFilter(this);
}

frmP002::~frmP002() = default;

void frmP002::ProOpt(int16_t option)
{
    if (!m_loaded) m_option = option;
}

void frmP002::ProInitNum(const QString& text)
{
    if (!m_loaded) m_initText = text;
}

void frmP002::ProSelcolor(const QColor& color)
{
    // Loading puts the button face here; a colour given before that is not kept.
    m_selColor = color;
}

void frmP002::SubFrmUnload() { close(); }

void frmP002::SubRequestInput()
{
    // Loading first puts the starting text into the label, so a pad that was never shown can still
    // hand it over.
    ensureLoaded();
    SubKeyInput(QStringLiteral("入力"));
}

QString frmP002::display()
{
    ensureLoaded();
    return lblNumber->text();
}

void frmP002::showEvent(QShowEvent* event)
{
    ensureLoaded();
    RyoriChildWindow::showEvent(event);
}

void frmP002::ensureLoaded()
{
    if (m_loaded) return;
    // Raised before the layout runs, so a call that comes back here meanwhile returns at once.
    m_loaded = true;
    m_selColor = palette().color(QPalette::Button);
    SubFormLayout();
}

void frmP002::SubFormLayout()
{
    // Width in twips by option: 2520 + 50 = 2570 by default, 2520 + 1755 + 100 = 4375 with the
    // fraction grid, 3135 + 100 = 3235 with the right-hand keys.
    int width = kFracLeft + 50;
    bool fractionGrid = false;
    bool slashCell = false;
    switch (m_option) {
        case 2:
            width = kFracLeft + kFracWidth + 100;
            fractionGrid = true;
            slashCell = true;
            chkBunsu->setVisible(true);
            chkBunsu->setChecked(true);
            break;
        case 4:
            cmdComand[2]->setEnabled(true);
            break;
        case 6:
            width = kKeyMinusRight + 100;
            cmdComand[4]->setEnabled(true);
            cmdComand[5]->setEnabled(false);
            cmdComand[6]->setEnabled(false);
            break;
        default:
            break;
    }
    if (m_option != 2) chkBunsu->setVisible(false);
    if (m_option != 4) cmdComand[2]->setEnabled(false);
    grdBunsu->setVisible(fractionGrid);
    const bool keysRight = m_option == 6;
    // Keys 4 to 6 lie in the same place as the fraction grid; option 6 shows the keys and option 2
    // the grid, so the two do not appear together.
    for (size_t i = 4; i < cmdComand.size(); ++i) cmdComand[i]->setVisible(keysRight);
    setFixedSize(common::ui::twipsRect(0, 0, width, kClientHeight).size());

    // Cells share the grid evenly, less an allowance for the grid lines.
    for (FlexGrid* g : {grdNum, grdBunsu}) {
        // (1755 - 45) / 3 = 570 twips across and (1635 - 45) / 4 = 397 down, the half twip being
        // dropped.
        for (int c = 0; c < 3; ++c) {
            g->setColWidth(c, (kFracWidth - 45) / 3);
            g->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
        }
        for (int r = 0; r < 4; ++r) g->setRowHeight(r, (kGridHeight - 45) / 4);
    }
    const QStringList numbers = kNumberKeys.split(QLatin1Char(','));
    const QStringList fractions = kFractionKeys.split(QLatin1Char(','));
    for (int i = 0; i < 12; ++i) {
        grdNum->setTextMatrix(i / 3, i % 3, numbers.value(i));
        grdBunsu->setTextMatrix(i / 3, i % 3, fractions.value(i));
    }
    // The blank cell is what takes the slash away from the user: onNumberClick() skips empty cells
    // and keyPreview() compares this cell's text, so mouse and keyboard both follow this line.
    if (!slashCell) grdNum->setTextMatrix(3, 2, QString());
    for (FlexGrid* g : {grdNum, grdBunsu}) setGridHighlight(g, false);
    lblNumber->setText(m_initText);
}

void frmP002::onBunsuToggled(bool checked)
{
    // The same two widths as in SubFormLayout(). Unticking narrows the window over the fraction
    // grid instead of hiding the grid.
    const int width = checked ? kFracLeft + kFracWidth + 100 : kFracLeft + 50;
    setFixedSize(common::ui::twipsRect(0, 0, width, kClientHeight).size());
}

void frmP002::setDisplay(const QString& text) { lblNumber->setText(text); }

// Keys are told apart by their text, which lets buttons, cells and keyboard share one path. A text
// that matches no branch changes nothing.
void frmP002::SubKeyInput(const QString& key)
{
    ensureLoaded();
    const QString shown = lblNumber->text();
    const QString trimmed = platform::vb::Trim(shown);
    // Measured on the untrimmed text, so blanks count towards the limit, while the tests for a
    // point or slash use the trimmed one.
    const int length = int(shown.size());

    // The size test leaves "1/2" and "1/10", which also start with a digit, to the fraction
    // branch, and keeps key[0] from being read on an empty key.
    if (key.size() == 1 && key[0] >= QLatin1Char('0') && key[0] <= QLatin1Char('9')) {
        if (length < kMaxTyped) setDisplay(shown + key);
        // Takes the focus off the grids, whose highlight then falls back to the button face.
        cmdComand[3]->setFocus();
    } else if (key == QLatin1String(".")) {
        if (length < kMaxTyped && !trimmed.contains(QLatin1Char('.'))) setDisplay(shown + key);
        cmdComand[3]->setFocus();
    } else if (key == QLatin1String("/")) {
        if (length < kMaxTyped && !trimmed.contains(QLatin1Char('/'))) setDisplay(shown + key);
    } else if (key == QLatin1String("SP")) {
        if (length < kMaxTyped) setDisplay(shown + QLatin1Char(' '));
    } else if (key == QLatin1String("BS")) {
        // The last character gives way to one blank, not to an empty text; FncNumCheck() trims it,
        // so it still counts as a blank entry.
        setDisplay(length > 1 ? shown.left(length - 1) : QStringLiteral(" "));
    } else if (key == QLatin1String("AC")) {
        setDisplay(QString());
    } else if (key == QStringLiteral("入力")) {
        handOver(1);
    } else if (key == QStringLiteral("吸収")) {
        handOver(2);
    } else if (key == QStringLiteral("－")) {
        // This key skips the number check. The owner receives kind 1, as for 入力, with value 0, and
        // can tell the two apart by the text "－". The label holds that text while the signal runs,
        // so display() agrees with it.
        setDisplay(key);
        int16_t kind = 1, fraction = 0;
        QString text = key;
        float value = 0;
        emit CmdClick(kind, text, value, fraction);
        setDisplay(QString());
    } else if (kFractionKeys.split(QLatin1Char(',')).contains(key)) {
        // A whole number in front makes a mixed number: "2" then "1/2" gives "2 1/2". An entry
        // that already has a slash or a point cannot take a fraction and is replaced: "1.5" then
        // "1/2" gives "1/2".
        if (!trimmed.contains(QLatin1Char('/')) && !trimmed.contains(QLatin1Char('.')))
            setDisplay(shown + QLatin1Char(' ') + key);
        else
            setDisplay(key);
    }
}

// kind tells the owner which key ended the entry: 1 for 入力, 2 for 吸収. The display is emptied
// whether the check passes or fails, so after a message the user starts afresh.
void frmP002::handOver(int16_t kind)
{
    QString text = lblNumber->text();
    float value = 0;
    int16_t fraction = 0;
    QString message;
    if (FncNumCheck(text, value, fraction, message)) {
        emit CmdClick(kind, text, value, fraction);
    } else {
        common::basModalShow::FncMsgBox(message, common::basModalShow::vbExclamation,
                                        msg::kMessageTitle);
    }
    // The pad may have been hidden by the owner's handler; it is never deleted there.
    setDisplay(QString());
}

// Counts the separators to reject shapes that form no number, and converts afterwards. "2 1/2" has
// one blank and one slash and goes on; "2 5" has a blank without a slash and "1/2/3" has two
// slashes, so both fail. fraction becomes 1 only for an accepted entry with a slash.
bool frmP002::FncNumCheck(const QString& text, float& value, int16_t& fraction, QString& message)
{
    value = 0;
    fraction = 0;
    message.clear();
    const QString t = platform::vb::Trim(text);
    if (t.isEmpty()) return true;

    const int slashes = countOf(t, QLatin1Char('/'));
    const int points = countOf(t, QLatin1Char('.'));
    const int blanks = countOf(t, QLatin1Char(' '));
    // A position of 1 means that the slash comes first, with no numerator. FncMidB() below starts
    // from the same position, so both calls must count in the same unit.
    const int slashAt = common::basMoji::FncInStrB(t, QStringLiteral("/"));
    if (slashes >= 2 || points >= 2 || (slashes > 0 && points > 0) ||
        (blanks > 0 && slashes == 0) || slashAt == 1) {
        message = msg::kNumpadBadValue;
        return false;
    }
    if (slashes == 0) {
        value = basSuji::FncFractionValue(t);
        return true;
    }
    const double denominator =
        platform::vb::Val(common::basMoji::FncMidB(t, slashAt + 1, common::basMoji::FncLenB(t)));
    // "3/0" is refused here, before FncFractionValue() sees it; a denominator of 10 passes and 11
    // does not. The message takes its number from the same constant, so the two stay in step.
    if (!(denominator > 0) || denominator > kMaxDenominator) {
        message = msg::kNumpadDenominatorHead + QString::number(kMaxDenominator) +
                  msg::kNumpadDenominatorTail;
        return false;
    }
    fraction = 1;
    value = basSuji::FncFractionValue(t);
    return true;
}

void frmP002::onNumberClick()
{
    const int r = grdNum->MouseRow(), c = grdNum->MouseCol();
    if (r < 0 || c < 0 || r >= 4 || c >= 3) return;
    const QString key = grdNum->TextMatrix(r, c);
    if (!key.isEmpty()) SubKeyInput(key);
}

void frmP002::onFractionClick()
{
    const int r = grdBunsu->MouseRow(), c = grdBunsu->MouseCol();
    if (r < 0 || c < 0 || r >= 4 || c >= 3) return;
    const QString key = grdBunsu->TextMatrix(r, c);
    if (!key.isEmpty()) SubKeyInput(key);
}

void frmP002::setGridHighlight(FlexGrid* grid, bool focused)
{
    QPalette pal = grid->palette();
    // The colour is read at each focus change, so one set by ProSelcolor() shows the next time a
    // grid gains the focus.
    const QColor color = focused ? m_selColor : palette().color(QPalette::Button);
    pal.setColor(QPalette::Active, QPalette::Highlight, color);
    pal.setColor(QPalette::Inactive, QPalette::Highlight, color);
    pal.setColor(QPalette::HighlightedText, palette().color(QPalette::ButtonText));
    grid->setPalette(pal);
}

// Returns true when the key is used up and must not reach the control that has the focus.
bool frmP002::keyPreview(int key, const QString& text)
{
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            SubKeyInput(QStringLiteral("入力"));
            return true;
        case Qt::Key_Backspace:
            SubKeyInput(QStringLiteral("BS"));
            return true;
        case Qt::Key_Escape:
            SubKeyInput(QStringLiteral("AC"));
            return true;
        default:
            break;
    }
    // Keys without a text, such as the arrows, and control characters, such as Tab, go on to the
    // control, so the focus can still be moved.
    if (text.isEmpty() || text[0] < QLatin1Char(' ')) return false;
    const QChar c = text[0];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        SubKeyInput(QString(c));
    else if (c == QLatin1Char('.'))
        SubKeyInput(QStringLiteral("."));
    else if (c == QLatin1Char('/') && grdNum->TextMatrix(3, 2) == QLatin1String("/"))
        SubKeyInput(QStringLiteral("/"));
    // Every character key is consumed, handled or not, so none reaches a control of the pad.
    return true;
}

bool frmP002::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (keyPreview(key->key(), key->text())) return true;
            break;
        }
        // Focus events are only observed: they pass on to the base filter, and the grid still
        // handles them itself.
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (watched == grdNum || watched == grdBunsu)
                setGridHighlight(static_cast<FlexGrid*>(watched), event->type() == QEvent::FocusIn);
            break;
        default:
            break;
    }
    return RyoriChildWindow::eventFilter(watched, event);
}

}  // namespace recipebook
