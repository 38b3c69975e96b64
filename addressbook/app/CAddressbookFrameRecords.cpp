// The address book's record commands: a new or edited card, the clipboard and removing
// records, each acting on the records selected in the list.
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <new>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "common/postcardlink/HandOverRecord.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"

namespace addressbook {

using common::basModalShow::FncMsgBox;
using namespace common::basModalShow;

// Position 0, as NewRecordCommand passes it, opens the card for a new record; otherwise it is the
// 1-based list row to edit. The sheet is shown without waiting, so this returns while the card is
// still open and the results arrive through the two callbacks.
void CAddressbookFrame::openCard(int position)
{
    auto* card =
        common::WindowRegistry::CreateAs<ICardSheet>(QStringLiteral("CPropAddressbookCard"), this);
    if (!card) return;
    auto* dialog = dynamic_cast<QDialog*>(card);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The card stores into the record at its place in the list: while it is open the list
    // and its commands take no input, so no record moves or goes under it.
    dialog->setWindowModality(Qt::WindowModal);
    card->SetRecordPosition(position);
    // The list is refreshed before the row is selected, because the refresh resets the model and
    // drops any selection. The card's position counts from 1 and the link's from 0: a card stored
    // as row 5 is posted as 4.
    card->onStored = [this](int pos) {
        Refresh();
        if (pos > 0) list()->SelectRow(pos);
        if (m_link) m_link->PostRecordReload(pos - 1);
    };
    card->onRecordChanged = [this] {
        if (m_link) m_link->OnRecordChanged();
    };
    dialog->show();
}

// SelectedRows is ascending, so back() is the lowest row on screen: with rows 2, 5 and 7 selected
// the position is 7. With nothing selected it is 0.
void CAddressbookFrame::setInsertionPosition()
{
    const std::vector<int> rows = list()->SelectedRows();
    abk().store.m_insertAt = rows.empty() ? 0 : rows.back();
}

void CAddressbookFrame::NewRecordCommand()
{
    setInsertionPosition();
    openCard(0);
}

void CAddressbookFrame::EditRecordCommand()
{
    const std::vector<int> rows = list()->SelectedRows();
    if (rows.size() >= 2) {
        FncMsgBox(QStringLiteral("２件以上選択されています"), vbExclamation, msg::kTitle);
        return;
    }
    const int row = FirstSelectedRow();
    if (row <= 0) return;
    // The record is fetched once beforehand so that an unreadable one is reported instead of
    // opening a card on it.
    if (!abk().store.GetRecord(row)) {
        FncMsgBox(QStringLiteral("レコード No.%1 をロードすることが出来ませんでした").arg(row),
                  vbExclamation, msg::kTitle);
        return;
    }
    setInsertionPosition();
    openCard(row);
}

QString CAddressbookFrame::ClipboardMimeType()
{
    return QStringLiteral("application/x-lumora6-addressbook-records");
}

// False means nothing was selected; CutCommand relies on that to stop before it deletes.
bool CAddressbookFrame::CopyCommand()
{
    const std::vector<int> rows = list()->SelectedRows();
    if (rows.empty()) return false;
    std::vector<addressbookrec_c> records;
    for (int row : rows)
        if (const addressbookrec_c* r = abk().store.GetRecord(row)) records.push_back(*r);
    auto* data = new QMimeData;
    data->setData(ClipboardMimeType(), ClipboardText(records).toUtf8());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

void CAddressbookFrame::CutCommand()
{
    if (!CopyCommand()) return;
    std::vector<int> rows = list()->SelectedRows();
    // Descending order: deleting row 3 first would turn row 7 into row 6, and the wrong record
    // would go next.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) abk().store.DeleteMarkedRecord(row);
    Refresh();
}

void CAddressbookFrame::PasteCommand()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(ClipboardMimeType())) {
        FncMsgBox(QStringLiteral("Could not allocate memory."), vbExclamation, msg::kTitle);
        list()->Refresh();
        return;
    }
    setInsertionPosition();
    CsvFlags flags;
    // Records pasted into a handed-over book go back to its owner as new cards.
    flags.handOverMode = abk().handOverMode;
    int result = 0;
    try {
        result =
            PasteRecords(QString::fromUtf8(data->data(ClipboardMimeType())), abk().store, flags);
    } catch (const std::bad_alloc&) {
        // The clipboard's text could not even be copied: nothing was pasted.
        result = kPasteNoMemory;
    }
    if (result == kPasteNoMemory) FncMsgBox(msg::kNoMemory, vbExclamation, msg::kTitle);
    if (flags.limitReached) FncMsgBox(msg::kMaxRecords, vbExclamation, msg::kTitle);
    Refresh();
}

void CAddressbookFrame::DeleteRecordsCommand()
{
    std::vector<int> rows = list()->SelectedRows();
    if (rows.empty()) {
        FncMsgBox(msg::kDeleteNoRows, vbExclamation, msg::kTitle);
        return;
    }
    if (abk().confirmDelete &&
        FncMsgBox(msg::kDeleteConfirm, vbYesNo | vbQuestion, msg::kDeleteCaption) != vbYes)
        return;
    std::sort(rows.rbegin(), rows.rend());
    bool failed = false;
    // The |= still runs the delete for every row after one has failed; the failure is told once,
    // after the loop.
    for (int row : rows) failed |= abk().store.DeleteMarkedRecord(row) != 0;
    if (failed) FncMsgBox(msg::kDeleteFailed, vbExclamation, msg::kTitle);
    Refresh();
    // The rows are descending, so back() is the topmost deleted one, and the selection lands on
    // what moved up into its place. Deleting row 5 of 5 gives min(5, 4) = 4; an emptied list gives
    // 0, which clears the selection.
    list()->SelectRow(std::min(rows.back(), abk().store.VisibleCount()));
}

}  // namespace addressbook
