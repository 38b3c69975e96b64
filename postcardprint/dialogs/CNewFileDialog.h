#pragma once

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CSealSheet.h"
#include "postcardprint/document/NewFileSheet.h"

namespace postcardprint {

class CPage1New;
class CPage2New;
class CPage3New;
class CSealPage;

// The address side's "新規作成" sheet: the paper and the template a new layout starts from.
// After OK the paper id and the template path are the results (also the properties "paperId"
// and "templatePath"), with the layout options of the page that decided.
class CNewFileDialog : public platform::qln3cmn32::CColorProp, public HeadNewFileSheet
{
    Q_OBJECT

public:
    explicit CNewFileDialog(QWidget* parent = nullptr, int startPage = 0);
    int paperId() const { return m_paperId; }
    QString templatePath() const { return m_templatePath; }
    const CSealSheet& sealSheet() const { return m_seal; }
    // The layout options of the envelope, standard-paper or label page that decided.
    const PaperLayoutOptions& layoutOptions() const { return m_options; }
    CPage1New* postcardPage() const { return m_page1; }
    CPage2New* envelopePage() const { return m_page2; }
    CPage3New* standardPage() const { return m_page3; }
    CSealPage* labelPage() const { return m_sealPage; }
    int activePage() const { return m_active; }

    HeadNewFileChoice Choice() const override;
    void done(int result) override;

protected:
    void OnHelp() override;

private:
    CPage1New* m_page1 = nullptr;
    CPage2New* m_page2 = nullptr;
    CPage3New* m_page3 = nullptr;
    CSealPage* m_sealPage = nullptr;
    CSealSheet m_seal;
    PaperLayoutOptions m_options;
    int m_paperId = 0;
    QString m_templatePath;
    int m_active = 0;
};

}  // namespace postcardprint
