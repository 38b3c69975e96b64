/*
 * Hands the install folder and the data root to basSindan.
 */
#include "panelctl/ledger/SindanStart.h"

#include "common/text/basRegist.h"
#include "panelctl/ledger/basSindan.h"

namespace panelctl::ledger {

void Main()
{
    basSindan::SubSetFolders(common::basRegist::FncGetPath(), common::basRegist::FncGetDataPath());
}

}  // namespace panelctl::ledger
