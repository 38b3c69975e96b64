/*
 * Prepares changed database files in temporary folders beside the live ones and exchanges them as
 * a group, with a way back until the caller accepts the result. A caller stages files with
 * stageData or stageBook, works on the copies, marks the ones to take over, then calls swapIn and
 * finally keep. Destroying the object without keep gives up the swaps and removes a book folder
 * made on the way. One object handles the database of a single book.
 */
#include "socialbook/takeover/OtukiaiStage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>

#include "common/cards/basMDBIoOrb.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace socialbook::takeover {
namespace {

QString newStage(const QString& folder)
{
    QTemporaryDir dir(folder + QStringLiteral(".stage-XXXXXX"));
    if (!dir.isValid()) return QString();
    // The QTemporaryDir ends with this function and would take its folder along, so from here the
    // stage has to be removed by other means.
    dir.setAutoRemove(false);
    return platform::paths::withSlash(dir.path());
}

// The data path must already end in a slash: "/d/" and 2 give "/d/Address2/".
QString bookFolder(const QString& data, int32_t cd)
{
    return data + QStringLiteral("Address") + QString::number(cd) + QLatin1Char('/');
}

// The live bytes or the template into stage + file; a copy is whole or absent.
bool fill(const QString& stage, const QString& live, const QString& file,
          const QString& templateFolder, bool fromLive, int16_t kind)
{
    // Through the layer: the copy is written beside the target and renamed into place whole;
    // a link, a FIFO or a device at either name is kept and told.
    namespace dr = platform::dataroot;
    const QString target = stage + file;
    // A copy from an earlier staging goes first, so staging the same file twice starts over.
    if (!dr::removeFile(target)) return false;
    // A failed copy of a live file is reported, not replaced by the template; the template serves
    // when it is asked for or no regular live file exists.
    if (fromLive && dr::kindOf(live) == dr::Kind::File) return dr::copyFile(live, target);
    return common::cards::basMDBIoOrb::FncDBFileCheck(kind, templateFolder, stage, file);
}

void touchMarker(const QString& live)
{
    QFile marker;
    // Append mode creates a missing marker and leaves the content of an existing one alone. A
    // marker that cannot be opened is passed over.
    if (platform::dataroot::openFile(marker, common::cards::basMDBIoOrb::FncPreName(live),
                                     QIODevice::WriteOnly | QIODevice::Append))
        marker.close();
}

// Removed without leaving the tree; a link, a FIFO or a device in it is kept and told.
bool removeTree(const QString& folder) { return platform::dataroot::removeTree(folder); }

}  // namespace

OtukiaiStage::OtukiaiStage(const QString& dataFolder)
    : m_data(platform::paths::withSlash(platform::paths::resolve(dataFolder)))
{
}

OtukiaiStage::~OtukiaiStage()
{
    if (m_kept) return;
    // The swaps go before the folder, because the book's stage lies inside the book's folder.
    m_dataSwap.reset();
    m_bookSwap.reset();
    if (m_bookFolderMade) removeTree(bookFolder(m_data, m_book));
}

// The stage is made on first need and shared by later calls. After a failure m_dataStage is still
// empty, so the next call tries again.
QString OtukiaiStage::dataStage()
{
    if (m_dataStage.isEmpty()) {
        if (!platform::dataroot::makeFolder(m_data)) return QString();
        m_dataStage = newStage(m_data);
        if (m_dataStage.isEmpty()) return QString();
        m_dataSwap = std::make_unique<common::cards::StagedSwap>(m_dataStage);
    }
    return m_dataStage;
}

QString OtukiaiStage::stageData(const QString& file, const QString& templateFolder, bool fromLive)
{
    const QString stage = dataStage();
    if (stage.isEmpty()) return QString();
    const QString live = platform::paths::resolve(m_data + file);
    return fill(stage, live, file, templateFolder, fromLive, 0) ? stage : QString();
}

