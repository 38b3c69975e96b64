/*
 * Lets the user mark which family members eat which of five meals, add a number of other eaters,
 * and store the result. The upper grid has one row for each member, the lower one the others'
 * numbers and the totals. SubNinLoad fills both from the family data and the store, clicks and
 * edits change the cells, and fromGrids reads them back for FncNinSave. The grids thus hold the
 * working state, with m_members tying rows to member codes and m_changed recording unsaved edits.
 * Meals are numbered 1 to 5 throughout, matching the grid columns.
 */
#include "recipebook/menutable/frmS002.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/cards/CardsData.h"
#include "common/db/clsDBIO.h"
#include "common/text/NumberBox.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook::menutable {

namespace mb = common::basModalShow;
using common::ui::twipsRect;
using platform::flexgrid::FlexGrid;

namespace {
// A meal cell holds exactly this mark or nothing. The click toggle and fromGrids compare with it
// while SubNinTotal counts non-empty cells, so a third kind of content would make the total and
// the saved set disagree.
const QString kMark = QStringLiteral("◎");
}

frmS002::frmS002(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmS002"));
    setWindowTitle(msg::kServingsCaption);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(twipsRect(0, 0, 7005, 4275).size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFD, 0xDB, 0xDB));
    setPalette(pal);
    const char* lines[3] = {
        "１日のそれぞれの食事を食べる人にチェックをつけてください。",
        "自動的に合計人数に反映されます。",
        "家族以外の人の食事も必要な場合は、その他に直接数値を入力してください。"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(lines[i]), this);
        l->setGeometry(twipsRect(120, 90 + i * 240, 6800, 240));
    }
    for (int g = 0; g < 2; ++g) {
        auto* grid = new FlexGrid(this);
        grid->setObjectName(QStringLiteral("grdNin_%1").arg(g));
        grdNin[size_t(g)] = grid;
    }
    grdNin[0]->setGeometry(twipsRect(120, 870, 6765, 1800));
    grdNin[1]->setGeometry(twipsRect(120, 2670, 6765, 640));
    const char* captions[5] = {"家族登録データ変更", "今日はこの人数で登録", "基本人数として登録",
                               "基本人数に戻す", "設定終了"};
    // The five captions share one row of the fixed dialog: each button is as wide as its
    // caption, and the buttons' font is made smaller until the row holds them all whole.
    const QRect row = twipsRect(120, 3480, 6765, 420);
    constexpr int kPad = 10;
    constexpr int kGap = 3;
    QFont buttonFont = font();
    QList<int> widths;
    // The sizes go down in half points to 6 at the least, and the first one whose row fits is
    // kept. If none fits, the widths measured for the last size tried are used.
    for (qreal points = buttonFont.pointSizeF(); points >= 6.0; points -= 0.5) {
        buttonFont.setPointSizeF(points);
        const QFontMetrics fm(buttonFont);
        widths.clear();
        int total = kGap * 4;
        for (const char* caption : captions) {
            widths << fm.horizontalAdvance(QString::fromUtf8(caption)) + kPad;
            total += widths.last();
        }
        if (total <= row.width()) break;
    }
    // What the row has to spare goes to the buttons alike.
    int spare = row.width() - kGap * 4;
    for (int w : widths) spare -= w;
    int left = row.left();
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        b->setFont(buttonFont);
        // The remainder goes to the leftmost buttons one pixel each: 13 spare pixels give 3, 3, 3,
        // 2 and 2. A negative spare counts as 0, so captions are not squeezed below their measured
        // width.
        const int width = widths[i] + std::max(spare, 0) / 5 + (i < std::max(spare, 0) % 5 ? 1 : 0);
        b->setGeometry(left, row.top(), width, row.height());
        left += width + kGap;
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
        cmdEdit[size_t(i)] = b;
    }
    ComFamily = new platform::familyctl::ComFamily(this);
    ComFamily->setComFolder(ryori().DataRoot + ryori().ComFolder);
    // A family change can alter the rows themselves, so the grid is rebuilt through SubNinLoad
    // once SubKijunAutoEntry has run. That routine gets a callback for its messages, which keeps
    // the message box on this side.
    connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this, [this] {
        nutrition::bas000::SubKijunAutoEntry([](const QString& title, const QString& text) {
            mb::FncMsgBox(text, mb::vbOKOnly, title);
        });
        SubNinLoad(0);
    });

    connect(grdNin[0], &FlexGrid::Click, this, [this] {
        const int r = grdNin[0]->Row(), c = grdNin[0]->Col();
        // Row 0 and column 0 hold the headings and the names, so clicks there must not toggle
        // anything.
        if (r >= 1 && c >= 1 && c <= 5)
            grdNin[0]->setTextMatrix(r, c,
                                     grdNin[0]->TextMatrix(r, c) == kMark ? QString() : kMark);
        SubNinTotal();
        m_changed = true;
    });
    connect(grdNin[1], &FlexGrid::Click, this, [this] {
        const int r = grdNin[1]->Row(), c = grdNin[1]->Col();
        // Row 0 takes the others' numbers. Row 1 shows computed totals, so editing is switched off
        // there to keep the keyboard from opening a cell as well.
        if (r == 0 && c >= 1) {
            grdNin[1]->setEditable(platform::flexgrid::flexEDKbdMouse);
            grdNin[1]->EditCell();
        } else {
            grdNin[1]->setEditable(platform::flexgrid::flexEDNone);
        }
        SubNinTotal();
        m_changed = true;
    });
    // The others' number reads through the suite's number reader, however it comes: full-width
    // digits are taken; what is no number is told naming it and stays in the cell for
    // correcting, never read as the digits around it.
    connect(grdNin[1], &FlexGrid::StartEdit, this, [this](int, int) {
        common::numberbox::SubNumberEditor(grdNin[1]->EditWindow(), QStringLiteral("その他"),
                                           common::numberbox::NumberKind::Whole);
    });
    connect(grdNin[1], &FlexGrid::ValidateEdit, this, [this](int, int, bool& cancel) {
        if (common::numberbox::FncEditorRefused(grdNin[1]->EditWindow())) cancel = true;
    });
    connect(grdNin[1], &FlexGrid::AfterEdit, this, [this](int row, int col) {
        bool ok = false;
        const int v = grdNin[1]->TextMatrix(row, col).trimmed().toInt(&ok);
        const QString text = grdNin[1]->TextMatrix(row, col).trimmed();
        // Accepted numbers run from 0 to 99 and are written back in plain form, so "007" becomes
        // "7". An entry of 100 brings the message and is replaced by "0", while an emptied cell
        // stays empty and adds nothing to the total.
        if (!text.isEmpty() && (!ok || v < 0 || v > 99)) {
            mb::FncMsgBox(msg::kOthersRange, mb::vbOKOnly | mb::vbExclamation,
                          msg::kServingsCaption);
            grdNin[1]->setTextMatrix(row, col, QStringLiteral("0"));
        } else if (ok) {
            grdNin[1]->setTextMatrix(row, col, QString::number(v));
        }
        SubNinTotal();
        m_changed = true;
    });

    m_db = std::make_unique<common::clsDBIO>();
    if (!m_db->DbOpenWt(RyoriDataFolder(), QStringLiteral("Kondt.mdb"))) {
        // With no store the window still opens and its marks can be changed, but the two save
        // buttons and the return to the standard numbers are disabled. FncNinSave and the delete
        // case test m_store as well.
        m_db.reset();
        basMsg::SubFileErrMsg(msg::kServingsCaption, QStringLiteral("Kondt.mdb"));
        for (int i = 1; i <= 3; ++i) cmdEdit[size_t(i)]->setEnabled(false);
    } else {
        m_store = std::make_unique<ServingsStore>(*m_db);
    }
    SubNinGridInit();
}

