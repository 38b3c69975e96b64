#pragma once

// The suite's own libraries of rarely opened windows (the graphs, which bring Qt Charts and
// OpenGL with them): they lie in the suite's module folder and are opened the first time one of
// their windows is asked for, so a start that never draws a graph never maps them. A module
// takes the program's own code (its state, its data layer) from the program, which exports its
// symbols for it.
#include <QString>

#include "platform/lazylib/LazyLibrary.h"

namespace platform::lazylib {

// The folder of the modules: $LUMORA6_MODULE_DIR when it is set (the build tree's tests, whose
// programs lie deeper than the installed ones), else the install's module folder, found from
// the running program's folder.
QString moduleFolder();

// The library of module `name` ("homeledger_graphs" for "libhomeledger_graphs.so" in the module
// folder), opened on its first use and kept for the life of the process.
LazyLibrary& suiteModule(const char* name);

}  // namespace platform::lazylib
