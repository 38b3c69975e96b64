// The biorhythm as the panel loads it from its plug-in folder.
#include "common/text/basRegist.h"
#include "panelctl/biorhythm/frmBio.h"
#include "panelctl/program/ControlPart.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"

// Offers the biorhythm control under one program id. Its settings file and the com folder are
// worked out anew on each create(), so a changed DirName.ini counts for the next control.
class BiorhythmControlLibrary : public QObject, public infopanel::PanelPartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PanelPartFactory_iid)
    Q_INTERFACES(infopanel::PanelPartFactory)
public:
    QStringList progIds() const override { return {QStringLiteral("biorhythmctl.frmBio")}; }
    infopanel::PanelPart* create(const QString& progId, QWidget* parent) override
    {
        // Ids match without regard to case; an unknown one gives null.
        if (progId.compare(QStringLiteral("biorhythmctl.frmBio"), Qt::CaseInsensitive) != 0)
            return nullptr;
        const QString app = common::basRegist::FncGetPath();
        const QString data = common::basRegist::FncGetDataPath();
        // Falls back both when the key is missing and when its value is blank: an empty orbPath
        // gives the data path plus "orb/". The data path is joined as it comes, so it has to end
        // in a slash.
        const auto folder = [&](const char* key, const char* fallback) {
            const QString v = platform::ini::getString(
                                  app + QStringLiteral("DirName.ini"), QStringLiteral("DirName"),
                                  QLatin1String(key), QLatin1String(fallback), 256)
                                  .trimmed();
            return data + platform::paths::withSlash(v.isEmpty() ? QLatin1String(fallback) : v);
        };
        auto* control = new panelctl::biorhythm::frmBio(
            folder("orbPath", "orb") + QStringLiteral("Orbwide6.ini"), folder("comPath", "com"));
        // The control is created without a parent; ControlPart makes itself the parent and so
        // takes ownership.
        return new panelctl::ControlPart(control, parent);
    }
};

#include "BiorhythmPlugin.moc"
