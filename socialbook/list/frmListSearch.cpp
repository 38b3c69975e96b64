/*
 * Lets the user set the search conditions of the list, by category, year and text, for the address
 * list or one of the two gift lists. The SubSearch1 and SubSearch2 methods fill the controls for
 * the tab in m_tab, and their BeforeKeyDisp partners then put back the earlier choices, so they
 * must run after the filling. A search checks the year, writes the conditions into the shared
 * search state and only then notifies the list to read itself anew. The dialog is normally hidden
 * rather than closed, which keeps the choices of each tab in KeepText until it is unloaded.
 */
#include "socialbook/list/frmListSearch.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOrbForm.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "platform/ini/Profile.h"
#include "platform/ui/WindowPlace.h"
#include "socialbook/app/OtukiaiListWindow.h"
#include "socialbook/app/basStart.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/list/basListRead.h"
#include "socialbook/list/frmListParts.h"

namespace socialbook {

namespace cc = common::cards;
using namespace frmList_parts;

namespace {

// The first entry of every category box. Standing at index 0, it means no condition, and
// cmdSearchClick goes by that index and not by the text.
const QString kAll = QStringLiteral("指定なし");
const QString kSection = QStringLiteral("Kensaku");

// The file name is appended directly, so the data folder has to end with its separator.
QString iniFile() { return otukiai().DataFolder() + QStringLiteral("Orbwide6.ini"); }

// The first year of an era, less one: an era year plus this is the Western year.
int eraOffset(const QString& era)
{
    if (era == QStringLiteral("令和")) return 2018;
    if (era == QStringLiteral("平成")) return 1988;
    if (era == QStringLiteral("昭和")) return 1925;
    if (era == QStringLiteral("大正")) return 1911;
    if (era == QStringLiteral("明治")) return 1867;
    // Any other text, such as the entry for Western years, adds nothing, and the year typed is
    // used as it stands. For comparison, 平成 16 gives 16 + 1988 = 2004.
    return 0;
}

}  // namespace

// Builds every control once, for all tabs. Those that depend on the tab start hidden, and
// SubSearch1KeyDisp shows the ones the current tab needs.
frmListSearch::frmListSearch(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListSearch"));
    setWindowTitle(QStringLiteral("検索"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* root = new QVBoxLayout(this);
    // A fixed frame: the dialog keeps the size its controls need.
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* keys = new QGroupBox(QStringLiteral("検索する項目を選択"), this);
    auto* keyGrid = new QGridLayout(keys);
    for (int i = 0; i < 5; ++i) {
        lblBunruiNm[size_t(i)] = new QLabel(keys);
        lblBunruiNm[size_t(i)]->setObjectName(QStringLiteral("lblBunruiNm%1").arg(i));
        cboBunrui[size_t(i)] = new QComboBox(keys);
        cboBunrui[size_t(i)]->setObjectName(QStringLiteral("cboBunrui%1").arg(i));
        cboBunrui[size_t(i)]->setMinimumWidth(180);
        keyGrid->addWidget(lblBunruiNm[size_t(i)], i, 0);
        keyGrid->addWidget(cboBunrui[size_t(i)], i, 1);
        lblBunruiNm[size_t(i)]->hide();
        cboBunrui[size_t(i)]->hide();
    }
    fraDate = new QGroupBox(QStringLiteral("日付"), keys);
    fraDate->setObjectName(QStringLiteral("fraDate"));
    auto* dateRow = new QHBoxLayout(fraDate);
    dateRow->addWidget(new QLabel(QStringLiteral("年　度："), fraDate));
    cboOtuReki = new QComboBox(fraDate);
    cboOtuReki->setObjectName(QStringLiteral("cboOtuReki"));
    dateRow->addWidget(cboOtuReki);
    txtOtuNen = new QLineEdit(fraDate);
    txtOtuNen->setObjectName(QStringLiteral("txtOtuNen"));
    txtOtuNen->setAlignment(Qt::AlignRight);
    txtOtuNen->setMaxLength(4);
    // The year reads through the suite's number reader: full-width digits are taken, what is
    // no number is told naming the box and kept for correcting; 検索 refuses it.
    common::numberbox::SubNumberBox(txtOtuNen, QStringLiteral("年"),
                                    common::numberbox::NumberKind::Whole);
    txtOtuNen->setInputMethodHints(Qt::ImhDigitsOnly);
    txtOtuNen->setMaximumWidth(60);
    // The filter sets the input mode when the box gets the focus; see eventFilter.
    txtOtuNen->installEventFilter(this);
    dateRow->addWidget(txtOtuNen);
    dateRow->addWidget(new QLabel(QStringLiteral("年"), fraDate));
    keyGrid->addWidget(fraDate, 5, 0, 1, 2);
    fraDate->hide();
    // The activated signal comes only from a choice by the user. Code that sets the era itself
    // therefore has to call eraClicked, as SubSearch1BeforeKeyDisp does.
    connect(cboOtuReki, qOverload<int>(&QComboBox::activated), this, [this](int) { eraClicked(); });
    root->addWidget(keys);

    auto* text = new QGroupBox(QStringLiteral("検索する文字列を指定"), this);
    auto* textGrid = new QGridLayout(text);
    textGrid->addWidget(new QLabel(QStringLiteral("項 目："), text), 0, 0);
    cboMojiKey = new QComboBox(text);
    cboMojiKey->setObjectName(QStringLiteral("cboMojiKey"));
    textGrid->addWidget(cboMojiKey, 0, 1);
    textGrid->addWidget(new QLabel(QStringLiteral("検索する　文字列："), text), 1, 0);
    txtSearchMoji = new QLineEdit(text);
    txtSearchMoji->setObjectName(QStringLiteral("txtSearchMoji"));
    txtSearchMoji->setMaxLength(40);
    txtSearchMoji->installEventFilter(this);
    textGrid->addWidget(txtSearchMoji, 1, 1);
    root->addWidget(text);

    root->addWidget(
        new QLabel(QStringLiteral("条件を指定せずに<検索開始>すると全件を表示します。"), this));
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdSearch = new QPushButton(QStringLiteral("検索開始"), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdSearch);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { cmdSearchClick(); });
    // Hiding keeps the controls as they are, and nothing is searched.
    connect(cmdClose, &QPushButton::clicked, this, [this] { hide(); });

    const QString ini = iniFile();
    // The place is stored at 15 units to a pixel, as closeEvent writes it. The defaults 2235 and
    // 2460 thus stand for 149 pixels from the top and 164 from the left.
    int top = platform::ini::getInt(ini, kSection, QStringLiteral("Top"), 2235);
    int left = platform::ini::getInt(ini, kSection, QStringLiteral("Left"), 2460);
    // A place that would leave the title bar off every screen gives the default.
    move(platform::ui::placeOnScreen(QPoint(left / 15, top / 15), frameGeometry().width(),
                                     QPoint(2460 / 15, 2235 / 15)));
    // The entry is taken out again by object name, so the name set at the start must not change
    // while the dialog lives.
    cc::cardForms().Dialogs.Add(this);
}

// Covers a dialog destroyed without being closed, for instance along with its parent; after
// closeEvent the entry has already been removed once.
frmListSearch::~frmListSearch() { cc::cardForms().Dialogs.Remove(objectName()); }

// Gives the card kind of the tab. The order is not that of the numbers: tab 1 is 103 and tab 2 is
// 102. m_tab must be 0 to 2, both here and for the titles in kTabTitle.
int16_t frmListSearch::kind() const
{
    static const int16_t kinds[3] = {101, 103, 102};
    return kinds[m_tab];
}

// The title is set each time the dialog becomes active, so it follows m_tab when the same dialog
// is used for another tab.
void frmListSearch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(QString::fromUtf8(kTabTitle[m_tab]) + QStringLiteral("  検索"));
    QDialog::changeEvent(event);
}

void frmListSearch::closeEvent(QCloseEvent* event)
{
    // The close box only hides it; the window collection's close unloads it.
    if (!m_unloading && event->spontaneous()) {
        hide();
        event->ignore();
        return;
    }
    const QString ini = iniFile();
    // Pixels times 15, the unit the constructor divides by when it reads the place back.
    platform::ini::writeString(ini, kSection, QStringLiteral("Top"), QString::number(y() * 15));
    platform::ini::writeString(ini, kSection, QStringLiteral("Left"), QString::number(x() * 15));
    KeepText = {};
    MojiFieldList.clear();
    cc::cardForms().Dialogs.Remove(objectName());
    event->accept();
    // The dialog is still handling its own event here, so it may only be deleted once control is
    // back in the event loop.
    deleteLater();
}

bool frmListSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The year is typed in digits, the text sought in Japanese.
    if (event->type() == QEvent::FocusIn && (watched == txtOtuNen || watched == txtSearchMoji))
        common::basApi::SubImeMode(static_cast<QWidget*>(watched), watched == txtSearchMoji);
    if (watched == txtOtuNen && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
        return false;
    return QDialog::eventFilter(watched, event);
}

// Sets up the category boxes and the year for the current tab: three categories for addresses, one
// category and the year for gifts. BunruiCount, BunruiCaption and BunruiField must stay in step,
// since cmdSearchClick builds its conditions from them by the same index.
void frmListSearch::SubSearch1KeyDisp()
{
    BunruiCount = 0;
    BunruiCaption.clear();
    BunruiField.clear();
    for (int i = 0; i < 5; ++i) {
        lblBunruiNm[size_t(i)]->hide();
        cboBunrui[size_t(i)]->hide();
    }
    fraDate->hide();
    if (kind() == 101) {
        BunruiCount = 3;
        BunruiCaption = {QStringLiteral("分類１"), QStringLiteral("分類２"),
                         QStringLiteral("分類３")};
        BunruiField = {QStringLiteral("BunruiNm1"), QStringLiteral("BunruiNm2"),
                       QStringLiteral("BunruiNm3")};
    } else {
        BunruiCount = 1;
        BunruiCaption = {QStringLiteral("分類")};
        BunruiField = {QStringLiteral("BunruiNm")};
        cc::basOrb::SubSetGengoCombo(cboOtuReki);
        fraDate->show();
        // Four places suit a Western year; eraClicked narrows the box to two when an era is
        // chosen.
        common::numberbox::SubNumberBoxLength(txtOtuNen, 4);
    }
    for (int i = 0; i < BunruiCount; ++i) {
        lblBunruiNm[size_t(i)]->setText(BunruiCaption[i]);
        lblBunruiNm[size_t(i)]->show();
        QComboBox* combo = cboBunrui[size_t(i)];
        // The box is emptied first because this runs again for each tab. The values offered are
        // those the cards hold now, so an earlier choice may be missing from them.
        combo->clear();
        combo->addItem(kAll);
        combo->addItems(list::FncDistinctValues(kind(), BunruiField[i]));
        combo->setCurrentIndex(0);
        combo->show();
    }
}

// Fills the box of searchable fields. Each caption and its field name are added together, because
// cmdSearchClick uses the index of the chosen caption to look up the field in MojiFieldList.
void frmListSearch::SubSearch2KeyDisp()
{
    cboMojiKey->clear();
    MojiFieldList.clear();
    std::vector<std::pair<const char*, const char*>> entries;
    if (kind() == 101)
        entries = {{"名前", "PersonNm"},
                   {"郵便番号", "住所録自宅.Zip"},
                   {"住所", "住所録自宅.Address"},
                   {"勤務先名", "OfficeNm"},
                   {"部署", "UnitNm"},
                   {"役職", "PostNm"},
                   {"勤務先住所", "住所録勤務先.Address"}};
    else
        entries = {{"誰から", "FromPersonNm"},
                   {"誰に", "ToPersonNm"},
                   {"品物", "SinaNm"},
                   {"お返し", "OkaesiNm"}};
    for (const auto& [caption, field] : entries) {
        cboMojiKey->addItem(QString::fromUtf8(caption));
        MojiFieldList << QString::fromUtf8(field);
    }
}

// Puts back the categories, era and year kept by the last search on this tab. For addresses the
// three kept texts are the three categories; for gifts they are the category, the era and the
// year, and a BunruiCount of 1 keeps the loop from taking the era for a category.
void frmListSearch::SubSearch1BeforeKeyDisp()
{
    const auto& keep = KeepText[size_t(m_tab)];
    for (int i = 1; i <= BunruiCount && i <= 5; ++i) {
        if (keep[size_t(i - 1)].isEmpty()) continue;
        // A category no card has any more is not found, and the box stays on its first entry,
        // which sets no condition.
        const int found = cboBunrui[size_t(i - 1)]->findText(keep[size_t(i - 1)]);
        if (found >= 0) cboBunrui[size_t(i - 1)]->setCurrentIndex(found);
    }
    if (kind() == 101) return;
    if (!keep[1].isEmpty()) {
        const int found = cboOtuReki->findText(keep[1]);
        if (found >= 0) {
            cboOtuReki->setCurrentIndex(found);
            // The era comes before the year. eraClicked fits the length of the box and may clear
            // it, so a year put in earlier could be lost.
            eraClicked();
        }
    }
    if (!keep[2].isEmpty()) txtOtuNen->setText(keep[2]);
}

// The text condition comes from the shared search state, not from KeepText, so it shows what the
// last search used. A negative index selects the first field, and an index beyond the entries
// leaves the box alone.
void frmListSearch::SubSearch2BeforeKeyDisp()
{
    const list::SearchKeyType& key = list::searchState().SearchKey[size_t(m_tab)];
    const int index = key.MojiKeyIdx < 0 ? 0 : key.MojiKeyIdx;
    if (index < cboMojiKey->count()) cboMojiKey->setCurrentIndex(index);
    txtSearchMoji->setText(key.MojiValue);
}

void frmListSearch::eraClicked()
{
    // Index 0 is the entry for Western years; every other index is an era.
    if (cboOtuReki->currentIndex() != 0) {
        // A Western year is no year of an era: it goes before the box takes two places, which
        // would leave its first two digits as another year ("2004" as 20).
        if (common::numberbox::FncBoxNumber(txtOtuNen) >= 100) txtOtuNen->clear();
        common::numberbox::SubNumberBoxLength(txtOtuNen, 2);
    } else {
        common::numberbox::SubNumberBoxLength(txtOtuNen, 4);
    }
}

// Turns the controls into the search conditions of this tab and has the list read anew. Both
// checks come before the state is touched, so a refused year leaves the earlier search in force.
void frmListSearch::cmdSearchClick()
{
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    // A year beyond its era (昭和 70) is told naming the year of the search and kept for
    // correcting; the search stays as it was, never one for another year. The box keeps the
    // year whole as it is typed: its first digit would be another year, sought without a word.
    if (kind() != 101 && !cc::basOrb::FncCardDateCheck(cboOtuReki->currentIndex(), txtOtuNen,
                                                       nullptr, nullptr, QStringLiteral("年度")))
        return;
    list::ListSearchState& state = list::searchState();
    list::SearchKeyType& key = state.SearchKey[size_t(m_tab)];
    // Starting from an empty key drops all conditions of the last search, including those now set
    // back to no choice.
    key = list::SearchKeyType();
    // State 1 is a search without conditions, which shows every card; it becomes 2 below as soon
    // as there is one condition.
    state.SearchState[size_t(m_tab)] = 1;
    for (int i = 0; i < BunruiCount; ++i) {
        QComboBox* combo = cboBunrui[size_t(i)];
        // Index 0 is the entry for no choice and -1 an empty box; neither adds a condition.
        if (combo->currentIndex() <= 0) continue;
        // The count is raised before it is used as the index, so the conditions start at Key[1].
        // The year below follows the same numbering.
        ++key.KeyCount;
        list::SearchItemType& e = key.Key[size_t(key.KeyCount)];
        e.Caption = BunruiCaption[i];
        e.FieldNm = BunruiField[i];
        e.Value = combo->currentText();
        e.DispValue = combo->currentText();
        e.NumFlg = 0;
        e.Ope = QStringLiteral("=");
    }
    // The year takes two entries, so it is added only while at most three are in use.
    if (kind() != 101 && !txtOtuNen->text().trimmed().isEmpty() && key.KeyCount <= 3) {
        // A year becomes a range of dates written as numbers. For 平成 16 this gives 2004, and the
        // conditions are GiftDate from 20040000 to 20049999, which takes in every eight-digit date
        // beginning with 2004.
        const int year = txtOtuNen->text().trimmed().toInt() + eraOffset(cboOtuReki->currentText());
        const QString text = QString::number(year);
        list::SearchItemType& from = key.Key[size_t(key.KeyCount + 1)];
        from.Caption = QStringLiteral("年度");
        from.FieldNm = QStringLiteral("GiftDate");
        from.NumFlg = 1;
        from.Value = text + QStringLiteral("0000");
        from.DispValue = text + QStringLiteral("年度");
        from.Ope = QStringLiteral(">=");
        list::SearchItemType& to = key.Key[size_t(key.KeyCount + 2)];
        to.Caption = QStringLiteral("年度");
        to.FieldNm = QStringLiteral("GiftDate");
        to.NumFlg = 1;
        to.Value = text + QStringLiteral("9999");
        // The upper bound has no DispValue; the text of the year is held by the lower bound alone.
        to.Ope = QStringLiteral("<=");
        key.KeyCount = int16_t(key.KeyCount + 2);
    }
    // The chosen field is stored even when no text is given, so SubSearch2BeforeKeyDisp can select
    // it again. The caption and field are filled only along with a text, which is why a filled
    // caption counts as a condition below.
    key.MojiKeyIdx = int16_t(cboMojiKey->currentIndex());
    const QString moji = txtSearchMoji->text().trimmed();
    if (!moji.isEmpty() && key.MojiKeyIdx >= 0 && key.MojiKeyIdx < MojiFieldList.size()) {
        key.MojiCaption = cboMojiKey->currentText();
        key.MojiField = MojiFieldList[key.MojiKeyIdx];
        key.MojiValue = moji;
    }
    if (!key.MojiCaption.isEmpty() || key.KeyCount != 0) state.SearchState[size_t(m_tab)] = 2;
    auto& keep = KeepText[size_t(m_tab)];
    // For gifts only the first text is written here, and the era and year take the second and
    // third. SubSearch1BeforeKeyDisp reads them back in the same places.
    for (int i = 0; i < BunruiCount && i < 5; ++i)
        keep[size_t(i)] = cboBunrui[size_t(i)]->currentText();
    if (kind() != 101) {
        keep[1] = cboOtuReki->currentText();
        keep[2] = txtOtuNen->text();
    }
    // The state must be complete by now, because this notification makes the list read itself
    // under the new conditions.
    cc::cards().ListNotifier->Notify(1);
    // The list window is told separately, and only if there is one.
    if (OtukiaiListWindow* listWindow = basStart::ListForm()) listWindow->SearchNotify();
    hide();
}

}  // namespace socialbook
