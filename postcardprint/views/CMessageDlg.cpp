/*
 * Builds a fixed, word-wrapped notice above a row with a check box on the left and a close button
 * on the right. The close button only accepts the dialog and stores nothing; the tick stays in the
 * check box, where dontShowAgain reads it.
 */
#include "postcardprint/views/CMessageDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace postcardprint {

CMessageDlg::CMessageDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CMessageDlg"));
    setWindowTitle(QString::fromUtf8("メッセージ"));
    auto* text =
        new QLabel(QString::fromUtf8(
                       "イラストを張る場合には、LumoraのCD-ROMをコンピュータに挿入してください。"
                       "サンプルのイラストを貼り付けることができます。\n"
                       "なおダウンロード版をお求めいただいた場合は、ダウンロードしたイラストデータ"
                       "があるフォルダを指定してください。"),
                   this);
    text->setObjectName(QStringLiteral("lblMessage"));
    text->setWordWrap(true);
    m_check = new QCheckBox(QString::fromUtf8("次回からメッセージを表示させない"), this);
    m_check->setObjectName(QStringLiteral("chkNoMessage"));
    auto* close = new QPushButton(QString::fromUtf8("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_check);
    row->addStretch();
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(row);
    setMinimumWidth(470);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the check box at the moment of the call, so the answer is the same whether the dialog was
// accepted by its button or dismissed with Esc. The dialog object must still exist when this is
// called.
int CMessageDlg::dontShowAgain() const { return m_check->isChecked() ? 1 : 0; }

}  // namespace postcardprint
