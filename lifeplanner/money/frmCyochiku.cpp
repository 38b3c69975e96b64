/*
 * Shows and edits the initial savings list of one plan and keeps its sum. The grid's texts are the
 * only working copy: the stored lines are put there on the first show, and typing, the member
 * list, the product names and the ledger copy all write into its cells. For the total and for
 * saving, the cells are read back as lines. Closing the window is what stores them: the required
 * fields are checked, the list is saved, and only then do the other windows close and ULoadForm go
 * out. The plan number must therefore be set before the window is first shown.
 */
#include "lifeplanner/money/frmCyochiku.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/db/clsDBIO.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/app/basLifeMain.h"
#include "lifeplanner/app/frmMain.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/money/frmKakeibo.h"
#include "lifeplanner/money/frmKoumoku.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace lifeplanner {

using platform::flexgrid::FlexGrid;
namespace fg = platform::flexgrid;
namespace box = common::basModalShow;
namespace vb = platform::vb;

namespace {
// Lines an empty list starts with; the header row comes on top of them, and the list grows as it
// fills.
constexpr int kDataRows = 10;

QString yenText(int64_t yen) { return vb::Format(double(yen), QStringLiteral("###,###,##0")); }
// Takes out the separators yenText puts in before the digits are read, so "1,234,567" comes back
// as 1234567. An empty cell counts as 0.
int64_t yenOf(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(','));
    return int64_t(vb::Val(digits));
}
}  // namespace

