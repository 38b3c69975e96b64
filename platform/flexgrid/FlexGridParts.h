#pragma once

// The file-local helpers of FlexGrid, shared by the files its sections are spread over.
#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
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
#include <algorithm>
#include <optional>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace platform::flexgrid::FlexGrid_parts {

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

inline bool looksNumeric(const QString& text)
{
    bool ok = false;
    QString t = text.trimmed();
    t.remove(QLatin1Char(','));
    t.toDouble(&ok);
    return ok;
}

// A number as the grid reads one: thousands separators and a leading yen sign are skipped.
inline double numberOf(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    t.remove(QChar(0xA5));
    t.remove(QChar(0xFFE5));
    return platform::vb::Val(t);
}

inline Qt::Alignment qtAlignment(int align, const QString& text)
{
    if (align == flexAlignGeneral || align < 0 || align > 8) {
        return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[align / 3] | vertical[align % 3];
}

inline bool isRightAligned(int align)
{
    return align >= flexAlignRightTop && align <= flexAlignRightBottom;
}

inline int vbKeyCode(const QKeyEvent* e)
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

inline int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

inline int vbButton(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

}  // namespace platform::flexgrid::FlexGrid_parts

namespace platform::flexgrid {

using namespace FlexGrid_parts;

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
    // A character for the cell being edited, offered to KeyPressEdit as a typed key is: what
    // the handler makes of it (0: refused). A full-width form the handler refuses is offered
    // again as its ASCII form, as a number cell takes the digits an input method types.
    int offerKey(int key) const;
    // Text that comes in other than by a key (a paste, a commit of the input method, a drop)
    // goes through offerKey character by character, so the cell's key filter holds for it as
    // for typing. A text editor takes each character the filter keeps as a typed key, up to
    // its limits (a remark keeps what fits). An editor that judges its text as a whole (one
    // with a validator: a number cell's editor) takes the kept characters in one go, and its
    // validator decides on all of them: a figure longer than the cell's places goes in not at
    // all, as in a number box of its own, never cut to a smaller figure. There a character the
    // filter drops keeps the whole text out too (what is left would be another figure), and the
    // grid says so (EditTextRefused) for the window to tell the family why.
    void typeIn(QLineEdit* line, const QString& text) const;
    void typeInWhole(QLineEdit* line, const QString& text) const;
    bool showMenu(QLineEdit* line, QContextMenuEvent* event) const;

    FlexGrid* m_grid;
};

class FlexGrid::Private
{
public:
    FlexGridModel* model = nullptr;
    FlexGridDelegate* delegate = nullptr;
    // The views that draw the fixed rows and columns over the cells, made when the grid is first
    // shown with rows or columns to fix (many grids fix no columns, many wait on a page not
    // yet opened); until then nullptr.
    QTableView* top = nullptr;
    QTableView* left = nullptr;
    QTableView* corner = nullptr;
    // The overlays take the palette applyHighLight() sets, once it has set one.
    bool overlayPalette = false;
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
    QPalette paletteWithHighLight;
    QPointer<QLineEdit> editor;
    QPointer<QComboBox> comboEditor;
    QString comboList;
    QString editMask;
    int editRow = -1;
    int editCol = -1;
    bool validated = false;
    // While a paste or a commit is offered to KeyPressEdit for an editor that takes it in one
    // go, EditText() gives the editor's text as it would stand after the characters offered so
    // far (a number's characters in their ASCII forms, as the editor shows them), as it does for
    // typed keys.
    bool offeringWhole = false;
    QString offeredText;
    Qt::MouseButton pressedButton = Qt::NoButton;
    // Cells drawn shortened at their last paint, keyed by (row, column).
    QSet<std::pair<int, int>> shortened;
};

}  // namespace platform::flexgrid

namespace platform::flexgrid::FlexGrid_parts {

// Whether a text fits a cell's text rectangle in a font: the widest line, and the lines' height.
inline bool fitsCell(const QString& text, const QFont& font, const QRect& room, int margin)
{
    // The item painter lays the text out in fractions of a pixel and shortens a line that is
    // wider by any fraction, so the widths are measured the same way.
    const QFontMetricsF fm(font);
    // The item painter has turned line breaks into line separators.
    QString broken = text;
    broken.replace(QChar::LineSeparator, QLatin1Char('\n'));
    const QStringList lines = broken.split(QLatin1Char('\n'));
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    const qreal height = qreal(lines.size()) * fm.lineSpacing() - fm.leading();
    return widest <= room.width() - 2 * margin && height <= room.height() + 2;
}

}  // namespace platform::flexgrid::FlexGrid_parts

namespace platform::flexgrid::FlexGrid_parts {

// Works out which neighbouring cells merge; applies each range through `apply`.
template <typename Apply>
inline void computeMerges(const FlexGridModel& m, int mode, Apply apply)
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

}  // namespace platform::flexgrid::FlexGrid_parts

namespace platform::flexgrid::FlexGrid_parts {

inline int fixedExtent(const QHeaderView* header, int count)
{
    int px = 0;
    for (int i = 0; i < count && i < header->count(); ++i) {
        if (!header->isSectionHidden(i)) px += header->sectionSize(i);
    }
    return px;
}

}  // namespace platform::flexgrid::FlexGrid_parts

namespace platform::flexgrid::FlexGrid_parts {

// The row or column under a position of the viewport, with the fixed ones that do not scroll.
inline int sectionAt(const QHeaderView* header, int fixedCount, int fixedPx, int pos,
                     int scrolledIndex)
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

}  // namespace platform::flexgrid::FlexGrid_parts
