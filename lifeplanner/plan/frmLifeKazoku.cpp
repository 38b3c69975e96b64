/*
 * Shows the stored plans in a list and the persons of one plan in an editable grid, and registers
 * or deletes them in the plan database. Choosing a list entry clears the grid and loads that
 * plan's persons; registering reads every grid row back, checks it and stores it. Each row carries
 * a key as row data (0 for a person not yet stored), and two hidden columns hold a registry
 * member's code and a "1" that marks the row as coming from the registry. Results leave through
 * CmdClick with m_code and m_name, and closing sends ULoadForm once. The modal flag is raised in
 * the constructor and must be released exactly once, by closeEvent or else by the destructor.
 */
#include "lifeplanner/plan/frmLifeKazoku.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeMessages.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/basLife.h"
#include "lifeplanner/plan/basLifePlan.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/SessionEnd.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

namespace {

namespace box = common::basModalShow;
using platform::flexgrid::FlexGrid;

// Counts the heading row too: rows 1 to 19 take persons, and afterEdit, fillMemberRow and
// lstKazokuClick add more when these run out.
constexpr int kGridRows = 20;
const QColor kStoredColour(0xff, 0xff, 0xc0);  // stored persons

// The pointer is tested before isOpen(), so a missing database object counts the same as a closed
// one. Used directly where doing nothing is enough; actions the user asked for go through
// dbReadyOrSaid.
bool dbReady()
{
    const LifeState& s = life();
    return s.Db && s.Db->isOpen();
}

// An action that changes the plan's data says why it cannot when "Life.mdb" is not open, instead
// of doing nothing (or showing an empty message).
bool dbReadyOrSaid()
{
    if (dbReady()) return true;
    box::FncMsgBox(msg::kDbUnavailable, box::vbExclamation, QStringLiteral("エラーメッセージ"));
    return false;
}

// The birthday is a number whose decimal digits are year, month and day: 19850407 becomes
// "1985/04/07". It is cut by position, so the number must have eight digits.
QString birthdayText(int32_t birthday)
{
    const QString t = QString::number(birthday);
    return t.left(4) + u'/' + t.mid(4, 2) + u'/' + t.mid(6, 2);
}

}  // namespace

