// setuphook: the install and removal scripts' way into the setup helper libraries, which an
// installer loads and calls by name. It loads the library from the suite's library folder and
// calls the one export the step needs:
//   setuphook check-privilege   exit 0 when CheckPrivilege answers 1, else 1
//   setuphook uninstall         UninstInitialize, then UninstUnInitialize; exit 0
// It needs no display: messages of the hook go to the error output.
#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

void* open(const char* name)
{
    // Only the suite's own library folder, beside the program's folder.
    const QString path = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" SETUPHOOK_LIB_FROM_BIN "/") + QString::fromLatin1(name);
    void* library = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) std::fprintf(stderr, "setuphook: %s\n", ::dlerror());
    return library;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString step = args.value(0);
    if (step == QLatin1String("check-privilege")) {
        void* library = open("libprivcheck.so");
        auto check =
            library ? reinterpret_cast<int (*)()>(::dlsym(library, "CheckPrivilege")) : nullptr;
        return check && check() == 1 ? 0 : 1;
    }
    if (step == QLatin1String("uninstall")) {
        void* library = open("libuninsthook.so");
        using Hook = int (*)(int, int, int);
        auto initialize =
            library ? reinterpret_cast<Hook>(::dlsym(library, "UninstInitialize")) : nullptr;
        auto uninitialize =
            library ? reinterpret_cast<Hook>(::dlsym(library, "UninstUnInitialize")) : nullptr;
        if (!initialize || !uninitialize) return 1;
        initialize(0, 0, 0);
        uninitialize(0, 0, 0);
        return 0;
    }
    std::fprintf(stderr, "usage: setuphook check-privilege | uninstall\n");
    return 2;
}
