/*
 * Shows the store's records as a table and keeps the layout of its columns. The model holds no
 * copy of the records: it reads the store whenever a cell is asked for, so a change in the store
 * needs a Refresh to be seen. Title sizes and the list font's height can be measured ahead on
 * helper threads; ListMeasuresAhead parks them, the next view built takes them, and whatever does
 * not fit the fonts in use is measured again. The layout travels as text between the profile and
 * the header, and flags tell the user's own widths from those set by code. Rows count from 1
 * towards callers and from 0 inside the model.
 */
#include "addressbook/app/CAddressbooklistView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <future>
#include <utility>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CColumnDlg.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/ini/Profile.h"
#include "platform/ui/FontWarmUp.h"
#include "platform/ui/Twips.h"

namespace addressbook {

// A column's place in this table is its number in the model, the header and ColumnState. The
// second figure is the index into a record's items, except 999, which marks the running number and
// must never be used as an index. Saved layouts name columns by item, not by place, so each item
// may appear only once here.
const std::vector<ListColumn>& DefaultListColumns()
{
    // Every column is 80 pixels wide and shown; the column dialog hides what the user does not
    // want.
    static const std::vector<ListColumn> cols = [] {
        const std::pair<const char16_t*, int> all[] = {{u"No.", 999},
                                                       {u"氏名", 1},
                                                       {u"読み", 0},
                                                       {u"敬称", 12},
                                                       {u"〒", 7},
                                                       {u"住所", 8},
                                                       {u"連名1", 47},
                                                       {u"連名敬称1", 52},
                                                       {u"連名2", 48},
                                                       {u"連名敬称2", 53},
                                                       {u"連名3", 49},
                                                       {u"連名敬称3", 54},
                                                       {u"連名4", 50},
                                                       {u"連名敬称4", 55},
                                                       {u"連名5", 51},
                                                       {u"連名敬称5", 56},
                                                       {u"国番号", 21},
                                                       {u"TEL", 5},
                                                       {u"FAX", 6},
                                                       {u"携帯", 13},
                                                       {u"E-Mail", 15},
                                                       {u"HP URL", 14},
                                                       {u"(勤)〒", 22},
                                                       {u"(勤)住所", 23},
                                                       {u"会社名", 2},
                                                       {u"所属名", 3},
                                                       {u"役職名", 4},
                                                       {u"(勤)連名1", 57},
                                                       {u"(勤)連名敬称1", 62},
                                                       {u"(勤)連名2", 58},
                                                       {u"(勤)連名敬称2", 63},
                                                       {u"(勤)連名3", 59},
                                                       {u"(勤)連名敬称3", 64},
                                                       {u"(勤)連名4", 60},
                                                       {u"(勤)連名敬称4", 65},
                                                       {u"(勤)連名5", 61},
                                                       {u"(勤)連名敬称5", 66},
                                                       {u"(勤)国番号", 24},
                                                       {u"(勤)TEL", 25},
                                                       {u"(勤)FAX", 26},
                                                       {u"注釈", 10},
                                                       {u"備考", 11}};
        std::vector<ListColumn> v;
        for (const auto& [title, item] : all)
            v.push_back({QString::fromUtf16(title), item, 80, false});
        return v;
    }();
    return cols;
}

// The heading takes the store's name for the item, not the title in the table above. Items 22 to
// 26 and 57 to 66, ends included, get the prefix: 25 has it, 52 does not.
QString ListColumnTitle(int item)
{
    if (item == 999) return QStringLiteral("No.");
    const QString name = abk().store.ItemName(item);
    const bool office = (item >= 22 && item <= 26) || (item >= 57 && item <= 66);
    return office ? QStringLiteral("(勤)") + name : name;
}

// Writes item, width and hidden flag for each column in the order given, all in one comma list:
// the number column at 80 pixels followed by a hidden item 1 gives "999,80,0,1,80,1".
QString ColumnLayoutText(const std::vector<ColumnState>& layout)
{
    QStringList parts;
    for (const ColumnState& c : layout)
        parts << QStringLiteral("%1,%2,%3")
                     .arg(DefaultListColumns()[size_t(c.column)].item)
                     .arg(c.width)
                     .arg(c.hidden ? 1 : 0);
    return parts.join(QLatin1Char(','));
}

// Reads what ColumnLayoutText writes into a layout that must already hold the columns. The result
// says only that there was text to read, not that any column in it was known.
bool ApplyColumnLayoutText(const QString& text, std::vector<ColumnState>& layout)
{
    if (text.isEmpty()) return false;
    // The 42 columns need 126 parts, so the cap of 200 leaves a full layout whole and bounds the
    // work on an overlong text.
    const QStringList parts = text.split(QLatin1Char(',')).mid(0, 200);
    std::vector<ColumnState> order;
    // Three parts make one column; an incomplete group at the end is ignored.
    for (int i = 0; i + 2 < parts.size(); i += 3) {
        const int id = parts[i].trimmed().toInt();
        auto it = std::find_if(layout.begin(), layout.end(), [id](const ColumnState& c) {
            return DefaultListColumns()[size_t(c.column)].item == id;
        });
        if (it == layout.end()) continue;
        it->width = std::max(0, parts[i + 1].trimmed().toInt());
        it->hidden = parts[i + 2].trimmed().toInt() != 0;
        // A column named twice keeps its first place in the order.
        if (std::none_of(order.begin(), order.end(),
                         [&](const ColumnState& c) { return c.column == it->column; }))
            order.push_back(*it);
    }
    // The order is taken over only when the text named every column. A partial text still sets the
    // widths and hidden flags of the columns it names, but using its order would drop the others
    // from the layout.
    if (order.size() == layout.size()) layout = order;
    return true;
}

namespace {

// The list font of the profile (FONT100): its height in pixels and its face.
QFont ProfileListFont()
{
    QString face;
    int size = 0;
    GetFontSetting(100, &face, &size);
    QFont f(
        platform::ui::substituteFontFamily(face.isEmpty() ? QStringLiteral("ＭＳ 明朝") : face));
    f.setPixelSize(size);
    return f;
}

// The measures the next list built takes.
ListMeasures& pendingMeasures()
{
    // There is no lock here, so ListMeasuresAhead must be created and destroyed on the thread that
    // builds the view. The view takes the figures by exchange, which leaves this empty: a second
    // view finds no futures and measures for itself.
    static ListMeasures pending;
    return pending;
}

}  // namespace

ListMeasuresAhead::ListMeasuresAhead()
{
    // What the helpers need of the book and the profile is read here; they only measure.
    TitleMeasures titles;
    titles.font = QApplication::font("QHeaderView");
    // The titles themselves are the keys, built by the same function the model later looks them up
    // with. A heading the store has renamed in between is simply not found.
    for (const ListColumn& c : DefaultListColumns())
        titles.sizes.insert(ListColumnTitle(c.item), {});
    FontHeight list;
    list.font = ProfileListFont();
    ListMeasures& pending = pendingMeasures();
    // The async policy starts the helper at once instead of at the first get(), and the shared
    // future lets the view and its model hold the same result.
    pending.titles = std::async(std::launch::async, [titles = std::move(titles)]() mutable {
                         platform::ui::FontWarmUp::waitForConfiguration();
                         // As the title bar measures its sections: the text in its font made bold.
                         QFont bold = titles.font;
                         // The bold font is a copy: titles.font stays as the header reports it,
                         // since measuredTitleSize compares the two.
                         bold.setBold(true);
                         const QFontMetrics metrics(bold);
                         for (auto it = titles.sizes.begin(); it != titles.sizes.end(); ++it)
                             it.value() = metrics.size(0, it.key());
                         // A captured object is not moved by a plain return, hence the explicit
                         // move; it is also why the lambda is mutable.
                         return std::move(titles);
                     }).share();
    pending.listFont = std::async(std::launch::async, [list = std::move(list)]() mutable {
                           platform::ui::FontWarmUp::waitForConfiguration();
                           list.height = QFontMetrics(list.font).height();
                           return std::move(list);
                       }).share();
}

// If a view was built meanwhile, the exchange finds nothing here and this does not block; the view
// and its model then hold the futures. Otherwise it waits until both helpers are done.
ListMeasuresAhead::~ListMeasuresAhead()
{
    // The last reference to a helper's figures waits for the helper.
    const ListMeasures untaken = std::exchange(pendingMeasures(), {});
}

// A valid parent asks for the children of a cell, and a flat table has none.
int CAddressbookListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : abk().store.VisibleCount();
}

int CAddressbookListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(DefaultListColumns().size());
}

QVariant CAddressbookListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const ListColumn& c = DefaultListColumns()[size_t(index.column())];
    // The number is the row's present place, not something stored, so the records below a deleted
    // one are renumbered by themselves.
    if (c.item == 999) return QString::number(index.row() + 1);
    const addressbookrec_c* r = abk().store.GetRecord(index.row() + 1);
    if (!r) return {};
    // This is a copy, so the shortening and the replacement below change what is shown and not the
    // record.
    QString t = r->m_items[size_t(c.item)];
    if (c.item == kItemHonorific && t == msg::kDefaultHonorific) t = QStringLiteral("(既)");
    // Line breaks become spaces so that an item of several lines reads on in its single row.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return t;
}

QVariant CAddressbookListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The header asks for this role when it sizes a section.
    if (role == Qt::SizeHintRole && orientation == Qt::Horizontal)
        return measuredTitleSize(section);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section < 0 || section >= int(DefaultListColumns().size())) return {};
    return ListColumnTitle(DefaultListColumns()[size_t(section)].item);
}

// A reset makes the view read everything anew and drops the selection and the current cell, so
// callers select a row only afterwards.
void CAddressbookListModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

void CAddressbookListModel::SetMeasuredTitles(const QHeaderView* header,
                                              std::shared_future<TitleMeasures> measures)
{
    m_header = header;
    m_titles = std::move(measures);
}

