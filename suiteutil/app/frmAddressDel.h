#pragma once

#include "suiteutil/app/frmBookDel.h"
#include "suiteutil/data/AddressDel.h"

namespace suiteutil {

// The address-book deletion window: every address book of the social book with its number of
// addresses, the current row marked "●"; "住所録削除実行" deletes the chosen book after a
// confirmation.
class frmAddressDel : public frmBookDel
{
    Q_OBJECT

public:
    explicit frmAddressDel(QWidget* parent = nullptr);

protected:
    void addRows() override;
    int entryCount() const override { return m_del.entries().size(); }
    QString entryName(int index) const override { return m_del.entries().at(index).AddressNm; }
    bool deleteEntry(int index, QString* message) override
    {
        return m_del.FncDeleteBook(index, message);
    }
    void ensureActive() override { m_del.SubEnsureActive(); }
    void pack() override { AddressDel::FncPackSettings(); }

private:
    AddressDel m_del;
};

}  // namespace suiteutil
