#pragma once

// The social-book program put together at start: the windows registered by form name, the
// shared run flag told which other programs hold it, and the jobs and card services wired in.
namespace socialbook {

void SubRegisterProgramWindows();
// The take-over and CSV jobs of the dispatcher, the card data of the shared card services and
// the job's message box (part of SubRegisterProgramWindows; tests call it alone).
void SubInstallJobs();

}  // namespace socialbook
