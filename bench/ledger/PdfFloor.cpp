// The least a printing job can be on this machine: a process that links Qt's GUI library only,
// makes the application object and writes one A4 page of Japanese text to a PDF file through
// Qt's own writer, then leaves. bench_ledger_job times it beside the ledger job, so the job's
// figure can be read against what any Qt program pays to print at all.
//
// Usage: bench_ledger_pdf_floor_run PDF
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv)
{
    if (argc != 2) return 1;
    QGuiApplication app(argc, argv);
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    writer.setResolution(600);
    QPainter painter(&writer);
    if (!painter.isActive()) return 1;
    QFont font(QStringLiteral("ＭＳ 明朝"));
    font.setPointSize(9);
    painter.setFont(font);
    for (int row = 0; row < 30; ++row)
        painter.drawText(
            400, 600 + row * 160,
            QStringLiteral("食費　住居費　水道光熱費　%1月　１２３，４５６円").arg(row % 12 + 1));
    return painter.end() ? 0 : 1;
}
