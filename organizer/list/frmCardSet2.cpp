/*
 * Sorts a box's kinds into a hidden list (0) and a shown list (1), whose contents and order are
 * the working state until OK. SubLoad fills them from the database on the first show, and moveKind
 * and order then rearrange the list items without writing anything. onOk builds the complete set
 * of rows from both lists, saves it in one call and emits CardSettei on success. While the dialog
 * is open, a name given in the added-list dialog arrives through EvtfrmCardSet1_CardSettei and
 * changes the item in place.
 */
#include "organizer/list/frmCardSet2.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/cards/CardForms.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/basListRead.h"

namespace organizer {

namespace {
QRect kindsTw(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}
}  // namespace

frmCardSet2::frmCardSet2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCardSet2"));
    setFixedSize(7620 / 15, 5880 / 15);
    auto* add = new QPushButton(QStringLiteral("カードを追加する"), this);
    add->setObjectName(QStringLiteral("cmdCardSet1"));
    add->setGeometry(kindsTw(1500, 1035, 2400, 375));
    connect(add, &QPushButton::clicked, this, &frmCardSet2::LoadCardSet1);
    const char* const listCaptions[2] = {"表示しないカード", "表示するカード"};
    const char* const dispCaptions[2] = {"表示する→", "←表示しない"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(listCaptions[i]), this);
        l->setObjectName(QStringLiteral("lblList%1").arg(i));
        l->setGeometry(kindsTw(i == 0 ? 1350 : 3780, 2460, 1950, 285));
        List[i] = new QListWidget(this);
        List[i]->setObjectName(QStringLiteral("List%1").arg(i));
        List[i]->setGeometry(kindsTw(i == 0 ? 1350 : 3780, 2760, 1950, 1230));
        cmdDisp[i] = new QPushButton(QString::fromUtf8(dispCaptions[i]), this);
        cmdDisp[i]->setObjectName(QStringLiteral("cmdDisp%1").arg(i));
        cmdDisp[i]->setGeometry(kindsTw(i == 0 ? 1350 : 3780, 4080, 1600, 370));
        // The button index is the list a kind leaves: 0 shows it, 1 hides it.
        connect(cmdDisp[i], &QPushButton::clicked, this, [this, i] { moveKind(i); });
    }
    const char* const upDown[2] = {"前へ", "後ろへ"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(upDown[i]), this);
        b->setObjectName(QStringLiteral("cmdUpDown%1").arg(i));
        b->setGeometry(kindsTw(5850, 2760 + 450 * i, 915, 370));
        connect(b, &QPushButton::clicked, this, [this, i] { order(i == 0 ? -1 : 1); });
    }
    const char* const limits[2] = {"７ｶｰﾄﾞまで表示が出来ます",
                                   "すべて非表示にすることは出来ません"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(limits[i]), this);
        l->setObjectName(QStringLiteral("lbl%1").arg(i));
        l->setGeometry(kindsTw(1350, 4600 + 300 * i, 5000, 285));
    }
    const char* const okCancel[2] = {"OK", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(okCancel[i]), this);
        b->setObjectName(QStringLiteral("cmdOkCancel%1").arg(i));
        b->setGeometry(kindsTw(i == 0 ? 5025 : 6330, 5340, 1095, 370));
        b->setAutoDefault(false);
        if (i == 0)
            connect(b, &QPushButton::clicked, this, &frmCardSet2::onOk);
        else
            connect(b, &QPushButton::clicked, this, &QDialog::reject);
    }
    common::cards::cardForms().Dialogs.Add(this);
}

frmCardSet2::~frmCardSet2()
{
    common::cards::cardForms().Dialogs.Remove(objectName());
    Q_EMIT ULoadForm();
}

void frmCardSet2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading once keeps unsaved moves when the dialog is shown again. SubLoad uses the box and
    // menu name, so both have to be set before the first show.
    if (!m_loaded) SubLoad();
}

void frmCardSet2::SubLoad()
{
    m_loaded = true;
    setWindowTitle(m_menuNm + QStringLiteral("カード追加/並替"));
    std::vector<CardSetRecord> rows;
    int16_t count = 0;
    basMDBSetSeiri::SubCardSetLoadAll(rows, count, m_box);
    List[0]->clear();
    List[1]->clear();
    // Rows count from entry 1. The second test stops at the end of the vector should count exceed
    // what it holds.
    for (int i = 1; i <= count && i < int(rows.size()); ++i) {
        auto* item = new QListWidgetItem(rows[size_t(i)].TitleNm);
        // The kind's code travels with the item, so moving or renaming it does not lose which kind
        // it stands for.
        item->setData(Qt::UserRole, int(rows[size_t(i)].KoumokuCd));
        List[rows[size_t(i)].DispFlg == 1 ? 1 : 0]->addItem(item);
    }
    for (QListWidget* l : List)
        if (l->count() > 0) l->setCurrentRow(0);
    buttonRule();
}

