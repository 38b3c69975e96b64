#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform::jet;

TEST(Engine, Placeholder) { SUCCEED(); }
