// The module of the environmental totals' graph: its one entry makes it by form name.
#include <QLatin1StringView>

#include "homeledger/ecobook/frmKGraph.h"
#include "platform/lazylib/ModuleWindow.h"

extern "C" Q_DECL_EXPORT QWidget* lumora6_module_window(const char* formName, QWidget* parent)
{
    if (QLatin1StringView(formName) == QLatin1StringView("frmKGraph"))
        return new homeledger::frmKGraph(parent);
    return nullptr;
}
