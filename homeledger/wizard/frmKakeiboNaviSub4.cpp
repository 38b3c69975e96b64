/*
 * Fills a modal grid with one row per income and expense item, takes a monthly amount for each,
 * and on OK writes that amount for months 1 to 12. The constructor builds the widgets and ends in
 * FormLoad, which loads m_in and m_out and makes the rows from them. FncSave walks the same two
 * tables in the same order, so a grid row and its item match by position alone. m_refusedRow links
 * the cell handlers to the OK button: while it is above 0, OK reopens that cell instead of saving.
 */
#include "homeledger/wizard/frmKakeiboNaviSub4.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/wizard/WizardMessages.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

frmKakeiboNaviSub4::frmKakeiboNaviSub4(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKakeiboNaviSub4"));
    setWindowTitle(QStringLiteral("予算設定"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (const char* text : {"費目ごとに、１ヵ月の予算を入力してください。",
                             "設定した予算は、毎月の予算欄に反映されます。",
                             "月ごとに予算が変化する場合は、初期設定終了後、",
                             "家計簿の予算集計表機能で編集します。"}) {
        layout->addWidget(new QLabel(QString::fromUtf8(text), this));
    }
    grdYosan = new platform::flexgrid::FlexGrid(this);
    grdYosan->setObjectName(QStringLiteral("grdYosan"));
    layout->addWidget(grdYosan, 1);
    // The note is a child of the grid and in no layout, so move() places it over the grid's own
    // area.
    lblNonData = new QLabel(QStringLiteral("費目が設定されていません"), grdYosan);
    lblNonData->setObjectName(QStringLiteral("lblNonData"));
    lblNonData->move(20, 40);
    lblNonData->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const char* captions[2] = {"OK", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Return typed in
        // the grid could then press OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { CmdEditClick(i); });
    }
    layout->addLayout(buttons);
    // The twips figures are minimums; a larger size hint wins, so that long captions are not cut
    // off.
    resize(std::max(platform::ui::twipsToPixelsX(4230), sizeHint().width()),
           std::max(platform::ui::twipsToPixelsY(5460), sizeHint().height()));
    FormLoad();
}

void frmKakeiboNaviSub4::FormLoad()
{
    grdYosan->setCols(2);
    grdYosan->setRows(1);
    grdYosan->setFixedRows(1);
    grdYosan->setFixedCols(0);
    grdYosan->setTextMatrix(0, 0, QStringLiteral("費目"));
    grdYosan->setTextMatrix(0, 1, QStringLiteral("金額"));
    grdYosan->setColWidth(0, 2000);
    grdYosan->setColAlignment(1, 7);  // right, centred vertically

    // Each open result is kept, so that the end of the method closes just what was opened here.
    const bool setOpen = basFileIO::FncOpenKakeiset();
    const bool dataOpen = basFileIO::FncOpenKakeiData();
    if (setOpen) basHimoku::SubLoadHimokuTbl();
    // Without the settings database the tables are default ones, not what kakei() may still hold
    // from an earlier load.
    m_in = setOpen ? kakei().HimokuInTbl : HimokuTbl{};
    m_out = setOpen ? kakei().HimokuOutTbl : HimokuTbl{};

    auto addRows = [this](const HimokuTbl& table, bool income) {
        for (int i = 1; i <= tblCount(table); ++i) {
            // The row count before growing is the index of the new row: with the header alone it
            // is 1, so the first item lands in row 1.
            const int row = grdYosan->Rows();
            grdYosan->setRows(row + 1);
            grdYosan->setTextMatrix(row, 0, table[size_t(i)].HmkNm);
            if (income) grdYosan->setCellForeColor(row, 0, QColor(0, 0, 255));
            // One figure stands for the whole year, because FncSave gives all twelve months the
            // same amount.
            const int32_t amount =
                basIOYosan::FncYosanPrice(1, table[size_t(i)].HmkType, table[size_t(i)].HmkSeqCd);
            grdYosan->setTextMatrix(row, 1, QString::number(amount));
        }
    };
    addRows(m_in, true);
    addRows(m_out, false);
    lblNonData->setVisible(grdYosan->Rows() <= 1);
    grdYosan->setEditable(2);
    // Connected after the rows are filled, so that filling them opens no editor. Row 0 is the
    // header and is left out.
    connect(grdYosan, &platform::flexgrid::FlexGrid::RowColChange, this, [this] {
        if (grdYosan->Col() == 1 && grdYosan->Row() >= 1) grdYosan->EditCell();
    });
    connect(grdYosan, &platform::flexgrid::FlexGrid::BeforeEdit, this,
            [](int, int col, bool& cancel) {
                if (col != 1) cancel = true;
            });
    // A budget reads through the suite's number reader, however it comes: full-width digits and
    // thousands separators are taken; what is no number is told naming the amount (a minus at
    // once as a minus) and stays in the cell for correcting, and OK then keeps the dialog open;
    // nine digits.
    connect(grdYosan, &platform::flexgrid::FlexGrid::StartEdit, this, [this](int, int col) {
        if (col != 1) return;
        // A new edit drops the earlier refusal; ValidateEdit decides again when the cell is left.
        m_refusedRow = 0;
        common::numberbox::SubNumberEditor(grdYosan->EditWindow(), QStringLiteral("金額"),
                                           common::numberbox::NumberKind::Whole);
        if (auto* line = qobject_cast<QLineEdit*>(grdYosan->EditWindow())) {
            common::numberbox::SubNumberBoxLength(line, 9);
            common::numberbox::SubNumberBoxNoMinus(line);
        }
    });
    connect(grdYosan, &platform::flexgrid::FlexGrid::ValidateEdit, this,
            [this](int row, int col, bool& cancel) {
                if (col != 1) return;
                QWidget* editor = grdYosan->EditWindow();
                cancel = common::numberbox::FncEditorRefused(editor);
                // Remembering the row lets OK find the refused cell later; an accepted amount sets
                // it back to 0.
                m_refusedRow = cancel ? row : 0;
            });
    // Escape puts the cell's budget back: nothing is left to correct.
    connect(grdYosan, &platform::flexgrid::FlexGrid::KeyDownEdit, this,
            [this](int, int, int& key, int) {
                if (key == 27) m_refusedRow = 0;
            });
    if (dataOpen) basFileIO::SubCloseKakeiData();
    if (setOpen) basFileIO::SubCloseKakeiset();
}

// Index 1 cancels and any other index acts as OK. The dialog is accepted only after FncSave has
// succeeded.
void frmKakeiboNaviSub4::CmdEditClick(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    // A budget refused as the cell was left is corrected first, never saved as what it was.
    if (m_refusedRow > 0) {
        grdYosan->Select(m_refusedRow, 1);
        grdYosan->setFocus();
        // The closed editor is gone once the click is done; the cell opens again after it.
        QTimer::singleShot(0, grdYosan, [this] {
            // Select may already have opened the editor through the RowColChange handler, so it is
            // opened here only if none is active.
            if (!grdYosan->isEditing()) grdYosan->EditCell();
        });
        return;
    }
    if (!FncSave()) {
        FncMsgBox(navimsg::kBudgetSaveFailed);
        return;
    }
    accept();
}

bool frmKakeiboNaviSub4::FncSave()
{
    // Every item's budget, the same for each of the twelve months.
    std::vector<YosanRecord> rows;
    // The row number runs on across both tables. With three income items the first expense item is
    // read from row 4, which holds only while FormLoad adds income first.
    int row = 1;
    for (const HimokuTbl* table : {&m_in, &m_out}) {
        for (int i = 1; i <= tblCount(*table); ++i, ++row) {
            // Val turns an empty cell into 0 and CLng rounds, so 2500.4 is saved as 2500.
            const int32_t amount =
                int32_t(platform::vb::CLng(platform::vb::Val(grdYosan->TextMatrix(row, 1))));
            for (int16_t month = 1; month <= 12; ++month)
                rows.push_back(YosanRecord{month, uint8_t((*table)[size_t(i)].HmkType),
                                           (*table)[size_t(i)].HmkSeqCd, amount});
        }
    }
    // The records are complete before the database is opened, and it is closed again whether the
    // write succeeded or not.
    if (!basFileIO::FncOpenKakeiData()) return false;
    const bool ok = basIOYosan::FncYosanReplaceAll(rows);
    basFileIO::SubCloseKakeiData();
    return ok;
}

}  // namespace homeledger
