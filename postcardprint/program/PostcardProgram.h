#pragma once

// The postcard program put together at start: its windows registered by form name.
namespace postcardprint {

void RegisterPostcardWindows();

}  // namespace postcardprint
