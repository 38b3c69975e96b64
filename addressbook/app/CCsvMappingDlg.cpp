/*
 * Matches the columns of a CSV file to address items, and separately asks on which side the
 * addresses of an older file go. For the CSV part the dialog owns the mapping and the skip count,
 * while the table holds a pointer to that same mapping. SetFile reads one sample line and hands
 * its fields to the table; a double click there opens a menu whose choice is written straight into
 * the dialog's mapping, before OK is pressed. COlderFileDlg shares no state with these two, and
 * choice() reads its answer from the widgets.
 */
#include "addressbook/app/CCsvMappingDlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basNames.h"
#include "common/ui/basModalShow.h"
#include "platform/ini/Profile.h"

namespace addressbook {

namespace {
// Read by the CCnvView constructor and written by CCsvMappingDlg::accept, so both must agree on
// the format: column, width and a third number for each column.
const QString kMappingLayoutKey = QStringLiteral("TW_552");
}

CCnvView::CCnvView(QWidget* parent) : QTableWidget(0, 3, parent)
{
    setObjectName(QStringLiteral("CCnvView"));
    setHorizontalHeaderLabels(
        QStringLiteral("列;CSVの内容;Quillaneの項目").split(QLatin1Char(';')));
    horizontalHeader()->setObjectName(QStringLiteral("CTitleWnd"));
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnWidth(0, 50);
    setColumnWidth(1, 200);
    horizontalHeader()->setStretchLastSection(true);
    setMinimumSize(460, 260);
    // The widths the user gave the three columns last time.
    const QStringList saved =
        platform::ini::getString(ProfilePath(), QStringLiteral("TTLCNF"), kMappingLayoutKey)
            .split(QLatin1Char(','));
    // The list is taken in threes and the third number is ignored: "0,50,0,1,200,0" sets column 0
    // to 50 and column 1 to 200. An empty value splits into a single piece, so the loop does not
    // run and the widths set above stay. A width that is not a number reads as 0 and is passed
    // over.
    for (int i = 0; i + 2 < saved.size(); i += 3) {
        const int column = saved[i].toInt(), width = saved[i + 1].toInt();
        if (column >= 0 && column < 3 && width > 0) setColumnWidth(column, width);
    }
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { offerItems(row); });
}

// Keeps the pointer, not a copy, so the mapping must live as long as the view uses it. With a null
// mapping each row shows " ---" and Assign does nothing.
void CCnvView::SetSample(const QStringList& fields, CsvMapping* mapping)
{
    m_fields = fields;
    m_mapping = mapping;
    Redraw();
}

// Rebuilds the whole table instead of one row, so whatever else an assignment changes in the
// mapping shows at once. setItem deletes the item it replaces.
void CCnvView::Redraw()
{
    // Remembered before the row count changes and selected again only if the row still exists:
    // with row 7 current and a new sample of 5 fields, nothing is reselected.
    const int current = currentRow();
    setRowCount(int(m_fields.size()));
    for (int r = 0; r < int(m_fields.size()); ++r) {
        setItem(r, 0, new QTableWidgetItem(QStringLiteral("%1").arg(r + 1, 3)));
        setItem(r, 1, new QTableWidgetItem(m_fields[r]));
        // Rows and CSV columns both count from 0 here, though the first cell shows them from 1. A
        // negative entry means no item holds the column and must not reach the table lookup.
        const int entry = m_mapping ? AssignedCsvEntry(*m_mapping, r) : -1;
        setItem(r, 2,
                new QTableWidgetItem(
                    entry < 0 ? QStringLiteral(" ---")
                              : QString::fromUtf16(CsvAssignmentTable()[size_t(entry)].name)));
    }
    if (current >= 0 && current < rowCount()) selectRow(current);
}

// The entry is passed on unchecked; the menu in offerItems supplies 0 to 41.
void CCnvView::Assign(int row, int entry)
{
    if (!m_mapping || row < 0 || row >= rowCount()) return;
    AssignCsvColumn(*m_mapping, row, entry);
    Redraw();
}

