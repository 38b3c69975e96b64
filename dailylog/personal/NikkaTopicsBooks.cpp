/*
 * Lends the daily log's one address book connection, number 101, to the notices window. The
 * connection and the book number AddressNo live in the shared state, so the constructor notes and
 * closes the open book and the destructor puts it back. In between, openBook swaps one book for
 * another.
 */
#include "dailylog/personal/NikkaTopicsBooks.h"

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBSetAdd.h"

namespace dailylog::personal {

namespace {

class NikkaTopicsBooks : public topics::TopicsBooks
{
public:
    NikkaTopicsBooks()
    {
        NikkaState& s = nikka();
        if (s.DbAddress) {
            m_openBook = s.AddressNo;
            basMDBIoOrb::FncDBClose(101);
        }
    }
    ~NikkaTopicsBooks() override
    {
        NikkaState& s = nikka();
        basMDBIoOrb::FncDBClose(101);
        // 0 means that no book was open at the start, so none is opened again.
        if (m_openBook != 0) {
            s.AddressNo = m_openBook;
            basMDBIoOrb::SubDBOpen(101);
        }
    }
    QList<int32_t> books() override
    {
        basMDBSetAdd::SubSetAddRead(1);
        QList<int32_t> out;
        for (const auto& b : nikka().AddressBookList) out << b.AddressCd;
        return out;
    }
    // AddressNo must be set before the open, which takes no book number itself. The pointer stays
    // owned by the shared state and lasts until the book is closed or another opened.
    common::clsDBIO* openBook(int32_t addressCd) override
    {
        NikkaState& s = nikka();
        basMDBIoOrb::FncDBClose(101);
        s.AddressNo = addressCd;
        basMDBIoOrb::SubDBOpen(101);
        return s.DbAddress.get();
    }
    void closeBook() override { basMDBIoOrb::FncDBClose(101); }
    QString iniPath() override { return basIniIO::FncIniPath(1); }

private:
    int32_t m_openBook = 0;
};

}  // namespace

std::unique_ptr<topics::TopicsBooks> makeNikkaTopicsBooks()
{
    return std::make_unique<NikkaTopicsBooks>();
}

}  // namespace dailylog::personal
