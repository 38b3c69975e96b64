/*
 * Shows the family list with its buttons and the window for a single member. Each button handler
 * changes the registry through m_store, records the change in m_flag and calls reload(), which
 * reads everything again and rebuilds the list; list items carry the member's code, and the
 * handlers find the member by it. Adding and editing share editMember(), which runs the member
 * window and takes its fields only after they pass FncCheckMember. Adding also creates the diary
 * and health defaults. Added and edited members are announced through MemberStored.
 */
#include "platform/familyctl/frmFamily.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/familyctl/FamilySettings.h"

namespace platform::familyctl {
namespace {

const QString kTitle = QStringLiteral("家族の登録");
// The position is the era number used by FncCheckMember and SubEraOf, and also the index in the
// era box, so the order must stay the same in all of them.
const QString kEras[6] = {QStringLiteral("西暦"), QStringLiteral("令和"), QStringLiteral("平成"),
                          QStringLiteral("昭和"), QStringLiteral("大正"), QStringLiteral("明治")};

// Joins name, sex and birth date with full-width spaces and leaves out what is not set.
// cmdHide_Click takes the text before the first such space as the name, so the name must come
// first.
QString memberLine(const RegistryMember& m)
{
    QString line = m.KazokuNm;
    if (m.SexFlg == 1 || m.SexFlg == 2)
        line += QStringLiteral("　") +
                (m.SexFlg == 1 ? QStringLiteral("女性") : QStringLiteral("男性"));
    if (m.BirthDate > 0) {
        line += QStringLiteral("　");
        // The registry holds the Western date in either case; the flag only picks how it is shown.
        // 19890108 reads 平成1年1月8日生 with the flag and 1989年1月8日生 without it.
        if (m.BirthRekiFlg == 1) {
            int era = 0, year = 0;
            SubEraOf(m.BirthDate, &era, &year);
            line += kEras[era] + QString::number(year) + QStringLiteral("年");
        } else {
            line += QString::number(m.BirthDate / 10000) + QStringLiteral("年");
        }
        line += QString::number(m.BirthDate / 100 % 100) + QStringLiteral("月") +
                QString::number(m.BirthDate % 100) + QStringLiteral("日生");
    }
    return line;
}

}  // namespace

QIcon FncMemberIcon(int16_t iconCd, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    // Code 0 or an unknown code gives a fully transparent picture of the same size.
    if (iconCd < 1 || iconCd > kIconCount) return QIcon(pm);
    // Both colour tables are indexed by the code minus 1. A larger kIconCount needs new entries in
    // each, as those left out would be invalid default colours.
    static const QColor grounds[kIconCount] = {{120, 170, 230}, {240, 150, 170}, {140, 200, 120},
                                               {250, 200, 90},  {180, 140, 220}, {90, 190, 190},
                                               {240, 130, 90},  {170, 170, 170}};
    static const QColor hair[kIconCount] = {{60, 40, 20},   {90, 50, 30},    {30, 30, 30},
                                            {120, 80, 40},  {200, 200, 200}, {50, 30, 10},
                                            {140, 100, 60}, {230, 230, 230}};
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int i = iconCd - 1;
    // All measures are fractions of the size, so the same drawing serves every icon size.
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(grounds[i]);
    p.drawRoundedRect(QRectF(0, 0, s, s), s / 6, s / 6);
    p.setBrush(hair[i]);
    // Painted from back to front: the face drawn later covers the middle of the hair and leaves a
    // rim of it.
    p.drawEllipse(QRectF(s * 0.2, s * 0.12, s * 0.6, s * 0.6));
    // Long hair for the even pictures.
    if (i % 2 == 1) p.drawRect(QRectF(s * 0.2, s * 0.42, s * 0.6, s * 0.3));
    p.setBrush(QColor(255, 224, 189));
    p.drawEllipse(QRectF(s * 0.27, s * 0.25, s * 0.46, s * 0.5));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(s * 0.38, s * 0.44, s * 0.06, s * 0.06));
    p.drawEllipse(QRectF(s * 0.56, s * 0.44, s * 0.06, s * 0.06));
    // The line is never thinner than one pixel: a size of 40 gives 1.25, a size of 16 gives 1.
    p.setPen(QPen(QColor(180, 60, 60), qMax(1.0, s / 32)));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 over 140 degrees the arc runs along the bottom of its box and makes a smile.
    p.drawArc(QRectF(s * 0.42, s * 0.52, s * 0.16, s * 0.1), 200 * 16, 140 * 16);
    // Painting must end before the pixmap is handed on to the icon.
    p.end();
    return QIcon(pm);
}

