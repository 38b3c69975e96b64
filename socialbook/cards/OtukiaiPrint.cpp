#include "socialbook/cards/OtukiaiPrint.h"

namespace socialbook::OtukiaiPrint {

bool FncPrintCard(int16_t kind, const QString& title)
{
    Q_UNUSED(kind);
    Q_UNUSED(title);
    return false;
}

}  // namespace socialbook::OtukiaiPrint
