#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "common/postcardlink/PostcardNotifier.h"

// The address book's side of the postcard link, served on the bus as class QLN6ADDRS: the
// postcard program's command codes 100-108 are its methods, and the record it asks for comes
// back in the reply. Codes for the postcard program go out as one-way calls.
namespace addressbook {

// What the link needs of the windows.
class LinkHost
{
public:
    virtual ~LinkHost() = default;
    // First selected row of the record list, counted from 1; 0 when none.
    virtual int FirstSelectedRow() const = 0;
    // Makes row (from 1) current: the open card editor stores or keeps its record first; false
    // when the user cancelled.
    virtual bool MoveToRow(int row) = 0;
    // Shows the main window and closes it (the postcard program is closing).
    virtual void ShowAndClose() = 0;
    virtual void OpenFile(const QString& path) = 0;
    // The main window's place on the screen, and moving it there (shown normal first): the
    // postcard program puts its address side beside it. Answers nothing without a window.
    virtual QRect WindowRect() const { return {}; }
    virtual void MoveWindow(const QRect&) {}
    // Brings the main window to the front, shown normal when it was minimised: the postcard
    // program's 住所録 button when the address book already runs.
    virtual void ShowWindow() {}
};

class QlnLinkServer : public QObject
{
    Q_OBJECT

public:
    explicit QlnLinkServer(QObject* parent = nullptr);
    void setHost(LinkHost* host)
    {
        m_host = host;
        m_hostObject = dynamic_cast<QObject*>(host);
    }
    common::postcardlink::PostcardNotifier& notifier() { return m_notifier; }
    bool connected() const { return m_connected; }

public Q_SLOTS:
    int QLNCMD_CONNECT(int lParam);
    int QLNCMD_DISCONNECT(int lParam);
    // The record at the 0-based position of the list as shown, as hand-over bytes; an empty
    // record when there is none (GetRecordResult then answers -1).
    QByteArray QLNCMD_GETRECORD(int position);
    int GetRecordResult() const { return m_lastGetRecord; }
    int QLNCMD_GETCOUNT();
    int QLNCMD_GETCURRENT();
    int QLNCMD_SETCURRENT(int position);
    int QLNCMD_CLOSE();
    // Answers at once; the handed-over file opens right after the reply, so the second start
    // that asked does not wait for the opening (nor for a question it brings).
    int QLNCMD_LOADFILE();
    // The postcard program arranges its address side beside the address book's window.
    QRect WindowRect() const;
    int MoveWindow(int left, int top, int width, int height);
    // 1 when there is a window to bring to the front.
    int ShowWindow();

public:
    // The current record changed: 0 when the postcard program does not run, -8 when it is not
    // connected, 1 after the record went out with code 103.
    int OnRecordChanged();
    void PostRecordReload(int position);
    bool Post(int code, int lParam = 0);
    // At the end: 101, and 107 when the postcard program asked for the close.
    void Farewell(bool closeRequested);

private:
    LinkHost* m_host = nullptr;
    QPointer<QObject> m_hostObject;  // the host's window, when it is one: it may go first
    common::postcardlink::PostcardNotifier m_notifier;
    bool m_connected = false;
    int m_lastGetRecord = 0;
};

}  // namespace addressbook
