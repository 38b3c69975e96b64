#pragma once

#include <QString>
#include <array>

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/dialogs/PageParts.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace postcardprint {

class CLayoutPreview;

// The "はがき" page of the address side's new-file sheet: the postcard kind, its orientation,
// the writing direction and the address blocks to lay out choose a template, shown in a
// miniature.
class CPage1New : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage1New(QWidget* parent = nullptr);

    const NewFileOptions& options() const { return m_options; }
    // The template of the choices: its string entry, and its file below the program folder.
    int FindTemplate() const { return templates::FindTemplate(m_options); }
    QString TemplateFilePath() const;
    // True while vertical writing is not allowed (the card lies on its side).
    bool verticalMarked() const { return m_mark; }
    // Where the sheet keeps the page shown last.
    int* activeMarker = nullptr;

    void OnSetActive() override;
    void UpdatePreview();

private:
    void onKind(int base);
    void onVertical();
    void onHorizontal();
    void onLandscape();
    void onPortrait();
    void onAddressee(int index);
    void onSender(int index);
    void onZip(int index);
    void onPlain(bool checked);
    void postalOnlyRule();
    void showChecks();
    void setMark(bool on);
    bool liesOnItsSide() const;

    NewFileOptions m_options;
    bool m_busy = false;
    bool m_mark = false;
    CLayoutPreview* m_preview = nullptr;
    QLabel* m_size = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QRadioButton* m_vertical = nullptr;
    QRadioButton* m_horizontal = nullptr;
    pages::AddressBlocks m_blocks;
    std::array<QPushButton*, 8> m_kinds{};
};

}  // namespace postcardprint
