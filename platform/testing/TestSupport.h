#pragma once

#include <QString>

namespace platform::testing {

// A folder under the test run's temporary root that is removed when the program ends.
// Each call gives a new, empty folder ending with "/".
QString makeTempFolder(const QString& hint = QString());

// Where a test keeps pictures and PDFs worth looking at after the run (created on demand).
QString artifactFolder();

}  // namespace platform::testing
