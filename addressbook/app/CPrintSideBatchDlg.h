#pragma once

#include <QDialog>
#include <QPointer>

#include "addressbook/app/AddressbookWindows.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

// 印刷項目の一括設定: sets which address (home or company) the postcard program prints, for
// every record of the list at once or record by record while stepping through the list.
namespace addressbook {

class CPrintSideBatchDlg : public QDialog, public IListDialog
{
    Q_OBJECT

public:
    explicit CPrintSideBatchDlg(QWidget* parent = nullptr);
    // Starts at the first record of the list.
    void SetListView(CAddressbooklistView* view) override;
    int position() const { return m_position; }

private:
    void next();
    void set();

    QPointer<CAddressbooklistView> m_view;
    int m_position = 0;
    QRadioButton* m_home;
    QRadioButton* m_company;
    QRadioButton* m_allMode;
    QRadioButton* m_oneMode;
    QLineEdit* m_name;
    QPushButton* m_next;
};

}  // namespace addressbook
