#pragma once

#include <array>

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/document/CSealSheet.h"
#include "postcardprint/document/PaperSheet.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace postcardprint {

class CHeadDoc;
class CPage2Config;
class CPage3Config;

// The "はがき" page of the paper settings: the postcard kind and its orientation.
class CPage1Config : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage1Config(QWidget* parent = nullptr);
    void SetPaper(int templateId, int orientation, int paperIndex);
    int templateId = 460;
    int orientation = 0;
    int paperIndex = 0;
    int* activeMarker = nullptr;
    void OnSetActive() override;

private:
    void show();
    void onKind(int base);
    void onOrientation(int value);

    std::array<QPushButton*, 8> m_kinds{};
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
};

// The "タックシール" page: a label sheet of the application's list, by maker and product.
class CPageSealConfig : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPageSealConfig(QWidget* parent = nullptr);
    CSealSheet sheet;
    int orientation = 0;
    int* activeMarker = nullptr;
    void OnSetActive() override;
    // Fills the lists from the application's label sheets and selects the page's sheet.
    void Fill();

private:
    void fillProducts();
    void takeProduct();
    void showSize();
    void onUserDefined();

    QListWidget* m_makers = nullptr;
    QListWidget* m_products = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
    bool m_filling = false;
};

// The address side's "用紙の設定" sheet. SetPaper hands it the layout's paper; after OK the
// results are read, or applied to a layout with Apply.
class CConfigPaperDialog : public platform::qln3cmn32::CColorProp, public PaperSheet
{
    Q_OBJECT

public:
    explicit CConfigPaperDialog(QWidget* parent = nullptr);
    void SetPaper(int paperId, int orientation, int paperIndex, const CSealSheet* sheet) override;
    int GetPaperId() const { return m_paperId; }
    int templateId() const { return m_templateId; }
    int paperIndex() const { return m_paperIndex; }
    int orientation() const { return m_orientation; }
    const CSealSheet& sealSheet() const { return m_sheet; }
    CPage1Config* postcardPage() const { return m_page1; }
    CPageSealConfig* labelPage() const { return m_seal; }
    CPage2Config* envelopePage() const { return m_page2; }
    CPage3Config* standardPage() const { return m_page3; }

    // The layout takes the chosen paper: its objects fitted to the new size.
    void Apply(CHeadDoc& doc) const override;

    void done(int result) override;

protected:
    void OnHelp() override;

private:
    CPage1Config* m_page1 = nullptr;
    CPage2Config* m_page2 = nullptr;
    CPage3Config* m_page3 = nullptr;
    CPageSealConfig* m_seal = nullptr;
    int m_active = 0;
    int m_paperId = -1;
    int m_templateId = 0;
    int m_paperIndex = 0;
    int m_orientation = 0;
    CSealSheet m_sheet;
};

}  // namespace postcardprint
