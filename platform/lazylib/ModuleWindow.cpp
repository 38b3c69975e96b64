/*
 * Delays all work on a module until the returned factory is called, which then finds the entry by
 * name.
 */
#include "platform/lazylib/ModuleWindow.h"

#include <QDebug>
#include <QWidget>

#include "platform/lazylib/SuiteModule.h"

namespace platform::lazylib {

std::function<QWidget*(QWidget*)> moduleWindow(const char* module, const char* form)
{
    // Only the pointers are captured, so both names must outlive the factory, as literals do.
    return [module, form](QWidget* parent) -> QWidget* {
        LazyLibrary& library = suiteModule(module);
        decltype(&lumora6_module_window) entry = nullptr;
        if (!library.resolve("lumora6_module_window", entry)) {
            qWarning().noquote() << "window" << form << "cannot be made:" << library.error();
            return nullptr;
        }
        return entry(form, parent);
    };
}

}  // namespace platform::lazylib
