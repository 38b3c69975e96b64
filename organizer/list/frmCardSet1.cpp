/*
 * Edits the names of one added list at a time and carries them to the settings database, the
 * shared SeiriState, the card state and the column entries of the ini layout. The first show loads
 * the box's names, so the box and menu name must be set before it. Tab clicks and the close button
 * go through askPending, which may store the edits, drop them or keep the user where he is. store
 * writes the database first, follows with the other places only when that worked, and then emits
 * CardSettei.
 */
#include "organizer/list/frmCardSet1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/basListRead.h"

namespace organizer {

namespace cc = common::cards;
namespace ms = common::basModalShow;

namespace {

// Entry 0 is a filler, so that the index equals the field number 1-9, as in kLabels and txtTitle.
const char* const kInitial[10] = {"",     "項目1", "項目2", "分類1", "分類2",
                                  "日付", "項目3", "分類3", "分類4", "分類5"};
const char* const kLabels[10] = {"",
                                 "[項目1]の名前",
                                 "[項目2]の名前",
                                 "[分類1]の名前",
                                 "[分類2]の名前",
                                 "[日付項目]の名前",
                                 "[項目3]の名前",
                                 "[分類3]の名前",
                                 "[分類4]の名前",
                                 "[分類5]の名前"};
// Indexed by the box number 1-3. The list number follows as a full-width digit, so box 2 with list
// 3 gives the section 記録追加３.
const char* const kSectionHead[4] = {"", "持ち物リスト追加", "記録追加", "ziv追加"};

// Besides being the title a reset stores, this form is how showList recognises a list that has no
// name of its own.
QString initialTitle(int n) { return QStringLiteral("カード[%1]").arg(n); }

QRect namesTw(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The name tables of the card services follow what the settings hold.
void copyNames()
{
    const SeiriState& s = seiri();
    for (size_t n = 1; n <= 4; ++n) {
        cc::cards().TuikaTitleNm[n] = s.gTuikaTitle[n];
        for (size_t i = 1; i <= 9; ++i)
            cc::cards().TuikaKoumokuNm[n][i] = s.gTuikaKoumokuNm[n].KoumokuNm[i];
    }
}

}  // namespace

frmCardSet1::frmCardSet1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCardSet1"));
    setFixedSize(7620 / 15, 5880 / 15);
    for (int k = 0; k < 4; ++k) {
        auto* tab = new QPushButton(this);
        tab->setObjectName(QStringLiteral("lblTuika%1").arg(k));
        tab->setCheckable(true);
        tab->setGeometry(namesTw(900 + 1440 * k, 900, 1440, 630));
        connect(tab, &QPushButton::clicked, this, [this, k] {
            // A checkable button has already toggled itself when clicked arrives. Its mark is put
            // back to match the open list first, so a tab change the user cancels leaves the right
            // tab marked.
            lblTuika[size_t(k)]->setChecked(m_list == k + 1);
            tabClick(int16_t(k));
        });
        lblTuika[size_t(k)] = tab;
    }
    lbl0 = new QLabel(this);
    lbl0->setObjectName(QStringLiteral("lbl0"));
    lbl0->setGeometry(namesTw(1290, 1830, 2700, 210));
    for (int i = 0; i < 10; ++i) {
        txtTitle[size_t(i)] = new QLineEdit(this);
        txtTitle[size_t(i)]->setObjectName(QStringLiteral("txtTitle%1").arg(i));
        // textEdited comes from typing but not from setText, so filling the boxes in code does not
        // count as a change.
        connect(txtTitle[size_t(i)], &QLineEdit::textEdited, this, [this] { m_changed = true; });
        // Names are typed in Japanese: the input method is on in every box.
        common::basApi::SubImeMode(txtTitle[size_t(i)], 1);
        txtTitle[size_t(i)]->installEventFilter(this);
    }
    txtTitle[0]->setGeometry(namesTw(1320, 2040, 2400, 315));
    // Field numbers in the order they stand on the screen. The box index stays the field number,
    // so moving a field here does not change what is stored.
    const int left[] = {1, 2, 6, 5};
    const int right[] = {3, 4, 7, 8, 9};
    int row = 0;
    for (int i : left) {
        auto* l = new QLabel(QString::fromUtf8(kLabels[i]), this);
        l->setGeometry(namesTw(1290, 2490 + 660 * row, 2700, 210));
        txtTitle[size_t(i)]->setGeometry(namesTw(1320, 2700 + 660 * row, 2400, 315));
        ++row;
    }
    row = 0;
    for (int i : right) {
        auto* l = new QLabel(QString::fromUtf8(kLabels[i]), this);
        l->setGeometry(namesTw(4080, 1830 + 660 * row, 2700, 210));
        txtTitle[size_t(i)]->setGeometry(namesTw(4110, 2040 + 660 * row, 2400, 315));
        ++row;
    }
    const char* const captions[3] = {"登録", "初期状態に戻す", "閉じる"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit%1").arg(i));
        b->setGeometry(namesTw(1290 + 1900 * i, 5340, 1700, 370));
        // Without this, Enter in a name box could press one of these buttons.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0) {
                if (check()) store(0);
            } else if (i == 1) {
                if (check()) store(1);
            } else if (askPending()) {
                m_asked = true;
                close();
            }
        });
    }
    cc::cardForms().Dialogs.Add(this);
}