void CCnvView::offerItems(int row)
{
    if (row < 0) return;
    // Must come before visualRect below, so that the menu opens beside a row that is in view.
    scrollTo(model()->index(row, 0));
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuItems"));
    // Row and entry are captured by value, so each action carries its own pair. The action name
    // ends in the entry number, not in the position within the menu.
    auto add = [this, row](QMenu* m, const QString& text, int entry) {
        QAction* a = m->addAction(text);
        a->setObjectName(QStringLiteral("mnuEntry%1").arg(entry));
        connect(a, &QAction::triggered, this, [this, row, entry] { Assign(row, entry); });
    };
    const auto name = [](int e) {
        return QString::fromUtf16(CsvAssignmentTable()[size_t(e)].name);
    };
    for (int e : {0, 1, 2, 36, 37, 38, 39, 40}) add(&menu, name(e), e);
    QMenu* home = menu.addMenu(QStringLiteral("自宅"));
    const char16_t* homeNames[] = {u"〒",        u"住所",      u"連名1",     u"連名2",
                                   u"連名3",     u"連名4",     u"連名5",     u"連名敬称1",
                                   u"連名敬称2", u"連名敬称3", u"連名敬称4", u"連名敬称5",
                                   u"国番号",    u"TEL",       u"FAX"};
    // Runs parallel to homeNames: position i in both describes one menu item. Names and their
    // honorifics alternate in the assignment table but are grouped in the menu, so 連名1 and 連名2 are
    // entries 5 and 7, and 連名敬称1 and 連名敬称2 are 6 and 8. A change needs both arrays and the loop's
    // 15 kept in step.
    const int homeEntries[] = {3, 4, 5, 7, 9, 11, 13, 6, 8, 10, 12, 14, 15, 16, 17};
    for (int i = 0; i < 15; ++i) add(home, QString::fromUtf16(homeNames[i]), homeEntries[i]);
    QMenu* office = menu.addMenu(QStringLiteral("勤務先"));
    const char16_t* officeNames[] = {
        u"〒",     u"住所",      u"連名1",     u"連名2",     u"連名3",     u"連名4",
        u"連名5",  u"連名敬称1", u"連名敬称2", u"連名敬称3", u"連名敬称4", u"連名敬称5",
        u"会社名", u"所属名",    u"役職名",    u"国番号",    u"TEL",       u"FAX"};
    // Same pairing as for 自宅, with 18 items. Together with the top-level items and 41 below, the
    // menu offers each entry from 0 to 41 exactly once.
    const int officeEntries[] = {18, 19, 20, 22, 24, 26, 28, 21, 23,
                                 25, 27, 29, 30, 31, 32, 33, 34, 35};
    for (int i = 0; i < 18; ++i) add(office, QString::fromUtf16(officeNames[i]), officeEntries[i]);
    add(&menu, QStringLiteral(" ---"), 41);
    const QRect cell = visualRect(model()->index(row, 0));
    // exec returns only when the menu has closed, so the menu can live on the stack and Assign
    // runs while it still exists.
    menu.exec(viewport()->mapToGlobal(QPoint(cell.left(), cell.top() - 8)));
}

// ---------------------------------------------------------------------------------------------

CCsvMappingDlg::CCsvMappingDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCsvMappingDlg"));
    setWindowTitle(QStringLiteral("CSVファイル項目の対応設定"));
    m_mapping = DefaultCsvAssignment();
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("ファイルの先頭から"), this));
    m_skipEdit = new QLineEdit(QStringLiteral("0"), this);
    m_skipEdit->setObjectName(QStringLiteral("edtSkip"));
    m_skipEdit->setValidator(new QIntValidator(0, 99999, m_skipEdit));
    m_skipEdit->setMaximumWidth(60);
    row->addWidget(m_skipEdit);
    row->addWidget(new QLabel(QStringLiteral("行読み飛ばす"), this));
    row->addStretch(1);
    layout->addLayout(row);
    m_view = new CCnvView(this);
    layout->addWidget(m_view, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    AddHelp(this, buttons, 108);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Follows each edit, not just the finished number: typing 12 into an empty field reads the
    // sample for 1 and then for 12. An emptied field counts as 0. The comparison saves a read when
    // the text changes but the number does not, as from "5" to "05".
    connect(m_skipEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        const int skip = text.toInt();
        if (skip == m_skip) return;
        m_skip = skip;
        readSample();
    });
    // Gives the table its mapping with no rows yet; SetFile brings the fields.
    m_view->SetSample({}, &m_mapping);
}

// Reads with the current skip count. On failure the message is shown and the table keeps what it
// had.
bool CCsvMappingDlg::SetFile(const QString& path)
{
    m_path = path;
    QStringList fields;
    QString refusal;
    if (!ReadCsvSample(path, m_skip, &fields, &refusal)) {
        // A file that is no text, or no file, is told in the reader's own words.
        common::basModalShow::FncMsgBox(
            refusal.isEmpty() ? QStringLiteral("ファイルが開けない") : refusal,
            common::basModalShow::vbExclamation, msg::kTitle);
        return false;
    }
    m_view->SetSample(fields, &m_mapping);
    return true;
}

// Runs while the user is typing, so it shows no message; an empty field list simply leaves the
// table without rows. The assignments made so far are kept.
void CCsvMappingDlg::readSample()
{
    QStringList fields;
    ReadCsvSample(m_path, m_skip, &fields);
    m_view->SetSample(fields, &m_mapping);
}

