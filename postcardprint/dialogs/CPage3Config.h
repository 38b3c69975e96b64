#pragma once

#include "platform/qln3cmn32/ColorProp.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace postcardprint {

// The "定型用紙" page of the paper settings: a standard paper of the paper table, or a new named
// size registered in it. Each item of the paper list carries its table index.
class CPage3Config : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage3Config(QWidget* parent = nullptr);
    int paperIndex = 18;
    int orientation = 0;
    int* activeMarker = nullptr;
    static constexpr int kMarker = 2;

    void SetPaper(int index, int orient);
    void OnSetActive() override;
    bool OnKillActive() override;
    // OK while the page is shown: a new size is registered; false keeps the sheet open.
    bool Confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void onSelection();
    void onOrientation(int value);
    void orderSizes();
    void checkValid();
    void leaveSize(QLineEdit* edit);
    void leaveName();
    void onDelete();
    void enableOk(bool enable);
    bool userItemSelected() const;

    QComboBox* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QPushButton* m_delete = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
};

}  // namespace postcardprint
