#pragma once

#include <QDialog>

#include "postcardprint/document/CSealSheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace postcardprint {

// "ユーザ定義": a label sheet of the user's own (name, paper, labels down and across, margins
// and gaps in whole millimetres), checked and added to the application's label sheets, which are
// stored in the profile.
class CSealSheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSealSheetDialog(QWidget* parent = nullptr);
    const CSealSheet& sheet() const { return m_sheet; }
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOk();
    // The drawing that explains the measure being edited: 0 top, 1 left, 2 vertical gap,
    // 3 horizontal gap.
    void showDrawing(int measure);
    bool accepted();

    CSealSheet m_sheet;
    QLineEdit* m_name = nullptr;
    QComboBox* m_paper = nullptr;
    QLineEdit* m_rows = nullptr;
    QLineEdit* m_cols = nullptr;
    QLineEdit* m_top = nullptr;
    QLineEdit* m_left = nullptr;
    QLineEdit* m_vGap = nullptr;
    QLineEdit* m_hGap = nullptr;
    QLabel* m_drawing = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace postcardprint
