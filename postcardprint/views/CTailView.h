#pragma once

#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/PostcardPrint.h"

namespace postcardprint {

// The picture side: text, pictures and sender fields; prints the chosen number of copies.
class CTailView : public CBaseView
{
    Q_OBJECT

public:
    explicit CTailView(QWidget* parent = nullptr);
    bool isAddressSide() const override { return false; }
    CTailDoc* GetDocument() const { return static_cast<CTailDoc*>(CBaseView::GetDocument()); }

    // The print dialog: the target and the copies chosen; false when cancelled.
    using PrintChooser = std::function<bool(PrintTarget& target, int& copies)>;
    static PrintChooser& printChooser();
    // Prints the picture side once. A print asked for while one runs (its dialog open, its
    // pages going out) does nothing.
    void PrintSide() override;
    // The record the view stands on (-1: none); a run puts it back as it was before.
    int recordIndex() const { return m_recordIndex; }

protected:
    void drawObjects(DrawContext& dc) override;

private:
    int m_recordIndex = -1;
    int m_savedRecordIndex = -1;
};

}  // namespace postcardprint
