#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

// Stand-ins for two applications' public classes, with the members the menu control uses,
// and a few Test* members by which a test plays the user (closing the window, handing
// addresses to the postcard program, refusing to close) and reads what the class received.

class StandInBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public Q_SLOTS:
    QString TestCalls();
    void TestRefuseEnd(bool pRefuse);
    qint32 TestProcessId();
    // The next MainShow ends the process at once, without an answer (a crash, a kill).
    void TestDieInMainShow();

protected:
    void showWindow(const QString& name);
    bool closeWindow();  // true when a window was open
    QStringList m_calls;
    bool m_refuseEnd = false;
    bool m_dieInMainShow = false;
    std::unique_ptr<QWidget> m_window;
};

// Household accounts: MainShow takes no command.
class clsKakeibo : public StandInBase
{
    Q_OBJECT

public:
    using StandInBase::StandInBase;

public Q_SLOTS:
    bool FncEndCheck(qint16 pNo);
    void MainShow();
    void TestUserCloses();

Q_SIGNALS:
    void KakeiboEnd(bool pSuccess, const QString& pCommand);
    void ConvertEnd(bool pSuccess, const QString& pCommand);
};

// Social book: MainShow takes the command; "17" hands every card to the postcard program
// and ends inside the call.
class clsOtukiai : public StandInBase
{
    Q_OBJECT

public:
    using StandInBase::StandInBase;

public Q_SLOTS:
    bool FncEndCheck(qint16 pNo);
    void MainShow(const QString& pCommand);
    void TestUserCloses();
    void TestHandOver(const QString& pCsvName);

Q_SIGNALS:
    void OtukiaiEnd(bool pSuccess, const QString& pCommand);
    void QuillStart(const QString& pCsvName);
    void QuillStart2(const QString& pCsvName);

private:
    void unload();
};
