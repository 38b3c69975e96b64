#pragma once

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/dialogs/CPage3Config.h"
#include "postcardprint/document/PaperSheet.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace postcardprint {

class EnvelopeChooser;

// The "はがき/封筒" page of the picture side's paper settings: the postcard or an envelope.
class CPage1ConfigU : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage1ConfigU(QWidget* parent = nullptr);
    void SetPaper(int paperId, int orientation, int paperIndex);
    int paperIndex = 0;
    int orientation = 0;
    int* activeMarker = nullptr;
    void OnSetActive() override;

private:
    void applyChoice();
    void show();

    QComboBox* m_choice = nullptr;
    EnvelopeChooser* m_envelope = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
    int m_paperId = 0;
};

// The picture side's "用紙の設定" sheet. SetPaper hands it the layout's paper; after OK the
// results are read, or applied to a layout with Apply.
class CConfigPaperDialogUra : public platform::qln3cmn32::CColorProp, public TailPaperSheet
{
    Q_OBJECT

public:
    explicit CConfigPaperDialogUra(QWidget* parent = nullptr);
    void SetPaper(int paperId, int orientation, int paperIndex) override;
    void Apply(CTailDoc& doc) const override;
    int GetPaperId() const { return m_paperId; }
    int paperIndex() const { return m_paperIndex; }
    int orientation() const { return m_orientation; }
    CPage1ConfigU* cardPage() const { return m_page1; }
    CPage3Config* standardPage() const { return m_page2; }

    void done(int result) override;

protected:
    void OnHelp() override;

private:
    CPage1ConfigU* m_page1 = nullptr;
    CPage3Config* m_page2 = nullptr;
    int m_paperId = 454;
    int m_paperIndex = 0;
    int m_orientation = 0;
    int m_active = 0;
};

}  // namespace postcardprint
