#pragma once

#include <QDBusConnection>
#include <QString>

#include "postcardprint/document/CsvDataBase.h"

namespace postcardprint {

// The address records of a running address book, asked over the session bus: the address
// book's class answers the link's codes as methods and sends a record's bytes in its reply, so
// no memory is shared between the programs (or with other users of the machine). Without the
// address book every question is answered as by an empty book.
class AddressBookRecords : public CsvDataBase
{
public:
    explicit AddressBookRecords(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~AddressBookRecords() override;
    AddressBookRecords(const AddressBookRecords&) = delete;
    AddressBookRecords& operator=(const AddressBookRecords&) = delete;

    // Looks for the address book on the bus and tells it this side is there (code 100).
    int Connect() override;
    void Forget() override { m_peer = false; }
    int MapSharedMemory() override
    {
        m_mapped = true;
        return Connect();
    }
    // Tells a known address book this side leaves (code 101).
    void Disconnect() override;
    bool IsConnected() const override { return m_peer; }
    bool IsMapped() const { return m_mapped; }

    int GetRecordCount() const override;
    int GetCurrentIndex() const override;
    int MoveTo(int index) override;

    // For tests: another bus name for the address book.
    void setPeerName(const QString& busName) { m_peerName = busName; }

protected:
    bool FetchRecord(int index, CsvPerson& record) override;

private:
    // Calls a method of the address book's class; false when it gave no answer.
    bool call(const QString& method, const QVariantList& arguments, QVariantList& answer,
              int timeoutMs) const;
    int intCall(const QString& method, const QVariantList& arguments, int fallback,
                int timeoutMs) const;

    QDBusConnection m_bus;
    QString m_peerName;
    bool m_peer = false;
    bool m_mapped = false;
};

}  // namespace postcardprint
