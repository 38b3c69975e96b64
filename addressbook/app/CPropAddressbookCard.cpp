/*
 * Edits one address record on a two-page card, or takes in new ones in a row. SetRecordPosition
 * copies a record into m_shown, loads both pages from it and keeps what they give back as
 * m_baseline. Later collect() reads the pages over a copy of m_shown, and a difference from
 * m_baseline means there is something to save. Typed data reaches the store through add() or
 * saveCurrent(), which check the byte lengths first. The addressee page keeps a working copy,
 * m_work, for the entries changed in dialogs of their own.
 */
#include "addressbook/app/CPropAddressbookCard.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CPostalDictionaryDlg.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "addressbook/data/basNames.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/ini/Profile.h"
#include "platform/postdict/PostDict.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "platform/text/Cp932.h"

namespace addressbook {

namespace {
// Where the state of 住所を複写 is kept between cards.
const QString kCardSection = QStringLiteral("DIZUDI");
const QString kCopyCheckKey = QStringLiteral("CopyCheck");

// Items that stay in the card when 住所を複写 is checked.
const int kAddressItems[] = {7, 8, 22, 23, 2, 3, 5, 6, 25, 26};
}  // namespace

namespace {

const QStringList& HonorificChoices()
{
    static const QStringList l{
        QStringLiteral("様"), QStringLiteral("御中"),   QStringLiteral("先生"),
        QStringLiteral("殿"), QStringLiteral("さん"),   QStringLiteral("行"),
        QStringLiteral("君"), QStringLiteral("ちゃん"), msg::kDefaultHonorific};
    return l;
}

}  // namespace

CAddressEdit::CAddressEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves to the next field instead of putting a tab character into the address.
    setTabChangesFocus(true);
    // Two lines show: the place and, on the next, the building.
    setFixedHeight(fontMetrics().lineSpacing() * 2 + int(document()->documentMargin() * 2) +
                   frameWidth() * 2);
}

