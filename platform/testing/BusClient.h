#pragma once

#include <QString>
#include <QVariantList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/automation/ClassProxy.h"

namespace platform::testing {

// The events a public class raised, in the order they came: name and arguments.
using BusEvents = std::vector<std::pair<QString, QVariantList>>;

// Lets the programs the test's private bus starts from now on see the test's settings and data
// folders and its offscreen platform, so that they never touch the user's.
bool shareTestEnvironmentWithBus();

// Waits, up to `ms`, until program `app` no longer serves on the test's private bus. A program
// started by an earlier test keeps that test's environment until it ends on its own, so a test
// that needs its own settings waits for it first. False when it is still there.
bool waitUntilNotServing(const QString& app, int ms = 15000);

// A client of the public class `cls` of program `app` on the test's private bus, which starts
// the program (sharing the test's environment first). Every event the class raises is appended
// to `events`, which must outlive the client. Null, with the reason in `error`, when the class
// can't be reached.
std::unique_ptr<automation::ClassProxy> openRecordingProxy(const QString& app, const QString& cls,
                                                           BusEvents& events, QString* error);

}  // namespace platform::testing
