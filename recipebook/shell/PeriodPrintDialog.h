#pragma once

#include <QString>

#include "recipebook/shell/RyoriChildWindow.h"

// "frmKikanset2", the menu table's print dialog, as the menu table opens it by form name: the
// title and paper advice to show, and the two ways to close it. ULoadForm is raised when it
// unloads. The members are invokable by name too.
namespace recipebook {

class PeriodPrintDialog : public RyoriChildWindow
{
    Q_OBJECT

public:
    using RyoriChildWindow::RyoriChildWindow;
    Q_INVOKABLE virtual void ProTitleCap(const QString& text) = 0;
    Q_INVOKABLE virtual void ProPRCap(const QString& text) = 0;
    Q_INVOKABLE virtual void SubFrmUnload() = 0;
    Q_INVOKABLE virtual void FrmUnload() = 0;
};

}  // namespace recipebook
