#pragma once

#include <QDateTime>
#include <QString>

// The initialisation of a data root that already holds a data set, before the initial data
// set is copied again. Nothing is deleted: every sub-folder of the data root but "Def/",
// "Manual/" and earlier put-aside folders is renamed into one dated folder of the data root
// ("OldData-yyyyMMdd-hhmmss/"), and the ZIP, LZH and CSV files of those folders are put back
// where they lay (with their folders). Loose files of the data root stay.
namespace suiteutil::basDataInit {

// Whether the data root holds a family's data set: a family registry in the common folder that
// is not byte for byte the registry template of the data root's "Def/Comdef/" (a registry the
// data preparation copied and no program wrote holds nothing of the family's; the initial
// data set never overwrites a file, so leaving such a root in place loses nothing).
bool FncHoldsDataSet();

class DataInit
{
public:
    // now names the dated folder.
    explicit DataInit(const QDateTime& now = QDateTime::currentDateTime());
    ~DataInit();

    // Puts the data set aside. False when any rename fails; everything is then back.
    bool FncPutAside();
    // Puts everything back as it was before FncPutAside, removing what was created in the
    // data root since (the copied initial data set). Safe to call more than once.
    bool FncRestore();
    // The dated folder (empty when nothing was put aside).
    QString asideFolder() const { return m_aside; }

private:
    struct Move
    {
        QString from;
        QString to;
    };
    bool move(const QString& from, const QString& to);

    QDateTime m_now;
    QString m_root;
    QString m_aside;
    QStringList m_topBefore;  // top-level entries of the data root before the put-aside
    QStringList m_movedTop;   // names of the folders put aside
    QList<Move> m_kept;       // ZIP, LZH and CSV files put back
    bool m_done = false;
};

}  // namespace suiteutil::basDataInit
