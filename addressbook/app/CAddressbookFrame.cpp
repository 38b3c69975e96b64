/*
 * Builds the address book's main window and runs the commands of its menus on the shared store
 * behind abk(). The view inside it turns the chosen index tab and extract condition into a store
 * filter, refreshes the list and signals the change. Menu actions are found by object name, and
 * the tool bar, the strips and the record menu reuse them, so updateCommandStates can enable or
 * grey a command in one place. A counter of open batch windows holds off commands that would
 * change the list under them. Most dialogs are made by form name through WindowRegistry; modal
 * ones are deleted after use, while those left open delete themselves on close.
 */
#include "addressbook/app/CAddressbookFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CConditionDlg.h"
#include "addressbook/app/CCsvMappingDlg.h"
#include "addressbook/app/CCustomChk.h"
#include "addressbook/app/CMyPrintDlg.h"
#include "addressbook/app/CPostalBatchDlg.h"
#include "addressbook/app/CRecTool.h"
#include "addressbook/app/CSettingsDialogs.h"
#include "addressbook/app/CTagWnd2.h"
#include "addressbook/app/CViewBorder.h"
#include "addressbook/app/ListPrint.h"
#include "addressbook/app/SubTool.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "common/postcardlink/HandOverRecord.h"
#include "common/text/basApiOld.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowPlace.h"

namespace addressbook {

using common::basModalShow::FncMsgBox;
using namespace common::basModalShow;
using common::postcardlink::QlnCommand;

// ---------------------------------------------------------------------------------------------

CAddressbookView::CAddressbookView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CAddressbookView"));
    // The border is drawn around the view's parts, which stand inside it.
    new CViewBorder(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(CViewBorder::kPiece, CViewBorder::kPiece, CViewBorder::kPiece,
                               CViewBorder::kPiece);
    auto* panel = new QHBoxLayout;
    // The order of the tabs carries meaning: ApplyFilter derives the store's tab number from the
    // position, with 全 at 0 standing for no tab filter. A tab added or moved here changes what the
    // others select.
    m_tabs = new CTagWnd2(this);
    for (const char16_t* t :
         {u"全", u"あ", u"か", u"さ", u"た", u"な", u"は", u"ま", u"や", u"ら", u"わ", u"他"})
        m_tabs->addTab(QString::fromUtf16(t));
    m_condition = new QComboBox(this);
    m_condition->setObjectName(QStringLiteral("CCustomChk"));
    m_condition->setMinimumContentsLength(12);
    auto tool = [this](const QString& text, const char* name) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_editCondition = tool(QStringLiteral("条件内容"), "btnEditCondition");
    m_newCondition = tool(QStringLiteral("新規条件"), "btnNewCondition");
    m_clearCondition = tool(QStringLiteral("解除"), "btnClearCondition");
    panel->addWidget(m_tabs, 1);
    auto* extract = new QLabel(QStringLiteral("抽出"), this);
    extract->setObjectName(QStringLiteral("lblExtract"));
    extract->setBuddy(m_condition);
    panel->addWidget(extract);
    panel->addWidget(m_condition);
    panel->addWidget(m_clearCondition);
    panel->addWidget(m_editCondition);
    panel->addWidget(m_newCondition);
    // The record tool on a row of its own, so the panel needs no more width.
    auto* tools = new QHBoxLayout;
    m_recTool = new CRecTool(this);
    tools->addWidget(m_recTool);
    // The select strip and the small tool bar take the rest of the row and never widen the
    // window: where the row is too narrow they are cut, the menu's commands stay.
    auto* strips = new QWidget(this);
    strips->setObjectName(QStringLiteral("CCustomChkStrip"));
    strips->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_strips = new QHBoxLayout(strips);
    m_strips->setSizeConstraint(QLayout::SetNoConstraint);
    m_strips->setContentsMargins(0, 0, 0, 0);
    tools->addWidget(strips, 1);
    layout->addLayout(tools);
    layout->addLayout(panel);
    m_list = new CAddressbooklistView(this);
    layout->addWidget(m_list, 1);
    // The condition list is filled before the signals below are connected, so building the view
    // applies no filter. It needs the three condition buttons to exist, since it sets their
    // enabled state.
    RefreshConditions();
    m_tabs->installEventFilter(this);
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        ApplyFilter();
        emit TabApplied();
    });
    // A click on the tab already chosen applies it again.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click beside the tabs gives -1. A click on a different tab is left to currentChanged,
        // which would otherwise apply the filter a second time.
        if (index < 0 || index != m_tabs->currentIndex()) return;
        ApplyFilter();
        emit TabApplied();
    });
    connect(m_condition, &QComboBox::currentIndexChanged, this, [this] {
        enableConditionButtons();
        ApplyFilter();
    });
    // The position in the combo box doubles as the entry number for the dialog: 0 asks for a new
    // condition, and 1 is the first stored one.
    connect(m_editCondition, &QToolButton::clicked, this,
            [this] { EditCondition(m_condition->currentIndex()); });
    connect(m_newCondition, &QToolButton::clicked, this, [this] { EditCondition(0); });
    // Going back to entry 0 changes the index, so the handler connected above updates the buttons
    // and applies the filter; nothing more is needed here.
    connect(m_clearCondition, &QToolButton::clicked, this,
            [this] { m_condition->setCurrentIndex(0); });
    enableConditionButtons();
}

