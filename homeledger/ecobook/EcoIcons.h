#pragma once

#include <QIcon>

// The environmental book's own tool pictures, drawn in code so no picture file is needed.
namespace homeledger::eco {

enum class EcoIcon { Totals, Print, Settings, Help, Exit, Graph, Items };

QIcon ecoIcon(EcoIcon which);

}  // namespace homeledger::eco
