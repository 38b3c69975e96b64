#pragma once

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/document/CSealSheet.h"

namespace postcardprint {

class CPage1New;

// The address side's "新規作成" sheet: the paper and the template a new layout starts from.
// After OK the paper id and the template path are the results (also the properties "paperId"
// and "templatePath", for the frame that opened the sheet by its form name).
class CNewFileDialog : public platform::qln3cmn32::CColorProp
{
    Q_OBJECT

public:
    explicit CNewFileDialog(QWidget* parent = nullptr, int startPage = 0);
    int paperId() const { return m_paperId; }
    QString templatePath() const { return m_templatePath; }
    const CSealSheet& sealSheet() const { return m_seal; }
    CPage1New* postcardPage() const { return m_page1; }
    int activePage() const { return m_active; }

    void done(int result) override;

protected:
    void OnHelp() override;

private:
    CPage1New* m_page1 = nullptr;
    CSealSheet m_seal;
    int m_paperId = 0;
    QString m_templatePath;
    int m_active = 0;
};

}  // namespace postcardprint
