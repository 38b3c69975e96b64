/*
 * Edits the entries of one pick list in the database, or, for list numbers from 100, offers people
 * and their families to choose from. SubDispWindow must come first, since the list number it
 * stores decides which of the two showEvent sets up. In the editor each change goes to the
 * database first and to the visible list only if that worked, while m_editFlg and m_firstEditNm
 * collect what to report. Closing runs unload, which saves the window's place, refills the
 * caller's combos and then emits ULoadForm.
 */
#include "common/cards/frmSyurui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/text/basApi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "platform/ini/Profile.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowPlace.h"

namespace common::cards {

namespace {
const QString kPickTable = QStringLiteral("選択入力項目");
const QString kPickSection = QStringLiteral("Syurui");
namespace ms = common::basModalShow;
// Positions are written in twips, 15 to a pixel, and the division drops the remainder: a top of 80
// becomes 5 pixels, a width of 2700 becomes 180.
QRect pickTw(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A box left by the user shows the beginning of its text again; every key let go in it, an
// arrow or Shift too, makes what it holds a new entry to add.
class EntryBox : public QObject
{
public:
    EntryBox(QObject* parent, std::function<void()> keyReleased)
        : QObject(parent), m_keyReleased(std::move(keyReleased))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            if (auto* box = qobject_cast<QLineEdit*>(watched)) box->setCursorPosition(0);
        if (event->type() == QEvent::KeyRelease) m_keyReleased();
        // The base class answers false, so the box still handles the event itself; the filter only
        // listens.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_keyReleased;
};
}  // namespace

frmSyurui::frmSyurui(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSyurui"));
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setFixedSize(2820 / 15, 4005 / 15);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setGeometry(pickTw(60, 80, 2700, 1425));
    auto* l0 = lbl0 = new QLabel(QStringLiteral("上のﾘｽﾄをｸﾘｯｸでﾃｷｽﾄに文字が移ります。"), this);
    l0->setObjectName(QStringLiteral("lbl0"));
    l0->setGeometry(pickTw(270, 1560, 2490, 450));
    l0->setWordWrap(true);
    auto* l1 = lbl1 = new QLabel(QStringLiteral("Enterキーで追加"), this);
    l1->setObjectName(QStringLiteral("lbl1"));
    l1->setGeometry(pickTw(270, 2040, 2400, 285));
    List2 = new QListWidget(this);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setGeometry(pickTw(60, 2280, 2700, 1170));
    // List2 lies over the place of txt and the three edit buttons, so only one of the two sets may
    // be visible. showEvent swaps them for the picker.
    List2->hide();
    txt = new QLineEdit(this);
    txt->setObjectName(QStringLiteral("txt"));
    txt->setGeometry(pickTw(60, 2370, 2700, 315));
    // The names of a pick list are typed in Japanese.
    basApi::SubImeMode(txt, 1);
    cmdAdd = new QPushButton(QStringLiteral("追加"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setGeometry(pickTw(60, 3000, 780, 370));
    cmdUpd = new QPushButton(QStringLiteral("置換"), this);
    cmdUpd->setObjectName(QStringLiteral("cmdUpd"));
    cmdUpd->setGeometry(pickTw(1020, 3000, 780, 370));
    cmdUpd->setEnabled(false);
    cmdDel = new QPushButton(QStringLiteral("削除"), this);
    cmdDel->setObjectName(QStringLiteral("cmdDel"));
    cmdDel->setGeometry(pickTw(1980, 3000, 780, 370));
    cmdDel->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(pickTw(1455, 3540, 1300, 370));
    // In a QDialog, Enter also presses an auto-default button. Turned off, Enter in txt runs onAdd
    // once, through returnPressed alone.
    for (QPushButton* b : {cmdAdd, cmdUpd, cmdDel, close}) b->setAutoDefault(false);
    connect(cmdAdd, &QPushButton::clicked, this, &frmSyurui::onAdd);
    connect(cmdUpd, &QPushButton::clicked, this, &frmSyurui::onReplace);
    connect(cmdDel, &QPushButton::clicked, this, &frmSyurui::onDelete);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(List2, &QListWidget::itemClicked, this, &frmSyurui::pickName);
    connect(List, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (picker()) {
            pickPerson(item);
            return;
        }
        // A clicked entry can be deleted or replaced, not added again. setText causes no key
        // release, so these states hold until the user types; the filter on txt then turns cmdDel
        // off and cmdAdd on but leaves cmdUpd enabled, so the edited text can still replace the
        // clicked entry.
        cmdDel->setEnabled(true);
        cmdUpd->setEnabled(true);
        cmdAdd->setEnabled(false);
        txt->setText(item->text().trimmed());
    });
    connect(txt, &QLineEdit::returnPressed, this, &frmSyurui::onAdd);
    txt->installEventFilter(new EntryBox(txt, [this] {
        cmdDel->setEnabled(false);
        cmdAdd->setEnabled(true);
    }));
}

frmSyurui::~frmSyurui() { unload(); }

void frmSyurui::SubDispWindow(clsDBIO* pDB, uint8_t pKubunCd, int16_t pTxtLength,
                              const QString& pWindowsTitle, QComboBox* pCallCbo,
                              QComboBox* pCallCbo2, QComboBox* pCallCbo3)
{
    // The database is kept as a plain pointer and must outlive the dialog's use of it, up to
    // unload. The combos are held in QPointers, so one destroyed earlier reads as null and is
    // skipped.
    m_db = pDB;
    m_kubun = pKubunCd;
    m_limit = pTxtLength == 0 ? 20 : pTxtLength;
    setWindowTitle(pWindowsTitle);
    m_cbo[0] = pCallCbo;
    m_cbo[1] = pCallCbo2;
    m_cbo[2] = pCallCbo3;
}

void frmSyurui::SubSetUseless(int16_t pUselessNum, const QStringList& pUselessStr)
{
    // Only the first pUselessNum names count: 2 with three names keeps two. A number above the
    // list's length keeps the whole list, and zero or less keeps none.
    m_useless = pUselessNum <= 0 ? QStringList() : pUselessStr.mid(0, pUselessNum);
}

void frmSyurui::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_firstEditNm.clear();
    m_editFlg = 0;
    const QString path = basOrb::FncIniPath(1);
    // The place is stored in twips and used in pixels; the defaults 4320 and 1500 give 288 and
    // 100.
    QPoint place(platform::ini::getInt(path, kPickSection, QStringLiteral("Left"), 4320) / 15,
                 platform::ini::getInt(path, kPickSection, QStringLiteral("Top"), 1500) / 15);
    // A stored place that would leave the title bar off every screen gives the default.
    move(platform::ui::placeOnScreen(place, frameGeometry().width(), QPoint(4320 / 15, 1500 / 15)));
    List->clear();
    if (picker()) {
        for (QWidget* w : std::initializer_list<QWidget*>{txt, lbl0, cmdAdd, cmdUpd, cmdDel})
            w->hide();
        lbl1->setText(QStringLiteral("本人とその家族"));
        // The list grows from 1425 to 1815 twips, into the room of the hidden lbl0. It then ends
        // at 1895, above lbl1 at 2040.
        List->setGeometry(pickTw(60, 80, 2700, 1815));
        List2->show();
        List2->clear();
        if (const auto& people = cards().Data.PickerPeople) {
            for (const auto& [code, name] : people()) {
                auto* item = new QListWidgetItem(name, List);
                // The person's code travels with the row, because pickPerson needs it to ask for
                // the family and names alone may repeat.
                item->setData(Qt::UserRole, code);
            }
        }
        cardForms().Dialogs.Add(this);
        return;
    }
    common::basApi::SubLimitText(txt, m_limit);
    // This combo is never shown. It only receives the entries from SubSetKubunCombo, whose texts
    // are then copied into List.
    QComboBox names;
    basOrb::SubSetKubunCombo(m_db, m_kubun, &names, 0, 0);
    for (int i = 0; i < names.count(); ++i) List->addItem(names.itemText(i));
    cardForms().Dialogs.Add(this);
}

void frmSyurui::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Another window taking the activation closes the editor (and refills the combos).
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() &&
        !QApplication::activeModalWidget())
        close();
}

