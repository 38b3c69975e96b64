#include "suiteutil/data/basIOKankyou.h"

#include "common/db/clsDBIO.h"

namespace suiteutil::basIOKankyou {

void SubKankyouFirst(common::clsDBIO& db, int16_t h, KankyouRow& row)
{
    row.ActiveFlg = uint8_t(db.GetData(h, QStringLiteral("ActiveFlg"), 0).toInt());
    row.KakeiCd = int16_t(db.GetData(h, QStringLiteral("KakeiCd"), 0).toInt());
    row.KakeiNm = db.GetData(h, QStringLiteral("KakeiNm"), QString()).toString();
    row.PasswordFlg = uint8_t(db.GetData(h, QStringLiteral("PasswordFlg"), 0).toInt());
    row.KakeiPass = db.GetData(h, QStringLiteral("KakeiPass"), QString()).toString();
}

bool FncKankyouNext(common::clsDBIO& db, int16_t h, KankyouRow& row)
{
    if (!db.RCNext(h)) return false;
    SubKankyouFirst(db, h, row);
    return true;
}

QString FncKankyouWhere(const KankyouRow& row, int16_t selector)
{
    if (selector == 0) return QStringLiteral("ActiveFlg=") + QString::number(row.ActiveFlg);
    if (selector == 1) return QStringLiteral("KakeiCd=") + QString::number(row.KakeiCd);
    return {};
}

bool FncKankyouUpdate(common::clsDBIO& db, const KankyouRow& row, uint8_t selector,
                      const QString& condition)
{
    if (selector > 1 || condition.trimmed().isEmpty()) return false;
    QList<common::SqlAssignment> set;
    if (selector == 0) {
        set << common::SqlAssignment{QStringLiteral("ActiveFlg"), int(row.ActiveFlg)}
            << common::SqlAssignment{QStringLiteral("KakeiCd"), int(row.KakeiCd)};
    }
    set << common::SqlAssignment{QStringLiteral("KakeiNm"), row.KakeiNm}
        << common::SqlAssignment{QStringLiteral("PasswordFlg"), int(row.PasswordFlg)}
        << common::SqlAssignment{QStringLiteral("KakeiPass"), row.KakeiPass};
    return db.FncUpdateBound(QStringLiteral("家計簿設定"), set, condition);
}

bool FncKankyouInsert(common::clsDBIO& db, const KankyouRow& row)
{
    return db.FncInsertBound(
        QStringLiteral("家計簿設定"), {},
        {int(row.ActiveFlg), int(row.KakeiCd), row.KakeiNm, int(row.PasswordFlg), row.KakeiPass});
}

}  // namespace suiteutil::basIOKankyou
