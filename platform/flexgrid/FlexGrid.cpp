#include "platform/flexgrid/FlexGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>

#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace platform::flexgrid {

namespace {

struct CellStyle
{
    QColor back;
    QColor fore;
    std::optional<QFont> font;
    int align = -1;
    int checked = flexNoCheckbox;
    QPixmap picture;
};

struct RowRec
{
    QVector<QString> texts;
    QVariant data;
    QHash<int, CellStyle> styles;
    bool merge = false;
    bool hidden = false;
    int heightPx = -1;  // -1: the grid's default
};

struct ColRec
{
    int align = flexAlignGeneral;
    bool merge = false;
    QVariant data;
    // The width last set in twips: read back as set while the column keeps the pixel width it
    // gave, so a width is not moved to the next pixel by the round trip.
    int twips = -1;
};

bool looksNumeric(const QString& text)
{
    bool ok = false;
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    t.toDouble(&ok);
    return ok;
}

// A number as the grid reads one: thousands separators and a leading yen sign are skipped.
double numberOf(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    t.remove(QChar(0xA5));
    t.remove(QChar(0xFFE5));
    return platform::vb::Val(t);
}

Qt::Alignment qtAlignment(int align, const QString& text)
{
    if (align == flexAlignGeneral || align < 0 || align > 8) {
        return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[align / 3] | vertical[align % 3];
}

bool isRightAligned(int align)
{
    return align >= flexAlignRightTop && align <= flexAlignRightBottom;
}

int vbKeyCode(const QKeyEvent* e)
{
    const int k = e->key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            return k & 0xFFFF;
    }
}

int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

int vbButton(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

// The grid's cells. Rows carry their styles, data and height, so sorting moves them whole.
class FlexGridModel : public QAbstractTableModel
{
public:
    QVector<RowRec> rows;
    QVector<ColRec> cols;
    int fixedRows = 1;
    int fixedCols = 1;
    QColor backFixed = QColor(212, 208, 200);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : rows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : cols.size();
    }
    bool isFixed(int r, int c) const { return r < fixedRows || c < fixedCols; }
    bool valid(int r, int c) const
    {
        return r >= 0 && c >= 0 && r < rows.size() && c < cols.size();
    }
    const CellStyle* style(int r, int c) const
    {
        auto it = rows.at(r).styles.constFind(c);
        return it == rows.at(r).styles.constEnd() ? nullptr : &it.value();
    }
    CellStyle& styleRef(int r, int c) { return rows[r].styles[c]; }
    int alignmentOf(int r, int c) const
    {
        const CellStyle* s = style(r, c);
        return s && s->align >= 0 ? s->align : cols.at(c).align;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = index.row();
        const int c = index.column();
        if (!valid(r, c)) return QVariant();
        const CellStyle* s = style(r, c);
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return rows.at(r).texts.at(c);
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(qtAlignment(alignmentOf(r, c), rows.at(r).texts.at(c)));
            case Qt::BackgroundRole:
                if (s && s->back.isValid()) return s->back;
                if (isFixed(r, c)) return backFixed;
                return QVariant();
            case Qt::ForegroundRole:
                if (s && s->fore.isValid()) return s->fore;
                return QVariant();
            case Qt::FontRole:
                if (s && s->font) return *s->font;
                return QVariant();
            case Qt::DecorationRole:
                if (s && !s->picture.isNull()) return s->picture;
                return QVariant();
            case Qt::CheckStateRole:
                if (s && s->checked == flexChecked) return Qt::Checked;
                if (s && s->checked == flexUnchecked) return Qt::Unchecked;
                return QVariant();
            default:
                return QVariant();
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        if (isFixed(index.row(), index.column())) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !valid(index.row(), index.column())) return false;
        setText(index.row(), index.column(), value.toString());
        return true;
    }

    void setText(int r, int c, const QString& text)
    {
        if (!valid(r, c)) return;
        QString& cell = rows[r].texts[c];
        if (cell == text) return;
        cell = text;
        const QModelIndex i = index(r, c);
        Q_EMIT dataChanged(i, i);
    }

    void changedCell(int r, int c)
    {
        const QModelIndex i = index(r, c);
        Q_EMIT dataChanged(i, i);
    }

    void resizeRows(int n)
    {
        n = std::max(0, n);
        const int old = rows.size();
        if (n > old) {
            beginInsertRows(QModelIndex(), old, n - 1);
            RowRec blank;
            blank.texts.resize(cols.size());
            rows.insert(old, n - old, blank);
            endInsertRows();
        } else if (n < old) {
            beginRemoveRows(QModelIndex(), n, old - 1);
            rows.resize(n);
            endRemoveRows();
        }
    }

    void resizeCols(int n)
    {
        n = std::max(0, n);
        const int old = cols.size();
        if (n > old) {
            beginInsertColumns(QModelIndex(), old, n - 1);
            cols.resize(n);
            for (RowRec& row : rows) row.texts.resize(n);
            endInsertColumns();
        } else if (n < old) {
            beginRemoveColumns(QModelIndex(), n, old - 1);
            cols.resize(n);
            for (RowRec& row : rows) {
                row.texts.resize(n);
                for (auto it = row.styles.begin(); it != row.styles.end();) {
                    it = it.key() >= n ? row.styles.erase(it) : std::next(it);
                }
            }
            endRemoveColumns();
        }
    }

    void insertRowAt(int at, const RowRec& rec)
    {
        beginInsertRows(QModelIndex(), at, at);
        rows.insert(at, rec);
        endInsertRows();
    }

    void removeRowAt(int at)
    {
        beginRemoveRows(QModelIndex(), at, at);
        rows.removeAt(at);
        endRemoveRows();
    }

    void clearTexts()
    {
        for (RowRec& row : rows) {
            for (QString& t : row.texts) t.clear();
        }
        if (!rows.isEmpty() && !cols.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(rows.size() - 1, cols.size() - 1));
    }