void frmSyurui::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

QString frmSyurui::condition(const QString& name) const
{
    // Quotes are doubled so that a name cannot end the SQL text early: O'Neil in list 5 gives
    // Name='O''Neil' AND KubunCd=5. The list number keeps equal names in other lists out of the
    // match.
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("Name='") + quoted + QStringLiteral("' AND KubunCd=") +
           QString::number(m_kubun);
}

void frmSyurui::onAdd()
{
    cmdDel->setEnabled(false);
    const QString text = txt->text().trimmed();
    if (text.isEmpty() || !m_db) return;
    if (basMDBIoOrb::FncRecExist(*m_db, kPickTable, condition(text))) {
        ms::FncMsgBox(QStringLiteral("同じものが登録されています。"), ms::vbOKOnly, QString());
        txt->setFocus();
        return;
    }
    if (m_useless.contains(text)) {
        ms::FncMsgBox(QStringLiteral("「") + text + QStringLiteral("」は登録できない項目です。"),
                      ms::vbOKOnly, QString());
        txt->setFocus();
        return;
    }
    // The insert is handed only the database, so the new entry is put into the shared
    // SelectItemRec just before the call. onReplace does the same for the update.
    cardsData().SelectItemRec = {int16_t(m_kubun), text};
    if (!basMDBOrbCom::FncSelectItemInsert(*m_db)) {
        ms::FncMsgBox(QStringLiteral("登録できませんでした。"), ms::vbExclamation, QString());
        return;
    }
    List->addItem(text);
    m_editFlg = 1;
    // The first name added stays the one reported: after adding A and then B it is still A. If A
    // is then replaced by C it becomes C, and deleting C empties it, so the next name added or put
    // in by a replacement takes its place.
    if (m_firstEditNm.trimmed().isEmpty()) m_firstEditNm = text;
    txt->clear();
    txt->setFocus();
}

