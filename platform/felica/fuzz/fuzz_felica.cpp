// Fuzz target of the FeliCa parsers. The first byte chooses what the rest is: 0 a block dump as
// a replay reads it, 1 a Polling answer, 2 a Read Without Encryption answer (the next byte the
// block count asked for), 3 a PC/SC reader's response. Properties: an accepted read answer
// holds exactly the blocks asked for; a Polling answer accepted gives the IDm it carries.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/felica/FelicaFrames.h"
#include "platform/felica/ReplayReader.h"
#include "platform/testing/FuzzSupport.h"

namespace frames = platform::felica::frames;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
        case 0: {
            platform::felica::ReplayReader reader(QStringLiteral("/nonexistent"));
            QString error;
            reader.parse(QString::fromUtf8(rest), &error);
            break;
        }
        case 1: {
            platform::felica::Idm idm{};
            if (frames::pollingAnswer(rest, idm)) {
                if (rest.size() < 10)
                    fuzzsupport::failProperty("a short Polling answer was accepted");
                if (std::memcmp(idm.data(), rest.constData() + 2, idm.size()) != 0)
                    fuzzsupport::failProperty("the IDm is not the answer's");
            }
            break;
        }
        case 2: {
            if (rest.isEmpty()) return 0;
            const int count = uint8_t(rest[0]) % 16;
            const QByteArray answer = rest.mid(1);
            platform::felica::Idm idm{};
            if (answer.size() >= 10) std::memcpy(idm.data(), answer.constData() + 2, idm.size());
            std::vector<platform::felica::Block> blocks;
            if (frames::readAnswer(answer, idm, count, blocks) && int(blocks.size()) != count)
                fuzzsupport::failProperty("an accepted read answer holds another number of blocks");
            break;
        }
        default: {
            QByteArray frame;
            frames::pcscAnswer(rest, frame);
            if (frame.size() > rest.size())
                fuzzsupport::failProperty("a frame larger than its response");
            break;
        }
    }
    return 0;
}
