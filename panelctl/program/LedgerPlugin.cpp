// The ledger control as the panel loads it from its plug-in folder.
#include "panelctl/ledger/SindanStart.h"
#include "panelctl/ledger/frmKakei.h"
#include "panelctl/program/ControlPart.h"

// Hands the panel a new ledger form inside a ControlPart when asked for its one program id, in
// upper or lower case. Any other id gets a null pointer.
class LedgerControlLibrary : public QObject, public infopanel::PanelPartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PanelPartFactory_iid)
    Q_INTERFACES(infopanel::PanelPartFactory)
public:
    QStringList progIds() const override { return {QStringLiteral("ledgerctl.frmKakei")}; }
    infopanel::PanelPart* create(const QString& progId, QWidget* parent) override
    {
        if (progId.compare(QStringLiteral("ledgerctl.frmKakei"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // The local static runs Main once, before the first form is constructed; later parts find
        // it done.
        static const bool started = [] {
            panelctl::ledger::Main();
            return true;
        }();
        Q_UNUSED(started);
        return new panelctl::ControlPart(new panelctl::ledger::frmKakei, parent);
    }
};

#include "LedgerPlugin.moc"
