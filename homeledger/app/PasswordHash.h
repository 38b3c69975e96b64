#pragma once

#include "common/db/PasswordHash.h"

// The ledger's passwords use the suite's one hash (common/db/PasswordHash.h).
namespace homeledger::PasswordHash {

using common::PasswordHash::FncHashPassword;
using common::PasswordHash::FncIsHashed;
using common::PasswordHash::FncVerifyPassword;

}  // namespace homeledger::PasswordHash
