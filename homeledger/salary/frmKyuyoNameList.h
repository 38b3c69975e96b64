#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "homeledger/salary/KyuyoMaster.h"

class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {

class frmKyuyoNavi1;
class frmKyuyoNavi2;
class frmKyuyoNavi3;
class frmKyuyoSet;

// "給与明細一覧表": the definitions of the open ledger; 追加 runs the set-up wizard (this window
// drives its pages), 編集 opens the settings window, 削除 deletes a definition that was never
// posted. While open it is the modal window of the application. Set ProWizardStartFlg to 1 to
// run the wizard at once with the list hidden until the wizard ends.
class frmKyuyoNameList : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int ProKyuyoNmRow READ ProKyuyoNmRow WRITE setProKyuyoNmRow)
    Q_PROPERTY(int ProWizardStartFlg READ ProWizardStartFlg WRITE setProWizardStartFlg)

public:
    explicit frmKyuyoNameList(QWidget* parent = nullptr);
    ~frmKyuyoNameList() override;

    int ProKyuyoNmRow() const { return m_startRow; }
    void setProKyuyoNmRow(int row);
    int ProWizardStartFlg() const { return m_wizardStart; }
    void setProWizardStartFlg(int flag);

    // Deletes the definition and its two income items in one transaction; false on a failure.
    bool FncKyuyoDelete(int16_t kyuyoCd, const QString& name);

    // The wizard's pages while loaded (for the pages' owner and for tests).
    frmKyuyoNavi1* Navi1() const { return m_navi1; }
    frmKyuyoNavi2* Navi2() const { return m_navi2; }
    frmKyuyoNavi3* Navi3() const { return m_navi3; }
    frmKyuyoSet* Navi4() const { return m_navi4; }

Q_SIGNALS:
    // The code of the chosen row, of row 1 when none is chosen, 0 when the list is empty.
    void ULoadForm(int kyuyoCd);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    void SubKyuyoNmLoad();
    void markRow();
    void editClicked(int index);
    void deleteDefinition();
    void SubWizardStart();
    void SubWizardClose();
    void SubWizardCancel();
    void wizardDefinition(int kyuyoCd, const QString& name, int bankCd);
    void showPage(QWidget* page);
    void navi1Hidden(int mode, int kyuyoCd, const QString& name, int bankCd);
    void navi2Hidden(int mode);
    void navi3Hidden(int mode);
    void navi4Hidden(int mode, int kyuyoCd, const QString& name, int bankCd);
    void SubWizardFinish();

    platform::flexgrid::FlexGrid* grdKyuyoNm = nullptr;
    QPushButton* cmdEdit[3] = {};
    QPushButton* cmdClose = nullptr;
    std::vector<int16_t> m_codes;  // row i's code at index i - 1
    int m_startRow = 0;
    int m_wizardStart = 0;
    bool m_loaded = false;
    bool m_unloaded = false;
    int16_t m_wizCd = 0;
    QString m_wizNm;
    int16_t m_wizBank = 0;
    salary::KyuyoHimokuTbl m_table;
    QPointer<frmKyuyoNavi1> m_navi1;
    QPointer<frmKyuyoNavi2> m_navi2;
    QPointer<frmKyuyoNavi3> m_navi3;
    QPointer<frmKyuyoSet> m_navi4;
    QPointer<frmKyuyoSet> m_set;
    // The pages' owner: the list, or the main window at the first start.
    QPointer<QWidget> m_pageOwner;
};

}  // namespace homeledger
