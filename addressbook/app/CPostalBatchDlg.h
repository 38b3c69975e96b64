#pragma once

#include <QDialog>
#include <QPointer>

#include "addressbook/app/AddressbookWindows.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

// 郵便番号一括変換: the postal codes of every record of the list looked up by address, one
// record a tick, and 郵便番号一括変換結果, the records whose code could not be settled, each
// fixed through the dictionary dialog by a double click.
namespace addressbook {

class recstore_c;

// The rows the conversion could not settle: No, 氏名, 郵便番号, 自宅住所, 勤務先住所.
class CPostalBatchResultDlg : public QDialog, public IListDialog
{
    Q_OBJECT

public:
    explicit CPostalBatchResultDlg(QWidget* parent = nullptr);
    void SetListView(CAddressbooklistView* view) override { m_view = view; }
    void AddRow(int position, const QString& name, const QString& code, bool company,
                const QString& address);
    int rowCount() const;
    // Fixes the record of a row through the dictionary dialog; the row goes away on OK.
    void FixRow(int row);

private:
    QPointer<CAddressbooklistView> m_view;
    QTableWidget* m_rows;
};

// One side of one record as the conversion sees it.
struct PostalBatchOutcome
{
    bool converted = false;
    bool failed = false;
};

// Converts the sides of the record at a list position whose postal code is not 7 characters
// and whose address is not empty. A side with exactly one dictionary hit gets its 7-digit code
// (stored at once); a side with none or several goes to the result list.
PostalBatchOutcome ConvertRecordPostal(recstore_c& store, int position,
                                       CPostalBatchResultDlg* results);

class CPostalBatchDlg : public QDialog, public IListDialog
{
    Q_OBJECT

public:
    explicit CPostalBatchDlg(QWidget* parent = nullptr);
    void SetListView(CAddressbooklistView* view) override { m_view = view; }
    void SetResults(CPostalBatchResultDlg* results) { m_results = results; }
    // Starts the run, one record every interval milliseconds (0 for the user: as fast as the
    // event loop goes, with progress and cancel).
    void Start(int intervalMs = 0);
    void reject() override;
    bool running() const { return m_running; }
    int converted() const { return m_converted; }
    int failed() const { return m_failed; }

private:
    void tick();
    void stop();

    QPointer<CAddressbooklistView> m_view;
    QPointer<CPostalBatchResultDlg> m_results;
    QTimer* m_timer;
    int m_current = 1;
    int m_total = 0;
    int m_converted = 0;
    int m_failed = 0;
    bool m_running = false;
    QLabel* m_status;
    QLabel* m_totalLabel;
    QLabel* m_convertedLabel;
    QLabel* m_failedLabel;
    QLabel* m_currentLabel;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
};

}  // namespace addressbook
