/*
 * Lets the user link each family member to one of the older standard sets, and add members along
 * the way. Grid row r stands for KazokuTbl[r - 1] in the shared utility state, and rows are hidden
 * rather than removed to keep that so. The list on the right holds the sets not yet linked,
 * matching UseFlg 0 in OldKijunTbl. Link, unlink and name edits change grid, list and shared
 * tables together at once, so navigate has nothing left to save.
 */
#include "suiteutil/app/frmDataConv5.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/basFormResize.h"
#include "platform/flexgrid/FlexGrid.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil {
namespace {

const QString kMark = QStringLiteral("●");
// Marks an untouched entry row. link and afterEdit compare names with this text, so it must be the
// same in the grid and in KazokuTbl.
const QString kEntry = QStringLiteral("<<新規入力>>");
const QColor kEntryColour(224, 249, 254);

// The standard set with this code and name (both must match); -1 for none.
int findSet(int32_t code, const QString& name)
{
    const auto& sets = utility().OldKijunTbl;
    for (int i = 0; i < int(sets.size()); ++i)
        if (sets[i].OldCd == code && sets[i].OldNm == name) return i;
    return -1;
}

}  // namespace

frmDataConv5::frmDataConv5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmDataConv5"));
    setWindowTitle(msg::kTakeOverCaption);
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("「Lumora６」では家族登録を行います。"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lay->addWidget(title);
    const QString texts[7] = {
        QStringLiteral("＜基準値データ関連付け＞"),
        QStringLiteral("旧バージョンの「料理」で登録した「栄養の基準値データ」を引き継ぎます。"),
        QStringLiteral("家族名と基準値名を関連付けてください。"),
        QStringLiteral("　　　①左の名前をクリックします。"),
        QStringLiteral("　　　②選んだ名前と同じ人を指す基準値を右枠で選んでください。"),
        QStringLiteral("　　　③[←]をクリックすると関連付けられます。"),
        QStringLiteral("基準値データを引き継がない場合は、関連付けせずに次へ進んでください。")};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        lay->addWidget(l);
    }
    auto* middle = new QHBoxLayout;
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grdFamilyNm"));
    m_grid->setCols(3);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    const QString heads[3] = {QStringLiteral("選択"), QStringLiteral("家族名(入力可)"),
                              QStringLiteral("基準値名")};
    const int widths[3] = {500, 1500, 1500};
    for (int c = 0; c < 3; ++c) {
        m_grid->setTextMatrix(0, c, heads[c]);
        m_grid->setColWidth(c, widths[c]);
    }
    m_grid->setEditable(platform::flexgrid::flexEDKbdMouse);
    m_grid->setMinimumSize(260, 160);
    middle->addWidget(m_grid, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    add->setObjectName(QStringLiteral("cmdAdd"));
    add->setVisible(false);
    buttons->addWidget(add);
    const QString moves[2] = {QStringLiteral("<-"), QStringLiteral("->")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(moves[i], this);
        b->setObjectName(QStringLiteral("cmdMove_%1").arg(i));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdMove_Click(i); });
        if (i == 0) m_link = b;
    }
    buttons->addStretch();
    middle->addLayout(buttons);
    auto* right = new QVBoxLayout;
    auto* oldNm = new QLabel(QStringLiteral("＜基準値名＞"), this);
    oldNm->setObjectName(QStringLiteral("lblOldNm"));
    right->addWidget(oldNm);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstName"));
    m_list->setMinimumSize(140, 140);
    right->addWidget(m_list, 1);
    middle->addLayout(right);
    lay->addLayout(middle, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString navi[3] = {QStringLiteral("< 戻る"), QStringLiteral("次へ >"),
                             QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(navi[i], this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        b->setAutoDefault(false);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(quint8(i)); });
        // Kept because showEvent decides on each show whether going back is possible.
        if (i == 0) m_back = b;
    }
    lay->addLayout(row);

    using platform::flexgrid::FlexGrid;
    // Only the names are typed in; a click on a name starts editing it at once.
    connect(m_grid, &FlexGrid::BeforeEdit, this,
            [](int r, int c, bool& cancel) { cancel = r < 1 || c != 1; });
    // isEditing keeps a click inside an open editor from starting the edit anew.
    connect(m_grid, &FlexGrid::Click, this, [this] {
        if (m_grid->Row() >= 1 && m_grid->Col() == 1 && !m_grid->isEditing()) m_grid->EditCell();
    });
    connect(m_grid, &FlexGrid::AfterEdit, this, &frmDataConv5::afterEdit);
    // Moves the mark in column 0 along with the current row. The range checks spare the heading
    // row and an old row that the grid may no longer have.
    connect(m_grid, &FlexGrid::AfterRowColChange, this, [this](int oldRow, int, int newRow, int) {
        if (oldRow >= 1 && oldRow < m_grid->Rows()) m_grid->setTextMatrix(oldRow, 0, QString());
        if (newRow >= 1 && newRow < m_grid->Rows()) m_grid->setTextMatrix(newRow, 0, kMark);
    });
}

