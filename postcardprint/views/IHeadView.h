#pragma once

#include <vector>

namespace postcardprint {

class CHeadDoc;
class CsvPerson;

// What the frames and the strip ask of the address-side view beyond the common view: the
// record it shows, paging, the address book's notices and the default frames.
class IHeadView
{
public:
    virtual ~IHeadView() = default;
    virtual CHeadDoc* headDocument() const = 0;
    virtual void OnInitialUpdate() = 0;
    virtual int currentIndex() const = 0;
    virtual const CsvPerson& currentRecord() const = 0;
    virtual bool CanMoveForward() const = 0;
    virtual bool CanMoveBack() const = 0;
    virtual void OnFirstRecord() = 0;
    virtual void OnPrevRecord() = 0;
    virtual void OnNextRecord() = 0;
    virtual void OnLastRecord() = 0;
    virtual void OnGoToRecord() = 0;
    // A paging command (32776 first, 2774 previous, 2773 next, 32777 last, 32775 go to), which
    // reads the senders again first.
    virtual void OnPagingCommand(int id) = 0;
    // The address book's notice of a changed current record; ignored while printing.
    virtual void OnRecordChanged(int index, const CsvPerson& record) = 0;
    // Adds the default frames of the entries (0-30) at their places for the paper.
    virtual void AddDefaultFrames(const std::vector<int>& entries) = 0;
    // "住所データ枠の追加...": the frame sheet chooses the fields.
    virtual void OnAddDataFrames() = 0;
};

}  // namespace postcardprint
