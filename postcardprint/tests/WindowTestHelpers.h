#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPdfWriter>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "PdfWords.h"
#include "postcardprint/app/AddressBookLink.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/CHeadView.h"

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

// The address book as a stand-in: running or not as `runs` says, and nothing started where
// the program would start it.
inline void standInBook(AddressBookLink& link, bool runs)
{
    link.isRunning = [runs] { return runs; };
    link.startProcess = [](const QString&, const QStringList&, const QString&) { return true; };
}

// The records a new address-side layout gets: `count` records named by ListedRecords.
inline std::function<std::unique_ptr<CsvDataBase>()> namedRecords(int count)
{
    return [count] {
        auto records = std::make_unique<ListedRecords>();
        records->records = ListedRecords::Named(count);
        return records;
    };
}

// The address side's print command prints into the writer, at 600 dpi, where it would ask for
// a printer. The writer outlives the printing; printChooser() = nullptr undoes it.
inline void printAddressSideInto(QPdfWriter& writer)
{
    writer.setResolution(600);
    CHeadView::printChooser() = [&writer](geometry::PrintRequest&, PrintTarget& target) {
        target = {&writer, 600, {}};
        return true;
    };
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
