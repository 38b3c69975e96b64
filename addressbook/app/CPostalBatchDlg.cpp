/*
 * Fills in missing postal codes from the addresses, one record per timer tick so that the window
 * stays responsive. Start() counts the list and starts the timer; each tick() passes one list
 * position to ConvertRecordPostal, updates the counts and progress, and calls stop() after the
 * last record or a cancel. Sides that cannot be settled become rows of the result dialog, where
 * FixRow sends the address through the dictionary dialog and writes the chosen code back. Records
 * are found by their position in the list throughout, starting at 1.
 */
#include "addressbook/app/CPostalBatchDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CPostalDictionaryDlg.h"
#include "addressbook/app/PostalDictionary.h"
#include "addressbook/app/ShortenedTextDelegate.h"
#include "addressbook/data/AddressbookState.h"
#include "common/ui/WindowRegistry.h"

namespace addressbook {

namespace {

QString withoutLineBreaks(QString text)
{
    // The breaks are dropped, not replaced by spaces: "A\r\nB" becomes "AB". The result table
    // shows the address in one cell, and FixRow later uses that cell as the search text.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// A converted record goes back to a hand-over book's owner as changed; one added since the
// hand-over keeps its mark, or the owner would look for a card it never had and lose the new one.
void markChanged(addressbookrec_c& r)
{
    if (r.m_rflag == 0) r.m_rflag = 1;
}

}  // namespace

PostalBatchOutcome ConvertRecordPostal(recstore_c& store, int position,
                                       CPostalBatchResultDlg* results)
{
    PostalBatchOutcome out;
    const addressbookrec_c* shown = store.GetRecord(position);
    // No record at this position: neither flag is set, so the caller counts nothing.
    if (!shown) return out;
    // All changes go to this copy. When both sides convert, the second write carries the first
    // side's code too.
    addressbookrec_c r = *shown;
    const std::pair<int, int> sides[] = {{kItemPostal, kItemAddress},
                                         {kItemPostal2, kItemAddress2}};
    for (int side = 0; side < 2; ++side) {
        const auto [codeItem, addressItem] = sides[side];
        const QString code = r.m_items[size_t(codeItem)];
        const QString address = r.m_items[size_t(addressItem)];
        // Only the length is tested. "1234567" is left alone, while an empty code, a 5-digit one
        // or "123-4567" with its 8 characters is looked up again. A side without an address is
        // skipped and does not count as failed.
        if (code.size() == 7 || address.isEmpty()) continue;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::vector<PostalHit> hits = SearchPostal(PostalKey(address), 2);
        QApplication::restoreOverrideCursor();
        if (hits.size() == 1) {
            r.m_items[size_t(codeItem)] = hits[0].code7;
            markChanged(r);
            // A write the store refuses sets neither flag, and the side gets no row in the result
            // list.
            if (store.OverwriteRecord(position, r, nullptr) == 0) out.converted = true;
            continue;
        }
        // The list is optional; the failure is reported to the caller either way. The two sides
        // are independent, so a record can come back both converted and failed, and can add two
        // rows.
        if (results)
            results->AddRow(position, r.m_items[kItemName], code, side == 1,
                            withoutLineBreaks(address));
        out.failed = true;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

CPostalBatchResultDlg::CPostalBatchResultDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPostalBatchResultDlg"));
    setWindowTitle(QStringLiteral("郵便番号一括変換結果"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("次のデータには一括変換が行えませんでした。"), this));
    m_rows = new QTableWidget(0, 5, this);
    m_rows->setObjectName(QStringLiteral("CFullRowListCtrl"));
    m_rows->setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("氏名"),
                                       QStringLiteral("郵便番号"), QStringLiteral("自宅住所"),
                                       QStringLiteral("勤務先住所")});
    const int widths[] = {30, 80, 60, 200, 200};
    for (int c = 0; c < 5; ++c) m_rows->setColumnWidth(c, widths[c]);
    m_rows->verticalHeader()->hide();
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setItemDelegate(new ShortenedTextDelegate(m_rows));
    m_rows->setMinimumSize(600, 200);
    layout->addWidget(m_rows, 1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A double click in any column fixes the whole row.
    connect(m_rows, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { FixRow(r); });
}

void CPostalBatchResultDlg::AddRow(int position, const QString& name, const QString& code,
                                   bool company, const QString& address)
{
    const int r = m_rows->rowCount();
    m_rows->insertRow(r);
    auto* no = new QTableWidgetItem(QString::number(position));
    // The position is kept as a number of its own, because row numbers shift when FixRow removes a
    // row.
    no->setData(Qt::UserRole, position);
    m_rows->setItem(r, 0, no);
    m_rows->setItem(r, 1, new QTableWidgetItem(name));
    m_rows->setItem(r, 2, new QTableWidgetItem(code));
    // Exactly one of the two address columns is filled; FixRow tells the side from which one is
    // empty.
    m_rows->setItem(r, 3, new QTableWidgetItem(company ? QString() : address));
    m_rows->setItem(r, 4, new QTableWidgetItem(company ? address : QString()));
}

int CPostalBatchResultDlg::rowCount() const { return m_rows->rowCount(); }

void CPostalBatchResultDlg::FixRow(int row)
{
    if (row < 0 || row >= m_rows->rowCount()) return;
    // The row knows its record only by the position noted during the run, so the list must keep
    // its order while rows are open.
    const int position = m_rows->item(row, 0)->data(Qt::UserRole).toInt();
    const QString home = m_rows->item(row, 3)->text();
    const bool company = home.isEmpty();
    const QString text = company ? m_rows->item(row, 4)->text() : home;
    auto* dlg = common::WindowRegistry::CreateAs<CPostalDictionaryDlg>(
        QStringLiteral("CPostalDictionaryDlg"), this);
    if (!dlg) return;
    // The search runs before the dialog is shown, so it opens with its hits listed.
    dlg->SetSearchText(text);
    const bool ok = dlg->exec() == QDialog::Accepted;
    // Both results live in the dialog and have to be read before it is deleted.
    const QString code = dlg->resultCode();
    const QString address = dlg->resultAddress();
    delete dlg;
    if (!ok) return;
    recstore_c& store = abk().store;
    if (const addressbookrec_c* shown = store.GetRecord(position)) {
        // The record is read again from the store, so changes made since the run are kept and only
        // the code and address of this side are replaced. Both are taken as the dictionary dialog
        // returns them, possibly with a 5-digit code or without the prefecture.
        addressbookrec_c r = *shown;
        r.m_items[size_t(company ? kItemPostal2 : kItemPostal)] = code;
        r.m_items[size_t(company ? kItemAddress2 : kItemAddress)] = address;
        if (!code.isEmpty()) {
            markChanged(r);
            store.OverwriteRecord(position, r, nullptr);
            if (m_view) m_view->Refresh();
        }
    }
    // Reached only after OK; a cancelled dictionary dialog leaves the row for another try.
    m_rows->removeRow(row);
}

// ---------------------------------------------------------------------------------------------

CPostalBatchDlg::CPostalBatchDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPostalBatchDlg"));
    setWindowTitle(QStringLiteral("郵便番号一括変換"));
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(QStringLiteral("郵便番号を変換しています..."), this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(m_status);
    auto* grid = new QGridLayout;
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setMinimumWidth(80);
        return l;
    };
    m_totalLabel = label("lblTotal");
    m_convertedLabel = label("lblConverted");
    m_failedLabel = label("lblFailed");
    m_currentLabel = label("lblCurrent");
    grid->addWidget(new QLabel(QStringLiteral("総件数"), this), 0, 0);
    grid->addWidget(m_totalLabel, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("変換済み"), this), 1, 0);
    grid->addWidget(m_convertedLabel, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("変換できず"), this), 2, 0);
    grid->addWidget(m_failedLabel, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("処理中"), this), 3, 0);
    grid->addWidget(m_currentLabel, 3, 1);
    layout->addLayout(grid);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    layout->addWidget(m_progress);
    m_cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_cancel);
    layout->addLayout(row);
    // The same button serves to cancel and to close; reject() tells the two apart by m_running.
    connect(m_cancel, &QPushButton::clicked, this, &CPostalBatchDlg::reject);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CPostalBatchDlg::tick);
    m_convertedLabel->setText(QStringLiteral("%1名").arg(0));
    m_failedLabel->setText(QStringLiteral("%1名").arg(0));
}

