// The health graph control as the panel loads it from its plug-in folder.
#include "panelctl/healthgraph/KenkoGStart.h"
#include "panelctl/healthgraph/frmKenkoG.h"
#include "panelctl/program/ControlPart.h"

// Offers the health graph control under one program id; create() wraps each new control in a
// ControlPart, which becomes its parent.
class HealthGraphControlLibrary : public QObject, public infopanel::PanelPartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PanelPartFactory_iid)
    Q_INTERFACES(infopanel::PanelPartFactory)
public:
    QStringList progIds() const override { return {QStringLiteral("healthgraphctl.frmKenkoG")}; }
    infopanel::PanelPart* create(const QString& progId, QWidget* parent) override
    {
        if (progId.compare(QStringLiteral("healthgraphctl.frmKenkoG"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // The start-up waits for the first matching create() instead of running when the library
        // loads. The bool exists only to make the lambda run a single time.
        static const bool started = [] {
            panelctl::healthgraph::Main();
            return true;
        }();
        Q_UNUSED(started);
        return new panelctl::ControlPart(new panelctl::healthgraph::frmKenkoG, parent);
    }
};

#include "HealthGraphPlugin.moc"
