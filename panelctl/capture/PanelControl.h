#pragma once

#include <QPixmap>
#include <QVariantList>
#include <QWidget>
#include <cstdint>

// What the panel asks of each of its controls: the plug-in members and the one event. A
// control implements the members its contract names; the others keep these answers.
namespace panelctl {

class PanelControl : public QWidget
{
    Q_OBJECT
public:
    explicit PanelControl(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual int32_t PLUGIN_enum_functions_v2() = 0;
    virtual int32_t PLUGIN_set_1024_mode() { return 0; }
    virtual int32_t PLUGIN_set_800_mode() { return 0; }
    virtual void DrawData() {}
    virtual int32_t PLUGIN_size_maximize() { return 0; }
    virtual int32_t PLUGIN_size_normalize() { return 0; }
    virtual void PLUGIN_config() {}
    // A picture of the control as the screen shows it.
    virtual QPixmap PLUGIN_capture();

Q_SIGNALS:
    void DblClick();
    // The same event with its parameters, for a control whose event carries some.
    void DblClickWith(const QVariantList& params);
};

}  // namespace panelctl
