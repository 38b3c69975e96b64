#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CEntryListDlg.h"
#include "addressbook/data/addressbookrec.h"

class QTabWidget;
class QRadioButton;
class QLayout;

// The address card: the addressee page (names, home and company addresses, joint names) and the
// classification page, with 追加 in add mode and 上書き, 前へ, 次へ in update mode.
namespace addressbook {

// An address field of several lines: a line break may be typed (the tab key moves on), and the
// text is the stored form, lines joined with CR LF.
class CAddressEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CAddressEdit(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
};

class CAtenaPage : public QWidget
{
    Q_OBJECT

public:
    explicit CAtenaPage(QWidget* parent = nullptr);
    void Load(const addressbookrec_c& record);
    void Store(addressbookrec_c& record) const;
    // Every text within the bytes its item holds; else the first one too long is told, shown
    // with the focus in it, and false.
    bool CheckLengths();
    // Empties the page; with keepAddress the postal codes, addresses, company, section,
    // telephone and fax numbers of both sides stay.
    void Empty(bool keepAddress);
    // Fills the address of a side from the postal-code dictionary.
    void LookUpPostal(bool company);
    // Fills the postal code of a side from its address.
    void LookUpAddress(bool company);
    // Whether the code found for the address goes into the postal box: always where the box is
    // empty or the found code completes what was typed, else when the family says so.
    bool takesFoundCode(QLineEdit* postal, const QString& found);
    // Runs the editor of the e-mail addresses, home pages or mobile numbers.
    void EditEntries(CEntryListDlg::Kind kind);
    // The print side was chosen: its tab comes forward; a changed side is told onward.
    void OnPrintSide();
    // The fixed-sender box was clicked: ticking it asks for the sender.
    void OnSenderFixed(bool on);
    // Lets the user choose the fixed sender.
    void ChooseSender();
    // Called when the print side of the shown record changed.
    std::function<void()> onPrintSideChanged;

private:
    QComboBox* countryCombo(const char* name);
    // An editable combo box taking at most limit characters of typed text.
    QComboBox* textCombo(const QString& name, int limit);
    QComboBox* honorificCombo(const QString& name);
    // An editable combo box for a record item, loaded and stored with the edits.
    QComboBox* itemCombo(const char* name, int item);
    void ShowSender();
    bool pickSender();
    void followReading();
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_readingEdit = nullptr;
    QString m_readingBase;
    bool m_composing = false;
    // The button that looks up the address by the postal code, or the code by the address.
    QPushButton* lookupButton(bool company, bool byAddress);
    // Runs the dictionary dialog on a key; false when cancelled.
    bool runDictionary(const QString& key, QString* code, QString* address);
    static std::int32_t& selectionOf(addressbookrec_c& r, CEntryListDlg::Kind kind);
    void FillEntryLists();
    // The record as loaded, with the lists' rows and main entries as edited so far.
    addressbookrec_c m_work;
    std::array<QComboBox*, 3> m_lists{};
    QComboBox* m_country;
    QComboBox* m_country2;
    QLineEdit* edit(const char* name, int item);
    std::vector<std::pair<QLineEdit*, int>> m_edits;
    // The home and the company address.
    std::array<CAddressEdit*, 2> m_addresses{};
    QComboBox* m_honorific;
    QPlainTextEdit* m_remarks;
    QTabWidget* m_sides = nullptr;
    QRadioButton* m_printHome = nullptr;
    QRadioButton* m_printCompany = nullptr;
    QCheckBox* m_senderFixed = nullptr;
    QLineEdit* m_senderName = nullptr;
    int m_sender = -1;
    // Home joint names 1-5, then company 1-5.
    std::array<QComboBox*, 10> m_jointHonorific{};
    std::array<QCheckBox*, 10> m_jointPrint{};
};

class CBunruiPage : public QWidget
{
    Q_OBJECT

public:
    explicit CBunruiPage(QWidget* parent = nullptr);
    void Load(const addressbookrec_c& record);
    void Store(addressbookrec_c& record) const;
    // The name the card is of, as the addressee page holds it now.
    void ShowName(const QString& name);

private:
    QLineEdit* m_name = nullptr;
    std::array<QCheckBox*, 32> m_boxes{};
};

class CPropAddressbookCard : public QDialog, public ICardSheet
{
    Q_OBJECT

public:
    explicit CPropAddressbookCard(QWidget* parent = nullptr);
    ~CPropAddressbookCard() override;
    void SetRecordPosition(int position) override;
    int position() const { return m_position; }

protected:
    // 閉じる, Esc and the close box: a card with changes asks before they are dropped.
    void reject() override;

private:
    void add();
    void overwrite();
    void move(int step);
    void clearCard();
    addressbookrec_c collect() const;
    // Whether the card differs from what it showed when loaded, emptied or stored.
    bool changed() const;
    // Stores a changed card after the question: -1 cancelled or failed, 0 nothing stored or
    // stored in place, 1 stored and the record moved or the list changed; newPos receives the
    // record's position.
    int saveCurrent(int* newPos);

    int m_position = 0;
    addressbookrec_c m_shown;
    // The card's own reading of what it showed; the pages give back a loaded record with small
    // differences (line ends, country codes), so the comparison is against this.
    addressbookrec_c m_baseline;
    CAtenaPage* m_atena;
    CBunruiPage* m_bunrui;
    QTabWidget* m_tabs;
    QCheckBox* m_copyAddress;
    QPushButton* m_add;
    QPushButton* m_overwrite;
    QPushButton* m_prev;
    QPushButton* m_next;
};

}  // namespace addressbook
