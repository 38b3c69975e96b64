// Today's menu as the panel loads it from its plug-in folder.
#include "common/text/basRegist.h"
#include "panelctl/mealplan/frmKondate.h"
#include "panelctl/program/ControlPart.h"

// Hands the panel a new menu form inside a ControlPart for its one program id, compared without
// regard to case, and a null pointer for any other.
class MealPlanControlLibrary : public QObject, public infopanel::PanelPartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PanelPartFactory_iid)
    Q_INTERFACES(infopanel::PanelPartFactory)
public:
    QStringList progIds() const override { return {QStringLiteral("mealplanctl.frmKondate")}; }
    infopanel::PanelPart* create(const QString& progId, QWidget* parent) override
    {
        if (progId.compare(QStringLiteral("mealplanctl.frmKondate"), Qt::CaseInsensitive) != 0)
            return nullptr;
        // The form takes its folder in the constructor, so the path is worked out first, anew for
        // each part.
        const QString folder = panelctl::mealplan::FncRyoriFolder(
            common::basRegist::FncGetPath(), common::basRegist::FncGetDataPath());
        return new panelctl::ControlPart(new panelctl::mealplan::frmKondate(folder), parent);
    }
};

#include "MealPlanPlugin.moc"