// Builds the window and connects its signals; no stored data is read until the window is first
// shown.
frmCyochiku::frmCyochiku(QWidget* owner) : QDialog(owner)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("初期貯蓄一覧表"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(9.75);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    // A fixed border: the window keeps the size its contents give it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    grdFirstSave = new FlexGrid(this);
    grdFirstSave->setObjectName(QStringLiteral("grdFirstSave"));
    grdFirstSave->setCols(4);
    grdFirstSave->setRows(kDataRows + 1);
    grdFirstSave->setFixedRows(1);
    // No column is fixed, so the holder in column 0 can be edited like the others; only the header
    // row is.
    grdFirstSave->setFixedCols(0);
    grdFirstSave->setRowHeightMin(270);
    static const char* const heads[] = {"名義人", "商品名", "金融機関名", "金額（円）"};
    static const int widths[] = {1550, 2000, 1550, 1550};
    for (int c = 0; c < 4; ++c) {
        grdFirstSave->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdFirstSave->setColWidth(c, widths[c]);
        grdFirstSave->setCellAlignment(0, c, fg::flexAlignCenterCenter);
    }
    grdFirstSave->setColAlignment(3, fg::flexAlignRightCenter);
    grdFirstSave->setEditable(fg::flexEDKbdMouse);
    // Names are typed in Japanese, the amount in digits: the input method follows the column.
    // The amount reads through the suite's number reader, however it comes: full-width digits
    // and thousands separators are taken, what is no number is told naming the amount and stays
    // in the editor for correcting, a minus at once as a minus; nine digits at most.
    connect(grdFirstSave, &FlexGrid::StartEdit, this, [this](int, int col) {
        QWidget* editor = grdFirstSave->EditWindow();
        if (editor == nullptr) return;
        common::basApi::SubImeMode(editor, col == 3 ? 0 : 1);
        if (col != 3) return;
        common::numberbox::SubNumberEditor(editor, QStringLiteral("金額"),
                                           common::numberbox::NumberKind::Whole);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            common::numberbox::SubNumberBoxLength(line, 9);
            common::numberbox::SubNumberBoxNoMinus(line);
        }
    });
    connect(grdFirstSave, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col != 3) return;
        if (common::numberbox::FncEditorRefused(grdFirstSave->EditWindow())) cancel = true;
    });
    grdFirstSave->setMinimumSize(platform::ui::twipsToPixelsX(7000),
                                 platform::ui::twipsToPixelsY(3200));
    layout->addWidget(grdFirstSave);

    auto* totals = new QHBoxLayout;
    auto* lbl1 = new QLabel(QStringLiteral("合計貯蓄額"), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lblGoukei = new QLabel(QStringLiteral("0"), this);
    lblGoukei->setObjectName(QStringLiteral("lblGoukei"));
    lblGoukei->setAlignment(Qt::AlignCenter);
    lblGoukei->setFrameShape(QFrame::Box);
    lblGoukei->setMinimumWidth(platform::ui::twipsToPixelsX(1200));
    auto* lbl0 = new QLabel(QStringLiteral("万円"), this);
    lbl0->setObjectName(QStringLiteral("lbl0"));
    auto* lbl2 = new QLabel(QStringLiteral("(注)千円以下は四捨五入されます。"), this);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    // The two words around the total stand out in the system's highlight colour; the total
    // itself sits in a white box.
    for (QLabel* l : {lbl1, lbl0}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, pal.color(QPalette::Highlight));
        l->setPalette(pal);
    }
    QPalette white = lblGoukei->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblGoukei->setPalette(white);
    lblGoukei->setAutoFillBackground(true);
    totals->addWidget(lbl1);
    totals->addWidget(lblGoukei);
    totals->addWidget(lbl0);
    totals->addWidget(lbl2);
    totals->addStretch(1);
    layout->addLayout(totals);

    auto* buttons = new QHBoxLayout;
    cmdKakeibo = new QPushButton(QStringLiteral("家計簿データ"), this);
    cmdKakeibo->setObjectName(QStringLiteral("cmdKakeibo"));
    cmdGyoDel = new QPushButton(QStringLiteral("一行削除"), this);
    cmdGyoDel->setObjectName(QStringLiteral("cmdGyoDel"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    for (QPushButton* b : {cmdKakeibo, cmdGyoDel, cmdClose}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in
        // the list could then click one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    m_family = new platform::familyctl::ComFamily(this);
    m_family->setComFolder(life().ComFolder());
    connect(m_family, &platform::familyctl::ComFamily::MemberPicked, this,
            [this](int32_t, const QString& name, int16_t, int32_t) {
                // The member list does not block this window, so the name goes to the row that is
                // current when the pick arrives, not the one it was opened from. The header row
                // takes none.
                const int row = grdFirstSave->Row();
                if (row < 1) return;
                grdFirstSave->setTextMatrix(row, 0, common::basMoji::FncCutByte(name, 20));
                growAtLastRow();
            });
    connect(cmdGyoDel, &QPushButton::clicked, this, &frmCyochiku::cmdGyoDel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCyochiku::cmdClose_Click);
    connect(cmdKakeibo, &QPushButton::clicked, this, &frmCyochiku::openLedger);
    connect(grdFirstSave, &FlexGrid::Click, this, &frmCyochiku::gridClick);
    // Typing starts at once in the cell the keyboard reaches; a click decides for itself (the
    // first two columns open their pickers).
    connect(grdFirstSave, &FlexGrid::MouseDown, this,
            [this](int, int, double, double) { m_mouseDown = true; });
    connect(grdFirstSave, &FlexGrid::MouseUp, this,
            [this](int, int, double, double) { m_mouseDown = false; });
    // Starts the editor only for moves made while the list has the focus and no mouse button is
    // held. Without the flag, pressing on a holder or product cell would open the editor before
    // gridClick could show the picker.
    connect(grdFirstSave, &FlexGrid::AfterRowColChange, this, [this](int, int, int row, int) {
        if (row >= 1 && grdFirstSave->hasFocus() && !m_mouseDown) startEditing();
    });
    grdFirstSave->installEventFilter(this);
    connect(grdFirstSave, &FlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        int16_t code = int16_t(key);
        // Backspace (8) and Enter (13) pass untouched, so a text at its limit can still be
        // shortened or finished.
        if (code == 8 || code == 13 || col == 3) return;  // the amount is a number box
        // The limit works on a 16-bit copy of the key, which is handed back below so that its
        // decision takes effect: 40 bytes for the product name, 20 for the holder and the
        // institution.
        common::basMoji::SubKeyLenLimit(grdFirstSave->EditText(), code, col == 1 ? 40 : 20);
        key = code;
    });
    connect(grdFirstSave, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        if (col == 3) {
            SubGoukeiDisp();
            const QString t = vb::Trim(grdFirstSave->TextMatrix(row, 3));
            // An emptied amount stays empty instead of turning into "0"; a typed 1500000 becomes
            // "1,500,000". The total can be taken before this, as yenOf reads both forms alike.
            if (!t.isEmpty()) grdFirstSave->setTextMatrix(row, 3, yenText(yenOf(t)));
        } else {
            // Typed texts keep to their byte limits whatever the input method committed.
            const int limit = col == 1 ? 40 : 20;
            grdFirstSave->setTextMatrix(
                row, col, common::basMoji::FncCutByte(grdFirstSave->TextMatrix(row, col), limit));
        }
        growAtLastRow();
    });
}

