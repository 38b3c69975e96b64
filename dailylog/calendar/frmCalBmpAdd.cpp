/*
 * Runs a dialog that picks a bitmap file, checks and previews it, and adds it as a sticker or
 * weather picture. Choosing and adding are joined by m_path: SubChooseFile sets it only once a
 * file is accepted, and cmdOk passes it on with the kind the radio buttons show.
 */
#include "dailylog/calendar/frmCalBmpAdd.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/calendar/basCalBmpAdd.h"
#include "dailylog/data/basMDBCalender.h"

namespace dailylog {

frmCalBmpAdd::frmCalBmpAdd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalBmpAdd"));
    setWindowTitle(QStringLiteral("シール/天気　の追加"));
    auto* l = new QVBoxLayout(this);
    Opt[0] = new QRadioButton(QStringLiteral("[シール]の追加"), this);
    Opt[1] = new QRadioButton(QStringLiteral("[天　気]の追加"), this);
    for (int i = 0; i < 2; ++i) {
        Opt[size_t(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        l->addWidget(Opt[size_t(i)]);
    }
    Opt[0]->setChecked(true);
    auto* lbl = new QLabel(QStringLiteral("追加するﾋﾞｯﾄﾏｯﾌﾟ(19×19ﾋﾟｸｾﾙに限る)"), this);
    lbl->setObjectName(QStringLiteral("lbl_0"));
    l->addWidget(lbl);
    auto* row = new QHBoxLayout;
    pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setFixedSize(23, 23);
    cmdSelectBtn = new QPushButton(QStringLiteral("シール選択"), this);
    cmdSelectBtn->setObjectName(QStringLiteral("cmdSelect"));
    row->addWidget(pic);
    row->addWidget(cmdSelectBtn);
    l->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmd_0"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmd_1"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    l->addLayout(buttons);
    // Radio buttons of one parent exclude each other, so watching the first is enough: choosing
    // the second switches it off.
    connect(Opt[0], &QRadioButton::toggled, this, [this](bool on) {
        cmdSelectBtn->setText(on ? QStringLiteral("シール選択") : QStringLiteral("天気選択"));
    });
    connect(cmdSelectBtn, &QPushButton::clicked, this, &frmCalBmpAdd::cmdSelect);
    connect(ok, &QPushButton::clicked, this, &frmCalBmpAdd::cmdOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    NikkaDialogs().Add(this);
}

// Removal goes by object name, so the name set in the constructor must not change while the dialog
// lives.
frmCalBmpAdd::~frmCalBmpAdd() { NikkaDialogs().Remove(objectName()); }

// A refused file leaves the earlier picture and m_path as they were, so OK still adds the last
// accepted one.
bool frmCalBmpAdd::SubChooseFile(const QString& path)
{
    if (path.isEmpty()) return false;
    // An empty answer means the file passed; otherwise it is the message to show, and its opening
    // word decides which form of message box appears.
    const QString problem = basCalBmpAdd::FncCheckBmp(path);
    if (!problem.isEmpty()) {
        if (problem.startsWith(QStringLiteral("ファイル")))
            common::basModalShow::FncMsgBox(problem, common::basModalShow::vbExclamation, path);
        else
            common::basModalShow::FncMsgBox(problem);
        return false;
    }
    const QPixmap picture(path);
    if (picture.isNull()) return false;
    pic->setPixmap(picture);
    pic->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_path = path;
    return true;
}

void frmCalBmpAdd::cmdSelect()
{
    const QString folder = basMDBCalender::FncSealFolder();
    // Asks again after a refused file, until one is accepted or the choice is cancelled.
    for (;;) {
        const QString path = m_chooser ? m_chooser(this, folder)
                                       : QFileDialog::getOpenFileName(this, QString(), folder,
                                                                      QStringLiteral("BMP(*.bmp)"));
        if (path.isEmpty()) return;
        if (SubChooseFile(path)) return;
        // SubChooseFile returns false both for a failed check and for a picture that does not
        // load, so the check is run again to tell them apart.
        if (!QFile::exists(path) || !basCalBmpAdd::FncCheckBmp(path).isEmpty()) continue;
        return;  // a file that passed the check but is no picture ends the choice
    }
}

void frmCalBmpAdd::cmdOk()
{
    // The file may have gone since it was chosen; then, as with no choice yet, OK does nothing and
    // the dialog stays open.
    if (m_path.trimmed().isEmpty() || !QFile::exists(m_path)) return;
    if (!basCalBmpAdd::FncAddBmp(m_path, Opt[0]->isChecked() ? 1 : 2)) {
        common::basModalShow::FncMsgBox(QStringLiteral("シールを追加できませんでした。"));
        return;
    }
    accept();
}

}  // namespace dailylog
