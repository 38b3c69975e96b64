/*
 * Lets the user rename the recipe collections kept in "Set.mdb". The first show loads the names
 * into a one-column grid, where each row carries its collection number as row data; saving checks
 * the rows and hands numbers and names to FncRenameCollections together. m_set keeps the database
 * open from load() until the window closes, and while it is null the save button does nothing.
 * m_changed is raised by a grid edit, lowered by loading and by a successful save, and read by
 * askDrop() when the window is to close.
 */
#include "recipebook/cards/frmS001.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/CardSettings.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook::cards {

namespace {
namespace mb = common::basModalShow;
const QString kS001Caption = QStringLiteral("料理集の名称変更");
const QString kS001Title = QStringLiteral("料理集名の設定");
}  // namespace

frmS001::frmS001(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmS001"));
    setWindowTitle(kS001Caption);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(420, 330);
    auto* l1 = new QLabel(
        QStringLiteral("料理集の名称を入力後「登録」ボタンを押して保存してください。"), this);
    l1->setGeometry(10, 8, 400, 18);
    auto* l2 = new QLabel(
        QStringLiteral("料理集の名称は全角１0文字（半角20文字）までに設定してください。"), this);
    l2->setGeometry(10, 26, 400, 18);
    grdRyNm = new platform::flexgrid::FlexGrid(this);
    grdRyNm->setObjectName(QStringLiteral("grdRyNm"));
    grdRyNm->setGeometry(10, 50, 400, 220);
    grdRyNm->setCols(1);
    grdRyNm->setFixedCols(0);
    // Row 0 is the heading, so the loops over the names start at 1.
    grdRyNm->setFixedRows(1);
    grdRyNm->setRows(1);
    grdRyNm->setColWidth(0, 5600);
    grdRyNm->setEditable(platform::flexgrid::flexEDKbdMouse);
    connect(grdRyNm, &platform::flexgrid::FlexGrid::AfterEdit, this, [this] { m_changed = true; });
    const char* caps[2] = {"登録", "閉じる"};
    // These numbers are what cmdEditClick tests (0 saves, 4 closes), and they also form the object
    // names.
    const int idx[2] = {0, 4};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(caps[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(idx[i]));
        b->setGeometry(i == 0 ? 210 : 312, 284, 96, 30);
        const int index = idx[i];
        connect(b, &QPushButton::clicked, this, [this, index] { cmdEditClick(index); });
    }
}

frmS001::~frmS001()
{
    // Covers a window destroyed without an accepted close; after one, m_set is already null.
    if (m_set) m_set->DbClose();
}

void frmS001::showEvent(QShowEvent* event)
{
    // Loading once keeps a later show from overwriting names that are being typed.
    if (!m_loaded) {
        m_loaded = true;
        if (QWidget* main = ryori().MainForm) move(main->geometry().topLeft());
        load();
    }
    RyoriChildWindow::showEvent(event);
}

void frmS001::load()
{
    m_set = std::make_unique<common::clsDBIO>();
    grdRyNm->setTextMatrix(0, 0, QStringLiteral("料理集の名称"));
    if (!m_set->DbOpenWt(RyoriDataFolder(), QStringLiteral("Set.mdb"))) {
        basMsg::SubFileErrMsg(kS001Caption, QStringLiteral("Set.mdb"));
        m_set.reset();
        return;
    }
    int row = 0;
    for (const SetItem& it : FncLoadSetItems(*m_set, QStringLiteral("料理集"))) {
        // Only collections marked "YES" are listed. The row is counted apart from the item, so
        // YES, NO, YES fills rows 1 and 2 without a gap.
        if (it.memo != QStringLiteral("YES")) continue;
        ++row;
        if (grdRyNm->Rows() <= row) grdRyNm->setRows(row + 1);
        grdRyNm->setTextMatrix(row, 0, it.name);
        // The number ties the row to its collection once the name has been altered.
        grdRyNm->setRowData(row, it.no);
    }
    m_changed = false;
}

void frmS001::cmdEditClick(int index)
{
    if (index == 4) {
        close();
        return;
    }
    if (index != 0 || !m_set) return;
    const auto refuse = [](const QString& reason) {
        mb::FncMsgBox(QStringLiteral("登録できません。\r\n") + reason,
                      mb::vbOKOnly | mb::vbExclamation, kS001Title);
    };
    std::vector<SetItem> items;
    // Blank names are looked for in the whole grid first, so a blank in row 5 is reported before
    // an overlong name in row 2. Trimming serves only this test; the name is saved as typed.
    for (int r = 1; r < grdRyNm->Rows(); ++r)
        if (grdRyNm->TextMatrix(r, 0).trimmed().isEmpty())
            return refuse(QStringLiteral("料理集の名称を正しく設定してください。"));
    for (int r = 1; r < grdRyNm->Rows(); ++r) {
        // Counted in CP932 bytes, two for a full-width character and one for a half-width one: ten
        // full-width characters make 20 and pass, eleven make 22 and are refused.
        if (platform::text::cp932Length(grdRyNm->TextMatrix(r, 0)) > 20) {
            grdRyNm->setRow(r);
            return refuse(
                QStringLiteral("料理集の名称は全角10文字半角20文字までに設定してください。"));
        }
        SetItem it;
        it.no = grdRyNm->RowData(r).toInt();
        it.name = grdRyNm->TextMatrix(r, 0);
        items.push_back(it);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = FncRenameCollections(*m_set, items);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        basMsg::SubDbErrMsg(kS001Caption, QStringLiteral("項目設定"), 1);
        mb::FncMsgBox(QStringLiteral("登録できませんでした"), mb::vbOKOnly | mb::vbExclamation,
                      kS001Title);
        // m_changed stays set, so closing after a failed save still asks.
        return;
    }
    m_changed = false;
}

bool frmS001::askDrop()
{
    if (!m_changed) return true;
    return mb::FncMsgBox(msg::kQClose, mb::vbYesNo, QStringLiteral("ﾒｯｾｰｼﾞ")) == mb::vbYes;
}

void frmS001::SubFrmUnload(int16_t& cancel)
{
    if (!askDrop()) {
        cancel = 1;
        return;
    }
    // Cleared before close(), or closeEvent would ask the same question again.
    m_changed = false;
    cancel = 0;
    close();
}

void frmS001::closeEvent(QCloseEvent* event)
{
    // "閉じる" and the close box ask too, so typed names are not lost without a word.
    if (!askDrop()) {
        event->ignore();
        return;
    }
    m_changed = false;
    if (m_set) m_set->DbClose();
    m_set.reset();
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook::cards
