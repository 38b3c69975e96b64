#include "addressbook/program/AddressbookProgram.h"

#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/app/CSearchDialogs.h"
#include "common/ui/WindowRegistry.h"

namespace addressbook {

void RegisterAddressbookWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("CAddressbookFrame"),
                             [](QWidget* parent) { return new CAddressbookFrame(parent); });
    WindowRegistry::Register(QStringLiteral("CPropAddressbookCard"),
                             [](QWidget* parent) { return new CPropAddressbookCard(parent); });
    WindowRegistry::Register(QStringLiteral("CSearchDlg"),
                             [](QWidget* parent) { return new CSearchDlg(parent); });
    WindowRegistry::Register(QStringLiteral("CDuplicateDlg"),
                             [](QWidget* parent) { return new CDuplicateDlg(parent); });
}

}  // namespace addressbook
