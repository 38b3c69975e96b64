// datasetup: the run command's data root set-up (scripts/prepare-data.sh), through the suite's
// data root layer.
//   datasetup prepare INSTALL_SHARE DATA_ROOT [--move-from OLD_ROOT]
// With --move-from, a data root the account used before (its private one) is moved whole into
// DATA_ROOT first, when it holds files and DATA_ROOT holds none. Then DATA_ROOT is laid out
// from the install's templates (INSTALL_SHARE: the install's share/lumora6) and the account's
// registry store names both. The whole set-up holds DATA_ROOT's lock, so two members' first
// runs at once do not both move into it. Exit 0 when the data root is ready, 1 (the reason on
// the error output) when not; nothing is recorded then.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "platform/dataroot/DataRoot.h"
#include "setuphelpers/datasetup/DataSetup.h"

namespace {

void say(FILE* to, const QString& line)
{
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

int refuse(const QString& why)
{
    say(stderr, QStringLiteral("datasetup: ") + why);
    const QString notice = platform::dataroot::takeNotice();
    if (!notice.isEmpty()) say(stderr, notice);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool shape =
        args.size() == 3 || (args.size() == 5 && args.at(3) == QLatin1String("--move-from"));
    if (!shape || args.value(0) != QLatin1String("prepare")) {
        say(stderr, QStringLiteral(
                        "usage: datasetup prepare INSTALL_SHARE DATA_ROOT [--move-from OLD_ROOT]"));
        return 2;
    }
    const QString share = args.at(1);
    const QString root = args.at(2);
    const QString old = args.value(4);
    const int lock =
        ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
        return refuse(QStringLiteral("no folder at ") + root);

    namespace setup = setuphelpers::DataSetup;
    QString why;
    if (!old.isEmpty()) {
        switch (setup::moveRoot(old, root, &why)) {
            case setup::Move::Moved:
                say(stdout,
                    QStringLiteral("Moved the family's data from %1 into the household's data "
                                   "root %2: %3")
                        .arg(old, root, why));
                break;
            case setup::Move::Kept:
                say(stdout,
                    QStringLiteral("%1 holds data of this account's own; the household's data "
                                   "root %2 holds the family's and is used: %1 is left as it "
                                   "is")
                        .arg(old, root));
                break;
            case setup::Move::Failed:
                return refuse(QStringLiteral("the family's data stays in %1, not moved into %2: %3")
                                  .arg(old, root, why));
            case setup::Move::Nothing:
                break;
        }
    }
    if (!setup::layOut(share, root, &why)) return refuse(why);
    if (!setup::record(share, root))
        return refuse(QStringLiteral("cannot write the registry store"));
    const QString notice = platform::dataroot::takeNotice();
    if (!notice.isEmpty()) say(stderr, notice);
    return 0;
}
