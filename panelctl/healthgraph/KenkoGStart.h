#pragma once

// The health graph library's start routine: the folders from the registry store, then the
// settings of "PanelSet.ini".
namespace panelctl::healthgraph {

void Main();

}  // namespace panelctl::healthgraph
