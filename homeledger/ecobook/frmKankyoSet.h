#pragma once

#include <QDialog>
#include <array>

class QPushButton;

namespace homeledger {

// "環境家計簿の設定": the hub of the environmental book's three settings (packaging kinds,
// recycling kinds, the totals' items and factors).
class frmKankyoSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmKankyoSet(QWidget* parent = nullptr);
    ~frmKankyoSet() override;
    void Cmd_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::array<QPushButton*, 4> Cmd{};
    bool m_closed = false;
};

}  // namespace homeledger