void CPostalBatchDlg::Start(int intervalMs)
{
    // The number of records is taken once, and the run ends at that position.
    m_total = abk().store.VisibleCount();
    m_totalLabel->setText(QStringLiteral("%1件").arg(m_total));
    m_current = 1;
    m_running = true;
    // An empty list ends at once, without a tick; stop() still sets the closing text and turns the
    // button into 閉じる.
    if (m_total == 0) {
        stop();
        return;
    }
    m_timer->start(intervalMs);
}

void CPostalBatchDlg::tick()
{
    recstore_c& store = abk().store;
    // m_results is a QPointer and turns null if the result dialog is destroyed during the run;
    // ConvertRecordPostal accepts that.
    const PostalBatchOutcome out = ConvertRecordPostal(store, m_current, m_results);
    m_currentLabel->setText(QStringLiteral("%1件目").arg(m_current));
    // Counts are of records, not sides. One with a converted and a failed side counts as failed
    // only.
    if (out.failed) {
        m_failedLabel->setText(QStringLiteral("%1名").arg(++m_failed));
    } else if (out.converted) {
        m_convertedLabel->setText(QStringLiteral("%1名").arg(++m_converted));
    }
    // Integer percent: record 3 of 7 shows 42, and the last record always gives 100.
    m_progress->setValue(m_total > 0 ? m_current * 100 / m_total : 100);
    // Tested apart from the counts above, since a record counted as failed may still have had one
    // side written.
    if (out.converted && m_view) {
        m_view->Refresh();
        // The result dialog needs the view too: its FixRow refreshes the list through it.
        if (m_results) m_results->SetListView(m_view);
    }
    // The timer keeps running, so the next tick takes the next position. A cancel has cleared
    // m_running by now and leads to stop() instead.
    if (m_running && m_current + 1 <= m_total) {
        ++m_current;
        return;
    }
    stop();
}

void CPostalBatchDlg::stop()
{
    m_timer->stop();
    m_cancel->setText(QStringLiteral("閉じる"));
    m_status->setText(QStringLiteral("郵便番号の変換が終了しました。"));
    // From here on reject() closes the dialog instead of asking the run to stop.
    m_running = false;
}

void CPostalBatchDlg::reject()
{
    // While running the button asks to stop: the run ends after the record at hand.
    if (m_running) {
        // The timer is left running on purpose: the next tick still handles the record at
        // m_current, then sees the flag and calls stop(). The dialog stays open with its final
        // counts until the button is pressed again.
        m_running = false;
        return;
    }
    QDialog::reject();
}

}  // namespace addressbook
