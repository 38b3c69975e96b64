/*
 * Registers three dialogs by form name, each with a function that creates a new window under the
 * given parent. Registering creates no window, but SubRegisterCreditWindows must run before one of
 * these names can be opened.
 */
#include "homeledger/credit/CreditWindows.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/credit/frmBunkatu.h"
#include "homeledger/credit/frmCreditMeisai.h"
#include "homeledger/credit/frmCreditSet.h"

namespace homeledger {

void SubRegisterCreditWindows()
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmCreditSet"),
                             [](QWidget* parent) { return new frmCreditSet(parent); });
    WindowRegistry::Register(QStringLiteral("frmCreditMeisai"),
                             [](QWidget* parent) { return new frmCreditMeisai(parent); });
    WindowRegistry::Register(QStringLiteral("frmBunkatu"),
                             [](QWidget* parent) { return new frmBunkatu(parent); });
}

}  // namespace homeledger
