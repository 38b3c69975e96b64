/*
 * Turns a ProgID into a new part widget. The libraries in the plug-in folder are searched in
 * file-name order, then the factories registered in the program. Folder and factories sit in one
 * static state, so both must be set before a part is asked for.
 */
#include "infopanel/parts/PanelPart.h"

#include <QDir>
#include <QHash>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace infopanel {

namespace {
Q_LOGGING_CATEGORY(lcPanelParts, "suite.infopanel.parts")

struct State
{
    QHash<QString, std::function<PanelPart*(QWidget*)>> factories;  // key: case-folded ProgID
    QString pluginFolder;
};
// Built on the first call, so even a registration made during static initialisation finds it
// constructed.
State& state()
{
    static State s;
    return s;
}
}  // namespace

void PartRegistry::registerFactory(const QString& progId,
                                   std::function<PanelPart*(QWidget*)> factory)
{
    // Case is folded here and in create, so "A.Clock" and "a.clock" are one key; a second
    // registration replaces the first.
    state().factories.insert(progId.toCaseFolded(), std::move(factory));
}

void PartRegistry::unregisterAll()
{
    state().factories.clear();
    state().pluginFolder.clear();
}

void PartRegistry::setPluginFolder(const QString& folder) { state().pluginFolder = folder; }

QString PartRegistry::pluginFolder() { return state().pluginFolder; }

PanelPart* PartRegistry::create(const QString& progId, QWidget* parent)
{
    if (progId.isEmpty()) return nullptr;
    // An installed library comes first: the in-process parts stand in only while it is missing.
    if (!state().pluginFolder.isEmpty()) {
        const QDir dir(state().pluginFolder);
        const QStringList files = dir.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // Destroying the loader does not unload the library, so the code of a created part
            // stays in memory.
            QPluginLoader loader(dir.filePath(file));
            auto* factory = qobject_cast<PanelPartFactory*>(loader.instance());
            if (!factory) {
                qCWarning(lcPanelParts)
                    << "not a panel part library:" << file << loader.errorString();
                continue;
            }
            for (const QString& id : factory->progIds()) {
                if (id.compare(progId, Qt::CaseInsensitive) == 0)
                    return factory->create(id, parent);
            }
        }
    }
    const auto it = state().factories.constFind(progId.toCaseFolded());
    if (it != state().factories.constEnd()) return (*it)(parent);
    return nullptr;
}

}  // namespace infopanel
