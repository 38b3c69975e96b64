#include "suiteutil/app/frmKakeiboDel.h"

#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "suiteutil/app/frmPassword.h"

namespace suiteutil {

frmKakeiboDel::frmKakeiboDel(QWidget* parent)
    : frmBookDel({QStringLiteral("frmKakeiboDel"),
                  QStringLiteral("家計簿"),
                  4500,
                  QStringLiteral("grdKakeiNm"),
                  QStringLiteral("年度"),
                  2000,
                  3800,
                  {QStringLiteral("◎ 参考"),
                   QStringLiteral("家計簿の設定（口座・クレジットカードなど）を残し、年度ごとの"),
                   QStringLiteral("記入データだけを削除することができます。"),
                   QStringLiteral(
                       "その場合は、家計簿の[設定]-[データの初期化]で操作をおこなってください。")}},
                 parent)
{
}

void frmKakeiboDel::addRows()
{
    const bool loaded = m_del.FncLoad();
    // A link, a FIFO or a device where the list of ledgers belongs is named to the family.
    common::basModalShow::FncTellRefused();
    if (!loaded) return;
    const int standard = grid()->RowHeight(0);
    for (const LedgerEntry& e : m_del.entries()) {
        const int r = grid()->Rows();
        grid()->setRows(r + 1);
        grid()->setTextMatrix(r, 1, e.row.KakeiNm);
        grid()->setTextMatrix(
            r, 2, QString(e.years).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        grid()->setRowHeight(r, standard * e.lines);
    }
}

bool frmKakeiboDel::authorize(int index, const QString& name)
{
    // The list as it is now: a password set since the window read it guards the ledger too.
    basIOKankyou::KankyouRow row = m_del.entries().at(index).row;
    KakeiboDel::FncReadRow(row.KakeiCd, row);
    // The flag alone guards a ledger: one protected with an empty password is still asked for,
    // and an empty entry opens it.
    if (row.PasswordFlg != 1) return true;
    frmPassword password(this);
    password.setProKakeiNm(name);
    password.setProKakeiPass(row.KakeiPass);
    password.exec();
    return password.outcome() == 0;
}

}  // namespace suiteutil
