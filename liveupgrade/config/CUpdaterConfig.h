#pragma once

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace liveupgrade {

class CUpdaterLog;

struct CProductInfo
{
    QString osver, ostype, updatever, prodver, prodtype, prodname, path, id;
};

// One wizard step: a page ("dialog") or a numbered function ("function").
struct CCommandDef
{
    QMap<QString, QString> m_Params;
    int m_Visible = 0;
    int m_DlgNo = 0;
    int m_FuncNo = 0;
    QString m_Type;
    QString m_Id;

    // A Parameter is absent, or present with a text that may be empty.
    bool GetCommandParameter(const QString& name, QString& value) const;
    QString Param(const QString& name) const { return m_Params.value(name); }
};

// Which command follows event `m_CmdNo` while `m_Now` is current.
struct CActionDef
{
    QString m_Next;
    int m_CmdNo = 0;
    QString m_Now;
    QString m_Id;
};

using CommandTable = QHash<QString, std::shared_ptr<CCommandDef>>;
using ActionTable = QHash<QString, std::shared_ptr<CActionDef>>;

// A run mode. An alias shares the tables of the entry it refers to.
struct CConfigEntry
{
    QString m_NoDialog;
    int m_IsAlias = 0;
    QString m_Default;
    QString m_WindowMode;
    QString m_InitCmd;
    QString m_CancelCmd;
    QString m_Mode;
    std::shared_ptr<CommandTable> m_CmdDefineTbl;
    std::shared_ptr<ActionTable> m_CmdActionTbl;
};

// The configuration file "liveupgrade.xconf" in memory.
class CUpdaterConfig
{
public:
    explicit CUpdaterConfig(CUpdaterLog* log = nullptr) : m_Log(log) {}

    void SetLog(CUpdaterLog* log) { m_Log = log; }
    // True when the file is usable; failures are logged at FATAL.
    bool Load(const QString& path);

    QString GetDefaultMode() const { return m_DefaultMode; }
    QString GetRegPath() const { return m_RegPath; }
    CConfigEntry* FindEntry(const QString& mode) const;
    const CProductInfo* GetProduct(int index) const;
    int ListModes(QStringList& modes) const;
    void AddCommand(CConfigEntry* entry, std::shared_ptr<CCommandDef> command);
    void AddAction(CConfigEntry* entry, std::shared_ptr<CActionDef> action);
    // Held while the running entry's tables are walked or extended: an update's setup adds a
    // page to them from its own thread while the wizard may be looking up its next step.
    QMutex& TablesLock() const { return m_TablesLock; }
    QString ConfFile() const { return m_ConfFile; }

    QString m_DefaultMode;
    QString m_RegPath;
    QHash<QString, std::shared_ptr<CConfigEntry>> m_ModeTbl;
    QVector<CProductInfo> m_ProductTbl;
    QString m_ConfFile;

private:
    CUpdaterLog* m_Log;
    mutable QMutex m_TablesLock;
};

}  // namespace liveupgrade
