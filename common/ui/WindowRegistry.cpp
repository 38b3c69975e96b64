/*
 * Keeps two tables under the lower-cased form name, one with the factories and one with the
 * spelling to show. Register writes both, Create looks up a factory and calls it, and Scoped swaps
 * a factory in and out through Register.
 */
#include "common/ui/WindowRegistry.h"

#include <QHash>

namespace common {
namespace {

QHash<QString, WindowRegistry::Factory>& factories()
{
    // Built at the first call, so a registration made during static initialisation already finds
    // the table.
    static QHash<QString, WindowRegistry::Factory> table;
    return table;
}

// The names as they were registered, by key.
QHash<QString, QString>& spellings()
{
    static QHash<QString, QString> table;
    return table;
}

QString keyOf(const QString& formName) { return formName.toLower(); }

}  // namespace

void WindowRegistry::Register(const QString& formName, Factory factory)
{
    // Both tables change together, so Names() lists just the names that have a factory.
    if (factory) {
        factories().insert(keyOf(formName), std::move(factory));
        spellings().insert(keyOf(formName), formName);
    } else {
        factories().remove(keyOf(formName));
        spellings().remove(keyOf(formName));
    }
}

bool WindowRegistry::IsRegistered(const QString& formName)
{
    return factories().contains(keyOf(formName));
}

QStringList WindowRegistry::Names()
{
    QStringList names = spellings().values();
    names.sort(Qt::CaseInsensitive);
    return names;
}

WindowRegistry::Factory WindowRegistry::find(const QString& formName)
{
    return factories().value(keyOf(formName));
}

QWidget* WindowRegistry::Create(const QString& formName, QWidget* parent)
{
    const Factory factory = find(formName);
    return factory ? factory(parent) : nullptr;
}

WindowRegistry::Scoped::Scoped(const QString& formName, Factory factory)
    : m_name(formName), m_previous(WindowRegistry::find(formName))
{
    WindowRegistry::Register(formName, std::move(factory));
}

// An empty m_previous removes the name again. Nested Scoped objects for one name must end in
// reverse order.
WindowRegistry::Scoped::~Scoped() { WindowRegistry::Register(m_name, std::move(m_previous)); }

}  // namespace common
