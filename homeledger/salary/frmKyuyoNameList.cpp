/*
 * Lists the salary definitions and drives the four wizard pages that create a new one. Grid and
 * m_codes are kept in step, while m_wizCd, m_wizNm, m_wizBank and m_table carry the wizard's draft
 * from page to page. A page reports through HideForm with a mode, where 2 cancels, 0 goes back and
 * 1 goes on, and the matching handler opens the next page. Finish and cancel both pass through
 * SubWizardClose; finish then appends a row, and cancel deletes what the wizard had stored.
 */
#include "homeledger/salary/frmKyuyoNameList.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/cKyuyoMei.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/salary/KyuyoSlip.h"
#include "homeledger/salary/frmKyuyoNavi1.h"
#include "homeledger/salary/frmKyuyoNavi2.h"
#include "homeledger/salary/frmKyuyoNavi3.h"
#include "homeledger/salary/frmKyuyoSet.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {
namespace {

using common::basModalShow::vbOK;
using common::basModalShow::vbOKCancel;
using platform::flexgrid::FlexGrid;

}  // namespace

frmKyuyoNameList::frmKyuyoNameList(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmKyuyoNameList"));
    setWindowTitle(QStringLiteral("給与明細一覧表"));
    // Closing destroys the window, so its owner must not use it again after ULoadForm has been
    // handled.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("frmKyuyoNameList { background: white; }"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgFormBase"));
    common::basLoadPic::SubLoadPic(picture, QStringLiteral("Def/Picture/Wizard/"),
                                   QStringLiteral("KAKEWIZARD_2.bmp"));
    head->addWidget(picture);
    auto* title = new QLabel(QStringLiteral("設定済みの給与明細一覧表"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
    head->addWidget(title, 1);
    top->addLayout(head);
    auto* middle = new QHBoxLayout;
    grdKyuyoNm = new FlexGrid(this);
    grdKyuyoNm->setObjectName(QStringLiteral("grdKyuyoNm"));
    grdKyuyoNm->setCols(2);
    grdKyuyoNm->setFixedCols(0);
    grdKyuyoNm->setFixedRows(1);
    grdKyuyoNm->setRows(1);
    grdKyuyoNm->setColWidth(0, 500);
    grdKyuyoNm->setColWidth(1, 3000);
    middle->addWidget(grdKyuyoNm, 1);
    auto* buttons = new QVBoxLayout;
    const char* texts[] = {"追加", "編集", "削除"};
    for (int i = 0; i < 3; ++i) {
        cmdEdit[i] = new QPushButton(QString::fromUtf8(texts[i]), this);
        cmdEdit[i]->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        buttons->addWidget(cmdEdit[i]);
        // The index is captured by value, so each button keeps its own: 0 adds, 1 edits, 2
        // deletes.
        connect(cmdEdit[i], &QPushButton::clicked, this, [this, i] { editClicked(i); });
    }
    buttons->addStretch();
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClose);
    middle->addLayout(buttons);
    top->addLayout(middle, 1);
    auto* help = new QLabel(
        QStringLiteral("新しく給与明細を追加する場合は [追加] ボタンをクリックします。\n"
                       "設定済みの給与明細を削除する場合は選択後 [削除] ボタンをクリックします。\n"
                       "設定済みの給与明細を編集する場合は選択後 [編集] ボタンをクリックします。"),
        this);
    help->setObjectName(QStringLiteral("lblHelp"));
    help->setStyleSheet(QStringLiteral("background: #FFFFC0"));
    top->addWidget(help);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    resize(453, 349);  // 6795 x 5235 twips
    kakeibo::SubFormCenter(this, 1);
    connect(grdKyuyoNm, &FlexGrid::RowColChange, this, [this] { markRow(); });
}

frmKyuyoNameList::~frmKyuyoNameList() = default;

void frmKyuyoNameList::setProKyuyoNmRow(int row) { m_startRow = row; }

// Setting the flag loads the list at once, without waiting for a show. That is how the wizard can
// start while the list is still hidden. ProKyuyoNmRow has to be set before this, because load
// reads it only once.
void frmKyuyoNameList::setProWizardStartFlg(int flag)
{
    m_wizardStart = flag;
    load();
}

// Does the loading when the flag was never set; otherwise load returns at once.
void frmKyuyoNameList::showEvent(QShowEvent* event)
{
    load();
    QDialog::showEvent(event);
}

void frmKyuyoNameList::load()
{
    if (m_loaded) return;
    m_loaded = true;
    grdKyuyoNm->setTextMatrix(0, 0, QStringLiteral("選択"));
    grdKyuyoNm->setTextMatrix(0, 1, QStringLiteral("給与明細の名前"));
    SubKyuyoNmLoad();
    // The wanted row is capped at the number of definitions: row 5 of a list of three becomes row
    // 3. Row 0 is the heading and means that nothing is chosen.
    if (!m_codes.empty()) grdKyuyoNm->setRow(std::min<int>(m_startRow, int(m_codes.size())));
    markRow();
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
    // The wizard comes last, when the list is already filled, because SubWizardFinish only appends
    // to it.
    if (m_wizardStart == 1) SubWizardStart();
}

// Rebuilds grid and m_codes together. After push_back the size of m_codes is the row number: the
// third definition goes to row 3 and its code to index 2.
void frmKyuyoNameList::SubKyuyoNmLoad()
{
    m_codes.clear();
    grdKyuyoNm->setRows(1);
    for (const KyuyoRecord& r : salary::KyuyoSlip::definitions()) {
        m_codes.push_back(r.KyuyoCd);
        const int row = int(m_codes.size());
        grdKyuyoNm->setRows(row + 1);
        grdKyuyoNm->setTextMatrix(row, 1, r.KyuyoNm);
    }
}

// Rewrites the whole mark column, which clears the old mark without having to remember where it
// was. With the heading row current, no row is marked.
void frmKyuyoNameList::markRow()
{
    const int current = grdKyuyoNm->Row();
    for (int r = 1; r < grdKyuyoNm->Rows(); ++r)
        grdKyuyoNm->setTextMatrix(r, 0, r == current ? QStringLiteral("●") : QString());
}

void frmKyuyoNameList::editClicked(int index)
{
    // Adding needs no chosen row, so it is handled before the row check.
    if (index == 0) {
        SubWizardStart();
        return;
    }
    const int row = grdKyuyoNm->Row();
    // This check also protects deleteDefinition, which uses the row as an index into m_codes
    // without testing it again.
    if (row <= 0 || row > int(m_codes.size())) return;
    if (index == 1) {
        // The settings window is made and connected once and then used again for other rows. A
        // second connect on the same window would run the handlers twice.
        if (!m_set) {
            m_set = new frmKyuyoSet(this);
            connect(m_set, &frmKyuyoSet::HideForm, this,
                    [this](int mode, int, const QString& name, int) {
                        if (mode == 1 && grdKyuyoNm->Row() > 0)
                            grdKyuyoNm->setTextMatrix(grdKyuyoNm->Row(), 1, name);
                    });
            // Clearing the pointer makes the next edit create a new window. During closeEvent the
            // list itself unloads this window; m_unloaded is already set then, and the list must
            // not take the foreground again.
            connect(m_set, &frmKyuyoSet::ULoadForm, this, [this] {
                m_set = nullptr;
                if (m_unloaded) return;
                common::basUniChgAnsi::SubFormEnable(objectName(), false);
                activateWindow();
            });
        }
        m_set->setProKyuyoCd(m_codes[size_t(row - 1)]);
        m_set->show();
        return;
    }
    deleteDefinition();
    // The last definition becomes the current row, whatever the outcome of deleteDefinition. An
    // empty list has no row to choose.
    if (!m_codes.empty()) grdKyuyoNm->setRow(int(m_codes.size()));
    markRow();
}

// Refusals come first and the question last, so the user is asked only about a deletion that may
// go ahead. The row must already have been checked by editClicked.
void frmKyuyoNameList::deleteDefinition()
{
    const int row = grdKyuyoNm->Row();
    const int16_t code = m_codes[size_t(row - 1)];
    const QString name = grdKyuyoNm->TextMatrix(row, 1);
    const auto posted = salary::KyuyoMaster::postedInAnyYear(code);
    // An unreadable year file stops the deletion, since a posting in that year cannot be ruled
    // out.
    if (posted == salary::KyuyoMaster::Posted::Unreadable) {
        homeledger::FncMsgBox(
            QStringLiteral("年度のデータファイルを読めないため、給与明細を削除できません。"));
        return;
    }
    if (posted == salary::KyuyoMaster::Posted::Yes) {
        homeledger::FncMsgBox(
            QStringLiteral("この給与明細は出納帳へ転記されているので削除することはできません"));
        return;
    }
    if (homeledger::FncMsgBox(
            QStringLiteral("削除すると、過去の給与明細の設定も全て削除されます。\r\n"
                           "削除を続けてよろしいですか？"),
            vbOKCancel) != vbOK)
        return;
    if (!FncKyuyoDelete(code, name)) {
        homeledger::FncMsgBox(QStringLiteral("給与明細を削除できませんでした。"));
        return;
    }
    // Notify gets variables of its own, so the constant code is copied into c first.
    QString message;
    int16_t c = code, syori = 1;
    cKyuyoMei().Notify(objectName(), message, c, syori);
    SubKyuyoNmLoad();
}

// This method itself neither asks the user nor looks for postings. deleteDefinition does both
// beforehand; SubWizardCancel skips them, as it removes only the definition its own wizard stored.
bool frmKyuyoNameList::FncKyuyoDelete(int16_t kyuyoCd, const QString& name)
{
    return salary::KyuyoMaster::deleteDefinition(kyuyoCd, name);
}

// Serves new pages and pages returned to alike, so the page is enabled explicitly before it comes
// to the front. SubFormEnable finds the page by its object name.
void frmKyuyoNameList::showPage(QWidget* page)
{
    page->setEnabled(true);
    page->show();
    page->raise();
    page->activateWindow();
    common::basUniChgAnsi::SubFormEnable(page->objectName(), false);
}

// Page handlers call this before they look at the mode. Even a cancel therefore brings the code
// along, and SubWizardCancel knows which definition to delete.
void frmKyuyoNameList::wizardDefinition(int kyuyoCd, const QString& name, int bankCd)
{
    m_wizCd = int16_t(kyuyoCd);
    m_wizNm = name;
    m_wizBank = int16_t(bankCd);
}

// Empties the draft before the first page opens. A code of 0 means that nothing has been stored
// yet.
void frmKyuyoNameList::SubWizardStart()
{
    m_wizCd = 0;
    m_wizNm.clear();
    m_wizBank = 0;
    m_table.clear();
    // At the first start the pages belong to the main window: the list stays hidden.
    m_pageOwner = m_wizardStart == 1 ? static_cast<QWidget*>(MainForm().data()) : this;
    // The QPointer turns null when a page is deleted, so a page is created and connected only when
    // none is alive. The other handlers work the same way.
    if (!m_navi1) {
        m_navi1 = new frmKyuyoNavi1(m_pageOwner);
        connect(m_navi1, &frmKyuyoNavi1::HideForm, this, &frmKyuyoNameList::navi1Hidden);
    }
    showPage(m_navi1);
}

void frmKyuyoNameList::navi1Hidden(int mode, int kyuyoCd, const QString& name, int bankCd)
{
    wizardDefinition(kyuyoCd, name, bankCd);
    if (mode == 2) {
        SubWizardCancel();
        return;
    }
    // There is no page before the first, so a mode other than 1 or 2 is ignored here.
    if (mode != 1) return;
    if (!m_navi2) {
        m_navi2 = new frmKyuyoNavi2(m_pageOwner);
        connect(m_navi2, &frmKyuyoNavi2::HideForm, this, &frmKyuyoNameList::navi2Hidden);
        m_navi2->setProKyuyoCd(m_wizCd);
    } else {
        m_navi2->ProRedraw();
    }
    showPage(m_navi2);
}

void frmKyuyoNameList::navi2Hidden(int mode)
{
    if (mode == 2) {
        SubWizardCancel();
    } else if (mode == 0) {
        // Name and bank may have been changed on the last page since the user left this one. They
        // are handed back before ProRedraw, which fills the fields from them.
        m_navi1->setProKyuyoNm(m_wizNm);
        m_navi1->setProBankCd(m_wizBank);
        m_navi1->ProRedraw();
        showPage(m_navi1);
    } else {
        if (!m_navi3) {
            m_navi3 = new frmKyuyoNavi3(m_pageOwner);
            connect(m_navi3, &frmKyuyoNavi3::HideForm, this, &frmKyuyoNameList::navi3Hidden);
            // Pages 3 and 4 get the address of the same m_table and so work on one set of items.
            // SubWizardStart empties it for each run.
            m_navi3->SetTable(&m_table);
            m_navi3->setProKyuyoCd(m_wizCd);
        } else {
            m_navi3->ProRedraw();
        }
        showPage(m_navi3);
    }
}

void frmKyuyoNameList::navi3Hidden(int mode)
{
    if (mode == 2) {
        SubWizardCancel();
    } else if (mode == 0) {
        m_navi2->ProRedraw();
        showPage(m_navi2);
    } else {
        if (!m_navi4) {
            m_navi4 = new frmKyuyoSet(m_pageOwner);
            connect(m_navi4, &frmKyuyoSet::HideForm, this, &frmKyuyoNameList::navi4Hidden);
            m_navi4->SetTable(&m_table);
            m_navi4->setProKyuyoCd(m_wizCd);
            m_navi4->setProKyuyoNm(m_wizNm);
            m_navi4->setProBankCd(m_wizBank);
            m_navi4->setProNaviMode(1);
        } else {
            // The user may have gone back and changed name or bank on the first page, so a page
            // that already exists gets the whole draft again before it is redrawn.
            m_navi4->setProKyuyoNm(m_wizNm);
            m_navi4->setProKyuyoCd(m_wizCd);
            m_navi4->setProBankCd(m_wizBank);
            m_navi4->ProRedraw();
        }
        showPage(m_navi4);
    }
}

// The last page can change name and bank too. Storing them first lets a step back carry them to
// the earlier pages and lets SubWizardFinish show the final name.
void frmKyuyoNameList::navi4Hidden(int mode, int kyuyoCd, const QString& name, int bankCd)
{
    wizardDefinition(kyuyoCd, name, bankCd);
    if (mode == 2) {
        SubWizardCancel();
    } else if (mode == 0) {
        m_navi3->ProRedraw();
        showPage(m_navi3);
    } else {
        SubWizardFinish();
    }
}

// Adds the new definition at the end without reading the list again. With two definitions present,
// it gets row 3 and its code index 2.
void frmKyuyoNameList::SubWizardFinish()
{
    SubWizardClose();
    m_codes.push_back(m_wizCd);
    const int row = int(m_codes.size());
    grdKyuyoNm->setRows(row + 1);
    grdKyuyoNm->setTextMatrix(row, 1, m_wizNm);
    grdKyuyoNm->setRow(row);
    markRow();
}

// The grid needs no reload here, because the wizard's definition enters it only in
// SubWizardFinish.
void frmKyuyoNameList::SubWizardCancel()
{
    SubWizardClose();
    // The income items go by the name stored in the wizard's own row, which the name check keeps
    // unique: the name a page last reported may be another definition's (refused on the first
    // page, or taken back unchecked from the last), whose items must stay.
    if (m_wizCd != 0) {
        for (const KyuyoRecord& r : salary::KyuyoSlip::definitions()) {
            if (r.KyuyoCd != m_wizCd) continue;
            if (!FncKyuyoDelete(m_wizCd, r.KyuyoNm))
                homeledger::FncMsgBox(QStringLiteral("給与明細を削除できませんでした。"));
            break;
        }
    }
    // With the code back at 0, another cancel finds nothing to delete.
    m_wizCd = 0;
}

// Closes whatever is open, and pages that were never made are skipped. It deletes no data, so
// closeEvent can use it as well.
void frmKyuyoNameList::SubWizardClose()
{
    for (QWidget* page :
         {static_cast<QWidget*>(m_navi1.data()), static_cast<QWidget*>(m_navi2.data()),
          static_cast<QWidget*>(m_navi3.data())})
        if (page) page->close();
    if (m_navi4) {
        m_navi4->ProUnload();
        m_navi4->Unload();
    }
    if (m_set) m_set->Unload();
    // After a hidden start the list appears now. The flag is cleared, so the next wizard run makes
    // the list the owner of its pages instead of the main window.
    if (m_wizardStart == 1) {
        m_wizardStart = 0;
        show();
    }
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
    basKakei::SubMainForeground();
}

void frmKyuyoNameList::keyPressEvent(QKeyEvent* event)
{
    // The list has no default button: Enter in the grid presses nothing (a button with the focus
    // takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The flag is set before anything is closed: it stops a second pass and keeps the ULoadForm
// handler of the settings window quiet.
void frmKyuyoNameList::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) return;
    m_unloaded = true;
    event->accept();
    int16_t code = 0;
    if (!m_codes.empty()) {
        const int row = grdKyuyoNm->Row();
        code = row > 0 && row <= int(m_codes.size()) ? m_codes[size_t(row - 1)] : m_codes[0];
    }
    // Without this, SubWizardClose would show the list again while it is closing.
    m_wizardStart = 0;
    SubWizardClose();
    // Has to follow SubWizardClose, which ends with the opposite call for this window.
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    basKakei::SubMainForeground();
    emit ULoadForm(code);
}

}  // namespace homeledger
