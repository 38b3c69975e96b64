#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>

#include "common/ui/Drafts.h"
#include "organizer/app/SeiriWindows.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace organizer {

// "dez": the organizer's frame. It hosts the three card windows as child windows (belongings,
// records, safe keeper), binds them when the list window opens a box, passes the card-tab
// choice on, asks them to close when the client wants to end, and when it goes it ends the
// application (remaining windows closed, the shared pick lists closed, the end step run).
class frmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    int16_t VisibleMode() const { return m_visibleMode; }
    void setVisibleMode(int16_t mode) { m_visibleMode = mode; }

    // 0 belongings ("frmSeiri"), 1 records ("frmKiroku"), 2 safe keeper ("frmKinko"): binds the
    // box's card window unless it is bound; other values do nothing. Binding does not show it.
    void PROSelelct(int16_t box);
    // Passes the card tab to every bound card window (belongings, records, safe keeper).
    void PROSelelctSub(int16_t tab);
    // Asks every bound card window to close. False only when one refused (or a modal box is up
    // and nobody was asked); true when none was bound or all closed. Flag 0 also marks the main
    // window hidden.
    bool FNCFrmUnLoad(int16_t flag);

    CardWindowBase* boundWindow(int16_t box) const;
    // A card left as a draft at the session's end, shown again on its box and kind as it was
    // typed; false when its kind is not among the household's.
    bool SubOpenDraft(const common::drafts::Draft& draft);
    QMdiArea* mdiArea() const { return m_mdi; }
    // The box chosen last, written under "Dozuzaroz" when the window closes.
    int16_t rememberedBox() const { return m_box; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeFromIni();
    // The menu bar carries the menus of the card window in front, or the placeholder without one.
    void showCardMenus(QMdiSubWindow* sub);
    void savePlace();
    // What a draft of the card in view is, as its offer names it.
    QString draftTitle() const;

    QMdiArea* m_mdi = nullptr;
    QAction* m_placeholder = nullptr;
    QList<QPointer<QAction>> m_cardMenus;
    QPointer<CardWindowBase> m_cards[3];
    int16_t m_visibleMode = 0;
    int16_t m_box = 0;
    bool m_unloaded = false;
    bool m_closing = false;
};

}  // namespace organizer
