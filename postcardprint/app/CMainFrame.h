#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QPixmap>
#include <array>

namespace postcardprint {

class CLauncherButton;
class Lane2Shell;

// The postcard program's main frame: a captionless strip 800 pixels wide with five launcher
// buttons (住所録, はがき表面作成, はがき裏面作成, 差出人編集, はがき印刷終了). Any point drags it,
// a right click opens its menu, Home centres it, and it is the window the address book talks to
// (QlnCommand on the bus).
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    void setShell(Lane2Shell* shell) { m_shell = shell; }
    Lane2Shell* shell() const { return m_shell; }

    // Buttons are made disabled; the end of the start enables them.
    void EnableLaunchers(bool on);
    CLauncherButton* launcher(int i) const { return m_buttons[size_t(i)]; }
    // The place of the strip: the saved one (its size is not used), or the left of the work
    // area 507 pixels below its top when none is valid.
    void PlaceStrip();
    void OnCenterStrip();
    // The address book's command codes; the answer is always 0.
    int OnQlnCommand(int code, int argument, const QByteArray& record);
    // Sends the print command to the side frame that is open (the active one of two).
    void OnPrint();
    // The menu the right click opens: help, the sides, sender, printing and the end.
    QMenu* systemMenu() const { return m_menu; }

Q_SIGNALS:
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Tab on the strip itself goes to the first launcher button; Shift+Tab there does nothing.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ensurePictures();

    Lane2Shell* m_shell = nullptr;
    std::array<CLauncherButton*, 5> m_buttons{};
    QMenu* m_menu = nullptr;
    // Drawn at the first paint: the left part's text is the program's first, and the font
    // set-up it costs need not hold up the strip's build.
    QPixmap m_left, m_tile, m_right;
    QPoint m_dragOffset;
    bool m_closing = false;
};

}  // namespace postcardprint
