#pragma once

#include <QDialog>

class QLineEdit;

namespace postcardprint {

// The little card moved over its background while the user shifts the print.
class CPrintOffsetPreview : public QWidget
{
public:
    explicit CPrintOffsetPreview(QWidget* parent = nullptr);
    void setShift(int right, int down);
    int shiftRight() const { return m_right; }
    int shiftDown() const { return m_down; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_right = 0;
    int m_down = 0;
};

// "印刷位置の微調整": shifts the whole print of one side right and down in steps of 0.1 mm.
// The caller sets the two offsets from its side's pair, runs the dialog and copies them back
// on OK; Cancel leaves the pair as it was.
class CPrintOffsetDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int horizontalOffset MEMBER horizontalOffset)
    Q_PROPERTY(int verticalOffset MEMBER verticalOffset)

public:
    explicit CPrintOffsetDialog(QWidget* parent = nullptr);

    int horizontalOffset = 0;  // 0.1 mm, positive to the right
    int verticalOffset = 0;    // 0.1 mm, positive downwards

    // Shows the offsets in the edits (millimetres with one decimal).
    void OnInitDialog();
    // Reads an edit as the user leaves it: clamped to ±300.0, shown again with one decimal,
    // stored truncated to 0.1 mm.
    void leaveEdit(QLineEdit* edit);
    void updatePreview();

    QLineEdit* rightEdit() const { return m_right; }
    QLineEdit* downEdit() const { return m_down; }
    CPrintOffsetPreview* preview() const { return m_preview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_right;
    QLineEdit* m_down;
    CPrintOffsetPreview* m_preview;
};

}  // namespace postcardprint