// The editor separates lines with a single LF while the record gets CR LF, so "A", a line break
// and "B" are three characters here and four when stored. CheckLengths measures this longer form.
QString CAddressEdit::text() const
{
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void CAddressEdit::setText(const QString& text)
{
    QString shown = text;
    // CR LF has to go first. If lone CRs were replaced before it, the CR of each pair would become
    // a second line break and an empty line would appear between place and building.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(shown);
}

// Makes an editable combo whose limit counts characters, while the stored items are limited in
// bytes. A full-width character takes two bytes in CP932, so a text can pass this limit and still
// be too long; CheckLengths catches that before storing.
QComboBox* CAtenaPage::textCombo(const QString& name, int limit)
{
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setEditable(true);
    // What is typed is the text: it is not added to the list, which stays as it was filled.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(limit);  // the byte limit itself is applied when stored
    return c;
}

QComboBox* CAtenaPage::honorificCombo(const QString& name)
{
    // Room to type a longer honorific than the item holds; the store's limit is told then.
    QComboBox* c = textCombo(name, 60);
    c->addItems(HonorificChoices());
    return c;
}

QComboBox* CAtenaPage::itemCombo(const char* name, int item)
{
    // Typed freely with nothing listed; the text goes to and comes from the item as an edit's.
    QComboBox* c = textCombo(QString::fromLatin1(name), StoredItemBytes(item));
    // Registering the inner line edit is what makes Load, Store and CheckLengths handle this item;
    // none of them names the combo itself.
    m_edits.push_back({c->lineEdit(), item});
    return c;
}

CAtenaPage::CAtenaPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CAtenaPage"));
    // Two columns, so that the card fits the smallest screen: the name and its addresses on
    // the left, the ways to reach the person and what is printed on the right.
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    outer->addLayout(left, 5);
    outer->addLayout(right, 4);
    auto* top = new QFormLayout;
    auto row = [](QFormLayout* f, const QString& label, QWidget* w) { f->addRow(label, w); };
    // The honorific follows the name on its line, as it follows it on the postcard.
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(edit("CImeEdit", kItemName), 2);
    nameLine->addWidget(new QLabel(abk().store.ItemName(kItemHonorific), this));
    m_honorific = honorificCombo(QStringLiteral("CImeComboBox"));
    nameLine->addWidget(m_honorific, 1);
    top->addRow(abk().store.ItemName(kItemName), nameLine);
    row(top, abk().store.ItemName(kItemReading), edit("CYomiEdit", kItemReading));
    left->addLayout(top);

    // The items a person has twice, at home and at work, on two tabs of the same page.
    m_sides = new QTabWidget(this);
    m_sides->setObjectName(QStringLiteral("tabSide"));
    // Side 0 is home and side 1 company. The same number indexes m_addresses, and the tabs are
    // added in this order, so Load and OnPrintSide can use it as the tab index.
    for (int side = 0; side < 2; ++side) {
        const bool company = side == 1;
        auto* page = new QWidget(m_sides);
        page->setObjectName(company ? QStringLiteral("pageCompany") : QStringLiteral("pageHome"));
        auto* form = new QFormLayout(page);
        auto add = [&](int item, const char* home, const char* office,
                       QPushButton* label = nullptr) {
            QLineEdit* e = edit(company ? office : home, item);
            // edit() makes the field a child of the whole page. It belongs under its tab, because
            // CheckLengths finds the tab to open by walking up the parents.
            e->setParent(page);
            if (label)
                form->addRow(label, e);
            else
                form->addRow(abk().store.ItemName(item), e);
        };
        if (company) {
            const std::pair<int, const char*> names[] = {{kItemCompany, "edtCompany"},
                                                         {kItemSection, "edtSection"},
                                                         {kItemTitle, "edtTitle"}};
            for (const auto& [item, name] : names) {
                QComboBox* c = itemCombo(name, item);
                c->setParent(page);
                form->addRow(abk().store.ItemName(item), c);
            }
        }
        // The look-up buttons stand as the labels of the code and the address.
        add(company ? kItemPostal2 : kItemPostal, "edtPostal", "edtPostal2",
            lookupButton(company, false));
        {
            auto* address = new CAddressEdit(page);
            address->setObjectName(company ? QStringLiteral("edtAddress2")
                                           : QStringLiteral("edtAddress"));
            form->addRow(lookupButton(company, true), address);
            m_addresses[size_t(side)] = address;
        }
        add(company ? kItemPhone2 : kItemPhone, "edtPhone", "edtPhone2");
        add(company ? kItemFax2 : kItemFax, "edtFax", "edtFax2");
        QComboBox* country = countryCombo(company ? "cmbCountry2" : "cmbCountry");
        country->setParent(page);
        form->addRow(abk().store.ItemName(company ? kItemCountry2 : kItemCountry), country);
        (company ? m_country2 : m_country) = country;
        for (int i = 0; i < 5; ++i) {
            // Joint names are numbered across both tabs, home 0 to 4 and company 5 to 9. The third
            // company name (i = 2) gets n = 7 and the object name edtJoint8, while its item is the
            // third from kItemCompanyJoint1; the third home name is item 49.
            const int n = side * 5 + i;
            const int nameItem = (company ? kItemCompanyJoint1 : 47) + i;
            auto* line = new QHBoxLayout;
            // The temporary byte array lives until the end of this statement, and edit() turns the
            // name into a QString before that, so no pointer to it is left behind.
            QLineEdit* name =
                edit(QStringLiteral("edtJoint%1").arg(n + 1).toLatin1().constData(), nameItem);
            name->setParent(page);
            // Room for a name of a few characters, as the family's joint names are.
            name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QStringLiteral("あ")) * 7);
            QComboBox* honorific = honorificCombo(QStringLiteral("cmbJointHonorific%1").arg(n + 1));
            honorific->setParent(page);
            // The column has no label of its own: pointing at it names it.
            honorific->setToolTip(abk().store.ItemName(company ? 20 : 18));
            auto* print = new QCheckBox(QStringLiteral("印刷"), page);
            print->setObjectName(QStringLiteral("chkJointPrint%1").arg(n + 1));
            line->addWidget(name, 2);
            line->addWidget(honorific, 1);
            line->addWidget(print);
            form->addRow(abk().store.ItemName(company ? 19 : 17) + QString::number(i + 1), line);
            m_jointHonorific[size_t(n)] = honorific;
            m_jointPrint[size_t(n)] = print;
            // A joint name's honorific and print box are used only when it has a name.
            auto follow = [honorific, print](const QString& text) {
                honorific->setEnabled(!text.isEmpty());
                print->setEnabled(!text.isEmpty());
            };
            connect(name, &QLineEdit::textChanged, this, follow);
            // A new field is empty and sends no textChanged for it, so the disabled state is set
            // once by hand.
            follow(QString());
        }
        m_sides->addTab(page, company ? QStringLiteral("勤務先") : QStringLiteral("自宅"));
    }
    left->addWidget(m_sides, 1);

    auto* bottom = new QFormLayout;
    for (int k = 0; k < 3; ++k) {
        // The loop number is cast to the kind, and EditEntries indexes its form names by kind.
        // These arrays, that one and m_lists must therefore keep the order of the enumeration.
        const auto kind = CEntryListDlg::Kind(k);
        const char* combos[] = {"cmbMail", "cmbHomePage", "cmbMobile"};
        const char* buttons[] = {"btnMail", "btnHomePage", "btnMobile"};
        const int labels[] = {kItemMail, kItemHomePage, kItemMobile};
        auto* line = new QHBoxLayout;
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(combos[k]));
        list->setMinimumContentsLength(16);
        auto* b = new QPushButton(abk().store.ItemName(labels[k]) + QStringLiteral("..."), this);
        b->setObjectName(QString::fromLatin1(buttons[k]));
        b->setAutoDefault(false);
        line->addWidget(list, 1);
        line->addWidget(b);
        bottom->addRow(QString(), line);
        m_lists[size_t(k)] = list;
        connect(b, &QPushButton::clicked, this, [this, kind] { EditEntries(kind); });
        // activated comes from the user's choice and not from the setCurrentIndex in
        // FillEntryLists, so refilling a list cannot change the selection. The item data is the
        // slot, counted from 1, because empty slots are left out of the list: with slots 1 and 3
        // filled, list index 1 stands for slot 3.
        connect(list, &QComboBox::activated, this, [this, kind](int index) {
            const int slot = m_lists[size_t(kind)]->itemData(index).toInt();
            if (slot > 0) selectionOf(m_work, kind) = slot;
        });
    }
    row(bottom, abk().store.ItemName(kItemNote), edit("edtNote", kItemNote));
    m_remarks = new QPlainTextEdit(this);
    m_remarks->setObjectName(QStringLiteral("edtRemarks"));
    row(bottom, abk().store.ItemName(kItemRemarks), m_remarks);

    // Which address the postcard program prints, and the sender fixed for this person.
    auto* printGroup = new QGroupBox(QStringLiteral("印刷"), this);
    auto* printLine = new QHBoxLayout(printGroup);
    m_printHome = new QRadioButton(QStringLiteral("自宅"), printGroup);
    m_printHome->setObjectName(QStringLiteral("radPrintHome"));
    m_printCompany = new QRadioButton(QStringLiteral("勤務先"), printGroup);
    m_printCompany->setObjectName(QStringLiteral("radPrintCompany"));
    printLine->addWidget(m_printHome);
    printLine->addWidget(m_printCompany);
    // clicked, unlike toggled, is not sent when Load checks a button, so loading a record neither
    // reports a changed side nor calls the handler. The sender box below relies on the same
    // difference.
    connect(m_printHome, &QRadioButton::clicked, this, [this] { OnPrintSide(); });
    connect(m_printCompany, &QRadioButton::clicked, this, [this] { OnPrintSide(); });
    auto* senderLine = new QHBoxLayout;
    m_senderFixed = new QCheckBox(QStringLiteral("差出人の固定"), this);
    m_senderFixed->setObjectName(QStringLiteral("chkSender"));
    m_senderName = new QLineEdit(this);
    m_senderName->setObjectName(QStringLiteral("edtSender"));
    m_senderName->setReadOnly(true);
    auto* choose = new QPushButton(QStringLiteral("→..."), this);
    choose->setObjectName(QStringLiteral("btnSender"));
    choose->setAutoDefault(false);
    senderLine->addWidget(m_senderFixed);
    senderLine->addWidget(m_senderName, 1);
    senderLine->addWidget(choose);
    connect(m_senderFixed, &QCheckBox::clicked, this, [this](bool on) { OnSenderFixed(on); });
    connect(choose, &QPushButton::clicked, this, [this] { ChooseSender(); });
    bottom->addRow(printGroup);
    bottom->addRow(senderLine);
    right->addLayout(bottom, 1);
    // followReading looks up the name and reading fields by object name and connects to them, so
    // it has to run after both exist.
    followReading();
    // Names, addresses, honorifics and notes are typed in Japanese; the reading (filled from
    // the name's input), codes and numbers are not.
    for (const char* name : {"CImeEdit", "CImeComboBox", "edtCompany", "edtSection", "edtTitle",
                             "edtAddress", "edtAddress2", "edtNote", "edtRemarks"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            common::basApi::SubImeMode(w, 1);
    for (int n = 1; n <= 10; ++n)
        for (const QString& name :
             {QStringLiteral("edtJoint%1").arg(n), QStringLiteral("cmbJointHonorific%1").arg(n)})
            if (auto* w = findChild<QWidget*>(name)) common::basApi::SubImeMode(w, 1);
    for (const char* name :
         {"CYomiEdit", "edtPostal", "edtPostal2", "edtPhone", "edtPhone2", "edtFax", "edtFax2"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            common::basApi::SubImeMode(w, 0);
}

// Brings the tab of the chosen side forward even when the side is unchanged, but calls the
// callback just for a real change. m_work.m_printSide remembers the last side for this comparison;
// the value that gets stored is read from the radio button.
void CAtenaPage::OnPrintSide()
{
    const int wanted = m_printCompany->isChecked() ? 1 : 0;
    if (m_sides->currentIndex() != wanted) m_sides->setCurrentIndex(wanted);
    if (wanted == m_work.m_printSide) return;
    m_work.m_printSide = wanted;
    if (onPrintSideChanged) onPrintSideChanged();
}

// Shows the name for m_sender, so the caller sets that number first. The sender data is loaded
// from the profile again on each call.
void CAtenaPage::ShowSender()
{
    platform::qln3cmn32::sender_load(ProfilePath());
    QString name;
    platform::qln3cmn32::sender_get_name(m_sender, name);
    m_senderName->setText(name);
}

// Lets the user choose a sender and returns whether one was chosen. The dialog works on local
// copies, so after a cancel m_sender and the name shown are as they were.
bool CAtenaPage::pickSender()
{
    platform::qln3cmn32::sender_load(ProfilePath());
    // The record's own sender is chosen here; the postcard program's current one stays.
    int number = m_sender;
    QString name;
    if (platform::qln3cmn32::sender_select(&number, &name, this) == 0) return false;
    m_sender = number;
    m_senderName->setText(name);
    return true;
}

void CAtenaPage::OnSenderFixed(bool on)
{
    // Taking the tick away forgets the number as well. -1 is the value for no fixed sender, and 0
    // is a usable number, as Load ticks the box from 0 upwards.
    if (!on) {
        m_senderName->clear();
        m_sender = -1;
        return;
    }
    // Nothing chosen means nothing fixed, so the tick is taken back. setChecked sends no clicked,
    // and this handler is not entered again.
    if (!pickSender()) m_senderFixed->setChecked(false);
}

void CAtenaPage::ChooseSender()
{
    if (pickSender()) m_senderFixed->setChecked(true);
}

void CAtenaPage::followReading()
{
    // What is typed into the name through the input method shows in the reading as its
    // keyboard reading: the readings committed so far plus the composition in progress.
    m_nameEdit = findChild<QLineEdit*>(QStringLiteral("CImeEdit"));
    m_readingEdit = findChild<QLineEdit*>(QStringLiteral("CYomiEdit"));
    auto* tracker = common::ImeReadingTracker::instance();
    connect(tracker, &common::ImeReadingTracker::compositionChanged, this,
            [this](QObject* target, const QString& reading) {
                // The tracker is shared by the program and reports input for other widgets too, so
                // what is not meant for the name field is ignored.
                if (target != m_nameEdit) return;
                if (!m_composing) {
                    // The base is taken once, at the start of a composition, and includes
                    // corrections made by hand. Later changes replace the part after it: with base
                    // "やま" the steps "だ" and "だた" show "やまだ" and "やまだた", not the two pieces one
                    // after the other.
                    m_composing = true;
                    m_readingBase = m_readingEdit->text();
                }
                m_readingEdit->setText(m_readingBase + reading);
            });
    connect(tracker, &common::ImeReadingTracker::compositionCommitted, this,
            [this](QObject* target, const QString&, const QString& reading) {
                if (target != m_nameEdit || !m_composing) return;
                m_composing = false;
                // A commit makes the reading part of the base, so the next composition continues
                // behind it.
                m_readingBase += reading;
                m_readingEdit->setText(m_readingBase);
            });
    connect(tracker, &common::ImeReadingTracker::compositionCleared, this, [this](QObject* target) {
        if (target != m_nameEdit || !m_composing) return;
        m_composing = false;
        // A composition given up leaves no trace: the reading goes back to the text it had before.
        m_readingEdit->setText(m_readingBase);
    });
    // textEdited is sent for typing and not for setText. Emptying the name by hand clears the
    // reading, while Load can fill both fields without one wiping the other.
    connect(m_nameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.isEmpty()) m_readingEdit->clear();
    });
}

QPushButton* CAtenaPage::lookupButton(bool company, bool byAddress)
{
    const QString suffix = company ? QStringLiteral("2") : QString();
    const int item = byAddress ? (company ? kItemAddress2 : kItemAddress)
                               : (company ? kItemPostal2 : kItemPostal);
    auto* b = new QPushButton(abk().store.ItemName(item) + QStringLiteral("..."), this);
    b->setObjectName(
        (byAddress ? QStringLiteral("btnAddressLookup") : QStringLiteral("btnPostalLookup")) +
        suffix);
    b->setAutoDefault(false);
    if (byAddress)
        connect(b, &QPushButton::clicked, this, [this, company] { LookUpAddress(company); });
    else
        connect(b, &QPushButton::clicked, this, [this, company] { LookUpPostal(company); });
    return b;
}

QComboBox* CAtenaPage::countryCombo(const char* name)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    // Load uses the result of CountryIndexOf directly as an index into this combo, so the entries
    // must stay in the order of CountryCodes, with none left out or sorted.
    for (const CountryCode& cc : CountryCodes())
        c->addItem(QStringLiteral("%1 (%2)").arg(QString::fromUtf16(cc.name)).arg(cc.code),
                   cc.code);
    // No entry is current until a record names a country; Store writes "-1" for that state.
    c->setCurrentIndex(-1);
    return c;
}

