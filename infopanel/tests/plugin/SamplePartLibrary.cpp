// A small library of panel parts, built by the tests and loaded by the panel from its plug-in
// folder as an installed part library would be. Its one part fills its area with a colour the
// tests look for and writes its name on it.
#include <QPainter>

#include "infopanel/parts/PanelPart.h"

namespace {

class SamplePart : public infopanel::PanelPart
{
public:
    explicit SamplePart(QWidget* parent) : PanelPart(parent)
    {
        setObjectName(QStringLiteral("samplePart"));
    }
    int32_t PLUGIN_enum_functions_v2() override
    {
        return infopanel::kHas1024Mode | infopanel::kHas800Mode;
    }
    void PLUGIN_set_1024_mode() override { setProperty("sizeMode", 1024); }
    void PLUGIN_set_800_mode() override { setProperty("sizeMode", 800); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x21, 0x8C, 0x5A));
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, QString::fromUtf8("見本の部品"));
    }
};

}  // namespace

class SamplePartLibrary : public QObject, public infopanel::PanelPartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PanelPartFactory_iid)
    Q_INTERFACES(infopanel::PanelPartFactory)
public:
    QStringList progIds() const override { return {QStringLiteral("samplectl.frmSample")}; }
    infopanel::PanelPart* create(const QString& progId, QWidget* parent) override
    {
        return progId == QStringLiteral("samplectl.frmSample") ? new SamplePart(parent) : nullptr;
    }
};

#include "SamplePartLibrary.moc"
