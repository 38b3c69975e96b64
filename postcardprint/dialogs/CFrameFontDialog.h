#pragma once

#include <QColor>
#include <QFont>
#include <QFontDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListView;

namespace postcardprint {

// The font dialog of a frame's text: the font dialog with the caller's choice flags (CF_… of
// base/LogFont.h) added to those every frame uses, starting from the frame's font. Strike-out
// is never offered; mode 1 and 2 (fields) offer neither the effects, the underline nor the
// colour. The colour list serves the text frames' colour: it is preset with the colour given
// and takes part only when one was given.
class CFrameFontDialog : public QFontDialog
{
    Q_OBJECT
    Q_PROPERTY(int flags READ flags WRITE setFlags)
    Q_PROPERTY(int mode READ mode WRITE setMode)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)

public:
    // The flags every frame's dialog has besides the caller's.
    static constexpr int kFrameFlags = 0x30142;

    // The form the window registry makes: flags, mode and colour are set afterwards.
    explicit CFrameFontDialog(QWidget* parent = nullptr);
    CFrameFontDialog(const QFont& font, int flags, QWidget* parent, int mode);

    int flags() const { return m_flags; }
    // The caller's flags; those of every frame are added.
    void setFlags(int flags);
    int mode() const { return m_mode; }
    void setMode(int mode);
    // The colour shown in the colour list; an invalid colour: none given.
    QColor colour() const;
    void setColour(const QColor& colour);
    // QDialog::Accepted after OK.
    int DoModal() { return exec(); }

    // A family whose half-width letters all have one advance (and full-width ones twice it):
    // what the fixed-pitch choice offers.
    static bool IsFixedPitchFamily(const QString& family);

private:
    void build();
    void applyState();
    void filterFamilies();

    int m_flags = kFrameFlags;
    int m_mode = 0;
    bool m_colourGiven = false;
    bool m_filtering = false;
    QGroupBox* m_effects = nullptr;
    QWidget* m_strikeOut = nullptr;
    QWidget* m_underline = nullptr;
    QLabel* m_colourLabel = nullptr;
    QComboBox* m_colourList = nullptr;
    QListView* m_families = nullptr;
    QList<QWidget*> m_sizeControls;
};

}  // namespace postcardprint
