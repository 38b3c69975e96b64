#pragma once

// Calls into other applications' classes that may take long.
namespace suiteutil::basOleRequest {

// Sets the message shown while such a call is pending to "処理中です。しばらくお待ちください。"
// and its time-out to 0, so the call waits as long as the other application works.
void SubSetOleBusyMsg();

}  // namespace suiteutil::basOleRequest
