#pragma once

#include <QFontMetrics>
#include <QStyledItemDelegate>

namespace addressbook {

// The cells of the postal-code result and hit lists: a text wider than its column is cut before
// the first character that does not fit and shown with "..." after it; a column too narrow even
// for that shows one character and "...".
class ShortenedTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QString ShortenToWidth(const QString& text, const QFontMetrics& metrics, int width);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace addressbook
