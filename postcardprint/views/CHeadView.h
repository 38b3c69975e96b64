#pragma once

#include <functional>

#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/engine/CsvPerson.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/IHeadView.h"
#include "postcardprint/views/PostcardPrint.h"

namespace postcardprint {

// The address side: the layout always shown filled with one address record, paged with Page
// Up, Page Down, Home and End or the go-to dialog; a label-sheet layout shows one label. Prints
// one card per record or label sheets over a range.
class CHeadView : public CBaseView, public IHeadView
{
    Q_OBJECT

public:
    explicit CHeadView(QWidget* parent = nullptr);
    bool isAddressSide() const override { return true; }
    CHeadDoc* GetDocument() const { return static_cast<CHeadDoc*>(CBaseView::GetDocument()); }
    CHeadDoc* headDocument() const override { return GetDocument(); }
    void OnInitialUpdate() override;

    int currentIndex() const override { return m_index; }
    const CsvPerson& currentRecord() const override { return m_record; }
    bool CanMoveForward() const override;
    bool CanMoveBack() const override;
    void OnFirstRecord() override;
    void OnPrevRecord() override;
    void OnNextRecord() override;
    void OnLastRecord() override;
    // Opens "ページの指定" when there are at least two records; OK moves there.
    void OnGoToRecord() override;
    void OnPagingCommand(int id) override;
    void SetRecordCount(int count);
    void OnRecordCount(int count, int index) override;
    void OnRecordChanged(int index, const CsvPerson& record) override;
    void RedrawDataFields();
    QString recordPaneText() const;
    void AddDefaultFrames(const std::vector<int>& entries) override;
    void OnAddDataFrames() override;

    // The print dialog: the request (range) and the target chosen; false when cancelled. The
    // program installs the print dialog, tests a PDF writer.
    using PrintChooser = std::function<bool(geometry::PrintRequest& request, PrintTarget& target)>;
    static PrintChooser& printChooser();
    // Prints over the range the dialog chose; the address book and the view stand on the
    // record shown before afterwards.
    void PrintSide() override;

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
