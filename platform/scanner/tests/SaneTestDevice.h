#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "platform/testing/TestSupport.h"

// Points the SANE library of this test program at a configuration that loads only its test
// backend, so every machine has the same one scanner, "test:0".
namespace sanetest {

inline void useTestDevice()
{
    static const QString folder = [] {
        const QString dir = platform::testing::makeTempFolder(QStringLiteral("sane"));
        QFile dll(dir + QStringLiteral("dll.conf"));
        if (dll.open(QIODevice::WriteOnly)) dll.write("test\n");
        QFile test(dir + QStringLiteral("test.conf"));
        if (test.open(QIODevice::WriteOnly)) test.write("number_of_devices 1\n");
        return dir;
    }();
    qputenv("SANE_CONFIG_DIR", QDir::toNativeSeparators(folder).toLocal8Bit());
}

}  // namespace sanetest