frmCyochiku::~frmCyochiku() = default;

// Does nothing on the header row or while an editor is already open, so the row change and the
// focus event may both ask for it.
void frmCyochiku::startEditing()
{
    if (grdFirstSave->Row() >= 1 && !grdFirstSave->isEditing()) grdFirstSave->EditCell();
}

bool frmCyochiku::eventFilter(QObject* watched, QEvent* event)
{
    // Coming back into the list with the Tab key edits the cell where the family left it.
    if (watched == grdFirstSave && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The editor is started from the event loop, once the focus change has been fully handled.
        // By then the focus may have moved on, so it is tested again. With this window as the
        // timer's context, the call is dropped if the window is gone.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (grdFirstSave->hasFocus()) startEditing();
            });
    }
    // The event is always passed on; the filter only watches and must not keep the grid from its
    // own focus handling.
    return QDialog::eventFilter(watched, event);
}

void frmCyochiku::showEvent(QShowEvent* event)
{
    // Loads once only: a later show after hiding must not read the stored lines over what has been
    // typed.
    if (!m_loaded) formLoad();
    QDialog::showEvent(event);
}

void frmCyochiku::formLoad()
{
    m_loaded = true;
    const LifeState& s = life();
    // First opened at the main window's top left corner.
    int32_t top = 0, left = 0;
    if (QWidget* main = basLifeMain::MainForm()) {
        top = platform::ui::pixelsToTwipsY(main->y());
        left = platform::ui::pixelsToTwipsX(main->x());
    }
    // The position is kept under the same "chokin" name that closeEvent saves it under.
    common::basUniChgAnsi::SubLoadFormPos(this, QStringLiteral("chokin"), top, left, 0, 0,
                                          s.LifeIni());
    SubChokinRead();
}

// Fills the grid from row 1 without clearing it first, which is enough because formLoad calls it
// once on a new grid. Without a database the list stays empty.
void frmCyochiku::SubChokinRead()
{
    const LifeState& s = life();
    if (!s.Db) return;
    const auto stored = basMoney::FncChokinRead(*s.Db, m_kojinCd);
    // Keeps at least one empty line below the stored ones. Nine lines fit the 11 rows and leave
    // one free; ten lines reach the limit, and the grid grows to 16 rows, leaving five.
    if (int(stored.size()) + 1 >= grdFirstSave->Rows())
        grdFirstSave->setRows(int(stored.size()) + 6);
    for (size_t i = 0; i < stored.size(); ++i) {
        const int row = int(i) + 1;
        grdFirstSave->setTextMatrix(row, 0, stored[i].meigi);
        grdFirstSave->setTextMatrix(row, 1, stored[i].shouhin);
        grdFirstSave->setTextMatrix(row, 2, stored[i].bank);
        grdFirstSave->setTextMatrix(row, 3, yenText(stored[i].kingaku));
    }
    SubGoukeiDisp();
}

// Gives one line for each grid row below the header, empty ones included; the save sorts out which
// are stored. Columns 0 to 3 are holder, product, institution and yen amount.
std::vector<basMoney::ChokinLine> frmCyochiku::lines() const
{
    std::vector<basMoney::ChokinLine> out;
    for (int r = 1; r < grdFirstSave->Rows(); ++r)
        out.push_back({grdFirstSave->TextMatrix(r, 0), grdFirstSave->TextMatrix(r, 1),
                       grdFirstSave->TextMatrix(r, 2), yenOf(grdFirstSave->TextMatrix(r, 3))});
    return out;
}