// While a batch window works through the list, mouse, wheel and key input to the tabs is
// swallowed, because another tab would show other records. Other events, painting among them,
// pass, so the tabs keep their normal look. It stops the user's input, not a setCurrentIndex from
// code.
bool CAddressbookView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tabs && m_listBusy) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
            case QEvent::KeyPress:
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CAddressbookView::SetStripCommands(QAction* selectAll, QAction* clearSelection, QAction* cut,
                                        QAction* copy, QAction* paste, QAction* remove)
{
    // 全選択 and 選択解除 are the two areas of one picture, which shows whether everything,
    // something or nothing is chosen.
    auto* select = new CCustomChk(m_strips->parentWidget());
    select->SetPicture(CCustomChk::SelectStripPicture());
    // The order of the commands matches the area numbers below: area 0 runs selectAll and area 1
    // clearSelection.
    select->SetCommands({selectAll, clearSelection});
    select->SetAreaRect(0, CCustomChk::kSelectAllArea);
    select->SetAreaRect(1, CCustomChk::kClearSelectionArea);
    m_strips->addWidget(select);
    select->FollowCommands();
    m_strips->addStretch(1);  // the small tool bar keeps to the right edge
    m_strips->addWidget(CreateSubTool(m_strips->parentWidget(), cut, copy, paste, remove));
    m_strips->addSpacing(4);
}

void CAddressbookView::enableConditionButtons()
{
    // Entry 0 is 全データ, which is no stored condition, so there is nothing to edit or to clear.
    const bool chosen = m_condition->currentIndex() > 0;
    m_editCondition->setEnabled(chosen);
    m_clearCondition->setEnabled(chosen);
}

bool CAddressbookView::EditCondition(int entry)
{
    auto* dlg =
        common::WindowRegistry::CreateAs<CConditionDlg>(QStringLiteral("CConditionDlg"), window());
    if (!dlg) return false;
    dlg->SetEntry(entry);
    const bool done = dlg->exec() == QDialog::Accepted;
    // The choice is read before the dialog is deleted, and used only when it was accepted.
    const int selected = dlg->selectedEntry();
    delete dlg;
    if (!done) return false;
    {
        // Rebuilding the list would fire currentIndexChanged and filter on half-finished states.
        // RefreshConditions blocks the same box again; QSignalBlocker puts back the earlier state,
        // so its end does not lift this outer block.
        const QSignalBlocker block(m_condition);
        RefreshConditions();
        m_condition->setCurrentIndex(selected);
    }
    enableConditionButtons();
    // Called directly, because the signals were blocked and because the edited condition may have
    // kept its position while its contents changed.
    ApplyFilter();
    return true;
}

// Rebuilds the combo box from the store and keeps the chosen position, or goes back to 全データ and
// the first tab when fromStart is set. It does not filter; the caller runs ApplyFilter afterwards.
void CAddressbookView::RefreshConditions(bool fromStart)
{
    const QSignalBlocker block(m_condition);
    const int chosen = fromStart ? 0 : m_condition->currentIndex();
    m_condition->clear();
    // Each entry's data is its index in m_classData, with -1 for 全データ. ApplyFilter reads this
    // data, not the position, which is one higher.
    m_condition->addItem(QStringLiteral("全データ"), -1);
    const auto& conds = abk().store.m_classData;
    for (int i = 0; i < int(conds.size()); ++i) m_condition->addItem(conds[size_t(i)].name, i);
    // The position is kept, not the name. With entry 3 chosen and two conditions left, the box
    // counts 3 entries, so 3 is out of range and 全データ is chosen.
    m_condition->setCurrentIndex(chosen > 0 && chosen < m_condition->count() ? chosen : 0);
    if (fromStart) {
        const QSignalBlocker blockTabs(m_tabs);
        m_tabs->setCurrentIndex(0);
    }
    enableConditionButtons();
}

void CAddressbookView::ApplyFilter()
{
    recstore_c& s = abk().store;
    const int tab = m_tabs->currentIndex();
    const int cond = m_condition->currentData().toInt();
    std::uint32_t mask = 0, bits = 0;
    bool all = false;
    // 全データ carries -1 and fails this test, so mask and bits stay 0 and no condition goes into the
    // filter.
    if (cond >= 0 && cond < int(s.m_classData.size())) {
        mask = s.m_classData[size_t(cond)].mask;
        bits = s.m_classData[size_t(cond)].classBits;
        all = s.m_classData[size_t(cond)].allMatch != 0;
    }
    // The store numbers the tabs from 0 without 全: 全 gives -1, あ gives 0 and 他, the twelfth tab,
    // gives 10.
    s.SetTabFilter(tab <= 0 ? -1 : tab - 1, mask, bits, all);
    m_list->Refresh();
    emit FilterChanged();
}

// ---------------------------------------------------------------------------------------------

namespace {

// The whole window, frame included, where no place is stored: it fits the smallest screen. It
// is also the smallest the window can be made.
constexpr QSize kDefaultWindow(800, 507);

}  // namespace

