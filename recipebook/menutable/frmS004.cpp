/*
 * Lists dishes by category and lets the user pick one or, in edit mode, add, replace and delete
 * them. Choosing a category runs fillList, which reads the dishes from the store and puts each
 * dish number in its row's data. onListClick then either emits the choice or loads the dish into
 * the edit frame, depending on m_editMode. cmdSEdit_Click collects the frame's fields, calls the
 * store and refills the list. Edit mode widens the window to show the frame and blocks closing
 * until it is ended.
 */
#include "recipebook/menutable/frmS004.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common/db/clsDBIO.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/WindowPlace.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/menutable/GaisyokuStore.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook::menutable {

namespace mb = common::basModalShow;
using common::ui::twipsRect;
using platform::flexgrid::FlexGrid;

frmS004::frmS004(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmS004"));
    setWindowTitle(msg::kGaisyokuCaption);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFB, 0xCD, 0xA0));
    setPalette(pal);

    auto* lbl = new QLabel(QStringLiteral("分類"), this);
    lbl->setGeometry(twipsRect(120, 120, 600, 300));
    cboBunrui = new QComboBox(this);
    cboBunrui->setObjectName(QStringLiteral("cboBunrui"));
    cboBunrui->setGeometry(twipsRect(720, 90, 3300, 330));
    grdList = new FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setGeometry(twipsRect(120, 510, 3900, 2400));
    grdList->setFixedRows(0);
    grdList->setFixedCols(0);
    grdList->setCols(2);
    grdList->setColWidth(0, 3900 * 7 / 10);
    grdList->setColWidth(1, 3900 * 3 / 10 - 300);
    grdList->setColAlignment(0, platform::flexgrid::flexAlignLeftCenter);
    grdList->setColAlignment(1, platform::flexgrid::flexAlignRightCenter);
    grdList->setRows(10);
    connect(grdList, &FlexGrid::Click, this, &frmS004::onListClick);
    // The empty first caption keeps array index, object name and caption in step, as the buttons
    // count from 1.
    const char* captions[4] = {"", "項目編集", "閉じる", "編集終了"};
    for (int i = 1; i <= 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        cmdEdit[size_t(i)] = b;
    }
    cmdEdit[1]->setGeometry(twipsRect(120, 3000, 1215, 375));
    cmdEdit[2]->setGeometry(twipsRect(2805, 3000, 1215, 375));
    cmdEdit[3]->setGeometry(twipsRect(6800, 3000, 1215, 375));
    connect(cmdEdit[1], &QPushButton::clicked, this, [this] { setEditMode(true); });
    connect(cmdEdit[3], &QPushButton::clicked, this, [this] { setEditMode(false); });
    connect(cmdEdit[2], &QPushButton::clicked, this, [this] { close(); });

    fraEdit = new QGroupBox(QStringLiteral("編集"), this);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    fraEdit->setGeometry(twipsRect(4200, 90, 3900, 2820));
    auto* name = new QLabel(QStringLiteral("名称"), fraEdit);
    name->setGeometry(twipsRect(120, 300, 600, 300));
    txtName = new QLineEdit(fraEdit);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(twipsRect(720, 270, 3000, 330));
    grdSeibun = new FlexGrid(fraEdit);
    grdSeibun->setObjectName(QStringLiteral("grdSeibun"));
    grdSeibun->setGeometry(twipsRect(120, 720, 3600, 1560));
    grdSeibun->setFixedRows(0);
    grdSeibun->setFixedCols(0);
    grdSeibun->setCols(3);
    grdSeibun->setRows(5);
    grdSeibun->setColWidth(0, 3600 * 3 / 10);
    grdSeibun->setColWidth(1, 3600 * 2 / 10);
    grdSeibun->setColWidth(2, 3600 * 5 / 10 - 60);
    grdSeibun->setColAlignment(0, platform::flexgrid::flexAlignLeftCenter);
    grdSeibun->setColAlignment(1, platform::flexgrid::flexAlignRightCenter);
    grdSeibun->setColAlignment(2, platform::flexgrid::flexAlignRightCenter);
    grdSeibun->setRowHeightMin(300);
    grdSeibun->setEditable(platform::flexgrid::flexEDKbdMouse);
    grdSeibun->setEditMaxLength(10);
    connect(grdSeibun, &FlexGrid::BeforeEdit, this, [](int, int col, bool& cancel) {
        // Columns 0 and 1 show the nutrient's name and unit; only the value column may be edited.
        if (col != 2) cancel = true;
    });
    connect(grdSeibun, &FlexGrid::Click, this, [this] {
        if (grdSeibun->Col() == 2) grdSeibun->EditCell();
    });
    connect(grdSeibun, &FlexGrid::AfterEdit, this, [this](int row, int col) {
        const QString text = grdSeibun->TextMatrix(row, col).trimmed();
        bool ok = false;
        const double v = text.toDouble(&ok);
        // Text that doesn't read as a number becomes 0, and a valid one is rewritten by
        // FncPlainNumber, so the column has one number format after an edit.
        grdSeibun->setTextMatrix(row, col, nutrition::basSeibun::FncPlainNumber(ok ? v : 0.0));
    });
    const auto& list = ryori().SeibunDispMe;
    for (int i = 0; i < 5; ++i) {
        // Entry 0 of the list is skipped, so grid row 0 shows entry 1. A shorter list ends the
        // loop, and a number outside SeibunTbl leaves its row unlabelled; both checks come before
        // the table is indexed.
        const size_t k = size_t(i) + 1;
        if (k >= list.size()) break;
        const int16_t n = list[k];
        if (n >= 1 && size_t(n) < ryori().SeibunTbl.size()) {
            grdSeibun->setTextMatrix(i, 0, ryori().SeibunTbl[size_t(n)].StMark);
            grdSeibun->setTextMatrix(i, 1, ryori().SeibunTbl[size_t(n)].StTaniNm);
        }
    }
    const char* sedit[3] = {"追加", "置換", "削除"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(sedit[i]), fraEdit);
        b->setObjectName(QStringLiteral("cmdSEdit_%1").arg(i));
        b->setGeometry(twipsRect(120 + i * 1230, 2370, 1100, 375));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdSEdit_Click(i); });
        cmdSEdit[size_t(i)] = b;
    }

    m_db = std::make_unique<common::clsDBIO>();
    if (!m_db->DbOpenWt(RyoriDataFolder(), QStringLiteral("Shoku2.mdb"))) {
        // A failed open leaves m_store null. fillList then shows blank rows, and the edit handlers
        // return early.
        m_db.reset();
        basMsg::SubFileErrMsg(msg::kGaisyokuCaption, QStringLiteral("Shoku2.mdb"));
    } else {
        m_store = std::make_unique<GaisyokuStore>(*m_db);
    }
    connect(cboBunrui, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { fillList(); });
    SubBunruiSet();
    setEditMode(false);
    // Without the dish file nothing can be edited.
    cmdEdit[1]->setEnabled(m_store != nullptr);
}

