#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/data/basIOStart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTemporaryDir;

namespace homeledger {

// "データの初期化": discards one data year's cash book, or every year and the master data (the
// ledger then starts again from the templates with a chosen item set), and separately replaces
// the packaging kinds with the template's. Shown modal after SetForm. The ledger's databases
// stay closed while it is open. A reset is all or nothing: the files it removes are kept aside
// until it has finished and put back when any step fails, and the failure is reported.
class frmDatInit : public QDialog, public KakeiModalWindow
{
    Q_OBJECT

public:
    explicit frmDatInit(QWidget* parent = nullptr);
    ~frmDatInit() override;
    // The cash book, whose lists are reloaded afterwards (a SetupOpener).
    void SetForm(QWidget* frm) override { m_opener = frm; }

    // The item sets: caption, table number, whether the environmental data go with it.
    struct ItemSet
    {
        const char* caption;
        int table;
        bool kankyou;
    };
    static const std::array<ItemSet, 9> kItemSets;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void unload();
    void onOpt();
    void onItemSet(int index);
    void onDataInit();
    bool runInit(bool all, const QString& chosenYear, const QStringList& names, QString* why);
    bool loadItemSet(QString* why);
    bool writeStart(const QString& yearFile, QString* why);
    void onUseEcoData();
    void fillYears();
    void reopenForOpener(bool redraw, uint8_t mode);

    QLabel* lbl0 = nullptr;
    std::array<QRadioButton*, 2> Opt{};
    QComboBox* cmbNen = nullptr;
    std::array<QRadioButton*, 9> optHimoku{};
    QCheckBox* chkKankyou = nullptr;
    QLabel* P = nullptr;
    QPushButton* cmdDataInit = nullptr;
    QPushButton* cmdUseEcoData = nullptr;
    QPushButton* cmdClose = nullptr;

    QPointer<QWidget> m_opener;
    int m_itemSet = 0;
    StartRecord m_start;
    bool m_unloaded = false;
};

}  // namespace homeledger