// Gives the size measured ahead plus the style's margins, or nothing whenever the figures are not
// certain to fit: no helper, a column out of range, another font or an unknown title.
QVariant CAddressbookListModel::measuredTitleSize(int section) const
{
    // No hint makes the title bar measure the section itself.
    if (!m_header || !m_titles.valid()) return {};
    if (section < 0 || section >= int(DefaultListColumns().size())) return {};
    // Waits for the helper while it still measures.
    const TitleMeasures& measured = m_titles.get();
    const QFont font = m_header->font();
    // Figures taken in another font would give sections too narrow or too wide.
    if (font != measured.font) return {};
    const auto it =
        measured.sizes.constFind(ListColumnTitle(DefaultListColumns()[size_t(section)].item));
    if (it == measured.sizes.constEnd()) return {};
    const QStyle* style = m_header->style();
    // The margins are the same for all titles, so they are worked out once and again only when the
    // style or the font changes.
    if (m_marginStyle != style || m_marginFont != font) {
        // The style sizes a section as its text and the margins around it; the margins are what
        // it gives an empty title in the font already shown.
        QStyleOptionHeader opt;
        opt.initFrom(m_header);
        opt.orientation = Qt::Horizontal;
        opt.text = QStringLiteral("");
        const QSize whole =
            style->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), m_header);
        // If an empty title came to 10 by 25 pixels with a text of 0 by 17, the margins would be
        // 10 by 8, and a title of 40 by 17 would get a section of 50 by 25.
        m_margins = whole - opt.fontMetrics.size(0, opt.text);
        m_marginStyle = style;
        m_marginFont = font;
    }
    return *it + m_margins;
}

