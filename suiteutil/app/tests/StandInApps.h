#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The place of an application's public class on the tests' bus: each take-over call is
// recorded as "<class>:<text>" and ends as the test says, raising its end event before it
// returns as the real classes do.
class StandInApp : public QObject
{
    Q_OBJECT

public:
    StandInApp(QString className, QStringList* calls, QObject* parent = nullptr)
        : QObject(parent), m_class(std::move(className)), m_calls(calls)
    {
    }
    bool succeed = true;
    std::function<void(const QString&)> onCall;  // sees each take-over text while the call runs

public Q_SLOTS:
    void ConvertStart(const QString& pCommand)
    {
        *m_calls << m_class + u':' + pCommand;
        if (onCall) onCall(pCommand);
        emit ConvertEnd(succeed, QString());
    }
    void BackUpShow(const QString& pCommand)
    {
        *m_calls << m_class + QStringLiteral(":backup:") + pCommand;
        emit BackupEnd(succeed, QString());
    }

Q_SIGNALS:
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void BackupEnd(bool pSuccess, const QString& pCommand);

private:
    QString m_class;
    QStringList* m_calls;
};
