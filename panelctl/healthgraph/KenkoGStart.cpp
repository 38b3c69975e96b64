/*
 * Passes the stored program and data paths on as folders, then reads the settings, in that order.
 */
#include "panelctl/healthgraph/KenkoGStart.h"

#include "common/text/basRegist.h"
#include "panelctl/healthgraph/basPanelSet.h"

namespace panelctl::healthgraph {

void Main()
{
    basPanelSet::SubSetFolders(common::basRegist::FncGetPath(),
                               common::basRegist::FncGetDataPath());
    basPanelSet::SubKenkouGRead();
}

}  // namespace panelctl::healthgraph
