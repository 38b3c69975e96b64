#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace recipebook::menutable {

// "内容参照": asks the menu table which card to open for reference. Mode 1 chooses where an
// empty row's item comes from, mode 2 which kind of the selected rows to check; any other mode
// keeps the designed texts. Each button reports its choice (1 food data, 2 recipe data, 0
// cancelled) through CmdClick and closes the dialog. There is no other way to close it.
class frmK014 : public QDialog
{
    Q_OBJECT

public:
    explicit frmK014(QWidget* parent = nullptr);

    void ProDispTYpe(uint8_t mode);

Q_SIGNALS:
    void CmdClick(uint8_t choice);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override {}

private:
    void cmdEdit_Click(int index);

    uint8_t m_mode = 0;
    std::array<QLabel*, 3> lbl{};
    std::array<QGroupBox*, 2> fra{};
    std::array<QPushButton*, 4> cmdEdit{};
};

}  // namespace recipebook::menutable
