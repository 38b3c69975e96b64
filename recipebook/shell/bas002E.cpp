/*
 * Reads the units a food can take, splits them into parallel text and code lists and hands these
 * to the picker before showing it.
 */
#include "recipebook/shell/bas002E.h"

#include "recipebook/data/bas001.h"
#include "recipebook/shell/ListPicker.h"

namespace recipebook::bas002E {

void SubSetTaniList(common::clsDBIO& shoku, ListPicker& picker, uint8_t shKubun,
                    const QString& shCd, int16_t shKeijyoCd)
{
    const QList<bas001::TaniChoice> choices =
        bas001::FncTaniChoices(shoku, shKubun, shCd, shKeijyoCd);
    // Index 0 is an empty text with value 0, so the choices start at index 1.
    QList<QString> texts{QString()};
    QList<int32_t> values{0};
    for (const auto& c : choices) {
        texts << c.name;
        values << c.code;
    }
    picker.ProFrmX(20);
    picker.ProOpt(0);
    picker.SetCaption(QStringLiteral("単位"));
    picker.SubSetListData(int16_t(choices.size()), texts, values);
    picker.ShowPicker();
}

}  // namespace recipebook::bas002E
