/*
 * Lets the user choose the member, unit and measure of the health graph. The constructor builds
 * the widgets and then load fills them from kenkoG() and the family registry. The set button
 * writes the choice to kenkoG(), then to the settings file, and only then emits UloadForm, because
 * the receiver redraws from that shared state. List and button positions count from 0 while the
 * stored texts count from "1", so load and okCancel convert in opposite directions.
 */
#include "panelctl/healthgraph/frmKenkouSet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/ui/basModalShow.h"
#include "panelctl/healthgraph/KenkoGMessages.h"
#include "panelctl/healthgraph/KenkoGState.h"
#include "panelctl/healthgraph/basPanelSet.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace panelctl::healthgraph {

namespace {

// Positions and sizes are given in twips and converted one by one to pixels of the current screen.
QRect twips(int left, int top, int width, int height)
{
    return QRect(platform::ui::twipsToPixelsX(left), platform::ui::twipsToPixelsY(top),
                 platform::ui::twipsToPixelsX(width), platform::ui::twipsToPixelsY(height));
}

}  // namespace

frmKenkouSet::frmKenkouSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKenkouSet"));
    setWindowTitle(msg::kSettingsCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twips(0, 0, 4170, 3690).size());
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* lbl2 = new QLabel(QStringLiteral("表示する対象者およびグラフ内容を設定します。"), this);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    lbl2->setGeometry(twips(150, 180, 3960, 180));
    auto* lbl0 = new QLabel(QStringLiteral("名前："), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    lbl0->setGeometry(twips(225, 600, 780, 240));
    cboName = new QComboBox(this);
    cboName->setObjectName(QStringLiteral("cboName"));
    cboName->setGeometry(twips(1020, 555, 2685, 300));
    fraSettei = new QGroupBox(QStringLiteral("グラフ内容"), this);
    fraSettei->setObjectName(QStringLiteral("fraSettei"));
    fraSettei->setGeometry(twips(180, 1095, 3780, 1800));
    auto* lbl1 = new QLabel(QStringLiteral("グラフ表示単位："), fraSettei);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    lbl1->setGeometry(twips(195, 360, 1590, 240));
    lbl1->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    cboGraphTani = new QComboBox(fraSettei);
    cboGraphTani->setObjectName(QStringLiteral("cboGraphTani"));
    cboGraphTani->setGeometry(twips(1830, 315, 1695, 315));
    cboGraphTani->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    const char* const captions[5] = {"体重", "体温", "血圧", "体脂肪率", "脈拍"};
    const QRect places[5] = {twips(330, 855, 855, 240), twips(1440, 855, 855, 240),
                             twips(2520, 855, 855, 240), twips(330, 1230, 1065, 240),
                             twips(1440, 1230, 855, 240)};
    for (int i = 0; i < 5; ++i) {
        // The index is the stored Type2 less one. All five share one parent, which makes Qt keep
        // them exclusive.
        opt1[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), fraSettei);
        opt1[size_t(i)]->setObjectName(QStringLiteral("opt1_%1").arg(i));
        opt1[size_t(i)]->setGeometry(places[i]);
        opt1[size_t(i)]->setFont(platform::ui::makeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    }
    // A button is checked from the start, so okCancel finds a measure even when load returns
    // early.
    opt1[0]->setChecked(true);
    cmdOkCancel[0] = new QPushButton(QStringLiteral("設定"), this);
    cmdOkCancel[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdOkCancel[0]->setGeometry(twips(1020, 3120, 1365, 375));
    cmdOkCancel[1]->setGeometry(twips(2610, 3120, 1365, 375));
    for (int i = 0; i < 2; ++i) {
        cmdOkCancel[size_t(i)]->setObjectName(QStringLiteral("cmdOkCancel_%1").arg(i));
        connect(cmdOkCancel[size_t(i)], &QPushButton::clicked, this, [this, i] { okCancel(i); });
    }
    cmdOkCancel[0]->setDefault(true);
    connect(cboGraphTani, &QComboBox::currentIndexChanged, this, &frmKenkouSet::unitChosen);
    // Comes last, since it fills widgets created above and relies on the connected unitChosen.
    load();
}

void frmKenkouSet::load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move((screen->size().width() - width()) / 2, (screen->size().height() - height()) / 2);
    // Filling an empty combo box selects its first entry and would call unitChosen, so signals
    // stay blocked until the selection is cleared again.
    cboGraphTani->blockSignals(true);
    cboGraphTani->clear();
    cboGraphTani->addItems(
        {QStringLiteral("日単位"), QStringLiteral("月単位"), QStringLiteral("年単位")});
    cboGraphTani->setCurrentIndex(-1);
    cboGraphTani->blockSignals(false);
    const auto& s = kenkoG();
    auto& family = common::cards::cardsData();
    // The family table is shared; emptying it first keeps earlier members out of the list when
    // there is no registry to read.
    family.gKazoku.clear();
    family.gKazokuCount = 0;
    // The registry is read where it is; a data root without one lists nobody (it is not made).
    if (platform::paths::fileExists(s.gDataPath + s.gComPath + QStringLiteral("Family.mdb")))
        common::cards::basMDBFamily::FncFamilyRead(s.gDataPath + s.gComPath);
    cboName->clear();
    // The empty entry takes position 0, so member i of the table stands at position i + 1.
    cboName->addItem(QString(), 0);
    const int32_t person = int32_t(platform::vb::Val(s.gPerson));
    int chosen = -1;
    for (int i = 0; i < family.gKazokuCount && i < int(family.gKazoku.size()); ++i) {
        cboName->addItem(family.gKazoku[size_t(i)].KazokuNm, family.gKazoku[size_t(i)].KazokuCd);
        // Val turns an empty text into 0, so the check for an empty person keeps an unset setting
        // from matching a code of 0.
        if (!s.gPerson.isEmpty() && person == family.gKazoku[size_t(i)].KazokuCd) chosen = i + 1;
    }
    cboName->setCurrentIndex(-1);
    // Without a listed member the saved unit and measure are not applied.
    if (chosen < 0) return;
    cboName->setCurrentIndex(chosen);
    // "2" selects months and "3" years; every other text selects days.
    const int unit = s.gType1 == QStringLiteral("2") ? 1 : s.gType1 == QStringLiteral("3") ? 2 : 0;
    cboGraphTani->setCurrentIndex(unit);
    unitChosen();
    const int measure =
        s.gType2.size() == 1 && s.gType2 >= QStringLiteral("1") && s.gType2 <= QStringLiteral("5")
            ? s.gType2.toInt() - 1
            : 0;
    opt1[size_t(measure)]->setChecked(true);
}

