/*
 * Lets the user choose a path and writes the shown totals view there as a CSV file. A load step
 * fills the path, the period of the accounting year and the heading, either when the view number
 * is set or at the first show if that has not happened. Writing takes the figures from the owner
 * window at that moment, so the owner must be set before the view for the heading to carry its
 * pack caption, and before a write can succeed.
 */
#include "homeledger/ecobook/frmKankyoSyukeiCsv.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text/basGetMyDocPath.h"
#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/KankyoCsv.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::ui::twipsRect;

frmKankyoSyukeiCsv::frmKankyoSyukeiCsv(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKankyoSyukeiCsv"));
    setWindowTitle(QStringLiteral("環境の集計CSV"));
    setFixedSize(twipsRect(0, 0, 4710, 3195).size());
    LblCap1 = new QLabel(this);
    LblCap1->setObjectName(QStringLiteral("LblCap1"));
    LblCap1->setGeometry(twipsRect(45, 165, 4725, 240));
    LblCap1->setAlignment(Qt::AlignCenter);
    lblKikan = new QLabel(this);
    lblKikan->setObjectName(QStringLiteral("lblKikan"));
    lblKikan->setGeometry(twipsRect(165, 540, 4380, 600));
    auto* lbl = new QLabel(QStringLiteral("ＣＳＶファイル名"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(twipsRect(180, 1155, 1560, 195));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(135, 1380, 4395, 315));
    BtnSearch = new QPushButton(QStringLiteral("参照"), this);
    BtnSearch->setObjectName(QStringLiteral("BtnSearch"));
    BtnSearch->setGeometry(twipsRect(3315, 1695, 1230, 370));
    CmdStart = new QPushButton(QStringLiteral("作成開始"), this);
    CmdStart->setObjectName(QStringLiteral("CmdStart"));
    CmdStart->setGeometry(twipsRect(1890, 2655, 1230, 375));
    CmdCancel = new QPushButton(QStringLiteral("閉じる"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    CmdCancel->setGeometry(twipsRect(3315, 2655, 1230, 375));
    connect(BtnSearch, &QPushButton::clicked, this, &frmKankyoSyukeiCsv::browse);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog closes only after a successful write. A declined overwrite or a failed write
    // leaves it open with the path as typed, so the user can try another name.
    connect(CmdStart, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool done = FncCsvWrite();
        QApplication::restoreOverrideCursor();
        if (done) accept();
    });
}

frmKankyoSyukeiCsv::~frmKankyoSyukeiCsv() = default;

// Reloads at once, which also replaces a path the user has already typed. Setting m_loaded here
// keeps the following showEvent from loading a second time.
void frmKankyoSyukeiCsv::setSyurui(int kind)
{
    m_syurui = kind;
    m_loaded = false;
    load();
}

void frmKankyoSyukeiCsv::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) load();
}

void frmKankyoSyukeiCsv::load()
{
    m_loaded = true;
    QString folder = common::basGetMyDocPath::FncGetMyDocPath(this);
    // Without a Documents folder the file goes to the home folder, never the root.
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!folder.endsWith('/')) folder += '/';
    // This changes the working directory of the whole process. browse() opens in that folder
    // through QDir::currentPath(), and a bare file name typed into Text1 is resolved against it.
    QDir::setCurrent(folder);
    Text1->setText(folder + eco::KankyoCsv::defaultName(m_syurui));
    namespace vb = platform::vb;
    auto day = [](int32_t ymd) {
        return vb::Format(vb::fromYmd(ymd), QStringLiteral("yyyy年m月d日"));
    };
    lblKikan->setText(QStringLiteral("集計期間：\n   ") + day(kakei().NendoFrDate) +
                      QStringLiteral("から") + day(kakei().NendoToDate) + QStringLiteral("まで "));
    // This caption is more than display: FncCsvWrite passes the label's text on as the heading for
    // the CSV lines.
    LblCap1->setText(
        eco::KankyoCsv::heading(m_syurui, m_owner ? m_owner->packCaption() : QString()));
}

void frmKankyoSyukeiCsv::browse()
{
    // An open dialog returns an existing file, so a name picked here normally leads to the
    // overwrite question in FncCsvWrite. Cancelling returns an empty string and the old path
    // stays.
    const QString name = QFileDialog::getOpenFileName(this, QString(), QDir::currentPath(),
                                                      QStringLiteral("CSV(*.csv)"));
    if (!name.isEmpty()) Text1->setText(name);
}

bool frmKankyoSyukeiCsv::FncCsvWrite()
{
    const QString path = Text1->text();
    // The question appears only when the file exists, and any answer but OK ends the write before
    // anything is touched.
    if (QFileInfo::exists(path) &&
        homeledger::FncMsgBox(eco::kMsgOverwrite, common::basModalShow::vbOKCancel) !=
            common::basModalShow::vbOK)
        return false;
    if (!m_owner) return false;
    const auto lines =
        eco::KankyoCsv::lines(m_owner->totals(), m_syurui, LblCap1->text(), m_mCount);
    if (!eco::KankyoCsv::write(path, lines)) {
        homeledger::FncMsgBox(eco::kMsgCsvFailed);
        return false;
    }
    homeledger::FncMsgBox(eco::kMsgCsvDone);
    return true;
}

}  // namespace homeledger
