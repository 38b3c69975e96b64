#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// The ledger program's public class on the tests' bus: BackUpShow records its command, lets
// the test do the conversion's work, and raises ConvertEnd before it returns, as the real
// class does.
class LedgerStandIn : public QObject
{
    Q_OBJECT

public:
    std::function<bool(const QString&)> conversion;
    QStringList commands;

public Q_SLOTS:
    void BackUpShow(const QString& pCommand)
    {
        commands << pCommand;
        const bool ok = conversion ? conversion(pCommand) : false;
        emit ConvertEnd(ok, pCommand);
    }

    void MakeCsv(const QString& pCommand)
    {
        commands << QStringLiteral("csv:") + pCommand;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        csvCursor = cursor ? cursor->shape() : Qt::ArrowCursor;
        emit CsvEnd(csvSucceeds, pCommand);
    }

public:
    bool csvSucceeds = true;
    Qt::CursorShape csvCursor = Qt::ArrowCursor;  // the pointer while the year is written

Q_SIGNALS:
    void ConvertEnd(bool pSuccess, const QString& pCommand);
    void CsvEnd(bool pSuccess, const QString& pCommand);
};
