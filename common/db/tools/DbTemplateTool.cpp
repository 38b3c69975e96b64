// Builds one template database from Jet SQL scripts:
//   db_template_tool --root DIR --folder Def/KakDef/ --file kakeiset.mdb a.sql [b.sql …]
// The file is written as DIR + folder + file, replacing an older one only when the new one is
// complete.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "common/db/TemplateCatalog.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString root, folder, file;
    QStringList scripts;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        if ((a == u"--root" || a == u"--folder" || a == u"--file") && i + 1 < args.size()) {
            (a == u"--root" ? root : a == u"--folder" ? folder : file) = args[++i];
        } else {
            scripts << a;
        }
    }
    if (root.isEmpty() || file.isEmpty() || scripts.isEmpty()) {
        std::fprintf(stderr,
                     "usage: db_template_tool --root DIR --folder FOLDER --file NAME "
                     "SCRIPT...\n");
        return 2;
    }
    common::TemplateCatalog catalog;
    for (const QString& s : scripts) {
        if (!catalog.addScriptFile(folder, file, s)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(s));
            return 1;
        }
    }
    QString error;
    if (!catalog.buildAll(root, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