// Returns a reference into the record passed, so callers can both read and set the selection. A
// kind that is neither mail nor home page falls through to mobile.
std::int32_t& CAtenaPage::selectionOf(addressbookrec_c& r, CEntryListDlg::Kind kind)
{
    return kind == CEntryListDlg::kMail       ? r.m_mailSel
           : kind == CEntryListDlg::kHomePage ? r.m_homePageSel
                                              : r.m_mobileSel;
}

// Rebuilds the three lists from m_work, leaving out slots without an address. An entry shows its
// name in brackets when it has one.
void CAtenaPage::FillEntryLists()
{
    for (int k = 0; k < 3; ++k) {
        const auto kind = CEntryListDlg::Kind(k);
        QComboBox* list = m_lists[size_t(k)];
        list->clear();
        for (int i = 0; i < CEntryListDlg::Rows(kind); ++i) {
            const QString address =
                m_work.m_items[size_t(CEntryListDlg::FirstAddressItem(kind) + i)];
            if (address.isEmpty()) continue;
            const QString name = m_work.m_items[size_t(CEntryListDlg::FirstNameItem(kind) + i)];
            list->addItem(
                name.isEmpty() ? address : address + QStringLiteral(" (") + name + QLatin1Char(')'),
                i + 1);
        }
        // The selection is a slot number and has to be looked up. With slots 2 and 4 filled and
        // slot 2 selected, findData gives index 0; a selected slot that is empty gives -1 and the
        // list shows no choice.
        list->setCurrentIndex(list->findData(selectionOf(m_work, kind)));
    }
}

