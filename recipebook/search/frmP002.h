#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

#include "recipebook/search/SearchWindows.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace recipebook {

// "数値入力": the small number pad that quantity cells open beside their grid. The user builds
// an entry from keys, clicks or the keyboard (plain, decimal, fractions such as 1/2 and mixed
// numbers such as 2 1/2 made from the fraction keys); the entry is handed to the owner through
// CmdClick, and the pad empties its display afterwards.
//
// ProOpt and ProInitNum are read once, when the window loads; the window loads on its first
// showing or on the first call that needs its controls (SubRequestInput, display, ...), so set
// them before anything else. CmdClick is raised synchronously: a handler may hide the pad
// (owners normally do, and show the same pad again for the next cell) but must not delete it.
class frmP002 : public NumberPadWindow
{
    Q_OBJECT

public:
    explicit frmP002(QWidget* owner = nullptr);
    ~frmP002() override;

    // 1 plain numbers, 2 with fractions, 4 with the key 吸収, 6 with the key "－".
    void ProOpt(int16_t option) override;
    void ProInitNum(const QString& text) override;
    // The colour of a key grid's selected cell while it has the focus. Loading sets it to the
    // button face, so only a colour set after loading shows.
    void ProSelcolor(const QColor& color);
    void SubFrmUnload() override;
    void SubRequestInput() override;
    // The text of lblNumber.
    QString display() override;
    void SubKeyInput(const QString& key) override;

    // The check and conversion of an entry. Returns false and the message to show for an entry
    // that forms no number or has a denominator outside 1 to 10. A blank entry is valid with
    // value 0.
    static bool FncNumCheck(const QString& text, float& value, int16_t& fraction, QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ensureLoaded();
    void SubFormLayout();
    void handOver(int16_t kind);
    void setDisplay(const QString& text);
    void onNumberClick();
    void onFractionClick();
    void onBunsuToggled(bool checked);
    bool keyPreview(int key, const QString& text);
    void setGridHighlight(platform::flexgrid::FlexGrid* grid, bool focused);

    QLabel* lblNumber = nullptr;
    QCheckBox* chkBunsu = nullptr;
    platform::flexgrid::FlexGrid* grdNum = nullptr;
    platform::flexgrid::FlexGrid* grdBunsu = nullptr;
    std::array<QPushButton*, 7> cmdComand{};

    int16_t m_option = 0;
    QString m_initText;
    QColor m_selColor;
    bool m_loaded = false;
};

}  // namespace recipebook
