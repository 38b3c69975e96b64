#pragma once

// The look-and-fit check over an installed program's windows as they stand on the desktop:
// every window the program shows at a step of its road is measured by the program's own probe
// (its lookfit op, with the check's tables), pictured into the artifacts, and held against what
// the X server shows of the program: a top-level window the server shows for the program's
// process that the program does not count as shown (a frame left mapped by a window that hid
// itself) is a fault of its own.
#include <QElapsedTimer>
#include <QMap>
#include <QSet>

#include "tests/e2e/E2eHarness.h"
#include "tests/e2e/XSession.h"

namespace e2e {

// The windows the server shows for the probe's program that the program does not count as
// shown, one line each ("title" WxH+X+Y). A window just hidden may stay mapped a moment while
// the window manager catches up: a window is named only when it stays so for a few seconds.
inline QStringList unshownMappedWindows(const XSession& x, const Probe& probe)
{
    QStringList out;
    const auto look = [&] {
        out.clear();
        const QJsonObject answer = probe.call({{"op", "windows"}});
        const qint64 pid = answer.value("pid").toInteger();
        if (pid <= 0) return true;
        QSet<quint64> shown;
        for (const QJsonValue& w : answer.value("windows").toArray())
            shown << quint64(w.toObject().value("id").toInteger());
        for (const XWindow& w : x.mappedWindowsOf(pid)) {
            if (shown.contains(w.id)) continue;
            out << QStringLiteral("\"%1\" %2 %3x%4+%5+%6")
                       .arg(w.title, XSession::hex(w.id))
                       .arg(w.rect.width())
                       .arg(w.rect.height())
                       .arg(w.rect.x())
                       .arg(w.rect.y());
        }
        return out.isEmpty();
    };
    waitFor(look, 4);
    return out;
}

// What the check saw of one program: the windows reached (a window at each step of the road),
// the faults not in the tables, the faults the table of faults to mend names, and the windows
// no road reaches with the reason.
struct ProgramSeen
{
    QStringList reached;
    QStringList faults;
    QStringList known;
    QStringList unreached;
};

class DesktopLookFit
{
public:
    // The windows are checked against the desktop's screen, of that size.
    DesktopLookFit(const XSession& x, const QSize& screen)
        : m_x(x),
          m_size(screen),
          m_screen(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()))
    {
    }

    // Waits until what the program shows stands still: the same windows with the same texts,
    // their frames where the window system shows them, on three looks in a row a second apart
    // at the least. A busy window manager frames a window late, and the program then keeps it
    // in the work area: the family looks at it once it stands.
    static bool settle(const Probe& probe, int seconds = 20)
    {
        QString last;
        int same = 0;
        QElapsedTimer still;
        still.start();
        return waitFor(
            [&] {
                const QString now = probe.describe();
                if (now == last) {
                    ++same;
                } else {
                    same = 0;
                    still.restart();
                }
                last = now;
                return same >= 2 && still.elapsed() >= 1000;
            },
            seconds);
    }

