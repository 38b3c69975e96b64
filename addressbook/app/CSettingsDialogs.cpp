/*
 * Builds three dialogs whose choices reach the rest of the program in two ways. The settings
 * dialog fills its controls from the state behind abk() when it is constructed and writes them
 * back in its own accept(), so Cancel leaves that state as it was. The honorific dialog and the
 * new-book notice store nothing outside themselves: the choice stays in a widget, and the caller
 * asks for it through a getter while the dialog object still exists.
 */
#include "addressbook/app/CSettingsDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "addressbook/data/AddressbookState.h"

namespace addressbook {

// The order of the steps matters: the widgets are built, then loaded from abk(), then enabled or
// disabled, and only then are the signals connected. The values are a snapshot, so a dialog kept
// for later would show, and on OK write back, what the state held at construction.
CAddressbookSettingsDlg::CAddressbookSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CAddressbookSettingsDlg"));
    setWindowTitle(QStringLiteral("住所録の設定"));
    auto* layout = new QVBoxLayout(this);
    auto* confirm = new QGroupBox(QStringLiteral("確認メッセージの有無"), this);
    auto* cl = new QVBoxLayout(confirm);
    m_delete = new QCheckBox(QStringLiteral("レコードの削除"), confirm);
    m_delete->setObjectName(QStringLiteral("chkDeleteMessage"));
    m_overwrite = new QCheckBox(QStringLiteral("レコードの上書き"), confirm);
    m_overwrite->setObjectName(QStringLiteral("chkOverWriteMessage"));
    cl->addWidget(m_delete);
    cl->addWidget(m_overwrite);
    layout->addWidget(confirm);

    // The start-up choice is kept and written back, but the dialog does not show it.
    auto* startup = new QGroupBox(QStringLiteral("起動時"), this);
    startup->setObjectName(QStringLiteral("grpStartup"));
    auto* sl = new QVBoxLayout(startup);
    // Both radio buttons have the group box as their parent, so Qt makes them exclusive: checking
    // one unchecks the other.
    m_last = new QRadioButton(QStringLiteral("前回使用した住所録を開く"), startup);
    m_last->setObjectName(QStringLiteral("optLastBook"));
    m_fixed = new QRadioButton(QStringLiteral("常に指定の住所録を開く"), startup);
    m_fixed->setObjectName(QStringLiteral("optFixedBook"));
    auto* row = new QHBoxLayout;
    m_phoneLabel = new QLabel(QStringLiteral("住所録"), startup);
    m_phoneFile = new QLineEdit(startup);
    m_phoneFile->setObjectName(QStringLiteral("edtPhoneFile"));
    m_browse = new QPushButton(QStringLiteral("参照(&F)..."), startup);
    m_browse->setObjectName(QStringLiteral("btnBrowse"));
    row->addWidget(m_phoneLabel);
    row->addWidget(m_phoneFile, 1);
    row->addWidget(m_browse);
    sl->addWidget(m_last);
    sl->addWidget(m_fixed);
    sl->addLayout(row);
    layout->addWidget(startup);
    // Hiding the group hides its children as well, but their checked state and text remain
    // readable for accept().
    startup->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    // QDialog::accept is virtual, so this connection reaches the override below, which saves the
    // settings before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const AddressbookState& s = abk();
    // Any value but 0 shows as checked, while accept() stores only 0 or 1: a 2 loaded here becomes
    // 1 after OK.
    m_delete->setChecked(s.confirmDelete != 0);
    m_overwrite->setChecked(s.confirmOverwrite != 0);
    (s.loadBook == 0 ? m_last : m_fixed)->setChecked(true);
    m_phoneFile->setText(s.phoneFile);
    // Needed once by hand, because the buttons were set before the signal was connected; with
    // loadBook 0 the file row would otherwise stay enabled.
    enableStartup();
    // One connection serves both buttons, since choosing the other one unchecks m_fixed and so
    // emits toggled too.
    connect(m_fixed, &QRadioButton::toggled, this, &CAddressbookSettingsDlg::enableStartup);
    // chooseFile is looked at on each click, not now, so it can be assigned after construction.
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString path = chooseFile ? chooseFile()
                                        : QFileDialog::getOpenFileName(
                                              this, QString(), QString(),
                                              QStringLiteral("QuillaneVer.6(*.ADB) (*.ADB *.adb)"),
                                              nullptr, QFileDialog::ReadOnly);
        // An empty path means that no file was chosen; the earlier name is kept.
        if (!path.isEmpty()) m_phoneFile->setText(path);
    });
}

void CAddressbookSettingsDlg::enableStartup()
{
    const bool on = m_fixed->isChecked();
    m_browse->setEnabled(on);
    m_phoneFile->setEnabled(on);
    m_phoneLabel->setEnabled(on);
}

// Runs for OK only. The state is updated before the base call closes the dialog, so whoever waits
// for the result already finds the new values in abk().
void CAddressbookSettingsDlg::accept()
{
    AddressbookState& s = abk();
    s.confirmDelete = m_delete->isChecked() ? 1 : 0;
    s.confirmOverwrite = m_overwrite->isChecked() ? 1 : 0;
    s.loadBook = m_fixed->isChecked() ? 1 : 0;
    s.phoneFile = m_phoneFile->text();
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------------

CHonorificDefaultDlg::CHonorificDefaultDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CHonorificDefaultDlg"));
    setWindowTitle(QStringLiteral("敬称の既定値"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("敬称の既定値を選択してください。"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("既定値を"), this));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("cmbHonorific"));
    // The first entry becomes the current one, so 様 is the answer when the user changes nothing.
    for (const char16_t* h : {u"様", u"御中", u"先生", u"殿", u"さん", u"行", u"君", u"ちゃん"})
        m_combo->addItem(QString::fromUtf16(h));
    row->addWidget(m_combo);
    row->addWidget(new QLabel(QStringLiteral("に変換。"), this));
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

// The combo is not editable, so the text is one of the eight entries. It does not depend on how
// the dialog was closed.
QString CHonorificDefaultDlg::honorific() const { return m_combo->currentText(); }

// ---------------------------------------------------------------------------------------------

CNewBookNoticeDlg::CNewBookNoticeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CNewBookNoticeDlg"));
    setWindowTitle(QStringLiteral("メッセージ"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("「Lumora」の「rorov」で住所録を作成すると「Quillane」へ"
                                           "住所録をスムーズに読み込ませることができます。"),
                            this);
    text->setObjectName(QStringLiteral("lblNotice"));
    text->setWordWrap(true);
    layout->addWidget(text);
    m_dontShow = new QCheckBox(QStringLiteral("次回からメッセージを表示させない"), this);
    m_dontShow->setObjectName(QStringLiteral("chkDontShow"));
    layout->addWidget(m_dontShow);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    // As the default button it also answers the Enter key.
    close->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the widget directly, so the dialog must not have been destroyed yet.
bool CNewBookNoticeDlg::dontShowAgain() const { return m_dontShow->isChecked(); }

}  // namespace addressbook
