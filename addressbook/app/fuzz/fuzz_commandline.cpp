// Fuzz target of the command lines the address book and the postcard program start each other
// with: any bytes as the arguments (separated by NUL bytes, each read as UTF-8). Each program's
// reading is held against its rules written here for the property: a switch is recognised by
// its own letters only, and every file the reading takes is one argument taken whole, never
// part of one, never two, never one that is not there.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "addressbook/app/AddressbookStart.h"
#include "platform/testing/FuzzSupport.h"
#include "postcardprint/app/Lane2Start.h"

namespace {

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

QString shown(const QStringList& args) { return u'[' + args.join(QStringLiteral("] [")) + u']'; }

void checkAddressBook(const QStringList& args)
{
    const addressbook::StartCommand c = addressbook::ParseCommandLine(args);
    const QString first = args.value(0);
    const bool lane = !args.isEmpty() && (same(first, "/LANE6") || same(first, "/ORBWIDE6"));
    const QString joined = args.join(u' ');
    const bool debug = !args.isEmpty() && (same(joined, "-DEBUG") || same(joined, "/DEBUG"));
    // "DEBUG" anywhere in the characters 2-6 of the first argument.
    const bool debugAsked = !args.isEmpty() && first.size() >= 6 && same(first.mid(1, 5), "DEBUG");
    if (c.debug != debug)
        platform::testing::failProperty("the address book's debug switch", shown(args));
    if (c.accepted != (lane || debugAsked))
        platform::testing::failProperty("the address book took another switch", shown(args));
    const QString file = lane && args.size() >= 2 ? args[1] : QString();
    if (c.file != file)
        platform::testing::failProperty(
            "the address book's file is not the argument after its switch",
            shown(args) + QStringLiteral(" -> ") + c.file);
}

void checkPostcard(const QStringList& args)
{
    using postcardprint::Lane2Command;
    const Lane2Command c = postcardprint::ParseLane2Command(args);
    if (c.arguments != args)
        platform::testing::failProperty("the arguments are not kept whole", shown(args));
    const QString first = args.value(0);
    Lane2Command::Switch kind = Lane2Command::Switch::None;
    if (!args.isEmpty() && same(first.left(6), "/LANE6"))
        kind = Lane2Command::Switch::Lane6;
    else if (!args.isEmpty() && same(first.left(9), "/ORBWIDE6"))
        kind = Lane2Command::Switch::Orbwide6;
    if (c.kind != kind)
        platform::testing::failProperty("the postcard program took another switch", shown(args));
    const bool none = kind == Lane2Command::Switch::None;
    const bool handBack = !none && first[1] == u'L';
    if (c.handBack != handBack)
        platform::testing::failProperty("the hand-back is not the switch's", shown(args));
    const auto fileAt = [&](int i) {
        return !none && i < args.size() && !same(args[i], "/G") ? args[i] : QString();
    };
    if (c.handOverFile != fileAt(1))
        platform::testing::failProperty("the hand-over file is not the argument after the switch",
                                        shown(args) + QStringLiteral(" -> ") + c.handOverFile);
    const QString layout = kind == Lane2Command::Switch::Orbwide6 ? fileAt(2) : QString();
    if (c.postcardFile != layout)
        platform::testing::failProperty("the layout is not the third argument",
                                        shown(args) + QStringLiteral(" -> ") + c.postcardFile);
    // "/G" as an argument of its own after the switch, with at least one argument after it.
    QStringList option;
    for (int i = 1; !none && i + 1 < args.size() && option.isEmpty(); ++i)
        if (same(args[i], "/G")) option = args.mid(i);
    if (c.addressFileOption != option)
        platform::testing::failProperty(
            "the address-file option is not the arguments from /G",
            shown(args) + QStringLiteral(" -> ") + shown(c.addressFileOption));
    if (postcardprint::FindAddressFileOption(args) != [&] {
            for (int i = 1; i + 1 < args.size(); ++i)
                if (same(args[i], "/G")) return args.mid(i);
            return QStringList();
        }())
        platform::testing::failProperty("the address-file option of any command line", shown(args));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList args;
    if (size > 0) {
        for (const QByteArray& a :
             QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
            args << QString::fromUtf8(a);
    }
    checkAddressBook(args);
    checkPostcard(args);
    return 0;
}