// Must run after every change to an amount: m_total holds the sum in yen, while the label shows it
// converted to 10,000 yen.
void frmCyochiku::SubGoukeiDisp()
{
    // Every line counts, however many the list holds.
    m_total = basMoney::FncChokinTotal(lines());
    lblGoukei->setText(QString::number(basMoney::FncFirstSaveMan(m_total)));
}

// Adds five rows once the current row is the last one, so there is always a line to go on to: on
// row 10 of 11 rows the grid grows to 16. It goes by the current row, not by the row that was
// changed.
void frmCyochiku::growAtLastRow()
{
    if (grdFirstSave->Row() == grdFirstSave->Rows() - 1)
        grdFirstSave->setRows(grdFirstSave->Rows() + 5);
}

// The column decides what a click does: the holder opens the member list, the product the name
// list, and the others go straight into editing. While the name list is open, a click on a product
// cell only makes it the target of the next pick.
void frmCyochiku::gridClick()
{
    const int row = grdFirstSave->Row();
    if (row < 1) return;
    const int col = grdFirstSave->Col();
    if (col == 0) {
        // The member list opens beside the list, at its right edge and top, without blocking it.
        m_family->FamilyShow(this, 0, float(platform::ui::pixelsToTwipsX(x() + width())),
                             float(platform::ui::pixelsToTwipsY(y())));
    } else if (col == 1 && !m_evtKoumoku) {
        openKoumoku();
    } else if (col >= 2 && !grdFirstSave->isEditing()) {
        grdFirstSave->EditCell();
    }
}

void frmCyochiku::openKoumoku()
{
    auto* dialog = common::WindowRegistry::CreateAs<frmKoumoku>(frmKoumoku::kFormName, this);
    if (!dialog) return;
    // The name window deletes itself on closing, so each opening creates and sets up a new one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setProFormNm(kFormName);
    dialog->setBlock(2);
    // Placed at this window's right edge and top, in twips like the member list.
    dialog->setProFormTop(platform::ui::pixelsToTwipsY(y()));
    dialog->setProFormLeft(platform::ui::pixelsToTwipsX(x() + width()));
    dialog->setIniFile(life().LifeIni());
    dialog->setWindowTitle(QStringLiteral("商品名"));
    // The list stays usable while the names are open: a pick goes into the product cell the
    // family is in then, and into none when the family has gone on to another column.
    connect(dialog, &frmKoumoku::LstClick, this, [this](uint8_t, const QString& name) {
        const int row = grdFirstSave->Row();
        if (row < 1 || grdFirstSave->Col() != 1) return;
        grdFirstSave->setTextMatrix(row, 1, name);
        // The same growth as growAtLastRow, done while this row is still the current one.
        if (row == grdFirstSave->Rows() - 1) grdFirstSave->setRows(grdFirstSave->Rows() + 5);
        // The line goes on with its financial institution.
        grdFirstSave->Select(row, 2);
        grdFirstSave->EditCell();
    });
    // Remembered so that gridClick opens no second name list and closeEvent can close this one.
    m_evtKoumoku = dialog;
    dialog->show();
}

void frmCyochiku::openLedger()
{
    auto* ledger = common::WindowRegistry::CreateAs<frmKakeibo3>(frmKakeibo3::kFormName, this);
    if (!ledger) return;
    ledger->setAttribute(Qt::WA_DeleteOnClose);
    // Unlike the product names, the ledger blocks this window while it is open, so the rows cannot
    // be edited under a copy. The call returns at once, and the chosen data arrives through
    // KCopyClick.
    ledger->setWindowModality(Qt::WindowModal);
    connect(ledger, &frmKakeibo3::KCopyClick, this, &frmCyochiku::EvtKakeibo3_KCopyClick);
    ledger->show();
}

