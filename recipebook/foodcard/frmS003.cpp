/*
 * Builds a small dialog with two check boxes for the food search and keeps their state as "1" or
 * "0" in an ini file. The constructor reads both keys to set the boxes, a click on OK writes them
 * back and closes, and cancel or the close box closes without writing. The first show places the
 * window by the main window's position, if there is one, and later shows leave it where it is.
 */
#include "recipebook/foodcard/frmS003.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/shell/basFrPos.h"

namespace recipebook {

namespace {
const QString kSection = QStringLiteral("SearchType");
const std::array<QString, 2> kKeys{QStringLiteral("DSPMODE1"), QStringLiteral("DSPMODE2")};
}  // namespace

frmS003::frmS003(QWidget* parent)
    : RyoriChildWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmS003"));
    setWindowTitle(QStringLiteral("食品検索結果ﾓｰﾄﾞの設定"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* root = new QVBoxLayout(this);
    // A dialog of fixed size: as large as its texts and buttons need.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* head = new QLabel(QStringLiteral("食品の検索結果をどのように表示するかを設定"), this);
    head->setAlignment(Qt::AlignCenter);
    root->addWidget(head);
    const std::array<QString, 2> captions{
        QStringLiteral("｢検索結果ﾘｽﾄに表示しない｣で登録した食品ﾃﾞｰﾀも表示"),
        QStringLiteral("優先度の高い食品名のみを表示")};
    for (size_t i = 0; i < 2; ++i) {
        chk1[i] = new QCheckBox(captions[i], this);
        chk1[i]->setObjectName(QStringLiteral("chk1_%1").arg(i));
        // A key that is absent falls back to 0, and only the value 1 ticks the box. A 2 in the
        // file therefore shows as unticked and is stored as 0 by the next OK.
        chk1[i]->setChecked(
            common::basApi::FncGetIniInt(kSection, kKeys[i], 0, ryori().KankyouIni) == 1);
        root->addWidget(chk1[i]);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnEdit_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("btnEdit_1"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    // OK writes both keys, changed or not, so after the first OK the file holds an explicit value
    // for each.
    connect(ok, &QPushButton::clicked, this, [this] {
        for (size_t i = 0; i < 2; ++i)
            common::basApi::SubWriteIni(
                kSection, kKeys[i],
                chk1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                ryori().KankyouIni);
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmS003::showEvent(QShowEvent* event)
{
    RyoriChildWindow::showEvent(event);
    // Without this check a window hidden and shown again would jump back from where the user had
    // moved it.
    if (m_placed) return;
    m_placed = true;
    // The dialog opens at the main window's top, 100 twips in from its left edge.
    if (QWidget* main = ryori().MainForm)
        basFrPos::MoveForm(this, basFrPos::FormTop(main), basFrPos::FormLeft(main) + 100);
}

}  // namespace recipebook