// Defined here because the header only forward-declares clsDBIO, and unique_ptr needs the complete
// type to delete it.
frmS002::~frmS002() = default;

void frmS002::ProDate(int32_t ymd)
{
    m_date = ymd;
    // Before the first show the date is just kept, as showEvent does the loading. Afterwards a new
    // date reloads the grids at once.
    if (m_loaded) SubNinLoad(0);
}

void frmS002::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        if (QWidget* main = ryori().MainForm) {
            // The form position is in twips and the widget height in pixels, so the height is
            // converted before the two are added. With a top of 300 and 900 pixels at 15 twips
            // each, the result is (300 + 13500) / 2 = 6900.
            const int32_t top =
                (basFrPos::FormTop(main) + int32_t(main->height() * common::ui::twipsPerPixel())) /
                2;
            const int32_t left =
                (basFrPos::FormLeft(main) + int32_t(main->width() * common::ui::twipsPerPixel())) /
                2;
            basFrPos::SubLoadFormPos(main, this, QStringLiteral("MAIN"), top, left);
        }
        SubNinLoad(0);
    }
    RyoriChildWindow::showEvent(event);
}

void frmS002::SubNinGridInit()
{
    FlexGrid* g0 = grdNin[0];
    const int width = 6765 - 300;
    g0->setCols(6);
    g0->setRows(1);
    g0->setFixedRows(1);
    g0->setFixedCols(1);
    g0->setRowHeight(0, 300);
    g0->setColWidth(0, 1600);
    // The meal columns share what the name column leaves: (6465 - 1600) / 5 = 973 twips each.
    const int each = int(std::lround((width - 1600) / 5.0));
    for (int c = 1; c <= 5; ++c) g0->setColWidth(c, each);
    for (int c = 0; c <= 5; ++c) g0->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    const char* heads[6] = {"家族", "朝食", "昼食", "夕食", "間食･他", "弁当"};
    for (int c = 0; c <= 5; ++c) g0->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    FlexGrid* g1 = grdNin[1];
    g1->setCols(6);
    g1->setRows(2);
    // Row 0 of this grid is the input row for the others, so unlike the upper grid it has no fixed
    // heading row. Its columns copy the upper grid's widths to line up beneath the meals.
    g1->setFixedRows(0);
    g1->setFixedCols(1);
    for (int c = 0; c <= 5; ++c) {
        g1->setColWidth(c, g0->ColWidth(c));
        g1->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    g1->setRowHeight(0, 300);
    g1->setRowHeight(1, 300);
    g1->setTextMatrix(0, 0, QStringLiteral("その他"));
    g1->setTextMatrix(1, 0, QStringLiteral("合計"));
}

void frmS002::SubNinLoad(int mode)
{
    FlexGrid* g0 = grdNin[0];
    // Drawing is held back while the rows are rebuilt and must be switched on again at the end of
    // this method.
    g0->setRedraw(false);
    g0->setRows(1);
    // Only numbers above 0 are written further down, so the cells are reset first; otherwise
    // values of the previous date would remain.
    for (int c = 1; c <= 5; ++c) grdNin[1]->setTextMatrix(0, c, QStringLiteral("0"));
    basKazoku::FncFamilyRead();
    const auto& family = common::cards::cardsData();
    // The stored count is limited to the entries that really exist and to no less than 0, so the
    // loop can't index past the list. The loop itself stops at 255 members.
    const int count =
        std::max<int>(0, std::min<int>(family.gKazokuCount, int(family.gKazoku.size())));
    ServingsSet set;
    for (int i = 0; i < count && i < 255; ++i) {
        set.members.push_back(family.gKazoku[size_t(i)].KazokuCd);
        g0->setRows(g0->Rows() + 1);
        g0->setTextMatrix(i + 1, 0, family.gKazoku[size_t(i)].KazokuNm);
    }
    // The grid shows names only, so the codes are kept in row order: m_members[i] belongs to grid
    // row i + 1. fromGrids relies on this when saving.
    m_members = set.members;
    if (m_store) {
        m_store->FncNinLoad(m_date, mode, set);
    } else {
        set.eats.assign(set.members.size(), {});
        // Without a store each member starts marked for meals 1 to 3, breakfast, lunch and supper,
        // and unmarked for the last two.
        for (auto& e : set.eats) e[1] = e[2] = e[3] = true;
    }
    for (size_t i = 0; i < set.members.size(); ++i)
        for (int m = 1; m <= 5; ++m)
            g0->setTextMatrix(int(i) + 1, m, set.eats[i][size_t(m)] ? kMark : QString());
    for (int m = 1; m <= 5; ++m)
        if (set.others[size_t(m)] > 0)
            grdNin[1]->setTextMatrix(0, m, QString::number(set.others[size_t(m)]));
    g0->setTopRow(0);
    g0->setRedraw(true);
    SubNinTotal();
}

// Recounts each meal from the cells, so it has to run after every change to them. Three marked
// members and 2 others give "5人".
void frmS002::SubNinTotal()
{
    for (int m = 1; m <= 5; ++m) {
        int total = 0;
        for (int r = 1; r < grdNin[0]->Rows(); ++r)
            if (!grdNin[0]->TextMatrix(r, m).isEmpty()) ++total;
        const QString others = grdNin[1]->TextMatrix(0, m).trimmed();
        if (!others.isEmpty()) total += others.toInt();
        grdNin[1]->setTextMatrix(1, m, QString::number(total) + QStringLiteral("人"));
    }
}

ServingsSet frmS002::fromGrids() const
{
    ServingsSet set;
    set.members = m_members;
    set.eats.assign(m_members.size(), {});
    for (size_t i = 0; i < m_members.size(); ++i)
        for (int m = 1; m <= 5; ++m)
            set.eats[i][size_t(m)] = grdNin[0]->TextMatrix(int(i) + 1, m) == kMark;
    // An empty cell reads as 0, since toInt() returns 0 for text that is no number.
    for (int m = 1; m <= 5; ++m)
        set.others[size_t(m)] = grdNin[1]->TextMatrix(0, m).trimmed().toInt();
    return set;
}

bool frmS002::FncNinSave(bool standardToo)
{
    if (!m_store) return false;
    std::vector<int32_t> dates;
    // Date 0 stands for the standard numbers. Both dates go to the store in one call with the same
    // set, and on failure m_changed stays as it was, so closing still asks about unsaved marks.
    if (standardToo) dates.push_back(0);
    dates.push_back(m_date);
    QString error;
    if (!m_store->FncNinSave(dates, fromGrids(), error, msg::kServingsCaption)) {
        mb::FncMsgBox(error, mb::vbOKOnly, msg::kServingsCaption);
        return false;
    }
    m_changed = false;
    return true;
}

void frmS002::cmdEdit_Click(int index)
{
    switch (index) {
        case 0:
            // The modal flag and the disabled window enclose the FamilyEdit call; both have to be
            // undone after it, or this window would stay unusable.
            mb::SubSetModalFlg(1);
            setEnabled(false);
            ComFamily->FamilyEdit(this, 1);
            mb::SubSetModalFlg(0);
            setEnabled(true);
            break;
        case 1:
            FncNinSave(false);
            break;
        case 2:
            FncNinSave(true);
            break;
        case 3: {
            if (!m_store) return;
            QString error;
            // A failed delete leaves the day's numbers stored, so the grid keeps showing what
            // the user sees rather than the standard numbers.
            if (!m_store->FncNinDeleteDay(m_date, error, msg::kServingsCaption)) {
                mb::FncMsgBox(error, mb::vbOKOnly, msg::kServingsCaption);
                return;
            }
            // This is the one load that passes mode 1 to the store; the others pass 0.
            SubNinLoad(1);
            break;
        }
        case 4:
            close();
            break;
        default:
            break;
    }
}

void frmS002::SubFrmUnload() { close(); }

void frmS002::closeEvent(QCloseEvent* event)
{
    // The question is asked only when there are unsaved changes, and any answer but yes keeps the
    // window open.
    const bool stay =
        m_changed && mb::FncMsgBox(msg::kUnsavedClose, mb::vbYesNo | mb::vbQuestion) != mb::vbYes;
    // The place is kept whatever the answer.
    if (QWidget* main = ryori().MainForm)
        basFrPos::SubSaveFormPos(main, this, QStringLiteral("MAIN"));
    if (stay) {
        event->ignore();
        return;
    }
    // Reached only when the window really closes. The store was built on the database object, so
    // it is released before that object; m_db is null if the file couldn't be opened.
    ComFamily->FamilyEnd();
    if (m_db) m_db->DbClose();
    m_store.reset();
    m_db.reset();
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook::menutable
