#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

class QMenu;
#include <functional>
#include <vector>

#include "postcardprint/base/DrawContext.h"
#include "postcardprint/base/LogFont.h"
#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/document/CMyDocTemplate.h"

class QMimeData;

namespace postcardprint {

class Archive;
class CPostObject;

// What both postcard views share: a postcard in 0.1 mm over a scroll area, the zoom steps and
// the whole page, the paper, frame lines, the selection (a click, Shift+click and the rubber
// band) with its current object, moving the selection and resizing one frame with the mouse,
// pictures and layout files dropped from the file manager, tool tips naming the object under the
// pointer, and the print offsets of the side. Marks repaint only their own area. The side views
// draw their objects.
class CBaseView : public QAbstractScrollArea, public DocumentView
{
    Q_OBJECT

public:
    explicit CBaseView(QWidget* parent = nullptr);
    ~CBaseView() override;

    void setDocument(CBaseDocument* document);
    CBaseDocument* GetDocument() const { return m_document; }
    virtual bool isAddressSide() const = 0;

    // ---- zoom and coordinates
    int zoom() const { return m_zoom; }
    // A zoom step (0-4) or the whole page (5); the same step changes nothing.
    void SetZoom(int index);
    void OnZoomIn();
    void OnZoomOut();
    bool CanZoomIn() const;
    // Cut and copy: something selected (or current) and no embedded object among it.
    bool CanCopy() const;
    // Paste: the clipboard holds something the paste turns into frames.
    static bool CanPaste();
    bool CanZoomOut() const;
    Mapping screenMapping() const;
    QPoint ClientToDoc(QPoint device) const;
    bool ClientSizeToDoc(QSize& size) const override
    {
        const QPoint d = ClientToDoc(QPoint(size.width(), size.height())) - ClientToDoc({0, 0});
        size = QSize(d.x(), d.y());
        return true;
    }
    QPoint DocToClient(QPoint logical) const;
    QRect DocToClient(const QRect& logical) const;
    // Repaints the logical rectangle, one pixel larger all round, in every view.
    void NotifyRect(const QRect& logical);

    // ---- objects
    CDocItem* currentObject() const { return m_current; }
    void Select(CDocItem* item);
    // The selected items still in the document, in the order they were selected.
    std::vector<CDocItem*> selection() const;
    // The items become the selection; the last one is the current object.
    void setSelection(const std::vector<CDocItem*>& items);
    bool frameLines() const { return m_frameLines; }
    void setFrameLines(bool on);
    // Adds a picture of a file at a logical point; null after "ファイルが違います".
    CPostObject* InsertPicture(const QString& path, QPoint logical);
    // The dropped files: pictures placed from the point, 2 mm apart; a layout file of the side
    // asks to be opened.
    void DropFiles(const QStringList& paths, QPoint logical);
    // Resizes the current object to a new rectangle as a drag would: a frame under 2 mm is
    // refused with "枠が小さくなりすぎます。\n操作を取り消します。" and nothing changes.
    bool ResizeCurrent(const QRect& logical);
    // Where a device point lies on a rectangle in device pixels: 0 outside (grown by the
    // tolerance), 1 inside, 2-5 the left, right, top and bottom edges, 6-9 the top-left,
    // bottom-left, top-right and bottom-right corners.
    static int HitTestHandles(const QRect& r, QPoint p, int tolerance);
    void BringToFront();
    void SendToBack();

    // The clipboard: the current object goes out as the program's private format
    // "Lane2Frame" (the layout files' object records, a picture as its bitmap, ended by a zero)
    // beside the standard formats; a paste makes the objects again 2 mm right of and below the
    // originals, or a picture or a text frame from the standard formats.
    static QString Lane2FrameMime();

    // The font commands: 57696 the font dialog, 32789 bold, 32791 italic, 32790 underline,
    // 32792 and 32855 the writing direction. They act on the current text frame or field, or
    // on the default font of new text frames when none is current.
    void OnFontCommand(int id);
    // Whether a font, writing-direction or order command can be given now and whether its
    // button shows checked: with no object current the font commands follow the default font;
    // with one they follow the current text frame or field, and the writing direction and the
    // order need one (the postal-code fields keep their direction).
    struct CommandState
    {
        bool enabled = false;
        bool checked = false;
    };
    CommandState FontCommandState(int id) const;
    // The field a default-frame entry makes (the type code): the name entries (17 addressee,
    // 30 sender) make the name with its joint names under the automatic layout and the plain
    // name otherwise.
    static uint16_t DefaultFrameCode(int entry, bool automatic);
    // Asks before default frames are added of which the layout holds one of the same class
    // already (one such frame, or several); true when none exists or the user says Yes.
    bool ConfirmDefaultFrames(const std::vector<int>& entries);

