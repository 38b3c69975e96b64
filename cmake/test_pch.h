#pragma once
// The tests' precompiled header: the libraries' Qt classes plus GoogleTest, built without
// optimisation like the test programs themselves. QtTest stays out: it reads a definition
// that differs from one test folder to the next, which would void the header.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cmake/pch.h"
