#include "common/db/clsDBIO.h"
#include <gtest/gtest.h>
TEST(ClsDbio, Placeholder) { SUCCEED(); }
