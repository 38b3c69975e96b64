#include "suiteutil/data/basDataInit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cstdio>

#include "platform/paths/Paths.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basFileControl.h"

Q_LOGGING_CATEGORY(lcDataInit, "suite.suiteutil.init")

namespace suiteutil::basDataInit {
namespace {

const QString kAsidePrefix = QStringLiteral("OldData-");

bool stays(const QString& name)
{
    return name.compare(QStringLiteral("Def"), Qt::CaseInsensitive) == 0 ||
           name.compare(QStringLiteral("Manual"), Qt::CaseInsensitive) == 0 ||
           name.startsWith(kAsidePrefix);
}

QStringList topEntries(const QString& root)
{
    return QDir(root).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool removeTree(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) return QFile::remove(path);
    return QDir(path).removeRecursively();
}

}  // namespace

bool FncHoldsDataSet()
{
    const QString registry = utility().ComFolder() + QStringLiteral("Family.mdb");
    if (!platform::paths::fileExists(registry)) return false;
    const QString templ = utility().DataRoot + QStringLiteral("Def/Comdef/Family.mdb");
    if (!platform::paths::fileExists(templ)) return true;
    QFile a(platform::paths::resolve(registry));
    QFile b(platform::paths::resolve(templ));
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return true;
    if (a.size() != b.size()) return true;
    while (!a.atEnd()) {
        if (a.read(1 << 16) != b.read(1 << 16)) return true;
    }
    return false;
}

DataInit::DataInit(const QDateTime& now) : m_now(now) {}

DataInit::~DataInit() = default;

bool DataInit::move(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        qCWarning(lcDataInit) << "cannot rename" << from << "to" << to;
        return false;
    }
    return true;
}

bool DataInit::FncPutAside()
{
    m_root = platform::paths::resolve(utility().DataRoot);
    if (m_root.isEmpty() || !m_root.startsWith(u'/') || QDir::cleanPath(m_root) == u'/')
        return false;
    m_topBefore = topEntries(m_root);
    QString name = kAsidePrefix + m_now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 2; QFileInfo::exists(m_root + name); ++n)
        name = kAsidePrefix + m_now.toString(QStringLiteral("yyyyMMdd-hhmmss")) + u'-' +
               QString::number(n);
    m_aside = m_root + name + u'/';
    if (!QDir().mkdir(m_aside)) {
        m_aside.clear();
        return false;
    }
    for (const QString& entry : m_topBefore) {
        const QFileInfo info(m_root + entry);
        if (!info.isDir() || info.isSymLink() || stays(entry)) continue;
        if (!move(m_root + entry, m_aside + entry)) {
            FncRestore();
            return false;
        }
        m_movedTop << entry;
    }
    basFileControl::DeleteOptions keep;
    keep.keepZip = keep.keepLzh = keep.keepCsv = true;
    for (const QString& top : m_movedTop) {
        QDirIterator it(m_aside + top, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext()) files << it.next();
        for (const QString& file : files) {
            if (!basFileControl::FncKeptByFlags(file, keep)) continue;
            const QString back = m_root + file.mid(m_aside.size());
            if (!QDir().mkpath(QFileInfo(back).path()) || !move(file, back)) {
                FncRestore();
                return false;
            }
            m_kept.append({file, back});
        }
    }
    m_done = true;
    return true;
}

bool DataInit::FncRestore()
{
    if (m_aside.isEmpty()) return true;
    bool ok = true;
    for (auto it = m_kept.crbegin(); it != m_kept.crend(); ++it) {
        if (!move(it->to, it->from)) ok = false;
    }
    m_kept.clear();
    // Whatever the data root gained since is the new data set: it goes.
    const QString asideName = m_aside.mid(m_root.size()).chopped(1);
    for (const QString& entry : topEntries(m_root)) {
        if (entry == asideName || (m_topBefore.contains(entry) && !m_movedTop.contains(entry)))
            continue;
        if (!removeTree(m_root + entry)) ok = false;
    }
    for (const QString& entry : m_movedTop) {
        if (!move(m_aside + entry, m_root + entry)) ok = false;
    }
    m_movedTop.clear();
    if (ok) {
        QDir().rmdir(m_aside);
        m_aside.clear();
    }
    m_done = false;
    return ok;
}

}  // namespace suiteutil::basDataInit
