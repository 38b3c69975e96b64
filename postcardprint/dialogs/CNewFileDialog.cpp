#include "postcardprint/dialogs/CNewFileDialog.h"

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CPage1New.h"
#include "postcardprint/dialogs/CPage2New.h"
#include "postcardprint/dialogs/CPage3New.h"
#include "postcardprint/dialogs/CSealPage.h"
#include "postcardprint/dialogs/DialogHelp.h"

namespace postcardprint {

CNewFileDialog::CNewFileDialog(QWidget* parent, int startPage)
    : CColorProp(QStringLiteral("新規作成"), parent, startPage, QColor(255, 251, 196))
{
    setObjectName(QStringLiteral("CNewFileDialog"));
    m_page1 = new CPage1New(this);
    m_page1->activeMarker = &m_active;
    m_page2 = new CPage2New(this);
    m_page2->activeMarker = &m_active;
    m_page3 = new CPage3New(this);
    m_page3->activeMarker = &m_active;
    m_sealPage = new CSealPage(this);
    m_sealPage->activeMarker = &m_active;
    AddPage(m_page1);
    AddPage(m_page2);
    AddPage(m_page3);
    AddPage(m_sealPage);
}

void CNewFileDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        if (m_active == 0) {
            m_paperId = m_page1->options().kind;
            m_templatePath = m_page1->TemplateFilePath();
        } else if (m_active == CPage2New::kMarker) {
            m_options = m_page2->options();
            m_paperId = m_options.paperIndex;
            m_templatePath = m_page2->TemplateFilePath();
        } else if (m_active == m_page3->marker) {
            // A new size is registered first; a size that is there already keeps the sheet.
            if (!m_page3->Confirm()) return;
            m_options = m_page3->options();
            m_paperId = m_options.paperIndex;
            m_templatePath = m_page3->TemplateFilePath();
        } else if (m_active == CSealPage::kMarker) {
            m_options = m_sealPage->options();
            m_paperId = 10000;
            m_templatePath = m_sealPage->TemplateFilePath();
            m_seal = m_sealPage->sealSheet();
        }
    }
    setProperty("paperId", m_paperId);
    setProperty("templatePath", m_templatePath);
    CColorProp::done(result);
}

HeadNewFileChoice CNewFileDialog::Choice() const
{
    HeadNewFileChoice choice;
    choice.paperId = m_paperId;
    choice.templatePath = m_templatePath;
    choice.horizontal = m_options.orientation;
    choice.zipKind = m_options.zip;
    choice.paperIndex = m_options.paperIndex;
    // A label is turned for horizontal writing.
    choice.labelTurned = m_paperId == 10000 ? m_options.writing : 0;
    choice.labelSheet = m_seal;
    return choice;
}

void CNewFileDialog::OnHelp() { OpenHelpTopic(102); }

}  // namespace postcardprint
