#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// An application's public class on the tests' bus, for the jobs the backup window hands over:
// each call is recorded as "<class>:<method>:<text>", the test may look at the files while the
// call runs, and the end event is raised before the call returns, as the real classes do.
class AppStandIn : public QObject
{
    Q_OBJECT

public:
    AppStandIn(QString className, QStringList* calls)
        : m_class(std::move(className)), m_calls(calls)
    {
    }
    bool succeed = true;
    std::function<void(const QString&)> onCall;

public Q_SLOTS:
    void BackUpShow(const QString& pCommand)
    {
        record(QStringLiteral("backup"), pCommand);
        emit BackupEnd(succeed, QString());
    }
    void CsvConvertStart(const QString& pCommand)
    {
        record(QStringLiteral("csv"), pCommand);
        emit CsvConvertEnd(succeed, QString());
    }

Q_SIGNALS:
    void BackupEnd(bool pSuccess, const QString& pCommand);
    void CsvConvertEnd(bool pSuccess, const QString& pCommand);

private:
    void record(const QString& method, const QString& command)
    {
        *m_calls << m_class + u':' + method + u':' + command;
        if (onCall) onCall(command);
    }

    QString m_class;
    QStringList* m_calls;
};