// Opens the entry dialog on m_work itself, not on the record in the store. What it changes goes
// further when Store copies the entries out of m_work, so it counts as a change of the card like
// typed text.
void CAtenaPage::EditEntries(CEntryListDlg::Kind kind)
{
    const char* forms[] = {"CEMailDlg", "CHomePageDlg", "CKeitaiDlg"};
    auto* dlg =
        common::WindowRegistry::CreateAs<CEntryListDlg>(QString::fromLatin1(forms[kind]), this);
    if (!dlg) return;
    dlg->SetRecord(&m_work);
    const int result = dlg->exec();
    delete dlg;
    if (result != QDialog::Accepted) return;
    // The first filled row becomes the main entry.
    for (int i = 0; i < CEntryListDlg::Rows(kind); ++i) {
        if (!m_work.m_items[size_t(CEntryListDlg::FirstAddressItem(kind) + i)].isEmpty()) {
            selectionOf(m_work, kind) = i + 1;
            break;
        }
    }
    FillEntryLists();
}

// Makes a line edit bound to one item of the record. Adding it to m_edits is enough for Load,
// Store and CheckLengths to handle it, so a new plain text field needs no code there.
QLineEdit* CAtenaPage::edit(const char* name, int item)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    const int bytes = StoredItemBytes(item);
    if (bytes > 0) e->setMaxLength(bytes);  // the byte limit itself is applied when stored
    m_edits.push_back({e, item});
    return e;
}

void CAtenaPage::Load(const addressbookrec_c& r)
{
    // Joint names are among these fields. Setting them sends textChanged, which switches their
    // honorific and print box on or off to suit the new record.
    for (auto& [e, item] : m_edits) e->setText(r.m_items[size_t(item)]);
    m_addresses[0]->setText(r.m_items[kItemAddress]);
    m_addresses[1]->setText(r.m_items[kItemAddress2]);
    // m_work has to be replaced before FillEntryLists, which reads entries and selections from it
    // and not from r.
    m_work = r;
    FillEntryLists();
    m_country->setCurrentIndex(CountryIndexOf(r.m_items[kItemCountry]));
    m_country2->setCurrentIndex(CountryIndexOf(r.m_items[kItemCountry2]));
    m_honorific->setCurrentText(r.m_items[kItemHonorific]);
    m_remarks->setPlainText(r.m_items[kItemRemarks]);
    for (int i = 0; i < 5; ++i) {
        // Items 52 to 56 are the home honorifics and go to combos 0 to 4; the company ones go to
        // combos 5 to 9. Store uses the same pairing in reverse.
        m_jointHonorific[size_t(i)]->setCurrentText(r.m_items[size_t(52 + i)]);
        m_jointHonorific[size_t(5 + i)]->setCurrentText(
            r.m_items[size_t(kItemCompanyJointHonorific1 + i)]);
        m_jointPrint[size_t(i)]->setChecked(r.m_homeJointPrint[size_t(i)] != 0);
        m_jointPrint[size_t(5 + i)]->setChecked(r.m_companyJointPrint[size_t(i)] != 0);
    }
    // The tab of the side the record is printed with comes first.
    (r.m_printSide == 1 ? m_printCompany : m_printHome)->setChecked(true);
    m_sides->setCurrentIndex(r.m_printSide == 1 ? 1 : 0);
    m_sender = r.m_sender;
    m_senderFixed->setChecked(m_sender >= 0);
    ShowSender();
}

