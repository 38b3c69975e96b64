#pragma once

#include <QString>
#include <stdexcept>

namespace platform::printer {

// Thrown by a print target that refuses a step: a member it does not offer, a value it does
// not accept, a device that is not there. Callers that draw step by step catch it per step.
class TargetError : public std::runtime_error
{
public:
    explicit TargetError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

}  // namespace platform::printer
