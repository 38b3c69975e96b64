/*
 * Lets the user tick which address-data frames to create, in one sheet with addressee and sender
 * pages and one with the sender page alone. A page's OnOK turns its ticks into flags, entries
 * turns the flags of the pages into one list of numbers, and done publishes that list as the
 * dynamic property "entries". Sender numbers start at 18, after the addressee's. The caller sets
 * the property "jointNames" before showing a sheet, which decides whether the joint-name boxes can
 * be used.
 */
#include "postcardprint/dialogs/CHeadMakeFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/dialogs/DialogHelp.h"

namespace postcardprint {

namespace {

const QColor kSheetColour(255, 251, 196);

QCheckBox* box(QWidget* parent, const QString& text, const char* name)
{
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

CHeadMakeFrameAddrPage::CHeadMakeFrameAddrPage(QWidget* parent)
    : CColorPropPage(QStringLiteral("宛名"), parent)
{
    setObjectName(QStringLiteral("CHeadMakeFrameAddrPage"));
    auto* grid = new QGridLayout(this);
    // The plain name box of the dialog stays hidden: the name is asked for with 氏名(&N).
    m_name = box(this, QStringLiteral("氏名"), "chkPlainName");
    m_name->hide();
    // Not kept in a member: OnOK finds this box by its object name, so the two strings must stay
    // the same.
    auto* name = box(this, QStringLiteral("氏名(&N)"), "chkName");
    m_renmei = box(this, QStringLiteral("連名(&R)"), "chkRenmei");
    m_company = box(this, QStringLiteral("会社名(&C)"), "chkCompany");
    m_group = box(this, QStringLiteral("部署名(&G)"), "chkGroup");
    m_title = box(this, QStringLiteral("役職名(&K)"), "chkTitle");
    m_zip = box(this, QStringLiteral("郵便番号"), "chkZip");
    m_zip7 = new QRadioButton(QStringLiteral("7桁(&7)"), this);
    m_zip7->setObjectName(QStringLiteral("optZip7"));
    m_zip52 = new QRadioButton(QStringLiteral("5+2桁(&5)"), this);
    m_zip52->setObjectName(QStringLiteral("optZip52"));
    // Radio buttons with one parent normally exclude each other and cannot all be cleared. Here
    // both must be off while the postal code is not wanted, so the handlers below keep them
    // exclusive instead.
    for (QRadioButton* r : {m_zip7, m_zip52}) {
        r->setAutoExclusive(false);
        r->setEnabled(false);
    }
    m_address = box(this, QStringLiteral("住所(&J)"), "chkAddress");
    m_tel = box(this, QStringLiteral("電話番号(&T)"), "chkTel");
    m_fax = box(this, QStringLiteral("FAX番号(&F)"), "chkFax");
    m_other = box(this, QStringLiteral("その他"), "chkOther");
    m_others = new QListWidget(this);
    m_others->setObjectName(QStringLiteral("lstOther"));
    m_others->addItems({QStringLiteral("読み"), QStringLiteral("携帯電話"),
                        QStringLiteral("E-mail"), QStringLiteral("HP URL"),
                        QStringLiteral("国番号"), QStringLiteral("注釈"), QStringLiteral("備考")});
    m_others->setEnabled(false);
    grid->addWidget(name, 0, 0);
    grid->addWidget(m_renmei, 0, 1);
    grid->addWidget(m_company, 1, 0);
    grid->addWidget(m_group, 1, 1);
    grid->addWidget(m_title, 2, 0);
    grid->addWidget(m_address, 2, 1);
    grid->addWidget(m_zip, 3, 0);
    auto* zipKinds = new QVBoxLayout;
    zipKinds->addWidget(m_zip7);
    zipKinds->addWidget(m_zip52);
    grid->addLayout(zipKinds, 3, 1);
    grid->addWidget(m_tel, 4, 0);
    grid->addWidget(m_fax, 4, 1);
    grid->addWidget(m_other, 5, 0);
    grid->addWidget(m_others, 5, 1, 2, 1);
    connect(m_zip, &QCheckBox::toggled, this, &CHeadMakeFrameAddrPage::onZip);
    // clicked comes only from the user, so the setChecked calls in the handlers do not set them
    // off again.
    connect(m_zip7, &QRadioButton::clicked, this, [this] { onZipKind(m_zip7, m_zip52); });
    connect(m_zip52, &QRadioButton::clicked, this, [this] { onZipKind(m_zip52, m_zip7); });
    connect(m_other, &QCheckBox::toggled, m_others, &QWidget::setEnabled);
}

// A tick already made stays visible when the box is disabled, but OnOK does not count it.
void CHeadMakeFrameAddrPage::setJointNames(bool allowed) { m_renmei->setEnabled(allowed); }

// Ticking the postal code preselects 7 digits; clearing it clears both kinds.
void CHeadMakeFrameAddrPage::onZip(bool checked)
{
    m_zip7->setEnabled(checked);
    m_zip52->setEnabled(checked);
    m_zip7->setChecked(checked);
    m_zip52->setChecked(false);
}

// Without auto-exclusion, a click on the button already chosen switches it off; setting it again
// here keeps one kind chosen.
void CHeadMakeFrameAddrPage::onZipKind(QRadioButton* chosen, QRadioButton* other)
{
    chosen->setChecked(m_zip->isChecked());
    other->setChecked(false);
}

// Translates the ticks into flags by fixed position. It only ever sets flags, so a flag from an
// earlier call remains. The postal code sets 5 or 6, never both, and neither when it is not
// ticked.
void CHeadMakeFrameAddrPage::OnOK()
{
    auto set = [this](int flag, bool on) {
        if (on) flags[size_t(flag)] = 1;
    };
    set(0, m_name->isChecked());
    set(1, m_renmei->isEnabled() && m_renmei->isChecked());
    set(2, m_company->isChecked());
    set(3, m_group->isChecked());
    set(4, m_title->isChecked());
    set(5, m_zip->isChecked() && m_zip7->isChecked());
    set(6, m_zip->isChecked() && !m_zip7->isChecked());
    set(7, m_address->isChecked());
    set(8, m_tel->isChecked());
    set(9, m_fax->isChecked());
    // A list can have a current row that is not selected, so both are checked. The seven rows map
    // to flags 10 to 16: row 2, E-mail, sets 12. Flag 17 is therefore the first one free for the
    // name.
    if (m_other->isChecked() && m_others->currentRow() >= 0 && m_others->currentItem() &&
        m_others->currentItem()->isSelected())
        set(10 + m_others->currentRow(), true);
    set(17, findChild<QCheckBox*>(QStringLiteral("chkName"))->isChecked());
}

CHeadMakeFrameSenderPage::CHeadMakeFrameSenderPage(QWidget* parent)
    : CColorPropPage(QStringLiteral("差出人"), parent)
{
    setObjectName(QStringLiteral("CHeadMakeFrameSenderPage"));
    struct Item
    {
        const char* text;
        const char* name;
    };
    // A position in this table is also the flag index, and 18 more is the number handed to the
    // caller: E-mail at 10 becomes 28. Reordering the rows would change what those numbers mean.
    static const Item items[13] = {
        {"氏名", "chkMyPlainName"},   {"連名(&R)", "chkMyRenmei"},  {"会社名(&C)", "chkMyCompany"},
        {"部署名(&G)", "chkMyGroup"}, {"役職名(&K)", "chkMyTitle"}, {"郵便番号(&7桁)", "chkMyZip"},
        {"住所(&J)", "chkMyAddress"}, {"電話番号(&T)", "chkMyTel"}, {"FAX番号(&F)", "chkMyFax"},
        {"携帯電話", "chkMyKeitai"},  {"E-mail", "chkMyEmail"},     {"HP URL", "chkMyUrl"},
        {"氏名(&N)", "chkMyName"},
    };
    auto* column = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("追加する枠を選択してください。（複数選択可）"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    column->addWidget(hint);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    int shown = 0;
    // The name first, as on the addressee page; the plain name box stays hidden.
    for (int i : {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}) {
        m_boxes[size_t(i)] = box(this, QString::fromUtf8(items[i].text), items[i].name);
        if (i == 0) {
            m_boxes[0]->hide();
            continue;
        }
        grid->addWidget(m_boxes[size_t(i)], shown / 2, shown % 2);
        ++shown;
    }
}

void CHeadMakeFrameSenderPage::setJointNames(bool allowed) { m_boxes[1]->setEnabled(allowed); }

// Skipping disabled boxes drops a joint-name tick when joint names are not allowed.
void CHeadMakeFrameSenderPage::OnOK()
{
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i]->isEnabled() && m_boxes[i]->isChecked()) flags[i] = 1;
    // The hidden box is never ticked by the user.
    if (m_boxes[0]->isChecked()) flags[0] = 1;
}

CHeadMakeFrame::CHeadMakeFrame(QWidget* parent)
    : CColorProp(QStringLiteral("住所データ枠の作成"), parent, 0, kSheetColour)
{
    setObjectName(QStringLiteral("CHeadMakeFrame"));
    m_address = new CHeadMakeFrameAddrPage(this);
    m_sender = new CHeadMakeFrameSenderPage(this);
    AddPage(m_address);
    AddPage(m_sender);
}

// Read at each show, not in the constructor, so the property can be set on a finished dialog. If
// it was never set it reads as false and joint names are off.
void CHeadMakeFrame::showEvent(QShowEvent* event)
{
    const bool joint = property("jointNames").toBool();
    m_address->setJointNames(joint);
    m_sender->setJointNames(joint);
    CColorProp::showEvent(event);
}

// Lists the addressee's numbers first, then the sender's, each in rising order. Ticking only the
// two visible name boxes gives 17 and 30.
QVariantList CHeadMakeFrame::entries() const
{
    QVariantList out;
    for (size_t i = 0; i < m_address->flags.size(); ++i)
        if (m_address->flags[i]) out << int(i);
    for (size_t i = 0; i < m_sender->flags.size(); ++i)
        if (m_sender->flags[i]) out << int(18 + i);
    return out;
}

void CHeadMakeFrame::done(int result)
{
    // Both pages decide on OK: the ticks of the page not shown count too.
    if (result == QDialog::Accepted) {
        // Only a page that is not showing is asked to gather its ticks here.
        const int shown = GetActiveIndex();
        if (shown != 0) m_address->OnOK();
        if (shown != 1) m_sender->OnOK();
    }
    // Set before the base call, so the list is already there when the dialog reports that it has
    // finished. It is written on cancel too; the result code tells whether to use it.
    setProperty("entries", entries());
    CColorProp::done(result);
}

void CHeadMakeFrame::OnHelp() { OpenHelpTopic(104); }

CTailMakeFrame::CTailMakeFrame(QWidget* parent)
    : CColorProp(QStringLiteral("住所データ枠の作成"), parent, 0, kSheetColour)
{
    setObjectName(QStringLiteral("CTailMakeFrame"));
    m_sender = new CHeadMakeFrameSenderPage(this);
    AddPage(m_sender);
}

void CTailMakeFrame::showEvent(QShowEvent* event)
{
    // Replaces the title given in the constructor each time the sheet is shown.
    setWindowTitle(QStringLiteral("差出人データ枠の追加"));
    m_sender->setJointNames(property("jointNames").toBool());
    CColorProp::showEvent(event);
}

// Keeps the offset of 18 although there is no addressee page, so a number means the same sender
// item in both sheets.
QVariantList CTailMakeFrame::entries() const
{
    QVariantList out;
    for (size_t i = 0; i < m_sender->flags.size(); ++i)
        if (m_sender->flags[i]) out << int(18 + i);
    return out;
}

// With a single page there is none out of sight to ask, so this only publishes the list before
// closing.
void CTailMakeFrame::done(int result)
{
    setProperty("entries", entries());
    CColorProp::done(result);
}

void CTailMakeFrame::OnHelp() { OpenHelpTopic(106); }

}  // namespace postcardprint
