#include "infopanel/PanelPart.h"

#include <QDir>
#include <QHash>
#include <QPluginLoader>

namespace infopanel {

namespace {
struct State {
    QHash<QString, std::function<PanelPart*(QWidget*)>> factories;  // key: case-folded ProgID
    QString pluginFolder;
};
State& state()
{
    static State s;
    return s;
}
}  // namespace

void PartRegistry::registerFactory(const QString& progId,
                                   std::function<PanelPart*(QWidget*)> factory)
{
    state().factories.insert(progId.toCaseFolded(), std::move(factory));
}

void PartRegistry::unregisterAll() { state().factories.clear(); }

void PartRegistry::setPluginFolder(const QString& folder) { state().pluginFolder = folder; }

PanelPart* PartRegistry::create(const QString& progId, QWidget* parent)
{
    if (progId.isEmpty())
        return nullptr;
    const auto it = state().factories.constFind(progId.toCaseFolded());
    if (it != state().factories.constEnd())
        return (*it)(parent);
    if (state().pluginFolder.isEmpty())
        return nullptr;
    const QDir dir(state().pluginFolder);
    const QStringList files = dir.entryList({QStringLiteral("*.so")}, QDir::Files);
    for (const QString& file : files) {
        QPluginLoader loader(dir.filePath(file));
        auto* factory = qobject_cast<PanelPartFactory*>(loader.instance());
        if (!factory)
            continue;
        for (const QString& id : factory->progIds()) {
            if (id.compare(progId, Qt::CaseInsensitive) == 0)
                return factory->create(id, parent);
        }
    }
    return nullptr;
}

}  // namespace infopanel