frmCardSet1::~frmCardSet1()
{
    cc::cardForms().Dialogs.Remove(objectName());
    Q_EMIT ULoadForm();
}

void frmCardSet1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_loaded) return;
    m_loaded = true;
    setWindowTitle(m_menuNm + QStringLiteral("の追加設定"));
    // The order matters: this fills the shared settings, copyNames passes them to the card state,
    // and the tabs and showList read them from there.
    basMDBSetSeiri::SubKoumokuNmLoad(m_box);
    copyNames();
    for (int k = 0; k < 4; ++k)
        lblTuika[size_t(k)]->setText(cc::cards().TuikaTitleNm[size_t(k + 1)]);
    lblTuika[0]->setChecked(true);
    showList(1);
    common::basApi::SubLimitText(txtTitle[0], 10);
    for (int i = 1; i < 10; ++i) common::basApi::SubLimitText(txtTitle[size_t(i)], 20);
}

void frmCardSet1::closeEvent(QCloseEvent* event)
{
    m_changed = false;
    event->accept();
}

void frmCardSet1::showList(int16_t n)
{
    m_list = n;
    lbl0->setText(QStringLiteral("カード[%1]の名前(5文字まで)").arg(n));
    const QString title = cc::cards().TuikaTitleNm[size_t(n)];
    bool initial = false;
    // A default title such as カード[2] is shown as an empty box, which check then refuses until a
    // real name is typed.
    for (int k = 1; k <= 4; ++k) initial = initial || title == initialTitle(k);
    txtTitle[0]->setText(initial ? QString() : title);
    for (size_t i = 1; i <= 9; ++i) txtTitle[i]->setText(cc::cards().TuikaKoumokuNm[size_t(n)][i]);
    m_changed = false;
    if (isVisible()) txtTitle[0]->setFocus();
}

void frmCardSet1::tabClick(int16_t k)
{
    // Asked while m_list still names the old list, because a Yes stores under m_list. A No lets
    // the click go on, and showList then replaces the edits.
    if (!askPending()) return;
    lblTuika[size_t(m_list - 1)]->setChecked(false);
    lblTuika[size_t(k)]->setChecked(true);
    showList(int16_t(k + 1));
}

// True means the caller may leave the list: nothing was edited, the user chose No, or Yes and the
// store worked. Cancel, an empty box or a failed write gives false.
bool frmCardSet1::askPending()
{
    if (!m_changed) return true;
    const int16_t a = ms::FncMsgBox(QStringLiteral("変更が登録されていません。登録しますか？"),
                                    ms::vbYesNoCancel, QString());
    if (a == ms::vbCancel) return false;
    if (a == ms::vbYes) return check() && store(0);
    return true;
}

