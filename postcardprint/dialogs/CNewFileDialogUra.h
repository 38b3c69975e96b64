#pragma once

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/dialogs/CPage3Config.h"
#include "postcardprint/document/NewFileSheet.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace postcardprint {

class CTemplateGrid;
class EnvelopeChooser;

// The "はがき" page of the picture side's new-file sheet: a picture-side template of the card,
// upright or lying, or a finished sample of an occasion, picked from a grid of ten.
class CPage1NewUra : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage1NewUra(QWidget* parent = nullptr);
    // The folder of a kind as the kind list shows it ("HAGAKI/TATE" or "HAGAKI/YOKO" for
    // "テンプレート" by the orientation); empty for a text of no kind.
    QString KindFolder(const QString& shown) const;
    // Fills the grid from a folder below the samples, or the card's template folder.
    int LoadGrid(const QString& folder, int page);
    bool sampleMode() const;
    CTemplateGrid* grid() const { return m_grid; }
    QString chosenPath() const { return m_chosen; }
    int paperId() const { return m_paperId; }
    int orientation() const { return m_orientation; }
    int* activeMarker = nullptr;

    void OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;

private:
    void applyMode(bool sampleClicked);
    void onOrientation(int value);
    void takeChosen();
    void showSize(bool calendar);

    CTemplateGrid* m_grid = nullptr;
    QPushButton* m_sample = nullptr;
    QPushButton* m_template = nullptr;
    QComboBox* m_kinds = nullptr;
    QLabel* m_kindLabel = nullptr;
    QLabel* m_orientationLabel = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
    QString m_chosen;
    int m_paperId = 454;
    int m_orientation = 0;
};

// The "封筒" page of the picture side's new-file sheet: an envelope and a template for it.
class CPage2NewUra : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage2NewUra(QWidget* parent = nullptr);
    CTemplateGrid* grid() const { return m_grid; }
    QString chosenPath() const { return m_chosen; }
    int paperId() const { return m_paperId; }
    int paperIndex() const;
    int orientation() const { return m_orientation; }
    int* activeMarker = nullptr;
    static constexpr int kMarker = 1;

    void OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;

private:
    void reload(int page);
    void takeChosen();

    CTemplateGrid* m_grid = nullptr;
    EnvelopeChooser* m_envelope = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
    QString m_chosen;
    int m_paperId = 2;
    int m_orientation = 0;
};

// The "定型用紙" page of the picture side's new-file sheet: a standard paper (or a new named
// size) and a template for it.
class CPage3NewUra : public CPage3Config
{
    Q_OBJECT

public:
    explicit CPage3NewUra(QWidget* parent = nullptr);
    CTemplateGrid* grid() const { return m_grid; }
    QString chosenPath() const { return m_chosen; }
    int paperId() const { return m_paperId; }
    // Registers a new size when one is typed; false keeps the sheet open.
    bool ConfirmPaper();

    bool OnKillActive() override;
    void OnOK() override;

protected:
    void OnPaperChanged(bool userItem) override;

private:
    void reload(int page);
    void takeChosen();

    CTemplateGrid* m_grid = nullptr;
    QString m_chosen;
    int m_paperId = 18;
    bool m_built = false;
};

// The picture side's "新規作成" sheet: the paper and the template a new picture side starts
// from. After OK the template path, the paper id and the orientation are the results.
class CNewFileDialogUra : public platform::qln3cmn32::CColorProp, public TailNewFileSheet
{
    Q_OBJECT

public:
    explicit CNewFileDialogUra(QWidget* parent = nullptr, int startPage = 0);
    QString templatePath() const { return m_templatePath; }
    int paperId() const { return m_paperId; }
    int orientation() const { return m_orientation; }
    int activePage() const { return m_active; }
    CPage1NewUra* postcardPage() const { return m_page1; }
    CPage2NewUra* envelopePage() const { return m_page2; }
    CPage3NewUra* standardPage() const { return m_page3; }
    QProgressBar* progressBar() const { return m_progress; }

    TailNewFileChoice Choice() const override;
    void done(int result) override;

protected:
    void OnHelp() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CPage1NewUra* m_page1 = nullptr;
    CPage2NewUra* m_page2 = nullptr;
    CPage3NewUra* m_page3 = nullptr;
    QProgressBar* m_progress = nullptr;
    QString m_templatePath;
    int m_paperId = 454;
    int m_orientation = 0;
    int m_active = 0;
};

}  // namespace postcardprint
