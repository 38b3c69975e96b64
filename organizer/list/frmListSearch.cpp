/*
 * Lets the user put together the search conditions of one list tab and hands them to frmList. A
 * caller first sets the tab, then has SubSearch1KeyDisp and SubSearch2KeyDisp fill the choices for
 * the current CardType, and after that the two BeforeKeyDisp methods bring back earlier choices;
 * in another order there would be nothing to select from. onSearch rewrites the tab's
 * ListSearchJoken inside frmList, sets the tab's ListState and sends the notifications. The key
 * tables at the top link each caption on screen with a database column, and their order decides
 * which box stands for which column.
 */
#include "organizer/list/frmListSearch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "organizer/data/SeiriState.h"
#include "organizer/list/basListRead.h"
#include "organizer/list/frmList.h"
#include "platform/ini/Profile.h"
#include "platform/ui/WindowPlace.h"
#include "platform/vb/Vb.h"

namespace organizer {

namespace cc = common::cards;

namespace {

constexpr int kSearchTw = 15;
const QString kSection = QStringLiteral("Kensaku");
// The first entry of each classification box. onSearch recognises it by its index 0, not by its
// text, so it must stay first.
const QString kAll = QStringLiteral("指定なし");
// Index 0 is a blank filler in both tables, so that seasons 1 to 4 match chkKisetu without an
// offset.
const char* const kSeasonColumns[5] = {"", "SpringFlg", "SummerFlg", "AutumnFlg", "WinterFlg"};
const char* const kSeasonNames[5] = {"", "春", "夏", "秋", "冬"};

using Keys = std::vector<std::pair<QString, QString>>;

// Turns a literal table into caption and column pairs, keeping the order. Captions are read as
// UTF-8; column names must stay within Latin-1.
Keys keysOf(std::initializer_list<std::pair<const char*, const char*>> list)
{
    Keys out;
    for (const auto& [caption, column] : list)
        out.emplace_back(QString::fromUtf8(caption), QString::fromLatin1(column));
    return out;
}

// The number of the added list of a kind (1-4), 0 for the fixed kinds.
int addedList(int16_t kind)
{
    // So 307 gives 1 and 310 gives 4; the 400 range below is counted the same way, 407 giving 1.
    if (kind >= 307 && kind <= 310) return kind - 306;
    if (kind >= 407 && kind <= 410) return kind - 406;
    return 0;
}

// Pairs the captions stored for an added list with fixed columns. Both lists are walked in step,
// so columns needs at least as many entries as items. For kind 308 item 3 takes its caption from
// TuikaKoumokuNm[2][3] and the column BunruiNm1. The row depends on the list number alone, so 307
// and 407 read the same row.
Keys addedKeys(int16_t kind, std::initializer_list<int> items,
               std::initializer_list<const char*> columns)
{
    Keys out;
    const int n = addedList(kind);
    auto column = columns.begin();
    for (int item : items) {
        out.emplace_back(cc::cards().TuikaKoumokuNm[size_t(n)][size_t(item)],
                         QString::fromLatin1(*column));
        ++column;
    }
    return out;
}

// Gives the columns that are searched by picking an existing value. The dialog has five rows, so a
// sixth pair would be dropped; the added lists and kind 303 already use all five. An unknown kind
// gives no pairs and therefore no boxes.
Keys classificationKeys(int16_t kind)
{
    if (addedList(kind) > 0)
        return addedKeys(kind, {3, 4, 7, 8, 9},
                         {"BunruiNm1", "BunruiNm2", "BunruiNm3", "BunruiNm4", "BunruiNm5"});
    switch (kind) {
        case 301:
            return keysOf({{"著者", "WriterNm"},
                           {"ジャンル", "GenreNm"},
                           {"分類１", "BunruiNm1"},
                           {"分類２", "BunruiNm2"}});
        case 302:
            return keysOf({{"歌手名／バンド名", "Performer"},
                           {"ジャンル", "GenreNm"},
                           {"分類１", "BunruiNm1"},
                           {"分類２", "BunruiNm2"}});
        case 303:
            return keysOf({{"出演者名", "Performer"},
                           {"ジャンル", "GenreNm"},
                           {"分類１", "BunruiNm1"},
                           {"分類２", "BunruiNm2"},
                           {"分類３", "BunruiNm3"}});
        case 304:
            return keysOf({{"発売元", "CompanyNm"}, {"分類", "BunruiNm"}});
        case 305:
        case 306:
            // Clothes and small items must stay at three pairs or fewer: the season frame starts
            // at 1320 twips, just below the third row's end at 1305, and would cover a fourth.
            return keysOf({{"所有者", "PersonNm"}, {"分類", "BunruiNm"}});
        case 401:
            return keysOf({{"名前", "PersonNm"}, {"ｺｰｽ名", "CourseNm"}, {"ｺﾝﾍﾟ名", "CompeNm"}});
        case 402:
        case 403:
            return keysOf(
                {{"分類１", "BunruiNm1"}, {"分類２", "BunruiNm2"}, {"分類３", "BunruiNm3"}});
        case 404:
            return keysOf({{"名前", "PersonNm"}, {"学校名", "SchoolNm"}, {"種類", "BunruiNm"}});
        case 405:
            return keysOf({{"ジャンル", "GenreNm"}, {"所有者", "PersonNm"}});
        case 406:
            return keysOf({{"名前", "PersonNm"}, {"分類１", "BunruiNm1"}, {"分類２", "BunruiNm2"}});
        default:
            return {};
    }
}

// Gives the columns offered for the free text search. The chosen position is kept in MojiKeyIdx,
// so the order here must be the order of the entries in cboMojiKey.
Keys textKeys(int16_t kind)
{
    if (addedList(kind) > 0) return addedKeys(kind, {1, 2, 6}, {"Title1", "Title2", "Title3"});
    switch (kind) {
        case 301:
            return keysOf({{"書名", "BookNm"},
                           {"保管場所", "PlaceNm"},
                           {"購入店", "ShopNm"},
                           {"出版社", "CompanyNm"},
                           {"所有者", "PersonNm"}});
        case 302:
        case 303:
            return keysOf({{"タイトル", "TitleNm"},
                           {"購入店", "ShopNm"},
                           {"所有者", "PersonNm"},
                           {"保管場所", "PlaceNm"}});
        case 304:
            return keysOf({{"ソフト名", "SoftNm"}});
        case 305:
            return keysOf({{"サイズ", "IruiSize"}, {"名称･特徴", "Form"}, {"収納場所", "PlaceNm"}});
        case 306:
            return keysOf(
                {{"サイズ", "KomonoSize"}, {"名称･特徴", "Form"}, {"収納場所", "PlaceNm"}});
        case 401:
            return keysOf({{"同伴プレーヤー", "Player"},
                           {"スタート時間", "PlayTime"},
                           {"天気", "Weather"},
                           {"賞", "AwardNm"}});
        case 402:
            return keysOf({{"名称", "TitleNm"}, {"場所", "Place"}, {"休日", "Holiday"}});
        case 403:
            return keysOf({{"名称", "TitleNm"}, {"場所", "Place"}, {"定休日", "Holiday"}});
        case 404:
            return keysOf({{"学期", "GakkiNm"}});
        case 405:
            return keysOf({{"サイト名", "SiteNm"}, {"ページ名", "HPNm"}});
        case 406:
            return keysOf({{"タイトル", "TitleNm"}, {"メモ", "FreeMemo"}});
        default:
            return {};
    }
}

// Converts design twips into pixels, 15 to one. The division drops the rest: a width of 860
// becomes 57 pixels.
QRect searchTw(int left, int top, int width, int height)
{
    return QRect(left / kSearchTw, top / kSearchTw, width / kSearchTw, height / kSearchTw);
}

}  // namespace

// Builds the window once with empty boxes; captions and values come later from the KeyDisp
// methods. It ends by placing the window where it was last left and registering it in Dialogs.
frmListSearch::frmListSearch(frmList* list)
    : QDialog(list, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_list(list)
{
    setObjectName(QStringLiteral("frmListSearch"));
    setFixedSize(5715 / kSearchTw, 4425 / kSearchTw);
    setModal(false);
    // A dialog is a window of its own and does not take its parent's font by itself. This has to
    // come before the children, because font() is read for them below.
    if (list) setFont(list->font());
    auto* search = new QPushButton(QStringLiteral("検索開始"), this);
    search->setObjectName(QStringLiteral("cmdSearch"));
    search->setGeometry(searchTw(4110, 180, 1485, 370));
    connect(search, &QPushButton::clicked, this, &frmListSearch::onSearch);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(searchTw(4110, 690, 1485, 370));
    // Hides instead of closing, so the choices stay and closeEvent is not run.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);

    auto* fra0 = new QGroupBox(QStringLiteral("検索する項目を選択"), this);
    fra0->setObjectName(QStringLiteral("Fra0"));
    fra0->setGeometry(searchTw(90, 90, 3855, 2655));
    // The frame's title stands in 9-point proportional Gothic; what it holds keeps the dialog's
    // type.
    fra0->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    picAreaBunrui = new QWidget(fra0);
    picAreaBunrui->setFont(font());
    picAreaBunrui->setObjectName(QStringLiteral("picAreaBunrui"));
    picAreaBunrui->setGeometry(searchTw(120, 210, 3600, 2325));
    picAreaBunrui->hide();
    for (int i = 0; i < 5; ++i) {
        lblBunruiNm[size_t(i)] = new QLabel(QStringLiteral("分　類："), picAreaBunrui);
        lblBunruiNm[size_t(i)]->setObjectName(QStringLiteral("lblBunruiNm%1").arg(i));
        lblBunruiNm[size_t(i)]->setGeometry(searchTw(135, 135 + 450 * i, 860, 300));
        // The labels are only 57 pixels wide, so they get a size of their own.
        QFont small = font();
        small.setPointSizeF(9);
        lblBunruiNm[size_t(i)]->setFont(small);
        cboBunrui[size_t(i)] = new QComboBox(picAreaBunrui);
        cboBunrui[size_t(i)]->setObjectName(QStringLiteral("cboBunrui%1").arg(i));
        cboBunrui[size_t(i)]->setGeometry(searchTw(1000, 90 + 450 * i, 2355, 315));
    }
    fraIrui = new QGroupBox(QStringLiteral("季節"), picAreaBunrui);
    fraIrui->setObjectName(QStringLiteral("fraIrui0"));
    fraIrui->setGeometry(searchTw(180, 1320, 3255, 900));
    for (int i = 1; i <= 4; ++i) {
        chkKisetu[size_t(i)] = new QCheckBox(QString::fromUtf8(kSeasonNames[i]), fraIrui);
        chkKisetu[size_t(i)]->setObjectName(QStringLiteral("chkKisetu%1").arg(i));
        chkKisetu[size_t(i)]->setGeometry(searchTw(150 + 760 * (i - 1), 360, 700, 300));
        // Key presses go to the box that has the focus, not to the dialog, so eventFilter has to
        // be hooked to each box.
        chkKisetu[size_t(i)]->installEventFilter(this);
    }
    fraIrui->hide();

    auto* fra1 = new QGroupBox(QStringLiteral("検索する文字列を指定"), this);
    fra1->setObjectName(QStringLiteral("Fra1"));
    fra1->setGeometry(searchTw(90, 2910, 3855, 1395));
    auto* l1 = new QLabel(QStringLiteral("項 目："), fra1);
    l1->setGeometry(searchTw(120, 420, 1000, 300));
    auto* l2 = new QLabel(QStringLiteral("検索する　文字列："), fra1);
    // Two lines of the dialog's Gothic.
    l2->setGeometry(searchTw(120, 840, 1000, 500));
    l2->setWordWrap(true);
    cboMojiKey = new QComboBox(fra1);
    cboMojiKey->setObjectName(QStringLiteral("cboMojiKey"));
    cboMojiKey->setGeometry(searchTw(1140, 390, 2355, 315));
    txtSearchMoji = new QLineEdit(fra1);
    txtSearchMoji->setObjectName(QStringLiteral("txtSearchMoji"));
    txtSearchMoji->setGeometry(searchTw(1140, 840, 2355, 315));
    txtSearchMoji->setMaxLength(40);
    // Search words are typed in Japanese.
    common::basApi::SubImeMode(txtSearchMoji, 1);
    auto* note =
        new QLabel(QStringLiteral("条件を指定せずに<検索開始>すると全件を表示します。"), this);
    note->setObjectName(QStringLiteral("lbl0"));
    note->setGeometry(searchTw(4005, 3705 - 900, 1650, 1200));
    note->setWordWrap(true);

    const QString path = cc::basOrb::FncIniPath(1);
    // The place is stored in twips, so it is divided here and multiplied again in closeEvent; a
    // position in whole pixels survives the round trip unchanged. The defaults come to 164 and 149
    // pixels.
    QPoint place(platform::ini::getInt(path, kSection, QStringLiteral("Left"), 2460) / kSearchTw,
                 platform::ini::getInt(path, kSection, QStringLiteral("Top"), 2235) / kSearchTw);
    // A stored place that would leave the title bar off every screen gives the default.
    move(platform::ui::placeOnScreen(place, frameGeometry().width(),
                                     QPoint(2460 / kSearchTw, 2235 / kSearchTw)));
    cc::cardForms().Dialogs.Add(this);
}

// Removal goes by object name, so the name given in the constructor must not be changed while the
// dialog lives.
frmListSearch::~frmListSearch() { cc::cardForms().Dialogs.Remove(objectName()); }

// Renews the title when the window becomes active, since the dialog stays open beside the list and
// the tab's title may have changed meanwhile.
void frmListSearch::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(m_list->tabTitle(m_tab) + QStringLiteral("  検索"));
}

bool frmListSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Shift on a season box toggles it.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
        if (auto* box = qobject_cast<QCheckBox*>(watched)) box->toggle();
    }
    // The key press is not swallowed: it still reaches the box after the toggle.
    return QDialog::eventFilter(watched, event);
}

