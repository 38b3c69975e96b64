/*
 * Ties each window's form name to a function that creates it, so that WindowRegistry can build the
 * window from the name with a given parent. Nothing is created during registration itself. Only
 * the packaging editor needs more than its parent, namely the deliver callback.
 */
#include "homeledger/ecobook/EcoWindows.h"

#include "common/ui/WindowRegistry.h"
#include "homeledger/ecobook/frmKankyo.h"
#include "homeledger/ecobook/frmKankyoSet.h"
#include "homeledger/ecobook/frmKankyoSyukei.h"
#include "homeledger/ecobook/frmKankyoSyukeiSet.h"
#include "homeledger/ecobook/frmRecycleSet.h"

namespace homeledger::eco {

void SubRegisterEcoWindows(const frmPackSet::Deliver& deliver)
{
    using common::WindowRegistry;
    WindowRegistry::Register(QStringLiteral("frmKankyo"),
                             [](QWidget* parent) { return new frmKankyo(parent); });
    WindowRegistry::Register(QStringLiteral("frmKankyoSyukei"),
                             [](QWidget* parent) { return new frmKankyoSyukei(parent); });
    // The callback is captured by value: the lambda is kept after this function returns, when a
    // reference to the parameter could dangle. Each new editor gets it before it is handed out.
    WindowRegistry::Register(QStringLiteral("frmPackSet"), [deliver](QWidget* parent) {
        auto* w = new frmPackSet(parent);
        w->setDeliver(deliver);
        return w;
    });
    WindowRegistry::Register(QStringLiteral("frmRecycleSet"),
                             [](QWidget* parent) { return new frmRecycleSet(parent); });
    WindowRegistry::Register(QStringLiteral("frmKankyoSet"),
                             [](QWidget* parent) { return new frmKankyoSet(parent); });
    WindowRegistry::Register(QStringLiteral("frmKankyoSyukeiSet"),
                             [](QWidget* parent) { return new frmKankyoSyukeiSet(parent); });
}

}  // namespace homeledger::eco
