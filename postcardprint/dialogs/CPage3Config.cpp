/*
 * Edits a paper choice: an entry of the paper table from 17 up, or a new size typed under the
 * list's last item. fillList() builds the list and ends in onSelection(), which fills or opens the
 * fields and tells derived pages through OnPaperChanged(). While a new size is typed, checkValid()
 * switches the sheet's OK button and the focus-out handlers correct bad input. Confirm() then
 * turns the typed values into a table entry. Sizes are whole millimetres in the fields and tenths
 * in the table.
 */
#include "postcardprint/dialogs/CPage3Config.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CImeEdit.h"
#include "postcardprint/dialogs/DialogMessages.h"

namespace postcardprint {

namespace {

const QString kUserItem = QStringLiteral("ユーザ定義...");

// Millimetres of a size edit, 0 for no number.
int millimetres(const QLineEdit* edit) { return edit->text().trimmed().toInt(); }

// Compared in tenths of a millimetre with both limits excluded: 6 to 419 pass, while 5 gives 50
// and 420 gives 4200, and both fail. The 0 that stands for no number fails too.
bool validMillimetres(int mm) { return mm * 10 > 50 && mm * 10 < 4200; }

}  // namespace

CPage3Config::CPage3Config(QWidget* parent, const QString& caption, int marker)
    : CColorPropPage(caption, parent), marker(marker)
{
    setObjectName(QStringLiteral("CPage3Config"));
    auto* columns = new QHBoxLayout(this);
    m_main = new QVBoxLayout;
    m_side = new QVBoxLayout;
    columns->addLayout(m_main);
    columns->addLayout(m_side, 1);
    auto* grid = new QGridLayout;
    m_grid = grid;
    m_main->addLayout(grid);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("cboPaper"));
    m_name = new CImeEdit(this);  // a paper name is Japanese text
    m_name->setObjectName(QStringLiteral("txtName"));
    m_width = new QLineEdit(this);
    m_width->setObjectName(QStringLiteral("txtWidth"));
    m_height = new QLineEdit(this);
    m_height->setObjectName(QStringLiteral("txtHeight"));
    m_delete = new QPushButton(QStringLiteral("削除"), this);
    m_delete->setObjectName(QStringLiteral("cmdDelete"));
    m_tate = new QRadioButton(QStringLiteral("たて"), this);
    m_tate->setObjectName(QStringLiteral("optTate"));
    m_yoko = new QRadioButton(QStringLiteral("よこ"), this);
    m_yoko->setObjectName(QStringLiteral("optYoko"));
    // Without auto-exclusion these two do not group with other radio buttons on the page, such as
    // those of derived pages. onOrientation() sets both checks by hand, which also restores the
    // check when the selected button is clicked again.
    for (QRadioButton* r : {m_tate, m_yoko}) r->setAutoExclusive(false);
    m_size = new QLabel(this);
    m_size->setObjectName(QStringLiteral("lblSize"));
    grid->addWidget(new QLabel(QStringLiteral("規定サイズ"), this), 0, 0);
    grid->addWidget(m_list, 0, 1, 1, 2);
    grid->addWidget(m_delete, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("名前"), this), 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("よこ"), this), 2, 0);
    grid->addWidget(m_width, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("たて"), this), 2, 2);
    grid->addWidget(m_height, 2, 3);
    auto* orientations = new QHBoxLayout;
    orientations->addWidget(new QLabel(QStringLiteral("用紙の向き"), this));
    orientations->addWidget(m_tate);
    orientations->addWidget(m_yoko);
    grid->addLayout(orientations, 3, 0, 1, 4);
    grid->addWidget(m_size, 4, 0, 1, 4);

    for (QLineEdit* e : {m_name, m_width, m_height}) {
        e->installEventFilter(this);
        // textEdited reports typing but not setText, so code that changes a field has to call
        // checkValid() itself.
        connect(e, &QLineEdit::textEdited, this, &CPage3Config::checkValid);
    }
    connect(m_list, &QComboBox::activated, this, &CPage3Config::onSelection);
    connect(m_tate, &QRadioButton::clicked, this, [this] { onOrientation(0); });
    connect(m_yoko, &QRadioButton::clicked, this, [this] { onOrientation(1); });
    connect(m_delete, &QPushButton::clicked, this, &CPage3Config::onDelete);
    fillList();
}

