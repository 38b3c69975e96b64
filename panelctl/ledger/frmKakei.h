#pragma once

#include <cstdint>

#include "panelctl/capture/PanelControl.h"

class QLabel;

// The ledger control: each time it is shown it diagnoses today's accounting month of one
// ledger (basSindan), shows the grade as a picture or a short text, and publishes the month's
// budget figures for the panel. A double-click anywhere raises DblClick once.
namespace panelctl::ledger {

class frmKakei : public PanelControl
{
    Q_OBJECT
public:
    explicit frmKakei(QWidget* parent = nullptr);

    int32_t PLUGIN_enum_functions_v2() override { return 3; }
    int16_t sindanNo() const { return m_sindanNo; }
    double scale() const { return m_scale; }
    int pictureIndex() const { return m_pictureIndex; }

protected:
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubCtrlScale();
    void SubSetToolTip();
    void SubDispKekka();
    void SubGetKekka(QString& text, int& picture);
    QRect scaled(int left, int top, int width, int height) const;

    QLabel* imgKekka = nullptr;
    QLabel* lblKekka = nullptr;
    int16_t m_sindanNo = 0;
    int m_pictureIndex = 1;
    double m_scale = 1.0;
};

}  // namespace panelctl::ledger