frmS004::~frmS004() = default;

void frmS004::SubBunruiSet()
{
    // Clearing and adding items would otherwise fire currentIndexChanged and reload the list in
    // the middle of the refill.
    cboBunrui->blockSignals(true);
    cboBunrui->clear();
    // Categories without a name are left out, so position in the box and category number can
    // differ. The number travels as item data, which selectedKind reads.
    for (const GaisyokuRecord& k : ryori().GaisyokuTbl)
        if (!k.StNm.isEmpty()) cboBunrui->addItem(k.StNm, int(k.StDispNo));
    cboBunrui->blockSignals(false);
    if (cboBunrui->count() > 0) cboBunrui->setCurrentIndex(0);
    // The first item added to an empty box already becomes current while signals are blocked, so
    // setCurrentIndex(0) changes nothing and sends no signal. The list has to be filled
    // explicitly.
    fillList();
}

uint8_t frmS004::selectedKind() const { return uint8_t(cboBunrui->currentData().toInt()); }

void frmS004::fillList()
{
    // Going through 0 rows drops the old texts and dish numbers before ten blank rows are made.
    grdList->setRows(0);
    grdList->setRows(10);
    if (!m_store || cboBunrui->currentIndex() < 0) return;
    const std::vector<GaisyokuDish> dishes = m_store->FncList(selectedKind());
    for (size_t i = 0; i < dishes.size(); ++i) {
        const int r = int(i);
        // Ten rows are the minimum; the eleventh dish, index 10, raises the count to 11, and so
        // on.
        if (r >= grdList->Rows()) grdList->setRows(r + 1);
        grdList->setTextMatrix(r, 0, dishes[i].name);
        grdList->setTextMatrix(r, 1, nutrition::basSeibun::FncPlainNumber(dishes[i].values[0]));
        grdList->setRowData(r, dishes[i].no);
    }
}

