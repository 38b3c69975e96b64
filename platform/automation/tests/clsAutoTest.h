#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

// A small public class served by the test server: a method without work (the round trip),
// a job that reports through an event before it returns, a method that waits for "the user"
// in a nested loop, and a window that keeps the process alive while shown.
class clsAutoTest : public QObject
{
    Q_OBJECT

public:
    explicit clsAutoTest(QObject* parent = nullptr);
    ~clsAutoTest() override;

public Q_SLOTS:
    void Ping();
    qint32 Add(qint32 a, qint32 b);
    // Raises Progress(1), Progress(2) and then JobEnd with success unless the command is
    // "fail"; returns nothing itself.
    void RunJob(const QString& pCommand);
    // Waits until Answer() is called (by any client), then raises UserAnswered.
    void WaitForUser();
    void Answer(bool pOk);
    // Refuses (False) while WaitForUser waits, as a window refuses to close under a modal box.
    bool FncEndCheck(qint16 pNo);
    qint32 ProcessId();
    QString Environment(const QString& pName);
    void ShowWindow();
    void CloseWindow();

Q_SIGNALS:
    void Progress(qint32 pStep);
    void JobEnd(bool pSuccess, const QString& pCommand);
    void UserAnswered(bool pSuccess);
    void WindowClosed();

private:
    QEventLoop* m_wait = nullptr;
    bool m_answer = false;
    std::unique_ptr<QWidget> m_window;
};