// Writes the ledger's accounts into the grid from row 1 on, over the texts found there. Nothing is
// stored yet; that waits for closing.
void frmCyochiku::EvtKakeibo3_KCopyClick(const QStringList& accounts, const QStringList& holders,
                                         const std::vector<int32_t>& amounts)
{
    // Only entries with both a name and an amount are used, so the shorter list sets the count.
    // The holders may be fewer still, and a missing one gives an empty cell.
    const int m = int(std::min<size_t>(size_t(accounts.size()), amounts.size()));
    // One row more than the entries is needed for the header: 12 entries in a grid of 11 rows make
    // it 17.
    if (grdFirstSave->Rows() < m + 1) grdFirstSave->setRows(m + 5);
    int k = 0;
    for (int i = 0; i < m; ++i) {
        if (amounts[size_t(i)] <= 0) continue;
        // Counts the rows written, apart from the entries read, so skipped ones leave no gap:
        // amounts of 50000, 0 and 30000 fill rows 1 and 2.
        ++k;
        grdFirstSave->setTextMatrix(k, 0, i < holders.size() ? holders[i] : QString());
        grdFirstSave->setTextMatrix(k, 1, accounts[i]);
        grdFirstSave->setTextMatrix(k, 3, yenText(amounts[size_t(i)]));
    }
    SubGoukeiDisp();
}

void frmCyochiku::cmdGyoDel_Click()
{
    const int row = grdFirstSave->Row();
    if (row < 1) return;
    // The row is emptied but stays in place, so the lines below keep their positions. An empty
    // line passes FncHissuCheck and is left out by the save.
    for (int c = 0; c < 4; ++c) grdFirstSave->setTextMatrix(row, c, QString());
    SubGoukeiDisp();
}

// Checks that each line has both a product name and an amount above 0, or neither. The first line
// that breaks this ends the check with a single message.
bool frmCyochiku::FncHissuCheck()
{
    for (int r = 1; r < grdFirstSave->Rows(); ++r) {
        const bool named = !vb::Trim(grdFirstSave->TextMatrix(r, 1)).isEmpty();
        const bool amount = yenOf(grdFirstSave->TextMatrix(r, 3)) > 0;
        // Differs when just one of the two is there: a name with an amount of 0 is refused, as is
        // an amount without a name. A line with only a holder or an institution passes, but is not
        // stored.
        if (named != amount) {
            box::FncMsgBox(QStringLiteral("商品名と金額は入力必須項目です。"), box::vbExclamation,
                           QStringLiteral("メッセージ"));
            return false;
        }
    }
    return true;
}

// Goes through closeEvent, so the button and the title bar's close box run the same checks and
// save.
void frmCyochiku::cmdClose_Click() { close(); }

// True means the window may close. That includes having no database, as the family could otherwise
// never leave the window.
bool frmCyochiku::SubChokinSave()
{
    const LifeState& s = life();
    if (!s.Db) return true;
    QString error;
    if (basMoney::FncChokinSave(*s.Db, m_kojinCd, lines(), &error)) return true;
    // The list stays open with what was typed, so nothing is lost.
    box::FncMsgBox(error, box::vbOKOnly, QString());
    return false;
}

// The check and the save come first because either can refuse the closing; ignoring the event then
// leaves the window and its helpers as they were. Everything after them runs once.
void frmCyochiku::closeEvent(QCloseEvent* event)
{
    // A further close event after a completed one goes straight to the dialog, without saving or
    // signalling again.
    if (m_unloaded) return QDialog::closeEvent(event);
    if (!FncHissuCheck()) {
        event->ignore();
        return;
    }
    if (!SubChokinSave()) {
        event->ignore();
        return;
    }
    const LifeState& s = life();
    // Set before the other windows are closed and the signal is sent, so a close that comes back
    // from one of these steps finds the work already done.
    m_unloaded = true;
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("chokin"), s.LifeIni());
    m_family->FamilyClose();
    if (m_evtKoumoku) m_evtKoumoku->close();
    // Brings m_total up to date before ULoadForm, so whoever answers the signal finds the sum of
    // the final list.
    SubGoukeiDisp();
    emit ULoadForm();
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
