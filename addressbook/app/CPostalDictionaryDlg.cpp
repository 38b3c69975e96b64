/*
 * Looks up postal codes and hands back one chosen row as a code and an address. Search() fills the
 * table and selects the first hit; every change of selection runs takeSelected(), which copies the
 * row into m_code and m_address as the settings ask and enables OK. accept() finishes the address,
 * reject() empties the results, and the caller reads them once exec() has returned. The settings
 * dialog only reads and writes the stored settings, so the dictionary dialog reads them again
 * after it closes.
 */
#include "addressbook/app/CPostalDictionaryDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "addressbook/app/ShortenedTextDelegate.h"
#include "common/ui/WindowRegistry.h"

namespace addressbook {

CPostalDictionaryDlg::CPostalDictionaryDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPostalDictionaryDlg"));
    setWindowTitle(QStringLiteral("郵便番号辞書"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("郵便番号または、住所を入力して検索ボタンを押してください"), this));
    auto* row = new QHBoxLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtSearch"));
    m_search = new QPushButton(QStringLiteral("検索"), this);
    m_search->setObjectName(QStringLiteral("btnSearch"));
    // No button here is an auto-default one. Otherwise Return in the search box could also press a
    // button, while it is meant to start the search only.
    m_search->setAutoDefault(false);
    row->addWidget(m_text, 1);
    row->addWidget(m_search);
    layout->addLayout(row);
    m_hits = new QTableWidget(0, 3, this);
    m_hits->setObjectName(QStringLiteral("CGridListCtrl"));
    m_hits->setHorizontalHeaderLabels(
        {QStringLiteral("7桁郵便番号"), QStringLiteral("5桁郵便番号"), QStringLiteral("地名")});
    m_hits->setColumnWidth(0, 100);
    m_hits->setColumnWidth(1, 100);
    m_hits->horizontalHeader()->setStretchLastSection(true);
    m_hits->verticalHeader()->hide();
    m_hits->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_hits->setSelectionMode(QAbstractItemView::SingleSelection);
    m_hits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_hits->setMinimumSize(520, 220);
    m_hits->setItemDelegate(new ShortenedTextDelegate(m_hits));
    layout->addWidget(m_hits, 1);
    auto* buttons = new QHBoxLayout;
    auto* more = new QPushButton(QStringLiteral("詳細設定..."), this);
    more->setObjectName(QStringLiteral("btnSettings"));
    more->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setAutoDefault(false);
    // OK stays off until takeSelected() has a row to hand back.
    m_ok->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(more);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(m_search, &QPushButton::clicked, this, &CPostalDictionaryDlg::Search);
    connect(m_text, &QLineEdit::returnPressed, this, &CPostalDictionaryDlg::Search);
    connect(m_ok, &QPushButton::clicked, this, &CPostalDictionaryDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CPostalDictionaryDlg::reject);
    connect(m_hits, &QTableWidget::itemSelectionChanged, this, &CPostalDictionaryDlg::takeSelected);
    connect(m_hits, &QTableWidget::cellDoubleClicked, this, [this] {
        // Takes the row again so that accept() works on the untrimmed address from the table;
        // without a selected row OK is disabled and the double click does nothing.
        takeSelected();
        if (!m_ok->isEnabled()) return;
        accept();
    });
    connect(more, &QPushButton::clicked, this, [this] {
        if (auto* dlg = qobject_cast<QDialog*>(
                common::WindowRegistry::Create(QStringLiteral("CPostalDictSettingsDlg"), this))) {
            dlg->exec();
            delete dlg;
        }
        // Done after a cancel too, which simply reads the old values. takeSelected() then applies
        // the new code length to the row already selected, with no new search.
        ReadSettings();
        takeSelected();
    });
    ReadSettings();
    m_search->setFocus();
}

void CPostalDictionaryDlg::SetSearchText(const QString& text)
{
    m_text->setText(text);
    // With nothing to search for, the table stays as it is and the user starts with the search
    // button.
    if (text.isEmpty()) {
        m_search->setFocus();
        return;
    }
    Search();
}

