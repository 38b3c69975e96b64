#pragma once

// The phases of a program's start, for the start benchmark (bench/startup). Inert unless
// $LUMORA6_START_TRACE names an existing folder: then each mark appends one line
// "<phase>\t<nanoseconds of CLOCK_BOOTTIME>\t<CPU nanoseconds of the process>" to
// "<folder>/<pid>.trace", so a benchmark in
// another process can place the phases against its own click. The first mark also writes
// "exec" (the process's start as the kernel counts it, in 10 ms ticks) and "loaded" (when the
// program's libraries were initialised, before main). A mark costs one write; nothing is ever
// read back, and a failed write is ignored.
namespace platform::starttrace {

bool enabled();
void mark(const char* phase);
// A mark whose name is phase followed by one blank and detail (a file name).
void mark(const char* phase, const char* detail);

}  // namespace platform::starttrace
