/*
 * Carries one card read from opening the reader to closing it and packs the outcome into a
 * ReadResult. FncReadCard() goes through open, poll and block reads and stops at the first step
 * that fails. FncReadCardAsync() runs that function on a detached thread and waits for it; the two
 * threads meet in a Shared record guarded by its mutex.
 */
#include "platform/felica/FelicaReadJob.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::felica {

ReadResult FncReadCard(const ReadRequest& request)
{
    ReadResult result;
    QString why;
    bool noLibrary = false;
    std::unique_ptr<FelicaReader> reader = FncOpenReader(request.readerSetting, &why, &noLibrary);
    if (!reader) {
        result.status = noLibrary ? ReadStatus::NoLibrary : ReadStatus::NoReader;
        result.message = why;
        return result;
    }
    result.reader = reader->kind();
    if (!reader->poll(request.systemCode, result.idm)) {
        reader->close();
        result.status = ReadStatus::NoCard;
        return result;
    }
    for (const ServiceRead& s : request.services) {
        std::vector<Block> blocks;
        if (!reader->readBlocks(result.idm, s.serviceCode, s.blockCount, blocks)) {
            reader->close();
            result.status = ReadStatus::ReadFailed;
            // Services read before the failing one are dropped as well, so blocks is never half
            // filled.
            result.blocks.clear();
            result.message =
                QStringLiteral("reading service %1 failed").arg(s.serviceCode, 4, 16, QChar(u'0'));
            return result;
        }
        result.blocks.push_back(std::move(blocks));
    }
    reader->close();
    result.status = ReadStatus::Ok;
    return result;
}

ReadResult FncReadCardAsync(const ReadRequest& request, int timeoutMs)
{
    struct Shared
    {
        std::mutex mutex;
        bool done = false;
        ReadResult result;
    };
    // Both threads own the record and request is captured by value, so a worker that outlives the
    // wait still has valid memory to read and write.
    auto shared = std::make_shared<Shared>();
    std::thread([shared, request] {
        ReadResult r = FncReadCard(request);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(r);
        shared->done = true;
    }).detach();

    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->done) return shared->result;
        }
        // Tested after done, so a result that is already there is returned even when the time is
        // up.
        if (deadline.hasExpired()) break;
        // The window stays drawn and its time-out stays honoured while the reader works.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    ReadResult late;
    late.status = ReadStatus::TimedOut;
    late.message = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
    return late;
}

}  // namespace platform::felica
