/*
 * Picks the sound file for a card read and plays it: the installed file if present, else a
 * generated WAVE kept in the cache folder. A player set through SubSetPlayer takes the place of
 * the desktop's.
 */
#include "homeledger/felica/FelicaSound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

#include "homeledger/data/KakeiState.h"
#include "platform/ui/Sound.h"

namespace homeledger::FelicaSound {

namespace {

std::function<void(const QString&)>& player()
{
    static std::function<void(const QString&)> p;
    return p;
}

}  // namespace

QByteArray FncWaveData()
{
    const int rate = 22050;
    QByteArray pcm;
    // Three short rising notes (E6, G#6, B6), each fading out.
    const double notes[] = {1318.5, 1661.2, 1975.5};
    for (double f : notes) {
        const int count = rate * 12 / 100;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / rate;
            // The second factor climbs from 0 to 1 in the first 2.5 ms (t * 400), so a note starts
            // without a click; the decay has it at about 12 percent after its 0.12 s.
            const double envelope = std::exp(-18.0 * t) * std::min(1.0, t * 400.0);
            const auto v = int16_t(8000 * envelope * std::sin(2 * M_PI * f * t));
            pcm.append(char(v & 0xFF));
            pcm.append(char((v >> 8) & 0xFF));
        }
    }
    QByteArray wav;
    const auto u32 = [&](uint32_t v) {
        for (int k = 0; k < 4; ++k) wav.append(char((v >> (8 * k)) & 0xFF));
    };
    const auto u16 = [&](uint16_t v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // The RIFF size leaves out its own 8 bytes: 36 is 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header. With 3 notes of 2646 samples the field holds 15912.
    u32(uint32_t(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(uint32_t(pcm.size()));
    wav.append(pcm);
    return wav;
}

QString FncSoundFile()
{
    const QString installed = kakei().AppPath + QStringLiteral("res/Felica.wav");
    if (!kakei().AppPath.isEmpty() && QFileInfo::exists(installed)) return installed;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return QString();
    const QString made = folder + QStringLiteral("/Felica.wav");
    const QByteArray data = FncWaveData();
    // A missing file has size 0, so it is made, as is one cut short by a failed write.
    if (QFileInfo(made).size() == data.size()) return made;
    QFile f(made);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        return QString();
    return made;
}

void SubPlaySound()
{
    const QString file = FncSoundFile();
    if (file.isEmpty()) return;
    if (player()) {
        player()(file);
        return;
    }
    // The same way the panel plays its start chime.
    platform::ui::PlaySoundFile(file);
}

void SubSetPlayer(std::function<void(const QString& file)> p) { player() = std::move(p); }

}  // namespace homeledger::FelicaSound