void frmSyurui::onReplace()
{
    QListWidgetItem* item = List->currentItem();
    const QString text = txt->text().trimmed();
    if (!item || text.isEmpty() || !m_db) return;
    const QString old = item->text().trimmed();
    // A name the table already holds, the unchanged old one included, ends here with nothing
    // written.
    if (basMDBIoOrb::FncRecExist(*m_db, kPickTable, condition(text))) {
        txt->setFocus();
        return;
    }
    cardsData().SelectItemRec = {int16_t(m_kubun), text};
    // The record holds the new name while the condition must still name the old one, which is how
    // the row is found. The list item keeps its old text until the update has worked.
    if (!basMDBOrbCom::FncSelectItemUpdate(*m_db, condition(old))) {
        ms::FncMsgBox(QStringLiteral("置換できませんでした。"), ms::vbExclamation, QString());
        return;
    }
    if (m_firstEditNm == old || m_firstEditNm.isEmpty()) m_firstEditNm = text;
    item->setText(text);
    m_editFlg = 1;
    cmdDel->setEnabled(false);
    cmdUpd->setEnabled(false);
    txt->clear();
    txt->setFocus();
}

void frmSyurui::onDelete()
{
    QListWidgetItem* item = List->currentItem();
    if (!item || !m_db) return;
    const QString name = item->text().trimmed();
    if (!basMDBOrbCom::FncSelectItemDelete(*m_db, condition(name))) {
        ms::FncMsgBox(QStringLiteral("削除できませんでした。"), ms::vbExclamation, QString());
        return;
    }
    if (m_firstEditNm == name) m_firstEditNm.clear();
    // takeItem hands the item over to the caller, so it must be deleted here. Its name was copied
    // above and stays usable.
    delete List->takeItem(List->row(item));
    m_editFlg = 1;
    cmdDel->setEnabled(false);
    cmdUpd->setEnabled(false);
    cmdAdd->setEnabled(true);
    txt->clear();
    txt->setFocus();
}

void frmSyurui::pickPerson(QListWidgetItem* item)
{
    const QString name = item ? item->text().trimmed() : QString();
    if (name.isEmpty()) return;
    List2->clear();
    List2->addItem(name);
    // The person comes first and is left out of the family, so a family of A, B and C gives A, B,
    // C when A was clicked. Without a PickerFamily function the person stands alone.
    if (const auto& family = cards().Data.PickerFamily)
        for (const QString& member : family(item->data(Qt::UserRole).toInt()))
            if (member != name) List2->addItem(member);
    List2->setCurrentRow(0);
    // Clicking a person already fills the caller's combo with that name; a click in List2 then
    // replaces it with a family member.
    pickName(List2->item(0));
}

void frmSyurui::pickName(QListWidgetItem* item)
{
    if (!item || !m_cbo[0]) return;
    // The limit counts CP932 bytes, where a kanji takes two, so ten kanji fill it. setEditText has
    // an effect only on an editable combo.
    m_cbo[0]->setEditText(platform::text::cutCp932(item->text(), 20));
}

void frmSyurui::unload()
{
    // Both closeEvent and the destructor call this. The flag keeps the place from being written
    // twice and ULoadForm from being sent twice.
    if (m_unloaded) return;
    m_unloaded = true;
    const QString path = basOrb::FncIniPath(1);
    platform::ini::writeString(path, kPickSection, QStringLiteral("Top"),
                               QString::number(y() * 15));
    platform::ini::writeString(path, kPickSection, QStringLiteral("Left"),
                               QString::number(x() * 15));
    m_firstEditNm = m_firstEditNm.trimmed();
    if (m_cbo[0] && !picker()) {
        basOrb::SubSetKubunCombo(m_db, m_kubun, m_cbo[0], 1, 0);
        if (m_cbo[0]->isEditable())
            m_cbo[0]->setEditText(m_firstEditNm);
        else
            m_cbo[0]->setCurrentIndex(m_cbo[0]->findText(m_firstEditNm));
    }
    // The second and third combos are only refilled; the edited name goes to the first alone.
    for (int i = 1; i < 3 && !picker(); ++i)
        if (m_cbo[i]) basOrb::SubSetKubunCombo(m_db, m_kubun, m_cbo[i], 1, 1);
    cardForms().Dialogs.Remove(objectName());
    // Sent after the refill, so a receiver finds the combos up to date. A picker sends it too,
    // with flag 0 and an empty name.
    Q_EMIT ULoadForm(m_kubun, m_editFlg, m_firstEditNm);
    // Without a database onAdd, onReplace and onDelete return at once, so nothing is written after
    // the close.
    m_db = nullptr;
    m_useless.clear();
}

}  // namespace common::cards