// Tells two ways of closing apart. A spontaneous event comes from the window system, that is, from
// the user; a close() called by the program is not spontaneous and really ends the dialog, saving
// its place first.
void frmListSearch::closeEvent(QCloseEvent* event)
{
    // The close box only hides it: its choices stay for the next search.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    const QString path = cc::basOrb::FncIniPath(1);
    platform::ini::writeString(path, kSection, QStringLiteral("Top"),
                               QString::number(y() * kSearchTw));
    platform::ini::writeString(path, kSection, QStringLiteral("Left"),
                               QString::number(x() * kSearchTw));
    cc::cardForms().Dialogs.Remove(objectName());
    event->accept();
    // Deletion waits for the event loop, because the dialog is still handling its own event here.
    deleteLater();
}

// Sets up the classification boxes for the current kind. All rows are hidden first, as the
// previous kind may have used more of them. m_keys is kept for onSearch, which matches box i with
// pair i.
void frmListSearch::SubSearch1KeyDisp()
{
    setWindowTitle(m_list->tabTitle(m_tab) + QStringLiteral("  検索"));
    m_keys.clear();
    for (size_t i = 0; i < 5; ++i) {
        lblBunruiNm[i]->hide();
        cboBunrui[i]->hide();
    }
    fraIrui->hide();
    const int16_t kind = cc::cardState().CardType;
    m_keys = classificationKeys(kind);
    if (kind == 305 || kind == 306) fraIrui->show();
    picAreaBunrui->show();
    picAreaBunrui->raise();
    for (size_t i = 0; i < m_keys.size() && i < 5; ++i) {
        lblBunruiNm[i]->setText(m_keys[i].first);
        lblBunruiNm[i]->show();
        cboBunrui[i]->clear();
        cboBunrui[i]->addItem(kAll);
        // Offers the values FncDistinctValues gives for the column, read anew on each call, so an
        // earlier choice may no longer be among them.
        cboBunrui[i]->addItems(list::FncDistinctValues(kind, m_keys[i].second));
        cboBunrui[i]->setCurrentIndex(0);
        cboBunrui[i]->show();
    }
}