QString OtukiaiStage::stageBook(int32_t cd, const QString& templateFolder, bool fromLive)
{
    // Zero means no book chosen yet. After stageBook for book 2, a call for book 3 returns an
    // empty string.
    if (m_book != 0 && m_book != cd) return QString();
    const QString folder = platform::paths::resolve(bookFolder(m_data, cd));
    if (m_bookStage.isEmpty()) {
        if (platform::dataroot::kindOf(folder) != platform::dataroot::Kind::Folder) {
            if (!platform::dataroot::makeFolder(folder)) return QString();
            // Set only when the folder was missing, so the destructor cannot remove a book that
            // was there before.
            m_bookFolderMade = true;
        }
        // Noted before the stage is made: if that fails, the destructor still knows which new
        // folder to remove.
        m_book = cd;
        m_bookStage = newStage(platform::paths::withSlash(folder));
        if (m_bookStage.isEmpty()) return QString();
        m_bookSwap = std::make_unique<common::cards::StagedSwap>(m_bookStage);
    }
    const QString live = platform::paths::resolve(platform::paths::withSlash(folder) +
                                                  QStringLiteral("Address.mdb"));
    return fill(m_bookStage, live, QStringLiteral("Address.mdb"), templateFolder, fromLive, 101)
               ? m_bookStage
               : QString();
}

// Marking a file twice has no further effect. The data stage must exist by swapIn, which uses
// m_dataSwap directly.
void OtukiaiStage::markData(const QString& file)
{
    if (!m_dataMarked.contains(file)) m_dataMarked << file;
}

void OtukiaiStage::markBook(int32_t cd)
{
    if (cd == m_book) m_bookMarked = true;
}

// Only notes the wish; the folders are moved in swapIn, after the staged files are in place.
void OtukiaiStage::dropOtherBooks(int32_t keepCd)
{
    m_dropOthers = true;
    m_keepCd = keepCd;
}

// Goes book, data files, other books, and a failure in a later step undoes the earlier ones in
// reverse. After a success, a further call returns false.
bool OtukiaiStage::swapIn()
{
    if (m_swapped) return false;
    if (m_bookMarked) {
        const QString folder =
            platform::paths::withSlash(platform::paths::resolve(bookFolder(m_data, m_book)));
        m_bookSwap->add(m_bookStage + QStringLiteral("Address.mdb"),
                        folder + QStringLiteral("Address.mdb"));
        if (!m_bookSwap->swapIn()) return false;
    }
    if (!m_dataMarked.isEmpty()) {
        for (const QString& file : m_dataMarked)
            m_dataSwap->add(m_dataStage + file, platform::paths::resolve(m_data + file));
        if (!m_dataSwap->swapIn()) {
            if (m_bookMarked) m_bookSwap->undo();
            return false;
        }
    }
    if (m_dropOthers) {
        // The other books are moved aside in one rename each; any that cannot go brings the
        // ones moved and the swapped files back.
        const QString data = platform::paths::withSlash(m_data);
        const QString keepName = QStringLiteral("Address") + QString::number(m_keepCd);
        // Called for its effect too: when no data file was staged, this makes the stage that
        // receives the moved folders.
        bool ok = !dataStage().isEmpty();
        for (const QString& sub :
             platform::dataroot::names(data, platform::dataroot::Kind::Folder)) {
            if (!ok) break;
            // Whole names are compared, so keeping book 2 spares Address2 but moves Address1 and
            // Address20.
            if (!sub.startsWith(QStringLiteral("Address"), Qt::CaseInsensitive) ||
                sub.compare(keepName, Qt::CaseInsensitive) == 0)
                continue;
            const QString to = m_dataStage + QStringLiteral("gone-") + sub;
            if (!platform::dataroot::rename(data + sub, to)) {
                ok = false;
                break;
            }
            // Noted only after the rename succeeded, so the way back covers just the folders that
            // moved.
            m_gone.append({data + sub, to});
        }
        if (!ok) {
            for (const auto& [from, to] : m_gone) platform::dataroot::rename(to, from);
            m_gone.clear();
            if (!m_dataMarked.isEmpty()) m_dataSwap->undo();
            if (m_bookMarked) m_bookSwap->undo();
            return false;
        }
    }
    m_swapped = true;
    return true;
}

// Does nothing until swapIn has succeeded. Afterwards it ends the way back, and m_kept stops the
// destructor from removing a newly made book folder.
void OtukiaiStage::keep()
{
    if (!m_swapped) return;
    if (m_bookMarked)
        touchMarker(
            platform::paths::withSlash(platform::paths::resolve(bookFolder(m_data, m_book))) +
            QStringLiteral("Address.mdb"));
    for (const QString& file : m_dataMarked) touchMarker(platform::paths::resolve(m_data + file));
    if (m_bookSwap) m_bookSwap->finish();
    if (m_dataSwap) m_dataSwap->finish();
    m_kept = true;
}

}  // namespace socialbook::takeover