frmDataConv5::~frmDataConv5() { emit UloadForm(); }

void frmDataConv5::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        // The family rows must come before the entry row, which is appended below them. Repeating
        // this on a later show would add another entry to the shared table, hence the flag.
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        SUBDispGrdFamily();
        addEntryRow();
    }
    m_back->setVisible(utility().CvtType != 2);
    QDialog::showEvent(event);
}

void frmDataConv5::SUBDispGrdFamily()
{
    UtilityState& s = utility();
    // A negative KazokuCnt means no family; otherwise the size of the table counts, not KazokuCnt.
    const int count = s.KazokuCnt < 0 ? 0 : int(s.KazokuTbl.size());
    m_grid->setRows(count + 1);
    for (int i = 0; i < count; ++i) {
        const auto& m = s.KazokuTbl[size_t(i)];
        const int r = i + 1;
        m_grid->setTextMatrix(r, 0, QString());
        m_grid->setTextMatrix(r, 1, m.KazokuNm);
        m_grid->setTextMatrix(r, 2, m.OLDRKijyunNm);
        // The code sits in the row data and the name in column 2. link and unlink read both back
        // to find the set, since findSet needs the pair.
        m_grid->setRowData(r, m.OLDRKijyunCd);
        const bool entry = m.KazokuCd == -1;
        for (int c = 0; c < 3; ++c) m_grid->setCellBackColor(r, c, entry ? kEntryColour : QColor());
        // A created member whose link was undone is no member any more.
        m_grid->setRowHidden(r, entry && m.KazokuNm.isEmpty());
    }
    if (count > 0) {
        m_grid->setRow(1);
        m_grid->setCol(1);
        // Set directly, so that the first mark does not depend on a row change being signalled.
        m_grid->setTextMatrix(1, 0, kMark);
    }
    m_list->clear();
    for (const OldPerson& p : s.OldKijunTbl) {
        // Sets already linked are left out. The others carry their code as item data, because the
        // name alone does not identify a set.
        if (p.UseFlg != 0) continue;
        auto* item = new QListWidgetItem(p.OldNm, m_list);
        item->setData(Qt::UserRole, p.OldCd);
    }
    if (m_list->count() > 0) m_list->setCurrentRow(0);
    m_link->setEnabled(m_list->count() > 0);
}

// Appends an empty member to KazokuTbl and a matching row to the grid; both must grow together.
// With two members the grid has rows 0 to 2: the new member gets index 2 and the new row is 3.
// KazokuCd -1 marks a member created here.
void frmDataConv5::addEntryRow()
{
    UtilityState& s = utility();
    common::cards::KazokuMember entry;
    entry.KazokuCd = -1;
    entry.KazokuNm = kEntry;
    // Growing the table may move its elements, so a reference to a member taken before this call
    // must not be used after it.
    s.KazokuTbl.push_back(entry);
    s.KazokuCnt = int32_t(s.KazokuTbl.size());
    const int r = m_grid->Rows();
    m_grid->setRows(r + 1);
    for (int c = 0; c < 3; ++c) m_grid->setCellBackColor(r, c, kEntryColour);
    m_grid->setTextMatrix(r, 1, kEntry);
    m_grid->setRowData(r, 0);
    m_grid->setRow(r);
    m_grid->setCol(1);
}

void frmDataConv5::cmdMove_Click(int index)
{
    if (index == 0)
        link();
    else
        unlink();
}