void CPage3Config::SpreadOverThePage()
{
    // Each row of the paper's fields takes an equal share of the height (a row grows only with
    // something in it that may grow: an empty spacer at its end).
    const int rows = m_grid->rowCount(), end = m_grid->columnCount();
    // Both counts were taken before the loop, because the first spacer adds a column; a fresh
    // count would put the next spacer further right.
    for (int row = 0; row < rows; ++row) {
        m_grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row,
                        end);
        m_grid->setRowStretch(row, 1);
    }
}

void CPage3Config::fillList()
{
    // Each name once; every item carries its table index, so the list and the table stay in
    // step whatever names repeat.
    CLane2App& app = CLane2App::instance();
    m_list->clear();
    // The envelope entries end at 16. MatchFixedString ignores case, so names that differ only in
    // case count as one and the first entry is listed.
    for (int i = 17; i < app.paperCount(); ++i) {
        const QString name = platform::text::fromCp932(app.GetPaperName(i));
        if (m_list->findText(name, Qt::MatchFixedString) < 0) m_list->addItem(name, i);
    }
    m_list->addItem(kUserItem, -1);
    // An entry not in the list, such as envelope 2, gives item -1 and falls back to item 1;
    // onSelection() then replaces paperIndex with that item's entry.
    const int item = m_list->findData(paperIndex);
    m_list->setCurrentIndex(item >= 0 ? item : 1);
    m_tate->setChecked(orientation == 0);
    m_yoko->setChecked(orientation == 1);
    onSelection();
}

void CPage3Config::SetPaper(int index, int orient)
{
    paperIndex = index;
    orientation = orient;
    fillList();
}

void CPage3Config::OnSetActive()
{
    if (activeMarker) *activeMarker = marker;
    if (!userItemSelected()) enableOk(true);
}

bool CPage3Config::OnKillActive()
{
    // Leaving for another page: OK belongs to that page again.
    enableOk(true);
    return true;
}

void CPage3Config::enableOk(bool enable)
{
    if (auto* s = sheet()) s->EnableOK(enable);
}

// The user item carries -1, the papers their table indexes from 17 up.
bool CPage3Config::userItemSelected() const { return m_list->currentData().toInt() < 0; }

void CPage3Config::onSelection()
{
    CLane2App& app = CLane2App::instance();
    if (userItemSelected()) {
        for (QLineEdit* e : {m_name, m_width, m_height}) e->setEnabled(true);
        m_width->clear();
        m_height->clear();
        m_delete->setEnabled(false);
        enableOk(false);
        m_size->clear();
        // paperIndex still holds the entry chosen before; a successful Confirm() replaces it.
        OnPaperChanged(true);
        return;
    }
    for (QLineEdit* e : {m_name, m_width, m_height}) e->setEnabled(false);
    paperIndex = m_list->currentData().toInt();
    // Entries below 23 cannot be deleted; onDelete() repeats the test, which also stops the user
    // item's -1.
    m_delete->setEnabled(paperIndex >= 23);
    const QSize s = app.GetPaperSize(paperIndex);
    // Integer division turns tenths into whole millimetres. An entry of 2100 by 2970 shows width
    // 210 and height 297 upright, 297 and 210 in landscape.
    const int shorter = s.width() / 10, longer = s.height() / 10;
    m_width->setText(QString::number(orientation == 0 ? shorter : longer));
    m_height->setText(QString::number(orientation == 0 ? longer : shorter));
    m_size->setText(QStringLiteral("%1×%2mm").arg(millimetres(m_width)).arg(millimetres(m_height)));
    enableOk(true);
    OnPaperChanged(false);
}

