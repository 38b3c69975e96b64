#pragma once
// The Qt classes of the widget-free libraries (platform layers, databases, data modules),
// precompiled once. Only Qt Core: a library built with this header that includes a widget
// header does not compile, and it links no widget library.
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
