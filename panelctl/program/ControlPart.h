#pragma once

#include <QEvent>

#include "infopanel/parts/PanelPart.h"
#include "panelctl/capture/PanelControl.h"

// The panel's side of a control in a plug-in library: a part that holds the control, follows
// its size and hands the panel's calls and the control's event across. Only plug-in libraries
// include this; they take the part protocol from the panel program that loads them.
namespace panelctl {

class ControlPart : public infopanel::PanelPart
{
public:
    ControlPart(PanelControl* control, QWidget* parent) : PanelPart(parent), m_control(control)
    {
        setObjectName(control->objectName() + QStringLiteral("Part"));
        control->setParent(this);
        control->move(0, 0);
        resize(control->size());
        control->installEventFilter(this);
        QObject::connect(control, &PanelControl::DblClick, this,
                         [this] { Q_EMIT partEvent(QStringLiteral("DblClick"), {}); });
        QObject::connect(control, &PanelControl::DblClickWith, this,
                         [this](const QVariantList& params) {
                             Q_EMIT partEvent(QStringLiteral("DblClick"), params);
                         });
    }
    PanelControl* control() const { return m_control; }

    bool PLUGIN_set_skin(const infopanel::PanelSkinType&) override { return true; }
    int32_t PLUGIN_enum_functions_v2() override { return m_control->PLUGIN_enum_functions_v2(); }
    void PLUGIN_set_1024_mode() override { m_control->PLUGIN_set_1024_mode(); }
    void PLUGIN_set_800_mode() override { m_control->PLUGIN_set_800_mode(); }
    void DrawData() override { m_control->DrawData(); }
    int32_t PLUGIN_size_maximize() override { return m_control->PLUGIN_size_maximize(); }
    int32_t PLUGIN_size_normalize() override { return m_control->PLUGIN_size_normalize(); }
    QPixmap PLUGIN_capture() override { return m_control->PLUGIN_capture(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The control sets its own size (each layout has its own); the part follows it.
        if (watched == m_control && event->type() == QEvent::Resize) resize(m_control->size());
        return PanelPart::eventFilter(watched, event);
    }

private:
    PanelControl* m_control;
};

}  // namespace panelctl
