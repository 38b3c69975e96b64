#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace suiteutil {

// The take-over's matching step: the older recipe book's standard sets, each tied by the user
// to a member of utility().KazokuTbl or to a new member named after it (the entry row at the
// end). Links live in the member table and in the sets' UseFlg; the step only edits them. It
// hides itself and reports through HideForm (0 back, 1 next, 2 cancel); closing it by other
// means reports a cancel.
class frmDataConv5 : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataConv5(QWidget* parent = nullptr);
    ~frmDataConv5() override;

    void setProSetMode(uint8_t mode) { m_setMode = mode; }
    // Fills the grid from the member table and the list from the free sets.
    void SUBDispGrdFamily();
    platform::flexgrid::FlexGrid* grid() const { return m_grid; }

Q_SIGNALS:
    void HideForm(quint8 pRetMode);
    void UloadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void addEntryRow();
    void cmdMove_Click(int index);
    void link();
    void unlink();
    void afterEdit(int row, int col);
    void addBack(int32_t code, const QString& name);
    void navigate(quint8 mode);

    platform::flexgrid::FlexGrid* m_grid = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_link = nullptr;
    uint8_t m_setMode = 2;
    bool m_loaded = false;
};

}  // namespace suiteutil
