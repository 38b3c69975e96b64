#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <functional>

#include "platform/qln3cmn32/Qln3Cmn32.h"
#include "postcardprint/document/CMyDocTemplate.h"

class QPrintPreviewWidget;
class QPrinter;

namespace postcardprint {

class CBaseView;
class CLanePreviewView;

// The status bar of the side frames: the record pane "00000/00000 Page", the pointer's place
// "000, 000" and the current object "Org(000, 000), Size(000 x 000)". Outside the preview its
// face sits 13 pixels in from the frame's left, right and bottom, inside the frame's drawn
// background, which shows round it; in the preview it spans the whole bottom.
class CQlnStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CQlnStatusBar(QWidget* parent = nullptr);
    QLabel* pane(int i) const { return m_panes[i]; }
    void setPaneText(int i, const QString& text);
    // The bar's own colour and place inside the frame's background, or the button face and
    // the whole bottom while the side is previewed.
    void setPreviewLook(bool preview);
    // The bar's face with its border, in its own coordinates.
    QRect faceRect() const { return contentsRect().adjusted(-1, -1, 1, 1); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_panes[3];
};

// The frame both sides share: the side's view in the middle, the status bar below, tool bars,
// the print preview shown in place of the view, and the frame's place in the profile. Closing
// it closes the side (after the save question).
class CCmnFrame : public QMainWindow, public CDocFrame
{
    Q_OBJECT

public:
    CCmnFrame(int kind, QWidget* parent = nullptr);
    CQlnStatusBar* statusBarOfFrame() const { return m_status; }
    virtual CBaseView* view() const = 0;

    void SaveWindowRect(int paperIndex) override;
    void InitialUpdateFrame(CBaseDocument& document, bool makeVisible) override;
    // The place remembered for the side and the layout's paper, or the work area's top-left
    // corner at 800 x 507 when none is remembered; a maximised window stays.
    void PlaceFrameWindow(const CBaseDocument& document);
    // The caption: the document's title and the side.
    void OnUpdateFrameTitle();

    // The print preview in place of the view; null while none is shown.
    CLanePreviewView* preview() const { return m_preview; }
    void OnPrintPreview();
    void OnEndPrintPreview();
    // Asked before the frame closes (save question); false keeps it open.
    std::function<bool()> canClose;
    // Called once the frame was closed.
    std::function<void()> closed;
    bool grayImageFrames = false;
    // Starts sizing the window from its bottom-right corner; tests record it instead.
    std::function<void()> startCornerResize;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The decorated background round the view and the status bar, and the line that encloses
    // them; nothing while the side is previewed or has no view shown.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press in the 32 x 32 pixel square at the window's bottom-right corner, inside the
    // client area, sizes the window from that corner; true when it did.
    bool pressInSizingCorner(const QPoint& globalPos);
    // Draws the side for the preview's printer.
    virtual void renderPreview(QPrinter* printer) = 0;
    void addCommand(QMenu* menu, const char* text, int id, const QKeySequence& keys = {});
    virtual void OnCommand(int id) = 0;
    // The side's view keeps 13 pixels to its left and right, where the frame's background shows.
    void insetView(QWidget* view);
    int m_kind;
    CQlnStatusBar* m_status;

private:
    CLanePreviewView* m_preview = nullptr;
    QPointer<QWidget> m_insetView;
    platform::qln3cmn32::CPicture m_background;
};

}  // namespace postcardprint
