// The module of the totals window's graphs: its one entry makes them by form name.
#include <QLatin1StringView>

#include "homeledger/graphs/frmSyukeiGraphBar.h"
#include "homeledger/graphs/frmSyukeiGraphLine.h"
#include "platform/lazylib/ModuleWindow.h"

extern "C" Q_DECL_EXPORT QWidget* lumora6_module_window(const char* formName, QWidget* parent)
{
    const QLatin1StringView form(formName);
    if (form == QLatin1StringView("frmSyukeiGraphBar"))
        return new homeledger::frmSyukeiGraphBar(parent);
    if (form == QLatin1StringView("frmSyukeiGraphLine"))
        return new homeledger::frmSyukeiGraphLine(parent);
    return nullptr;
}
