#pragma once

#include <QDate>
#include <functional>

#include "panelctl/biorhythm/TodayBio.h"
#include "panelctl/capture/PanelControl.h"

// The panel's biorhythm: a family member's physical, emotional and intellectual rhythms today
// as three bars, or a hint when nobody has a birth date. A double-click raises DblClick.
namespace panelctl::biorhythm {

class frmBio : public PanelControl
{
    Q_OBJECT
public:
    frmBio(const QString& orbIni, const QString& comFolder, QWidget* parent = nullptr);

    int32_t PLUGIN_enum_functions_v2() override { return 3; }
    int32_t PLUGIN_set_1024_mode() override;
    int32_t PLUGIN_set_800_mode() override;
    void DrawData() override;
    const TodayRhythm& rhythm() const { return m_rhythm; }
    static void setClock(std::function<QDate()> clock);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_orbIni, m_comFolder;
    TodayRhythm m_rhythm;
};

}  // namespace panelctl::biorhythm
