// The ends of the address book: the close questions (the open cards first, then the book; in
// hand-over mode the book's changes go back into the hand-over file), the command that writes
// them back and closes, and, at the start, the offer of what a run that did not end left.
#include <QCloseEvent>
#include <QDialog>
#include <QLocale>
#include <QScopeGuard>
#include <utility>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "common/ui/Drafts.h"
#include "common/ui/basModalShow.h"

namespace addressbook {

using namespace common::basModalShow;

namespace {

const QString kSaveCaption = QStringLiteral("保存確認");

QString leftoverQuestion(const WorkLeftover& l)
{
    const QString when =
        QLocale(QLocale::Japanese).toString(l.leftAt, QStringLiteral("yyyy年M月d日 H時mm分"));
    return QStringLiteral(
               "前回の住所録は終了の処理をしないまま終わったため、保存されていない"
               "住所録のデータが残っています。\n\n残された日時：%1\n件数：%2件\n\n"
               "このデータを読み込みますか？\n（「いいえ」を選ぶと、このデータは"
               "削除されます。）")
        .arg(when)
        .arg(l.records);
}

}  // namespace

bool CAddressbookFrame::askToSave()
{
    recstore_c& s = abk().store;
    if (!s.m_modified || (s.m_isNew && s.RecordCount() == 0)) return true;
    const int answer = FncMsgBox(QStringLiteral("現住所録の内容を保存しますか？"),
                                 vbYesNoCancel | vbQuestion, kSaveCaption);
    if (answer == vbCancel) return false;
    if (answer == vbYes) return SaveCommand(QStringLiteral("保存"));
    return true;
}

bool CAddressbookFrame::queryHandOverSave()
{
    recstore_c& s = abk().store;
    if (s.m_modified && (!s.m_path.isEmpty() || s.RecordCount() > 0)) {
        const int answer = FncMsgBox(QStringLiteral("現住所録の内容を保存しますか？"),
                                     vbYesNoCancel | vbQuestion, kSaveCaption);
        if (answer == vbCancel) return false;
        if (answer == vbNo) {
            if (FncMsgBox(QStringLiteral("「はい」を選ぶと編集した内容を無効にし、はがき印刷機能を"
                                         "終了します。"),
                          vbYesNo | vbQuestion, kSaveCaption) != vbYes)
                return false;
            abk().discardOnQuit = true;
            return true;
        }
    }
    return WriteBack();
}

bool CAddressbookFrame::WriteBack()
{
    AddressbookState& st = abk();
    recstore_c& s = st.store;
    if (!st.handOverMode || st.handOverFile.isEmpty() || !s.m_modified) return true;
    CsvFlags flags;
    flags.handOverMode = true;
    flags.handOverPaths[0] = st.handOverPaths[0];
    flags.handOverPaths[1] = st.handOverPaths[1];
    if (WriteAddressFileCsv(s, st.handOverFile, flags) != 0) {
        // Nothing is dropped: the book stays open with its changes.
        FncMsgBox(QStringLiteral("住所録の変更内容を送り返せませんでした。"), vbExclamation,
                  msg::kTitle);
        return false;
    }
    s.m_modified = 0;
    s.KeepAsSaved(true);
    return true;
}

void CAddressbookFrame::WriteBackAndClose()
{
    if (!abk().handOverMode || !WriteBack()) return;
    m_closeWithoutQuestion = true;
    close();
    m_closeWithoutQuestion = false;
}

bool CAddressbookFrame::closeOpenCards()
{
    // A card asks about what was typed into it as its own 閉じる does; one that stays open
    // keeps the book open too.
    for (QDialog* d : findChildren<QDialog*>()) {
        if (!d->isVisible() || !dynamic_cast<ICardSheet*>(d)) continue;
        if (!d->close()) return false;
    }
    return true;
}

void CAddressbookFrame::closeEvent(QCloseEvent* event)
{
    // A second close while the first one still asks is not a second question.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    // The postcard program holds the record current as the close begins, whatever is answered.
    if (m_link) m_link->OnRecordChanged();
    const bool may = closeOpenCards() && (m_closeWithoutQuestion ||
                                          (abk().handOverMode ? queryHandOverSave() : askToSave()));
    m_closing = false;
    if (!may) {
        event->ignore();
        abk().closeRequested = false;
        abk().discardOnQuit = false;
        return;
    }
    RememberPlacement(5, 0, this);
    list()->SaveLayoutIfChanged();
    if (m_link) m_link->Farewell(abk().closeRequested);
    abk().store.CloseBook();
    event->accept();
}

void CAddressbookFrame::endOffer()
{
    m_offering = false;
    const QStringList files = std::exchange(m_afterOffer, {});
    for (const QString& file : files) OpenFile(file);
}

void CAddressbookFrame::OfferLeftovers()
{
    m_offering = true;
    const auto done = qScopeGuard([this] { endOffer(); });
    for (const WorkLeftover& l : FindWorkLeftovers(WorkFolderBase())) {
        const int answer = FncMsgBox(leftoverQuestion(l), vbYesNo | vbQuestion, msg::kTitle);
        if (answer != vbYes) {
            RemoveWorkLeftover(l.folder);
            continue;
        }
        recstore_c& s = abk().store;
        abk().handOverMode = false;
        const int taken = s.TakeBackLeftover(l);
        if (taken < 0) {
            // Kept where it is for another try; the family goes on with a new book.
            FncMsgBox(QStringLiteral("残されたデータを読み込めませんでした。"), vbExclamation,
                      msg::kTitle);
            if (s.RecordCount() == 0) s.NewBook();
            ShowNewBook();
            return;
        }
        RemoveWorkLeftover(l.folder);
        ShowNewBook();
        // One book at a time: any other leftover is offered at the next start.
        return;
    }
}

void CAddressbookFrame::OfferDrafts()
{
    common::drafts::setProgram(QStringLiteral("addressbook"));
    common::drafts::openWith(QStringLiteral("card"), [this](const common::drafts::Draft& d) {
        int position = d.data.value("position").toInt();
        // A record the book no longer has (the working copy declined) comes back as a new card.
        if (position < 0 || position > abk().store.VisibleCount()) position = 0;
        openCard(position);
        const QList<QDialog*> cards =
            findChildren<QDialog*>(QStringLiteral("CPropAddressbookCard"));
        if (cards.isEmpty()) return false;
        common::drafts::fillFields(cards.last(), d.data.value("fields").toObject());
        return true;
    });
    m_offering = true;
    common::drafts::offerNow();
    endOffer();
}

}  // namespace addressbook
