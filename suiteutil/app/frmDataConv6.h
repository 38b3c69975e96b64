#pragma once

#include <QDialog>
#include <cstdint>

class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace suiteutil {

// The take-over's family member details step: the members of utility().KazokuTbl with their
// birth dates and sexes, which the user completes; "次へ >" goes on only when every member
// has both. The step hides itself and reports through HideForm (0 back, 1 next, 2 cancel).
class frmDataConv6 : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataConv6(QWidget* parent = nullptr);
    ~frmDataConv6() override;

    // Fills the grid from the member table (a member without sex becomes male).
    void SUBDispGrdFamily();
    // True when every member has a sex and a birth date from 1868 to 2200; otherwise tells
    // the user which is missing.
    bool FncCheckInput();
    platform::flexgrid::FlexGrid* grid() const { return m_grid; }

Q_SIGNALS:
    void HideForm(quint8 pRetMode);
    void UloadForm();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void navigate(quint8 mode);
    void afterEdit(int row, int col);
    void chooseSex(int row);

    platform::flexgrid::FlexGrid* m_grid = nullptr;
    QPushButton* m_back = nullptr;
    bool m_loaded = false;
};

}  // namespace suiteutil
