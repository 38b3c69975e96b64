/*
 * Lets the user edit conversion settings held by the application object, without touching them
 * until asked. The constructor only builds the widgets, so Load has to run before the dialog is
 * shown, and Store has to be called once it was accepted, since OK by itself just ends the dialog.
 * Text is kept as CP932 in the settings and as QString in the widgets, so it is converted in both
 * directions. The two number check boxes drive each other's enabled state through followChecks.
 */
#include "postcardprint/views/COptionDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

namespace {

QComboBox* honorifics(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    // Editable, so that a stored honorific missing from the list can still be shown and typed: on
    // a fixed list setCurrentText ignores a text that matches no item.
    c->setEditable(true);
    for (const char* h : {"様", "殿", "御中", "先生", "さん", "くん", "ちゃん"})
        c->addItem(QString::fromUtf8(h));
    return c;
}

QLineEdit* title(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

COptionDialog::COptionDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("COptionDialog"));
    setWindowTitle(QString::fromUtf8("オプションの設定"));
    auto* layout = new QVBoxLayout(this);
    auto* names = new QFormLayout;
    m_keishou = honorifics(this, "cmbKeishou");
    m_renmeiKeishou = honorifics(this, "cmbRenmeiKeishou");
    names->addRow(QString::fromUtf8("氏名の敬称"), m_keishou);
    names->addRow(QString::fromUtf8("連名の敬称"), m_renmeiKeishou);
    layout->addLayout(names);
    auto* company = new QGroupBox(QString::fromUtf8("会社名の略称"), this);
    auto* companyLine = new QHBoxLayout(company);
    auto* group = new QButtonGroup(this);
    // The position in this array is the value kept in CompanyConvert: 0 for 株式会社, 1 for （株）, 2 for
    // ㈱ and 3 for 変換しない. Load and Store both rely on it, so reordering the texts would change the
    // meaning of settings already stored.
    const char* texts[4] = {"株式会社", "（株）", "㈱", "変換しない"};
    for (int i = 0; i < 4; ++i) {
        m_company[i] = new QRadioButton(QString::fromUtf8(texts[i]), company);
        m_company[i]->setObjectName(QStringLiteral("optCompany%1").arg(i));
        group->addButton(m_company[i], i);
        companyLine->addWidget(m_company[i]);
    }
    layout->addWidget(company);
    m_kumimoji = new QCheckBox(QString::fromUtf8("数字を組文字にする"), this);
    m_kumimoji->setObjectName(QStringLiteral("chkKumimoji"));
    m_decimal = new QCheckBox(QString::fromUtf8("算用数字を漢数字にする"), this);
    m_decimal->setObjectName(QStringLiteral("chkJapaneseDecimal"));
    layout->addWidget(m_kumimoji);
    layout->addWidget(m_decimal);
    auto* titles = new QFormLayout;
    m_tel = title(this, "edtTelTitle");
    m_fax = title(this, "edtFaxTitle");
    m_mail = title(this, "edtMailTitle");
    m_url = title(this, "edtUrlTitle");
    m_keitai = title(this, "edtKeitaiTitle");
    titles->addRow(QStringLiteral("TEL"), m_tel);
    titles->addRow(QStringLiteral("FAX"), m_fax);
    titles->addRow(QStringLiteral("E-mail"), m_mail);
    titles->addRow(QString::fromUtf8("ホームページ"), m_url);
    titles->addRow(QString::fromUtf8("携帯電話"), m_keitai);
    layout->addLayout(titles);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Combined characters and kanji numerals exclude each other.
    connect(m_kumimoji, &QCheckBox::toggled, this, &COptionDialog::followChecks);
    connect(m_decimal, &QCheckBox::toggled, this, &COptionDialog::followChecks);
}

// Each box is enabled only while the other is clear. Ticking 数字を組文字にする greys out the kanji box,
// and clearing it makes the kanji box available again. It changes the enabled state only, never a
// tick.
void COptionDialog::followChecks()
{
    m_decimal->setEnabled(!m_kumimoji->isChecked());
    m_kumimoji->setEnabled(!m_decimal->isChecked());
}

void COptionDialog::Load()
{
    const CLane2App& app = CLane2App::instance();
    using platform::text::fromCp932;
    m_keishou->setCurrentText(fromCp932(app.Keishou));
    m_renmeiKeishou->setCurrentText(fromCp932(app.RenmeiKeishou));
    // A stored value outside the four choices is pulled to the nearest one, so the array index
    // stays valid: -1 selects button 0 and 7 selects button 3.
    m_company[std::clamp(app.CompanyConvert, 0, 3)]->setChecked(true);
    m_kumimoji->setChecked(app.Kumimoji != 0);
    m_decimal->setChecked(app.JapaneseDecimal != 0);
    m_tel->setText(fromCp932(app.TELTTL));
    m_fax->setText(fromCp932(app.FAXTTL));
    m_mail->setText(fromCp932(app.MAILTTL));
    m_url->setText(fromCp932(app.URLTTL));
    m_keitai->setText(fromCp932(app.szKeitaittl));
    // setChecked raises toggled only when the state really changes, so the enabled states are
    // brought in line here whatever the boxes showed before.
    followChecks();
}

// The reverse of Load, field by field; a setting added to one needs its line in the other. It can
// be const because the application object changes and the dialog does not.
void COptionDialog::Store() const
{
    CLane2App& app = CLane2App::instance();
    using platform::text::toCp932;
    app.Keishou = toCp932(m_keishou->currentText());
    app.RenmeiKeishou = toCp932(m_renmeiKeishou->currentText());
    // The buttons exclude each other, so at most one index is written; with none checked,
    // CompanyConvert keeps its earlier value.
    for (int i = 0; i < 4; ++i)
        if (m_company[i]->isChecked()) app.CompanyConvert = i;
    app.Kumimoji = m_kumimoji->isChecked() ? 1 : 0;
    app.JapaneseDecimal = m_decimal->isChecked() ? 1 : 0;
    app.TELTTL = toCp932(m_tel->text());
    app.FAXTTL = toCp932(m_fax->text());
    app.MAILTTL = toCp932(m_mail->text());
    app.URLTTL = toCp932(m_url->text());
    app.szKeitaittl = toCp932(m_keitai->text());
}

}  // namespace postcardprint
