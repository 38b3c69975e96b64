/*
 * Turns the codes held in menu and recipe rows into display names, and builds the list of units
 * offered for a food. Rows come from the connection the caller passes, but shape and unit names
 * come from the tables in ryori() through basSetTbl, so SubLoadKeijyo and SubLoadTani must have
 * run before. While those tables are empty, a shape adds no suffix and units are named "Error".
 */
#include "recipebook/data/bas001.h"

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/basSetTbl.h"

namespace recipebook::bas001 {

// The switch only prepares the query and the text for a missing item; the shared tail opens it and
// reads the first row. Arguments a kind does not use are ignored, such as number for a food.
QString FncGetItemName(common::clsDBIO& db, uint8_t kind, uint8_t subKind, int32_t number,
                       const QString& foodCode, int16_t subCode)
{
    QString select, from, where, notFound;
    switch (kind) {
        case 1:
            select = QStringLiteral("SELECT *");
            from = QStringLiteral("FROM S_食品マスタ");
            // The food code is text from a row or a window: quoted, never read as SQL.
            where = QStringLiteral("WHERE ShKubun=") + QString::number(subKind) +
                    QStringLiteral(" AND ShCd ='") + common::FncSqlQuote(foodCode) +
                    QStringLiteral("' AND ShKeijyoCd=") + QString::number(subCode);
            notFound = QStringLiteral("該当食品がありません");
            break;
        case 2:
            select = QStringLiteral("SELECT RyNm, RyNmSub");
            from = QStringLiteral("FROM R_料理マスタ");
            where = QStringLiteral("WHERE RyKubun=") + QString::number(subKind) +
                    QStringLiteral(" AND RyCd =") + QString::number(number) +
                    QStringLiteral(" AND RyCdSub=") + QString::number(subCode);
            notFound = QStringLiteral("該当料理がありません");
            break;
        case 3:
            select = QStringLiteral("SELECT Sname ");
            from = QStringLiteral("FROM S_外食マスタ");
            where = QStringLiteral("WHERE SKubun=") + QString::number(subKind) +
                    QStringLiteral(" AND Sno =") + QString::number(number);
            notFound = QStringLiteral("該当外食ﾃﾞｰﾀがありません");
            break;
        default:
            return QString();
    }
    const int16_t h = db.RcOpen(select, from, where);
    // Any handle of 0 or less ends here, so a query that fails looks to the caller like a missing
    // item.
    if (h <= 0) return notFound;
    QString name;
    if (kind == 1) {
        name = db.GetData(h, QStringLiteral("ShNm1"), QString()).toString();
        if (subCode != 0) name += basSetTbl::FncKeijyoJoinedName(subCode);
    } else if (kind == 2) {
        name = db.GetData(h, QStringLiteral("RyNm"), QString()).toString();
        const QString sub = db.GetData(h, QStringLiteral("RyNmSub"), QString()).toString();
        // The blank test uses a trimmed copy, while the sub-name itself is joined with its blanks
        // kept.
        if (!platform::vb::Trim(sub).isEmpty()) name += u'(' + sub + u')';
    } else {
        name = db.GetData(h, QStringLiteral("Sname"), QString()).toString();
    }
    db.RcClose(h);
    return name;
}

QList<TaniChoice> FncTaniChoices(common::clsDBIO& db, uint8_t shKubun, const QString& shCd,
                                 int16_t shKeijyoCd)
{
    // The fixed units lead in this order: conversion rows with units 20, 50 and 50 give 30, 10,
    // 20, 50.
    QList<int16_t> codes{30, 10, 20};
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT ShTaniCd "), QStringLiteral("FROM S_換算値"),
                  QStringLiteral("WHERE ShKubun =") + QString::number(shKubun) +
                      QStringLiteral(" and ShCd ='") + common::FncSqlQuote(shCd) +
                      QStringLiteral("' ") + QStringLiteral(" and ShKeijyoCd =") +
                      QString::number(shKeijyoCd) + QStringLiteral(" ORDER BY ShKanzanNo ASC"));
    if (h > 0) {
        // A food's own gram or kilogram conversion is offered once, not again after the fixed
        // units.
        do {
            const auto code = int16_t(db.GetData(h, QStringLiteral("ShTaniCd"), 0).toInt());
            if (!codes.contains(code)) codes << code;
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    QList<TaniChoice> out;
    for (int16_t code : codes) {
        // FncTaniConv changes a code of 0 to 10 in the variable it is given. The copy keeps the
        // choice's own code at 0 while its name is that of unit 10.
        int16_t looked = code;
        QString name;
        if (basSetTbl::FncTaniConv(1, looked, name) == 0) name = QStringLiteral("Error");
        out.append({name, code});
    }
    return out;
}

}  // namespace recipebook::bas001
