#pragma once

#include <QColor>
#include <QPointer>
#include <array>
#include <cstdint>

#include "panelctl/capture/PanelControl.h"
#include "panelctl/healthgraph/basKenkoG.h"

class QLabel;
class QMenu;

// The panel's health graph: one measure of one family member by day, month or year as a small
// line graph, normal or enlarged for either skin, or a hint text when nobody is chosen or
// nothing is recorded. The settings dialog opens from the right-click menu and from
// PLUGIN_config; a double-click raises DblClick.
namespace panelctl::healthgraph {

class frmKenkouSet;

// The graph picture (picGraph): draws the plan it is given.
class KenkoGraphView : public QWidget
{
    Q_OBJECT
public:
    explicit KenkoGraphView(QWidget* parent = nullptr);
    void setPlan(const basKenkoG::GraphPlan& plan, uint8_t dispType, double fontPoints);
    const basKenkoG::GraphPlan& plan() const { return m_plan; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    basKenkoG::GraphPlan m_plan;
    uint8_t m_dispType = 0;
    double m_fontPoints = 6.75;
    QColor m_foreColor{0x80, 0x80, 0x80};
    QColor m_drawFore{0x80, 0x80, 0x80};
    QColor m_titleFore{0x80, 0x80, 0x80};
};

class frmKenkoG : public PanelControl
{
    Q_OBJECT
public:
    explicit frmKenkoG(QWidget* parent = nullptr);

    int32_t PLUGIN_enum_functions_v2() override { return 4115; }
    int32_t PLUGIN_set_1024_mode() override;
    int32_t PLUGIN_set_800_mode() override;
    int32_t PLUGIN_size_maximize() override;
    int32_t PLUGIN_size_normalize() override;
    void PLUGIN_config() override;
    void DrawData() override;
    QPixmap PLUGIN_capture() override;
    void setProDispType(uint8_t t) { m_dispType = t; }
    void setProSizeType(uint8_t t) { m_sizeType = t; }
    uint8_t dispType() const { return m_dispType; }
    uint8_t sizeType() const { return m_sizeType; }
    // The guide lines: a switch and one value per value row 1-6, drawn from the next DrawData.
    void setGuides(int16_t on, const std::array<float, 7>& values)
    {
        mGuideOn = on;
        mGuide = values;
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SubSetLayout();
    void placeGraph();
    void showMenu(const QPoint& globalPos);

    QLabel* lblNonData = nullptr;
    KenkoGraphView* picGraph = nullptr;
    QMenu* mnuSettei = nullptr;
    QPointer<frmKenkouSet> EvtFrmKenkouSet;
    uint8_t m_dispType = 0;
    uint8_t m_sizeType = 0;
    double mScale = 1.0;
    int16_t mGuideOn = 0;
    std::array<float, 7> mGuide{};
};

}  // namespace panelctl::healthgraph
