/*
 * One dialog serves three kinds of entry list, with the kind deciding captions, row count, byte
 * limit and which record items are used. SetRecord copies the items into the fields, and accept
 * checks the fields and copies them back into the same record. Both compute item numbers from the
 * same static functions, so what is loaded from an item returns to it.
 */
#include "addressbook/app/CEntryListDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/addressbookrec.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "platform/text/Cp932.h"

namespace addressbook {

// Addresses and descriptions lie in adjacent blocks of Rows(kind) items: mobile numbers use 27 to
// 30 with descriptions in 31 to 34, mail 35 to 37 and 38 to 40, home pages 41 to 43 and 44 to 46.
// Raising a row count alone would run one block into the next.
int CEntryListDlg::FirstAddressItem(Kind kind)
{
    return kind == kMail ? 35 : kind == kHomePage ? 41 : 27;
}
int CEntryListDlg::FirstNameItem(Kind kind)
{
    return kind == kMail ? 38 : kind == kHomePage ? 44 : 31;
}
int CEntryListDlg::Rows(Kind kind) { return kind == kMobile ? 4 : 3; }
int CEntryListDlg::AddressBytes(Kind kind) { return kind == kMobile ? 34 : 120; }

CEntryListDlg::CEntryListDlg(Kind kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    // This array and the two below are indexed by the kind, so their order must match the enum.
    const char* names[] = {"CEMailDlg", "CHomePageDlg", "CKeitaiDlg"};
    const char16_t* titles[] = {u"E-Mailアドレスの編集", u"ホームページURLの編集",
                                u"携帯電話番号の編集"};
    const char16_t* heads[] = {u"E-Mailアドレス", u"URL", u"電話番号"};
    setObjectName(QString::fromLatin1(names[kind]));
    setWindowTitle(QString::fromUtf16(titles[kind]));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf16(heads[kind]), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("説明"), this), 0, 2);
    for (int i = 0; i < Rows(kind); ++i) {
        grid->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 0);
        auto* a = new QLineEdit(this);
        a->setObjectName(QStringLiteral("edtAddress%1").arg(i + 1));
        a->setMinimumWidth(260);
        auto* n = new QLineEdit(this);
        n->setObjectName(QStringLiteral("edtName%1").arg(i + 1));
        // The addresses and numbers are typed as they are; their names in Japanese.
        common::basApi::SubImeMode(a, 0);
        common::basApi::SubImeMode(n, 1);
        grid->addWidget(a, i + 1, 1);
        grid->addWidget(n, i + 1, 2);
        // Both lists grow together, so index i is the same row in each; SetRecord and accept rely
        // on that.
        m_addresses.push_back(a);
        m_names.push_back(n);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Call it before the dialog runs. With null the fields stay as they are and OK writes nothing.
void CEntryListDlg::SetRecord(addressbookrec_c* record)
{
    m_record = record;
    if (!record) return;
    for (int i = 0; i < Rows(m_kind); ++i) {
        m_addresses[size_t(i)]->setText(record->m_items[size_t(FirstAddressItem(m_kind) + i)]);
        m_names[size_t(i)]->setText(record->m_items[size_t(FirstNameItem(m_kind) + i)]);
    }
}

void CEntryListDlg::accept()
{
    using namespace common::basModalShow;
    // Byte limits are checked before anything is written, so a refused OK changes nothing.
    for (int i = 0; i < Rows(m_kind); ++i) {
        const std::pair<QLineEdit*, int> checks[] = {{m_addresses[size_t(i)], AddressBytes(m_kind)},
                                                     {m_names[size_t(i)], 40}};
        for (const auto& [edit, limit] : checks) {
            // The length is counted in CP932 bytes, where a full-width character takes two: a
            // description of 20 such characters fits the 40 bytes, one of 21 needs 42 and is
            // refused.
            if (platform::text::cp932Length(edit->text()) <= limit) continue;
            FncMsgBox(QStringLiteral("%1バイト以内で入力してください。").arg(limit), vbExclamation,
                      msg::kTitle);
            // The first field over its limit, row by row with the address before the description,
            // is selected for retyping. Returning without QDialog::accept keeps the dialog open.
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    if (m_record) {
        for (int i = 0; i < Rows(m_kind); ++i) {
            m_record->m_items[size_t(FirstAddressItem(m_kind) + i)] =
                m_addresses[size_t(i)]->text();
            m_record->m_items[size_t(FirstNameItem(m_kind) + i)] = m_names[size_t(i)]->text();
        }
    }
    QDialog::accept();
}

}  // namespace addressbook
