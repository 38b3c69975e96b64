/*
 * Checks that passwords are stored as salted hashes and that older plain entries still verify.
 */
#include <gtest/gtest.h>

#include "homeledger/app/PasswordHash.h"

namespace homeledger {
namespace {

TEST(PasswordHash, VerifiesTheSamePasswordOnly)
{
    const QString stored = PasswordHash::FncHashPassword("ab12");
    EXPECT_TRUE(PasswordHash::FncIsHashed(stored));
    EXPECT_FALSE(stored.contains("ab12"));
    EXPECT_TRUE(PasswordHash::FncVerifyPassword("ab12", stored));
    EXPECT_TRUE(PasswordHash::FncVerifyPassword(" ab12 ", stored));
    EXPECT_FALSE(PasswordHash::FncVerifyPassword("AB12", stored));
    EXPECT_FALSE(PasswordHash::FncVerifyPassword("ab1", stored));
    // The same password hashes differently each time, so a stored value can be checked only
    // through FncVerifyPassword, not by comparing two hashes.
    EXPECT_NE(PasswordHash::FncHashPassword("ab12"), stored);  // salted
}

TEST(PasswordHash, OlderPlainPasswordsCompareTrimmedAndByCase)
{
    EXPECT_TRUE(PasswordHash::FncVerifyPassword("ab12", " ab12 "));
    EXPECT_FALSE(PasswordHash::FncVerifyPassword("Ab12", "ab12"));
    // The hash prefix with unreadable fields is refused.
    EXPECT_FALSE(PasswordHash::FncVerifyPassword("ab12", "$pbkdf2-sha256$x$y$z"));
}

}  // namespace
}  // namespace homeledger