    // Every window the program shows now, checked at the step of its road. `as` gives a
    // window's name in the check's tables where its object name is another; `texts` are texts
    // of the family's data each window must show whole; `modes` are, by window name, the
    // buttons that switch a window's graph between its modes: the window is looked at in each.
    void look(const Probe& probe, const QString& program, const QString& step,
              const QHash<QString, QString>& as = {}, const QStringList& texts = {},
              const QHash<QString, QStringList>& modes = {})
    {
        ProgramSeen& seen = m_seen[program];
        settle(probe);
        QJsonArray whole;
        for (const QString& t : texts) whole.append(t);
        for (const QJsonValue& v : probe.windows()) {
            const QJsonObject w = v.toObject();
            const qint64 id = w.value("id").toInteger();
            const QString name = w.value("name").toString().isEmpty() ? w.value("class").toString()
                                                                      : w.value("name").toString();
            const QString where = step + u' ' + name;
            if (id <= 0) {
                seen.faults << where + QStringLiteral(": shown without a window of its own");
                continue;
            }
            QJsonArray switches;
            for (const QString& m : modes.value(name)) switches.append(m);
            const QJsonObject report =
                probe.call({{"op", "lookfit"},
                            {"winid", id},
                            {"as", as.value(name, name)},
                            {"exemptions", kSource + "/tests/lookfit/exemptions.tsv"},
                            {"known", kSource + "/tests/lookfit/known-faults.tsv"},
                            {"screen", QJsonObject{{"w", m_size.width()}, {"h", m_size.height()}}},
                            {"texts", whole},
                            {"modes", switches}});
            if (!report.value("ok").toBool()) {
                // A window that went while it was looked at (a message that closes itself).
                if (report.value("error").toString().startsWith(QStringLiteral("not shown")))
                    continue;
                seen.faults << where + QStringLiteral(": not checked: ") +
                                   report.value("error").toString();
                continue;
            }
            seen.reached << QStringLiteral("%1 %2x%3")
                                .arg(where)
                                .arg(report.value("w").toInt())
                                .arg(report.value("h").toInt());
            const QString file = e2eArtifacts() + QStringLiteral("lookfit-%1-%2-%3-%4.png")
                                                      .arg(m_screen, program, step, name)
                                                      .replace(u' ', u'_');
            QFile::remove(file);
            if (!probe.ok({{"op", "grab"}, {"winid", id}, {"file", file}}))
                seen.faults << where + QStringLiteral(": no picture");
            for (const QJsonValue& k : report.value("known").toArray())
                seen.known << where + QStringLiteral(": ") + k.toString();
            for (const QJsonValue& f : report.value("faults").toArray()) {
                const QJsonObject o = f.toObject();
                seen.faults << QStringLiteral("%1: %2 %3: %4")
                                   .arg(where, o.value("kind").toString(),
                                        o.value("control").toString(),
                                        o.value("detail").toString());
            }
        }
        const QStringList ghosts = unshownMappedWindows(m_x, probe);
        if (!ghosts.isEmpty())
            m_x.picture(QStringLiteral("lookfit-%1-%2-%3-unshown").arg(m_screen, program, step));
        for (const QString& ghost : ghosts)
            seen.faults << step + QStringLiteral(
                                      ": Unshown the server shows the window %1, which "
                                      "the program does not count as shown (it shows %2)")
                                      .arg(ghost, shownWindows(probe));
    }

    // The windows the program counts as shown, as name "title" id.
    static QString shownWindows(const Probe& probe)
    {
        QStringList out;
        for (const QJsonValue& v : probe.windows()) {
            const QJsonObject w = v.toObject();
            out << QStringLiteral("%1 \"%2\" %3")
                       .arg(w.value("name").toString(), w.value("title").toString(),
                            XSession::hex(quint64(w.value("id").toInteger())));
        }
        return out.join(QStringLiteral(", "));
    }

    void unreached(const QString& program, const QString& window, const QString& why)
    {
        m_seen[program].unreached << window + QStringLiteral(": ") + why;
    }

    // Prints per program the windows reached and what was found; every fault fails the test.
    void report() const
    {
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it) {
            const ProgramSeen& s = it.value();
            std::printf("lookfit %s %s: %lld windows reached, %lld faults, %lld known\n",
                        qPrintable(m_screen), qPrintable(it.key()),
                        static_cast<long long>(s.reached.size()),
                        static_cast<long long>(s.faults.size()),
                        static_cast<long long>(s.known.size()));
            for (const QString& r : s.reached) std::printf("  reached %s\n", qPrintable(r));
            for (const QString& k : s.known) std::printf("  KNOWN %s\n", qPrintable(k));
            for (const QString& u : s.unreached) std::printf("  not reached %s\n", qPrintable(u));
            for (const QString& f : s.faults) std::printf("  FAULT %s\n", qPrintable(f));
            EXPECT_TRUE(s.faults.isEmpty()) << it.key().toStdString() << ": " << s.faults.size()
                                            << " faults the tables do not name:\n"
                                            << s.faults.join(u'\n').toStdString();
        }
        std::fflush(stdout);
    }

    const QMap<QString, ProgramSeen>& seen() const { return m_seen; }

private:
    const XSession& m_x;
    QSize m_size;
    QString m_screen;
    QMap<QString, ProgramSeen> m_seen;
};

}  // namespace e2e
