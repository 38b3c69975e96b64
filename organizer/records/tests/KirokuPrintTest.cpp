#include "organizer/records/tests/KirokuFixture.h"

namespace organizer::recordstest {
namespace {

TEST_F(Records, PrintPlaceholder) {}

}  // namespace
}  // namespace organizer::recordstest
