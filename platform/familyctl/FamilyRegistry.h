#pragma once

#include <QString>

// Every data root has its family registry: a program that reads or writes "Family.mdb" of the
// common folder and finds none copies the registry template of the install's own tree before it
// opens the file, never one of the data root's shared "Def/Comdef/" (any member's account may
// have put a link there).
namespace platform::familyctl {

// The install folder (the registry store's `Path`, else $LUMORA6_INSTALL_DIR), ending with "/";
// empty when neither names one.
QString FncInstallFolder();

// Where the template is looked for: the install folder's "Def/Comdef/Family.mdb" (the registry
// store's `Path`, else $LUMORA6_INSTALL_DIR), then the installed data's beside the program
// (platform::paths::installTemplates()). Empty when neither exists.
QString FncRegistryTemplate(const QString& comFolder);

// Makes sure comFolder + "Family.mdb" exists, copying the template when it is missing. A
// registry that is there is never touched. True when the registry is there afterwards; false
// when something other than a plain file stands at its name (refused, kept and told).
bool FncEnsureRegistry(const QString& comFolder);

}  // namespace platform::familyctl
