#pragma once

#include <QMutex>
#include <QString>

namespace liveupgrade {

// The levelled log: a line is written when its level is at most the threshold. Every line
// opens, appends to and closes the file, so nothing is lost when the process dies and two
// updater processes can share one day's file.
class CLevelLog
{
public:
    enum Level { FATAL = 1, ERROR = 2, WARNG = 3, INFOM = 4, TRACE = 5, DEBUG = 6 };

    CLevelLog() = default;
    virtual ~CLevelLog() = default;

    virtual QString FileName() const;
    virtual QString Name() const { return m_Name; }
    virtual void SetName(const QString& name) { m_Name = name; }
    virtual void SetThreshold(int level) { m_Threshold = level; }
    virtual bool IsEnabled(int level) const { return level <= m_Threshold; }
    virtual QString LevelName(int level) const;
    virtual QString NumberText(int number) const;
    virtual QString TimeStamp() const;
    virtual QString FormatLine(const QString& name, int level, int number,
                               const QString& message) const;

    void Fatal(const QString& m) { Put(FATAL, m); }
    void Error(const QString& m) { Put(ERROR, m); }
    void Warng(const QString& m) { Put(WARNG, m); }
    void Infom(const QString& m) { Put(INFOM, m); }
    void Trace(const QString& m) { Put(TRACE, m); }
    void Debug(const QString& m) { Put(DEBUG, m); }
    void Put(int level, const QString& message);

    QString LastFilePath() const;

protected:
    // Writes one finished line; retries a busy file for about ten seconds, then drops it.
    void Write(const QByteArray& line);

    mutable QMutex m_Lock;
    QString m_Name;
    int m_Threshold = 4;
    QString m_LastPath;
};

// The updater's log: a file per day, "OnlineUpdater<yyyymmdd>.log", in a folder of its own under
// the temporary folder; all six levels are written; the three newest files survive a start.
class CUpdaterLog : public CLevelLog
{
public:
    CUpdaterLog() { m_Threshold = 6; }

    QString FileName() const override;
    QString FormatLine(const QString& name, int level, int number,
                       const QString& message) const override;

    // Sets the folder (under the given temporary folder, default the system's), creates it and
    // removes old files.
    void Open(const QString& tempFolder = QString());
    QString Folder() const { return m_Folder; }

    static void SortPaths(QStringList& paths, bool descending);

private:
    void CreateFolder();
    void RemoveOldFiles();

    QString m_Folder;
};

}  // namespace liveupgrade
