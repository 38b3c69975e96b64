#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform::flexgrid {
class FlexGrid;
}

// What the card services ask of the windows that take part: the card window in view and the
// list window of the same kind. A window implements the interface beside its QWidget base;
// the services reach it through the notifiers (cCard, cList) and the state's window pointers.
namespace common::cards {

class CardWindow
{
public:
    virtual ~CardWindow() = default;
    // The window's form name: its key in the card notifier.
    virtual QString Keyget() const = 0;
    // 1 clear the card for a new one, 2 show the card just read, 3 store it as a new card
    // (setting CardState.RecSeqCd), 4 overwrite it, 5 delete it with its memo and picture, 6
    // check the required fields (CheckAnswer "f" after telling the user). For 3-5 the answer is
    // whether every statement succeeded (the caller rolls back otherwise); for the others true.
    virtual bool CardNotify(int16_t shori, QString& no) = 0;
};

class CardListWindow
{
public:
    virtual ~CardListWindow() = default;
    virtual QString Keyget() const = 0;
    // 1 reload the list, 2 show the counts and the position of the card in view.
    virtual void ListNotify(int16_t& shori, QString& no) = 0;
    // Flag 1 and selection 1: highlight on, gridRow selected and scrolled into view.
    virtual void ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow) = 0;
    // 1 while the list window is the working window of the box in view.
    virtual int16_t VisibleMode() const = 0;
    // The list grid: row 0 the captions, list row r is grid row r + 1.
    virtual platform::flexgrid::FlexGrid* listGrid() = 0;
    // The grid's selection highlight: 0 never, 1 always.
    virtual void SetHighLight(int16_t mode) = 0;
    // Empties the captions of the search-condition labels (lblSearchKey).
    virtual void SubClearSearchKeys() = 0;
    // While the list is narrowed by a search: the shown texts of its conditions in order, then
    // the free-text key. Empty while every card is listed.
    virtual QStringList FncSearchKeys() const { return {}; }
};

// A window that hears of changes to a person (the address book's and the diaries' windows).
class KojinWindow
{
public:
    virtual ~KojinWindow() = default;
    virtual QString Keyget() const = 0;
    virtual void KojinNotify(int16_t& shori, QString& namae, QString& no) = 0;
};

// A window that hears of changes to a diary's name.
class NikkiMeiWindow
{
public:
    virtual ~NikkiMeiWindow() = default;
    virtual QString Keyget() const = 0;
    virtual void NikkiMeiNotify(QString& sMessage, int16_t& code, int16_t& syorino) = 0;
};

}  // namespace common::cards
