#pragma once

#include <QDialog>
#include <vector>

#include "lifeplanner/plan/basLifeKazoku.h"

class QListWidget;
class QPushButton;

namespace platform::flexgrid {
class FlexGrid;
}
namespace platform::familyctl {
class ComFamily;
}

namespace lifeplanner {

// "ライフプラン設定": the plans and the persons of one plan. The user types or changes the
// persons in the grid and registers them; a new person gets the default education stickers.
// While it is open the application's modal flag is set, so the design sheet does not close.
class frmLifeKazoku : public QDialog
{
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("frmLifeKazoku");

    explicit frmLifeKazoku(QWidget* parent = nullptr);
    ~frmLifeKazoku() override;

    // The plan to show when the window opens; 0 a new plan.
    void setProCode(int32_t code);

    // The buttons: 0 閉じる, 1 登録, 2 １行削除, 3 削除, 4 画面クリア.
    void cmdEdit_Click(int index);
    void SubKazokuListSet();
    void SubKazokuGridClear();
    // The grid's rows as typed, the main person first.
    std::vector<basLifeKazoku::KazokuRow> gridRows() const;
    bool FncKazokuEntry();
    // "１行削除" on the grid's row, "削除" of the plan shown: true after a stored person or plan
    // was deleted.
    bool FncKazokuRowDelete(int row);
    bool FncKazokuAllDelete();
    // Escape closes the window as its close box does.
    void reject() override;

    // The family registry's window ("Lumoraの家族参照"), opened beside this window.
    void cmdOrbKazoku_Click();
    // Its reports: a member picked fills the current row; a member added fills the first row
    // without a name (kind 1); a member changed (kind 2) changes its row and every linked person;
    // the window closed (result 2 after changes) records its place and follows the registry.
    void EvtComFamily_MemberPicked(int32_t kazokuCd, const QString& name, int16_t sexFlg,
                                   int32_t birthDate);
    void EvtComFamily_MemberChanged(quint8 kind, int32_t kazokuCd, const QString& name,
                                    int32_t birthDate, quint8 sexFlg);
    void EvtComFamily_WindowClosed(quint8 result, float left, float top);

Q_SIGNALS:
    // 0 the plan was deleted, 1 registered, 2 closed, 3 a member deleted, 4 the family registry
    // changed a member: with the plan's code and name.
    void CmdClick(int16_t message, int32_t code, const QString& name);
    void CmdCancel(int16_t state);
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubKazokuGridSet();
    void lstKazokuClick();
    void beforeEdit(int row, int col, bool& cancel);
    void afterEdit(int row, int col);
    bool familyEmpty() const;
    void emptyRow(int row);
    void fillMemberRow(int row, int32_t kazokuCd, const QString& name, int16_t sexFlg,
                       int32_t birthDate);

    QListWidget* m_lstKazoku = nullptr;
    platform::flexgrid::FlexGrid* m_grdKazoku = nullptr;
    QPushButton* m_cmdEdit[5] = {};
    QPushButton* m_cmdOrbKazoku = nullptr;
    platform::familyctl::ComFamily* m_comFamily = nullptr;  // ComFamily1
    int32_t m_code = 0;
    QString m_name;
    bool m_closingByProgram = false;
    bool m_unloaded = false;
    bool m_endFlg = false;  // the user confirmed ending the application
};

}  // namespace lifeplanner
