#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

namespace infopanel {

// What the panel needs of the suite's menu control: it starts an application by code with the
// last sub-command as its command text, and reports ends and postcard hand-overs.
class MenuControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The sub-command of the next start.
    virtual void setSubCommand(uint8_t subCommand) = 0;
    // Starts application 0-6; 99 asks every running application to end. True when started.
    virtual bool start(uint8_t code) = 0;

    // Why the last start answered false: the application is not installed (nothing on the
    // bus can start it), the session bus cannot be reached (so whether it is installed cannot
    // be known), or it is installed and did not start.
    enum class Failure { None, NotInstalled, NoBus, CannotStart };
    virtual Failure lastFailure() const { return Failure::CannotStart; }

Q_SIGNALS:
    void CloseActiveX(uint8_t code);
    void OpenHagaki(const QString& csv);
    void OpenHagaki2(const QString& csv);
};

}  // namespace infopanel
