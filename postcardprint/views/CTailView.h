#pragma once

#include <QElapsedTimer>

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
    // A press on the view while its window is not the active one only brings the window
    // forward: the view acts from the next press on (the press, its moves and its release are
    // the window's, as a press on its border would be).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The press being taken by the window's activation, until its button is let go.
    bool m_activationPress = false;
    // The press after an activation press arrives as a double click: it is a first press.
    bool m_afterActivation = false;
    // When the window last became active (a window manager activates it on the very press
    // that reaches the view after it).
    QElapsedTimer m_activated;
    QElapsedTimer m_shown;
    int m_recordIndex = -1;
    int m_savedRecordIndex = -1;
};

}  // namespace postcardprint
