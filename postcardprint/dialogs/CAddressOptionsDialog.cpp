/*
 * Builds the address option form in code and moves its values between the public members and the
 * widgets. exec copies the members into the controls before the dialog runs, and accept copies the
 * controls back before it closes. Cancel has no such step, so the members then keep what the
 * caller put there. The members are the lasting state, and the widgets hold just the edit in
 * progress.
 */
#include "postcardprint/dialogs/CAddressOptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "postcardprint/dialogs/CImeEdit.h"

namespace postcardprint {

namespace {

// The honorifics offered beside 氏名 and 連名; the empty one prints none.
void fillHonorifics(QComboBox* combo, const char* name)
{
    // The box is editable, so an honorific outside the list can be typed. NoInsert keeps typed
    // text from being added to the list, and it is still returned by currentText.
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const char* h : {"様", "御中", "先生", "殿", "さん", "ちゃん", "行", "君", ""})
        combo->addItem(QString::fromUtf8(h));
}

QLineEdit* titleEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

CAddressOptionsDialog::CAddressOptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CAddressOptionsDialog"));
    setWindowTitle(QString::fromUtf8("オプションの設定"));
    auto* layout = new QVBoxLayout(this);

    auto* company = new QGroupBox(QString::fromUtf8("会社名"), this);
    auto* companyRow = new QHBoxLayout(company);
    // The group makes the four forms exclusive. The index in forms is the value stored in
    // m_companyForm, so reordering the texts changes what saved values mean.
    m_companyGroup = new QButtonGroup(this);
    const char* forms[4] = {"株式会社", "（株）", "㈱", "変換しない"};
    for (int i = 0; i < 4; ++i) {
        m_company[i] = new QRadioButton(QString::fromUtf8(forms[i]), company);
        m_company[i]->setObjectName(QStringLiteral("optCompany%1").arg(i));
        m_companyGroup->addButton(m_company[i], i);
        companyRow->addWidget(m_company[i]);
    }
    layout->addWidget(company);

    auto* honorifics = new QGroupBox(QString::fromUtf8("敬称"), this);
    auto* honorificForm = new QFormLayout(honorifics);
    m_name = new CImeComboBox(honorifics);
    fillHonorifics(m_name, "cmbKeishou");
    m_joint = new QComboBox(honorifics);
    fillHonorifics(m_joint, "cmbRenmeiKeishou");
    honorificForm->addRow(QString::fromUtf8("氏名"), m_name);
    honorificForm->addRow(QString::fromUtf8("連名"), m_joint);
    layout->addWidget(honorifics);

    m_kanji = new QCheckBox(QString::fromUtf8("アラビア数字→漢数字"), this);
    m_kanji->setObjectName(QStringLiteral("chkJapaneseDecimal"));
    m_combined = new QCheckBox(QString::fromUtf8("数字を組文字にする"), this);
    m_combined->setObjectName(QStringLiteral("chkKumimoji"));
    layout->addWidget(m_kanji);
    layout->addWidget(m_combined);

    auto* titles = new QGroupBox(QString::fromUtf8("タイトル"), this);
    auto* titleForm = new QFormLayout(titles);
    m_tel = titleEdit(titles, "edtTelTitle");
    m_fax = titleEdit(titles, "edtFaxTitle");
    m_mobile = titleEdit(titles, "edtKeitaiTitle");
    m_mail = titleEdit(titles, "edtMailTitle");
    m_url = titleEdit(titles, "edtUrlTitle");
    titleForm->addRow(QStringLiteral("TEL"), m_tel);
    titleForm->addRow(QStringLiteral("FAX"), m_fax);
    titleForm->addRow(QString::fromUtf8("携帯電話"), m_mobile);
    titleForm->addRow(QStringLiteral("E-mail"), m_mail);
    titleForm->addRow(QStringLiteral("HP URL"), m_url);
    layout->addWidget(titles);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
    layout->addWidget(buttons);
    // The pointers name QDialog's slots, but accept is virtual, so OK reaches the override below
    // and fromControls runs first.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The two numeral choices are never both on: checking one greys the other out.
    connect(m_kanji, &QCheckBox::clicked, this,
            [this] { m_combined->setEnabled(!m_kanji->isChecked()); });
    // clicked comes from the user's click and not from setChecked, so toControls has to set the
    // enabled states itself.
    connect(m_combined, &QCheckBox::clicked, this,
            [this] { m_kanji->setEnabled(!m_combined->isChecked()); });
}

// The controls are filled here and not in the constructor, so a reused dialog shows the current
// members and drops what a cancelled run left behind. Showing the dialog by another way than exec
// or DoModal would skip this.
int CAddressOptionsDialog::exec()
{
    toControls();
    return QDialog::exec();
}

void CAddressOptionsDialog::toControls()
{
    // No form chosen leaves every button clear.
    m_companyGroup->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, hence the switch around this loop.
    // With button 2 checked from an earlier run and m_companyForm now -1, no index matches and
    // button 2 is cleared.
    for (int i = 0; i < 4; ++i) m_company[i]->setChecked(i == m_companyForm);
    m_companyGroup->setExclusive(true);
    // On an editable box this also shows a text that is not in the list.
    m_name->setCurrentText(m_nameHonorific);
    m_joint->setCurrentText(m_jointHonorific);
    m_kanji->setChecked(m_kanjiNumerals != 0);
    m_combined->setChecked(m_combinedNumerals != 0);
    // An earlier run may have left one box greyed, so both are enabled before the choice is
    // applied.
    m_kanji->setEnabled(true);
    m_combined->setEnabled(true);
    if (m_kanjiNumerals != 0)
        m_combined->setEnabled(false);
    else if (m_combinedNumerals != 0)
        m_kanji->setEnabled(false);
    m_tel->setText(m_telTitle);
    m_fax->setText(m_faxTitle);
    m_mobile->setText(m_mobileTitle);
    m_mail->setText(m_mailTitle);
    m_url->setText(m_urlTitle);
}

void CAddressOptionsDialog::fromControls()
{
    // The value stays -1 if no button is checked. Otherwise the checked index is taken, at most
    // one because the group is exclusive.
    m_companyForm = -1;
    for (int i = 0; i < 4; ++i)
        if (m_company[i]->isChecked()) m_companyForm = i;
    m_nameHonorific = m_name->currentText();
    m_jointHonorific = m_joint->currentText();
    // Any nonzero value checks the box on the way in, but what comes back is 1 or 0.
    m_kanjiNumerals = m_kanji->isChecked() ? 1 : 0;
    m_combinedNumerals = m_combined->isChecked() ? 1 : 0;
    m_telTitle = m_tel->text();
    m_faxTitle = m_fax->text();
    m_mobileTitle = m_mobile->text();
    m_mailTitle = m_mail->text();
    m_urlTitle = m_url->text();
}

// The members are updated before the base class closes the dialog, so code that runs on the
// accepted signal or after exec already sees the new values.
void CAddressOptionsDialog::accept()
{
    fromControls();
    QDialog::accept();
}

}  // namespace postcardprint