frmFamily::frmFamily(const QString& comFolder, const QString& orbFolder, QWidget* parent)
    : QDialog(parent), m_store(comFolder), m_orbFolder(orbFolder)
{
    setObjectName(QStringLiteral("frmFamily"));
    setWindowTitle(kTitle);
    auto* lay = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("家族名"), this);
    nameLabel->setObjectName(QStringLiteral("lblFamilyNm"));
    nameRow->addWidget(nameLabel);
    m_familyNm = new QLineEdit(this);
    m_familyNm->setObjectName(QStringLiteral("txtFamilyNm"));
    m_familyNm->setMaxLength(40);
    nameRow->addWidget(m_familyNm, 1);
    lay->addLayout(nameRow);
    auto* middle = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstKazoku"));
    m_list->setIconSize(QSize(32, 32));
    m_list->setMinimumSize(320, 220);
    middle->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    // The order here fixes the indexes in made that the connections below use: 0 add, 1 change, 2
    // hide, 3 up, 4 down. A new button in between means renumbering them.
    const std::pair<const char*, QString> named[] = {{"cmdAdd", QStringLiteral("追加...")},
                                                     {"cmdEdit", QStringLiteral("変更...")},
                                                     {"cmdHide", QStringLiteral("削除")},
                                                     {"cmdUp", QStringLiteral("上へ")},
                                                     {"cmdDown", QStringLiteral("下へ")}};
    QList<QPushButton*> made;
    for (const auto& [name, caption] : named) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, Enter presses an auto-default button. With this off for the buttons here,
        // Enter in the name field only finishes the edit and saves the name.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        made << b;
    }
    m_select = new QPushButton(QStringLiteral("選択"), this);
    m_select->setObjectName(QStringLiteral("cmdSelect"));
    m_select->setAutoDefault(false);
    // Stays out of sight until setPickable(true) is called.
    m_select->setVisible(false);
    buttons->addWidget(m_select);
    buttons->addStretch();
    middle->addLayout(buttons);
    lay->addLayout(middle, 1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    lay->addLayout(bottom);
    connect(made[0], &QPushButton::clicked, this, &frmFamily::cmdAdd_Click);
    connect(made[1], &QPushButton::clicked, this, &frmFamily::cmdEdit_Click);
    connect(made[2], &QPushButton::clicked, this, &frmFamily::cmdHide_Click);
    connect(made[3], &QPushButton::clicked, this, [this] { cmdMove_Click(-1); });
    connect(made[4], &QPushButton::clicked, this, [this] { cmdMove_Click(1); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &frmFamily::cmdEdit_Click);
    connect(m_familyNm, &QLineEdit::editingFinished, this, &frmFamily::txtFamilyNm_Done);
    // Clicking a button need not take the focus from the name field, so the name is saved here as
    // well. If it is stored already, the call finds no difference and returns. The window closes
    // even when saving fails, after the message.
    connect(close, &QPushButton::clicked, this, [this] {
        txtFamilyNm_Done();
        accept();
    });
    // The member is sent as last loaded, and the window stays open. Code 0 means that nothing is
    // selected.
    connect(m_select, &QPushButton::clicked, this, [this] {
        const int32_t code = currentCode();
        for (const RegistryMember& m : m_store.members())
            if (code != 0 && m.KazokuCd == code) emit MemberPicked(m);
    });
    // No listed member has code 0, so this selects the first row.
    reload(0);
}

void frmFamily::setPickable(bool pickable) { m_select->setVisible(pickable); }

// Loads the registry and rebuilds the window from it, selecting the member with selectCode. A load
// failure is only reported, unless the file itself is damaged; then the user may start a new
// registry, with No as the preset answer. The code after that runs in every case and shows
// whatever the store holds, so after a failed load the list is empty.
void frmFamily::reload(int32_t selectCode)
{
    QString error;
    if (!m_store.FncLoad(&error)) {
        if (!m_store.FncDamaged()) {
            failed(error);
        } else if (QMessageBox::warning(
                       this, kTitle,
                       error + QStringLiteral("\n\n家族の登録を新しく作り直しますか？"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
            // The damaged file stays beside the new one, for a restore or a closer look.
            QString kept;
            // FncStartOver also loads the new registry, so no second load is needed before the
            // list is filled.
            if (!m_store.FncStartOver(&kept, &error))
                failed(error);
            else
                QMessageBox::information(
                    this, kTitle,
                    QStringLiteral("家族の登録を新しく作りました。壊れたファイルは次の名前で残して"
                                   "あります。\n%1")
                        .arg(kept));
        }
    }
    {
        // Keeps the field's signals quiet while the stored name is put in. Typed text that has not
        // been saved is replaced.
        QSignalBlocker block(m_familyNm);
        m_familyNm->setText(m_store.familyName());
    }
    m_list->clear();
    for (const RegistryMember& m : m_store.members()) {
        auto* item = new QListWidgetItem(FncMemberIcon(m.IconCd), memberLine(m), m_list);
        // The code travels with the item, as row numbers change with each move or hide.
        item->setData(Qt::UserRole, m.KazokuCd);
        if (m.KazokuCd == selectCode) m_list->setCurrentItem(item);
    }
    // Without a match for selectCode the first row is selected, so a list with members does not
    // stay without a selection.
    if (!m_list->currentItem() && m_list->count() > 0) m_list->setCurrentRow(0);
}

// 0 can stand for no selection because FncLoad leaves out the row with code 0.
int32_t frmFamily::currentCode() const
{
    return m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toInt() : 0;
}

void frmFamily::failed(const QString& message) { QMessageBox::warning(this, kTitle, message); }

// Fills the member window, runs it and copies the fields back. member changes only when the window
// was closed with OK and its fields pass once more; on cancel it keeps its values.
bool frmFamily::editMember(RegistryMember& member, const QString& caption)
{
    frmFamilyMember dlg(this);
    dlg.setWindowTitle(caption);
    dlg.setMember(member);
    bool taken = false;
    connect(&dlg, &QDialog::accepted, this, [&] { taken = true; });
    // The window checks its fields before it closes with OK.
    return dlg.exec() == QDialog::Accepted && taken && dlg.FncTake(member);
}

void frmFamily::cmdAdd_Click()
{
    RegistryMember member;
    // A new member starts as male, which is also the preset of the member window.
    member.SexFlg = 2;
    if (!editMember(member, QStringLiteral("家族の追加"))) return;
    QString error;
    // The member is stored first, because the diary and health defaults are filed under the code
    // that this returns.
    const int32_t code = m_store.FncInsertMember(member, &error);
    if (code == 0) {
        failed(error);
        return;
    }
    // The daily log keeps a diary and health records for every member.
    const QString orb = m_orbFolder;
    // Both calls answer 0 whatever happens, so there is nothing to check; the member stays
    // registered even if its defaults could not be written.
    FncAddNikkiSet(orb, code);
    FncAddKenkouSet(orb, code);
    // 2 marks an added member and replaces a 1. The other handlers set 1 only when the flag is
    // still 0, so a later edit does not hide that a member was added.
    m_flag = 2;
    reload(code);
    // FncInsertMember worked on its own copy, so the new code is entered here for the receivers.
    // The display position is not and stays 0 in the signal.
    member.KazokuCd = code;
    emit MemberStored(1, member);
}

void frmFamily::cmdEdit_Click()
{
    const int32_t code = currentCode();
    if (code == 0) return;
    RegistryMember member;
    // Starts from the loaded member, so the code and display position that the member window does
    // not handle are kept.
    for (const RegistryMember& m : m_store.members())
        if (m.KazokuCd == code) member = m;
    if (!editMember(member, QStringLiteral("家族の変更"))) return;
    QString error;
    if (!m_store.FncUpdateMember(member, &error)) {
        failed(error);
        return;
    }
    if (m_flag == 0) m_flag = 1;
    reload(code);
    emit MemberStored(2, member);
}

void frmFamily::cmdHide_Click()
{
    const int32_t code = currentCode();
    if (code == 0) return;
    const QString name =
        m_list->currentItem()->data(Qt::DisplayRole).toString().section(QStringLiteral("　"), 0, 0);
    if (QMessageBox::question(
            this, kTitle,
            QStringLiteral("「%1」を家族の一覧から削除します。よろしいですか？").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Noted before reload(), which rebuilds the list and selects the first row.
    const int row = m_list->currentRow();
    QString error;
    if (!m_store.FncHideMember(code, &error)) {
        failed(error);
        return;
    }
    if (m_flag == 0) m_flag = 1;
    reload(0);
    // The member that moved up into the gap is selected, or the new last one: after hiding row 2
    // of rows 0 to 2, two members are left and min(2, 1) selects row 1.
    if (m_list->count() > 0) m_list->setCurrentRow(qMin(row, m_list->count() - 1));
}

// step is -1 for up and 1 for down. At either end of the list the call does nothing.
void frmFamily::cmdMove_Click(int step)
{
    const int row = m_list->currentRow();
    const int target = row + step;
    // Without a selection the row is -1, and a step of 1 would give the valid target 0, so the row
    // needs its own test.
    if (row < 0 || target < 0 || target >= m_list->count()) return;
    QList<int32_t> codes;
    for (int i = 0; i < m_list->count(); ++i) codes << m_list->item(i)->data(Qt::UserRole).toInt();
    // The whole list is sent, not just the two members. With codes 3, 7, 5 and row 2 moved up, the
    // order becomes 3, 5, 7 and FncReorder numbers them 1 to 3.
    codes.swapItemsAt(row, target);
    QString error;
    if (!m_store.FncReorder(codes, &error)) {
        failed(error);
        return;
    }
    if (m_flag == 0) m_flag = 1;
    // After the swap the moved member's code is at target, so the selection follows it.
    reload(codes[target]);
}

void frmFamily::txtFamilyNm_Done()
{
    // The name is stored trimmed, so the trimmed text is compared. Without this test each finished
    // edit of the field would write to the registry, changed or not.
    if (m_familyNm->text().trimmed() == m_store.familyName()) return;
    QString error;
    if (!m_store.FncSetFamilyName(m_familyNm->text(), &error)) {
        failed(error);
        return;
    }
    if (m_flag == 0) m_flag = 1;
}

frmFamilyMember::frmFamilyMember(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFamilyMember"));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtKazokuNm"));
    form->addRow(QStringLiteral("名前"), m_name);
    auto* dateRow = new QHBoxLayout;
    m_era = new QComboBox(this);
    m_era->setObjectName(QStringLiteral("cboGengou"));
    for (const QString& e : kEras) m_era->addItem(e);
    dateRow->addWidget(m_era);
    auto field = [this, dateRow](const char* name, const QString& unit, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        // The validator only keeps out what is not a number; whether the date exists is left to
        // FncCheckMember. It belongs to its field and is deleted with it.
        e->setValidator(new QIntValidator(0, 9999, e));
        e->setMaximumWidth(width);
        dateRow->addWidget(e);
        dateRow->addWidget(new QLabel(unit, this));
        return e;
    };
    m_year = field("txtYear", QStringLiteral("年"), 60);
    m_month = field("txtMonth", QStringLiteral("月"), 40);
    m_day = field("txtDay", QStringLiteral("日"), 40);
    dateRow->addStretch();
    form->addRow(QStringLiteral("生年月日"), dateRow);
    auto* sexRow = new QHBoxLayout;
    m_male = new QRadioButton(QStringLiteral("男性"), this);
    m_male->setObjectName(QStringLiteral("optSex_0"));
    m_female = new QRadioButton(QStringLiteral("女性"), this);
    m_female->setObjectName(QStringLiteral("optSex_1"));
    m_male->setChecked(true);
    sexRow->addWidget(m_male);
    sexRow->addWidget(m_female);
    sexRow->addStretch();
    form->addRow(QStringLiteral("性別"), sexRow);
    m_icons = new QListWidget(this);
    m_icons->setObjectName(QStringLiteral("lstIcon"));
    m_icons->setViewMode(QListView::IconMode);
    m_icons->setIconSize(QSize(40, 40));
    m_icons->setMovement(QListView::Static);
    m_icons->setFixedHeight(120);
    m_icons->setMinimumWidth(300);
    // The first item stands for no picture and carries code 0, so the row number and the icon code
    // are the same.
    auto* none = new QListWidgetItem(QStringLiteral("なし"), m_icons);
    none->setData(Qt::UserRole, 0);
    for (int i = 1; i <= kIconCount; ++i) {
        auto* item = new QListWidgetItem(FncMemberIcon(int16_t(i), 40), QString(), m_icons);
        item->setData(Qt::UserRole, i);
    }
    m_icons->setCurrentRow(0);
    form->addRow(QStringLiteral("アイコン"), m_icons);
    lay->addLayout(form);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    m_message->setWordWrap(true);
    lay->addWidget(m_message);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* cancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    lay->addWidget(buttons);
    // OK closes the window only if the fields pass. The result goes into a throwaway member here;
    // editMember() takes the fields again for the real one.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        RegistryMember probe;
        if (FncTake(probe)) accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmFamilyMember::setMember(const RegistryMember& member)
{
    m_name->setText(member.KazokuNm);
    // Without a birth date the three fields stay empty, which FncTake reads as 0 and stores as no
    // date again.
    if (member.BirthDate > 0) {
        int era = 0, year = member.BirthDate / 10000;
        // 20190501 with the era flag fills in 令和 and 1, without it 西暦 and 2019. The year set above
        // is only needed for the second case.
        if (member.BirthRekiFlg == 1) SubEraOf(member.BirthDate, &era, &year);
        m_era->setCurrentIndex(era);
        m_year->setText(QString::number(year));
        m_month->setText(QString::number(member.BirthDate / 100 % 100));
        m_day->setText(QString::number(member.BirthDate % 100));
    }
    (member.SexFlg == 1 ? m_female : m_male)->setChecked(true);
    // A stored code without a picture here matches no item, so なし stays selected and OK then
    // stores 0.
    for (int i = 0; i < m_icons->count(); ++i)
        if (m_icons->item(i)->data(Qt::UserRole).toInt() == member.IconCd)
            m_icons->setCurrentRow(i);
}

// Checks the fields and copies them into member. Nothing is written to member before the check has
// passed; its code and display position are not touched at all.
bool frmFamilyMember::FncTake(RegistryMember& member)
{
    int32_t birth = 0;
    // An empty field converts to 0, which FncCheckMember takes as not filled in.
    const QString message =
        FncCheckMember(m_name->text(), m_era->currentIndex(), m_year->text().toInt(),
                       m_month->text().toInt(), m_day->text().toInt(), &birth);
    // Told inside the window, beside the fields to mend.
    m_message->setText(message);
    if (!message.isEmpty()) return false;
    member.KazokuNm = m_name->text().trimmed();
    member.BirthDate = birth;
    // The era flag needs both a date and an era, so choosing an era without typing a date stores
    // 0.
    member.BirthRekiFlg = birth > 0 && m_era->currentIndex() > 0 ? 1 : 0;
    member.SexFlg = m_female->isChecked() ? 1 : 2;
    member.IconCd = m_icons->currentItem()
                        ? int16_t(m_icons->currentItem()->data(Qt::UserRole).toInt())
                        : int16_t(0);
    return true;
}

}  // namespace platform::familyctl
