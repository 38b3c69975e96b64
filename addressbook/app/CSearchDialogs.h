#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbooklistView.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QLabel;
class QPushButton;
class QTimer;

// The search dialog ("検索"), which selects the next or previous record whose chosen field
// contains a text, and the duplicate dialog ("重複データの確認"), which lists the records whose
// names are equal apart from white space.
namespace addressbook {

class CAddressbooklistView;

// The rows (from 1) whose names are equal apart from blanks and full-width spaces, as the
// lines the duplicate dialog lists: "name\ti件目とj件目が重複", a row equal to an earlier one
// not compared again. Found in parts: each Step makes at most that many comparisons and
// answers whether every pair has been compared; the lines found so far stay readable.
class DuplicateSearch
{
public:
    explicit DuplicateSearch(const QStringList& names);
    bool Step(int comparisons);
    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_names;
    std::vector<QString> m_keys;
    std::vector<bool> m_marked;
    QStringList m_lines;
    size_t m_i = 0;
    size_t m_j = 1;
};

class CSearchDlg : public QDialog, public IListDialog
{
    Q_OBJECT

public:
    explicit CSearchDlg(QWidget* parent = nullptr);
    void SetListView(CAddressbooklistView* view) override { m_view = view; }
    // Searches down (or up) from the selected row; the row found (from 1), 0 when none.
    int SearchFrom(int start, bool up);

private:
    void find(bool up, bool fromTop);
    QPointer<CAddressbooklistView> m_view;
    QLineEdit* m_text;
    QComboBox* m_field;
    QPushButton* m_down;
    QPushButton* m_up;
    QPushButton* m_top;
};

class CDuplicateDlg : public QDialog, public IListDialog
{
    Q_OBJECT

public:
    explicit CDuplicateDlg(QWidget* parent = nullptr);
    ~CDuplicateDlg() override;
    // Starts comparing the names of the list's records; the dialog shows "検索中" until every
    // pair is compared.
    void SetListView(CAddressbooklistView* view) override;

private:
    void compareTurn();
    std::unique_ptr<DuplicateSearch> m_search;
    QTimer* m_turn = nullptr;
    QListWidget* m_list;
    QLabel* m_status;
    QPushButton* m_copy;
};

}  // namespace addressbook
