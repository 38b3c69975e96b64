/*
 * Holds the window behaviour both books share: the ledger list, the print choice, the row menu,
 * the calendar, the item picker and the number pad. The functions keep no state of their own; the
 * book passes in its flags, indexes and window pointers by reference and they are updated there.
 * The item picker and number pad clear their broadcast before adding the given subscriber, so a
 * result reaches only the book that opened them last.
 */
#include "homeledger/suitou/SuitouWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "common/ui/BaseNotify.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/frmCal.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/data/SuitouRecord.h"
#include "homeledger/graphs/frmPRSELECT.h"

namespace homeledger::suitou {

bool FncKakeiListNotify(QComboBox* list, int16_t& selFlg, int& selIndex, const QString& name,
                        int16_t code, int16_t syorino)
{
    const int found = list->findData(int(code));
    switch (syorino) {
        case 2: {
            // A new ledger goes in before the wizard's entry.
            const int at = std::max(0, list->count() - 1);
            // Inserting may change the combo box's current index and raise its signal, so the flag
            // has to be set before the insertion and cleared after it.
            selFlg = 1;
            list->insertItem(at, name, int(code));
            selFlg = 0;
            // With three ledgers and the wizard's entry, the new one goes in at 3. A selIndex of 3
            // becomes 4, while 0 to 2 stay as they are.
            if (selIndex >= at) ++selIndex;
            return true;
        }
        case 3:
            if (found >= 0) {
                list->setItemText(found, name);
                list->setCurrentIndex(found);
            }
            return true;
        case 6:
            if (found >= 0) {
                selFlg = 1;
                list->removeItem(found);
                selFlg = 0;
                // Entries behind the removed one move up by one: with selIndex 2, removing entry 0
                // makes it 1.
                if (found < selIndex) --selIndex;
            }
            return true;
        default:
            return false;
    }
}

void SubPrintDialogShow(QWidget* book, PrStartOwner* owner, int16_t listFlg,
                        const QString& bookName)
{
    auto* dialog = new frmPRSELECT(book);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setProListFlg(listFlg);
    dialog->setProHimokuFlg(1);
    dialog->setTitleCap(bookName + QStringLiteral("を印刷します。"));
    dialog->setProPrintMukiFlg(0);
    dialog->setProPrintModal(0);
    // show returns at once, so the choice is made after this function has ended and reaches the
    // book through owner.
    dialog->SetForm(owner);
    dialog->show();
}

QMenu* FncRowMenuCreate(QWidget* book, const std::function<void(int16_t)>& command)
{
    auto* menu = new QMenu(QStringLiteral("編集"), book);
    menu->setObjectName(QStringLiteral("mnuEdit"));
    const QString items[4] = {QStringLiteral("行コピー"), QStringLiteral("行貼付け"),
                              QStringLiteral("行削除"), QStringLiteral("行挿入")};
    for (int i = 0; i < 4; ++i) {
        auto* a = menu->addAction(items[i]);
        a->setObjectName(QStringLiteral("mnuEditItem_%1").arg(i));
        // command and i are captured by value because the menu outlives this call. With book as
        // the context object, the connection ends when the book is destroyed.
        QObject::connect(a, &QAction::triggered, book, [command, i] { command(int16_t(i)); });
    }
    return menu;
}

void SubPullCalendarShow(QWidget* book, QPointer<common::frmCal>& cal, const SuitouRecord& r,
                         const std::function<void(int32_t)>& picked)
{
    // The calendar deletes itself on closing, which empties cal, and the next call then creates a
    // new one. picked is connected only on creation; a call while the calendar is up changes just
    // the date shown, and the first picked stays in use.
    if (!cal) {
        cal = new common::frmCal(&DlgForms(), book);
        cal->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(cal, &common::frmCal::CalenderClick, book, picked);
    }
    cal->ProDate(r.PullDate != 0 ? r.PullDate : r.SuitouDate);
    cal->show();
}

void SubHimokuListOpen(QWidget* book, HimokuSubscriber* news)
{
    DlgForms().AllHide(QString());
    // Only direct children of the book are searched, so a picker belonging to another window below
    // it is not taken.
    QWidget* list =
        book->findChild<QWidget*>(QStringLiteral("frmHimoku"), Qt::FindDirectChildrenOnly);
    if (!list) list = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), book);
    if (!list) return;
    // Set on every opening, since a reused window keeps the value it had before.
    list->setProperty("hensyu", 0);
    CHimoku().Clear();
    CHimoku().Add(news);
    if (!list->isVisible()) list->show();
}

void SubHimokuListToggle(int16_t& flag, QWidget* on, QWidget* off, bool besideItem, QWidget* book,
                         HimokuSubscriber* news)
{
    // Any value other than 1 counts as off and becomes 1.
    flag = flag == 1 ? 0 : 1;
    on->setVisible(flag == 1);
    off->setVisible(flag == 0);
    if (flag == 1 && besideItem) SubHimokuListOpen(book, news);
    if (!kakei().SuitouIniPath.isEmpty()) basNew4::SubSetHimokuListDisp(QString::number(flag));
}

bool FncNumpadOpen(QWidget* book, QPointer<QWidget>& numpad, common::CalcSubscriber* news,
                   int& padCol, int col, const QString& cellText, SuitouCol kind)
{
    if (!numpad) numpad = common::WindowRegistry::Create(QStringLiteral("frmNumpad"), book);
    if (!numpad) return false;
    // Set only once a pad exists, so a failed opening leaves the former cell number in place.
    padCol = col;
    // A fresh pad broadcast that only this window follows: a window that took the pad's
    // results before would write this amount into its own current cell as well.
    common::BaseNotify().Clear();
    common::BaseNotify().Add(news);
    QString value = cellText;
    // The cell text is grouped for display: "1,234" goes to the pad as "1234".
    value.remove(QLatin1Char(','));
    numpad->setProperty("atai", value);
    numpad->setProperty("TextLen", kind == SuitouCol::In || kind == SuitouCol::Out ? 9 : 6);
    numpad->show();
    numpad->raise();
    return true;
}

}  // namespace homeledger::suitou
