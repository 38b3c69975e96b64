#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace platform::testing {

// A folder under the test run's temporary root that is removed when the program ends.
// Each call gives a new, empty folder ending with "/".
QString makeTempFolder(const QString& hint = QString());

// Plants at path a symbolic link to a file of another folder (as a member sharing the data
// root could) and gives that file's path; linkedFileIntact() says whether its bytes survived a
// write at path, and isPlainFile() whether path now holds a regular file, not a link.
QString plantLinkElsewhere(const QString& path);
bool linkedFileIntact(const QString& outside);
bool isPlainFile(const QString& path);

// Where a test keeps pictures and PDFs worth looking at after the run (created on demand);
// SUITE_ARTIFACT_DIR names another folder.
QString artifactFolder();

// Runs work with the address space held to what the process uses now plus spare bytes, then
// lifts the hold again (for a child that checks how a job meets memory running out). false,
// and work not run, when the hold cannot be set.
bool runWithMemoryLeft(int64_t spare, const std::function<void()>& work);

}  // namespace platform::testing
