#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <functional>
#include <memory>
#include <vector>

#include "addressbook/app/QlnLinkServer.h"
#include "addressbook/data/basCsv.h"

class QAbstractItemModel;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QTabBar;
class QToolButton;

// The main window of the address book: the index tabs and the condition above the record list,
// the file, edit and option commands, and the status bar with its progress.
namespace addressbook {

class CAddressbooklistView;

// The main view's status bar: the progress of a long job, and the counts of the records the
// list shows ("抽出件数: %d") and the book holds ("総件数: %d").
class CProgressStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit CProgressStatusBar(QWidget* parent = nullptr);
    void BeginProgress(const QString& text);
    void SetProgress(int percent);
    void EndProgress();
    void UpdateCounts(int shown, int total);
    // Keeps the counts with the list's rows and the book's records whenever the list changes.
    void FollowCounts(QAbstractItemModel* shown, std::function<int()> total);

private:
    QProgressBar* m_bar;
    QLabel* m_shown;
    QLabel* m_total;
};

// The panel above the list and the list itself.
class CRecTool;

class CAddressbookView : public QWidget
{
    Q_OBJECT

public:
    explicit CAddressbookView(QWidget* parent = nullptr);
    CAddressbooklistView* list() const { return m_list; }
    QTabBar* tabs() const { return m_tabs; }
    // Applies the chosen tab and condition to the index and shows the list again.
    void ApplyFilter();
    // Fills the condition box with "全データ" and the book's conditions. From the start (a book
    // just made or opened) it selects entry 0 and the 全 tab; otherwise the chosen condition stays
    // chosen while the book still has it.
    void RefreshConditions(bool fromStart = true);
    // While a batch window works through the list the index tabs ignore the mouse and keys.
    void SetListBusy(bool busy) { m_listBusy = busy; }
    // Entry 0 makes a new condition, entry k edits condition k-1; false when cancelled.
    bool EditCondition(int entry);
    QComboBox* conditionBox() const { return m_condition; }
    CRecTool* recordTool() const { return m_recTool; }
    // The select strip (全選択, 選択解除) and the small tool bar (cut, copy, paste, delete) run
    // these commands and follow their enabled state.
    void SetStripCommands(QAction* selectAll, QAction* clearSelection, QAction* cut, QAction* copy,
                          QAction* paste, QAction* remove);

Q_SIGNALS:
    void FilterChanged();
    // An index tab was clicked (the current one again included) and the list shows its records.
    void TabApplied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTabBar* m_tabs;
    bool m_listBusy = false;
    void enableConditionButtons();
    QComboBox* m_condition;
    QToolButton* m_editCondition;
    QToolButton* m_newCondition;
    QToolButton* m_clearCondition;
    CAddressbooklistView* m_list;
    CRecTool* m_recTool;
    QHBoxLayout* m_strips = nullptr;
};

class CAddressbookFrame : public QMainWindow, public LinkHost
{
    Q_OBJECT

public:
    explicit CAddressbookFrame(QWidget* parent = nullptr);
    ~CAddressbookFrame() override;

    CAddressbookView* view() const { return m_view; }
    CAddressbooklistView* list() const;
    void setLinkServer(QlnLinkServer* link);
    // Tests print into this PDF file instead of asking for a printer.
    void setPrintTarget(const QString& pdfPath) { m_pdfTarget = pdfPath; }
    // Tests choose files instead of the file dialog.
    void setFileChooser(std::function<QString(bool save, const QString& filter)> chooser)
    {
        m_chooser = std::move(chooser);
    }
    // The title of the last file dialog asked for.
    const QString& lastFileDialogTitle() const { return m_lastFileDialogTitle; }

    // LinkHost
    int FirstSelectedRow() const override;
    bool MoveToRow(int row) override;
    void ShowAndClose() override;
    void OpenFile(const QString& path) override;
    QRect WindowRect() const override;
    void MoveWindow(const QRect& rect) override;
    void ShowWindow() override;

