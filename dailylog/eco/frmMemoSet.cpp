/*
 * Edits a weekly memo pattern of five weeks by seven weekdays and writes it into the day memos.
 * The pattern is held twice under the same 1-based indices: the codes in m_codes, a working copy
 * of the shared grid, and the texts in the cells of m_grid. A click opens the memo list, which
 * answers through SubCmbSet, SubForgetCode and SubDispData. The three buttons go through
 * SubSaveAndFill and close the window only when that succeeds.
 */
#include "dailylog/eco/frmMemoSet.h"

#include <QCloseEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/eco/EcoMessages.h"
#include "dailylog/eco/EcoMonth.h"
#include "dailylog/eco/frmEcoCheck.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::eco {
namespace {

namespace mb = common::basModalShow;
using platform::flexgrid::FlexGrid;

// Null when the eco check window is not open; the constructor then takes today's month and no
// calendar is refreshed.
frmEcoCheck* ecoView()
{
    return qobject_cast<frmEcoCheck*>(NikkaWindows().Item(QStringLiteral("frmEcoCheck")));
}

}  // namespace

frmMemoSet::frmMemoSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMemoSet"));
    setWindowTitle(QStringLiteral("メモ設定"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* root = new QVBoxLayout(this);
    lblDay = new QLabel(this);
    lblDay->setObjectName(QStringLiteral("lblDay"));
    root->addWidget(lblDay);
    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("GrdCalendar"));
    // One header row and column plus 5 × 7 memo cells, so that row w and column d match
    // m_codes[w][d]; index 0 there stays unused.
    m_grid->setCols(8);
    m_grid->setRows(6);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    m_grid->setEditable(platform::flexgrid::flexEDNone);
    m_grid->setColWidth(0, 800);
    const QString days = QStringLiteral("日月火水木金土");
    for (int c = 1; c <= 7; ++c) {
        m_grid->setColWidth(c, 1200);
        m_grid->setTextMatrix(0, c, QLatin1Char(' ') + days.at(c - 1) + QLatin1Char(' '));
        m_grid->setCellForeColor(0, c,
                                 c == 1   ? QColor(255, 0, 0)
                                 : c == 7 ? QColor(0, 0, 255)
                                          : QColor(Qt::black));
        m_grid->setCellFontBold(0, c, true);
    }
    const QString weeks = QStringLiteral("１２３４５");
    for (int r = 1; r <= 5; ++r) {
        m_grid->setTextMatrix(r, 0, QStringLiteral("第") + weeks.at(r - 1));
        m_grid->setCellFontBold(r, 0, true);
    }
    for (int c = 0; c <= 7; ++c)
        m_grid->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    m_grid->setMinimumSize(640, 230);
    root->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    cmdTougetu = new QPushButton(QStringLiteral("当月だけ記入"), this);
    cmdTougetu->setObjectName(QStringLiteral("cmdTougetu"));
    cmdNenkan = new QPushButton(QStringLiteral("１年間記入"), this);
    cmdNenkan->setObjectName(QStringLiteral("cmdNenkan"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdTougetu);
    buttons->addWidget(cmdNenkan);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    connect(cmdTougetu, &QPushButton::clicked, this, &frmMemoSet::SubTougetu);
    connect(cmdNenkan, &QPushButton::clicked, this, &frmMemoSet::SubNenkan);
    connect(cmdClose, &QPushButton::clicked, this, &frmMemoSet::SubClose);
    connect(m_grid, &FlexGrid::Click, this, [this] {
        // This window must be the parent, because the list finds its way back through
        // parentWidget().
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmMemoCmb"), this);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });

    EcoMemoBook::FncLoadPattern();
    // A copy, taken after the pattern is loaded: picks change only m_codes until a button saves
    // them.
    m_codes = nikka().EcoMemoGrid;
    SubDispData();
    if (frmEcoCheck* view = ecoView()) {
        m_year = view->GetNen();
        m_month = view->GetTuki();
    } else {
        const QDate today = QDate::currentDate();
        m_year = int16_t(today.year());
        m_month = int16_t(today.month());
    }
    lblDay->setText(QString::number(m_year) + QStringLiteral("年") + QString::number(m_month) +
                    QStringLiteral("月"));
}

frmMemoSet::~frmMemoSet() { NikkaDialogs().Remove(objectName()); }

void frmMemoSet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    NikkaDialogs().Add(this);
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

void frmMemoSet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // While it is in front the other windows wait for it, as a modal window's would.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// The buttons have already saved when they call close(). The frame's close box comes here
// directly, so m_codes is dropped. In both cases the other windows must be enabled again.
void frmMemoSet::closeEvent(QCloseEvent* event)
{
    NikkaDialogs().Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    setEnabled(true);
    QDialog::closeEvent(event);
}

// Cells with code 0 are skipped, not blanked, so whoever sets a code to 0 must clear its text as
// well, as SubCmbSet and SubForgetCode do.
void frmMemoSet::SubDispData()
{
    for (int w = 1; w <= 5; ++w)
        for (int d = 1; d <= 7; ++d)
            if (const int32_t c = m_codes[size_t(w)][size_t(d)]; c != 0)
                m_grid->setTextMatrix(w, d, EcoMemoBook::FncMemoText(c));
}

void frmMemoSet::SubCmbSet(int32_t code, const QString& text)
{
    const int r = m_grid->Row(), c = m_grid->Col();
    if (r < 1 || r > 5 || c < 1 || c > 7) return;
    m_grid->setTextMatrix(r, c, text);
    // An empty text forces code 0, whatever code came with it, so that code and cell agree.
    m_codes[size_t(r)][size_t(c)] = text.isEmpty() ? 0 : code;
}

void frmMemoSet::SubForgetCode(int32_t code)
{
    for (int w = 1; w <= 5; ++w)
        for (int d = 1; d <= 7; ++d)
            if (m_codes[size_t(w)][size_t(d)] == code) {
                m_codes[size_t(w)][size_t(d)] = 0;
                m_grid->setTextMatrix(w, d, QString());
            }
}

PatternTexts frmMemoSet::cellTexts() const
{
    PatternTexts cells;
    for (int w = 1; w <= 5; ++w)
        for (int d = 1; d <= 7; ++d) cells[size_t(w)][size_t(d)] = m_grid->TextMatrix(w, d);
    return cells;
}

// months counts the months to fill, starting with the window's own: 1 and 12 for the two fill
// buttons, 0 to save the pattern alone. The codes go into the shared state first, since the call
// itself passes only the texts.
bool frmMemoSet::SubSaveAndFill(int months)
{
    nikka().EcoMemoGrid = m_codes;
    if (EcoMemoBook::FncSaveAndFill(cellTexts(), m_year, m_month, months)) return true;
    mb::FncMsgBox(msg::kMemoSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
    return false;
}

void frmMemoSet::SubTougetu()
{
    if (mb::FncMsgBox(msg::kFillMonth, mb::vbYesNo | mb::vbQuestion, msg::kMessageTitle) !=
        mb::vbYes)
        return;
    if (!SubSaveAndFill(1)) return;
    // The memos are already stored by now; this only brings an open calendar up to date, and only
    // if it shows the same month.
    if (frmEcoCheck* view = ecoView();
        view && view->GetNen() == m_year && view->GetTuki() == m_month) {
        const int days = EcoMonth::FncDayCount(m_year, m_month);
        // Qt counts Monday as 1 to Sunday as 7; % 7 turns that into Sunday 0 to Saturday 6, the
        // order of the grid's columns. A month beginning on a Friday gives 5, on a Sunday 0.
        const int first = QDate(m_year, m_month, 1).dayOfWeek() % 7;
        const auto memos = EcoMemoBook::SubMakeDayMemo(cellTexts(), days, first);
        view->GrdCalendar()->Select(1, 1);
        // Day d sits in row d with its memo in column 1, while memos counts from 0.
        for (int d = 1; d <= days; ++d)
            view->GrdCalendar()->setTextMatrix(d, 1, memos[size_t(d - 1)]);
    }
    close();
}

void frmMemoSet::SubNenkan()
{
    if (mb::FncMsgBox(msg::kFillYear, mb::vbYesNo | mb::vbQuestion, msg::kMessageTitle) !=
        mb::vbYes)
        return;
    if (!SubSaveAndFill(12)) return;
    // Only the first of the twelve months is refreshed on screen, and only while the calendar
    // shows it; the others are just stored.
    if (frmEcoCheck* view = ecoView();
        view && view->GetNen() == m_year && view->GetTuki() == m_month) {
        const int days = EcoMonth::FncDayCount(m_year, m_month);
        const int first = QDate(m_year, m_month, 1).dayOfWeek() % 7;
        const auto memos = EcoMemoBook::SubMakeDayMemo(cellTexts(), days, first);
        for (int d = 1; d <= days; ++d)
            view->GrdCalendar()->setTextMatrix(d, 1, memos[size_t(d - 1)]);
    }
    close();
}

void frmMemoSet::SubClose()
{
    if (!SubSaveAndFill(0)) return;
    close();
}

}  // namespace dailylog::eco