// Builds the widgets, fills grid and list, and only then connects their signals. The plan to show
// comes afterwards through setProCode, which relies on those connections.
frmLifeKazoku::frmLifeKazoku(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("ライフプラン設定"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xfe, 0xe5, 0xf0));
    setPalette(back);
    resize(platform::ui::twipsToPixelsX(9300), platform::ui::twipsToPixelsY(4245));
    // Raised for as long as the window lives; m_unloaded records whether closeEvent has already
    // lowered it again.
    box::SubSetModalFlg(1);

    auto* layout = new QGridLayout(this);
    auto* lbl0 = new QLabel(QStringLiteral("ライフプランをおこなう家族を設定します。"), this);
    lbl0->setObjectName(QStringLiteral("lbl0"));
    layout->addWidget(lbl0, 0, 0, 1, 2);
    auto* lbl1 = new QLabel(QStringLiteral("設定済み家族（主となる一覧）"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    layout->addWidget(lbl1, 1, 0);
    auto* top = new QHBoxLayout;
    auto* lbl3 = new QLabel(QStringLiteral("家族構成"), this);
    lbl3->setObjectName(QStringLiteral("lbl3"));
    top->addWidget(lbl3);
    top->addStretch(1);
    // The position of a caption is the index handed to cmdEdit_Click, so the order here and the
    // cases there must change together. The places on screen are set separately below.
    static const char* const captions[] = {"閉じる", "登録", "１行削除", "削除", "画面クリア"};
    for (int i = 0; i < 5; ++i) {
        m_cmdEdit[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        m_cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit%1").arg(i));
        connect(m_cmdEdit[i], &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
    }
    m_cmdOrbKazoku = new QPushButton(QStringLiteral("Lumoraの家族参照"), this);
    m_cmdOrbKazoku->setObjectName(QStringLiteral("cmdOrbKazoku"));
    top->addWidget(m_cmdEdit[2]);
    top->addWidget(m_cmdOrbKazoku);
    layout->addLayout(top, 1, 1);
    m_lstKazoku = new QListWidget(this);
    m_lstKazoku->setObjectName(QStringLiteral("lstKazoku"));
    layout->addWidget(m_lstKazoku, 2, 0);
    m_grdKazoku = new FlexGrid(this);
    m_grdKazoku->setObjectName(QStringLiteral("grdKazoku"));
    m_grdKazoku->setMinimumSize(platform::ui::twipsToPixelsX(6210),
                                platform::ui::twipsToPixelsY(2265));
    layout->addWidget(m_grdKazoku, 2, 1, 2, 1);
    auto* lbl2 = new QLabel(QStringLiteral("クリックすると右に家族構成が表示されます。"), this);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl2->setWordWrap(true);
    layout->addWidget(lbl2, 3, 0);
    auto* bottom = new QHBoxLayout;
    for (int i : {1, 3, 4}) bottom->addWidget(m_cmdEdit[i]);
    bottom->addStretch(1);
    bottom->addWidget(m_cmdEdit[0]);
    layout->addLayout(bottom, 4, 1);

    m_comFamily = new platform::familyctl::ComFamily(this);
    m_comFamily->setObjectName(QStringLiteral("ComFamily1"));
    m_comFamily->setComFolder(life().ComFolder());
    // Without a known OrbPath the registry control is not given a folder at all, rather than the
    // bare data root.
    if (!life().OrbPath.isEmpty()) m_comFamily->setOrbFolder(life().DataRoot + life().OrbPath);
    connect(m_cmdOrbKazoku, &QPushButton::clicked, this, &frmLifeKazoku::cmdOrbKazoku_Click);
    connect(m_comFamily, &platform::familyctl::ComFamily::MemberPicked, this,
            &frmLifeKazoku::EvtComFamily_MemberPicked);
    // The signal has one more argument than the handler takes; the lambda drops the last and
    // passes the rest in the same order.
    connect(m_comFamily, &platform::familyctl::ComFamily::MemberChanged, this,
            [this](quint8 kind, int32_t code, const QString& name, int32_t birth, quint8 sex,
                   int16_t) { EvtComFamily_MemberChanged(kind, code, name, birth, sex); });
    connect(m_comFamily, &platform::familyctl::ComFamily::WindowClosed, this,
            &frmLifeKazoku::EvtComFamily_WindowClosed);

    SubKazokuGridSet();
    SubKazokuListSet();
    // This also fires when the program changes the current row, which is how setProCode gets a
    // plan's persons into the grid.
    connect(m_lstKazoku, &QListWidget::currentRowChanged, this, [this] { lstKazokuClick(); });
    connect(m_grdKazoku, &FlexGrid::BeforeEdit, this, &frmLifeKazoku::beforeEdit);
    connect(m_grdKazoku, &FlexGrid::AfterEdit, this, &frmLifeKazoku::afterEdit);
    // Names and relationships are typed in Japanese; dates and the sex list need no IME.
    connect(m_grdKazoku, &FlexGrid::StartEdit, this, [this](int, int col) {
        if (QWidget* editor = m_grdKazoku->EditWindow())
            common::basApi::SubImeMode(editor, col == 1 || col == 4 ? 1 : 0);
    });
    // A single click opens the cell for typing. beforeEdit is asked first, both to refuse
    // protected cells and to prepare the mask, choice list and length for this column.
    connect(m_grdKazoku, &FlexGrid::Click, this, [this] {
        bool cancel = false;
        beforeEdit(m_grdKazoku->Row(), m_grdKazoku->Col(), cancel);
        if (!cancel) m_grdKazoku->EditCell();
    });
    // The window's place lives in the ini file, so nothing is restored while LifePath is unknown.
    if (!life().LifePath.isEmpty()) {
        // Without a stored place the window stands at the main window's top left corner.
        const QWidget* main = parent ? parent->window() : nullptr;
        // The fallback place is passed with the vertical value first, then the horizontal one,
        // both turned from pixels into twips.
        const QPoint at = main ? main->pos() : QPoint();
        common::basUniChgAnsi::SubLoadFormPos(
            this, QStringLiteral("sellist"), platform::ui::pixelsToTwipsY(at.y()),
            platform::ui::pixelsToTwipsX(at.x()), 0, 0, life().LifeIni());
    }
}

// Covers a window destroyed without ever being closed; after closeEvent has run, lowering the flag
// again here would release it twice.
frmLifeKazoku::~frmLifeKazoku()
{
    if (!m_unloaded) box::SubSetModalFlg(0);
}

// Gives the grid its shape and fixed texts but does not empty cells, which is why
// SubKazokuGridClear wipes them before calling it. Columns 1 to 4 are what the user sees; 5 holds
// the registry code and 6 the registry mark.
void frmLifeKazoku::SubKazokuGridSet()
{
    FlexGrid* g = m_grdKazoku;
    g->setCols(7);
    g->setRows(kGridRows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const int widths[] = {300, 2600, 1300, 700, 1000, 100, 100};
    const char* const heads[] = {"NO", "名前", "生年月日", "性別", "続柄", "", ""};
    for (int c = 0; c < 7; ++c) {
        g->setColWidth(c, widths[c]);
        g->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    }
    // The numbers' column is as wide as its heading needs in the screen's font; the names' column
    // gives up what it takes beyond its design width, so all columns still show whole.
    const int numbers =
        platform::ui::pixelsToTwipsX(g->fontMetrics().horizontalAdvance(QStringLiteral("NO")) + 12);
    // If the heading needs 420 twips, extra is 120 and the two columns become 420 and 2480, still
    // 2900 together. When the heading fits into 300, extra is 0 and nothing moves.
    const int extra = std::max(0, numbers - widths[0]);
    g->setColWidth(0, widths[0] + extra);
    g->setColWidth(1, widths[1] - extra);
    g->setColHidden(5, true);
    g->setColHidden(6, true);
    g->setTextMatrix(1, 0, QStringLiteral("主"));
    // Numbering starts after the main person: grid row 2 shows 1 and row 19 shows 18. Rows added
    // later follow the same rule of row minus one.
    for (int r = 2; r < g->Rows(); ++r) g->setTextMatrix(r, 0, QString::number(r - 1));
    g->setEditable(platform::flexgrid::flexEDKbdMouse);
}

// Reads the plan list again and leaves no entry chosen by itself; m_code, m_name and the grid keep
// what they hold.
void frmLifeKazoku::SubKazokuListSet()
{
    // Emptying and refilling must not run lstKazokuClick, which would replace the persons being
    // edited in the grid.
    const QSignalBlocker block(m_lstKazoku);
    m_lstKazoku->clear();
    if (!dbReady()) return;
    // Persons of the family registry first, then those typed in.
    for (int flag : {1, 0})
        for (const auto& [code, name] : basLifePlan::FncPlanList(*life().Db, flag)) {
            auto* item = new QListWidgetItem(name, m_lstKazoku);
            // The plan's code travels with the entry, because lookups go by code and the shown
            // name need not be unique.
            item->setData(Qt::UserRole, code);
        }
}

// Choosing the entry triggers lstKazokuClick, which loads the persons. A code that is not in the
// list, such as 0 for a new plan, only sets m_code and leaves the grid as it was.
void frmLifeKazoku::setProCode(int32_t code)
{
    m_code = code;
    for (int i = 0; i < m_lstKazoku->count(); ++i)
        if (m_lstKazoku->item(i)->data(Qt::UserRole).toInt() == code) {
            m_lstKazoku->setCurrentRow(i);
            return;
        }
}

// Runs on each change of the current entry. The grid is cleared before the database is asked, so a
// closed database shows an empty grid and not the previous plan's persons.
void frmLifeKazoku::lstKazokuClick()
{
    QListWidgetItem* item = m_lstKazoku->currentItem();
    if (!item) return;
    m_code = item->data(Qt::UserRole).toInt();
    m_name = item->text();
    SubKazokuGridClear();
    if (!dbReady()) return;
    const auto persons = basLifePlan::FncPlanPersons(*life().Db, m_code);
    // The first person read must be the main one, number 1; otherwise the grid stays empty, since
    // row 1 is reserved for that person.
    if (persons.empty() || persons.front().SubKojinCd != 1) return;
    FlexGrid* g = m_grdKazoku;
    for (size_t i = 0; i < persons.size(); ++i) {
        const int r = int(i) + 1;
        // The twentieth person lands on row 20, one past the prepared rows, so the grid grows to
        // 21 rows and the new row is labelled 19.
        if (r >= g->Rows()) {
            g->setRows(r + 1);
            g->setTextMatrix(r, 0, QString::number(r - 1));
        }
        const auto& p = persons[i];
        // Row 1 is keyed by the plan's code and the other rows by the person's number within the
        // plan. Plan 12 with persons 1, 2 and 3 gives the keys 12, 2 and 3; both delete methods
        // depend on this.
        g->setRowData(r, i == 0 ? m_code : p.SubKojinCd);
        g->setTextMatrix(r, 1, i == 0 ? m_name : p.Nm);
        g->setTextMatrix(r, 2, birthdayText(p.Birthday));
        g->setTextMatrix(r, 3, p.Sex == 2 ? QStringLiteral("男") : QStringLiteral("女"));
        g->setTextMatrix(r, 4, i == 0 ? QStringLiteral("本人") : p.Zokugara);
        // These hidden values link the row to the family registry; beforeEdit and the registry
        // handlers read them back as text.
        g->setTextMatrix(r, 5, QString::number(p.KazokuCd));
        g->setTextMatrix(r, 6, QString::number(p.OrbwideFlg));
        for (int c = 1; c <= 5; ++c) g->setCellBackColor(r, c, kStoredColour);
    }
}

// Wipes texts, colours and keys, so the next registration sees no stored persons in the grid. The
// database, the list, m_code and m_name are untouched.
void frmLifeKazoku::SubKazokuGridClear()
{
    FlexGrid* g = m_grdKazoku;
    for (int r = 1; r < g->Rows(); ++r) {
        g->setRowData(r, 0);
        for (int c = 1; c < g->Cols(); ++c) {
            g->setTextMatrix(r, c, QString());
            g->setCellBackColor(r, c, QColor());
        }
    }
    // Dropping to the heading alone and building up again also removes rows that were added beyond
    // the usual number.
    g->setRows(1);
    SubKazokuGridSet();
}

// Decides whether a cell may be edited and sets up its editor. A registry person in row 3 lets
// only the relationship be changed; a typed-in main person lets name, birthday and sex be changed;
// a main person from the registry lets nothing be changed.
void frmLifeKazoku::beforeEdit(int row, int col, bool& cancel)
{
    FlexGrid* g = m_grdKazoku;
    // The list and mask belong to the grid, not to a column, so those of the cell edited before
    // must go first.
    g->setComboList(QString());
    g->setEditMask(QString());
    const bool registry = g->TextMatrix(row, 6).trimmed() == QStringLiteral("1");
    // A person of the family registry keeps its name, birthday and sex; the main person is
    // always "本人".
    cancel = row < 1 || col < 1 || col > 4 || (registry && (row == 1 || col != 4)) ||
             (row == 1 && col == 4);
    if (cancel) return;
    // The ten characters for the birthday match the mask set below, "9999/99/99" including its
    // slashes.
    g->setEditMaxLength(col == 1 ? 20 : col == 2 ? 10 : col == 3 ? 1 : 16);
    if (col == 2) g->setEditMask(QStringLiteral("9999/99/99"));
    if (col == 3) g->setComboList(QStringLiteral("男|女"));
}

// Tidies up after an edit: a date left blank becomes empty, the editor settings are dropped, and
// the grid keeps a free row below the last one used.
void frmLifeKazoku::afterEdit(int row, int col)
{
    FlexGrid* g = m_grdKazoku;
    // An untouched date mask leaves its blanks and slashes behind; kept as text, it would reach
    // gridRows as if something had been typed.
    if (g->TextMatrix(row, col) == QStringLiteral("    /  /  "))
        g->setTextMatrix(row, col, QString());
    g->setComboList(QString());
    g->setEditMask(QString());
    // Editing row 19 of 20 makes 21 rows, and the new row 20 gets the label 19.
    if (row == g->Rows() - 1) {
        g->setRows(row + 2);
        g->setTextMatrix(row + 1, 0, QString::number(row));
    }
    // Column 4 of the main row is closed to the user, so its relationship has to be filled in here
    // once a name is there.
    if (row == 1 && !g->TextMatrix(1, 1).trimmed().isEmpty() &&
        g->TextMatrix(1, 4).trimmed().isEmpty())
        g->setTextMatrix(1, 4, QStringLiteral("本人"));
}

// Returns blank rows as well, so entry i is always grid row i + 1 and the front entry is always
// the main person's row, even when it is empty.
std::vector<basLifeKazoku::KazokuRow> frmLifeKazoku::gridRows() const
{
    std::vector<basLifeKazoku::KazokuRow> rows;
    const FlexGrid* g = m_grdKazoku;
    for (int r = 1; r < g->Rows(); ++r) {
        basLifeKazoku::KazokuRow row;
        // 0 means the person is not stored yet.
        row.key = g->RowData(r).toInt();
        row.name = g->TextMatrix(r, 1);
        row.birthday = g->TextMatrix(r, 2);
        row.sex = g->TextMatrix(r, 3);
        row.zokugara = g->TextMatrix(r, 4);
        row.kazokuCd = g->TextMatrix(r, 5);
        row.orbwide = g->TextMatrix(r, 6);
        rows.push_back(row);
    }
    return rows;
}

// Checks the rows, stores them and takes over the plan's code. On success m_code and m_name
// describe the registered plan, ready for cmdEdit_Click to report; on failure both stay as they
// were and the caller keeps the window open.
bool frmLifeKazoku::FncKazokuEntry()
{
    const auto rows = gridRows();
    QString message;
    const int16_t check = basLifeKazoku::FncKazokuCheck(rows, &message);
    if (check == -1)
        box::FncMsgBox(message, box::vbExclamation, QStringLiteral("エラーメッセージ"));
    // The database is only looked at once the check has passed, so the user gets at most one
    // message per attempt. Results other than 1 and -1 end here without a message.
    if (check != 1 || !dbReadyOrSaid()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int32_t code = 0;
    QString error;
    // A year of 0 in the shared state means none was set, and the calendar year is used.
    const int16_t year =
        life().ThisYear != 0 ? life().ThisYear : int16_t(QDate::currentDate().year());
    const bool ok = basLifeKazoku::FncKazokuEntry(*life().Db, rows, year, &code, &error);
    // Restored before the result is looked at, so an error message does not appear under the
    // waiting cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        box::FncMsgBox(error, box::vbOKOnly);
        return false;
    }
    // For a new plan this is the first time its code is known.
    m_code = code;
    m_name = rows.front().name.trimmed();
    return true;
}

void frmLifeKazoku::emptyRow(int row)
{
    // The key and the registry mark stay: a person typed in later takes the same place.
    for (int c = 1; c <= 5; ++c) {
        m_grdKazoku->setTextMatrix(row, c, QString());
        m_grdKazoku->setCellBackColor(row, c, QColor());
    }
}

// Returns true only when a stored person was really deleted, because the caller then reports it to
// the sheet. Refusals, a declined question, errors and rows that were merely typed all give false.
bool frmLifeKazoku::FncKazokuRowDelete(int row)
{
    FlexGrid* g = m_grdKazoku;
    if (row < 1 || row >= g->Rows()) return false;
    // Key 0 means the row exists only on screen, so it is emptied without a question or any
    // database access.
    if (g->RowData(row).toInt() == 0) {
        emptyRow(row);
        return false;
    }
    // The main person stands for the whole plan and can only go together with it, through
    // FncKazokuAllDelete.
    if (row == 1) {
        box::FncMsgBox(QStringLiteral("主となる人の一行削除はできません。"), box::vbExclamation,
                       QStringLiteral("データ削除"));
        return false;
    }
    if (box::FncMsgBox(
            QStringLiteral("現在選択されている人の全データを削除します。\r\nよろしいですか？"),
            box::vbYesNo | box::vbQuestion, QStringLiteral("デ－タの削除")) != box::vbYes)
        return false;
    if (!dbReadyOrSaid()) return false;
    QString error;
    // Row 1's key names the plan and this row's key the person in it. The row is emptied only
    // after the database has agreed.
    if (!basLifeKazoku::FncPersonDelete(*life().Db, g->RowData(1).toInt(), g->RowData(row).toInt(),
                                        &error)) {
        box::FncMsgBox(error, box::vbOKOnly);
        return false;
    }
    emptyRow(row);
    return true;
}

// Deletes the plan whose key stands in row 1, not the one in m_code: after the screen has been
// cleared that key is 0 and there is nothing to delete.
bool frmLifeKazoku::FncKazokuAllDelete()
{
    FlexGrid* g = m_grdKazoku;
    const int32_t plan = g->RowData(1).toInt();
    if (plan <= 0) {
        box::FncMsgBox(QStringLiteral("選択されているデータはありません。"),
                       box::vbOKCancel | box::vbExclamation, QStringLiteral("データ削除"));
        return false;
    }
    if (box::FncMsgBox(
            QStringLiteral("メインでライフデザインをおこなう人と\r\nその人に関わる全デ－タを"
                           "削除します。 \r\nよろしいですか？"),
            box::vbYesNo | box::vbQuestion, QStringLiteral("デ－タの削除")) != box::vbYes)
        return false;
    if (!dbReadyOrSaid()) return false;
    QString error;
    if (!basLifeKazoku::FncPlanDelete(*life().Db, plan, &error)) {
        box::FncMsgBox(error, box::vbOKOnly);
        return false;
    }
    // Unlike emptyRow this also resets the keys and the registry marks, as none of the stored
    // persons exists any more.
    for (int r = 1; r < g->Rows(); ++r) {
        g->setRowData(r, 0);
        for (int c = 1; c < g->Cols(); ++c) {
            g->setTextMatrix(r, c, QString());
            g->setCellBackColor(r, c, QColor());
        }
    }
    // Removing the current entry makes the list choose a neighbour; without the block that plan's
    // persons would be loaded into the grid just emptied.
    const QSignalBlocker block(m_lstKazoku);
    // takeItem hands the entry over to the caller, so it has to be deleted here.
    delete m_lstKazoku->takeItem(m_lstKazoku->currentRow());
    m_lstKazoku->setCurrentRow(-1);
    return true;
}

// A closed database counts as having no family, so leaving the window then means ending the
// application.
bool frmLifeKazoku::familyEmpty() const
{
    return !dbReady() || basLifeKazoku::FncFamilyEmpty(*life().Db);
}

// Runs the button with this index. Closing and registering set m_closingByProgram before close(),
// so closeEvent neither asks again nor sends a second CmdClick(2).
void frmLifeKazoku::cmdEdit_Click(int index)
{
    switch (index) {
        case 0:
            // With no family stored there is no plan to go back to, so closing asks about ending
            // the application; declining leaves the window open.
            if (familyEmpty()) {
                if (box::FncMsgBox(QStringLiteral("「ライフプラン」を終了してもよろしいですか？"),
                                   box::vbOKCancel,
                                   QStringLiteral("確認メッセージ")) == box::vbOK) {
                    m_endFlg = true;
                    m_closingByProgram = true;
                    close();
                }
                return;
            }
            // Sent while the window is still open, so the sheet chooses its plan before ULoadForm
            // lets it be used again.
            emit CmdClick(2, m_code, m_name);
            m_closingByProgram = true;
            close();
            return;
        case 1:
            if (!FncKazokuEntry()) return;
            emit CmdClick(1, m_code, m_name);
            m_closingByProgram = true;
            close();
            return;
        case 2:
            // The window stays open after a deletion, here and in the next case.
            if (FncKazokuRowDelete(m_grdKazoku->Row())) emit CmdClick(3, m_code, m_name);
            return;
        case 3:
            if (FncKazokuAllDelete()) emit CmdClick(0, m_code, m_name);
            return;
        case 4:
            SubKazokuGridClear();
            return;
        default:
            return;
    }
}

// Serves both the program's own close() and the user's. Only the user's way asks or reports here;
// the release of the modal flag, the saved place and ULoadForm are common to both.
void frmLifeKazoku::closeEvent(QCloseEvent* event)
{
    if (!m_closingByProgram) {
        if (familyEmpty()) {
            // The session's end has already decided: the program ends.
            if (!platform::ui::SessionEnd::ending() &&
                box::FncMsgBox(QStringLiteral("「ライフプラン」を終了してもよろしいですか？"),
                               box::vbOKCancel, QStringLiteral("確認メッセージ")) != box::vbOK) {
                event->ignore();
                return;
            }
            m_endFlg = true;
        } else {
            emit CmdClick(2, m_code, m_name);
        }
    }
    // A further close event must not lower the modal flag or send ULoadForm a second time.
    if (!m_unloaded) {
        m_unloaded = true;
        box::SubSetModalFlg(0);
        m_comFamily->FamilyClose();
        if (!life().LifePath.isEmpty())
            common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("sellist"),
                                                  life().LifeIni());
        emit ULoadForm();
    }
    // Accepted as it is: the dialog's own handling would reject(), which closes again.
    event->accept();
    // The user chose to end the application: the owner closes the sheet and the main window
    // once this window has let go of the modal flag, so that nothing refuses the end.
    if (m_endFlg) {
        // Cleared before the signal, because its receiver may close this window again and
        // CmdCancel must go out once.
        m_endFlg = false;
        emit CmdCancel(0);
    }
}

void frmLifeKazoku::cmdOrbKazoku_Click()
{
    // Beside this window's right edge, at its top.
    const QRect frame = frameGeometry();
    // The left edge is the frame's x plus its width: a frame at 100 that is 600 wide puts the
    // registry window at 700 pixels, handed over in twips.
    m_comFamily->FamilyShow(this, 2, float(platform::ui::pixelsToTwipsX(frame.x() + frame.width())),
                            float(platform::ui::pixelsToTwipsY(frame.y())));
}

// Copies a registry member into a row, marks it as such and moves on to the next row, so members
// picked one after another fill consecutive rows.
void frmLifeKazoku::fillMemberRow(int row, int32_t kazokuCd, const QString& name, int16_t sexFlg,
                                  int32_t birthDate)
{
    FlexGrid* g = m_grdKazoku;
    if (row < 1 || row >= g->Rows()) return;
    // A member of the family registry already in the plan is not added a second time: its row
    // is chosen instead.
    for (int r = 1; r < g->Rows(); ++r)
        if (r != row && g->TextMatrix(r, 6).trimmed() == QStringLiteral("1") &&
            g->TextMatrix(r, 5).trimmed() == QString::number(kazokuCd)) {
            g->Select(r, 1);
            return;
        }
    g->setTextMatrix(row, 1, name);
    g->setTextMatrix(row, 2, birthdayText(birthDate));
    g->setTextMatrix(row, 3, sexFlg == 1 ? QStringLiteral("女") : QStringLiteral("男"));
    g->setTextMatrix(row, 5, QString::number(kazokuCd));
    // Other persons start without a relationship; it is the one cell beforeEdit still leaves open
    // for them.
    g->setTextMatrix(row, 4, row == 1 ? QStringLiteral("本人") : QString());
    g->setTextMatrix(row, 6, QStringLiteral("1"));
    // The row below must exist before it is selected at the end.
    if (row == g->Rows() - 1) {
        g->setRows(row + 2);
        g->setTextMatrix(row + 1, 0, QString::number(row));
    }
    // The row's key stays: a stored person shown here is replaced by the member at registration.
    g->Select(row + 1, 0);
}

// The target is the grid's current row; the heading, or no row at all, gets a message instead.
void frmLifeKazoku::EvtComFamily_MemberPicked(int32_t kazokuCd, const QString& name, int16_t sexFlg,
                                              int32_t birthDate)
{
    const int row = m_grdKazoku->Row();
    if (row < 1 || row >= m_grdKazoku->Rows()) {
        box::FncMsgBox(msg::kNoRowForMember, box::vbExclamation, QStringLiteral("メッセージ"));
        return;
    }
    fillMemberRow(row, kazokuCd, name, sexFlg, birthDate);
}

// Kind 1 looks for the first row without a name and fills it like a picked member; kind 2 updates
// the member's row and the stored data; other kinds are ignored.
void frmLifeKazoku::EvtComFamily_MemberChanged(quint8 kind, int32_t kazokuCd, const QString& name,
                                               int32_t birthDate, quint8 sexFlg)
{
    FlexGrid* g = m_grdKazoku;
    if (kind == 1) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1).isEmpty()) {
                g->Select(r, 1);
                break;
            }
        fillMemberRow(g->Row(), kazokuCd, name, int16_t(sexFlg), birthDate);
        return;
    }
    if (kind != 2) return;
    // Matched by registry mark and code, not by name, since the name may be what changed. One hit
    // is enough because fillMemberRow does not enter a member twice.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 6).trimmed() == QStringLiteral("1") &&
            g->TextMatrix(r, 5).trimmed() == QString::number(kazokuCd)) {
            g->setTextMatrix(r, 1, name);
            g->setTextMatrix(r, 2, birthdayText(birthDate));
            g->setTextMatrix(r, 3, sexFlg == 2 ? QStringLiteral("男") : QStringLiteral("女"));
            break;
        }
    // The stored persons are brought up to date first, so the list read next already shows the new
    // name.
    if (dbReady()) basLife::SubSyncFamily();
    SubKazokuListSet();
    // The code sent here is the registry member's, not a plan's; the sheet's handler for message 4
    // reads its list again and uses neither value.
    emit CmdClick(4, kazokuCd, name);
}