    // The commands.
    int NewBook();
    // The menu's new book: NewBook, then the notice unless it was turned off in this run.
    int NewBookCommand();
    void OpenCommand(bool append);
    // A book without a name of its own asks for one under nameTitle (the save question's save
    // asks under "保存"; the menu's under the save-as title).
    bool SaveCommand(const QString& nameTitle = QString());
    bool SaveAsCommand(bool selection, const QString& title = QString());
    // Runs a write with the saving progress shown; a failure (non-zero) is told with the message.
    bool writeShowingProgress(const std::function<int()>& write, const QString& failure);
    void ExportCsvCommand();
    void NewRecordCommand();
    void EditRecordCommand();
    void DeleteRecordsCommand();
    void SearchCommand();
    void DuplicateCommand();
    void PrintCommand();
    void PrintPreviewCommand();
    void PrintSetupCommand();
    void SortCommand(int which);
    void SettingsCommand();
    void ClassNamesCommand();
    void ItemNamesCommand();
    void PrintSideCommand();
    void PrintFontCommand();
    void PostalBatchCommand();
    // The selected records to the clipboard in the address book's own form; false when
    // nothing was selected.
    bool CopyCommand();
    void CutCommand();
    void PasteCommand();
    // The MIME type of records on the clipboard.
    static QString ClipboardMimeType();
    // Tests run the batch postal conversion faster than a record a second.
    void setPostalBatchInterval(int ms) { m_postalInterval = ms; }
    // The book's records changed: the list shows them again under the chosen tab and condition.
    void Refresh();
    // Another book is open: the list starts again from 全データ and the 全 tab.
    void ShowNewBook();
    // In hand-over mode, a changed book written as the hand-over file for the suite to read
    // back; true when there was nothing to write or it was written.
    bool WriteBack();
    // The hand-over command: writes back, then closes without a question.
    void WriteBackAndClose();
    // At the start: offers back the records a run that did not end left in its working copy.
    void OfferLeftovers();
    // Then the card that was being typed when the session ended, kept as a draft.
    void OfferDrafts();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A new empty book; failure shows the given text.
    int newBook(const QString& failure);
    void addCommandBar();
    // The record list's context menu: the 編集 menu at the pointer.
    void showRecordMenu(const QPoint& at);
    // Additional read of an older line-format file (".qla", ".sft", text-data ".ead").
    void readOlderTextFile(const QString& path, const QString& suffix);
    QString chooseFile(bool save, const QString& filter, const QString& title = QString(),
                       const QString& proposed = QString());
    bool askToSave();
    // The close question of a book from the hand-over file: false when the close is cancelled.
    bool queryHandOverSave();
    // Closes the open cards, each asking as its own 閉じる does; false when one stays.
    bool closeOpenCards();
    // Runs the CSV column dialog on a file; false when cancelled or unreadable.
    bool askCsvLayout(const QString& path, CsvMapping* mapping, int* skip);
    void openCard(int position);
    void updateTitle();
    void updateCommandStates();
    int m_busy = 0;  // batch windows open over the list
    // Whether the postal-code result window is one of them.
    bool m_postalResultsBusy = false;
    void setPostalResultsBusy(bool busy);
    void fillRecentFiles();
    // New and pasted records go before the last selected row in the custom order.
    void setInsertionPosition();

    CAddressbookView* m_view;
    CProgressStatusBar* m_status;
    QPointer<QlnLinkServer> m_link;
    QString m_pdfTarget;
    // The printer and paper chosen in プリンタの設定, kept for every print of this run.
    std::unique_ptr<QPrinter> m_printer;
    QPrinter& printer();
    std::function<QString(bool, const QString&)> m_chooser;
    QString m_lastFileDialogTitle;
    // The batch conversion runs as fast as it can, one record per pass of the event loop, so
    // its progress shows and its cancel button answers.
    int m_postalInterval = 0;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_writeBack = nullptr;
    QAction* m_close = nullptr;
    bool m_closing = false;
    // While an offer at the start waits for the family, a file handed over by a second start
    // waits for its answer, so that it is opened after what the family takes back.
    bool m_offering = false;
    QStringList m_afterOffer;
    void endOffer();
    bool m_closeWithoutQuestion = false;
    std::vector<QAction*> m_recentActions;
    QPointer<QDialog> m_postalResults;
    // No stored place: the first show puts the whole window at its default place and size.
    bool m_defaultPlace = false;
    // Placed at the default size before a window manager framed the window: its frame, known
    // once the window is on the desktop, is then taken off the default size.
};

}  // namespace addressbook