// Covers the title and the nine fields. Blanks alone count as empty, and the first empty box gets
// the focus.
bool frmCardSet1::check()
{
    for (QLineEdit* box : txtTitle) {
        if (!box->text().trimmed().isEmpty()) continue;
        ms::FncMsgBox(QStringLiteral("項目名が入力されていません"), ms::vbOKOnly, QString());
        box->setFocus();
        return false;
    }
    return true;
}

bool frmCardSet1::store(uint8_t mode)
{
    const size_t n = size_t(m_list);
    // A copy taken before copyNames overwrites the table; the old names are the keys that find the
    // columns in the ini layout below.
    std::array<QString, 10> old = cc::cards().TuikaKoumokuNm[n];
    QString title;
    std::array<QString, 10> names{};
    if (mode == 0) {
        for (QLineEdit* box : txtTitle) box->setText(box->text().trimmed());
        title = txtTitle[0]->text();
        for (size_t i = 1; i <= 9; ++i) names[i] = txtTitle[i]->text();
    } else {
        title = initialTitle(m_list);
        for (size_t i = 1; i <= 9; ++i) names[i] = QString::fromUtf8(kInitial[i]);
    }
    // Nothing changes (names, tabs, list layout) unless the settings took the names.
    if (!list::FncTuikaNamesSave(m_box, m_list, title, names)) {
        ms::FncMsgBox(QStringLiteral("名前を保存できませんでした。"), ms::vbExclamation, QString());
        return false;
    }
    SeiriState& s = seiri();
    s.gTuikaTitle[n] = title;
    s.gTuikaKoumokuNm[n].KoumokuNm = names;
    copyNames();

    const QString path = cc::basOrb::FncIniPath(2);
    // 0xFF10 is the full-width zero, so list 1 ends the section name with １ (0xFF11).
    const QString section = QString::fromUtf8(kSectionHead[m_box]) + QChar(0xFF10 + m_list);
    for (int p = 1; p <= 9; ++p) {
        // Position p holds the number of the column shown there; without an entry, column p stands
        // at position p.
        const int16_t c =
            common::basApi::FncGetIniInt(section, QStringLiteral("順番%1").arg(p), p, path);
        QString value = common::basApi::FncGetIniStr(section, QStringLiteral("項目%1").arg(c),
                                                     QString(), 127, path);
        if (value.isEmpty()) continue;
        QString caption;
        int16_t width = 16;
        int16_t shown = 1;
        cc::basList::SubSplitColumnSpec(value, caption, width, shown);
        for (size_t j = 1; j <= 9; ++j) {
            // Columns are found by their old caption, and the width and shown values are written
            // back as read. If field 1 goes from 項目1 to 品名, an entry 項目1,20:1 becomes 品名,20:1. A
            // caption that matches no old name is left alone.
            if (caption != old[j]) continue;
            common::basApi::SubWriteIni(section, QStringLiteral("項目%1").arg(c),
                                        names[j] + QStringLiteral(",%1:%2").arg(width).arg(shown),
                                        path);
            break;
        }
    }
    // After a reset the boxes still hold the former names, so they are filled again from the card
    // state.
    if (mode == 1) showList(m_list);
    lblTuika[n - 1]->setText(title);
    m_changed = false;
    // Sent last, so that receivers find the database, the shared names and the layout already up
    // to date.
    Q_EMIT CardSettei(m_list, title, mode);
    return true;
}

// A box that gets the focus shows its whole text selected, ready to be typed over.
bool frmCardSet1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            common::basApi::SubImeMode(box, 1);
            // Put off to the next turn of the event loop, since the mouse press that brings the
            // focus would otherwise clear the selection again. With the box as context, the call
            // lapses if the box is destroyed first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace organizer