    void sortRows(const QList<int>& keys, int order)
    {
        if (rows.size() - fixedRows < 2 || order == flexSortNone) return;
        Q_EMIT layoutAboutToBeChanged();
        const bool descending =
            order == flexSortGenericDescending || order == flexSortNumericDescending ||
            order == flexSortStringNoCaseDescending || order == flexSortStringDescending;
        const bool caseSensitive =
            order == flexSortStringAscending || order == flexSortStringDescending;
        // Keys are worked out once per row, not once per comparison.
        struct Key
        {
            bool numeric = false;
            double number = 0;
            QString text;
        };
        const int first = fixedRows;
        const int n = rows.size() - first;
        std::vector<std::vector<Key>> keyOf(size_t(n), std::vector<Key>(size_t(keys.size())));
        for (int k = 0; k < keys.size(); ++k) {
            const int c = keys.at(k);
            bool numeric = order == flexSortNumericAscending || order == flexSortNumericDescending;
            if (order == flexSortGenericAscending || order == flexSortGenericDescending)
                numeric = isRightAligned(cols.at(c).align);
            for (int i = 0; i < n; ++i) {
                Key& key = keyOf[size_t(i)][size_t(k)];
                key.numeric = numeric;
                if (numeric)
                    key.number = numberOf(rows.at(first + i).texts.at(c));
                else
                    key.text = caseSensitive ? rows.at(first + i).texts.at(c)
                                             : rows.at(first + i).texts.at(c).toCaseFolded();
            }
        }
        std::vector<int> order2(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) order2[size_t(i)] = i;
        std::stable_sort(order2.begin(), order2.end(), [&](int a, int b) {
            for (size_t k = 0; k < size_t(keys.size()); ++k) {
                const Key& ka = keyOf[size_t(a)][k];
                const Key& kb = keyOf[size_t(b)][k];
                const int cmp = ka.numeric ? (ka.number < kb.number   ? -1
                                              : ka.number > kb.number ? 1
                                                                      : 0)
                                           : QString::compare(ka.text, kb.text, Qt::CaseSensitive);
                if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
            }
            return false;
        });
        QVector<RowRec> sorted;
        sorted.reserve(rows.size());
        for (int i = 0; i < first; ++i) sorted.append(std::move(rows[i]));
        for (int i : order2) sorted.append(std::move(rows[first + i]));
        rows = std::move(sorted);
        Q_EMIT layoutChanged();
    }
};

// Paints cells as the model describes them and keeps the key filter of the in-cell editor.
class FlexGridDelegate : public QStyledItemDelegate
{
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    FlexGrid* m_grid;
};

class FlexGrid::Private
{
public:
    FlexGridModel* model = nullptr;
    FlexGridDelegate* delegate = nullptr;
    // The views that draw the fixed rows, the fixed columns and their corner; each is made when
    // the grid first shows that part (most grids never show some of them, and a grid on a page
    // not yet shown none), so a window with many grids is built without three extra table
    // views per grid.
    QTableView* top = nullptr;
    QTableView* left = nullptr;
    QTableView* corner = nullptr;
    // The overlays made so far.
    QVarLengthArray<QTableView*, 3> overlays() const
    {
        QVarLengthArray<QTableView*, 3> made;
        for (QTableView* v : {top, left, corner})
            if (v) made.append(v);
        return made;
    }
    int row = -1;
    int col = -1;
    int rowSel = -1;
    int colSel = -1;
    int selectionMode = flexSelectionFree;
    int mergeMode = flexMergeNever;
    bool spansDirty = false;
    bool redraw = true;
    int editable = flexEDNone;
    int editMaxLength = 0;
    int rowHeightMin = 0;
    int defaultRowPx = 20;
    int mouseRow = -1;
    int mouseCol = -1;
    bool movingCurrent = false;
    bool selecting = false;
    int resizingCol = -1;
    int highLight = flexHighlightAlways;
    bool highLightShown = true;
    // The overlays carry the grid's palette from the first change of the highlight on (until
    // then they inherit it).
    bool overlayPalette = false;
    QPalette paletteWithHighLight;
    QPointer<QLineEdit> editor;
    int editRow = -1;
    int editCol = -1;
    bool validated = false;
    Qt::MouseButton pressedButton = Qt::NoButton;
    // Cells drawn shortened at their last paint, keyed by (row, column).
    QSet<std::pair<int, int>> shortened;
};

namespace {

// Whether a text fits a cell's text rectangle in a font: the widest line, and the lines' height.
bool fitsCell(const QString& text, const QFont& font, const QRect& room, int margin)
{
    const QFontMetrics fm(font);
    // The item painter has turned line breaks into line separators.
    QString broken = text;
    broken.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QStringList lines = broken.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    const int height = int(lines.size()) * fm.lineSpacing() - fm.leading();
    return widest <= room.width() - 2 * margin && height <= room.height() + 2;
}

}  // namespace

void FlexGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // A line break written as CR LF is one break.
    opt.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    opt.text.replace(QString(QChar(u'\r')) + QChar::LineSeparator, QString(QChar::LineSeparator));
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const std::pair<int, int> cell(index.row(), index.column());
    bool cut = false;
    if (!opt.text.isEmpty()) {
        // The style's item painter takes this rectangle less a margin on each side. A text too
        // wide for its cell (the fonts here run wider than the ones the sizes were made for) is
        // drawn up to a quarter smaller before it is shortened with "…".
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        if (!fitsCell(opt.text, opt.font, room, margin)) {
            const qreal full = opt.font.pointSizeF() > 0 ? opt.font.pointSizeF() : 9;
            QFont smaller = opt.font;
            bool fitted = false;
            for (qreal size = full - 0.5; size >= full * 0.75 && !fitted; size -= 0.5) {
                smaller.setPointSizeF(size);
                fitted = fitsCell(opt.text, smaller, room, margin);
            }
            if (fitted) {
                opt.font = smaller;
                opt.fontMetrics = QFontMetrics(smaller);
            } else {
                cut = true;
            }
        }
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (cut)
        m_grid->d->shortened.insert(cell);
    else
        m_grid->d->shortened.remove(cell);
}

QWidget* FlexGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    line->setObjectName(QStringLiteral("flexEditor"));
    if (m_grid->d->editMaxLength > 0) line->setMaxLength(m_grid->d->editMaxLength);
    line->setAlignment(qtAlignment(m_grid->d->model->alignmentOf(index.row(), index.column()),
                                   index.data().toString()) &
                       Qt::AlignHorizontal_Mask);
    m_grid->d->editor = line;
    m_grid->d->editRow = index.row();
    m_grid->d->editCol = index.column();
    m_grid->d->validated = false;
    Q_EMIT m_grid->StartEdit(index.row(), index.column());
    return line;
}

void FlexGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    if (!m_grid->d->validated) {
        bool cancel = false;
        Q_EMIT m_grid->ValidateEdit(index.row(), index.column(), cancel);
        if (cancel) return;  // the editor is closing anyway: the old text stays
    }
    m_grid->d->validated = false;
    m_grid->d->model->setText(index.row(), index.column(), line->text());
    m_grid->d->editor = nullptr;
    Q_EMIT m_grid->AfterEdit(index.row(), index.column());
}

bool FlexGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int r = m_grid->d->editRow;
        const int c = m_grid->d->editCol;
        int code = vbKeyCode(key);
        Q_EMIT m_grid->KeyDownEdit(r, c, code, vbShift(key->modifiers()));
        if (code == 0) return true;
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0) != QChar(0x7F)) {
            int ascii = text.at(0).unicode();
            Q_EMIT m_grid->KeyPressEdit(r, c, ascii);
            if (ascii == 0) return true;
            if (ascii != text.at(0).unicode()) {
                line->insert(QString(QChar(ascii)));
                return true;
            }
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Tab) {
            bool cancel = false;
            Q_EMIT m_grid->ValidateEdit(r, c, cancel);
            if (cancel) return true;  // the editor stays open
            m_grid->d->validated = true;
            Q_EMIT commitData(line);
            Q_EMIT closeEditor(line, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            m_grid->d->editor = nullptr;
            Q_EMIT closeEditor(line, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// The fixed rows and columns are drawn by three views over the same model that do not scroll
// with the cells: across the top, down the left, and their corner. A view made late takes the
// grid's present widths, heights, hidden rows and columns, palette and scroll position.
QTableView* FlexGrid::overlay(QTableView* Private::*which, const char* name)
{
    if (QTableView* made = (*d).*which) return made;
    auto* v = new QTableView(this);
    v->setObjectName(QString::fromLatin1(name));
    v->setModel(d->model);
    v->setItemDelegate(d->delegate);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setMinimumSectionSize(1);
    v->horizontalHeader()->setMinimumSectionSize(0);
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(NoEditTriggers);
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(ScrollPerPixel);
    v->setVerticalScrollMode(ScrollPerPixel);
    v->setWordWrap(false);
    v->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (d->overlayPalette) v->setPalette(palette());
    const int defaultWidth = horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < Cols(); ++c) {
        if (isColumnHidden(c))
            v->setColumnHidden(c, true);
        else if (columnWidth(c) != defaultWidth)
            v->setColumnWidth(c, columnWidth(c));
    }
    const int defaultHeight = verticalHeader()->defaultSectionSize();
    for (int r = 0; r < Rows(); ++r) {
        if (isRowHidden(r))
            v->setRowHidden(r, true);
        else if (rowHeight(r) != defaultHeight)
            v->setRowHeight(r, rowHeight(r));
    }
    if (which == &Private::top)
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, v->horizontalScrollBar(),
                &QScrollBar::setValue);
    else if (which == &Private::left)
        connect(verticalScrollBar(), &QScrollBar::valueChanged, v->verticalScrollBar(),
                &QScrollBar::setValue);
    (*d).*which = v;
    // Its merged cells are laid out with the grid's at the next paint.
    d->spansDirty = true;
    viewport()->update();
    return v;
}

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), d(std::make_unique<Private>())
{
    d->model = new FlexGridModel;
    d->model->setParent(this);
    d->delegate = new FlexGridDelegate(this);
    setModel(d->model);
    setItemDelegate(d->delegate);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(0);
    d->defaultRowPx = platform::ui::twipsToPixelsY(240) + 2;
    verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
    horizontalHeader()->setDefaultSectionSize(platform::ui::twipsToPixelsX(960));
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setSelectionMode(flexSelectionFree);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int size) {
        for (QTableView* v : d->overlays()) v->setColumnWidth(c, size);
        d->spansDirty = true;
        resizeEvent(nullptr);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r, int, int size) {
        for (QTableView* v : d->overlays()) v->setRowHeight(r, size);
        resizeEvent(nullptr);
    });
    connect(d->model, &QAbstractItemModel::dataChanged, this, [this] { d->spansDirty = true; });
    connect(d->model, &QAbstractItemModel::layoutChanged, this, [this] { d->spansDirty = true; });

    setRows(2);
    setCols(2);
}

FlexGrid::~FlexGrid() = default;

// ---- shape -------------------------------------------------------------------------------

int FlexGrid::Rows() const { return d->model->rows.size(); }
int FlexGrid::Cols() const { return d->model->cols.size(); }
int FlexGrid::FixedRows() const { return d->model->fixedRows; }
int FlexGrid::FixedCols() const { return d->model->fixedCols; }

