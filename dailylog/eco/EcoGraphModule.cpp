// The module of the eco check's yearly CO2 chart: its one entry makes it by form name.
#include <QLatin1StringView>

#include "dailylog/eco/frmEcoGraph.h"
#include "platform/lazylib/ModuleWindow.h"

extern "C" Q_DECL_EXPORT QWidget* lumora6_module_window(const char* formName, QWidget* parent)
{
    if (QLatin1StringView(formName) == QLatin1StringView("frmEcoGraph"))
        return new dailylog::eco::frmEcoGraph(parent);
    return nullptr;
}
