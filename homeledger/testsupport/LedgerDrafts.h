#pragma once

// The ledger's drafts kept in a folder of the test's own: what a window keeps at the session's
// end is written there and offered from there, and nothing of an earlier case is left.
#include "common/ui/Drafts.h"
#include "platform/testing/TestSupport.h"

namespace homeledger::drafttest {

inline void useOwnDraftsFolder()
{
    common::drafts::resetForTests();
    common::drafts::setProgram(QStringLiteral("homeledger"));
    common::drafts::setRootForTests(platform::testing::makeTempFolder("drafts"));
}

}  // namespace homeledger::drafttest