void FlexGrid::setRows(int rows)
{
    const int old = Rows();
    d->model->resizeRows(rows);
    for (int r = old; r < Rows(); ++r) {
        if (d->rowHeightMin > 0) setRowHeight(r, d->rowHeightMin);
    }
    if (d->row >= Rows()) d->row = Rows() - 1;
    if (d->rowSel >= Rows()) d->rowSel = Rows() - 1;
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::setCols(int cols)
{
    d->model->resizeCols(cols);
    if (d->col >= Cols()) d->col = Cols() - 1;
    if (d->colSel >= Cols()) d->colSel = Cols() - 1;
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::setFixedRows(int rows)
{
    d->model->fixedRows = std::clamp(rows, 0, std::max(0, Rows()));
    d->spansDirty = true;
    viewport()->update();
    resizeEvent(nullptr);
}

void FlexGrid::setFixedCols(int cols)
{
    d->model->fixedCols = std::clamp(cols, 0, std::max(0, Cols()));
    d->spansDirty = true;
    viewport()->update();
    resizeEvent(nullptr);
}

// ---- texts -------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    return d->model->valid(row, col) ? d->model->rows.at(row).texts.at(col) : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    d->model->setText(row, col, text);
}

QString FlexGrid::Text() const { return TextMatrix(d->row, d->col); }
void FlexGrid::setText(const QString& text) { setTextMatrix(d->row, d->col, text); }

QVariant FlexGrid::RowData(int row) const
{
    return row >= 0 && row < Rows() ? d->model->rows.at(row).data : QVariant();
}

void FlexGrid::setRowData(int row, const QVariant& value)
{
    if (row >= 0 && row < Rows()) d->model->rows[row].data = value;
}

QVariant FlexGrid::ColData(int col) const
{
    return col >= 0 && col < Cols() ? d->model->cols.at(col).data : QVariant();
}

void FlexGrid::setColData(int col, const QVariant& value)
{
    if (col >= 0 && col < Cols()) d->model->cols[col].data = value;
}

double FlexGrid::ValueMatrix(int row, int col) const { return numberOf(TextMatrix(row, col)); }

void FlexGrid::AddItem(const QString& tabbedTexts, int index)
{
    RowRec rec;
    rec.texts.resize(Cols());
    const QStringList parts = tabbedTexts.split(QLatin1Char('\t'));
    for (int c = 0; c < parts.size() && c < Cols(); ++c) rec.texts[c] = parts.at(c);
    const int at = index < 0 || index > Rows() ? Rows() : index;
    d->model->insertRowAt(at, rec);
    if (d->rowHeightMin > 0) setRowHeight(at, d->rowHeightMin);
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::RemoveItem(int row)
{
    if (row < 0 || row >= Rows()) return;
    d->model->removeRowAt(row);
    d->spansDirty = true;
    resizeEvent(nullptr);
}

void FlexGrid::Clear() { d->model->clearTexts(); }

// ---- cell properties -----------------------------------------------------------------------

QVariant FlexGrid::Cell(CellPropertySettings what, int row1, int col1, int, int) const
{
    if (!d->model->valid(row1, col1)) return QVariant();
    const CellStyle* s = d->model->style(row1, col1);
    const QModelIndex i = d->model->index(row1, col1);
    const QFont font = s && s->font ? *s->font : this->font();
    switch (what) {
        case flexcpText:
            return TextMatrix(row1, col1);
        case flexcpAlignment:
            return d->model->alignmentOf(row1, col1);
        case flexcpChecked:
            return s ? s->checked : int(flexNoCheckbox);
        case flexcpPicture:
            return s ? QVariant(s->picture) : QVariant(QPixmap());
        case flexcpBackColor:
            return i.data(Qt::BackgroundRole).isValid() ? i.data(Qt::BackgroundRole)
                                                        : QVariant(palette().color(QPalette::Base));
        case flexcpForeColor:
            return s && s->fore.isValid() ? s->fore : palette().color(QPalette::Text);
        case flexcpFont:
            return font;
        case flexcpFontName:
            return font.family();
        case flexcpFontSize:
            return font.pointSizeF();
        case flexcpFontBold:
            return font.bold();
        case flexcpFontItalic:
            return font.italic();
        case flexcpFontUnderline:
            return font.underline();
        case flexcpValue:
            return ValueMatrix(row1, col1);
        case flexcpData:
            return RowData(row1);
        case flexcpLeft:
            return platform::ui::pixelsToTwipsX(columnViewportPosition(col1));
        case flexcpTop:
            return platform::ui::pixelsToTwipsY(rowViewportPosition(row1));
        case flexcpWidth:
            return ColWidth(col1);
        case flexcpHeight:
            return RowHeight(row1);
    }
    return QVariant();
}

void FlexGrid::setCell(CellPropertySettings what, int row1, int col1, int row2, int col2,
                       const QVariant& value)
{
    if (row2 < 0) row2 = row1;
    if (col2 < 0) col2 = col1;
    const int r1 = std::max(0, std::min(row1, row2));
    const int r2 = std::min(Rows() - 1, std::max(row1, row2));
    const int c1 = std::max(0, std::min(col1, col2));
    const int c2 = std::min(Cols() - 1, std::max(col1, col2));
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (what == flexcpText) {
                d->model->setText(r, c, value.toString());
                continue;
            }
            if (what == flexcpData) {
                setRowData(r, value);
                continue;
            }
            CellStyle& s = d->model->styleRef(r, c);
            auto fontRef = [&]() -> QFont& {
                if (!s.font) s.font = this->font();
                return *s.font;
            };
            switch (what) {
                case flexcpAlignment:
                    s.align = value.toInt();
                    break;
                case flexcpChecked:
                    s.checked = value.toInt();
                    break;
                case flexcpPicture:
                    s.picture = value.value<QPixmap>();
                    break;
                case flexcpBackColor:
                    s.back = value.value<QColor>();
                    break;
                case flexcpForeColor:
                    s.fore = value.value<QColor>();
                    break;
                case flexcpFont:
                    s.font = value.value<QFont>();
                    break;
                case flexcpFontName:
                    fontRef().setFamily(value.toString());
                    break;
                case flexcpFontSize:
                    fontRef().setPointSizeF(value.toDouble());
                    break;
                case flexcpFontBold:
                    fontRef().setBold(value.toBool());
                    break;
                case flexcpFontItalic:
                    fontRef().setItalic(value.toBool());
                    break;
                case flexcpFontUnderline:
                    fontRef().setUnderline(value.toBool());
                    break;
                default:
                    break;
            }
            d->model->changedCell(r, c);
        }
    }
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    return Cell(flexcpBackColor, row, col).value<QColor>();
}
void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    setCell(flexcpBackColor, row, col, row, col, color);
}
QColor FlexGrid::CellForeColor(int row, int col) const
{
    return Cell(flexcpForeColor, row, col).value<QColor>();
}
void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    setCell(flexcpForeColor, row, col, row, col, color);
}
bool FlexGrid::CellFontBold(int row, int col) const
{
    return Cell(flexcpFontBold, row, col).toBool();
}
void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    setCell(flexcpFontBold, row, col, row, col, bold);
}
void FlexGrid::setCellFont(int row, int col, const QFont& font)
{
    setCell(flexcpFont, row, col, row, col, font);
}
int FlexGrid::CellAlignment(int row, int col) const
{
    return Cell(flexcpAlignment, row, col).toInt();
}
void FlexGrid::setCellAlignment(int row, int col, int alignment)
{
    setCell(flexcpAlignment, row, col, row, col, alignment);
}
int FlexGrid::CellChecked(int row, int col) const { return Cell(flexcpChecked, row, col).toInt(); }
void FlexGrid::setCellChecked(int row, int col, int checked)
{
    setCell(flexcpChecked, row, col, row, col, checked);
}

// ---- columns and rows ----------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols()) return 0;
    const int px = horizontalHeader()->sectionSize(col);
    const int set = d->model->cols.at(col).twips;
    if (set >= 0 && platform::ui::twipsToPixelsX(set) == px) return set;
    return platform::ui::pixelsToTwipsX(px);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols()) return;
    const int px =
        twips < 0 ? horizontalHeader()->defaultSectionSize() : platform::ui::twipsToPixelsX(twips);
    const bool hidden = isColumnHidden(col);
    d->model->cols[col].twips = twips < 0 ? -1 : twips;
    setColumnWidth(col, px);
    if (hidden) setColumnHidden(col, true);
}