// The second measure is temperature by day but height by month or year; only the caption changes,
// the stored "2" is the same. With no unit selected the caption stays.
void frmKenkouSet::unitChosen()
{
    const int index = cboGraphTani->currentIndex();
    if (index == 0) opt1[1]->setText(QStringLiteral("体温"));
    if (index == 1 || index == 2) opt1[1]->setText(QStringLiteral("身長"));
}

void frmKenkouSet::okCancel(int index)
{
    auto& s = kenkoG();
    if (index == 0) {
        // The empty first entry names nobody: it is refused like no choice at all.
        if (cboName->currentIndex() <= 0) {
            common::basModalShow::FncMsgBox(msg::kNoName, common::basModalShow::vbOKOnly,
                                            msg::kBoxTitle);
            // The dialog stays open and nothing has been stored yet.
            return;
        }
        s.gPerson = QString::number(cboName->currentData().toInt());
        // Months, at index 1, are stored as "2", which load turns back into 1.
        s.gType1 = QString::number(cboGraphTani->currentIndex() + 1);
        for (int i = 0; i < 5; ++i) {
            if (opt1[size_t(i)]->isChecked()) {
                s.gType2 = QString::number(i + 1);
                break;
            }
        }
        // A failed write is only reported: the choice stays in memory, and the graph is still
        // redrawn with it.
        if (!basPanelSet::SubKenkouGWrite())
            common::basModalShow::FncMsgBox(msg::kWriteFailed, common::basModalShow::vbOKOnly,
                                            msg::kBoxTitle);
        Q_EMIT UloadForm(1);
        accept();
        return;
    }
    // Escape goes straight to reject in Qt and so emits no UloadForm.
    if (index == 1) Q_EMIT UloadForm(0);
    reject();
}

}  // namespace panelctl::healthgraph