void CPage3Config::orderSizes()
{
    const int w = millimetres(m_width), h = millimetres(m_height);
    // Upright wants a width no greater than the height, landscape the reverse: 210 and 297 are
    // swapped when orientation becomes 1. Equal sides stay put.
    if ((orientation == 0 && w > h) || (orientation == 1 && w < h)) {
        const QString t = m_width->text();
        m_width->setText(m_height->text());
        m_height->setText(t);
    }
    if (!userItemSelected())
        m_size->setText(
            QStringLiteral("%1×%2mm").arg(millimetres(m_width)).arg(millimetres(m_height)));
}

void CPage3Config::onOrientation(int value)
{
    orientation = value;
    m_tate->setChecked(value == 0);
    m_yoko->setChecked(value == 1);
    orderSizes();
    OnPaperChanged(userItemSelected());
}

void CPage3Config::checkValid()
{
    if (!m_name->isEnabled()) return;
    enableOk(!m_name->text().isEmpty() && validMillimetres(millimetres(m_width)) &&
             validMillimetres(millimetres(m_height)));
}

bool CPage3Config::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == m_width || watched == m_height) leaveSize(static_cast<QLineEdit*>(watched));
        if (watched == m_name) leaveName();
    }
    return CColorPropPage::eventFilter(watched, event);
}

void CPage3Config::leaveSize(QLineEdit* edit)
{
    if (!edit->isEnabled()) return;
    const int mm = millimetres(edit);
    // A size out of range becomes 0, which is refused as well, so OK stays off until a valid one
    // is typed.
    edit->setText(validMillimetres(mm) ? QString::number(mm) : QStringLiteral("0"));
    checkValid();
}

void CPage3Config::leaveName()
{
    if (!m_name->isEnabled() || m_name->text().isEmpty()) return;
    // The list includes the user item, so its caption is refused as a name too, with its own
    // message.
    if (m_list->findText(m_name->text(), Qt::MatchFixedString) < 0) return;
    CLane2App::instance().showMessage(QString::fromUtf16(
        m_name->text() == kUserItem ? DialogMessages::kOtherName : DialogMessages::kSamePaperName));
    m_name->clear();
    m_name->setFocus();
    checkValid();
}

void CPage3Config::onDelete()
{
    const int index = m_list->currentData().toInt();
    if (index < 23) return;
    CLane2App::instance().RemoveCustomPaper(index);
    // The list is made again from the table, so that every item keeps its table index.
    paperIndex = 18;
    fillList();
}

bool CPage3Config::Confirm()
{
    CLane2App& app = CLane2App::instance();
    if (!userItemSelected()) {
        paperIndex = m_list->currentData().toInt();
        return true;
    }
    const int w = millimetres(m_width) * 10, h = millimetres(m_height) * 10;
    // The table holds the shorter side first, so 210 by 148 typed in landscape becomes 1480 and
    // 2100, the same as upright.
    const int shorter = std::min(w, h), longer = std::max(w, h);
    // An existing name typed without leaving the field picks that paper.
    const QByteArray name = platform::text::toCp932(m_name->text());
    // The whole table is searched, not only the listed part, and the bytes must match exactly. On
    // a match the typed size is not used.
    for (int i = 0; i < app.paperCount(); ++i)
        if (app.GetPaperName(i) == name) {
            paperIndex = i;
            return true;
        }
    // A size already registered under another name is refused with a message naming that paper.
    const int found = app.FindPaperBySize(shorter, longer);
    if (found >= 0) {
        app.showMessage(QString::fromUtf16(DialogMessages::kSameSize) +
                        QString::fromUtf16(DialogMessages::kSameSizePaper) +
                        platform::text::fromCp932(app.GetPaperName(found)));
        return false;
    }
    paperIndex = app.FindOrAddPaper(name, shorter, longer);
    // Rebuilt so that the list can show the new entry, which fillList() looks up by the paperIndex
    // just set. A negative index makes Confirm() fail.
    fillList();
    return paperIndex >= 0;
}

}  // namespace postcardprint
