#pragma once

#include <QString>

// The message texts of the entry dialogs and aids.
namespace homeledger::entrymsg {

inline QString alreadyRegistered(const QString& name)
{
    return QStringLiteral("「") + name + QStringLiteral("」は既に登録されています。");
}
// A unit that could not be written; the typed name stays in the entry box.
inline const QString kTaniSaveFailed =
    QStringLiteral("単位を保存できませんでした。入力した内容は画面に残っています。");
// A remark phrase or an order that could not be written; the list and the box stay as they were.
inline const QString kBikouSaveFailed =
    QStringLiteral("備考を保存できませんでした。入力した内容は画面に残っています。");

// The calculator's tax rate box left empty.
inline const QString kRateMissing = QStringLiteral("税率を入力してください。");

}  // namespace homeledger::entrymsg
