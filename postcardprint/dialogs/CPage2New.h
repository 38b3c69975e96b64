#pragma once

#include <QString>

#include "platform/qln3cmn32/ColorProp.h"
#include "postcardprint/dialogs/PageParts.h"
#include "postcardprint/dialogs/PaperTemplates.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace postcardprint {

class CLayoutPreview;

// The envelope's form ("長形", "角形", "洋形") and kind, as one paper-table entry 2-16.
class EnvelopeChooser : public QObject
{
    Q_OBJECT

public:
    EnvelopeChooser(QWidget* page, QVBoxLayout* into);
    // The entry chosen; 2 (長形２号) at start.
    int paperIndex() const { return m_index; }
    // Selects the form and kind of an envelope entry; another entry keeps the form 長形 with
    // no kind selected and the entry as it is.
    void select(int paperIndex);
    void setEnabled(bool enabled);
    // Forms and kinds unselected, the entry left as it is (the "はがき" choice).
    void clearSelection();
    // Back to 長形 and its first kind.
    void selectFirst();

Q_SIGNALS:
    void changed();

private:
    void fillKinds(int form);

    QComboBox* m_form = nullptr;
    QComboBox* m_kind = nullptr;
    int m_index = 2;
};

// The "封筒" page of the address side's new-file sheet: the envelope, its orientation and
// writing direction and the addressee's layout choose a template, shown in a miniature.
class CPage2New : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage2New(QWidget* parent = nullptr);
    const PaperLayoutOptions& options() const { return m_options; }
    QString TemplateName() const;
    QString TemplateFilePath() const;
    int paperIndex() const { return m_options.paperIndex; }
    int orientation() const { return m_options.orientation; }
    // True while vertical writing is refused (landscape).
    bool verticalMarked() const { return m_mark; }
    int* activeMarker = nullptr;
    static constexpr int kMarker = 1;

    void OnSetActive() override;
    void UpdatePreview();

private:
    void onOrientation(int value);
    void onWriting(int value);
    void onPlain(bool checked);
    void showChecks();

    PaperLayoutOptions m_options;
    bool m_mark = false;
    EnvelopeChooser* m_envelope = nullptr;
    CLayoutPreview* m_preview = nullptr;
    QLabel* m_size = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QRadioButton* m_vertical = nullptr;
    QRadioButton* m_horizontal = nullptr;
    pages::AddressBlocks m_blocks;
};

// The "封筒" page of the address side's paper settings.
class CPage2Config : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CPage2Config(QWidget* parent = nullptr);
    void SetPaper(int paperIndex, int orientation);
    int paperIndex() const { return m_envelope->paperIndex(); }
    int orientation = 0;
    int* activeMarker = nullptr;
    static constexpr int kMarker = 1;
    void OnSetActive() override;

private:
    void show();

    EnvelopeChooser* m_envelope = nullptr;
    QRadioButton* m_tate = nullptr;
    QRadioButton* m_yoko = nullptr;
    QLabel* m_size = nullptr;
};

}  // namespace postcardprint
