#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>

namespace postcardprint::test {

// Runs the action on the next modal dialog that opens (offscreen there is no other way to
// reach a dialog that exec() is showing).
// It looks every 10 ms for up to a minute of the clock: on a loaded machine a dialog can take
// longer than a count of looks would allow, and one given up on would wait for ever.
inline void onNextDialog(std::function<void(QDialog*)> action,
                         QDeadlineTimer until = QDeadlineTimer(60000))
{
    QTimer::singleShot(10, [action, until] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            action(d);
            return;
        }
        if (!until.hasExpired()) onNextDialog(action, until);
    });
}

// Takes the files the desktop's viewer would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

struct PdfWord
{
    int page;
    QString text;
    double x, y;
};

inline QList<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> out;
    int page = 0;
    static const QRegularExpression token(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        out.push_back({page, m.captured(5),
                       (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                       (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2});
    }
    return out;
}

// The characters of a page top to bottom, then right to left by column: a name written down
// its column reads whole.
inline QString pageCharacters(QList<PdfWord> words, int page)
{
    words.erase(std::remove_if(words.begin(), words.end(),
                               [page](const PdfWord& w) { return w.page != page; }),
                words.end());
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.x - b.x) > 4 ? a.x > b.x : a.y < b.y;
    });
    QString text;
    for (const auto& w : words) text += w.text;
    return text;
}

}  // namespace postcardprint::test
