#include "postcardprint/dialogs/CNewFileDialog.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CPage1New.h"

namespace postcardprint {

CNewFileDialog::CNewFileDialog(QWidget* parent, int startPage)
    : CColorProp(QStringLiteral("新規作成"), parent, startPage, QColor(255, 251, 196))
{
    setObjectName(QStringLiteral("CNewFileDialog"));
    m_page1 = new CPage1New(this);
    m_page1->activeMarker = &m_active;
    AddPage(m_page1);
}

void CNewFileDialog::done(int result)
{
    if (result == QDialog::Accepted && m_active == 0) {
        m_paperId = m_page1->options().kind;
        m_templatePath = m_page1->TemplateFilePath();
    }
    setProperty("paperId", m_paperId);
    setProperty("templatePath", m_templatePath);
    CColorProp::done(result);
}

void CNewFileDialog::OnHelp()
{
    // The address side's topic of the help file, when the help is installed.
    const QString help = CLane2App::instance().helpFilePath;
    if (!QFileInfo(help).isFile()) return;
    QUrl url = QUrl::fromLocalFile(help);
    url.setFragment(QStringLiteral("102"));
    QDesktopServices::openUrl(url);
}

}  // namespace postcardprint
