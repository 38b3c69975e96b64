#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "項目の並び替え": which items of the list in view are shown as columns, in which order and
// how wide. Nothing is written before "OK".
namespace common::cards {

class frmListSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmListSet(QWidget* parent = nullptr);
    ~frmListSet() override;

    void ProCardIcon(const QPixmap& icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubListLoad();
    void SubListSave();
    void selectShown(int row);
    void showOrHide(int index);
    void moveRow(int direction);
    bool storeWidth();

    QListWidget* List[2] = {nullptr, nullptr};
    QLineEdit* txtSize = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* imgCard = nullptr;
    int m_editRow = -1;
};

}  // namespace common::cards
