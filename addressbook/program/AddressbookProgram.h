#pragma once

// The address-book program put together at start: its windows registered by form name.
namespace addressbook {

void RegisterAddressbookWindows();

}  // namespace addressbook
