#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include "common/print/PrintMessage.h"

namespace bench {

// Printing to a PDF file ends with a notice that a person reads and closes. A benchmark takes
// the notices instead of waiting for a click, and a case whose document was not written
// reports that as its error instead of a time.
class PdfNotices
{
public:
    PdfNotices()
    {
        common::setPrintMessageBox([this](const QString& text, int, const QString&, bool) {
            if (text.startsWith(common::printedToPdfText(QString())))
                ++m_written;
            else if (m_problem.isEmpty())
                m_problem = text.toUtf8();
            return common::kMsgOk;
        });
    }
    ~PdfNotices() { common::setPrintMessageBox({}); }
    PdfNotices(const PdfNotices&) = delete;
    PdfNotices& operator=(const PdfNotices&) = delete;

    // After the timed loop: an error for the case unless every document was written.
    void check(benchmark::State& state) const
    {
        if (!m_problem.isEmpty())
            state.SkipWithError(m_problem.constData());
        else if (m_written == 0)
            state.SkipWithError("no PDF file was written");
    }

private:
    int m_written = 0;
    QByteArray m_problem;
};

}  // namespace bench
