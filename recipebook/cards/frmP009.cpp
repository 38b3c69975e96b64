/*
 * Collects up to three ingredient names and an AND/OR choice in a tool window, and leaves the
 * searching to m_host. Names come in through SubSlistClick; the clear buttons change the list here
 * and then tell the host, which knows an entry only by its row. Starting a search hands over the
 * choice, runs the host's search and closes the window if something was found.
 */
#include "recipebook/cards/frmP009.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "platform/ui/WindowPlace.h"

namespace recipebook::cards {

namespace {
const QString kCaption = QStringLiteral("複数の材料から検索：");

// Positions and sizes come in fifteenths of a pixel, and integer division drops the remainder: a
// button 1400 wide becomes 93 pixels.
void placeP009(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}
}  // namespace

frmP009::frmP009(QWidget* parent) : MultiIngredientWindow(parent)
{
    setObjectName(QStringLiteral("frmP009"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(kCaption);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    setFixedSize(5400 / 15, 2520 / 15);
    auto* l1 = new QLabel(QStringLiteral("＜検索条件＞"), this);
    placeP009(l1, 120, 60, 2000, 240);
    optAndOr[0] = new QRadioButton(QStringLiteral("ＡＮＤ検索(全ての検索食品を含む料理)"), this);
    optAndOr[1] = new QRadioButton(QStringLiteral("ＯＲ検索(いずれかの食品を含む料理)"), this);
    for (int i = 0; i < 2; ++i) {
        optAndOr[size_t(i)]->setObjectName(QStringLiteral("optAndOr_%1").arg(i));
        placeP009(optAndOr[size_t(i)], 240, 330 + 300 * i, 5000, 270);
    }
    // Radio buttons with the same parent exclude each other, so with this preset one of the two is
    // checked when a search starts.
    optAndOr[1]->setChecked(true);
    auto* l2 = new QLabel(QStringLiteral("＜検索条件＞"), this);
    placeP009(l2, 120, 960, 2000, 240);
    lstZairyou = new QListWidget(this);
    lstZairyou->setObjectName(QStringLiteral("lstZairyou"));
    placeP009(lstZairyou, 120, 1230, 3600, 780);
    // The order of the rows matters: the connects below pick the buttons by index.
    const struct
    {
        const char* name;
        const char* caption;
        int left, top;
    } keys[4] = {{"cmdSearchStart", "検索開始", 3840, 1230},
                 {"cmdClear", "ｸﾘｱ", 3840, 1620},
                 {"cmdSearchClear", "全てｸﾘｱ", 3840, 2010},
                 {"cmdEdit_0", "キャンセル", 1200, 2100}};
    QPushButton* b[4]{};
    for (int i = 0; i < 4; ++i) {
        b[i] = new QPushButton(QString::fromUtf8(keys[i].caption), this);
        b[i]->setObjectName(QString::fromLatin1(keys[i].name));
        placeP009(b[i], keys[i].left, keys[i].top, 1400, 360);
    }
    connect(b[0], &QPushButton::clicked, this, &frmP009::onSearchStart);
    connect(b[1], &QPushButton::clicked, this, &frmP009::onClear);
    connect(b[2], &QPushButton::clicked, this, &frmP009::onSearchClear);
    connect(b[3], &QPushButton::clicked, this, &frmP009::CmdClose);
}

void frmP009::showEvent(QShowEvent* event)
{
    // Directly below the window that opened it.
    if (QWidget* opener = parentWidget() ? parentWidget()->window() : nullptr)
        move(opener->frameGeometry().left(), opener->frameGeometry().bottom() + 1);
    // Below an opener whose frame reaches past the screen's edge it stays on the screen.
    platform::ui::keepInWorkArea(this);
    MultiIngredientWindow::showEvent(event);
}

// Built from the fixed caption each time, so a new name replaces the previous one.
void frmP009::ProKenRyNm(const QString& name) { setWindowTitle(kCaption + name); }

void frmP009::SubSlistClick(const QString& name)
{
    // A fourth name is dropped without a message.
    if (lstZairyou->count() < 3) lstZairyou->addItem(name);
}

void frmP009::SubFrmUnload() { close(); }

void frmP009::onClear()
{
    const int row = lstZairyou->currentRow();
    // A list can keep a current row that is no longer selected, so both are tested before anything
    // is removed.
    if (row < 0 || !lstZairyou->currentItem()->isSelected()) return;
    // takeItem hands the item over to the caller, hence the delete. The row was read beforehand
    // because removal shifts the rest: with row 1 of three removed, the old row 2 becomes 1, and
    // the host is still told 1.
    delete lstZairyou->takeItem(row);
    if (m_host) m_host->SubCmdClearClick(int16_t(row));
}

void frmP009::onSearchClear()
{
    lstZairyou->clear();
    if (m_host) m_host->SubCmdSearchClearClick();
}

void frmP009::onSearchStart()
{
    if (!m_host) return;
    if (optAndOr[1]->isChecked())
        m_host->setOptAndOr(1);
    else if (optAndOr[0]->isChecked())
        m_host->setOptAndOr(0);
    if (m_type == 2) m_host->SubSetReizoukoMode();
    // The search may destroy this window while it runs; the guarded pointer then turns null and no
    // member is touched afterwards.
    QPointer<frmP009> self(this);
    m_host->SubCmdSearchStartClick();
    if (!self) return;
    // With no hits the window is shown again, its conditions still in place for another try.
    if (m_host->ProKekkaNum() <= 0)
        show();
    else
        SubFrmUnload();
}

}  // namespace recipebook::cards
