#pragma once

#include <cstdint>

// A family member's default settings of the daily log.
namespace suiteutil::basFamily {

// Gives member kazokuCd the default diary and health rows and folders in the organizer folder
// of utility(). Always 0; a settings database that does not open leaves that part out.
int16_t FncAddFamilySettings(int32_t& kazokuCd);

}  // namespace suiteutil::basFamily