// The measures are moved out of the pending place while the members are built, since both the
// model's title sizes and ApplyListFont in the body draw on them.
CAddressbooklistView::CAddressbooklistView(QWidget* parent)
    : QTableView(parent),
      m_model(new CAddressbookListModel(this)),
      m_measures(std::exchange(pendingMeasures(), {}))
{
    setObjectName(QStringLiteral("CAddressbooklistView"));
    // Done before setModel so that the header's first size questions already find the figures.
    m_model->SetMeasuredTitles(horizontalHeader(), m_measures.titles);
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    ApplyListFont();
    horizontalHeader()->setObjectName(QStringLiteral("CTitleWnd"));
    // The user cannot drag titles to another place; the order changes only through
    // SetColumnLayout.
    horizontalHeader()->setSectionsMovable(false);
    for (size_t i = 0; i < DefaultListColumns().size(); ++i) {
        setColumnWidth(int(i), DefaultListColumns()[i].width);
        setColumnHidden(int(i), DefaultListColumns()[i].hidden);
    }
    // Mouse events on the titles go to the header's viewport, not to the header, so the filter has
    // to sit there.
    horizontalHeader()->viewport()->installEventFilter(this);
    // The header also sends this signal when code sets a width, as the fitting and SetColumnLayout
    // do. Only a resize with the button held on the titles counts as the user's own layout.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_titlePressed) return;
        m_layoutChanged = true;
        m_ownLayout = true;
    });
    // A click on a column title opens the column dialog.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { EditColumns(); });
    // setModel gives the view a new selection model, so this connection has to come after it; a
    // later setModel would need it made again.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit CurrentRecordChanged(); });
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowActivated(index.row() + 1); });
}

void CAddressbooklistView::ApplyListFont()
{
    // The profile's list font; each row is the text's height with 3 pixels above and 2 below.
    const QFont f = ProfileListFont();
    setFont(f);
    int height = measuredListFontHeight(f);
    // Zero means there is no figure for this font, for example after the profile's font was
    // changed; it is then measured here.
    if (height == 0) height = QFontMetrics(f).height();
    // Without this the style's own minimum could keep the rows taller than a small font needs. A
    // text height of 17 gives rows of 22.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(height + 3 + 2);
}

// The table draws its grid only where there are records; this carries the lines on down to the
// lower edge. The base class paints first, and its painter must be finished before another one
// opens on the same viewport.
void CAddressbooklistView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const int step = verticalHeader()->defaultSectionSize();
    // A step below 1 would keep the line loop below from ever ending.
    if (step < 1) return;
    const int rows = m_model->rowCount();
    // The lower edge of the last row in viewport coordinates, so it follows the scrolling; 0 for
    // an empty list, which is then ruled from the top.
    const int top = rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1) : 0;
    const int bottom = viewport()->height();
    if (top >= bottom) return;
    // The rules of the empty part in the colour of the rows' own grid.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor grid =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter p(viewport());
    p.setPen(grid);
    const int right = viewport()->width();
    // Each line lies on the last pixel of its row, as the grid does: three rows of 22 end at 66,
    // so the lines fall at 87, 109 and so on.
    for (int y = top + step - 1; y < bottom; y += step) p.drawLine(0, y, right, y);
    for (int c = 0; c < m_model->columnCount(); ++c) {
        if (isColumnHidden(c) || columnWidth(c) < 1) continue;
        const int x = columnViewportPosition(c) + columnWidth(c) - 1;
        if (x >= -1 && x < right) p.drawLine(x, top, x, bottom);
    }
}

// Returns 0 when nothing was measured or the figure belongs to another font. While the helper is
// still at work, get() waits for it.
int CAddressbooklistView::measuredListFontHeight(const QFont& font) const
{
    if (!m_measures.listFont.valid()) return 0;
    const FontHeight& measured = m_measures.listFont.get();
    return measured.font == font ? measured.height : 0;
}

int CAddressbooklistView::FirstSelectedRow() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? 0 : rows.front();
}

