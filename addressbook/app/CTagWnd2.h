#pragma once

#include <QTabBar>

// The strip of kana index tabs under the record list ("全", "あ", "か" … "他"): tabs of one
// width that hang down from the strip's top edge, drawn in the address book's own look. A click
// chooses a tab as on any tab bar; the view applies it.
namespace addressbook {

class CTagWnd2 : public QTabBar
{
    Q_OBJECT

public:
    static constexpr int kTabWidth = 30;
    static constexpr int kTabHeight = 25;
    // The edge depth and the cut of a tab's lower corners.
    static constexpr int kDepth = 2;
    static constexpr int kSlope = 5;

    explicit CTagWnd2(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace addressbook
