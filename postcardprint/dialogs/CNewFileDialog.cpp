#include "postcardprint/dialogs/CNewFileDialog.h"

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CPage1New.h"
#include "postcardprint/dialogs/DialogHelp.h"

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

void CNewFileDialog::OnHelp() { OpenHelpTopic(102); }

}  // namespace postcardprint
