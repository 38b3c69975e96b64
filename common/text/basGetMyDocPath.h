#pragma once

#include <QString>

class QWidget;

namespace common::basGetMyDocPath {

// The user's documents folder (no "/" added), or "" when the desktop names none.
QString FncGetMyDocPath(QWidget* window = nullptr);

}  // namespace common::basGetMyDocPath
