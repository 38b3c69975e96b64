// e2e_ghost_window [--ghost] [--in-front]: a program of two windows with the window probe, for
// the desktop check's rule that every top-level window the X server shows for a program is one
// the program counts as shown. Its main window "frmMain" is shown plainly (with --in-front it
// is then kept in front a moment and let go again, as the card programs do while a dialog of
// theirs asks, which gives it a new window of the window system); with --ghost a second window
// titled "料理検索" hides itself inside its own show event, as a search window once did when a
// mode of its opener wanted it loaded but unseen: the widget counts itself hidden, and Qt maps
// its frame after the event returns, so the window stands on the desktop, unpainted, where the
// program's probe says it is not shown.
#include <QApplication>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/uiprobe/UiProbe.h"

namespace {

class HidesWhenShown : public QWidget
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (m_hidden) return;
        m_hidden = true;
        hide();
    }

private:
    bool m_hidden = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::uiprobe::startIfAsked(QStringLiteral("ghostwindow"));
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    main.setWindowTitle(QStringLiteral("冷蔵庫チェック"));
    auto* layout = new QVBoxLayout(&main);
    layout->addWidget(new QLabel(QStringLiteral("冷蔵庫の中の食品"), &main));
    main.resize(320, 200);
    main.move(40, 40);
    main.show();
    if (app.arguments().contains(QStringLiteral("--in-front"))) {
        main.setWindowTitle(QStringLiteral("起動中"));
        QTimer::singleShot(300, &main, [&main] {
            main.setAttribute(Qt::WA_ShowWithoutActivating, true);
            for (const bool inFront : {true, false}) {
                main.setWindowFlag(Qt::WindowStaysOnTopHint, inFront);
                main.show();
            }
            main.setWindowTitle(QStringLiteral("冷蔵庫チェック"));
        });
    }
    HidesWhenShown ghost;
    ghost.setObjectName(QStringLiteral("frmGhost"));
    ghost.setWindowTitle(QStringLiteral("料理検索"));
    ghost.resize(300, 240);
    ghost.move(300, 0);
    if (app.arguments().contains(QStringLiteral("--ghost"))) ghost.show();
    return app.exec();
}
