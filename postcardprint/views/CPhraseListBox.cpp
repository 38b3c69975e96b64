/*
 * Shows phrases as framed, word-wrapped items of differing height. For each item the delegate's
 * sizeHint asks the list for itemHeightFor, which measures the text with the list's font and
 * viewport width; paint then draws with the same font, margins and wrapping flags. Measuring and
 * painting have to stay in step, or text would be cut off or leave a gap.
 */
#include "postcardprint/views/CPhraseListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace postcardprint {

namespace {

// Measures the text inside a margin of 3 pixels on each side. At a width of 200 it wraps at 194,
// and a text 24 pixels high gives an item of 30. The width is held at 1 or more for a very narrow
// list, and the tall rectangle leaves room for long phrases.
int wrappedHeight(const QFont& font, int width, const QString& text)
{
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, std::max(1, width - 6), 100000),
                           Qt::TextWordWrap | Qt::TextExpandTabs, text)
               .height() +
           6;
}

class PhraseDelegate : public QStyledItemDelegate
{
public:
    explicit PhraseDelegate(CPhraseListBox* list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(m_list->viewport()->width(),
                     m_list->itemHeightFor(index.data(Qt::DisplayRole).toString()));
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // Saving and restoring keeps the pen, font and XOR mode set here from reaching the next
        // thing drawn with this painter.
        painter->save();
        painter->setPen(Qt::black);
        painter->setBrush(Qt::white);
        // A one-pixel outline is drawn one pixel wider and higher than its rectangle, so the
        // rectangle is reduced to keep the frame inside the item.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->setFont(m_list->font());
        painter->drawText(option.rect.adjusted(3, 3, -3, -3), Qt::TextWordWrap | Qt::TextExpandTabs,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_Selected) {
            // XOR with white inverts what is already painted: black text turns white and the white
            // ground black. The fill starts one pixel in, which leaves the frame line as it was.
            painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter->fillRect(option.rect.adjusted(1, 1, -2, -2), Qt::white);
        }
        painter->restore();
    }

private:
    CPhraseListBox* m_list;
};

}  // namespace

CPhraseListBox::CPhraseListBox(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("CPhraseListBox"));
    QFont f(QString::fromUtf8("IPAGothic"));
    f.setPointSize(9);
    setFont(f);
    setSortingEnabled(false);
    setWordWrap(true);
    setUniformItemSizes(false);
    setItemDelegate(new PhraseDelegate(this));
}

int CPhraseListBox::itemHeightFor(const QString& text) const
{
    return wrappedHeight(font(), viewport()->width(), text);
}

}  // namespace postcardprint
