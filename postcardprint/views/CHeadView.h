#pragma once

#include <functional>

#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/engine/CsvPerson.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/PostcardPrint.h"

namespace postcardprint {

// The address side: the layout always shown filled with one address record, paged with Page
// Up, Page Down, Home and End or the go-to dialog; a label-sheet layout shows one label. Prints
// one card per record or label sheets over a range.
class CHeadView : public CBaseView
{
    Q_OBJECT

public:
    explicit CHeadView(QWidget* parent = nullptr);
    bool isAddressSide() const override { return true; }
    CHeadDoc* GetDocument() const { return static_cast<CHeadDoc*>(CBaseView::GetDocument()); }
    void OnInitialUpdate();

    int currentIndex() const { return m_index; }
    const CsvPerson& currentRecord() const { return m_record; }
    bool CanMoveForward() const;
    bool CanMoveBack() const;
    void OnFirstRecord();
    void OnPrevRecord();
    void OnNextRecord();
    void OnLastRecord();
    // Opens "ページの指定" when there are at least two records; OK moves there.
    void OnGoToRecord();
    void SetRecordCount(int count);
    void OnRecordCount(int count, int index) override;
    // The address book's notice of a changed current record; ignored while printing.
    void OnRecordChanged(int index, const CsvPerson& record);
    void RedrawDataFields();
    QString recordPaneText() const;

    // Adds the default frames of the entries (0-30) at their places for the paper.
    void AddDefaultFrames(const std::vector<int>& entries);
    // "住所データ枠の追加...": the frame sheet chooses the fields.
    void OnAddDataFrames();

    // The print dialog: the request (range) and the target chosen; false when cancelled. The
    // program installs the print dialog, tests a PDF writer.
    using PrintChooser = std::function<bool(geometry::PrintRequest& request, PrintTarget& target)>;
    static PrintChooser& printChooser();
    // Prints over the range the dialog chose; the address book and the view stand on the
    // record shown before afterwards.
    void PrintSide() override;

Q_SIGNALS:
    void recordPaneChanged(const QString& text);

protected:
    void drawObjects(DrawContext& dc) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveTo(int index);
    void emitPane();
    int m_index = -1;
    CsvPerson m_record;
};

}  // namespace postcardprint
