/*
 * Steps through the visible records of the list and writes home or company as the printed address,
 * for one record or for the whole list. SetListView starts a run: it takes the view and moves to
 * record 1. From then on m_position, counted from 1 with 0 for no record, ties the buttons
 * together, as next() advances it and set() writes to it when replacing one by one. Writes go to
 * the shared store; the view, if it still exists, is then refreshed and its row selected again.
 */
#include "addressbook/app/CPrintSideBatchDlg.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basNames.h"
#include "common/ui/basModalShow.h"

namespace addressbook {

CPrintSideBatchDlg::CPrintSideBatchDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPrintSideBatchDlg"));
    setWindowTitle(QStringLiteral("印刷項目の一括設定"));
    auto* layout = new QVBoxLayout(this);
    // Builds one titled pair of exclusive choices and returns both buttons for std::tie to put
    // into the members. The first of a pair starts checked, so the dialog opens on home and on
    // replacing the whole list.
    auto radios = [this, layout](const QString& title, const QString& a, const char* an,
                                 const QString& b, const char* bn) {
        auto* box = new QGroupBox(title, this);
        auto* l = new QHBoxLayout(box);
        auto* ra = new QRadioButton(a, box);
        ra->setObjectName(QString::fromLatin1(an));
        auto* rb = new QRadioButton(b, box);
        rb->setObjectName(QString::fromLatin1(bn));
        auto* group = new QButtonGroup(box);
        group->addButton(ra);
        group->addButton(rb);
        ra->setChecked(true);
        l->addWidget(ra);
        l->addWidget(rb);
        layout->addWidget(box);
        return std::pair{ra, rb};
    };
    std::tie(m_home, m_company) = radios(QStringLiteral("印刷する住所"), QStringLiteral("自宅"),
                                         "optHome", QStringLiteral("勤務先"), "optCompany");
    std::tie(m_allMode, m_oneMode) =
        radios(QStringLiteral("置換方法"), QStringLiteral("すべて置換"), "optReplaceAll",
               QStringLiteral("確認しながら置換"), "optReplaceOne");
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("氏名"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setReadOnly(true);
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* setButton = new QPushButton(QStringLiteral("設定(&R)"), this);
    setButton->setObjectName(QStringLiteral("btnSet"));
    m_next = new QPushButton(QStringLiteral("次へ移動(&F)"), this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton* b : {setButton, m_next, close}) {
        // Dialog buttons are auto-default in Qt, so without this Enter could press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(setButton, &QPushButton::clicked, this, &CPrintSideBatchDlg::set);
    connect(m_next, &QPushButton::clicked, this, &CPrintSideBatchDlg::next);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void CPrintSideBatchDlg::SetListView(CAddressbooklistView* view)
{
    m_view = view;
    // Zero makes the next() below land on record 1. In an empty list it stays 0, which set()
    // checks before it writes a single record.
    m_position = 0;
    m_next->setEnabled(true);
    next();
}

void CPrintSideBatchDlg::next()
{
    recstore_c& store = abk().store;
    if (m_position >= store.VisibleCount()) return;
    // With three visible records the position goes 1, 2, 3 over three calls, and on 3 the button
    // is switched off below.
    ++m_position;
    if (m_view) {
        // The postcard program shows the record stepped to, also when it was already chosen
        // (choosing it again changes no selection, which would tell it).
        const bool chosen = m_view->SelectedRows() == std::vector<int>{m_position};
        m_view->SelectRow(m_position);
        if (chosen) emit m_view->CurrentRecordChanged();
    }
    if (const addressbookrec_c* r = store.GetRecord(m_position)) {
        (r->m_printSide == 1 ? m_company : m_home)->setChecked(true);
        m_name->setText(r->m_items[kItemName]);
    }
    if (m_position >= store.VisibleCount()) m_next->setEnabled(false);
}

void CPrintSideBatchDlg::set()
{
    using namespace common::basModalShow;
    recstore_c& store = abk().store;
    // 1 is company and 0 home, the same reading next() uses to tick the radio button.
    const int side = m_company->isChecked() ? 1 : 0;
    if (m_oneMode->isChecked()) {
        // Nothing is shown in an empty book, so there is nothing to set.
        if (m_position < 1) return;
        if (SetPrintSide(store, m_position, side) != 0) {
            FncMsgBox(msg::kSaveError, vbExclamation, msg::kTitle);
            return;
        }
        if (m_view) {
            // The position does not advance here: the user steps on with the next button.
            m_view->Refresh();
            m_view->SelectRow(m_position);
            emit m_view->CurrentRecordChanged();
        }
        return;
    }
    const int count = SetPrintSideAll(store, side);
    // The refresh comes before the result is looked at, so the view follows the store after a
    // failed run too. A negative count means failure.
    if (m_view) {
        m_view->Refresh();
        if (m_position > 0) m_view->SelectRow(m_position);
    }
    if (count < 0) {
        FncMsgBox(msg::kSaveError, vbExclamation, msg::kTitle);
        return;
    }
    FncMsgBox(QStringLiteral("%1件のレコードに設定しました。").arg(count), vbInformation,
              msg::kTitle);
}

}  // namespace addressbook
