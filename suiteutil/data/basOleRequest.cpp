#include "suiteutil/data/basOleRequest.h"

#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::basOleRequest {

void SubSetOleBusyMsg()
{
    utility().OleBusyMsg = msg::kOleBusy;
    utility().OleTimeout = 0;
}

}  // namespace suiteutil::basOleRequest