// Ties the set selected in the list to the current row. A set linked there before is released and
// returns to the list, so one member holds at most one set.
void frmDataConv5::link()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item) return;
    UtilityState& s = utility();
    if (m_grid->Rows() <= 1) {
        addEntryRow();
        m_grid->setRow(1);
    }
    // With the heading row current, the first member row is used.
    const int row = m_grid->Row() < 1 ? 1 : m_grid->Row();
    // The former link is read before the row is overwritten; it is needed below to release that
    // set.
    const int32_t previousCd = m_grid->RowData(row).toInt();
    const QString previousNm = m_grid->TextMatrix(row, 2);
    const int32_t code = item->data(Qt::UserRole).toInt();
    const QString name = item->text();
    m_grid->setTextMatrix(row, 2, name);
    m_grid->setRowData(row, code);
    // takeItem hands ownership to the caller, so the item is deleted here. Its code and name were
    // copied above for that reason.
    delete m_list->takeItem(m_list->row(item));
    common::cards::KazokuMember& m = s.KazokuTbl[size_t(row - 1)];
    const int set = findSet(code, name);
    if (set >= 0) s.OldKijunTbl[set].UseFlg = 1;
    m.OLDRKijyunCd = code;
    m.OLDRKijyunNm = name;
    // The name, not the code, tells whether a set was linked. Without this step the former set
    // would remain marked as used and be missing from the list.
    if (!previousNm.isEmpty()) {
        const int before = findSet(previousCd, previousNm);
        if (before >= 0) s.OldKijunTbl[before].UseFlg = 0;
        addBack(previousCd, previousNm);
    }
    if (m.KazokuCd == -1) {
        // Only the placeholder gives way to the set's name; a name the user has typed stays.
        if (m.KazokuNm == kEntry) {
            m.KazokuNm = name;
            m_grid->setTextMatrix(row, 1, name);
        }
        // Using the last row creates the next free one. With rows 0 to 3, linking row 3 adds row
        // 4, and the loop below then selects it. The member reference m is not used after this.
        if (row == m_grid->Rows() - 1) addEntryRow();
    }
    if (m_list->count() == 0)
        m_link->setEnabled(false);
    else
        m_list->setCurrentRow(0);
    // The user links down the list.
    for (int next = row + 1; next < m_grid->Rows(); ++next) {
        if (m_grid->RowHidden(next)) continue;
        m_grid->setRow(next);
        m_grid->setCol(1);
        break;
    }
}

void frmDataConv5::unlink()
{
    const int row = m_grid->Row();
    if (row < 1) return;
    const int32_t code = m_grid->RowData(row).toInt();
    const QString name = m_grid->TextMatrix(row, 2);
    // A row without a link has nothing to undo. This also protects the free entry row at the end
    // from being hidden below.
    if (name.isEmpty()) return;
    UtilityState& s = utility();
    m_grid->setTextMatrix(row, 2, QString());
    m_grid->setRowData(row, 0);
    const int set = findSet(code, name);
    if (set >= 0) s.OldKijunTbl[set].UseFlg = 0;
    // Row and table index stay in step here too, as the row of a created member is only hidden.
    common::cards::KazokuMember& m = s.KazokuTbl[size_t(row - 1)];
    m.OLDRKijyunCd = 0;
    m.OLDRKijyunNm.clear();
    addBack(code, name);
    if (m.KazokuCd == -1) {
        // A member made from the set goes with it and is never stored.
        m_grid->setRowHidden(row, true);
        m_grid->setTextMatrix(row, 1, QString());
        m.KazokuNm.clear();
        m_grid->setRow(m_grid->Rows() - 2 >= 1 ? m_grid->Rows() - 2 : 1);
        m_grid->setCol(0);
        m_grid->setColSel(2);
    }
    // addBack appends, so the last item is the set just released, and it can be linked to another
    // row straight away.
    m_list->setCurrentRow(m_list->count() - 1);
    m_link->setEnabled(true);
}

// Puts a set back at the end of the list, not at its former place. Clearing UseFlg is left to the
// caller.
void frmDataConv5::addBack(int32_t code, const QString& name)
{
    auto* item = new QListWidgetItem(name, m_list);
    item->setData(Qt::UserRole, code);
}

void frmDataConv5::afterEdit(int row, int col)
{
    UtilityState& s = utility();
    // Guards the table access: the heading row, other columns and rows beyond KazokuTbl are
    // ignored.
    if (col != 1 || row < 1 || row > int(s.KazokuTbl.size())) return;
    common::cards::KazokuMember& m = s.KazokuTbl[size_t(row - 1)];
    const QString text = m_grid->TextMatrix(row, 1).trimmed();
    // An empty or blank name is refused and the previous one put back, so editing cannot blank out
    // a member.
    if (text.isEmpty()) {
        m_grid->setTextMatrix(row, 1, m.KazokuNm);
        return;
    }
    m.KazokuNm = text;
    m_grid->setTextMatrix(row, 1, text);
    // Naming the last row turns it into a real entry, so a new free row follows. Leaving the
    // placeholder text as it is adds none.
    if (row == m_grid->Rows() - 1 && text != kEntry) addEntryRow();
}

// No check is made, since going on without any link is allowed. Back and cancel undo nothing here:
// the shared tables keep the links and names, along with the free entry row at the end of
// KazokuTbl.
void frmDataConv5::navigate(quint8 mode)
{
    hide();
    emit HideForm(mode);
}

void frmDataConv5::reject() { navigate(2); }

}  // namespace suiteutil
