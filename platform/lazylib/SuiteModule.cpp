/*
 * Maps each module name to one library object, built on first request under a mutex and shared by
 * all later callers. Opening is left to that object, so a wrong path shows up only at its first
 * lookup.
 */
#include "platform/lazylib/SuiteModule.h"

#include <QCoreApplication>
#include <QFile>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::lazylib {
namespace {

struct Module
{
    explicit Module(std::string p) : path(std::move(p)), library(path.c_str()) {}
    std::string path;  // outlives the library, which keeps a pointer to it
    LazyLibrary library;
};

}  // namespace

QString moduleFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("LUMORA6_MODULE_DIR");
    QString folder = !fromEnvironment.isEmpty()
                         ? fromEnvironment
                         : QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                               QStringLiteral(SUITE_MODULE_DIR_FROM_BIN);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

LazyLibrary& suiteModule(const char* name)
{
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<Module>> modules;
    const std::lock_guard<std::mutex> guard(lock);
    // A new name gets an empty pointer here, filled just below. The Module then keeps its heap
    // address, so references handed out stay valid as the map grows.
    std::unique_ptr<Module>& module = modules[name];
    if (!module) {
        const QString file = moduleFolder() + QStringLiteral("lib%1.so").arg(QLatin1String(name));
        module = std::make_unique<Module>(QFile::encodeName(file).toStdString());
    }
    return module->library;
}

}  // namespace platform::lazylib
