#pragma once

#include "suiteutil/app/frmBookDel.h"
#include "suiteutil/data/KakeiboDel.h"

namespace suiteutil {

// The ledger deletion window: every ledger with the fiscal years that hold entries, the
// current row marked "●"; "家計簿削除実行" deletes the chosen ledger after a confirmation and,
// for a protected ledger, its password.
class frmKakeiboDel : public frmBookDel
{
    Q_OBJECT

public:
    explicit frmKakeiboDel(QWidget* parent = nullptr);

protected:
    void addRows() override;
    int entryCount() const override { return m_del.entries().size(); }
    QString entryName(int index) const override { return m_del.entries().at(index).row.KakeiNm; }
    bool authorize(int index, const QString& name) override;
    bool deleteEntry(int index, QString* message) override
    {
        return m_del.FncDeleteLedger(index, message);
    }
    void ensureActive() override { m_del.SubEnsureActive(); }
    void pack() override { KakeiboDel::FncPackList(); }

private:
    KakeiboDel m_del;
};

}  // namespace suiteutil
