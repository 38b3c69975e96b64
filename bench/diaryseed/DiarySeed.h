#pragma once

// The data root a daily-log benchmark works on: the daily log's templates built into it, its
// own and the shared record folders made, and the daily log's state pointed at them.
#include <QDir>
#include <QString>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"

namespace bench::diaryseed {

// ROOT ends with a slash. The family the benchmark needs is set by its own hook afterwards.
inline void useDataRoot(const QString& root)
{
    QString error;
    dailylog::NikkaTemplates::buildNikkaTemplates(root, &error);
    QDir().mkpath(root + "orb");
    QDir().mkpath(root + "com");
    dailylog::resetNikka();
    auto& s = dailylog::nikka();
    s.DataRoot = root;
    s.OrbPath = QStringLiteral("orb/");
    s.ComPath = QStringLiteral("com/");
}

}  // namespace bench::diaryseed