// The order here matters. The view comes first because the menus and connections use its list; the
// menus come before the strips and the tool bar, which look up their actions; the minimum size is
// set before the stored place is restored.
CAddressbookFrame::CAddressbookFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("QLN6ADDRS"));
    m_view = new CAddressbookView(this);
    setCentralWidget(m_view);
    m_status = new CProgressStatusBar(this);
    setStatusBar(m_status);
    m_status->FollowCounts(list()->model(), [] { return abk().store.RecordCount(); });
    // This callback and m_askOlderChoice below hold this window's pointer inside the shared store;
    // the destructor takes both out again.
    abk().store.m_progress = [this](int p) { m_status->SetProgress(p); };
    resize(kDefaultWindow);

    // Makes a menu command and gives it an object name. That name is how the strips, the tool bar,
    // the prompts, the record menu and updateCommandStates find it, so renaming one means changing
    // each of those places.
    auto action = [this](QMenu* menu, const QString& text, const char* name, auto slot,
                         const QKeySequence& key = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    action(
        file, QStringLiteral("新規作成(&N)"), "cmdNew", [this] { NewBookCommand(); },
        QKeySequence::New);
    action(
        file, QStringLiteral("読み込み(&O)..."), "cmdOpen", [this] { OpenCommand(false); },
        QKeySequence::Open);
    action(file, QStringLiteral("追加読み込み(&I)..."), "cmdAppend", [this] { OpenCommand(true); });
    file->addSeparator();
    action(
        file, QStringLiteral("上書き保存(&S)"), "cmdSave", [this] { SaveCommand(); },
        QKeySequence::Save);
    action(file, QStringLiteral("名前を付けて保存(&A)..."), "cmdSaveAs",
           [this] { SaveAsCommand(false); });
    action(file, QStringLiteral("部分保存(&B)..."), "cmdSavePart", [this] { SaveAsCommand(true); });
    action(file, QStringLiteral("CSV形式で書き出し..."), "cmdExportCsv",
           [this] { ExportCsvCommand(); });
    file->addSeparator();
    action(
        file, QStringLiteral("印刷(&P)..."), "cmdPrint", [this] { PrintCommand(); },
        QKeySequence::Print);
    action(file, QStringLiteral("印刷プレビュー(&V)"), "cmdPrintPreview",
           [this] { PrintPreviewCommand(); });
    action(file, QStringLiteral("プリンタの設定(&R)..."), "cmdPrintSetup",
           [this] { PrintSetupCommand(); });
    action(file, QStringLiteral("印刷フォントの設定(&L)..."), "cmdPrintFont",
           [this] { PrintFontCommand(); });
    action(file, QStringLiteral("住所録の設定(&E)..."), "cmdSettings",
           [this] { SettingsCommand(); });
    m_recentSeparator = file->addSeparator();
    // The four actions are made once and reused. Each one looks its path up when triggered, so it
    // opens what the list holds then; the check covers a list that has become shorter.
    for (int i = 0; i < 4; ++i) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QStringLiteral("cmdRecent%1").arg(i + 1));
        connect(a, &QAction::triggered, this, [this, i] {
            if (i < abk().recentFiles.size()) OpenFile(abk().recentFiles[i]);
        });
        m_recentActions.push_back(a);
    }
    file->addSeparator();
    m_fileMenu = file;
    m_writeBack = action(file, QStringLiteral("Lumoraへ住所録の変更内容を送り返す"), "cmdWriteBack",
                         [this] { WriteBackAndClose(); });
    // Greyed until updateTitle finds the book in hand-over mode; the same call sets the close
    // command.
    m_writeBack->setEnabled(false);
    // The book goes back to the suite and the window closes, with no question, when it came
    // from the suite; otherwise the postcard program ends the address book, and the command
    // stands greyed, as the write-back does, rather than taking a click that does nothing.
    m_close = action(file, QStringLiteral("住所録を閉じる(&X)"), "cmdClose", [this] {
        if (m_writeBack->isEnabled()) m_writeBack->trigger();
    });
    m_close->setEnabled(false);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    action(
        edit, QStringLiteral("レコード追加"), "cmdNewRecord", [this] { NewRecordCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_I));
    action(
        edit, QStringLiteral("レコード編集"), "cmdEditRecord", [this] { EditRecordCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    // Both actions must already exist here, because findChild gives null for a name not made yet.
    m_view->recordTool()->SetCommands(findChild<QAction*>(QStringLiteral("cmdNewRecord")),
                                      findChild<QAction*>(QStringLiteral("cmdEditRecord")), list());
    action(
        edit, QStringLiteral("レコード削除"), "cmdDelete", [this] { DeleteRecordsCommand(); },
        QKeySequence::Delete);
    edit->addSeparator();
    action(
        edit, QStringLiteral("切り取り(&T)"), "cmdCut", [this] { CutCommand(); },
        QKeySequence::Cut);
    action(
        edit, QStringLiteral("コピー(&C)"), "cmdCopy", [this] { CopyCommand(); },
        QKeySequence::Copy);
    m_paste = action(
        edit, QStringLiteral("貼り付け(&P)"), "cmdPaste", [this] { PasteCommand(); },
        QKeySequence::Paste);
    // The older keys of the two commands as well.
    findChild<QAction*>(QStringLiteral("cmdCopy"))
        ->setShortcuts({QKeySequence::Copy, QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    // setShortcuts replaces the key that action() set, so the standard key is listed again beside
    // the older one.
    m_paste->setShortcuts({QKeySequence::Paste, QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    edit->addSeparator();
    action(
        edit, QStringLiteral("すべてのレコードを選択(&A)"), "cmdSelectAll",
        [this] {
            list()->selectAll();
            // A trigger flips the tick; the selection sets it again.
            updateCommandStates();
        },
        QKeySequence::SelectAll);
    // The tick shows a state and is set from code in updateCommandStates. setChecked does not emit
    // triggered, so setting it does not run the command again.
    findChild<QAction*>(QStringLiteral("cmdSelectAll"))->setCheckable(true);
    action(
        edit, QStringLiteral("選択中のレコードの取り消し(&R)"), "cmdClearSelection",
        [this] { list()->clearSelection(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_editMenu = edit;
    list()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list(), &QWidget::customContextMenuRequested, this, &CAddressbookFrame::showRecordMenu);
    auto command = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    m_view->SetStripCommands(command("cmdSelectAll"), command("cmdClearSelection"),
                             command("cmdCut"), command("cmdCopy"), command("cmdPaste"),
                             command("cmdDelete"));
    // Pasting needs records of the address book on the clipboard, not any text.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &CAddressbookFrame::updateCommandStates);
    fillRecentFiles();
    QMenu* options = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    action(
        options, QStringLiteral("データ検索(&S)..."), "cmdSearch", [this] { SearchCommand(); },
        QKeySequence::Find);
    action(options, QStringLiteral("重複データ検索(&D)"), "cmdDuplicates",
           [this] { DuplicateCommand(); });
    action(options, QStringLiteral("郵便番号７桁一括変換..."), "cmdPostalBatch",
           [this] { PostalBatchCommand(); });
    action(options, QStringLiteral("印刷項目の一括設定..."), "cmdPrintSide",
           [this] { PrintSideCommand(); });
    action(options, QStringLiteral("分類名の変更(&N)..."), "cmdClassNames",
           [this] { ClassNamesCommand(); });
    action(options, QStringLiteral("項目名の変更"), "cmdItemNames", [this] { ItemNamesCommand(); });
    QMenu* sort = options->addMenu(QStringLiteral("並び替え"));
    const char16_t* sorts[] = {u"読み",        u"氏名(&N)",      u"会社名(&C)",
                               u"自宅TEL(&T)", u"勤務先TEL(&Z)", u"任意"};
    // Each order is ticked while it is the list's.
    for (int i = 0; i < 6; ++i) {
        QAction* a = sort->addAction(QString::fromUtf16(sorts[i]));
        // The names run from cmdSort1521 to cmdSort1526, and updateCommandStates builds the same
        // names to set the ticks. The index i is also what SortCommand switches on, so texts,
        // names and cases share one order.
        a->setObjectName(QStringLiteral("cmdSort%1").arg(1521 + i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] { SortCommand(i); });
    }
    // The prompts the status bar shows while a command is pointed at in the menu; the text
    // after the line break is the command's short name.
    const struct
    {
        const char* name;
        const char16_t* prompt;
    } prompts[] = {
        {"cmdNew", u"新しい住所録の作成\n新規作成"},
        {"cmdOpen", u"住所録の読み込み\n読み込み"},
        {"cmdSave", u"上書きで住所録ファイルに保存\n上書き保存"},
        {"cmdSaveAs", u"別のファイルとして保存"},
        {"cmdSavePart", u"選択したレコードをファイルへ保存"},
        {"cmdAppend", u"住所録データの追加読み込み"},
        {"cmdWriteBack", u"Lumoraへ住所録の変更内容を送り返す"},
        {"cmdDelete", u"選択したレコードの削除\n削除"},
        {"cmdDuplicates", u"氏名の重複したデータを探す"},
        {"cmdPostalBatch", u"郵便番号の７桁変換を一括で行います"},
    };
    for (const auto& p : prompts) {
        QAction* a = findChild<QAction*>(QString::fromLatin1(p.name));
        if (!a) continue;
        const QString text = QString::fromUtf16(p.prompt);
        a->setStatusTip(text.section(QLatin1Char('\n'), 0, 0));
        if (text.contains(QLatin1Char('\n'))) a->setToolTip(text.section(QLatin1Char('\n'), 1));
    }
    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    QAction* contents = help->addAction(QStringLiteral("ヘルプの目次(&H)"));
    contents->setObjectName(QStringLiteral("cmdHelp"));
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contents, &QAction::triggered, this, [this] { ShowHelp(this, 0); });
    QAction* usage = help->addAction(QStringLiteral("ヘルプの使い方(&U)"));
    usage->setObjectName(QStringLiteral("cmdHelpUsing"));
    connect(usage, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
    // Comes after the menus, since a button whose command is not found is left out of the bar.
    addCommandBar();
    list()->LoadLayout();
    // Neither a drag of the border nor a stored place makes the window smaller.
    platform::ui::setMinimumFrameSize(this, kDefaultWindow);
    // A result other than 0 means that no usable place is stored. The default place is then left
    // to showEvent, because the frame's size is not known before the window is shown.
    m_defaultPlace = RestorePlacement(5, 0, this) != 0;
    // Lets the store ask the user in the middle of its work. False means that the dialog was
    // cancelled or could not be made, and the store has to look at that result, because choice is
    // filled in after a cancel too.
    abk().store.m_askOlderChoice = [this](OlderFileChoice& choice) {
        auto* dlg =
            common::WindowRegistry::CreateAs<COlderFileDlg>(QStringLiteral("COlderFileDlg"), this);
        if (!dlg) return false;
        const bool ok = dlg->exec() == QDialog::Accepted;
        choice = dlg->choice();
        delete dlg;
        return ok;
    };
    // These connections belong to the selection model and row model the list has now. Giving the
    // list another model would bring a new selection model, and both groups would have to be
    // connected again.
    if (list()->selectionModel())
        connect(list()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CAddressbookFrame::updateCommandStates);
    // The batch tools work on the records shown: whatever shows other records asks again.
    if (QAbstractItemModel* rows = list()->model()) {
        connect(rows, &QAbstractItemModel::modelReset, this,
                &CAddressbookFrame::updateCommandStates);
        connect(rows, &QAbstractItemModel::rowsInserted, this,
                &CAddressbookFrame::updateCommandStates);
        connect(rows, &QAbstractItemModel::rowsRemoved, this,
                &CAddressbookFrame::updateCommandStates);
    }
    connect(list(), &CAddressbooklistView::CurrentRecordChanged, this, [this] {
        // The link is tested at each signal because setLinkServer can set or clear it at any time
        // after construction.
        if (m_link) m_link->OnRecordChanged();
    });
    // An index tab shows other records: the postcard program is told which one is current now.
    connect(m_view, &CAddressbookView::TabApplied, this, [this] {
        if (m_link) m_link->OnRecordChanged();
    });
    // A double click is the edit command: not while a batch window works through the list.
    connect(list(), &CAddressbooklistView::RowActivated, this, [this](int row) {
        if (m_busy == 0) openCard(row);
    });
    // Also sets the first enabled states and ticks, as it ends in updateCommandStates.
    updateTitle();
    // The keys move through the records from the start, not through the index tabs.
    list()->setFocus();
}

void CAddressbookFrame::addCommandBar()
{
    // The tool bar under the menu: 検索, 印刷, ヘルプ and 閉じる, each running its menu command
    // while that command is enabled, with the command's prompt in the status bar.
    QToolBar* bar = addToolBar(QStringLiteral("ツールバー"));
    bar->setObjectName(QStringLiteral("CCustomBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // This action would otherwise be offered in the window's context menu for tool bars, where the
    // user could hide the bar.
    bar->toggleViewAction()->setVisible(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct
    {
        const char16_t* caption;
        const char* command;
        const char* name;
    } buttons[] = {{u"検索", "cmdSearch", "tbSearch"},
                   {u"印刷", "cmdPrint", "tbPrint"},
                   {u"ヘルプ", "cmdHelp", "tbHelp"},
                   {u"閉じる", "cmdClose", "tbClose"}};
    for (const auto& b : buttons) {
        QAction* command = findChild<QAction*>(QString::fromLatin1(b.command));
        if (!command) continue;
        QAction* button = bar->addAction(QString::fromUtf16(b.caption));
        button->setObjectName(QString::fromLatin1(b.name));
        button->setStatusTip(command->statusTip());
        connect(button, &QAction::triggered, command, [command] {
            if (command->isEnabled()) command->trigger();
        });
        auto follow = [button, command] { button->setEnabled(command->isEnabled()); };
        connect(command, &QAction::changed, button, follow);
        // The changed signal reports later changes only, so the state is copied once by hand;
        // without it 閉じる would look enabled while its command starts greyed.
        follow();
    }
}

void CAddressbookFrame::showRecordMenu(const QPoint& at)
{
    // While a batch window works through the list the menu does not open.
    if (m_busy > 0 || !m_editMenu) return;
    // The items below copy the enabled state of their commands, so those are brought up to date
    // first.
    updateCommandStates();
    const size_t selected = list()->SelectedRows().size();
    // The 編集 menu at the pointer; here editing needs exactly one record and removing or
    // copying at least one.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("CRecordMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Separate items are made, not the same actions shown again, so that this menu can be stricter
    // without touching 編集. With two records selected, editing is greyed here but stays enabled in
    // the menu bar.
    for (QAction* command : m_editMenu->actions()) {
        if (command->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* item = menu->addAction(command->text());
        item->setObjectName(command->objectName());
        item->setShortcut(command->shortcut());
        item->setShortcutVisibleInContextMenu(true);
        bool enabled = command->isEnabled();
        const QString name = command->objectName();
        if (name == QLatin1String("cmdEditRecord")) enabled = enabled && selected == 1;
        if (name == QLatin1String("cmdDelete") || name == QLatin1String("cmdCut") ||
            name == QLatin1String("cmdCopy"))
            enabled = enabled && selected > 0;
        item->setEnabled(enabled);
        // Triggering the command itself keeps one handler for both menus.
        connect(item, &QAction::triggered, command, &QAction::trigger);
    }
    // popup returns at once, which is why the menu deletes itself on close. The position arrives
    // in the viewport's coordinates, so the viewport maps it.
    menu->popup(list()->viewport()->mapToGlobal(at));
}

CAddressbookFrame::~CAddressbookFrame()
{
    // The store is reached through abk() and does not belong to this window; callbacks left in it
    // would use a deleted frame.
    abk().store.m_progress = nullptr;
    abk().store.m_askOlderChoice = nullptr;
}

CAddressbooklistView* CAddressbookFrame::list() const { return m_view->list(); }

void CAddressbookFrame::setLinkServer(QlnLinkServer* link)
{
    m_link = link;
    if (link) link->setHost(this);
}

// To be called whenever the store's path or the hand-over mode changes: it sets the title, with 無題
// for a book without a path, the two commands tied to hand-over mode and, through
// updateCommandStates, the rest.
void CAddressbookFrame::updateTitle()
{
    const QString path = abk().store.m_path;
    setWindowTitle((path.isEmpty() ? QStringLiteral("無題") : QFileInfo(path).fileName()) +
                   QStringLiteral(" - ") + msg::kAppTitle);
    if (m_writeBack) m_writeBack->setEnabled(abk().handOverMode);
    if (m_close) m_close->setEnabled(abk().handOverMode);
    updateCommandStates();
}

// The one place that works out which commands are enabled and ticked. It rebuilds the states from
// the selection, the clipboard, the rows shown and the busy counter, so it may be called at any
// time and as often as needed.
void CAddressbookFrame::updateCommandStates()
{
    if (!m_paste) return;  // the menus are not made yet
    // While a batch window works through the list, nothing may add, remove or replace records.
    const bool busy = m_busy > 0;
    const size_t selected = list()->selectionModel() ? list()->SelectedRows().size() : 0;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const int shown = list()->model() ? list()->model()->rowCount() : 0;
    const struct
    {
        const char* name;
        bool enabled;
    } states[] = {
        // A book handed over by the suite goes back to it: no other book replaces it meanwhile.
        {"cmdNew", !busy && !abk().handOverMode},
        {"cmdOpen", !busy && !abk().handOverMode},
        {"cmdAppend", !busy},
        {"cmdNewRecord", !busy},
        // Two selected records are told why they cannot be edited, so the command stays.
        {"cmdEditRecord", !busy},
        {"cmdDelete", !busy},
        {"cmdCut", !busy && selected > 0},
        {"cmdCopy", selected > 0},
        {"cmdPaste", !busy && data && data->hasFormat(ClipboardMimeType())},
        {"cmdClearSelection", selected > 0},
        {"cmdPostalBatch", shown > 0},
        {"cmdPrintSide", shown > 0},
    };
    for (const auto& st : states)
        if (QAction* a = findChild<QAction*>(QString::fromLatin1(st.name)))
            a->setEnabled(st.enabled);
    // すべてのレコードを選択 is ticked while the book has records and every one is chosen.
    if (QAction* a = findChild<QAction*>(QStringLiteral("cmdSelectAll"))) {
        const int rows = list()->model() ? list()->model()->rowCount() : 0;
        a->setChecked(rows > 0 && selected == size_t(rows));
    }
    const recindex_c& order = abk().store.m_recIndex;
    // m_sortItem holds the item plus one, and 0 stands for no item. The -1 at both ends only keeps
    // the positions in step with the menu; reading order and custom order are tested on their own.
    const int sortItems[] = {-1, kItemName, kItemCompany, kItemPhone, kItemPhone2, -1};
    for (int i = 0; i < 6; ++i) {
        QAction* a = findChild<QAction*>(QStringLiteral("cmdSort%1").arg(1521 + i));
        if (!a) continue;
        const bool active = i == 0   ? order.m_sortItem == 0 && !order.m_customOrder
                            : i == 5 ? order.m_customOrder
                                     : order.m_sortItem == sortItems[i] + 1;
        a->setChecked(active);
    }
    // A recent book would replace the open one as 読み込み does.
    for (QAction* a : m_recentActions) a->setEnabled(!busy && !abk().handOverMode);
}

void CAddressbookFrame::Refresh()
{
    // The conditions come before the filter, because ApplyFilter takes the chosen condition's
    // index from the box. The false keeps the user's tab and condition, where ShowNewBook starts
    // again from 全.
    m_view->RefreshConditions(false);
    m_view->ApplyFilter();
    updateTitle();
}

void CAddressbookFrame::ShowNewBook()
{
    m_view->RefreshConditions(true);
    m_view->ApplyFilter();
    updateTitle();
}

int CAddressbookFrame::FirstSelectedRow() const { return list()->FirstSelectedRow(); }

bool CAddressbookFrame::MoveToRow(int row)
{
    // A card sheet that is open and visible moves along with the list. ICardSheet is no QObject,
    // so the sheet is found as a dialog by name and then cast across.
    if (auto* card = findChild<QDialog*>(QStringLiteral("CPropAddressbookCard"))) {
        if (auto* sheet = dynamic_cast<ICardSheet*>(card); sheet && card->isVisible())
            sheet->SetRecordPosition(row);
    }
    list()->SelectRow(row);
    return true;
}

void CAddressbookFrame::ShowAndClose()
{
    show();
    raise();
    activateWindow();
    // The zero timer closes the window from the event loop, after the current call has returned,
    // so the caller does not meet a closing window halfway through.
    QTimer::singleShot(0, this, &QWidget::close);
}

QRect CAddressbookFrame::WindowRect() const { return frameGeometry(); }

void CAddressbookFrame::MoveWindow(const QRect& rect)
{
    // Move and resize are meant for the normal window, so a minimised or maximised one is restored
    // first.
    if (isMinimized() || isMaximized()) showNormal();
    // The rectangle is the whole window's, frame included.
    const QSize border = frameGeometry().size() - size();
    // move takes the frame's corner, but resize takes the size without the frame, so only the size
    // is corrected. With a frame 16 wider than the inside, a rectangle 900 wide gives an inside of
    // 884.
    move(rect.topLeft());
    resize(rect.size() - border);
    // Asked narrower or lower than the window can be, it is larger than the rectangle: beside
    // another window on a small screen its far edge would pass the screen's, so it is kept on
    // the work area.
    if (frameGeometry().size() != rect.size()) platform::ui::keepInWorkArea(this);
}

void CAddressbookFrame::ShowWindow()
{
    // Restores only from minimised, so a maximised window is brought forward as it is.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void CAddressbookFrame::fillRecentFiles()
{
    const QStringList& files = abk().recentFiles;
    for (int i = 0; i < int(m_recentActions.size()); ++i) {
        QAction* a = m_recentActions[size_t(i)];
        // Actions beyond the list are hidden, not removed, so a longer list can show them again
        // later. The separator goes as well when there are no files.
        a->setVisible(i < files.size());
        if (i < files.size()) a->setText(RecentFileMenuText(i, files[i]));
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

void CAddressbookFrame::SearchCommand()
{
    // One search window at a time, found by its object name. It deletes itself on close, so the
    // next call finds none and makes a new one.
    if (auto* open = findChild<QDialog*>(QStringLiteral("CSearchDlg"))) {
        open->raise();
        return;
    }
    auto* dlg = common::WindowRegistry::CreateAs<IListDialog>(QStringLiteral("CSearchDlg"), this);
    if (!dlg) return;
    dlg->SetListView(list());
    // IListDialog is not a widget type, so a dynamic_cast reaches the QDialog side of the same
    // object.
    auto* w = dynamic_cast<QDialog*>(dlg);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void CAddressbookFrame::DuplicateCommand()
{
    // One at a time: while one is open the command only brings it forward.
    if (auto* open = findChild<QDialog*>(QStringLiteral("CDuplicateDlg"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dlg =
        common::WindowRegistry::CreateAs<IListDialog>(QStringLiteral("CDuplicateDlg"), this);
    if (!dlg) return;
    auto* w = dynamic_cast<QDialog*>(dlg);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    dlg->SetListView(list());
}

void CAddressbookFrame::PrintCommand()
{
    const std::vector<int> rows = list()->SelectedRows();
    std::vector<int> printed = rows;
    QPrinter file(QPrinter::HighResolution);
    QPrinter* target = &printer();
    // With a PDF target set, no dialog appears: the selected records, or all when none are
    // selected, go to that file with the shared printer's page layout.
    if (!m_pdfTarget.isEmpty()) {
        file.setOutputFormat(QPrinter::PdfFormat);
        file.setOutputFileName(m_pdfTarget);
        file.setPageLayout(printer().pageLayout());
        target = &file;
    } else {
        CMyPrintDlg::PreparePrinter(*target);
        CMyPrintDlg dialog(target, this);
        dialog.SetHasSelection(!rows.empty());
        if (dialog.exec() != QDialog::Accepted) return;
        // An empty list of rows means all records, so any range other than the selection clears
        // the rows taken at the start.
        if (dialog.printRange() != QAbstractPrintDialog::Selection) printed.clear();
    }
    if (PrintRecordList(*target, printed, list()->PrintedColumns()) < 0)
        FncMsgBox(msg::kPrintFailed, vbExclamation, msg::kTitle);
}

QPrinter& CAddressbookFrame::printer()
{
    // Made at first use and then kept, so page setup, preview and printing share one set of
    // printer settings during the run.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CAddressbookFrame::PrintSetupCommand()
{
    QPageSetupDialog dialog(&printer(), this);
    dialog.setObjectName(QStringLiteral("QPageSetupDialog"));
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    dialog.exec();
}

void CAddressbookFrame::PrintPreviewCommand()
{
    // The preview shows what a print of the same choice would give: the selected records when
    // there are any, else all of them.
    const std::vector<int> rows = list()->SelectedRows();
    const std::vector<ListColumn> columns = list()->PrintedColumns();
    QPrintPreviewDialog preview(&printer(), this);
    preview.setObjectName(QStringLiteral("QPrintPreviewDialog"));
    preview.setWindowTitle(QStringLiteral("印刷プレビュー"));
    // The preview asks for its pages again when its settings change, so rows and columns are
    // captured by value and stay as they were when it opened.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [rows, columns](QPrinter* printer) { PrintRecordList(*printer, rows, columns); });
    preview.exec();
}

void CAddressbookFrame::SortCommand(int which)
{
    recstore_c& s = abk().store;
    switch (which) {
        case 0:
            s.UseReadingOrder();
            break;
        case 1:
        case 2:
        case 3:
        case 4: {
            // The order already in use, chosen again, gives the reading order back.
            const int items[] = {kItemName, kItemCompany, kItemPhone, kItemPhone2};
            const int item = items[which - 1];
            // Choosing 氏名 sorts by kItemName and leaves m_sortItem at kItemName + 1. Choosing it
            // again matches here and returns to the reading order.
            if (s.m_recIndex.m_sortItem == item + 1)
                s.UseReadingOrder();
            else
                s.SortByItem(item);
            break;
        }
        default:
            s.UseCustomOrder();
            break;
    }
    list()->Refresh();
    // Triggering a checkable action flips its tick by itself: 読み chosen while already in use would
    // lose it. This sets the ticks from the order actually in force.
    updateCommandStates();
}

void CAddressbookFrame::SettingsCommand()
{
    if (auto* dlg =
            common::WindowRegistry::Create(QStringLiteral("CAddressbookSettingsDlg"), this)) {
        if (auto* d = qobject_cast<QDialog*>(dlg)) d->exec();
        delete dlg;
    }
}

void CAddressbookFrame::ClassNamesCommand()
{
    auto* dlg = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CClassNameDlg"), this));
    if (!dlg) return;
    if (dlg->exec() == QDialog::Accepted) {
        // The names belong to the book, so accepting the dialog marks it as changed although no
        // record was touched.
        abk().store.m_modified = 1;
        list()->Refresh();
    }
    delete dlg;
}

void CAddressbookFrame::ItemNamesCommand()
{
    // The message only informs; the dialog opens after it in hand-over mode too.
    if (abk().handOverMode) FncMsgBox(msg::kHandOverItemNames, vbInformation, msg::kTitle);
    auto* dlg = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CItemNameDlg"), this));
    if (!dlg) return;
    if (dlg->exec() == QDialog::Accepted) {
        abk().store.m_modified = 1;
        list()->Refresh();
    }
    delete dlg;
}

void CAddressbookFrame::PrintSideCommand()
{
    if (auto* open = findChild<QDialog*>(QStringLiteral("CPrintSideBatchDlg"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dlg =
        common::WindowRegistry::CreateAs<IListDialog>(QStringLiteral("CPrintSideBatchDlg"), this);
    if (!dlg) return;
    auto* w = dynamic_cast<QDialog*>(dlg);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is not modal, so the main window stays usable and the counter holds off the
    // commands that would disturb it. The finished signal takes the count back.
    ++m_busy;
    m_view->SetListBusy(true);
    connect(w, &QDialog::finished, this, [this] {
        --m_busy;
        // Another batch window may still be open: with the postal results there as well, the count
        // goes from 2 to 1 and the tabs stay held.
        m_view->SetListBusy(m_busy > 0);
        updateCommandStates();
    });
    updateCommandStates();
    w->show();
    dlg->SetListView(list());
}

void CAddressbookFrame::PrintFontCommand()
{
    auto* dlg = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("CPrintFontDlg"), this));
    if (!dlg) return;
    dlg->exec();
    delete dlg;
}

void CAddressbookFrame::PostalBatchCommand()
{
    auto* results = dynamic_cast<CPostalBatchResultDlg*>(m_postalResults.data());
    // A results window still open from an earlier run is used again, so there is at most one of
    // them.
    if (!results) {
        results = common::WindowRegistry::CreateAs<CPostalBatchResultDlg>(
            QStringLiteral("CPostalBatchResultDlg"), this);
        if (!results) return;
        results->setAttribute(Qt::WA_DeleteOnClose);
        results->SetListView(list());
        m_postalResults = results;
        connect(results, &QDialog::finished, this, [this] { setPostalResultsBusy(false); });
    }
    // Its rows name records by their place in the list: while it is there nothing may add,
    // remove or replace records, or a fix would land on another record.
    setPostalResultsBusy(true);
    auto* batch =
        common::WindowRegistry::CreateAs<CPostalBatchDlg>(QStringLiteral("CPostalBatchDlg"), this);
    if (!batch) return;
    batch->SetListView(list());
    batch->SetResults(results);
    // Started before exec, which then blocks here until the batch dialog closes; the rows it left
    // in results are looked at after that.
    batch->Start(m_postalInterval);
    batch->exec();
    delete batch;
    list()->Refresh();
    if (results->rowCount() == 0) {
        // Nothing to show, so the window is deleted unseen. Deleting it does not emit finished, so
        // the busy state is lifted by hand.
        setPostalResultsBusy(false);
        delete results;
        return;
    }
    results->show();
    results->raise();
}

void CAddressbookFrame::setPostalResultsBusy(bool busy)
{
    // Repeated calls with the same value do nothing, so a second batch run with the results window
    // still open counts once in m_busy, and closing that window brings the count back exactly.
    if (busy == m_postalResultsBusy) return;
    m_postalResultsBusy = busy;
    m_busy += busy ? 1 : -1;
    m_view->SetListBusy(m_busy > 0);
    updateCommandStates();
}

void CAddressbookFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Runs for the first show without a stored place; the flag is then cleared, so showing the
    // window again later leaves it where the user put it.
    if (!m_defaultPlace) return;
    m_defaultPlace = false;
    // The frame is known once the window exists: the default size is the whole window's.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // The corner of the available area lies clear of the desktop's panels; without a screen the
    // window goes to 0,0.
    const QPoint corner = screen ? screen->availableGeometry().topLeft() : QPoint();
    move(corner);
    // A window manager frames the window only after it is shown, on a busy desktop seconds
    // later: the first frame seen sets the size, however late it comes.
    platform::ui::resizeFrameTo(this, kDefaultWindow);
}

}  // namespace addressbook
