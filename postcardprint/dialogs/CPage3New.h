#pragma once

#include "postcardprint/dialogs/CPage3Config.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/dialogs/PaperTemplates.h"

namespace postcardprint {

class CLayoutPreview;

// The "定型用紙" page of the address side's new-file sheet: a standard paper (or a new named
// size), its orientation, the writing direction and the address blocks choose a template,
// shown in a miniature.
class CPage3New : public CPage3Config
{
    Q_OBJECT

public:
    explicit CPage3New(QWidget* parent = nullptr);
    // The choices, with the page's paper and orientation.
    PaperLayoutOptions options() const;
    QString TemplateName() const;
    QString TemplateFilePath() const;
    bool verticalMarked() const { return m_mark; }
    void UpdatePreview();

protected:
    void OnPaperChanged(bool userItem) override;

private:
    void onWriting(int value);
    void onPlain(bool checked);
    void showChecks();

    PaperLayoutOptions m_options;
    bool m_mark = false;
    bool m_built = false;
    CLayoutPreview* m_preview = nullptr;
    QRadioButton* m_vertical = nullptr;
    QRadioButton* m_horizontal = nullptr;
    pages::AddressBlocks m_blocks;
};

}  // namespace postcardprint
