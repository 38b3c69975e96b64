#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "common/cards/StagedSwap.h"

// Where a job that replaces the social book's files (the take-over of older data, the CSV
// import) builds them: beside the live files, in hidden stage folders of the data folder
// (for "SetAdd.mdb", "Okurimon.mdb", "Itadakim.mdb") and of the book's folder (for its
// "Address.mdb"), so that every move is a rename. Nothing live is written while the job
// builds. swapIn() puts every marked file in place at once, and, when asked, takes the other
// books' folders away; any failure there puts every live file back as it was, byte for byte.
// A stage that is destroyed without keep() leaves the live files as they are and removes what
// the job made (the stage folders, a book folder it had to create).
namespace socialbook::takeover {

class OtukiaiStage
{
public:
    explicit OtukiaiStage(const QString& dataFolder);
    ~OtukiaiStage();
    OtukiaiStage(const OtukiaiStage&) = delete;
    OtukiaiStage& operator=(const OtukiaiStage&) = delete;

    // Puts a working copy of a data-folder file in its stage: the live file's bytes (fromLive
    // and the file exists) or its template; answers the copy's folder (empty on failure). The
    // copy replaces the live file only once marked.
    QString stageData(const QString& file, const QString& templateFolder, bool fromLive);
    // The same for book cd's "Address.mdb" (its folder is made when missing).
    QString stageBook(int32_t cd, const QString& templateFolder, bool fromLive);
    void markData(const QString& file);
    void markBook(int32_t cd);
    // When the swap stands, every other book folder of the data folder goes.
    void dropOtherBooks(int32_t keepCd);

    // The caller has closed every connection to the staged copies. false: every live file as
    // it was.
    bool swapIn();
    // The swap stands: each replaced file gets its change marker (so the end-of-run backup
    // takes it), and the stage folders and the dropped books go.
    void keep();

private:
    QString dataStage();
    QString m_data;
    QString m_dataStage;
    std::unique_ptr<common::cards::StagedSwap> m_dataSwap;
    QList<QString> m_dataMarked;
    int32_t m_book = 0;
    QString m_bookStage;
    bool m_bookFolderMade = false;
    bool m_bookMarked = false;
    std::unique_ptr<common::cards::StagedSwap> m_bookSwap;
    bool m_dropOthers = false;
    int32_t m_keepCd = 0;
    QList<QPair<QString, QString>> m_gone;  // (book folder, where it was moved)
    bool m_swapped = false;
    bool m_kept = false;
};

}  // namespace socialbook::takeover
