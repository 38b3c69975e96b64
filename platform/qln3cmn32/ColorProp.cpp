/*
 * Runs a modal dialog with one tab per page and passes tab changes and OK on to the page
 * concerned. The page being left is asked through OnKillActive and can refuse; after that the new
 * one gets OnSetActive. m_shown is the page last made active, and m_switching mutes the tab
 * signals that the sheet causes itself. Pages are added before DoModal, which activates the start
 * page and then runs the dialog.
 */
#include "platform/qln3cmn32/ColorProp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace platform::qln3cmn32 {

namespace {

void paint(QWidget* w, QColor colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    // A child widget paints its Window colour only when it fills its own background.
    w->setAutoFillBackground(true);
}

}  // namespace

CColorPropPage::CColorPropPage(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption)
{
}

void CColorPropPage::PressOK()
{
    // Clicking the button takes the same way as the user's press, through onOk; a disabled OK
    // blocks both.
    if (m_sheet && m_sheet->okButton() && m_sheet->okButton()->isEnabled())
        m_sheet->okButton()->click();
}

CColorProp::CColorProp(const QString& caption, QWidget* parent, int startPage, QColor background)
    : QDialog(parent), m_background(background), m_startPage(startPage)
{
    setWindowTitle(caption);
    setModal(true);
    paint(this, background);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabPages"));
    layout->addWidget(m_tabs);
    m_buttons = new QDialogButtonBox(this);
    m_ok = m_buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    QPushButton* cancel =
        m_buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    QPushButton* help = m_buttons->addButton(QStringLiteral("ヘルプ"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("cmdHelp"));
    layout->addWidget(m_buttons);
    connect(m_ok, &QPushButton::clicked, this, &CColorProp::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &CColorProp::onTabChanged);
}

void CColorProp::AddPage(CColorPropPage* page)
{
    page->m_sheet = this;
    paint(page, m_background);
    // The first tab added becomes current and emits currentChanged; the flag holds OnSetActive
    // back until SetActivePage.
    m_switching = true;
    m_tabs->addTab(page, page->caption());
    m_switching = false;
}

void CColorProp::SetActivePage(int index)
{
    if (index >= 0 && index < m_tabs->count()) m_tabs->setCurrentIndex(index);
    // Page 0 is already current after adding, so setCurrentIndex(0) emits nothing and the page is
    // activated here, while m_shown is still -1.
    if (m_shown != m_tabs->currentIndex()) onTabChanged(m_tabs->currentIndex());
}

int CColorProp::GetActiveIndex() const { return m_tabs->currentIndex(); }

CColorPropPage* CColorProp::GetPage(int index) const
{
    return qobject_cast<CColorPropPage*>(m_tabs->widget(index));
}

int CColorProp::GetPageCount() const { return m_tabs->count(); }

void CColorProp::EnableOK(bool enable) { m_ok->setEnabled(enable); }

int CColorProp::DoModal()
{
    SetActivePage(m_startPage);
    return exec();
}

void CColorProp::onOk()
{
    // OnKillActive can veto the closing; OnOK runs after it and before accept(), while the sheet
    // is still open.
    CColorPropPage* page = GetPage(GetActiveIndex());
    if (page && !page->OnKillActive()) return;
    if (page) page->OnOK();
    accept();
}

void CColorProp::onTabChanged(int index)
{
    if (m_switching || index == m_shown) return;
    if (CColorPropPage* old = GetPage(m_shown); old && !old->OnKillActive()) {
        // The page keeps the sheet on it.
        m_switching = true;
        // The tab has already changed when the signal arrives, so it is set back; without the flag
        // this would enter onTabChanged again.
        m_tabs->setCurrentIndex(m_shown);
        m_switching = false;
        return;
    }
    m_shown = index;
    if (CColorPropPage* page = GetPage(index)) page->OnSetActive();
}

CColorDlg::CColorDlg(QColor colour, QWidget* dialog) : QObject(dialog)
{
    if (!dialog) return;
    paint(dialog, colour);
    // Labels are painted one by one, and those added to the dialog later keep their own colour.
    for (QLabel* label : dialog->findChildren<QLabel*>()) paint(label, colour);
}

}  // namespace platform::qln3cmn32
