/*
 * Answers calls either by return value or by signal. WaitForUser and Answer work together through
 * m_wait, which is set while the nested loop runs, and FncEndCheck reads it before it closes the
 * window.
 */
#include "clsAutoTest.h"

#include <QCoreApplication>

clsAutoTest::clsAutoTest(QObject* parent) : QObject(parent) {}

clsAutoTest::~clsAutoTest() = default;

void clsAutoTest::Ping() {}

qint32 clsAutoTest::Add(qint32 a, qint32 b) { return a + b; }

void clsAutoTest::RunJob(const QString& pCommand)
{
    Q_EMIT Progress(1);
    Q_EMIT Progress(2);
    Q_EMIT JobEnd(pCommand != QLatin1String("fail"), QString());
}

void clsAutoTest::WaitForUser()
{
    QEventLoop loop;
    m_wait = &loop;
    loop.exec();
    // Cleared before the signal, so a slot connected directly to UserAnswered can already have
    // FncEndCheck succeed.
    m_wait = nullptr;
    Q_EMIT UserAnswered(m_answer);
}

void clsAutoTest::Answer(bool pOk)
{
    m_answer = pOk;
    if (m_wait) m_wait->quit();
}

bool clsAutoTest::FncEndCheck(qint16 pNo)
{
    Q_UNUSED(pNo);
    if (m_wait) return false;
    CloseWindow();
    return true;
}

qint32 clsAutoTest::ProcessId() { return qint32(QCoreApplication::applicationPid()); }

QString clsAutoTest::Environment(const QString& pName)
{
    return qEnvironmentVariable(pName.toLocal8Bit().constData());
}

void clsAutoTest::ShowWindow()
{
    if (!m_window) m_window = std::make_unique<QWidget>();
    m_window->setObjectName(QStringLiteral("frmAutoTest"));
    m_window->show();
}

void clsAutoTest::CloseWindow()
{
    if (!m_window) return;
    // The window is gone before WindowClosed is raised; a repeated call returns above and raises
    // nothing.
    m_window.reset();
    Q_EMIT WindowClosed();
}
