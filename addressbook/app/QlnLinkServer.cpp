/*
 * Answers the postcard program's calls from the shared store and the host window, and sends
 * notices back through m_notifier. Positions on the link count from 0 and the host's rows from 1,
 * so they are shifted by one where they meet. The host may be missing, and calls that need it then
 * answer with a fallback value.
 */
#include "addressbook/app/QlnLinkServer.h"

#include <QTimer>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basLink.h"

namespace addressbook {

using namespace common::postcardlink;

QlnLinkServer::QlnLinkServer(QObject* parent) : QObject(parent) {}

int QlnLinkServer::QLNCMD_CONNECT(int)
{
    m_connected = true;
    return 0;
}

int QlnLinkServer::QLNCMD_DISCONNECT(int)
{
    m_connected = false;
    return 0;
}

QByteArray QlnLinkServer::QLNCMD_GETRECORD(int position)
{
    QByteArray bytes;
    // The reply has room for the bytes only, so the result is kept for GetRecordResult until the
    // next request replaces it.
    m_lastGetRecord = WriteRecordForIndex(abk().store, position, bytes);
    return bytes;
}

int QlnLinkServer::QLNCMD_GETCOUNT() { return abk().store.VisibleCount(); }

// With no row selected the host's 0 becomes -1, the same answer as without a host.
int QlnLinkServer::QLNCMD_GETCURRENT() { return m_host ? m_host->FirstSelectedRow() - 1 : -1; }

int QlnLinkServer::QLNCMD_SETCURRENT(int position)
{
    if (!m_host) return -1;
    return m_host->MoveToRow(position + 1) ? 0 : -1;
}

int QlnLinkServer::QLNCMD_CLOSE()
{
    // Set before the host is called, so the flag already stands when the closing begins.
    abk().closeRequested = true;
    if (m_host) m_host->ShowAndClose();
    return 0;
}

int QlnLinkServer::QLNCMD_LOADFILE()
{
    const QString path = ReadHandedOverFile();
    // Remembers whether the host was a living QObject when the call came. If it is destroyed
    // before the timer fires, m_hostObject turns null and the file is not opened; a host that is
    // no QObject passes without this test.
    const bool window = !m_hostObject.isNull();
    QTimer::singleShot(0, this, [this, path, window] {
        if (m_host && (!window || m_hostObject)) m_host->OpenFile(path);
    });
    return 1;
}

QRect QlnLinkServer::WindowRect() const { return m_host ? m_host->WindowRect() : QRect(); }

int QlnLinkServer::MoveWindow(int left, int top, int width, int height)
{
    if (!m_host || width < 1 || height < 1) return 0;
    m_host->MoveWindow(QRect(left, top, width, height));
    return 1;
}

int QlnLinkServer::ShowWindow()
{
    if (!m_host) return 0;
    m_host->ShowWindow();
    return 1;
}

bool QlnLinkServer::Post(int code, int lParam) { return m_notifier.post(code, lParam); }

int QlnLinkServer::OnRecordChanged()
{
    if (!m_notifier.postcardRunning()) return 0;
    if (!m_connected) return -8;
    // Without a host or a selection this is -1, and the message still goes out with that position.
    const int position = (m_host ? m_host->FirstSelectedRow() : 0) - 1;
    QByteArray bytes;
    WriteRecordForIndex(abk().store, position, bytes);
    m_notifier.post(common::postcardlink::QLNCMD_RECORDCHANGED, position, bytes);
    return 1;
}

void QlnLinkServer::PostRecordReload(int position)
{
    m_notifier.post(common::postcardlink::QLNCMD_RELOAD, position);
}

void QlnLinkServer::Farewell(bool closeRequested)
{
    m_notifier.post(common::postcardlink::QLNCMD_DISCONNECT, 0);
    m_connected = false;
    if (closeRequested) m_notifier.post(common::postcardlink::QLNCMD_CLOSE, 0);
}

}  // namespace addressbook
