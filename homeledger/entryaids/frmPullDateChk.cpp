/*
 * Shows the foods whose use-by date falls in a period of days, and offers a second dialog for
 * setting that period. The list dialog fills its grid from FncPullDateCheck, once while it is
 * built and again after the settings dialog has closed. The two dialogs pass nothing to each other
 * directly: the settings dialog writes its choices to the ledger's ini file, and the list is
 * simply queried anew. Both dialogs also stop Enter from reaching QDialog.
 */
#include "homeledger/entryaids/frmPullDateChk.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/basPullDateChk.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

namespace {
// The settings dialog reads and writes under this same section name, so a changed name would leave
// values already stored in a ledger's ini file unread.
const QString kPullSection = QStringLiteral("賞味期限");
QString slashDate(int32_t ymd) { return common::basMoji::FncDateFormat(ymd, 8); }
}  // namespace

frmPullDateChk::frmPullDateChk(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("消費・賞味期限チェック"));
    lblKakeiName = new QLabel(this);
    lblKakeiName->setObjectName(QStringLiteral("lblKakeiName"));
    lblKikan0 = new QLabel(this);
    lblKikan0->setObjectName(QStringLiteral("lblKikan_0"));
    auto* lblKikan1 = new QLabel(QStringLiteral("までの食品を表示しています。"), this);
    lblKikan1->setObjectName(QStringLiteral("lblKikan_1"));
    grdPullDate = new platform::flexgrid::FlexGrid(this);
    grdPullDate->setObjectName(QStringLiteral("grdPullDate"));
    cmdSettei = new QPushButton(QStringLiteral("設定"), this);
    cmdSettei->setObjectName(QStringLiteral("cmdSettei"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblKakeiName);
    layout->addWidget(lblKikan0);
    layout->addWidget(lblKikan1);
    layout->addWidget(grdPullDate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSettei);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    grdPullDate->setCols(3);
    grdPullDate->setRows(1);
    grdPullDate->setFixedRows(1);
    const char* heads[] = {"消費期限日", "食品", "購入日"};
    const int widths[] = {1200, 2500, 1200};
    for (int c = 0; c < 3; ++c) {
        grdPullDate->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
        grdPullDate->setColWidth(c, widths[c]);
    }
    connect(cmdSettei, &QPushButton::clicked, this, &frmPullDateChk::onSettei);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Comes after the heading row and the three columns are set up, because SubDispList adds rows
    // below them and changes nothing in the heading.
    SubDispList();
    lblKakeiName->setText(kakei().KakeiNm);
}

void frmPullDateChk::SubDispList()
{
    // The query fills the list and also hands back the first and last day of the period through
    // from and to, which the label below shows. So the label and the rows come from one and the
    // same query.
    std::vector<basPullDateChk::PullDateRecord> list;
    int32_t from = 0, to = 0;
    const int32_t n = basPullDateChk::FncPullDateCheck(list, 0, from, to);
    // One row more than the records, for the heading: with n = 3 the grid has 4 rows and list[0]
    // goes to row 1. With n = 0 just the heading stays, which also clears rows from an earlier
    // query.
    grdPullDate->setRows(1 + n);
    for (int32_t i = 0; i < n; ++i) {
        grdPullDate->setTextMatrix(i + 1, 0, slashDate(list[size_t(i)].PullDate));
        grdPullDate->setTextMatrix(i + 1, 1, list[size_t(i)].Name);
        grdPullDate->setTextMatrix(i + 1, 2, slashDate(list[size_t(i)].SuitouDate));
    }
    lblKikan0->setText(QStringLiteral("消費・賞味期限が") + slashDate(from) + QStringLiteral("～") +
                       slashDate(to));
}

void frmPullDateChk::onSettei()
{
    // The dialog is created by its form name and run modally. If the registry returns null or
    // something that is not a QDialog, exec is skipped, and deleting a null pointer does nothing.
    // The result of exec is ignored because the dialog writes its settings itself, so the list is
    // queried again however it was closed.
    QWidget* w = common::WindowRegistry::Create(frmPullDateChkSet::kFormName, this);
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
    delete w;
    SubDispList();
}

