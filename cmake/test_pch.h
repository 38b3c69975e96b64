#pragma once
// The tests' precompiled header: the libraries' Qt classes plus GoogleTest, built without
// optimisation like the test programs themselves. GoogleMock stays out (a test that uses its
// matchers includes it), and so does QtTest: it reads a definition that differs from one test
// folder to the next, which would void the header.
#include <gtest/gtest.h>

#include "cmake/pch.h"
