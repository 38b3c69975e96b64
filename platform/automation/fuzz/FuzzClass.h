#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The public class the fuzz target serves: each method keeps what it was given.
class FuzzClass : public QObject
{
    Q_OBJECT

public:
    QVariantList received;
    int calls = 0;

public Q_SLOTS:
    QString Echo(const QString& text)
    {
        ++calls;
        received = {text};
        return text;
    }
    qint32 Two(const QString& first, const QString& second)
    {
        ++calls;
        received = {first, second};
        return qint32(first.size() + second.size());
    }
    quint8 Byte(quint8 value)
    {
        ++calls;
        received = {value};
        return value;
    }
    qint16 Short(qint16 value)
    {
        ++calls;
        received = {value};
        return value;
    }
};
