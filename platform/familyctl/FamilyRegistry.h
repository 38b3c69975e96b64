#pragma once

#include <QString>

// Every data root has its family registry: a program that reads or writes "Family.mdb" of the
// common folder and finds none copies the registry template of the data root's
// "Def/Comdef/" (the common folder's parent is the data root), or, when the data root has no
// template tree, the one of the install folder, before it opens the file.
namespace platform::familyctl {

// The install folder (the registry store's `Path`, else $LUMORA6_INSTALL_DIR), ending with "/";
// empty when neither names one.
QString FncInstallFolder();

// Where the template is looked for: the data root's "Def/Comdef/Family.mdb", then the install
// folder's (the registry store's `Path`, else $LUMORA6_INSTALL_DIR). Empty when neither exists.
QString FncRegistryTemplate(const QString& comFolder);

// Makes sure comFolder + "Family.mdb" exists, copying the template when it is missing. A
// registry that is there is never touched. True when the registry is there afterwards.
bool FncEnsureRegistry(const QString& comFolder);

}  // namespace platform::familyctl
