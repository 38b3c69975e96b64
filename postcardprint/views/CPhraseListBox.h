#pragma once

#include <QListWidget>

namespace postcardprint {

// The phrase list: whole phrases, each word-wrapped in its own frame, an item as high as its
// text plus 6 pixels; the selected item shows inverted inside its frame line. Not sorted.
class CPhraseListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CPhraseListBox(QWidget* parent = nullptr);
    // The height of an item of the text at the list's width.
    int itemHeightFor(const QString& text) const;
};

}  // namespace postcardprint
