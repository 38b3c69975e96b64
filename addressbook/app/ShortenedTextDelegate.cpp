/*
 * Shortens a cell's text before Qt draws it, so that the cut and its dots follow ShortenToWidth
 * and not Qt's own eliding. initStyleOption works out the room for the text and passes it on.
 */
#include "addressbook/app/ShortenedTextDelegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace addressbook {

QString ShortenedTextDelegate::ShortenToWidth(const QString& text, const QFontMetrics& metrics,
                                              int width)
{
    if (metrics.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    // Tries the longest cut first, so the first that fits is the longest possible.
    for (qsizetype n = text.size() - 1; n > 1; --n) {
        // Never between the halves of a character outside the basic plane.
        if (text.at(n).isLowSurrogate()) continue;
        const QString cut = text.left(n) + dots;
        if (metrics.horizontalAdvance(cut) <= width) return cut;
    }
    // A surrogate pair is two units but one character, so both are kept.
    const qsizetype first = text.size() > 1 && text.at(0).isHighSurrogate() ? 2 : 1;
    return text.left(first) + dots;
}

void ShortenedTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (!(option->features & QStyleOptionViewItem::HasDisplay) || option->text.isEmpty()) return;
    const QWidget* view = option->widget;
    const QStyle* style = view ? view->style() : QApplication::style();
    // The style leaves this margin on both sides of the text; with 3, a cell 60 wide has 54 left.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    option->text =
        ShortenToWidth(option->text, option->fontMetrics, option->rect.width() - 2 * margin);
    option->textElideMode = Qt::ElideNone;
}

}  // namespace addressbook
