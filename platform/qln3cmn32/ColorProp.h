#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QWidget>

class QTabWidget;
class QPushButton;
class QDialogButtonBox;

// The tabbed sheets of the postcard product: a dialog with one tab per page, painted in the
// sheet's colour, whose OK leaves the decision to the page shown last.
namespace platform::qln3cmn32 {

class CColorProp;

// One page of a sheet. A page is told when it becomes the shown one and when the sheet closes
// with OK while it is shown.
class CColorPropPage : public QWidget
{
    Q_OBJECT

public:
    explicit CColorPropPage(const QString& caption, QWidget* parent = nullptr);
    QString caption() const { return m_caption; }
    CColorProp* sheet() const { return m_sheet; }

    // The page becomes the shown one.
    virtual void OnSetActive() {}
    // The page stops being shown (another tab, or OK); false keeps it shown and the sheet open.
    virtual bool OnKillActive() { return true; }
    // OK was pressed while the page was shown.
    virtual void OnOK() {}
    // A double click on a choice of the page may press the sheet's OK.
    void PressOK();

private:
    friend class CColorProp;
    QString m_caption;
    CColorProp* m_sheet = nullptr;
};

class CColorProp : public QDialog
{
    Q_OBJECT

public:
    CColorProp(const QString& caption, QWidget* parent, int startPage, QColor background);
    void AddPage(CColorPropPage* page);
    void SetActivePage(int index);
    int GetActiveIndex() const;
    CColorPropPage* GetPage(int index) const;
    int GetPageCount() const;
    QColor background() const { return m_background; }
    // Enables or disables the OK button.
    void EnableOK(bool enable);
    QPushButton* okButton() const { return m_ok; }
    // Shows the sheet modally at its start page; QDialog::Accepted after OK.
    int DoModal();

protected:
    QTabWidget* tabs() const { return m_tabs; }
    // Help of the sheet; nothing unless a sheet offers it.
    virtual void OnHelp() {}

private:
    void onOk();
    void onTabChanged(int index);

    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_ok = nullptr;
    QColor m_background;
    int m_startPage = 0;
    int m_shown = -1;
    bool m_switching = false;
};

// Paints a dialog (the common file dialogs of the postcard program) and its labels in one
// colour while it lives; made a child of the dialog, it goes with it.
class CColorDlg : public QObject
{
    Q_OBJECT

public:
    CColorDlg(QColor colour, QWidget* dialog);
};

}  // namespace platform::qln3cmn32
