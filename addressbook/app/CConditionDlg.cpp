/*
 * Edits one extraction condition over 32 classifications, each of which must be set, must be clear
 * or is ignored. SetEntry loads a stored condition, or a blank one for entry 0, into the boxes;
 * the register, temporary and delete buttons all go through finish. That packs the boxes into two
 * 32-bit words, hands the edit to ApplyConditionEdit with the entry number, and closes the dialog.
 * Cancel closes it without applying an edit.
 */
#include "addressbook/app/CConditionDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addressbook/data/AddressbookState.h"

namespace addressbook {

CConditionDlg::CConditionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CConditionDlg"));
    setWindowTitle(QStringLiteral("抽出条件の設定"));
    auto* layout = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("条件名"), this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtConditionName"));
    nameRow->addWidget(m_name, 1);
    layout->addLayout(nameRow);

    auto* grid = new QGridLayout;
    for (int i = 0; i < 32; ++i) {
        auto* box = new QCheckBox(GetClassificationName(abk().store, i), this);
        box->setObjectName(QStringLiteral("chkClass%1").arg(i + 1));
        // The third state, partially checked, stands for "ignore this classification", and each
        // box starts in it.
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        // Fills downwards, 11 boxes to a column: box 10 ends the first column, box 11 starts the
        // second, and box 31 lands in row 9 of the third.
        grid->addWidget(box, i % 11, i / 11);
        m_boxes[size_t(i)] = box;
    }
    layout->addLayout(grid);

    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("凡例："), this));
    const std::pair<const char16_t*, Qt::CheckState> samples[] = {
        {u"ﾁｪｯｸ有り", Qt::Checked}, {u"ﾁｪｯｸ無し", Qt::Unchecked}, {u"無視", Qt::PartiallyChecked}};
    for (const auto& [text, state] : samples) {
        auto* sample = new QCheckBox(QString::fromUtf16(text), this);
        sample->setTristate(true);
        sample->setCheckState(state);
        // The legend's boxes only show what the three states look like, so they cannot be clicked.
        sample->setEnabled(false);
        legend->addWidget(sample);
    }
    legend->addStretch(1);
    layout->addLayout(legend);

    auto* combine = new QHBoxLayout;
    combine->addWidget(new QLabel(QStringLiteral("組み合わせ条件："), this));
    m_any = new QRadioButton(QStringLiteral("何れかに該当"), this);
    m_any->setObjectName(QStringLiteral("optAny"));
    m_all = new QRadioButton(QStringLiteral("全てに該当"), this);
    m_all->setObjectName(QStringLiteral("optAll"));
    // The group is exclusive: checking one button clears the other, so SetEntry only ever checks
    // one and finish reads m_all alone.
    auto* group = new QButtonGroup(this);
    group->addButton(m_any);
    group->addButton(m_all);
    m_any->setChecked(true);
    combine->addWidget(m_any);
    combine->addWidget(m_all);
    combine->addStretch(1);
    layout->addLayout(combine);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    m_delete = button(QStringLiteral("削除"), "btnDelete");
    m_register = button(QStringLiteral("登録"), "btnRegister");
    m_temporary = button(QStringLiteral("一時設定"), "btnTemporary");
    QPushButton* cancel = button(QStringLiteral("ｷｬﾝｾﾙ"), "btnCancel");
    layout->addLayout(buttons);

    // A condition can be registered or set temporarily only under a name. Delete does not depend
    // on the text, only on a stored entry being loaded.
    auto enable = [this] {
        const bool named = !m_name->text().isEmpty();
        m_register->setEnabled(named);
        m_temporary->setEnabled(named);
    };
    connect(m_name, &QLineEdit::textChanged, this, enable);
    connect(m_register, &QPushButton::clicked, this, [this] { finish(false, false); });
    connect(m_temporary, &QPushButton::clicked, this, [this] { finish(true, false); });
    connect(m_delete, &QPushButton::clicked, this, [this] { finish(false, true); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Must come after every widget exists, since it writes to the name, the boxes, the radio
    // buttons and the action buttons.
    SetEntry(0);
}

void CConditionDlg::SetEntry(int entry)
{
    const auto& list = abk().store.m_classData;
    // Entries count from 1 and 0 means a new condition. With three stored, 3 loads list[2], while
    // 4 or -1 falls back to 0.
    m_entry = entry >= 1 && entry <= int(list.size()) ? entry : 0;
    classdata_c c;
    // Works on a copy, so nothing in the store changes until finish.
    if (m_entry > 0) c = list[size_t(m_entry - 1)];
    m_name->setText(c.name);
    for (int i = 0; i < 32; ++i) {
        const std::uint32_t bit = 1u << i;
        // The mask decides first: a bit clear there means ignore, whatever classBits holds. With
        // mask 5 and classBits 1, box 0 is checked, box 2 unchecked and the other boxes partially
        // checked.
        m_boxes[size_t(i)]->setCheckState(!(c.mask & bit)       ? Qt::PartiallyChecked
                                          : (c.classBits & bit) ? Qt::Checked
                                                                : Qt::Unchecked);
    }
    (c.allMatch ? m_all : m_any)->setChecked(true);
    m_delete->setEnabled(m_entry > 0);
    // Set here as well because textChanged does not fire when the new name equals the old one, as
    // when the constructor loads an empty name into the empty field.
    m_register->setEnabled(!c.name.isEmpty());
    m_temporary->setEnabled(!c.name.isEmpty());
    m_name->setFocus();
}

void CConditionDlg::finish(bool temporary, bool remove)
{
    ConditionEdit e;
    e.name = m_name->text();
    for (int i = 0; i < 32; ++i) {
        const Qt::CheckState state = m_boxes[size_t(i)]->checkState();
        // An ignored box leaves its bit clear in both words, so checked never has a bit that mask
        // lacks. This is the reverse of the mapping in SetEntry.
        if (state == Qt::PartiallyChecked) continue;
        e.mask |= 1u << i;
        if (state == Qt::Checked) e.checked |= 1u << i;
    }
    e.all = m_all->isChecked();
    e.temporary = temporary;
    e.remove = remove;
    m_result = e;
    // The edit is applied before accept, so m_result and m_selected are already filled when the
    // dialog closes.
    m_selected = ApplyConditionEdit(abk().store, m_entry, e);
    accept();
}

}  // namespace addressbook
