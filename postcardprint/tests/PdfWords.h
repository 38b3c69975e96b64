/*
 * Lets a test check where words land on a page by running pdftotext on the PDF and reading its
 * markup into one flat list.
 */
#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace postcardprint::test {

struct PdfWord
{
    int page;
    QString text;
    double x, y;
};

// Every word of the PDF with its page (from 1) and centre, in points, as pdftotext reads it.
inline QList<PdfWord> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // If the program cannot be started, nothing is read and the list comes back empty.
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> out;
    int page = 0;
    static const QRegularExpression token(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A word belongs to the last page tag before it, so pages without words still count.
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        // Edges 100 and 140 give the centre 120.
        out.push_back({page, m.captured(5),
                       (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                       (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2});
    }
    return out;
}

}  // namespace postcardprint::test