// Fills the column list for the text search. Box and m_textKeys are refilled together, since
// onSearch uses the box's index to look up the column.
void frmListSearch::SubSearch2KeyDisp()
{
    cboMojiKey->clear();
    m_textKeys = textKeys(cc::cardState().CardType);
    for (const auto& key : m_textKeys) cboMojiKey->addItem(key.first);
}

// Selects again what was chosen at the tab's last search. It needs the boxes already filled,
// because it looks the saved text up among their entries.
void frmListSearch::SubSearch1BeforeKeyDisp()
{
    if (m_tab < 0 || m_tab > 6) return;
    for (size_t i = 0; i < m_keys.size() && i < 5; ++i) {
        const QString& saved = m_saved[size_t(m_tab)][i];
        if (saved.isEmpty()) continue;
        const int at = cboBunrui[i]->findText(saved);
        // A value that has vanished from the list falls back to entry 0, which sets no condition.
        cboBunrui[i]->setCurrentIndex(at >= 0 ? at : 0);
    }
}

// Brings back the text condition from the list's own record of the tab, not from m_saved.
void frmListSearch::SubSearch2BeforeKeyDisp()
{
    if (m_tab < 0 || m_tab > 6) return;
    const list::ListSearchJoken& j = m_list->ListJoken(m_tab);
    // An index that does not fit the current kind's columns becomes 0, and with no columns at all
    // -1 clears the selection.
    const int idx = j.MojiKeyIdx < 0 || j.MojiKeyIdx >= cboMojiKey->count() ? 0 : j.MojiKeyIdx;
    cboMojiKey->setCurrentIndex(cboMojiKey->count() > 0 ? idx : -1);
    txtSearchMoji->setText(j.MojiText);
}