bool FlexGrid::ColHidden(int col) const { return isColumnHidden(col); }

void FlexGrid::setColHidden(int col, bool hidden)
{
    if (col < 0 || col >= Cols()) return;
    setColumnHidden(col, hidden);
    for (QTableView* v : d->overlays()) v->setColumnHidden(col, hidden);
    resizeEvent(nullptr);
}

int FlexGrid::ColAlignment(int col) const
{
    return col >= 0 && col < Cols() ? d->model->cols.at(col).align : int(flexAlignGeneral);
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= Cols()) return;
    d->model->cols[col].align = alignment;
    viewport()->update();
}

int FlexGrid::RowHeight(int row) const
{
    return row >= 0 && row < Rows()
               ? platform::ui::pixelsToTwipsY(verticalHeader()->sectionSize(row))
               : 0;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows()) return;
    const int px = twips < 0 ? d->defaultRowPx : std::max(1, platform::ui::twipsToPixelsY(twips));
    d->model->rows[row].heightPx = twips < 0 ? -1 : px;
    QTableView::setRowHeight(row, px);
}

bool FlexGrid::RowHidden(int row) const { return isRowHidden(row); }

void FlexGrid::setRowHidden(int row, bool hidden)
{
    if (row < 0 || row >= Rows()) return;
    d->model->rows[row].hidden = hidden;
    QTableView::setRowHidden(row, hidden);
    for (QTableView* v : d->overlays()) v->setRowHidden(row, hidden);
    resizeEvent(nullptr);
}

int FlexGrid::RowHeightMin() const { return d->rowHeightMin; }

void FlexGrid::setRowHeightMin(int twips)
{
    d->rowHeightMin = twips;
    if (twips <= 0) return;
    d->defaultRowPx = platform::ui::twipsToPixelsY(twips);
    verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
    for (QTableView* v : d->overlays()) v->verticalHeader()->setDefaultSectionSize(d->defaultRowPx);
}

QColor FlexGrid::BackColorFixed() const { return d->model->backFixed; }

void FlexGrid::setBackColorFixed(const QColor& color)
{
    d->model->backFixed = color;
    viewport()->update();
}

// ---- merging ---------------------------------------------------------------------------

int FlexGrid::MergeCells() const { return d->mergeMode; }

void FlexGrid::setMergeCells(int mode)
{
    d->mergeMode = mode;
    d->spansDirty = true;
    viewport()->update();
}

bool FlexGrid::MergeRow(int row) const
{
    return row >= 0 && row < Rows() && d->model->rows.at(row).merge;
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    if (row < 0 || row >= Rows()) return;
    d->model->rows[row].merge = merge;
    d->spansDirty = true;
}

bool FlexGrid::MergeCol(int col) const
{
    return col >= 0 && col < Cols() && d->model->cols.at(col).merge;
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (col < 0 || col >= Cols()) return;
    d->model->cols[col].merge = merge;
    d->spansDirty = true;
}

namespace {

// Works out which neighbouring cells merge; applies each range through `apply`.
template <typename Apply>
void computeMerges(const FlexGridModel& m, int mode, Apply apply)
{
    const int nr = m.rows.size();
    const int nc = m.cols.size();
    if (mode == flexMergeNever || nr == 0 || nc == 0) return;
    const bool fixedOnly = mode == flexMergeFixedOnly;
    const bool restrictRows = mode == flexMergeRestrictRows || mode == flexMergeRestrictAll;
    const bool restrictCols = mode == flexMergeRestrictColumns || mode == flexMergeRestrictAll;
    auto text = [&](int r, int c) -> const QString& { return m.rows.at(r).texts.at(c); };
    auto allowed = [&](int r, int c) { return !fixedOnly || m.isFixed(r, c); };
    std::vector<char> covered(size_t(nr) * size_t(nc), 0);
    auto cover = [&](int r, int c) -> char& { return covered[size_t(r) * size_t(nc) + size_t(c)]; };

    for (int r = 0; r < nr; ++r) {
        if (!m.rows.at(r).merge) continue;
        int c = 0;
        while (c < nc) {
            int end = c;
            if (allowed(r, c) && !text(r, c).isEmpty()) {
                while (end + 1 < nc && allowed(r, end + 1) && text(r, end + 1) == text(r, c) &&
                       (!restrictCols || r == 0 || text(r - 1, end + 1) == text(r - 1, end))) {
                    ++end;
                }
            }
            if (end > c) {
                apply(r, c, 1, end - c + 1);
                for (int k = c; k <= end; ++k) cover(r, k) = 1;
            }
            c = end + 1;
        }
    }
    for (int c = 0; c < nc; ++c) {
        if (!m.cols.at(c).merge) continue;
        int r = 0;
        while (r < nr) {
            int end = r;
            if (allowed(r, c) && !cover(r, c) && !text(r, c).isEmpty()) {
                while (end + 1 < nr && allowed(end + 1, c) && !cover(end + 1, c) &&
                       text(end + 1, c) == text(r, c) &&
                       (!restrictRows || c == 0 || text(end + 1, c - 1) == text(end, c - 1))) {
                    ++end;
                }
            }
            if (end > r) apply(r, c, end - r + 1, 1);
            r = end + 1;
        }
    }
}

}  // namespace

QRect FlexGrid::MergedRange(int row, int col) const
{
    QRect found(col, row, 1, 1);
    computeMerges(*d->model, d->mergeMode, [&](int r, int c, int rs, int cs) {
        if (row >= r && row < r + rs && col >= c && col < c + cs) found = QRect(c, r, cs, rs);
    });
    return QRect(QPoint(found.top(), found.left()), QPoint(found.bottom(), found.right()));
}

// ---- current cell and selection ---------------------------------------------------------------

int FlexGrid::Row() const { return d->row; }
int FlexGrid::Col() const { return d->col; }
int FlexGrid::RowSel() const { return d->rowSel; }
int FlexGrid::ColSel() const { return d->colSel; }

