/*
 * Swaps the database and dates of the year before the open one into the global state for the
 * lifetime of an object. The constructor saves the start globals before anything can change them,
 * opens the file, and derives the year's period from its own start record. It may stop early at
 * several points, and the destructor can undo each of those states.
 */
#include "homeledger/totals/PreviousYear.h"

#include <QDate>
#include <QFileInfo>
#include <utility>

#include "common/db/clsDBIO.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOStart.h"
#include "platform/vb/Vb.h"

namespace homeledger {

PreviousYear::PreviousYear()
{
    KakeiState& k = kakei();
    m_keptStart = k.StartRec;
    m_keptYear = k.NendoYear;
    m_keptMonth = k.NendoStartMonth;
    m_keptDay = k.NendoStartDay;
    m_keptFr = k.NendoFrDate;
    m_keptTo = k.NendoToDate;
    const QString file = basFileIO::FncKakeiDataFileName(int16_t(k.CurDataYear - 1));
    auto previous = std::make_unique<common::clsDBIO>();
    // Leaving here happens before the exchange, so the open year's connection is still in place
    // and m_opened stays false, which tells the destructor not to touch it.
    if (!QFileInfo::exists(k.KakeiFolder + file) || !previous->DbOpen(k.KakeiFolder, file)) return;
    m_opened = true;
    m_kept = std::exchange(k.DbKakeiData, std::move(previous));
    const int16_t h = k.DbKakeiData->RcOpen("SELECT *", "FROM " + basIOStart::kTable, QString());
    if (h <= 0) return;
    // Overwrites the global StartRec, which is read just below.
    basIOStart::SubStartFirst(h);
    k.DbKakeiData->RcClose(h);
    const QDate first = platform::vb::fromYmd(k.StartRec.StartDate);
    if (!first.isValid()) return;
    m_start = k.StartRec.StartDate;
    k.NendoYear = int16_t(first.year());
    k.NendoStartMonth = int16_t(first.month());
    k.NendoStartDay = int16_t(first.day());
    k.NendoFrDate = m_start;
    k.NendoToDate = basKikan::FncNendoLastDay(m_start);
    basKikan::SubKikanFromStart(m_months);
    basKikan::SubMakeKikan(m_start, m_months);
}

PreviousYear::~PreviousYear()
{
    KakeiState& k = kakei();
    if (m_opened) {
        k.DbKakeiData->DbClose();
        k.DbKakeiData = std::move(m_kept);
    }
    k.StartRec = m_keptStart;
    k.NendoYear = m_keptYear;
    k.NendoStartMonth = m_keptMonth;
    k.NendoStartDay = m_keptDay;
    k.NendoFrDate = m_keptFr;
    k.NendoToDate = m_keptTo;
}

}  // namespace homeledger
