/*
 * Lets the user pick one name from a list the caller hands over before running the dialog. The
 * chosen name is written only by a click on one of the two buttons. Esc and the title bar's close
 * button bypass that click, so the name then stays as it was, empty on a fresh dialog.
 */
#include "suiteutil/backup/frmSelKenkouCsvPerson.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace suiteutil::backup {

frmSelKenkouCsvPerson::frmSelKenkouCsvPerson(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelKenkouCsvPerson"));
    setWindowTitle(QStringLiteral("健康ＣＳＶの名前選択"));
    // CustomizeWindowHint drops the default title bar controls, so just the title and the close
    // button are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* root = new QVBoxLayout(this);
    auto* lbl0 = new QLabel(QStringLiteral("CSVファイルに保存されている名前です。"), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    auto* lbl1 = new QLabel(QStringLiteral("読み込む人の名前を選択してください。"), this);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    root->addWidget(lbl0);
    root->addWidget(lbl1);
    lstPersonNm = new QListWidget(this);
    lstPersonNm->setObjectName(QStringLiteral("lstPersonNm"));
    root->addWidget(lstPersonNm, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString texts[2] = {QStringLiteral("続行"), QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 2; ++i) {
        cmdEdit[i] = new QPushButton(texts[i], this);
        cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        buttons->addWidget(cmdEdit[i]);
        connect(cmdEdit[i], &QPushButton::clicked, this, [this, i] { cmdEditClick(i); });
    }
    root->addLayout(buttons);
    resize(320, 260);
}

void frmSelKenkouCsvPerson::SetPersonTbl(const QStringList& names, int count)
{
    // Names "", A, B with a count of 2 give A and B; a count past the end gives what is there.
    m_names = names.mid(1, count);
    lstPersonNm->clear();
    lstPersonNm->addItems(m_names);
    // Selects the first name at once, so 続行 has an answer without a click in the list.
    if (lstPersonNm->count() > 0) lstPersonNm->setCurrentRow(0);
}

void frmSelKenkouCsvPerson::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
}

void frmSelKenkouCsvPerson::cmdEditClick(int index)
{
    // With an empty list there is no current item, and 続行 then accepts with an empty name.
    m_personNm =
        index == 0 && lstPersonNm->currentItem() ? lstPersonNm->currentItem()->text() : QString();
    if (index == 0)
        accept();
    else
        reject();
}

}  // namespace suiteutil::backup