void FlexGrid::setRow(int row) { Select(row, d->col < 0 ? FixedCols() : d->col); }
void FlexGrid::setCol(int col) { Select(d->row < 0 ? FixedRows() : d->row, col); }
void FlexGrid::setRowSel(int row) { Select(d->row, d->col, row, d->colSel); }
void FlexGrid::setColSel(int col) { Select(d->row, d->col, d->rowSel, col); }

void FlexGrid::Select(int row, int col, int rowSel, int colSel)
{
    if (!d->model->valid(row, col)) return;
    if (rowSel < 0) rowSel = row;
    if (colSel < 0) colSel = col;
    rowSel = std::clamp(rowSel, 0, Rows() - 1);
    colSel = std::clamp(colSel, 0, Cols() - 1);
    d->selecting = true;
    selectionModel()->setCurrentIndex(d->model->index(row, col), QItemSelectionModel::NoUpdate);
    d->selecting = false;
    if (d->row != row || d->col != col) return;  // refused by BeforeRowColChange
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (d->selectionMode == flexSelectionByRow || d->selectionMode == flexSelectionListBox)
        flags |= QItemSelectionModel::Rows;
    if (d->selectionMode == flexSelectionByColumn) flags |= QItemSelectionModel::Columns;
    const QItemSelection range(d->model->index(std::min(row, rowSel), std::min(col, colSel)),
                               d->model->index(std::max(row, rowSel), std::max(col, colSel)));
    selectionModel()->select(range, flags);
    d->rowSel = rowSel;
    d->colSel = colSel;
}

int FlexGrid::SelectionMode() const { return d->selectionMode; }

void FlexGrid::setSelectionMode(int mode)
{
    d->selectionMode = mode;
    switch (mode) {
        case flexSelectionByRow:
            QTableView::setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectRows);
            break;
        case flexSelectionByColumn:
            QTableView::setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectColumns);
            break;
        case flexSelectionListBox:
            QTableView::setSelectionMode(ExtendedSelection);
            setSelectionBehavior(SelectRows);
            break;
        default:
            QTableView::setSelectionMode(ContiguousSelection);
            setSelectionBehavior(SelectItems);
            break;
    }
}

bool FlexGrid::IsSelected(int row) const
{
    if (row < 0 || row >= Rows()) return false;
    for (int c = FixedCols(); c < Cols(); ++c) {
        if (selectionModel()->isSelected(d->model->index(row, c))) return true;
    }
    return false;
}

void FlexGrid::setIsSelected(int row, bool selected)
{
    if (row < FixedRows() || row >= Rows() || Cols() == 0) return;
    const QItemSelection range(d->model->index(row, 0), d->model->index(row, Cols() - 1));
    selectionModel()->select(
        range, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

int FlexGrid::SelectedRows() const
{
    int n = 0;
    for (int r = FixedRows(); r < Rows(); ++r) n += IsSelected(r) ? 1 : 0;
    return n;
}

int FlexGrid::SelectedRow(int index) const
{
    for (int r = FixedRows(); r < Rows(); ++r) {
        if (IsSelected(r) && index-- == 0) return r;
    }
    return -1;
}

namespace {
int fixedExtent(const QHeaderView* header, int count)
{
    int px = 0;
    for (int i = 0; i < count && i < header->count(); ++i) {
        if (!header->isSectionHidden(i)) px += header->sectionSize(i);
    }
    return px;
}
}  // namespace

int FlexGrid::TopRow() const
{
    const int fixedPx = fixedExtent(verticalHeader(), FixedRows());
    const int r = rowAt(fixedPx + 1);
    return r < 0 ? FixedRows() : std::max(r, FixedRows());
}

void FlexGrid::setTopRow(int row)
{
    if (row < FixedRows() || row >= Rows()) return;
    const int fixedPx = fixedExtent(verticalHeader(), FixedRows());
    verticalScrollBar()->setValue(verticalHeader()->sectionPosition(row) - fixedPx);
}

int FlexGrid::BottomRow() const
{
    const int r = rowAt(viewport()->height() - 1);
    return r < 0 ? Rows() - 1 : r;
}

int FlexGrid::LeftCol() const
{
    const int fixedPx = fixedExtent(horizontalHeader(), FixedCols());
    const int c = columnAt(fixedPx + 1);
    return c < 0 ? FixedCols() : std::max(c, FixedCols());
}

void FlexGrid::setLeftCol(int col)
{
    if (col < FixedCols() || col >= Cols()) return;
    const int fixedPx = fixedExtent(horizontalHeader(), FixedCols());
    updateGeometries();  // widths set just before count in the scroll range
    horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(col) - fixedPx);
}

int FlexGrid::RightCol() const
{
    const int c = columnAt(viewport()->width() - 1);
    return c < 0 ? Cols() - 1 : c;
}

int FlexGrid::HighLight() const { return d->highLight; }

void FlexGrid::setHighLight(int mode)
{
    if (mode < flexHighlightNever || mode > flexHighlightWithFocus) return;
    if (mode == d->highLight) return;
    d->highLight = mode;
    applyHighLight();
}

// Selected cells are painted with the highlight colours of the palette; while they should not
// look selected, those colours are the plain ones.
void FlexGrid::applyHighLight()
{
    const bool on = d->highLight == flexHighlightAlways ||
                    (d->highLight == flexHighlightWithFocus && hasFocus());
    if (on == d->highLightShown) return;
    if (!on) d->paletteWithHighLight = palette();
    QPalette p = d->paletteWithHighLight;
    if (!on) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            p.setBrush(g, QPalette::Highlight, p.brush(g, QPalette::Base));
            p.setBrush(g, QPalette::HighlightedText, p.brush(g, QPalette::Text));
        }
    }
    d->highLightShown = on;
    d->overlayPalette = true;
    setPalette(p);
    for (QTableView* v : d->overlays())
        if (v) v->setPalette(p);
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (d->highLight == flexHighlightWithFocus) applyHighLight();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    if (d->highLight == flexHighlightWithFocus) applyHighLight();
}

void FlexGrid::ShowCell(int row, int col)
{
    if (d->model->valid(row, col)) scrollTo(d->model->index(row, col));
}

int FlexGrid::MouseRow() const { return d->mouseRow; }
int FlexGrid::MouseCol() const { return d->mouseCol; }

// ---- sorting and redraw ---------------------------------------------------------------------