// Writes what the page shows into r and leaves other members, such as the id and the
// classifications, as they were. Callers that want a full record therefore pass one that is
// already filled.
void CAtenaPage::Store(addressbookrec_c& r) const
{
    for (const auto& [e, item] : m_edits) r.m_items[size_t(item)] = e->text();
    r.m_items[kItemAddress] = m_addresses[0]->text();
    r.m_items[kItemAddress2] = m_addresses[1]->text();
    r.m_items[kItemHonorific] = m_honorific->currentText();
    r.m_items[kItemRemarks] =
        m_remarks->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    r.m_printSide = m_printCompany->isChecked() ? 1 : 0;
    for (int i = 0; i < 5; ++i) {
        r.m_items[size_t(52 + i)] = m_jointHonorific[size_t(i)]->currentText();
        r.m_items[size_t(kItemCompanyJointHonorific1 + i)] =
            m_jointHonorific[size_t(5 + i)]->currentText();
        // The loop at the top has already stored the joint names, so these tests see the new text.
        // A ticked box beside an empty name is stored as 0, which lets Empty tick the boxes in
        // advance.
        const bool home = !r.m_items[size_t(47 + i)].isEmpty();
        const bool office = !r.m_items[size_t(kItemCompanyJoint1 + i)].isEmpty();
        r.m_homeJointPrint[size_t(i)] = home && m_jointPrint[size_t(i)]->isChecked() ? 1 : 0;
        r.m_companyJointPrint[size_t(i)] =
            office && m_jointPrint[size_t(5 + i)]->isChecked() ? 1 : 0;
    }
    // An unticked box stores -1 even if a number is still held in m_sender.
    r.m_sender = m_senderFixed->isChecked() ? m_sender : -1;
    // The entries edited in their own dialogs are held in m_work, so these twenty items and the
    // three selections are taken from there.
    for (int item = 27; item <= 46; ++item) r.m_items[size_t(item)] = m_work.m_items[size_t(item)];
    r.m_mailSel = m_work.m_mailSel;
    r.m_homePageSel = m_work.m_homePageSel;
    r.m_mobileSel = m_work.m_mobileSel;
    auto country = [](const QComboBox* c) {
        return c->currentIndex() < 0 ? QStringLiteral("-1") : c->currentData().toString();
    };
    r.m_items[kItemCountry] = country(m_country);
    r.m_items[kItemCountry2] = country(m_country2);
}

// Measures the texts as they would be stored, in CP932 bytes, and stops at the first that is too
// long. For a limit of 20, eleven full-width characters make 22 bytes and are refused, though a
// 20-character field accepted them. A limit of 0 or less means the text is not checked.
bool CAtenaPage::CheckLengths()
{
    // A text is never cut when stored: one longer than its item holds is corrected first.
    std::vector<std::pair<QWidget*, std::pair<QString, int>>> texts;
    for (const auto& [e, item] : m_edits) texts.push_back({e, {e->text(), StoredItemBytes(item)}});
    texts.push_back({m_addresses[0], {m_addresses[0]->text(), StoredItemBytes(kItemAddress)}});
    texts.push_back({m_addresses[1], {m_addresses[1]->text(), StoredItemBytes(kItemAddress2)}});
    texts.push_back({m_honorific, {m_honorific->currentText(), StoredItemBytes(kItemHonorific)}});
    for (int i = 0; i < 10; ++i)
        texts.push_back({m_jointHonorific[size_t(i)],
                         {m_jointHonorific[size_t(i)]->currentText(), StoredItemBytes(52)}});
    // The remarks are measured with CR LF, since Store writes them so and each line break then
    // takes two bytes.
    texts.push_back({m_remarks,
                     {m_remarks->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                      StoredItemBytes(kItemRemarks)}});
    for (const auto& [widget, text] : texts) {
        const auto& [value, limit] = text;
        if (limit <= 0 || platform::text::cp932Length(value) <= limit) continue;
        // A field on the hidden tab could not show the focus. The walk goes up the parents, and
        // the one that is a page of m_sides is brought forward; fields outside the tabs find none
        // and change nothing.
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (m_sides->indexOf(w) >= 0) m_sides->setCurrentWidget(w);
        common::basModalShow::FncMsgBox(
            QStringLiteral("%1バイト以内で入力してください。").arg(limit),
            common::basModalShow::vbExclamation, msg::kTitle);
        widget->setFocus();
        // Selects the whole text so that it can be retyped at once. The casts give null for the
        // kinds the widget is not, so one of the three applies.
        if (auto* e = qobject_cast<QLineEdit*>(widget)) e->selectAll();
        if (auto* e = qobject_cast<QPlainTextEdit*>(widget)) e->selectAll();
        if (auto* c = qobject_cast<QComboBox*>(widget); c && c->lineEdit())
            c->lineEdit()->selectAll();
        return false;
    }
    return true;
}

// Resets the page to the defaults of a new record, with or without the address block. The kept
// items are read from the fields through Store, so they are what was last typed and not what was
// last loaded.
void CAtenaPage::Empty(bool keepAddress)
{
    addressbookrec_c r;
    NewRecordDefaults(r, 1);
    if (keepAddress) {
        addressbookrec_c now;
        // This has to happen before the Load below, which overwrites the fields.
        Store(now);
        for (int item : kAddressItems) r.m_items[size_t(item)] = now.m_items[size_t(item)];
    }
    Load(r);
    // The boxes start ticked, so a joint name typed later is printed unless the user takes the
    // tick away.
    for (auto* box : m_jointPrint) box->setChecked(true);
}

namespace {

// The address text is kept when it already holds the looked-up place (a house number behind
// it, say); otherwise the place replaces it.
bool keepsPlace(const QString& address, const QString& place)
{
    // With the place "東京都千代田区丸の内", the address "東京都千代田区丸の内1-2" is kept and "千代田区" is replaced. An
    // empty address is never kept, while an empty place counts as contained in one that is not
    // empty.
    return !address.isEmpty() && address.size() >= place.size() && address.contains(place);
}

// What follows the place in the typed address (a house number, a building), with or without
// the prefecture typed; "" when the typed text does not hold the place.
QString followingPlace(const QString& typed, const QString& place)
{
    // The text as typed is tried before its PostalKey form, so the rest is returned as written
    // where possible. If just the second form matches, the rest comes back in that form.
    for (const QString& text : {typed, PostalKey(typed)})
        for (const QString& p : {place, PostalKey(place), RemovePrefecture(PostalKey(place))}) {
            // An empty form would be found at position 0 and return the whole text as the rest.
            if (p.isEmpty()) continue;
            const qsizetype at = text.indexOf(p);
            // Typed "千代田区丸の内1-2" holds "千代田区丸の内", which leaves "1-2"; the house number typed there
            // is not lost when LookUpAddress writes the place anew.
            if (at >= 0) return text.mid(at + p.size());
        }
    return QString();
}

}  // namespace

