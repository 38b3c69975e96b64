// The calendar control as the panel loads it from its plug-in folder.
#include "panelctl/calendar/basCalMini.h"
#include "panelctl/calendar/frmCalend.h"
#include "panelctl/program/ControlPart.h"

// Offers the calendar control under one program id, matched without regard to case; for another id
// create() returns null before any start-up work.
class CalendarControlLibrary : public QObject, public infopanel::PanelPartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PanelPartFactory_iid)
    Q_INTERFACES(infopanel::PanelPartFactory)
public:
    QStringList progIds() const override { return {QStringLiteral("calendarctl.frmCalend")}; }
    infopanel::PanelPart* create(const QString& progId, QWidget* parent) override
    {
        if (progId.compare(QStringLiteral("calendarctl.frmCalend"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // A function's static is initialised once, so Main() runs before the first frmCalend is
        // built and is not repeated for later ones.
        static const bool started = [] {
            panelctl::calendar::basCalMini::Main();
            return true;
        }();
        Q_UNUSED(started);
        return new panelctl::ControlPart(new panelctl::calendar::frmCalend, parent);
    }
};

#include "CalendarPlugin.moc"
