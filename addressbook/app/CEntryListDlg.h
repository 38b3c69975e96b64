#pragma once

#include <QDialog>
#include <vector>

class QLineEdit;

// The editors of a card's e-mail addresses (3), home pages (3) and mobile numbers (4): an
// address or number and a description per row. OK writes the rows into the record; cancel
// writes nothing.
namespace addressbook {

class addressbookrec_c;

class CEntryListDlg : public QDialog
{
    Q_OBJECT

public:
    enum Kind { kMail, kHomePage, kMobile };
    CEntryListDlg(Kind kind, QWidget* parent = nullptr);
    // The record the rows come from and go back to; it must outlive the dialog's run.
    void SetRecord(addressbookrec_c* record);
    void accept() override;

    // The first item of the addresses, of the descriptions, the rows and the byte limit of an
    // address, by kind.
    static int FirstAddressItem(Kind kind);
    static int FirstNameItem(Kind kind);
    static int Rows(Kind kind);
    static int AddressBytes(Kind kind);

private:
    Kind m_kind;
    addressbookrec_c* m_record = nullptr;
    std::vector<QLineEdit*> m_addresses;
    std::vector<QLineEdit*> m_names;
};

}  // namespace addressbook