void frmS004::onListClick()
{
    const int r = grdList->Row();
    if (r < 0) return;
    const int32_t no = grdList->RowData(r).toInt();
    if (m_editMode == 0) {
        // Outside edit mode a blank row is reported too, with number 0 and an empty name, so
        // receivers must expect 0.
        Q_EMIT ListClick(selectedKind(), no, no == 0 ? QString() : grdList->TextMatrix(r, 0));
        return;
    }
    if (no == 0 || !m_store) return;
    GaisyokuDish d;
    if (!m_store->FncRead(selectedKind(), no, d)) return;
    // Replace and delete address the dish by this pair, taken from the record read, and not by the
    // row or category selected when the button is pressed.
    m_curKubun = d.kubun;
    m_curNo = d.no;
    txtName->setText(d.name);
    for (int i = 0; i < 5; ++i)
        grdSeibun->setTextMatrix(i, 2, nutrition::basSeibun::FncPlainNumber(d.values[size_t(i)]));
}

void frmS004::setEditMode(bool on)
{
    m_editMode = on ? -1 : 0;
    // Adds 8 pixels, expressed in twips, to the width. At 15 twips per pixel that is 120, giving
    // 8320 in edit mode and 4290 otherwise.
    const int frame = int(std::lround(2 * 4 * common::ui::twipsPerPixel()));
    setFixedWidth(twipsRect(0, 0, (on ? 8200 : 4170) + frame, 0).width());
    setFixedHeight(twipsRect(0, 0, 0, 3525).height());
    fraEdit->setVisible(on);
    cmdEdit[3]->setVisible(on);
    cmdEdit[1]->setVisible(!on);
    // Disabled to match closeEvent, which refuses to close during editing; the user has to leave
    // edit mode first.
    cmdEdit[2]->setEnabled(!on);
    // The editor has no close box. An open window is told through the window it has, so it
    // stays where it stands instead of being made anew a border and a title bar up and left.
    platform::ui::setWindowHint(this, Qt::WindowCloseButtonHint, !on);
}

void frmS004::cmdSEdit_Click(int index)
{
    if (!m_store) return;
    // Deleting needs no name, since it works from the stored pair; adding and replacing do.
    if (index != 2 && txtName->text().trimmed().isEmpty()) {
        mb::FncMsgBox(msg::kNameMissing, mb::vbOKOnly | mb::vbInformation, msg::kNameTitle);
        txtName->setFocus();
        return;
    }
    // Blank values are shown as 0 before they are read, so the frame displays what is stored.
    for (int i = 0; i < 5; ++i)
        if (grdSeibun->TextMatrix(i, 2).trimmed().isEmpty())
            grdSeibun->setTextMatrix(i, 2, QStringLiteral("0"));
    GaisyokuDish d;
    d.kubun = selectedKind();
    d.name = txtName->text().trimmed();
    for (int i = 0; i < 5; ++i) d.values[size_t(i)] = grdSeibun->TextMatrix(i, 2).toFloat();
    QString error;
    bool ok = true;
    if (index == 0) {
        // A name already in use is allowed after a yes. Any other answer gives up before a number
        // is requested.
        if (m_store->FncNameCount(d.name) > 0 &&
            mb::FncMsgBox(msg::kSameName, mb::vbYesNo | mb::vbQuestion) != mb::vbYes) {
            fillList();
            return;
        }
        d.no = m_store->FncNextNo();
        // Number 0 means that none could be assigned. It must not be stored, as onListClick treats
        // a row with number 0 as blank.
        if (d.no == 0) {
            mb::FncMsgBox(msg::kNoNumber, mb::vbOKOnly | mb::vbExclamation, msg::kGaisyokuCaption);
            fillList();
            return;
        }
        ok = m_store->FncGaisyokuInsert(d, error);
    } else if (index == 1) {
        ok = m_store->FncGaisyokuUpdate(m_curKubun, m_curNo, d, error);
    } else {
        if (mb::FncMsgBox(msg::kDeleteAsk, mb::vbYesNo | mb::vbQuestion) != mb::vbYes) {
            fillList();
            return;
        }
        ok = m_store->FncGaisyokuDelete(m_curKubun, m_curNo, error);
        // The fields are cleared only after a successful delete; after a failure they keep their
        // content along with the error message.
        if (ok) {
            txtName->clear();
            for (int i = 0; i < 5; ++i) grdSeibun->setTextMatrix(i, 2, QString());
        }
    }
    if (!ok) mb::FncMsgBox(error, mb::vbOKOnly, msg::kGaisyokuCaption);
    fillList();
}

void frmS004::SubFrmUnload()
{
    // Lets a close requested by the program pass even in edit mode, where closeEvent would
    // otherwise ignore it.
    m_forced = true;
    close();
}

void frmS004::closeEvent(QCloseEvent* event)
{
    if (m_editMode != 0 && !m_forced) {
        event->ignore();
        return;
    }
    // The store works on the database object, so it is released first, after the connection has
    // been closed. An ignored close returns earlier and leaves both in use.
    if (m_db) m_db->DbClose();
    m_store.reset();
    m_db.reset();
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook::menutable
