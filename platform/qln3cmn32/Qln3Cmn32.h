#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QToolBar>
#include <array>
#include <functional>
#include <vector>

class QPainter;

// The postcard product's common library: sender records kept in the postcard profile, the
// sender list dialog, the about box, the button bars of the side frames, and the notice that
// the senders changed ("WM_reload_sender", a signal on the session bus).
namespace platform::qln3cmn32 {

// One sender: twelve texts (0 name, 1 postal code, 2 address, 3 company, 4 department, 5 title,
// 6 telephone, 7 fax, 8 mobile, 9 joint names, 10 e-mail, 11 home page).
struct CSender
{
    std::array<QString, 12> texts;
    bool operator==(const CSender&) const = default;
};

// The senders of the profile, profile section "差出人": Count, Current and Sender1..n, each
// the twelve texts separated by tabs (tabs and line breaks inside a text become blanks).
void sender_load(const QString& profilePath);
// Writes the loaded senders back and announces the change on the bus.
bool sender_save();
int sender_count();
// Sender n (from 0); false and an empty sender outside the list.
bool sender_get(int number, CSender& out);
// The current sender; an empty one when there is none.
void sender_get_current(CSender& out);
int sender_current();
void sender_set_current(int number);
// Replaces (number inside the list) or appends (number -1) a sender; its number.
int sender_put(int number, const CSender& sender);
bool sender_remove(int number);
// The name of sender n (its text 0) as it fits a name buffer of 80 bytes (79 CP932 bytes);
// false and an empty name outside the list.
bool sender_get_name(int number, QString& name);
// Lets the user choose and edit senders in the sender list dialog; non-zero when one was
// chosen, and the list as edited is saved. Without a number the dialog starts on the current
// sender and the choice becomes current. With a number it starts on that sender, and the
// choice is written to it and its name to the name (the current sender stays). Cancel leaves
// the list, the number and the name as they were.
int sender_select(int* number, QString* name, QWidget* parent = nullptr);
// Tests answer the dialog: the chosen number, or -1 for cancel.
std::function<int()>& senderChooser();

// The about box of the postcard program, modal.
void show_about_dialog(QWidget* parent = nullptr);

// Announces on the session bus that the senders changed.
void post_reload_sender();
// Calls back when another program announced changed senders; the returned object ends the
// listening when it is destroyed.
QObject* listen_reload_sender(QObject* owner, std::function<void()> callback);

// A picture cut into equal cells (columns x rows), drawn one cell at a time.
class CPicture
{
public:
    // The picture; false for a null one.
    bool LoadImageA(const QPixmap& picture);
    void SetDivisor(int columns, int rows);
    // The size of one cell.
    int Width() const;
    int Height() const;
    void Draw(QPainter& painter, int x, int y, int column, int row) const;
    // A picture of 3 x 3 cells round the rectangle: its corner cells in the corners, its edge
    // cells repeated along the sides between them. Nothing where the rectangle is smaller than
    // two cells either way.
    void DrawAround(QPainter& painter, const QRect& area) const;
    bool isNull() const { return m_picture.isNull(); }

private:
    QPixmap m_picture;
    int m_columns = 1;
    int m_rows = 1;
};

// A bar of command buttons, each showing its picture; a button's click reports its command id.
// Id 0 leaves a gap.
class CCustomBar : public QToolBar
{
    Q_OBJECT

public:
    explicit CCustomBar(QWidget* parent = nullptr);
    // The buttons' pictures: strips of equal square cells, one cell per button (gaps not
    // counted) in the order SetButtons is given, for enabled and for disabled buttons. False
    // when a strip is missing.
    bool LoadBitmapA(const QPixmap& pictures, const QPixmap& disabled);
    // The buttons, each with its picture and tool tip, object names "cmd<id>".
    void SetButtons(const std::vector<int>& ids, const std::function<QString(int)>& tipOf);
    QAction* action(int id) const;

Q_SIGNALS:
    void commandTriggered(int id);

private:
    QPixmap m_pictures, m_disabled;
};

// The tool palette of the side frames: the same bar, vertical.
class CSubTool : public CCustomBar
{
    Q_OBJECT

public:
    explicit CSubTool(QWidget* parent = nullptr);
};

// A bar with a background picture, tiled across it; its height is the picture's. Derived bars
// draw over it.
class CBitmapWnd : public QToolBar
{
    Q_OBJECT

public:
    explicit CBitmapWnd(QWidget* parent = nullptr);
    bool LoadBitmapA(const QPixmap& background);
    int Height() const { return m_background.isNull() ? 24 : m_background.height(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the background over the rectangle; derived bars draw their faces after it.
    virtual void OnEraseBkgnd(QPainter& painter, const QRect& clip);

private:
    QPixmap m_background;
};

}  // namespace platform::qln3cmn32