void frmCardSet2::buttonRule()
{
    // Seven shown kinds is the upper limit and one the lower; moveKind checks the same limits
    // itself.
    cmdDisp[0]->setEnabled(List[1]->count() != 7);
    cmdDisp[1]->setEnabled(List[1]->count() != 1);
}

void frmCardSet2::moveKind(int index)
{
    QListWidget* from = List[index];
    const int p = from->currentRow();
    if (p < 0) return;
    if (index == 1 && List[1]->count() == 1) return;
    if (index == 0 && List[1]->count() >= 7) return;
    // takeItem hands the item over to this code, so every path from here must put it into a list;
    // the refusals therefore come first.
    QListWidgetItem* item = from->takeItem(p);
    if (index == 0) {
        const int at = List[1]->currentRow();
        // The kind goes in front of the selected one, which stays selected one row further down.
        // With row 2 selected, the new kind gets row 2 and the selection moves to 3. With no
        // selection it goes to the end.
        List[1]->insertItem(at >= 0 ? at : List[1]->count(), item);
        if (at >= 0) List[1]->setCurrentRow(at + 1);
    } else {
        List[0]->addItem(item);
    }
    // Keeps the selection at the same place, or on the new last row: taking row 2 of three leaves
    // two rows and selects min(2, 1) = 1.
    from->setCurrentRow(from->count() == 0 ? -1 : std::min(p, from->count() - 1));
    buttonRule();
}

void frmCardSet2::order(int direction)
{
    const int r = List[1]->currentRow();
    const int target = r + direction;
    if (r < 0 || target < 0 || target >= List[1]->count()) return;
    QListWidgetItem* item = List[1]->takeItem(r);
    List[1]->insertItem(target, item);
    List[1]->setCurrentRow(target);
}

void frmCardSet2::onOk()
{
    // Entry 0 is a filler, because the save takes entries 1..count; hence the size less one below.
    std::vector<CardSetRecord> rows(1);
    uint8_t turn = 0;
    // Shown kinds are numbered first and the hidden ones carry on: with three shown, they get 1-3
    // and the first hidden kind gets 4.
    for (int shown : {1, 0}) {
        for (int r = 0; r < List[shown]->count(); ++r) {
            CardSetRecord rec;
            rec.MenuFlg = m_box;
            rec.KoumokuCd = int16_t(List[shown]->item(r)->data(Qt::UserRole).toInt());
            rec.DispFlg = uint8_t(shown);
            rec.DispTurnNo = ++turn;
            rows.push_back(rec);
        }
    }
    // All rows or none: a failed write leaves the tabs as they were and says so.
    if (!list::FncCardSetSaveAll(rows, int16_t(rows.size() - 1), m_box)) {
        common::basModalShow::FncMsgBox(QStringLiteral("カードの設定を保存できませんでした。"),
                                        common::basModalShow::vbExclamation, QString());
        return;
    }
    // Emitted after the save, since the list window answers by reading the rows again from the
    // database.
    Q_EMIT CardSettei();
    accept();
}

void frmCardSet2::EvtfrmCardSet1_CardSettei(int16_t pKoumokuCd, const QString& pCardNm,
                                            uint8_t pFlg)
{
    // Added lists 1-4 have the kind codes 11-14.
    const int code = pKoumokuCd + 10;
    for (int l : {0, 1}) {
        for (int r = 0; r < List[l]->count(); ++r) {
            QListWidgetItem* item = List[l]->item(r);
            if (item->data(Qt::UserRole).toInt() != code) continue;
            item->setText(pCardNm);
            // A registered name also brings a hidden list into view while there is room, that is
            // with at most six shown. A reset changes the text and leaves the item where it is.
            if (l == 0 && pFlg == 0 && List[1]->count() <= 6) {
                List[1]->addItem(List[0]->takeItem(r));
                List[1]->setCurrentRow(List[1]->count() - 1);
                buttonRule();
            }
            // Leaving at once also matters after the move above, which has changed the list being
            // walked.
            return;
        }
    }
}

}  // namespace organizer
