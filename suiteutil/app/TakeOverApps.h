#pragma once

#include <QString>

// The take-over's calls into the applications' public classes on the session bus. A call
// starts the application when it does not run, waits as utility().OleTimeout says (0: as long
// as the application works) and answers the success flag of the end event the class raised
// before its reply; false when the application cannot be reached.
namespace suiteutil::TakeOverApps {

// The application's name as the take-over's steps show it ("家計簿" for "homeledger").
QString FncCaption(const QString& deliverable);

bool FncCall(const QString& deliverable, const QString& className, const QString& method,
             const QString& text);

}  // namespace suiteutil::TakeOverApps
