#pragma once

#include <QString>

#include "platform/qln3cmn32/ColorProp.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGridLayout;
class QVBoxLayout;

namespace postcardprint {

// The "定型用紙" page of the paper settings: a standard paper of the paper table, or a new named
// size registered in it. Each item of the paper list carries its table index.
class CPage3Config : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage3Config(QWidget* parent = nullptr,
                          const QString& caption = QStringLiteral("定型用紙"), int marker = 2);
    int paperIndex = 18;
    int orientation = 0;
    int* activeMarker = nullptr;
    // The page's number in its sheet's marker of the page shown last.
    const int marker;

    void SetPaper(int index, int orient);
    // Spreads the fields down the whole page, for a page that shows nothing else.
    void SpreadOverThePage();
    void OnSetActive() override;
    bool OnKillActive() override;
    // OK while the page is shown: a new size is registered; false keeps the sheet open.
    bool Confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After the paper or the orientation changed: pages with more to show follow it.
    virtual void OnPaperChanged(bool userItem) { (void)userItem; }
    // The column beside the paper choices, where pages put what else they show.
    QVBoxLayout* sideColumn() const { return m_side; }
    QVBoxLayout* mainColumn() const { return m_main; }
    QRadioButton* tateButton() const { return m_tate; }
    QRadioButton* yokoButton() const { return m_yoko; }
    QLabel* sizeText() const { return m_size; }
    void orderSizes();
    void enableOk(bool enable);
    bool userItemSelected() const;

private:
    void fillList();
    void onSelection();
    void onOrientation(int value);
    void checkValid();
    void leaveSize(QLineEdit* edit);
    void leaveName();
    void onDelete();

    QComboBox* m_list = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_width = nullptr;
    QLineEdit* m_height = nullptr;
    QPushButton* m_delete = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
    QVBoxLayout* m_main = nullptr;
    QGridLayout* m_grid = nullptr;
    QVBoxLayout* m_side = nullptr;
};

}  // namespace postcardprint