// The place is recorded whatever the result. Only result 2 goes on to bring the stored persons and
// the linked grid rows up to date.
void frmLifeKazoku::EvtComFamily_WindowClosed(quint8 result, float left, float top)
{
    const LifeState& s = life();
    if (!s.LifePath.isEmpty()) {
        common::basApi::SubWriteIni(QStringLiteral("KojinS"), QStringLiteral("Top"),
                                    QString::number(qRound(top)), s.LifeIni());
        common::basApi::SubWriteIni(QStringLiteral("KojinS"), QStringLiteral("Left"),
                                    QString::number(qRound(left)), s.LifeIni());
    }
    if (result != 2) return;
    if (dbReady()) basLife::SubSyncFamily();
    // Must come before the loop, which takes the members from the shared data this call fills.
    common::cards::basMDBFamily::FncFamilyRead(s.ComFolder());
    const auto& family = common::cards::cardsData();
    if (family.gKazokuCount < 1) return;
    FlexGrid* g = m_grdKazoku;
    for (const auto& member : family.gKazoku)
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 6).trimmed() == QStringLiteral("1") &&
                g->TextMatrix(r, 5).trimmed() == QString::number(member.KazokuCd)) {
                g->setTextMatrix(r, 1, member.KazokuNm);
                g->setTextMatrix(r, 2, birthdayText(member.BirthDate));
                g->setTextMatrix(r, 3,
                                 member.SexFlg == 1 ? QStringLiteral("女") : QStringLiteral("男"));
            }
}

void frmLifeKazoku::reject()
{
    // Escape closes the window as its close box does, so that it is always unloaded.
    close();
}

}  // namespace lifeplanner