// Turns the choices into the tab's conditions. These are rebuilt from nothing, so a condition from
// an earlier search cannot linger. Tabs outside 0 to 6 are ignored, which also keeps the indexing
// of m_saved and ListState in range.
void frmListSearch::onSearch()
{
    const int16_t t = m_tab;
    if (t < 0 || t > 6) return;
    list::ListSearchJoken& j = m_list->ListJoken(t);
    // j refers to the record inside frmList, so this clears it there, not in a copy.
    j = list::ListSearchJoken{};
    auto& states = cc::cards().ListState;
    // The state list may be shorter than the seven tabs; the new places get 1, the state without
    // conditions.
    if (states.size() < 7) states.resize(7, 1);
    states[size_t(t)] = 1;
    for (size_t i = 0; i < m_keys.size() && i < 5; ++i) {
        if (cboBunrui[i]->currentIndex() <= 0) continue;
        // Counting up before use makes the conditions start at Joken[1]; element 0 is not filled
        // here.
        ++j.JokenCnt;
        list::JokenItem& item = j.Joken[size_t(j.JokenCnt)];
        item.KeyNm = m_keys[i].first;
        item.FieldNm = m_keys[i].second;
        item.Value = cboBunrui[i]->currentText();
        item.DispText = item.Value;
        item.NumFlg = 0;
        item.Ope = QStringLiteral("=");
    }
    const int16_t kind = cc::cardState().CardType;
    if (kind == 305 || kind == 306) {
        int checked = 0;
        for (int s = 1; s <= 4; ++s) checked += chkKisetu[size_t(s)]->isChecked() ? 1 : 0;
        // No season and all four seasons both mean no restriction, so neither adds a condition.
        if (checked > 0 && checked < 4) {
            QString letters;
            // These kinds have two classification boxes and at most three seasons get here, so the
            // count reaches five at most.
            for (int s = 1; s <= 4 && j.JokenCnt < 5; ++s) {
                if (!chkKisetu[size_t(s)]->isChecked()) continue;
                ++j.JokenCnt;
                list::JokenItem& item = j.Joken[size_t(j.JokenCnt)];
                item.KeyNm = QStringLiteral("季節");
                item.FieldNm = QString::fromLatin1(kSeasonColumns[s]);
                item.Value = QStringLiteral("1");
                item.NumFlg = 1;
                item.Ope = QStringLiteral("=");
                letters += QString::fromUtf8(kSeasonNames[s]);
            }
            // Only the last season condition carries the text to show, so the seasons appear once.
            // With one classification chosen plus spring and summer, Joken[2] and Joken[3] hold
            // the two flags and Joken[3] shows "春夏".
            j.Joken[size_t(j.JokenCnt)].DispText = letters;
        }
    }
    // Kept even when no text is given, so the chosen column is selected again next time.
    j.MojiKeyIdx = int16_t(cboMojiKey->currentIndex());
    // Only the half-width blanks around it go: a full-width blank is part of what is sought.
    const QString text = platform::vb::Trim(txtSearchMoji->text());
    // MojiKeyNm is filled only when there is a text, which lets the state below use it as the sign
    // of a text condition.
    if (!text.isEmpty() && j.MojiKeyIdx >= 0 && size_t(j.MojiKeyIdx) < m_textKeys.size()) {
        j.MojiKeyNm = m_textKeys[size_t(j.MojiKeyIdx)].first;
        j.MojiFieldNm = m_textKeys[size_t(j.MojiKeyIdx)].second;
        j.MojiText = text;
    }
    // State 2 stands for a list with conditions, 1 for one without any.
    states[size_t(t)] = !j.MojiKeyNm.isEmpty() || j.JokenCnt != 0 ? 2 : 1;
    // Rows this kind does not use are saved as empty, which SubSearch1BeforeKeyDisp skips.
    for (size_t i = 0; i < 5; ++i)
        m_saved[size_t(t)][i] = i < m_keys.size() ? cboBunrui[i]->currentText() : QString();
    // Both notifications come after conditions and state are complete, since their receivers may
    // read them at once.
    cc::cards().ListNotifier->Notify(1);
    m_list->SearchNotify();
    hide();
}

}  // namespace organizer
