#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// The records of the older versions' social files turned into the social book's records:
// "add" (versions 1-3) and "addmain" (4-5) into the card's main row (and, for "add", its home
// and work addresses), "add2" (3) and "addsub1"/"addsub2" (4-5) into the addresses and the web
// row, "kankei" into a family member, "otu" into a gift. Fields the layout does not name keep
// what the records held. A strict number that holds none (a gift's number or date, a member's
// event date or flag, the birthday era flag of "add") throws common::cards::OldFieldError.
namespace socialbook::takeover::basDBCovOtukiai {

// The older record files of the address cards by version and file number (0, 2, 3, 5);
// empty when the version has none.
QString FncAddressFileName(int16_t version, int fileNumber);

// kind: 1 home, 2 work (for "addsub1" only). number: the card's number for the address and
// web rows (and the member's card).
void SubAddMainConv(const std::vector<uint8_t>& record, int16_t version, int32_t number);
void SubAdd2Conv(const std::vector<uint8_t>& record, int32_t number);
void SubAddSub1Conv(const std::vector<uint8_t>& record, int32_t number, int16_t kind);
void SubAddSub2Conv(const std::vector<uint8_t>& record, int32_t number);
void SubKankeiConv(const std::vector<uint8_t>& record, int32_t number);
void SubGiftRecConv(const std::vector<uint8_t>& record);

// The text rule: CP932, cut before the first NUL, blanks removed at both ends.
QString FncFieldText(std::span<const uint8_t> field);

}  // namespace socialbook::takeover::basDBCovOtukiai