void CCsvMappingDlg::accept()
{
    QStringList parts;
    // Widths of 50, 200 and 210 are stored as "0,50,0,1,200,0,2,210,0". This happens on OK only,
    // so Cancel leaves the stored widths alone.
    for (int c = 0; c < 3; ++c)
        parts << QStringLiteral("%1,%2,0").arg(c).arg(m_view->columnWidth(c));
    platform::ini::writeString(ProfilePath(), QStringLiteral("TTLCNF"), kMappingLayoutKey,
                               parts.join(QLatin1Char(',')));
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------------

COlderFileDlg::COlderFileDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("COlderFileDlg"));
    setWindowTitle(QStringLiteral("住所録ファイルの読み込み"));
    auto* layout = new QVBoxLayout(this);
    m_sameSide = new QRadioButton(QStringLiteral("すべての住所を同じ側に読み込む"), this);
    m_sameSide->setObjectName(QStringLiteral("optSameSide"));
    layout->addWidget(m_sameSide);
    auto* sides = new QHBoxLayout;
    sides->addSpacing(20);
    m_home = new QRadioButton(QStringLiteral("自宅側"), this);
    m_home->setObjectName(QStringLiteral("optHomeSide"));
    m_company = new QRadioButton(QStringLiteral("勤務先側"), this);
    m_company->setObjectName(QStringLiteral("optCompanySide"));
    // Radio buttons with the same parent exclude one another. The two groups separate the choice
    // of side from the choice of mode; without them, picking a side would clear the mode.
    auto* sideGroup = new QButtonGroup(this);
    sideGroup->addButton(m_home);
    sideGroup->addButton(m_company);
    m_home->setChecked(true);
    sides->addWidget(m_home);
    sides->addWidget(m_company);
    sides->addStretch(1);
    layout->addLayout(sides);
    m_byClass = new QRadioButton(QStringLiteral("分類項目を指定して任意の側に読み込む"), this);
    m_byClass->setObjectName(QStringLiteral("optByClass"));
    layout->addWidget(m_byClass);
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(m_sameSide);
    modeGroup->addButton(m_byClass);
    m_sameSide->setChecked(true);
    auto* rule = new QHBoxLayout;
    rule->addSpacing(20);
    m_class = new QComboBox(this);
    m_class->setObjectName(QStringLiteral("cmbClass"));
    for (int i = 0; i < 32; ++i) {
        const QString stored = abk().store.m_classNames[size_t(i)];
        // Classifications that still carry their built-in name are not offered.
        if (stored.isEmpty()) continue;
        // The classification number travels as item data because skipped ones shift the positions:
        // if only 0 and 5 are offered, 5 stands at index 1. A cleared name is still offered, as a
        // blank line.
        m_class->addItem(stored == kClearedName ? QString() : stored, i);
    }
    m_onOff = new QComboBox(this);
    m_onOff->setObjectName(QStringLiteral("cmbOnOff"));
    m_onOff->addItems({QStringLiteral("オン"), QStringLiteral("オフ")});
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("cmbTarget"));
    m_target->addItems({QStringLiteral("自宅側"), QStringLiteral("勤務先側")});
    rule->addWidget(m_class);
    rule->addWidget(new QLabel(QStringLiteral("が"), this));
    rule->addWidget(m_onOff);
    rule->addWidget(new QLabel(QStringLiteral("の住所は"), this));
    rule->addWidget(m_target);
    rule->addWidget(new QLabel(QStringLiteral("に読み込む"), this));
    layout->addLayout(rule);
    layout->addWidget(
        new QLabel(QStringLiteral("※上記に該当しない住所は、反対側に読み込みます。"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    AddHelp(this, buttons, 101);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // One button's signal is enough: the group is exclusive, so m_sameSide toggles on each change
    // of mode. The initial setChecked ran before this connection, hence the direct call to
    // enableMode at the end.
    connect(m_sameSide, &QRadioButton::toggled, this, &COlderFileDlg::enableMode);
    // Without a named classification there is none to read by: the rule cannot be chosen, so
    // no classification the family never picked decides the side.
    if (m_class->count() == 0) m_byClass->setEnabled(false);
    enableMode();
}

// Passing false changes nothing and does not undo an earlier true. The mode is switched before the
// buttons are disabled, so choice() reports mode 0 from then on.
void COlderFileDlg::SetSideOnly(bool sideOnly)
{
    if (!sideOnly) return;
    m_sameSide->setChecked(true);
    m_sameSide->setEnabled(false);
    m_byClass->setEnabled(false);
}

// Disabled widgets keep their values, so switching the mode back and forth loses no input.
void COlderFileDlg::enableMode()
{
    const bool same = m_sameSide->isChecked();
    m_home->setEnabled(same);
    m_company->setEnabled(same);
    for (QWidget* w : {static_cast<QWidget*>(m_class), static_cast<QWidget*>(m_onOff),
                       static_cast<QWidget*>(m_target)})
        w->setEnabled(!same);
}

OlderFileChoice COlderFileDlg::choice() const
{
    OlderFileChoice c;
    c.mode = m_byClass->isChecked() ? 1 : 0;
    // Both modes use the same numbering, 0 for 自宅側 and 1 for 勤務先側, but take it from different
    // widgets. Reading by classification 5, オフ, 勤務先側 gives mode 1, side 1, bit 5, onOff 1.
    c.side = c.mode == 0 ? (m_company->isChecked() ? 1 : 0) : m_target->currentIndex();
    c.bit = m_class->currentIndex() < 0 ? 0 : m_class->currentData().toInt();
    // The value is the position in the list, so オン is 0 and オフ is 1.
    c.onOff = m_onOff->currentIndex() < 0 ? 0 : m_onOff->currentIndex();
    return c;
}

}  // namespace addressbook