frmPullDateChkSet::frmPullDateChkSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("消費・賞味期限表示の設定"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("消費・賞味期限表示の設定をします。"), this), 0, 0,
                      1, 4);
    layout->addWidget(new QLabel(QStringLiteral("表示期間は１～８日の間で設定ができます。"), this),
                      1, 0, 1, 4);
    layout->addWidget(
        new QLabel(QStringLiteral("過去から未来を選択すると最高１６日間の表示の設定ができます。"),
                   this),
        2, 0, 1, 4);
    auto* opt0 = new QRadioButton(QStringLiteral(" 今日から未来"), this);
    opt0->setObjectName(QStringLiteral("optKikan_0"));
    auto* opt1 = new QRadioButton(QStringLiteral(" 過去"), this);
    opt1->setObjectName(QStringLiteral("optKikan_1"));
    QComboBox* cbo[3];
    for (int i = 0; i < 3; ++i) {
        cbo[i] = new QComboBox(this);
        cbo[i]->setObjectName(QStringLiteral("cboKikan_%1").arg(i));
        for (int d = 1; d <= 8; ++d) cbo[i]->addItem(QString::number(d));
    }
    layout->addWidget(opt0, 3, 0);
    layout->addWidget(cbo[0], 3, 1);
    layout->addWidget(new QLabel(QStringLiteral("日までを表示させる。"), this), 3, 2);
    layout->addWidget(opt1, 4, 0);
    layout->addWidget(cbo[1], 4, 1);
    layout->addWidget(new QLabel(QStringLiteral("日から 未来"), this), 4, 2);
    layout->addWidget(cbo[2], 4, 3);
    layout->addWidget(new QLabel(QStringLiteral("日までを表示させる。"), this), 4, 4);
    auto* set = new QPushButton(QStringLiteral("設定"), this);
    set->setObjectName(QStringLiteral("cmdEdit_0"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdEdit_1"));
    layout->addWidget(set, 5, 2);
    layout->addWidget(close, 5, 3);

    // A copy of the path, which the save handler below copies again, so the dialog reads and
    // writes one file for as long as it is open. An empty path makes read give the defaults.
    const QString ini = kakei().SuitouIniPath;
    auto read = [&ini](const char* key, int def) {
        return ini.isEmpty()
                   ? def
                   : common::basApi::FncGetIniInt(kPullSection, QString::fromUtf8(key), def, ini);
    };
    // Day counts 1 to 8 map to box indexes 0 to 7. A stored 3 selects index 2, a stored 12 is cut
    // to 8 and selects index 7, and 0 or less, such as the second default, selects index 0, shown
    // as 1.
    const int values[3] = {read("検索日数１", 8), read("検索日数２", 0), read("検索日数３", 8)};
    for (int i = 0; i < 3; ++i)
        cbo[i]->setCurrentIndex(values[i] > 0 ? std::min(values[i], 8) - 1 : 0);
    (read("検索タイプ", 1) == 2 ? opt1 : opt0)->setChecked(true);
    // Choosing a day count also switches to the option that uses it. The activated signal comes
    // from the user's choice and not from setCurrentIndex.
    connect(cbo[0], &QComboBox::activated, opt0, [opt0] { opt0->setChecked(true); });
    connect(cbo[1], &QComboBox::activated, opt1, [opt1] { opt1->setChecked(true); });
    connect(cbo[2], &QComboBox::activated, opt1, [opt1] { opt1->setChecked(true); });
    // Captures by value, because the box array and the other locals are gone once the constructor
    // returns. The dialog stays open after saving.
    connect(set, &QPushButton::clicked, this, [=] {
        if (ini.isEmpty()) return;
        common::basApi::SubWriteIni(kPullSection, QStringLiteral("検索タイプ"),
                                    opt1->isChecked() ? QStringLiteral("2") : QStringLiteral("1"),
                                    ini);
        const char* keys[] = {"検索日数１", "検索日数２", "検索日数３"};
        // All three counts are stored whichever option is chosen, so the values of the other
        // option are kept too. Adding 1 reverses the index mapping used when loading: index 4 is
        // written as 5.
        for (int i = 0; i < 3; ++i)
            common::basApi::SubWriteIni(kPullSection, QString::fromUtf8(keys[i]),
                                        QString::number(cbo[i]->currentIndex() + 1), ini);
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

namespace {
// Neither window has a default button: Enter in the list or a choice presses nothing (a button
// with the focus takes its own Enter before it gets here).
bool swallowEnter(QKeyEvent* event)
{
    // Qt reports the main Enter key and the keypad one as different keys, so both are tested.
    // Returns true when the key was taken and must not be passed on.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    event->accept();
    return true;
}
}  // namespace

void frmPullDateChk::keyPressEvent(QKeyEvent* event)
{
    // Other keys still go to QDialog, so Escape closes the dialog as usual.
    if (!swallowEnter(event)) QDialog::keyPressEvent(event);
}

void frmPullDateChkSet::keyPressEvent(QKeyEvent* event)
{
    if (!swallowEnter(event)) QDialog::keyPressEvent(event);
}

}  // namespace homeledger
