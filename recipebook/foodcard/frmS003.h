#pragma once

#include <QDialog>
#include <array>

class QCheckBox;

namespace recipebook {

// How the food search lists its results: also the foods kept out of the search lists, and only
// the high-priority names. Kept in "Rkankyou.ini", section "SearchType", "DSPMODE1"/"DSPMODE2".
class frmS003 : public QDialog
{
    Q_OBJECT

public:
    explicit frmS003(QWidget* parent = nullptr);
    void SubFrmUnload() { close(); }

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::array<QCheckBox*, 2> chk1{};
    bool m_placed = false;
};

}  // namespace recipebook
