#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/calendar/frmCalSet.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBCalender.h"
#include "platform/dataroot/ChosenFile.h"
#include "platform/dataroot/DataPicture.h"

// The palette of the calendar view: its pictures, the selection, editing and removing a
// picture, and its scroll position.
namespace dailylog {

void frmCalender::SubSealReload()
{
    basMDBCalender::SubLoadPalettes();
    m_selected = nullptr;
    qDeleteAll(imgSeal);
    qDeleteAll(imgTenki);
    imgSeal.clear();
    imgTenki.clear();
    const auto& s = nikka();
    auto add = [this](QList<QLabel*>& list, const char* name, int16_t code, const QString& path,
                      int kind) {
        auto* l = new QLabel(picSealArea);
        l->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(list.size()));
        l->setPixmap(platform::dataroot::readPixmap(path));
        l->setProperty("sealCd", code);
        l->setProperty("sealPath", path);
        l->setProperty("sealKind", kind);
        l->setFixedSize(24, 24);
        l->setAlignment(Qt::AlignCenter);
        l->installEventFilter(this);
        list << l;
    };
    for (qsizetype i = 0; i < s.SealCdList.size(); ++i)
        add(imgSeal, "imgSeal", s.SealCdList[i], s.SealPathList[i], 2);
    for (qsizetype i = 0; i < s.TenkiCdList.size(); ++i)
        add(imgTenki, "imgTenki", s.TenkiCdList[i], s.TenkiPathList[i], 1);
    // Stickers fill rows of four; the weather pictures stand in one column beside them, so
    // the two scroll together row by row.
    int i = 0;
    for (QLabel* l : imgSeal) sealGrid->addWidget(l, i / 4, i % 4), ++i;
    i = 0;
    for (QLabel* l : imgTenki) sealGrid->addWidget(l, i++, 4);
    // The first sticker (else the first weather picture) starts selected.
    SubSelectPalette(!imgSeal.isEmpty() ? imgSeal.first()
                                        : (!imgTenki.isEmpty() ? imgTenki.first() : nullptr));
}

void frmCalender::SubSealEdit()
{
    if (!m_selected) return;
    const QString path = m_selected->property("sealPath").toString();
    if (!platform::dataroot::canRead(path)) return;
    if (!m_editWatch) {
        m_editWatch = new QFileSystemWatcher(this);
        connect(m_editWatch, &QFileSystemWatcher::fileChanged, this, [this](const QString& file) {
            if (file != m_editPath || m_editPath.isEmpty()) return;
            // Read afresh: a picture cache keyed by the file's time in seconds would keep showing
            // a picture the editor saved twice within a second.
            if (m_editImage) m_editImage->setPixmap(platform::dataroot::readPixmap(m_editPath));
            // An editor that saves by replacing the file ends the watch on the old one.
            if (QFile::exists(m_editPath) && !m_editWatch->files().contains(m_editPath))
                m_editWatch->addPath(m_editPath);
        });
    }
    if (!m_editWatch->files().isEmpty()) m_editWatch->removePaths(m_editWatch->files());
    m_editPath = path;
    m_editImage = m_selected;
    m_editWatch->addPath(path);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int16_t frmCalender::FncSealScrollRows() const
{
    if (!scrSeal || (imgSeal.isEmpty() && imgTenki.isEmpty())) return 0;
    const int pitch = 24 + qMax(0, sealGrid->verticalSpacing());
    return int16_t(scrSeal->verticalScrollBar()->value() / pitch);
}

int16_t frmCalender::FncSealScrollMax() const
{
    if (!scrSeal) return 0;
    const int pitch = 24 + qMax(0, sealGrid->verticalSpacing());
    return int16_t(scrSeal->verticalScrollBar()->maximum() / pitch);
}

void frmCalender::SubSealScrollRows(int16_t rows)
{
    if (!scrSeal) return;
    const int pitch = 24 + qMax(0, sealGrid->verticalSpacing());
    scrSeal->verticalScrollBar()->setValue(rows * pitch);
}

void frmCalender::SubSelectPalette(QLabel* image)
{
    if (m_selected) {
        m_selected->setFrameStyle(QFrame::NoFrame);
        m_selected->setPalette(QPalette());
    }
    m_selected = image;
    if (m_selected) {
        // The selection stands out in a red frame around the picture.
        QPalette red = m_selected->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        m_selected->setPalette(red);
        m_selected->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

void frmCalender::cmdSealDelete()
{
    if (!m_selected) return;
    const int kind = m_selected->property("sealKind").toInt();
    const int16_t code = int16_t(m_selected->property("sealCd").toInt());
    // Without the question nothing leaves the palette.
    std::unique_ptr<frmCalBmpDel> dlg(
        common::WindowRegistry::CreateAs<frmCalBmpDel>(QStringLiteral("frmCalBmpDel"), window()));
    if (!dlg) return;
    dlg->ProSelPic(m_selected->pixmap());
    dlg->exec();
    if (dlg->ProRetMsg() == 1) return;
    nikka().CalSealRec.DispNo = -1;
    const QString cond =
        QStringLiteral("SealFlg=%1 AND SealCd=%2").arg(kind == 2 ? 1 : 2).arg(code);
    if (!basMDBCalender::FncUpdateCalSeal(cond, 1)) {
        common::basModalShow::FncMsgBox(QStringLiteral("カレンダーに書き込めませんでした。"));
        return;
    }
    common::basModalShow::FncMsgBox(QStringLiteral("カレンダーを再描画します。"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_selected = nullptr;
    SubSealReload();
    SubCalRedraw();
    QApplication::restoreOverrideCursor();
}

}  // namespace dailylog
