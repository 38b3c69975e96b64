/*
 * Searches the address book for a text and lists records whose names are the same. The search
 * dialog turns the chosen field into a group of record items, has the store walk the records from
 * the selected row, and selects the hit in the view. The duplicate dialog takes a copy of the
 * visible names and feeds it to a resumable comparison, which a timer drives in short turns while
 * the found lines are added to the list. Rows are counted from 1 throughout, and 0 stands for no
 * hit.
 */
#include "addressbook/app/CSearchDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "common/text/basMoji.h"
#include "common/ui/basModalShow.h"

namespace addressbook {

namespace {

// One choice in the field box: the item whose name labels it, and the items searched for it. The
// label item need not be among them; the entry labelled by item 9 searches items 47 to 51 and 57
// to 61.
struct SearchField
{
    int nameItem;
    std::vector<int> items;
};

// The order here is the order of the field box, and SearchFrom uses the box's index to look up the
// entry, so the two must stay in step.
const std::vector<SearchField>& searchFields()
{
    static const std::vector<SearchField> f = {
        {1, {1}},
        {0, {0}},
        {12, {12}},
        {7, {7, 22}},
        {8, {8, 23}},
        {9, {47, 48, 49, 50, 51, 57, 58, 59, 60, 61}},
        {20, {52, 53, 54, 55, 56, 62, 63, 64, 65, 66}},
        {21, {21, 24}},
        {5, {5, 25}},
        {6, {6, 26}},
        {13, {27, 28, 29, 30}},
        {15, {35, 36, 37}},
        {14, {41, 42, 43}},
        {2, {2}},
        {3, {3}},
        {4, {4}},
        {10, {10}},
        {11, {11}},
    };
    return f;
}

// What the user last searched for: one text for the whole program, there again when the
// dialog is opened anew.
QString& lastSearchText()
{
    static QString text;
    return text;
}

// The name padded with blanks to 16 bytes of its stored (Shift-JIS) form, so the counts of
// the lines stand under one another; a longer name stays whole.
QString paddedName(const QString& name)
{
    const int bytes = common::basMoji::FncLenB(name);
    // A name of four kanji takes 8 bytes and gets 8 blanks; from 16 bytes on the count would be
    // zero or negative, so nothing is added.
    return bytes >= 16 ? name : name + QString(16 - bytes, QLatin1Char(' '));
}

// The name without blanks, control characters and full-width spaces.
QString squeezed(const QString& name)
{
    QString out;
    // 0x21 is the first character after the blank, so this test drops the blank and the control
    // characters together. Case and character width stay as typed and still tell names apart.
    for (QChar c : name)
        if (c.unicode() >= 0x21 && c != QChar(0x3000)) out += c;
    return out;
}

}  // namespace

// Keys and marks run parallel to the names, so one index serves all three. Names that squeeze to
// nothing have equal keys and count as duplicates of one another.
DuplicateSearch::DuplicateSearch(const QStringList& names) : m_names(names)
{
    for (const QString& n : names) m_keys.push_back(squeezed(n));
    m_marked.assign(m_keys.size(), false);
    m_j = 1;
}

// Compares at most the given number of pairs and returns true once none are left. The place is
// kept in m_i and m_j, so the next call goes on where this one stopped. For the names A, B, A, A
// it reports 1 with 3 and 1 with 4, then skips the marked ones: three comparisons instead of six.
// An empty list is finished at once.
bool DuplicateSearch::Step(int comparisons)
{
    const size_t n = m_keys.size();
    for (; m_i < n; ++m_i, m_j = m_i + 1) {
        // A marked name was already reported against its first occurrence; comparing it again
        // would list the same group twice.
        if (m_marked[m_i]) continue;
        for (; m_j < n; ++m_j) {
            if (m_marked[m_j]) continue;
            // The allowance is checked before the pair is compared, so the pair at which it runs
            // out is the first one of the next call.
            if (comparisons-- <= 0) return false;
            if (m_keys[m_i] != m_keys[m_j]) continue;
            m_lines << QStringLiteral("%1\t%2件目と%3件目が重複")
                           .arg(paddedName(m_names[int(m_i)]))
                           .arg(m_i + 1)
                           .arg(m_j + 1);
            m_marked[m_j] = true;
        }
    }
    return true;
}

CSearchDlg::CSearchDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CSearchDlg"));
    setWindowTitle(QStringLiteral("検索"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtSearchText"));
    // Set before the signals are connected, which is why enable() is called by hand below.
    m_text->setText(lastSearchText());
    m_field = new QComboBox(this);
    m_field->setObjectName(QStringLiteral("cmbSearchField"));
    for (size_t i = 0; i < searchFields().size(); ++i)
        m_field->addItem(abk().store.ItemName(searchFields()[i].nameItem), int(i));
    layout->addWidget(m_field);
    layout->addWidget(m_text);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        // Keeps the Enter key in the text box from pressing one of these buttons.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_up = button(QStringLiteral("↑検索"), "btnSearchUp");
    m_top = button(QStringLiteral("先頭から検索"), "btnSearchTop");
    m_down = button(QStringLiteral("↓検索"), "btnSearchDown");
    QPushButton* close = button(QStringLiteral("閉じる"), "btnSearchClose");
    layout->addLayout(buttons);
    auto enable = [this] {
        const bool any = !m_text->text().isEmpty();
        m_up->setEnabled(any);
        m_top->setEnabled(any);
        m_down->setEnabled(any);
    };
    enable();
    connect(m_text, &QLineEdit::textChanged, this, enable);
    // Kept at every change, so the text is remembered however the dialog is closed.
    connect(m_text, &QLineEdit::textChanged, this,
            [](const QString& text) { lastSearchText() = text; });
    connect(m_down, &QPushButton::clicked, this, [this] { find(false, false); });
    connect(m_up, &QPushButton::clicked, this, [this] { find(true, false); });
    connect(m_top, &QPushButton::clicked, this, [this] { find(false, true); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// Returns the row of the nearest hit, or 0. The start row itself is left out: from row 5 the walk
// begins at 6 downward or at 4 upward, and a start of 0 begins at row 1. Upward from row 1 nothing
// remains, and the store is not asked.
int CSearchDlg::SearchFrom(int start, bool up)
{
    const SearchField& f = searchFields()[size_t(std::max(0, m_field->currentIndex()))];
    const int from = up ? start - 1 : start + 1;
    if (up && from < 1) return 0;
    // All of the field's items in one walk: the nearest record holding the text in any.
    int pos = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int found = abk().store.SearchItems(m_text->text(), from, f.items, up, &pos, nullptr);
    // Override cursors are stacked, so each one set must be restored before returning.
    QApplication::restoreOverrideCursor();
    return found == 1 ? pos : 0;
}

void CSearchDlg::find(bool up, bool fromTop)
{
    if (!m_view) return;
    int start = m_view->FirstSelectedRow();
    if (fromTop) {
        // The old selection goes first, so a search from the top that finds nothing leaves no row
        // selected.
        m_view->clearSelection();
        start = 0;
    }
    const int row = SearchFrom(start, up);
    if (row > 0) {
        m_view->SelectRow(row);
        return;
    }
    common::basModalShow::FncMsgBox(msg::kNotFound, common::basModalShow::vbExclamation,
                                    QStringLiteral("検索"));
}

CDuplicateDlg::CDuplicateDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDuplicateDlg"));
    setWindowTitle(QStringLiteral("重複データの確認"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstDuplicates"));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_status = new QLabel(QStringLiteral("検索中"), this);
    m_status->setObjectName(QStringLiteral("lblDuplicateStatus"));
    layout->addWidget(m_list);
    layout->addWidget(m_status);
    auto* buttons = new QHBoxLayout;
    m_copy = new QPushButton(QStringLiteral("複写"), this);
    m_copy->setObjectName(QStringLiteral("btnDuplicateCopy"));
    m_copy->setEnabled(false);
    auto* end = new QPushButton(QStringLiteral("終了"), this);
    end->setObjectName(QStringLiteral("btnDuplicateEnd"));
    buttons->addWidget(m_copy);
    buttons->addWidget(end);
    layout->addLayout(buttons);
    connect(end, &QPushButton::clicked, this, &QDialog::close);
    // Closed, the dialog compares no more.
    connect(this, &QDialog::finished, this, [this] {
        // The timer is first made in SetListView, so it is still null if the dialog is closed
        // before that.
        if (m_turn) m_turn->stop();
        m_search.reset();
    });
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_copy->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_copy, &QPushButton::clicked, this, [this] {
        QString text;
        // Walking the rows copies the lines in list order, whatever order they were selected in.
        // Each line, the last included, ends with CR LF.
        for (int i = 0; i < m_list->count(); ++i)
            if (m_list->item(i)->isSelected())
                text += m_list->item(i)->text() + QStringLiteral("\r\n");
        QApplication::clipboard()->setText(text);
        m_list->clearSelection();
        m_copy->setEnabled(false);
    });
}

void CDuplicateDlg::SetListView(CAddressbooklistView*)
{
    // The names as they are now: the user may go on working in the list while they are
    // compared.
    QStringList names;
    recstore_c& s = abk().store;
    for (int p = 1; p <= s.VisibleCount(); ++p) {
        const addressbookrec_c* r = s.GetRecord(p);
        // A missing record still takes a place, otherwise the numbers reported for the later names
        // would no longer be their positions in the list.
        names << (r ? r->m_items[kItemName] : QString());
    }
    m_list->clear();
    m_status->setText(QStringLiteral("検索中"));
    // A repeated call replaces a comparison still under way and starts over; the timer is made
    // once and used again.
    m_search = std::make_unique<DuplicateSearch>(names);
    // Every name against every other takes long in a large book: the comparisons go on in
    // short turns from the event loop, so the window answers, and closing it ends them.
    if (!m_turn) {
        m_turn = new QTimer(this);
        // An interval of 0 fires each time the event loop has handled its waiting events.
        m_turn->setInterval(0);
        connect(m_turn, &QTimer::timeout, this, &CDuplicateDlg::compareTurn);
    }
    m_turn->start();
}

// One turn works for about 20 milliseconds, looking at the clock after every 4096 comparisons,
// then hands control back to the event loop.
void CDuplicateDlg::compareTurn()
{
    if (!m_search) {
        m_turn->stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    while (!done && clock.elapsed() < 20) done = m_search->Step(4096);
    const QStringList& lines = m_search->Lines();
    // The search keeps all its lines, and the list holds those shown so far, so the list's count
    // is the index of the first new line. This needs the list to hold nothing else until the
    // search is done.
    for (int i = m_list->count(); i < lines.size(); ++i) m_list->addItem(lines.at(i));
    if (!done) return;
    m_turn->stop();
    // The lines belong to the search, so they must be in the list before it is released.
    m_search.reset();
    if (m_list->count() == 0) m_list->addItem(QStringLiteral("重複データは見つかりません"));
    m_status->setText(QStringLiteral("検索終了"));
}

CDuplicateDlg::~CDuplicateDlg() = default;

}  // namespace addressbook
