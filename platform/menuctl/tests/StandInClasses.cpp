/*
 * Plays the two applications: the Test* members act as the user, and m_calls records what the menu
 * control asked for. MainShow opens a window, and closing it, whether by the user, an end check or
 * a hand-over, emits the class's end event. The state lives as long as the object, so a fresh
 * record needs a fresh process.
 */
#include "StandInClasses.h"

#include <unistd.h>

#include <QCoreApplication>

QString StandInBase::TestCalls() { return m_calls.join(QLatin1Char(';')); }

void StandInBase::TestRefuseEnd(bool pRefuse) { m_refuseEnd = pRefuse; }

qint32 StandInBase::TestProcessId() { return qint32(QCoreApplication::applicationPid()); }

void StandInBase::TestDieInMainShow() { m_dieInMainShow = true; }

void StandInBase::showWindow(const QString& name)
{
    // Replaces a window still open, so two MainShow calls lead to one end event.
    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(name);
    m_window->show();
}

bool StandInBase::closeWindow()
{
    if (!m_window) return false;
    m_window.reset();
    return true;
}

bool clsKakeibo::FncEndCheck(qint16 pNo)
{
    m_calls << QStringLiteral("FncEndCheck(%1)").arg(pNo);
    if (m_refuseEnd) return false;
    // The end event goes out before the true answer does.
    TestUserCloses();
    return true;
}

void clsKakeibo::MainShow()
{
    m_calls << QStringLiteral("MainShow()");
    if (m_dieInMainShow) ::_exit(1);
    showWindow(QStringLiteral("frmMain"));
}

void clsKakeibo::TestUserCloses()
{
    // A second close finds no window and emits nothing.
    if (closeWindow()) Q_EMIT KakeiboEnd(true, QString());
}

bool clsOtukiai::FncEndCheck(qint16 pNo)
{
    m_calls << QStringLiteral("FncEndCheck(%1)").arg(pNo);
    if (m_refuseEnd) return false;
    TestUserCloses();
    return true;
}

void clsOtukiai::MainShow(const QString& pCommand)
{
    m_calls << QStringLiteral("MainShow(%1)").arg(pCommand);
    showWindow(QStringLiteral("frmList"));
    if (pCommand == QLatin1String("17")) {
        // The hand-over has to go out before the end event.
        Q_EMIT QuillStart2(QStringLiteral("/data/orbwide.csv"));
        unload();
    }
}

void clsOtukiai::TestUserCloses() { unload(); }

void clsOtukiai::TestHandOver(const QString& pCsvName)
{
    Q_EMIT QuillStart(pCsvName);
    unload();
}

void clsOtukiai::unload()
{
    if (closeWindow()) Q_EMIT OtukiaiEnd(true, QString());
}