void CPostalDictionaryDlg::Search()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Old rows go first, and their selection with them, so a hit from the last search cannot
    // remain chosen.
    m_hits->setRowCount(0);
    const std::vector<PostalHit> hits = SearchPostal(m_text->text());
    m_hits->setRowCount(int(hits.size()));
    for (int i = 0; i < int(hits.size()); ++i) {
        const PostalHit& h = hits[size_t(i)];
        m_hits->setItem(i, 0, new QTableWidgetItem(h.code7));
        m_hits->setItem(i, 1, new QTableWidgetItem(h.code5));
        m_hits->setItem(i, 2, new QTableWidgetItem(h.address()));
    }
    QApplication::restoreOverrideCursor();
    if (!hits.empty())
        m_hits->selectRow(0);
    else
        takeSelected();
}

void CPostalDictionaryDlg::takeSelected()
{
    // The selection model is asked for whole rows; with single selection there is at most one.
    const auto rows = m_hits->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        m_ok->setEnabled(false);
        return;
    }
    const int r = rows.first().row();
    const QString code7 = m_hits->item(r, 0)->text();
    const QString code5 = m_hits->item(r, 1)->text();
    // The table carries no 5-digit code for some places: the 7-digit one is kept then.
    m_code = m_settings.codeLength == 5 && !code5.isEmpty() ? code5 : code7;
    m_address = m_hits->item(r, 2)->text();
    m_ok->setEnabled(true);
}

void CPostalDictionaryDlg::accept()
{
    // The prefecture is cut only now, on the way out. m_address holds the full text from the table
    // until then, so a change of the setting in between still takes effect.
    if (m_settings.dropPrefecture) m_address = RemovePrefecture(m_address);
    QDialog::accept();
}

void CPostalDictionaryDlg::reject()
{
    // A cancelled dialog hands back an empty code and address, whatever row was selected before.
    m_hits->setRowCount(0);
    m_code.clear();
    m_address.clear();
    QDialog::reject();
}

// ---------------------------------------------------------------------------------------------

CPostalDictSettingsDlg::CPostalDictSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPostalDictSettingsDlg"));
    setWindowTitle(QStringLiteral("辞書設定"));
    auto* layout = new QVBoxLayout(this);
    auto* codes = new QGroupBox(QStringLiteral("郵便番号"), this);
    auto* cl = new QVBoxLayout(codes);
    m_seven = new QRadioButton(QStringLiteral("７桁郵便番号を住所録へ"), codes);
    m_seven->setObjectName(QStringLiteral("optSeven"));
    m_five = new QRadioButton(QStringLiteral("５桁郵便番号を住所録へ"), codes);
    m_five->setObjectName(QStringLiteral("optFive"));
    cl->addWidget(m_seven);
    cl->addWidget(m_five);
    layout->addWidget(codes);
    auto* address = new QGroupBox(QStringLiteral("住所"), this);
    auto* al = new QVBoxLayout(address);
    m_drop = new QCheckBox(QStringLiteral("都道府県名を除いて住所録へ"), address);
    m_drop->setObjectName(QStringLiteral("chkDropPrefecture"));
    al->addWidget(m_drop);
    layout->addWidget(address);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    // accept is virtual, so OK reaches the override below, which stores the settings; Cancel goes
    // straight to QDialog and stores nothing.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only a length of 7 checks the first button; any other stored value shows as 5 digits.
    const PostalSettings s = ReadDictionarySettings();
    (s.codeLength == 7 ? m_seven : m_five)->setChecked(true);
    m_drop->setChecked(s.dropPrefecture);
}

void CPostalDictSettingsDlg::accept()
{
    PostalSettings s;
    // The two buttons share a parent and exclude each other, so testing one is enough.
    s.codeLength = m_five->isChecked() ? 5 : 7;
    s.dropPrefecture = m_drop->isChecked();
    // Both settings are written together, before the dialog closes, so the dictionary dialog finds
    // them when it reads again.
    WriteDictionarySettings(s);
    QDialog::accept();
}

}  // namespace addressbook
