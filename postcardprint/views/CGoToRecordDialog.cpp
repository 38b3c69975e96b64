/*
 * Asks for a record number in a small modal dialog. The caller gives the current record and the
 * count with setRecord, runs exec and reads record(), which changes when accept takes the typed
 * number and otherwise keeps the starting one.
 */
#include "postcardprint/views/CGoToRecordDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

CGoToRecordDialog::CGoToRecordDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CGoToRecordDialog"));
    setWindowTitle(QString::fromUtf8("ページの指定"));
    auto* group = new QGroupBox(QString::fromUtf8("ページ番号"), this);
    m_edit = new QLineEdit(group);
    m_edit->setObjectName(QStringLiteral("txtRecord"));
    // A hint for input methods such as on-screen keyboards; other keys can still put letters in
    // the edit, so accept parses the text itself.
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
    m_range = new QLabel(QStringLiteral("0 - 0"), group);
    m_range->setObjectName(QStringLiteral("lblRange"));
    auto* inner = new QHBoxLayout(group);
    inner->addWidget(m_edit);
    inner->addWidget(m_range);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CGoToRecordDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CGoToRecordDialog::reject);
}

// Must run before exec: the count starts at 0, and with that accept refuses even 1.
void CGoToRecordDialog::setRecord(int record, int count)
{
    m_record = record;
    m_count = count;
    m_edit->setText(QString::number(record));
    m_edit->selectAll();
    m_range->setText(QStringLiteral("1 - %1").arg(count));
}

void CGoToRecordDialog::accept()
{
    bool ok = false;
    const uint value = m_edit->text().trimmed().toUInt(&ok);
    // Empty, negative or non-numeric text leaves ok false. With a count of 120, 0 and 121 are
    // refused, while 12 with blanks around it is trimmed and taken.
    if (!ok || value < 1 || int(value) > m_count) {
        CLane2App::instance().showMessage(
            QString::fromUtf8("1 から %1 までの整数を入力してください。").arg(m_count));
        m_edit->setFocus();
        m_edit->selectAll();
        // Leaving without QDialog::accept keeps the dialog open for another try.
        return;
    }
    m_record = int(value);
    QDialog::accept();
}

}  // namespace postcardprint