void FlexGrid::setSort(int order)
{
    const int c1 = std::max(0, std::min(d->col, d->colSel));
    const int c2 = std::max(d->col, d->colSel);
    QList<int> keys;
    for (int c = c1; c <= c2 && c < Cols(); ++c) keys << c;
    if (keys.isEmpty()) return;
    d->model->sortRows(keys, order);
    reapplyRowLayout();
}

void FlexGrid::Sort(int col, int order)
{
    if (col < 0 || col >= Cols()) return;
    d->model->sortRows({col}, order);
    reapplyRowLayout();
}

void FlexGrid::reapplyRowLayout()
{
    // Heights and hidden rows live in the view by position; after a sort they follow their rows.
    for (int r = 0; r < Rows(); ++r) {
        const RowRec& rec = d->model->rows.at(r);
        QTableView::setRowHeight(r, rec.heightPx < 0 ? d->defaultRowPx : rec.heightPx);
        QTableView::setRowHidden(r, rec.hidden);
        for (QTableView* v : d->overlays()) v->setRowHidden(r, rec.hidden);
    }
    viewport()->update();
}

bool FlexGrid::Redraw() const { return d->redraw; }

void FlexGrid::setRedraw(bool redraw)
{
    d->redraw = redraw;
    setUpdatesEnabled(redraw);
    if (redraw) {
        resizeEvent(nullptr);
        viewport()->update();
    }
}

// ---- editing -----------------------------------------------------------------------------

int FlexGrid::Editable() const { return d->editable; }

void FlexGrid::setEditable(int mode)
{
    d->editable = mode;
    EditTriggers triggers = NoEditTriggers;
    if (mode >= flexEDKbd) triggers |= EditKeyPressed | AnyKeyPressed;
    if (mode >= flexEDKbdMouse) triggers |= DoubleClicked;
    setEditTriggers(triggers);
}

void FlexGrid::EditCell()
{
    if (d->model->valid(d->row, d->col))
        edit(d->model->index(d->row, d->col), AllEditTriggers, nullptr);
}

bool FlexGrid::isEditing() const { return d->editor != nullptr; }
QString FlexGrid::EditText() const { return d->editor ? d->editor->text() : QString(); }

void FlexGrid::setEditText(const QString& text)
{
    if (d->editor) d->editor->setText(text);
}

int FlexGrid::EditMaxLength() const { return d->editMaxLength; }
void FlexGrid::setEditMaxLength(int length) { d->editMaxLength = length; }

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool asked = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!asked || !index.isValid()) return QTableView::edit(index, trigger, event);
    if (d->editable == flexEDNone && trigger != AllEditTriggers) return false;
    if (d->model->isFixed(index.row(), index.column()) || d->editor) return false;
    bool cancel = false;
    Q_EMIT BeforeEdit(index.row(), index.column(), cancel);
    if (cancel) return false;
    // A typed key is handed on to the new editor, which then holds that key alone.
    const bool opened =
        QTableView::edit(index, trigger == AllEditTriggers ? AllEditTriggers : trigger, event);
    return opened;
}

// ---- current cell events -------------------------------------------------------------------

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (d->movingCurrent) {
        QTableView::currentChanged(current, previous);
        return;
    }
    const int oldRow = d->row;
    const int oldCol = d->col;
    const int newRow = current.isValid() ? current.row() : -1;
    const int newCol = current.isValid() ? current.column() : -1;
    if (newRow == oldRow && newCol == oldCol) {
        QTableView::currentChanged(current, previous);
        return;
    }
    bool cancel = false;
    Q_EMIT BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel);
    if (cancel && d->model->valid(oldRow, oldCol)) {
        d->movingCurrent = true;
        selectionModel()->setCurrentIndex(d->model->index(oldRow, oldCol),
                                          QItemSelectionModel::NoUpdate);
        d->movingCurrent = false;
        return;
    }
    Q_EMIT LeaveCell();
    d->row = newRow;
    d->col = newCol;
    if (!d->selecting) {
        d->rowSel = newRow;
        d->colSel = newCol;
    }
    QTableView::currentChanged(current, previous);
    Q_EMIT RowColChange();
    Q_EMIT EnterCell();
    Q_EMIT AfterRowColChange(oldRow, oldCol, newRow, newCol);
}

void FlexGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (d->selecting) return;
    // The far corner of the selection from the current cell.
    const QModelIndexList items = selectionModel()->selectedIndexes();
    if (!items.isEmpty() && d->selectionMode != flexSelectionListBox) {
        int r1 = INT_MAX, r2 = -1, c1 = INT_MAX, c2 = -1;
        for (const QModelIndex& i : items) {
            r1 = std::min(r1, i.row());
            r2 = std::max(r2, i.row());
            c1 = std::min(c1, i.column());
            c2 = std::max(c2, i.column());
        }
        d->rowSel = d->row == r1 ? r2 : r1;
        d->colSel = d->col == c1 ? c2 : c1;
    }
    Q_EMIT SelChange();
}

