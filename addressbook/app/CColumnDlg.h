#pragma once

#include <QDialog>
#include <vector>

#include "addressbook/app/CAddressbooklistView.h"

class QListWidget;

// 項目名の表示変更: which columns of the record list are shown (表示, in their order) and which
// are hidden (非表示). Each entry stands for its column, so two equal titles stay two columns.
namespace addressbook {

class CColumnDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CColumnDlg(QWidget* parent = nullptr);
    void SetLayout(const std::vector<ColumnState>& layout);
    // The shown columns in their order, then the hidden ones.
    std::vector<ColumnState> layout() const;
    void accept() override;

private:
    void swap(int step);
    void moveAcross(QListWidget* from, QListWidget* to);

    std::vector<ColumnState> m_columns;  // by column index
    QListWidget* m_shown;
    QListWidget* m_hidden;
};

}  // namespace addressbook
