#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace common {

// The one way to open a window by its form name ("frmSuitouG"). The module that owns a window
// registers its factory once (a program does so at start); whoever wants the window asks by
// name and never includes the window's header, so areas of an application stay apart and tests
// can register test windows under a real name. Names compare case-insensitively, as the window
// collections do. A factory makes a new, hidden window; the caller shows it.
class WindowRegistry
{
public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    // Registers the factory of a form name, replacing an earlier one. An empty factory removes
    // the name.
    static void Register(const QString& formName, Factory factory);
    static bool IsRegistered(const QString& formName);
    // Every registered form name as it was registered, sorted: how a check over all windows of
    // a program finds them.
    static QStringList Names();
    // A new window of the form name, or null when none is registered (or the factory made
    // none).
    static QWidget* Create(const QString& formName, QWidget* parent = nullptr);
    // Create, seen through the interface the caller needs; null (and the window deleted) when
    // the window does not offer it.
    template <class T>
    static T* CreateAs(const QString& formName, QWidget* parent = nullptr)
    {
        QWidget* w = Create(formName, parent);
        if (!w) return nullptr;
        if (T* t = dynamic_cast<T*>(w)) return t;
        delete w;
        return nullptr;
    }

    // Registers a factory for the lifetime of the object and puts back what was there before:
    // how tests put a test window in place of a real one.
    class Scoped
    {
    public:
        Scoped(const QString& formName, Factory factory);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        QString m_name;
        Factory m_previous;
    };

private:
    static Factory find(const QString& formName);
};

}  // namespace common