// The selection model promises no order, so the rows are sorted here. Callers depend on it:
// front() is the topmost row and back() the lowest.
std::vector<int> CAddressbooklistView::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows()) rows.push_back(i.row() + 1);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A row outside 1 to the row count, 0 included, clears the selection; callers use this for an
// emptied list.
void CAddressbooklistView::SelectRow(int row)
{
    if (row < 1 || row > m_model->rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row - 1, 0);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    selectionModel()->select(index,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Moves the keyboard's current cell to the row too. NoUpdate leaves the selection just made as
    // it is.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void CAddressbooklistView::Refresh()
{
    m_model->Refresh();
    // The fitting runs once, at the first refresh that has records, and not at all when a layout
    // was loaded or the user has set one. An empty list does not use up that one time.
    if (!m_ownLayout && !m_fitted && m_model->rowCount() > 0) fitColumnsToTexts();
}

void CAddressbooklistView::fitColumnsToTexts()
{
    m_fitted = true;
    QHeaderView* h = horizontalHeader();
    // Never wider than one column may be dragged (25000 twips).
    const int widest = platform::ui::twipsToPixelsX(25000) - 1;
    for (int c = 0; c < h->count(); ++c) {
        if (isColumnHidden(c)) continue;
        // Columns only grow: a need of 120 pixels widens an 80 pixel column, a need of 60 leaves
        // it alone.
        const int need = std::max(h->sectionSizeHint(c), sizeHintForColumn(c));
        if (need > columnWidth(c)) setColumnWidth(c, std::min(need, widest));
    }
}

// Lists the columns in the order seen on screen, each with its number in the default table.
std::vector<ColumnState> CAddressbooklistView::ColumnLayout() const
{
    const QHeaderView* h = horizontalHeader();
    std::vector<ColumnState> layout;
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        const bool hidden = h->isSectionHidden(logical);
        // The header reports a hidden section's size as 0, so the width remembered by
        // SetColumnLayout is given instead, or 80 if there is none. Saving the 0 would bring the
        // column back without any width.
        layout.push_back({logical,
                          hidden ? m_hiddenWidths.value(logical, 80) : h->sectionSize(logical),
                          hidden});
    }
    return layout;
}

void CAddressbooklistView::SetColumnLayout(const std::vector<ColumnState>& layout)
{
    QHeaderView* h = horizontalHeader();
    for (int v = 0; v < int(layout.size()); ++v) {
        const ColumnState& c = layout[size_t(v)];
        if (c.column < 0 || c.column >= h->count()) continue;
        // The place is asked anew each time because every move shifts the columns in between.
        // Filling the places from the left leaves those already set untouched: moving a column
        // from place 5 to 1 pushes places 1 to 4 one to the right.
        const int from = h->visualIndex(c.column);
        if (from != v) h->moveSection(from, v);
        setColumnHidden(c.column, c.hidden);
        // Remembered for shown columns as well, and for hidden ones it is the only record of the
        // width.
        m_hiddenWidths.insert(c.column, c.width);
        if (!c.hidden) setColumnWidth(c.column, c.width);
    }
}

// What is printed follows the screen: its order and its widths, without columns that are hidden or
// drawn to nothing.
std::vector<ListColumn> CAddressbooklistView::PrintedColumns() const
{
    std::vector<ListColumn> cols;
    for (const ColumnState& c : ColumnLayout()) {
        if (c.hidden || c.width < 1) continue;
        ListColumn col = DefaultListColumns()[size_t(c.column)];
        col.width = c.width;
        cols.push_back(col);
    }
    return cols;
}

void CAddressbooklistView::LoadLayout()
{
    // Starting from the present layout lets columns the saved text does not name keep their width
    // and state.
    std::vector<ColumnState> layout = ColumnLayout();
    if (ApplyColumnLayoutText(platform::ini::getString(ProfilePath(), QStringLiteral("TTLCNF"),
                                                       QStringLiteral("TW_5"), {}, 4096),
                              layout)) {
        SetColumnLayout(layout);
        m_ownLayout = true;
    }
}

void CAddressbooklistView::keyPressEvent(QKeyEvent* event)
{
    const int rows = m_model->rowCount();
    // Page Up and Page Down turn the page and leave the choice; with Shift they extend it.
    const bool page = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (page && !(event->modifiers() & Qt::ShiftModifier)) {
        // Moving the scroll bar directly turns the page without touching the current cell or the
        // selection.
        verticalScrollBar()->triggerAction(event->key() == Qt::Key_PageUp
                                               ? QAbstractSlider::SliderPageStepSub
                                               : QAbstractSlider::SliderPageStepAdd);
        event->accept();
        return;
    }
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Only an arrow key in a filled list with nothing selected is handled below: Down then chooses
    // the first row and Up the last. Everything else is left to the table.
    if (!arrow || rows == 0 || selectionModel()->hasSelection()) {
        QTableView::keyPressEvent(event);
        return;
    }
    // The current cell kept from an earlier choice is no start: the keys begin at the ends.
    const int column = cursorColumn();
    const QModelIndex index = m_model->index(event->key() == Qt::Key_Up ? rows - 1 : 0, column);
    setCurrentIndex(index);
    scrollTo(index);
    event->accept();
}

// The current cell's column, or else the first visible one from the left, so that setting a
// current cell does not scroll the list sideways without need. It is -1 if every column is hidden.
int CAddressbooklistView::cursorColumn() const
{
    int column = currentIndex().isValid() ? currentIndex().column() : -1;
    for (int v = 0; column < 0 && v < horizontalHeader()->count(); ++v)
        if (!horizontalHeader()->isSectionHidden(horizontalHeader()->logicalIndex(v)))
            column = horizontalHeader()->logicalIndex(v);
    return column;
}

// Home and End go to the first and last record and stay in the column, where the table itself
// would move along the row.
QModelIndex CAddressbooklistView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int rows = m_model->rowCount();
    if ((action != MoveHome && action != MoveEnd) || rows == 0)
        return QTableView::moveCursor(action, modifiers);
    const int column = cursorColumn();
    return m_model->index(action == MoveHome ? 0 : rows - 1, column);
}

