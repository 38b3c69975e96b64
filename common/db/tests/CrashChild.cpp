// Writes batches of rows, each batch in one transaction over one or two files, and reports
// every committed batch on standard output, until it is killed.
//   db_crash_child FOLDER FIRST_BATCH ROWS TWO_FILES

#include <QCoreApplication>
#include <cstdio>

#include "common/db/clsDBIO.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 5) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int first = atoi(argv[2]);
    const int rows = atoi(argv[3]);
    const bool two = atoi(argv[4]) != 0;
    common::clsDBIO a, b;
    if (!a.DbOpenWt(folder, "crash.mdb")) return 3;
    if (two && !b.DbOpenWt(folder, "crash2.mdb")) return 3;
    const QString payload(40, QChar(u'記'));
    for (int batch = first;; ++batch) {
        if (!a.DBBeginTrans()) return 4;
        for (int i = 0; i < rows; ++i) {
            const QString values = QStringLiteral("%1, %2, '%3'").arg(batch).arg(i).arg(payload);
            if (!a.DbInsert("t", values)) return 5;
            if (two && !b.DbInsert("t", values)) return 5;
        }
        if (!a.DBCommitTrans()) return 6;
        std::printf("C %d\n", batch);
        std::fflush(stdout);
    }
}
