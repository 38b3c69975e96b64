/*
 * Runs an external program on a PDF and turns its HTML output into a Document that can be searched
 * by word. read() waits for the program, then scans the output in one pass, filling pages and
 * words in the order the tags come. A failed run or unreadable output throws nothing: ok stays
 * false and error holds the reason, so callers test ok first.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

// Reads a printed PDF back with poppler's pdftotext -bbox: the size of each page and every
// word with its box, in points from the page's top-left corner.
namespace pdftext {

struct Word
{
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int page = 0;  // 0-based
};

struct PageSize
{
    double width = 0, height = 0;
};

struct Document
{
    bool ok = false;
    QString error;
    std::vector<PageSize> pages;
    std::vector<Word> words;

    // Matches one whole word exactly and returns the first in output order; a negative page
    // searches all pages. The pointer points into words, so it is valid only while this Document
    // lives and words is unchanged.
    const Word* find(const QString& text, int page = -1) const
    {
        for (const Word& word : words)
            if (word.text == text && (page < 0 || word.page == page)) return &word;
        return nullptr;
    }
};

inline Document read(const QString& pdfPath)
{
    Document document;
    const QString out = pdfPath + QStringLiteral(".bbox.html");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdfPath, out});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        document.error = QStringLiteral("pdftotext failed: ") +
                         QString::fromLocal8Bit(process.readAllStandardError());
        return document;
    }
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) {
        document.error = QStringLiteral("no pdftotext output");
        return document;
    }
    const QString html = QString::fromUtf8(file.readAll());
    // Groups 1 and 2 are filled only by a page tag, 3 to 7 only by a word, so group 1 tells them
    // apart.
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                       "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" "
                       "yMax=\"([0-9.-]+)\">([^<]*)</word>"));
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const auto match = it.next();
        if (!match.captured(1).isEmpty()) {
            document.pages.push_back({match.captured(1).toDouble(), match.captured(2).toDouble()});
            continue;
        }
        Word word;
        word.xMin = match.captured(3).toDouble();
        word.yMin = match.captured(4).toDouble();
        word.xMax = match.captured(5).toDouble();
        word.yMax = match.captured(6).toDouble();
        word.text = match.captured(7)
                        .replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // A page's tag comes before its words: after the second page tag, size 2 gives page 1.
        word.page = int(document.pages.size()) - 1;
        document.words.push_back(word);
    }
    document.ok = true;
    return document;
}

// An inch is 72 points or 25.4 mm, so 210 mm is about 595.3 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

}  // namespace pdftext
