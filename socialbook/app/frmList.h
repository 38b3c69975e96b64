#pragma once

#include <QString>

#include "socialbook/app/OtukiaiWindow.h"

class QComboBox;

// The list window of the social book. For now it offers the address books by name and shows
// the active one; the list of cards comes with the list window's own work.
namespace socialbook {

class frmList : public OtukiaiWindow
{
    Q_OBJECT

public:
    explicit frmList(QWidget* parent = nullptr);
    // Shows the window modeless on the active book.
    void ShowList();

Q_SIGNALS:
    void QuillLoad(const QString& pCsvName);
    void QuillLoad2(const QString& pCsvName);

private:
    QComboBox* m_cboBook = nullptr;
};

}  // namespace socialbook
