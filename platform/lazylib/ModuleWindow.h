#pragma once

// Windows that live in a suite module (platform/lazylib/SuiteModule.h), made by form name: the
// program registers moduleWindow(module, form) in its window registry, and the module's one
// entry makes the window the first time it is asked for.
#include <functional>

class QWidget;

// The entry every window module defines: a new window of the form name, or null when the module
// has none of that name.
extern "C" QWidget* lumora6_module_window(const char* formName, QWidget* parent);

namespace platform::lazylib {

// A window factory that opens module `module` on its first call and asks its entry for `form`.
// Null (with the reason in the log) when the module cannot be opened.
std::function<QWidget*(QWidget*)> moduleWindow(const char* module, const char* form);

}  // namespace platform::lazylib
