#pragma once

// "frmKGraph", the environmental totals' graph, seen by the totals window that opens it by form
// name: the graph window lives in a module opened on first use, so the totals never include its
// header.
namespace homeledger {

class frmKankyoSyukei;

class KankyoGraphWindow
{
public:
    virtual ~KankyoGraphWindow() = default;
    // Takes the owner's view, series rows and units, and draws measure 0.
    virtual void SetForm(frmKankyoSyukei* owner) = 0;
};

}  // namespace homeledger