// A Ctrl click leaves no starting point for a range. After Ctrl on row 3, Shift on row 7 selects
// row 7 alone; that press clears the flag, so the next Shift click extends in the table's usual
// way.
QItemSelectionModel::SelectionFlags CAddressbooklistView::selectionCommand(
    const QModelIndex& index, const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    // Keys, mouse moves and calls without an event keep the table's command and leave the flag as
    // it was.
    if (!event || event->type() != QEvent::MouseButtonPress) return command;
    const auto modifiers = static_cast<const QMouseEvent*>(event)->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool control = modifiers & Qt::ControlModifier;
    if (control && !shift) {
        m_noAnchor = true;
        return command;
    }
    const bool fresh = m_noAnchor && shift && !control;
    m_noAnchor = false;
    if (fresh) return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

// Notes whether the button is down on the titles, which the sectionResized handler asks about. The
// event is passed on, so the header still handles it.
bool CAddressbooklistView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            m_titlePressed = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_titlePressed = false;
    }
    return QTableView::eventFilter(watched, event);
}

// Writes only after the user has dragged a width; EditColumns saves for itself.
void CAddressbooklistView::SaveLayoutIfChanged()
{
    if (!m_layoutChanged) return;
    SaveLayout();
}

void CAddressbooklistView::SaveLayout()
{
    m_layoutChanged = false;
    platform::ini::writeString(ProfilePath(), QStringLiteral("TTLCNF"), QStringLiteral("TW_5"),
                               ColumnLayoutText(ColumnLayout()));
}

bool CAddressbooklistView::EditColumns()
{
    using namespace common::basModalShow;
    // This is only a notice: the dialog opens afterwards all the same.
    if (abk().handOverMode) FncMsgBox(msg::kHandOverColumns, vbOKOnly, msg::kTitle);
    auto* dlg =
        common::WindowRegistry::CreateAs<CColumnDlg>(QStringLiteral("CColumnDlg"), window());
    if (!dlg) return false;
    dlg->SetLayout(ColumnLayout());
    const bool ok = dlg->exec() == QDialog::Accepted;
    // Copied out because the dialog is deleted before the layout is applied.
    const std::vector<ColumnState> layout = dlg->layout();
    delete dlg;
    if (!ok) return false;
    // Must come before SaveLayout, which writes what the header shows and not the dialog's list.
    SetColumnLayout(layout);
    SaveLayout();
    m_ownLayout = true;
    return true;
}

}  // namespace addressbook