// Runs the dictionary dialog with key as the search text. Both results are read before the dialog
// is deleted and are written after a cancel as well, so callers use them only when true is
// returned. If the dialog cannot be made, they are left untouched.
bool CAtenaPage::runDictionary(const QString& key, QString* code, QString* address)
{
    auto* dlg = common::WindowRegistry::CreateAs<CPostalDictionaryDlg>(
        QStringLiteral("CPostalDictionaryDlg"), this);
    if (!dlg) return false;
    dlg->SetSearchText(key);
    const bool ok = dlg->exec() == QDialog::Accepted;
    *code = dlg->resultCode();
    *address = dlg->resultAddress();
    delete dlg;
    return ok;
}

// Fills the address from the postal code. One hit is taken directly, several open the dictionary
// for a choice, and none gives a message. An empty code opens the dictionary too, and its choice
// then replaces both fields.
void CAtenaPage::LookUpPostal(bool company)
{
    QLineEdit* postal =
        findChild<QLineEdit*>(company ? QStringLiteral("edtPostal2") : QStringLiteral("edtPostal"));
    CAddressEdit* address = m_addresses[company ? 1 : 0];
    const QString key = postal->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<PostalHit> hits = SearchPostal(key, 2);
    // The normal cursor returns before a dialog or message can open.
    QApplication::restoreOverrideCursor();
    QString code, place;
    if (hits.size() >= 2) {
        if (!runDictionary(key, &code, &place)) return;
        postal->setText(code);
        if (!keepsPlace(address->text(), hits[0].prefecture + place)) address->setText(place);
    } else if (hits.size() == 1) {
        // A single hit leaves the code as typed and changes just the address, which is written
        // without the prefecture when the dictionary settings ask for that.
        const PostalHit& h = hits[0];
        if (!keepsPlace(address->text(), h.address()))
            address->setText(ReadDictionarySettings().dropPrefecture ? h.city + h.town
                                                                     : h.address());
    } else if (!key.isEmpty()) {
        common::basModalShow::FncMsgBox(
            QStringLiteral("該当するデータがありません。郵便番号を確かめてください。"),
            common::basModalShow::vbExclamation, msg::kTitle);
    } else if (runDictionary(key, &code, &place)) {
        postal->setText(code);
        address->setText(place);
    }
}

// Tells whether the found code may go into the field. A no protects the code alone: LookUpAddress
// still writes the address that was chosen.
bool CAtenaPage::takesFoundCode(QLineEdit* postal, const QString& found)
{
    // A code the family typed is completed without a word, but replaced by another only when
    // they say so.
    if (platform::postdict::FoundCodeCompletes(postal->text(), found)) return true;
    return common::basModalShow::FncMsgBox(
               QStringLiteral("入力されている郵便番号「%1」を「%2」に置き換えますか？")
                   .arg(postal->text().trimmed(), found),
               common::basModalShow::vbYesNo | common::basModalShow::vbQuestion,
               msg::kTitle) == common::basModalShow::vbYes;
}

// Fills the postal code from the address. An empty address is treated like one with several hits
// and opens the dictionary. With a single hit the address stays as typed.
void CAtenaPage::LookUpAddress(bool company)
{
    QLineEdit* postal =
        findChild<QLineEdit*>(company ? QStringLiteral("edtPostal2") : QStringLiteral("edtPostal"));
    CAddressEdit* address = m_addresses[company ? 1 : 0];
    const QString key = PostalKey(address->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<PostalHit> hits = SearchPostal(key, 2);
    QApplication::restoreOverrideCursor();
    QString code, place;
    if (hits.size() >= 2 || key.isEmpty()) {
        if (!runDictionary(key, &code, &place)) return;
        if (takesFoundCode(postal, code)) postal->setText(code);
        // The old text is read for the part behind the place before setText replaces it. If it
        // does not hold the place, that part is empty and the chosen place stands alone.
        address->setText(place + followingPlace(address->text(), place));
    } else if (hits.size() == 1) {
        const PostalHit& h = hits[0];
        // The five-digit code is used when the settings ask for length 5 and the hit has one; in
        // other cases it is the seven-digit code.
        code = ReadDictionarySettings().codeLength == 5 && !h.code5.isEmpty() ? h.code5 : h.code7;
        if (takesFoundCode(postal, code)) postal->setText(code);
    } else {
        common::basModalShow::FncMsgBox(
            QStringLiteral("該当するデータがありません。住所を確かめてください。"),
            common::basModalShow::vbExclamation, msg::kTitle);
    }
}

CBunruiPage::CBunruiPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CBunruiPage"));
    auto* grid = new QGridLayout(this);
    // Whose classifications these are, read-only: the name is typed on the addressee page.
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtBunruiName"));
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    // The boxes take rows 0 to 10, so row 11 puts the name below them across the three columns.
    grid->addWidget(m_name, 11, 0, 1, 3);
    // Three columns of 11, 11 and 10, as in the extraction condition dialog.
    for (int i = 0; i < 32; ++i) {
        m_boxes[size_t(i)] = new QCheckBox(GetClassificationName(abk().store, i), this);
        m_boxes[size_t(i)]->setObjectName(QStringLiteral("chkBunrui%1").arg(i));
        // Filled column by column: box 10 ends the first column at row 10, box 15 is at row 4 of
        // the second, and box 31 at row 9 of the third.
        grid->addWidget(m_boxes[size_t(i)], i % 11, i / 11);
    }
}

