/*
 * Shows the picked food names with an AND/OR choice and passes the user's actions on to the search
 * window behind m_host. Names arrive through SubSlistClick, and the rows of lstZai have to stay in
 * step with the host's ingredient lines, because onClear sends nothing but a row number.
 * SubSetP001 must have supplied the host before the clear and search keys can reach it; without
 * one, clearing works on this list alone and searching does nothing.
 */
#include "recipebook/search/IngredientListStandIn.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/UiMetrics.h"

namespace recipebook {

namespace {
const QString kCaption = QStringLiteral("複数の材料から検索：");
}

IngredientListStandIn::IngredientListStandIn(QWidget* parent) : MultiIngredientWindow(parent)
{
    setObjectName(QStringLiteral("frmP009"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(kCaption);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* layout = new QVBoxLayout(this);
    lstZai = new QListWidget(this);
    lstZai->setObjectName(QStringLiteral("lstZai"));
    layout->addWidget(lstZai);
    optAndOr[0] = new QRadioButton(QStringLiteral("AND検索(全ての検索食品を含む料理)"), this);
    optAndOr[1] = new QRadioButton(QStringLiteral("OR検索(いずれかの食品を含む料理)"), this);
    optAndOr[0]->setObjectName(QStringLiteral("optAndOr_0"));
    optAndOr[1]->setObjectName(QStringLiteral("optAndOr_1"));
    optAndOr[1]->setChecked(true);
    layout->addWidget(optAndOr[0]);
    layout->addWidget(optAndOr[1]);
    auto* keys = new QHBoxLayout;
    auto key = [this, keys](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        keys->addWidget(b);
        return b;
    };
    connect(key("cmdClear", QStringLiteral("ｸﾘｱ")), &QPushButton::clicked, this,
            &IngredientListStandIn::onClear);
    connect(key("cmdClearAll", QStringLiteral("全てｸﾘｱ")), &QPushButton::clicked, this,
            &IngredientListStandIn::onClearAll);
    connect(key("cmdSearch", QStringLiteral("検索開始")), &QPushButton::clicked, this,
            &IngredientListStandIn::onSearch);
    connect(key("cmdCancel", QStringLiteral("キャンセル")), &QPushButton::clicked, this,
            &IngredientListStandIn::CmdClose);
    layout->addLayout(keys);
    resize(common::ui::twipsRect(0, 0, 4800, 2400).size());
}

void IngredientListStandIn::ProKenRyNm(const QString& name) { setWindowTitle(kCaption + name); }

void IngredientListStandIn::SubSlistClick(const QString& name)
{
    // A fourth name is dropped without a message.
    if (lstZai->count() < 3) lstZai->addItem(name);
}

void IngredientListStandIn::SubFrmUnload() { close(); }

void IngredientListStandIn::onClear()
{
    const int row = lstZai->currentRow();
    if (row < 0) return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete lstZai->takeItem(row);
    if (m_host) m_host->SubCmdClearClick(int16_t(row));
}

void IngredientListStandIn::onClearAll()
{
    lstZai->clear();
    if (m_host) m_host->SubCmdSearchClearClick();
}

void IngredientListStandIn::onSearch()
{
    if (!m_host) return;
    // SubCmdSearchStartClick takes no arguments, so the AND/OR choice and the mode must reach the
    // host before it.
    m_host->setOptAndOr(optAndOr[1]->isChecked() ? 1 : 0);
    if (m_type == 2) m_host->SubSetReizoukoMode();
    // The search may destroy this window while it runs; the guard keeps the lines after it from
    // touching members of a deleted object.
    QPointer<IngredientListStandIn> self(this);
    m_host->SubCmdSearchStartClick();
    if (!self) return;
    // With no recipe found the window stays up, or comes back, so the foods can be changed.
    if (m_host->ProKekkaNum() <= 0)
        show();
    else if (!isHidden())
        SubFrmUnload();
}

}  // namespace recipebook
