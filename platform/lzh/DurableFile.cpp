/*
 * Reports a copy or rename as done only after the syncs that follow it succeed, and calls step()
 * ahead of each block write and rename for an installed hook.
 */
#include "platform/lzh/DurableFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <QFileInfo>

#include "platform/recovery/RecoveryRecord.h"

namespace platform::lzh {
namespace {

StepHook& hookSlot()
{
    static StepHook hook;
    return hook;
}

QString folderOf(const QString& path)
{
    // QFileInfo puts "/a/b/" in "/a/b"; without the slash the answer is "/a". A lone "/" is kept.
    QString p = path;
    while (p.endsWith(u'/') && p.size() > 1) p.chop(1);
    return QFileInfo(p).path();
}

}  // namespace

void setStepHook(StepHook hook) { hookSlot() = std::move(hook); }

void step(const char* what)
{
    if (hookSlot()) hookSlot()(what);
}

// fsync covers only what flush() has already handed to the kernel.
bool syncFile(QFile& file) { return file.flush() && ::fsync(file.handle()) == 0; }

bool renameDurable(const QString& from, const QString& to)
{
    step("rename");
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    const QString target = folderOf(to);
    bool ok = platform::recovery::syncFolder(target);
    // The call stands before && so that it runs even if the first sync failed.
    if (folderOf(from) != target) ok = platform::recovery::syncFolder(folderOf(from)) && ok;
    return ok;
}

bool copyDurable(const QString& source, const QString& target)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly)) return false;
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Opening has already truncated any older target, so a failed copy removes the partial file.
    const auto fail = [&] {
        out.close();
        QFile::remove(target);
        return false;
    };
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(block.data(), block.size());
        if (n < 0) return fail();
        if (n == 0) break;
        step("write");
        if (out.write(block.constData(), n) != n) return fail();
    }
    if (!syncFile(out)) return fail();
    out.close();
    return true;
}

}  // namespace platform::lzh