void CBunruiPage::Load(const addressbookrec_c& r)
{
    ShowName(r.m_items[kItemName]);
    // The names follow the book: a classification renamed since the card opened shows its new
    // name on the next record.
    for (int i = 0; i < 32; ++i) {
        m_boxes[size_t(i)]->setText(GetClassificationName(abk().store, i));
        // Box i stands for bit i, so a value of 5 ticks boxes 0 and 2. The constant is unsigned
        // because bit 31 is in use and does not fit a signed 32-bit shift.
        m_boxes[size_t(i)]->setChecked(r.m_bunrui & (1u << i));
    }
}

void CBunruiPage::ShowName(const QString& name) { m_name->setText(name); }

void CBunruiPage::Store(addressbookrec_c& r) const
{
    // The bits are built from zero; otherwise a classification whose tick was removed would stay
    // set.
    r.m_bunrui = 0;
    for (int i = 0; i < 32; ++i)
        if (m_boxes[size_t(i)]->isChecked()) r.m_bunrui |= 1u << i;
}

CPropAddressbookCard::CPropAddressbookCard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPropAddressbookCard"));
    setWindowTitle(QStringLiteral("住所録の追加"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_atena = new CAtenaPage(m_tabs);
    m_bunrui = new CBunruiPage(m_tabs);
    m_tabs->addTab(m_atena, QStringLiteral("宛名"));
    m_tabs->addTab(m_bunrui, QStringLiteral("分類"));
    layout->addWidget(m_tabs);
    // Takes the name from the field and not from the record, so the classification page shows a
    // name that was typed but not yet stored.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) != m_bunrui) return;
        if (auto* name = m_atena->findChild<QLineEdit*>(QStringLiteral("CImeEdit")))
            m_bunrui->ShowName(name->text());
    });
    auto* buttons = new QHBoxLayout;
    m_copyAddress = new QCheckBox(QStringLiteral("住所を複写"), this);
    m_copyAddress->setObjectName(QStringLiteral("chkCopyAddress"));
    // The choice is the user's way of working: it is there again in the next card.
    m_copyAddress->setChecked(
        platform::ini::getInt(ProfilePath(), kCardSection, kCopyCheckKey, 0) != 0);
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    buttons->addWidget(m_copyAddress);
    buttons->addStretch();
    m_prev = button(QStringLiteral("前へ(&P)"), "btnPrev");
    m_next = button(QStringLiteral("次へ(&N)"), "btnNext");
    QPushButton* clear = button(QStringLiteral("クリア(&B)"), "btnClear");
    m_add = button(QStringLiteral("追加(&A)"), "btnAdd");
    m_overwrite = button(QStringLiteral("上書き"), "btnOverwrite");
    QPushButton* close = button(QStringLiteral("閉じる"), "btnClose");
    layout->addLayout(buttons);
    connect(m_add, &QPushButton::clicked, this, &CPropAddressbookCard::add);
    connect(m_overwrite, &QPushButton::clicked, this, &CPropAddressbookCard::overwrite);
    connect(m_prev, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { move(1); });
    // reject is virtual, so this button runs the override below and asks before changes are
    // dropped.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, &CPropAddressbookCard::clearCard);
    m_atena->onPrintSideChanged = [this] {
        // A new card has position 0 and no record for anyone to follow, so its print side is not
        // reported.
        if (m_position > 0 && onRecordChanged) onRecordChanged();
    };
    // This switches buttons and loads both pages, so it comes after they are made. It also sets
    // the first m_baseline, which changed() needs.
    SetRecordPosition(0);
    // At the session's end a card with changes is kept as a draft (its close would ask).
    common::drafts::keepAtSessionEnd(this, [this]() -> std::optional<common::drafts::Draft> {
        // A hidden or unchanged card gives no draft. The position is stored beside the fields to
        // tell an edited record from a new one, which has 0.
        if (!isVisible() || !changed()) return std::nullopt;
        common::drafts::Draft d;
        d.kind = QStringLiteral("card");
        const QString name = common::drafts::firstTypedText(this);
        d.what = QStringLiteral("住所録のカード") +
                 (name.isEmpty() ? QString() : QStringLiteral("「") + name + QStringLiteral("」"));
        d.data =
            QJsonObject{{"position", m_position}, {"fields", common::drafts::typedFields(this)}};
        return d;
    });
}

