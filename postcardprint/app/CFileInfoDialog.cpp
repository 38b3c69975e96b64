#include "postcardprint/app/CFileInfoDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"

namespace postcardprint {

CFileInfoDialog::CFileInfoDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CFileInfoDialog"));
    setWindowTitle(QString::fromUtf8("ファイルの情報"));
    m_paper = new QLabel(this);
    m_paper->setObjectName(QStringLiteral("lblPaper"));
    m_orientation = new QLabel(this);
    m_orientation->setObjectName(QStringLiteral("lblOrientation"));
    m_comment = new QLineEdit(this);
    m_comment->setObjectName(QStringLiteral("txtComment"));
    m_comment->setMinimumWidth(320);
    // The comment is cut at 80 bytes on a character boundary as it is typed.
    connect(m_comment, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString cut = text;
        while (platform::text::toCp932(cut).size() > 80) cut.chop(1);
        if (cut != text) m_comment->setText(cut);
    });
    auto* form = new QFormLayout;
    form->addRow(QString::fromUtf8("用紙"), m_paper);
    form->addRow(QString::fromUtf8("向き"), m_orientation);
    form->addRow(QString::fromUtf8("コメント"), m_comment);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CFileInfoDialog::setInfo(const QString& paper, const QString& orientation,
                              const QString& comment)
{
    m_paper->setText(paper);
    m_orientation->setText(orientation);
    m_comment->setText(comment);
}

QString CFileInfoDialog::comment() const { return m_comment->text(); }

}  // namespace postcardprint
