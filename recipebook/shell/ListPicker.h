#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// What the unit lookup needs of the list picker "frmP003" of the food and recipe search: its
// placement and list options, its caption, one row per entry (the text shown and the value
// kept with it) and its showing. The picker returns the choice through its own events.
namespace recipebook {

class ListPicker
{
public:
    virtual ~ListPicker() = default;
    virtual void ProFrmX(int16_t value) = 0;
    virtual void ProOpt(int16_t value) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // texts and values from index 1 (index 0 unused), count entries each.
    virtual void SubSetListData(int16_t count, const QList<QString>& texts,
                                const QList<int32_t>& values) = 0;
    virtual void ShowPicker() = 0;
};

}  // namespace recipebook