// The choice is written however the card was closed. The check box can still be read here, since
// Qt deletes child widgets after this body, in the base destructor.
CPropAddressbookCard::~CPropAddressbookCard()
{
    platform::ini::writeString(
        ProfilePath(), kCardSection, kCopyCheckKey,
        m_copyAddress->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// Shows the record at a position counted from 1, or a new card for 0 and for a position without a
// record. Texts on the card that are not stored are overwritten without a question, so callers
// save or ask first.
void CPropAddressbookCard::SetRecordPosition(int position)
{
    m_position = position;
    const addressbookrec_c* r = position > 0 ? abk().store.GetRecord(position) : nullptr;
    if (r) {
        // Works on a copy, so later changes in the store do not alter what collect() starts from.
        m_shown = *r;
    } else {
        m_position = 0;
        NewRecordDefaults(m_shown, 1);
    }
    m_atena->Load(m_shown);
    m_bunrui->Load(m_shown);
    // Runs after Load for a new card because it also ticks the joint print boxes.
    if (m_position == 0) m_atena->Empty(false);
    const bool adding = m_position == 0;
    m_add->setVisible(adding);
    m_overwrite->setVisible(!adding);
    // Copying the address is for a run of new cards; stepping is through the list's records.
    m_copyAddress->setEnabled(adding);
    m_prev->setEnabled(!adding && m_position >= 2);
    m_next->setEnabled(!adding && m_position < abk().store.VisibleCount());
    setWindowTitle(adding ? QStringLiteral("住所録の追加") : QStringLiteral("住所録の編集"));
    // The baseline is read back from the pages and not taken from the record. A value the fields
    // give back in another form, such as a country without an entry becoming "-1", would otherwise
    // count as a change the user never made. It has to stay the last step.
    m_baseline = collect();
}

bool CPropAddressbookCard::changed() const { return collect().Compare(m_baseline) != 0; }

void CPropAddressbookCard::reject()
{
    // An unchanged card closes without a question. With changes, any answer but yes keeps it open
    // with its texts.
    if (changed() && common::basModalShow::FncMsgBox(
                         QStringLiteral("データの編集を取り消し終了します。"),
                         common::basModalShow::vbYesNo | common::basModalShow::vbExclamation,
                         QStringLiteral("編集終了の確認")) != common::basModalShow::vbYes)
        return;
    QDialog::reject();
}

addressbookrec_c CPropAddressbookCard::collect() const
{
    // Starting from m_shown carries along what no field shows, such as the id and m_rflag.
    addressbookrec_c r = m_shown;
    m_atena->Store(r);
    m_bunrui->Store(r);
    return r;
}

// Stores the card as a new record and empties it for the next one. When the length check, the
// record limit or the store stops it, the function returns before anything is cleared.
void CPropAddressbookCard::add()
{
    if (!m_atena->CheckLengths()) return;
    addressbookrec_c r = collect();
    recstore_c& s = abk().store;
    // A card added to the suite's hand-over goes back to the suite as a new one.
    if (abk().handOverMode) {
        r.m_id = 0;
        // 2 marks a record as new and 1, set in saveCurrent, as changed. A mark that is already
        // there is not overwritten.
        if (r.m_rflag == 0) r.m_rflag = 2;
    }
    if (s.RecordCount() >= kMaxRecords) {
        common::basModalShow::FncMsgBox(msg::kMaxRecords, common::basModalShow::vbExclamation,
                                        msg::kTitle);
        return;
    }
    if (s.AddRecord(r, true) != 0) {
        common::basModalShow::FncMsgBox(QStringLiteral("ERROR:登録失敗"),
                                        common::basModalShow::vbExclamation, msg::kTitle);
        return;  // the card keeps what was typed
    }
    // The index counts from 0 and gives a negative number for a record the list does not show.
    // onStored receives 5 for index 4, and 0 for a record outside the list.
    const int pos = s.m_recIndex.PositionOf(s.m_workRows);
    if (onStored) onStored(pos < 0 ? 0 : pos + 1);
    m_atena->Empty(m_copyAddress->isChecked());
    m_bunrui->Load(addressbookrec_c());
    // An address carried over to the next card belongs to the new baseline, so closing right after
    // adding asks nothing.
    m_baseline = collect();
}

void CPropAddressbookCard::clearCard()
{
    // The card is emptied, not the record: what was stored stays until 上書き or 追加, and the
    // emptied card counts as changed.
    addressbookrec_c r;
    // m_shown and m_baseline are left alone. collect() still starts from the same record, so an
    // overwrite puts the emptied fields into it under its old id.
    NewRecordDefaults(r, 1);
    m_atena->Load(r);
    m_bunrui->Load(r);
    m_atena->Empty(false);
}

// Stores the changed record. -1 means the card must stay where it is, after a cancel, a text too
// long or a failed write. 1 means the record was stored and the list changed its length or the
// record its place. 0 covers the rest: nothing to save, saving declined, or stored in place.
// m_position is not updated here; callers do that through SetRecordPosition.
int CPropAddressbookCard::saveCurrent(int* newPos)
{
    using namespace common::basModalShow;
    *newPos = m_position;
    if (m_position <= 0 || !changed()) return 0;
    if (abk().confirmOverwrite) {
        const int answer = FncMsgBox(QStringLiteral("データが変更されています。保存しますか？"),
                                     vbYesNoCancel | vbQuestion, msg::kTitle);
        if (answer == vbCancel) return -1;
        // After a no the texts are still on the card; they go when the caller loads a record.
        if (answer != vbYes) return 0;
    }
    // A text too long for its item keeps the card where it is until it is corrected.
    if (!m_atena->CheckLengths()) return -1;
    addressbookrec_c r = collect();
    // A changed card of the suite's hand-over goes back to the suite as changed.
    if (abk().handOverMode && r.m_rflag == 0) r.m_rflag = 1;
    // Counted before the write, so a record that drops out of the visible list can be noticed
    // afterwards.
    const int before = abk().store.VisibleCount();
    int pos = 0;
    if (abk().store.OverwriteRecord(m_position, r, &pos) != 0) {
        FncMsgBox(QStringLiteral("ERROR:更新失敗"), vbExclamation, msg::kTitle);
        return -1;
    }
    // Both are updated before onStored runs, so a callback that looks at the card finds it without
    // changes.
    m_baseline = r;
    m_shown = r;
    if (onStored) onStored(pos);
    *newPos = pos;
    return (abk().store.VisibleCount() != before || pos != m_position) ? 1 : 0;
}

void CPropAddressbookCard::overwrite()
{
    int newPos = 0;
    if (!changed() || saveCurrent(&newPos) < 0) return;
    // Loads the record again from its new place. After a no, newPos is still the old position and
    // this puts the stored values back on the card.
    if (newPos > 0) SetRecordPosition(newPos);
}

// Saves the card if needed and goes to the neighbour. If there is none in that direction, a stored
// record that moved is shown at its new place, and with a result of 0 the card is left as it is.
void CPropAddressbookCard::move(int step)
{
    int newPos = m_position;
    const int saved = saveCurrent(&newPos);
    if (saved < 0) return;  // cancelled: the card, its place and the book stay
    // The neighbour is the one from before the stored record moved.
    int target = m_position + step;
    // From position 5 forward the target is 6. If saving moved the record to 8, the old sixth has
    // slid to 5, so 5 is opened; had it moved to 2, the sixth would still be at 6. Backward from
    // 5, a record that moved to 2 pushes the old fourth to 5.
    if (saved == 1 &&
        ((step < 0 && newPos < m_position) || (step > 0 && (newPos < 1 || newPos > m_position))))
        target = m_position;
    if (target >= 1 && target <= abk().store.VisibleCount()) {
        SetRecordPosition(target);
        if (onStored) onStored(target);
    } else if (saved == 1 && newPos > 0) {
        SetRecordPosition(newPos);
    }
}

}  // namespace addressbook