// ---- keys and mouse -----------------------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    int code = vbKeyCode(event);
    Q_EMIT KeyDown(code, vbShift(event->modifiers()));
    if (code == 0) {
        event->accept();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0) != QChar(0x7F)) {
        int ascii = text.at(0).unicode();
        Q_EMIT KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    // A check box cell toggles with the space bar.
    if (event->key() == Qt::Key_Space && d->editable != flexEDNone &&
        d->model->valid(d->row, d->col) && CellChecked(d->row, d->col) != flexNoCheckbox &&
        !d->model->isFixed(d->row, d->col)) {
        bool cancel = false;
        Q_EMIT BeforeEdit(d->row, d->col, cancel);
        if (!cancel) {
            setCellChecked(
                d->row, d->col,
                CellChecked(d->row, d->col) == flexChecked ? flexUnchecked : flexChecked);
            Q_EMIT AfterEdit(d->row, d->col);
        }
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        d->editable != flexEDNone) {
        EditCell();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    int code = vbKeyCode(event);
    Q_EMIT KeyUp(code, vbShift(event->modifiers()));
    QTableView::keyReleaseEvent(event);
}

namespace {

// The row or column under a position of the viewport, with the fixed ones that do not scroll.
int sectionAt(const QHeaderView* header, int fixedCount, int fixedPx, int pos, int scrolledIndex)
{
    if (pos < fixedPx) {
        int edge = 0;
        for (int i = 0; i < fixedCount; ++i) {
            if (header->isSectionHidden(i)) continue;
            edge += header->sectionSize(i);
            if (pos < edge) return i;
        }
    }
    return scrolledIndex;
}

}  // namespace

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    d->mouseRow = sectionAt(verticalHeader(), FixedRows(), fixedH, p.y(), rowAt(p.y()));
    d->mouseCol = sectionAt(horizontalHeader(), FixedCols(), fixedW, p.x(), columnAt(p.x()));
    d->pressedButton = event->button();
    Q_EMIT MouseDown(vbButton(event->button()), vbShift(event->modifiers()),
                     platform::ui::pixelsToTwipsX(p.x()), platform::ui::pixelsToTwipsY(p.y()));
    if (p.y() < fixedH || p.x() < fixedW) {
        // A press in the fixed rows near a column's right edge starts resizing that column.
        if (p.y() < fixedH && event->button() == Qt::LeftButton) {
            for (int c = 0; c < Cols(); ++c) {
                if (isColumnHidden(c)) continue;
                const int edge = c < FixedCols()
                                     ? horizontalHeader()->sectionPosition(c) + columnWidth(c)
                                     : columnViewportPosition(c) + columnWidth(c);
                if (std::abs(p.x() - edge) <= 3) {
                    bool cancel = false;
                    Q_EMIT BeforeUserResize(-1, c, cancel);
                    if (!cancel) d->resizingCol = c;
                    break;
                }
            }
        }
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && d->editable != flexEDNone &&
        d->model->valid(d->mouseRow, d->mouseCol) &&
        CellChecked(d->mouseRow, d->mouseCol) != flexNoCheckbox) {
        bool cancel = false;
        Q_EMIT BeforeEdit(d->mouseRow, d->mouseCol, cancel);
        if (!cancel) {
            const int r = d->mouseRow;
            const int c = d->mouseCol;
            setCellChecked(r, c, CellChecked(r, c) == flexChecked ? flexUnchecked : flexChecked);
            Q_EMIT AfterEdit(r, c);
        }
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    d->mouseRow = sectionAt(verticalHeader(), FixedRows(), fixedH, p.y(), rowAt(p.y()));
    d->mouseCol = sectionAt(horizontalHeader(), FixedCols(), fixedW, p.x(), columnAt(p.x()));
    Q_EMIT MouseMove(vbButton(event->buttons()), vbShift(event->modifiers()),
                     platform::ui::pixelsToTwipsX(p.x()), platform::ui::pixelsToTwipsY(p.y()));
    if (d->resizingCol >= 0) {
        const int c = d->resizingCol;
        const int start =
            c < FixedCols() ? horizontalHeader()->sectionPosition(c) : columnViewportPosition(c);
        setColumnWidth(c, std::max(0, p.x() - start));
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Q_EMIT MouseUp(vbButton(event->button()), vbShift(event->modifiers()),
                   platform::ui::pixelsToTwipsX(p.x()), platform::ui::pixelsToTwipsY(p.y()));
    if (d->resizingCol >= 0) {
        const int c = d->resizingCol;
        d->resizingCol = -1;
        Q_EMIT AfterUserResize(-1, c);
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
    if (event->button() == d->pressedButton) Q_EMIT Click();
    d->pressedButton = Qt::NoButton;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_EMIT DblClick();
    const QPoint p = event->position().toPoint();
    if (p.y() < fixedExtent(verticalHeader(), FixedRows()) ||
        p.x() < fixedExtent(horizontalHeader(), FixedCols())) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

// ---- layout of the fixed parts ------------------------------------------------------------------

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    if (event) QTableView::resizeEvent(event);
    const QRect vp = viewport()->geometry();
    const int fixedH = std::min(fixedExtent(verticalHeader(), FixedRows()), vp.height());
    const int fixedW = std::min(fixedExtent(horizontalHeader(), FixedCols()), vp.width());
    const bool showTop = FixedRows() > 0 && fixedH > 0;
    const bool showLeft = FixedCols() > 0 && fixedW > 0;
    if (showTop) overlay(&Private::top, "flexFixedRows");
    if (showLeft) overlay(&Private::left, "flexFixedCols");
    if (showTop && showLeft) overlay(&Private::corner, "flexFixedCorner");
    if (QTableView* v = d->top) {
        v->setVisible(showTop);
        v->setGeometry(vp.x(), vp.y(), vp.width(), fixedH);
        v->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
        v->raise();
    }
    if (QTableView* v = d->left) {
        v->setVisible(showLeft);
        v->setGeometry(vp.x(), vp.y(), fixedW, vp.height());
        v->verticalScrollBar()->setValue(verticalScrollBar()->value());
        v->raise();
    }
    if (QTableView* v = d->corner) {
        v->setVisible(showTop && showLeft);
        v->setGeometry(vp.x(), vp.y(), fixedW, fixedH);
        v->raise();
    }
}

void FlexGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    // Keep the cell out from under the fixed rows and columns.
    const QRect cell = visualRect(index);
    const int fixedH = fixedExtent(verticalHeader(), FixedRows());
    const int fixedW = fixedExtent(horizontalHeader(), FixedCols());
    if (index.row() >= FixedRows() && cell.top() < fixedH)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (fixedH - cell.top()));
    if (index.column() >= FixedCols() && cell.left() < fixedW)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fixedW - cell.left()));
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (!next.isValid() || Rows() <= FixedRows() || Cols() <= FixedCols()) return next;
    if (next.row() < FixedRows() || next.column() < FixedCols()) {
        next = d->model->index(std::max(next.row(), FixedRows()),
                               std::max(next.column(), FixedCols()));
    }
    return next;
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Paint && d->spansDirty && d->redraw) {
        d->spansDirty = false;
        const auto overlays = d->overlays();
        clearSpans();
        for (QTableView* v : overlays) v->clearSpans();
        computeMerges(*d->model, d->mergeMode, [this, &overlays](int r, int c, int rs, int cs) {
            setSpan(r, c, rs, cs);
            for (QTableView* v : overlays) v->setSpan(r, c, rs, cs);
        });
    }
    return QTableView::viewportEvent(event);
}

QList<QPoint> FlexGrid::ShortenedCells() const
{
    QList<QPoint> out;
    for (const auto& [row, col] : d->shortened) {
        if (row >= Rows() || col >= Cols() || isRowHidden(row) || isColumnHidden(col)) continue;
        out.append(QPoint(col, row));
    }
    std::sort(out.begin(), out.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    return out;
}

}  // namespace platform::flexgrid