    // What the font dialog is asked: the font (heights in 0.1 mm), the text colour (COLORREF
    // form) when there is one, the choice flags the selection allows and the dialog's mode.
    struct FontChoice
    {
        LOGFONT font;
        bool hasColour = false;
        uint32_t colour = 0;
        int flags = 0;
        int mode = 0;
    };
    // The font dialog's answer; the program's font dialog, tests their own choice.
    using FontChooser = std::function<bool(FontChoice& choice, QWidget* parent)>;
    static FontChooser& fontChooser();
    // Tab and Shift+Tab: the next or previous object of the document's order (bottom first)
    // becomes current; past the last no object is current. The selection is not changed.
    void OnNextFrame(bool forward);
    // Double click or Enter on the current object: a text frame opens the text dialog, a picture
    // asks for the file that replaces it; fields do nothing.
    void OnEditObject();
    // Replaces the current picture by a file: the new picture keeps the old top-left corner
    // with its own size. A file that does not read keeps the old picture ("ファイルが違います").
    void OnReplacePicture();
    // The picture file the user picks in the program's picture dialog (empty after cancel),
    // or what the chooser a test puts in answers.
    using PictureChooser = std::function<QString(QWidget* parent)>;
    static PictureChooser& pictureChooser();
    static QString ChoosePicture(QWidget* parent);
    // The menu a right click on the paper opens, for the object under the point or the paper.
    QMenu* ContextMenuAt(QPoint logical);
    // Runs a command the context menus name; the side frames connect it to their commands.
    std::function<void(int id)> onContextCommand;
    // Copy, cut and delete act on every selected frame (the current one when none is).
    void OnEditCopy();
    void OnEditCut();
    bool OnEditPaste();
    void OnEditClear();

    // "印刷位置の微調整" for the side's offsets; the document is marked modified only when the
    // dialog ends with OK.
    void OnPrintOffset();
    // Prints the side; empty here.
    virtual void PrintSide() {}
    // Picture frames drawn grey on the screen.
    bool grayImageFrames = false;

    void OnTitleChanged() override { Q_EMIT titleChanged(); }
    void RememberFramePlace(int paperIndex) override
    {
        if (auto* frame = dynamic_cast<CDocFrame*>(window())) frame->SaveWindowRect(paperIndex);
    }
    // The side's whole window, this view within it, is painted again.
    void RepaintFrame() override
    {
        if (QWidget* frame = window()) frame->update();
        viewport()->update();
    }

Q_SIGNALS:
    // The document's title changed.
    void titleChanged();
    // The current object or its font may have changed: the frame's buttons follow
    // FontCommandState.
    void commandsChanged();
    // The pointer's place on the paper in whole millimetres, or blank.
    void positionText(const QString& text);
    // The current object's place and size in whole millimetres, or blank.
    void objectText(const QString& text);
    void openLayoutFile(const QString& path);
    void zoomChanged(int zoom);
    // The record pane's text (address side).
    void recordPaneChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    // Draws the side's objects on the screen context (the paper is drawn already).
    virtual void drawObjects(DrawContext& dc) = 0;
    void drawFrameLine(QPainter& painter, const QRect& logical) const;
    // The marks of the selected frames, the current one's handle and the rubber band.
    void drawSelectionMarks(QPainter& painter) const;
    void updateScrollSizes();
    void updateObjectPane();
    CPostObject* objectAt(QPoint logical) const;

private:
    int dpi() const;
    std::vector<CDocItem*> selectedOrCurrent() const;
    void copyOne(CPostObject* object, QMimeData& clip, Archive& ar);
    // A text frame of the clipboard's text at the corner of what the view shows.
    bool pasteText(const QMimeData* data, QSize paper, std::vector<CDocItem*>& made);
    bool beyondDragDistance(QPoint device) const;
    void updateBand(QPoint device);
    // Moves every selected frame by the offset, the group held on the paper as a whole.
    void moveSelection(QPoint offset);
    // The offset of a move corrected so that the frames' bounds stay on the paper.
    QPoint heldOffset(const std::vector<CDocItem*>& items, QPoint offset) const;
    // The resized frame with the grabbed edge or corner at the logical point.
    QRect resizedRect(QPoint logical) const;
    // The frames the drag under way moves, with the pointer at the logical point.
    std::vector<CDocItem*> draggedFrames() const;
    CBaseDocument* m_document = nullptr;
    int m_zoom = 5;
    bool m_frameLines = true;
    CDocItem* m_current = nullptr;
    enum class Drag { None, Move, Resize };
    Drag m_drag = Drag::None;
    int m_handle = 0;    // the grabbed edge or corner while resizing (2-9)
    QPoint m_dragStart;  // logical
    QRect m_dragRect;    // logical
    // Where the dragged frames would go, drawn inverted while the drag is under way; logical.
    std::vector<QRect> m_outlines;
    // The selection in the order it was made; pointers are checked against the document
    // before they are used (selection()).
    std::vector<CDocItem*> m_selection;
    CDocItem* m_pending = nullptr;  // pressed on; what it does is decided at the button-up
    bool m_toggle = false;          // the button went down with Shift
    int m_band = 0;                 // 1 pressed on empty paper, 2 the rubber band is shown
    QRect m_bandRect;               // device pixels
    QPoint m_down;                  // device pixels, where the button went down
};

}  // namespace postcardprint
