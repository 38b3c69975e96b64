#pragma once
// What the main build's precompiled header gives every source of the readers.
#include <QtCore>
#include <QtGui>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
