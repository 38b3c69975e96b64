#pragma once

#include <QProcessEnvironment>
#include <QString>

// The locale the tests start the suite's programs in.
namespace platform::testing {

// The locale a Japanese household's desktop runs (scripts/install-deps.sh generates it), in
// which the programs are tested; the tests' CTest environment sets it too.
inline QString familyLocale() { return QStringLiteral("ja_JP.UTF-8"); }

// Sets the locale of a program started with env as a desktop's login sets it, by LANG alone:
// what would override LANG for some of its parts (the locale's categories, fontconfig's
// language) is taken out.
inline void setLocale(QProcessEnvironment& env, const QString& name)
{
    for (const char* over : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME",
                             "LC_COLLATE", "LC_MONETARY", "LANGUAGE", "FC_LANG"})
        env.remove(QString::fromLatin1(over));
    env.insert(QStringLiteral("LANG"), name);
}

}  // namespace platform::testing
