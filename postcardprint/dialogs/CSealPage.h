#pragma once

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CSealSheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace postcardprint {

class CLayoutPreview;

// The "タックシール" page of the address side's new-file sheet: a label sheet by maker and
// product, its orientation, the writing direction and whether a label carries the addressee
// or the sender choose a label template, shown on the sheet's labels.
class CSealPage : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CSealPage(QWidget* parent = nullptr);
    const PaperLayoutOptions& options() const { return m_options; }
    const CSealSheet& sealSheet() const { return m_sheet; }
    int FindTemplate() const;
    QString TemplateFilePath() const;
    int* activeMarker = nullptr;
    static constexpr int kMarker = 3;

    void OnSetActive() override;
    void OnOK() override;
    void UpdatePreview();

private:
    void fillMakers();
    void fillProducts();
    void takeProduct();
    void onWritingOrOrientation(QRadioButton* clicked);
    void onLayoutTarget(bool addressee);
    void onPlain(bool checked);
    void applyLayoutList();
    void onUserDefined();

    PaperLayoutOptions m_options;
    CSealSheet m_sheet;
    bool m_filling = false;
    CLayoutPreview* m_preview = nullptr;
    QListWidget* m_makers = nullptr;
    QListWidget* m_products = nullptr;
    QComboBox* m_layout = nullptr;
    QCheckBox* m_plain = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QRadioButton* m_horizontal = nullptr;
    QRadioButton* m_vertical = nullptr;
    QRadioButton* m_addressee = nullptr;
    QRadioButton* m_sender = nullptr;
    QLabel* m_size = nullptr;
};

}  // namespace postcardprint
