/*
 * Runs the window that composes named lists of subjects: a click in the reference list fills the
 * grid's current line, the name box saves or recalls a list, and 転記 hands the lines out through
 * the KamokuCopy signal. The name box keeps a pattern's database code as item data, and m_chosen
 * says which item a save or delete applies to; at -1 a save makes a new pattern. The constructor
 * fills the list, the grid and the box before it shows the first pattern. Closing and destruction
 * both end in unload(), whose work is done once.
 */
#include "organizer/records/frmKamoku.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/cards/CardForms.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmSyurui.h"
#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/records/KirokuData.h"
#include "organizer/records/KirokuMessages.h"
#include "platform/flexgrid/FlexGrid.h"

namespace organizer::records {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

namespace {
// Twips to one pixel: 1440 to the inch at 96 pixels to the inch. The division is in whole numbers,
// so 2500 twips come to 166 pixels.
constexpr int kTwipsKM = 15;
}

frmKamoku::frmKamoku(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // unload() takes the window out of Dialogs by this name, so it is set before Dialogs.Add() and
    // must stay the same until then.
    setObjectName(QStringLiteral("frmKamoku"));
    setWindowTitle(QStringLiteral("科目パターン"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setFixedSize(440, 560);
    auto* frame = new QGroupBox(QStringLiteral("科目"), this);
    frame->setGeometry(8, 4, 424, 500);
    auto* head = new QLabel(QStringLiteral("科目"), frame);
    head->setGeometry(12, 18, 160, 18);
    grdKamoku = new FlexGrid(frame);
    grdKamoku->setObjectName(QStringLiteral("grdKamoku"));
    // The width is 166 + 22 = 188 pixels, while the two columns (450 + 2000 twips) need 163, which
    // leaves room beside them.
    grdKamoku->setGeometry(12, 38, 2500 / kTwipsKM + 22, 360);
    grdKamoku->setEditable(platform::flexgrid::flexEDNone);
    auto* arrow = new QLabel(QStringLiteral("←"), frame);
    arrow->setGeometry(2500 / kTwipsKM + 40, 180, 20, 18);
    auto* ref = new QLabel(QStringLiteral("参照"), frame);
    ref->setGeometry(2500 / kTwipsKM + 64, 18, 120, 18);
    List = new QListWidget(frame);
    List->setObjectName(QStringLiteral("List"));
    List->setGeometry(2500 / kTwipsKM + 64, 38, 150, 360);
    auto button = [frame](const char* name, const char* caption, int x, int y, int w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 24);
        return b;
    };
    QPushButton* delLine = button("cmdDelLine", "項目削除", 12, 402, 90);
    QPushButton* edit = button("cmdEdit", "編集", 2500 / kTwipsKM + 64, 402, 90);
    auto* nameLabel = new QLabel(QStringLiteral("パターン名"), frame);
    nameLabel->setGeometry(12, 436, 90, 20);
    cboPattern = new QComboBox(frame);
    cboPattern->setObjectName(QStringLiteral("cboPattern"));
    cboPattern->setEditable(true);
    cboPattern->setInsertPolicy(QComboBox::NoInsert);
    cboPattern->setGeometry(100, 434, 300, 24);
    cboPattern->setAttribute(Qt::WA_InputMethodEnabled, true);
    common::basApi::SubLimitText(cboPattern, 20);
    cboPattern->lineEdit()->installEventFilter(this);
    QPushButton* entry = button("cmdEntry", "登録", 100, 464, 90);
    cmdDelete = button("cmdDelete", "削除", 200, 464, 90);
    QPushButton* fresh = button("cmdNew", "新規", 300, 464, 90);
    auto* tenki = new QPushButton(QStringLiteral("転記"), this);
    tenki->setObjectName(QStringLiteral("cmdTenki"));
    tenki->setGeometry(220, 520, 100, 28);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(330, 520, 100, 28);

    connect(delLine, &QPushButton::clicked, this, &frmKamoku::SubDeleteLine);
    connect(edit, &QPushButton::clicked, this, &frmKamoku::SubEditList);
    connect(entry, &QPushButton::clicked, this, &frmKamoku::SubEntry);
    connect(cmdDelete, &QPushButton::clicked, this, &frmKamoku::SubDelete);
    connect(fresh, &QPushButton::clicked, this, &frmKamoku::SubNew);
    connect(tenki, &QPushButton::clicked, this, &frmKamoku::SubTenki);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(List, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SubPick(item->text()); });
    // activated comes from the user's choice alone. Code that calls setCurrentIndex() has to call
    // SubChoose() itself to get the pattern's lines into the grid.
    connect(cboPattern, &QComboBox::activated, this, &frmKamoku::SubChoose);
    // A name the family puts in chooses no pattern, whether typed key by key, committed by the
    // input method or pasted: registering it makes a new pattern, never overwrites the one shown.
    connect(cboPattern->lineEdit(), &QLineEdit::textEdited, this, [this] { m_chosen = -1; });

    common::basFormResize::SubFormCenter(this, 0);
    SubRefListLoad();
    SubGridInit();
    for (const data::KamokuPattern& p : data::FncKamokuPatterns())
        cboPattern->addItem(p.name, p.code);
    if (cboPattern->count() > 0) {
        cboPattern->setCurrentIndex(0);
        SubChoose(0);
    } else {
        cboPattern->setCurrentIndex(-1);
    }
    // Right after opening the first pattern is shown unlocked: typing a name makes a new one.
    m_chosen = cboPattern->count() > 0 ? 0 : -1;
    grdKamoku->Select(1, 1);
    // SubChoose(0) has enabled the button and locked the name if the pattern has lines. Both are
    // undone here, so these calls must stay after it.
    cmdDelete->setEnabled(false);
    setLock(false);
    cc::cardForms().Dialogs.Add(this);
}

// Covers a window destroyed without a close event; after a normal close the call returns at once.
frmKamoku::~frmKamoku() { unload(); }

void frmKamoku::SubGridInit()
{
    grdKamoku->setRows(24);
    grdKamoku->setCols(2);
    grdKamoku->setFixedRows(1);
    grdKamoku->setFixedCols(1);
    grdKamoku->setColWidth(0, 450);
    grdKamoku->setColWidth(1, 2000);
    grdKamoku->setTextMatrix(0, 1, QStringLiteral("科目"));
    for (int r = 1; r <= 23; ++r) {
        grdKamoku->setRowHeight(r, 225);
        // The number is padded to two places, so 7 becomes " 7" and lines up under 12.
        grdKamoku->setTextMatrix(r, 0, QStringLiteral("%1").arg(r, 2));
        grdKamoku->setTextMatrix(r, 1, QString());
    }
}

void frmKamoku::SubRefListLoad()
{
    // The list is the grades database's choice list 4, read as the card's combos read theirs.
    QComboBox names;
    cc::basOrb::SubSetKubunCombo(basMDBIoOrb::FncGetDBIO(404), 4, &names, 0, 0);
    // The list is loaded again after its editor reports a change; without clearing, the names
    // would stand in it twice.
    List->clear();
    for (int i = 0; i < names.count(); ++i) List->addItem(names.itemText(i));
}

void frmKamoku::setLock(bool on)
{
    m_lock = on;
    // Read-only also stops pasting and input method text, which do not arrive as key presses and
    // so pass the event filter.
    cboPattern->lineEdit()->setReadOnly(on);
}

bool frmKamoku::eventFilter(QObject* watched, QEvent* event)
{
    // A chosen pattern's name is not typed over; typing a name makes a new pattern.
    if (watched == cboPattern->lineEdit() && event->type() == QEvent::KeyPress && m_lock)
        return true;
    return QDialog::eventFilter(watched, event);
}

// Element n is grid line n, and element 0 stays empty. A blank line between two subjects keeps its
// place as an empty string.
std::array<QString, 24> frmKamoku::subjects() const
{
    std::array<QString, 24> out;
    for (int r = 1; r <= 23; ++r) out[size_t(r)] = grdKamoku->TextMatrix(r, 1).trimmed();
    return out;
}

// Shows a stored pattern and makes it the one that a save overwrites and a delete removes. A
// negative index, a blank name or an item without a code returns before anything is touched, so
// the grid and m_chosen stay as they were.
void frmKamoku::SubChoose(int index)
{
    if (index < 0 || cboPattern->itemText(index).trimmed().isEmpty()) return;
    const int32_t code = cboPattern->itemData(index).toInt();
    if (code == 0) return;
    m_chosen = index;
    SubGridInit();
    const std::vector<QString> lines = data::FncKamokuLines(code);
    for (size_t i = 0; i < lines.size(); ++i) grdKamoku->setTextMatrix(int(i) + 1, 1, lines[i]);
    // A pattern without lines leaves its name open to typing; what is typed still sets m_chosen to
    // -1 and is saved as a new pattern.
    setLock(!lines.empty());
    cmdDelete->setEnabled(true);
    grdKamoku->Select(1, 1);
}

void frmKamoku::SubPick(const QString& subject)
{
    const int row = std::max(1, grdKamoku->Row());
    grdKamoku->setTextMatrix(row, 1, subject);
    if (row < 23) grdKamoku->Select(row + 1, 1);
}

void frmKamoku::SubDeleteLine()
{
    const int row = grdKamoku->Row();
    if (row < 1 || grdKamoku->TextMatrix(row, 1).isEmpty()) return;
    for (int k = row; k <= 22; ++k) grdKamoku->setTextMatrix(k, 1, grdKamoku->TextMatrix(k + 1, 1));
    grdKamoku->setTextMatrix(23, 1, QString());
}

void frmKamoku::SubNew()
{
    for (int r = 1; r <= 23; ++r) grdKamoku->setTextMatrix(r, 1, QString());
    grdKamoku->Select(1, 1);
    cmdDelete->setEnabled(false);
    setLock(false);
    // Saving and deleting go by m_chosen, not by the box's current index, so clearing the box
    // alone would still leave the old pattern as their target.
    m_chosen = -1;
    cboPattern->setCurrentIndex(-1);
    cboPattern->setEditText(QString());
}

void frmKamoku::SubEntry()
{
    const QString name = cboPattern->currentText().trimmed();
    if (name.isEmpty()) {
        ms::FncMsgBox(msg::kPatternName, ms::vbOKOnly);
        return;
    }
    const int index = m_chosen;
    // Code 0 stands for a pattern not yet stored: no overwrite question is asked for it, and the
    // save below returns the code it was given.
    const int32_t code = index < 0 ? 0 : cboPattern->itemData(index).toInt();
    if (code != 0 && ms::FncMsgBox(msg::kOverwriteOpen + name + msg::kOverwriteClose,
                                   int16_t(ms::vbOKCancel)) != ms::vbOK)
        return;
    const int32_t stored = data::FncKamokuSave(code, name, subjects());
    // After a failed save the box, the grid and m_chosen are unchanged, so the user can try again.
    if (stored == 0) {
        ms::FncMsgBox(msg::kPatternSaveFailed, ms::vbExclamation);
        return;
    }
    if (code == 0) {
        // With three patterns in the box the new one becomes item 3. SubChoose() then makes it the
        // chosen one, reading its lines back from the database, so a second 登録 asks about
        // overwriting instead of adding a copy.
        cboPattern->addItem(name, stored);
        cboPattern->setCurrentIndex(cboPattern->count() - 1);
        SubChoose(cboPattern->count() - 1);
    } else {
        cboPattern->setItemText(index, name);
    }
    cmdDelete->setEnabled(true);
}

void frmKamoku::SubDelete()
{
    const int index = m_chosen;
    if (cboPattern->currentText().trimmed().isEmpty() || index < 0) return;
    const int32_t code = cboPattern->itemData(index).toInt();
    if (code == 0) return;
    // The database goes first: if it refuses, the item stays in the box with its code.
    if (!data::FncKamokuDelete(code)) {
        ms::FncMsgBox(msg::kPatternDeleteFailed, ms::vbExclamation);
        return;
    }
    cboPattern->removeItem(index);
    // Removing an item shifts the indexes behind it, and Qt moves the box on to a neighbour. Both
    // are reset so that no name stands over an emptied grid.
    m_chosen = -1;
    cboPattern->setCurrentIndex(-1);
    cboPattern->setEditText(QString());
    for (int r = 1; r <= 23; ++r) grdKamoku->setTextMatrix(r, 1, QString());
    grdKamoku->Select(1, 1);
    setLock(false);
    cmdDelete->setEnabled(false);
}

void frmKamoku::SubEditList()
{
    // With the main window as its parent the editor can outlive this dialog, which is why m_editor
    // is kept for unload() to close.
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    auto* editor = new cc::frmSyurui(owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SubDispWindow(basMDBIoOrb::FncGetDBIO(404), 4, 16, QStringLiteral("成績：科目"),
                          nullptr, nullptr, nullptr);
    connect(editor, &cc::frmSyurui::ULoadForm, this,
            [this](uint8_t, uint8_t edited, const QString&) {
                if (edited == 1) SubRefListLoad();
            });
    m_editor = editor;
    editor->show();
}

void frmKamoku::SubTenki()
{
    // Sent before close(), which ends the window; the receiver gets 23 lines at elements 1 to 23,
    // blank ones included.
    Q_EMIT KamokuCopy(subjects());
    close();
}

void frmKamoku::closeEvent(QCloseEvent* event)
{
    unload();
    QDialog::closeEvent(event);
}

void frmKamoku::unload()
{
    if (m_unloaded) return;
    // Set before the calls below, so that a close or destruction they lead to does not come
    // through here a second time and repeat UloadForm.
    m_unloaded = true;
    if (m_editor) m_editor->close();
    cc::cardForms().Dialogs.Remove(objectName());
    Q_EMIT UloadForm();
}

}  // namespace organizer::records
