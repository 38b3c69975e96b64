#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "common/cards/frmPrint.h"
#include "organizer/app/SeiriWindows.h"
#include "organizer/records/KirokuLayouts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace common {
class clsPrint;
}

namespace common::cards {
class LeadImage;
class frmPhoto;
class frmSyurui;
}  // namespace common::cards

namespace platform::flexgrid {
class FlexGrid;
}

namespace platform::familyctl {
class ComFamily;
}

namespace organizer::records {

class frmGolfScore;
class frmKamoku;

// The card window of the records box: one card of the kind in view (golf rounds with their
// score sheet, leisure, gourmet, grades with their subject rows, home pages, free records, the
// four added lists) in one pool of controls laid out per kind, kept in step with the list by
// the card services.
class frmKiroku : public CardWindowBase, public common::cards::PrintOwner
{
    Q_OBJECT

public:
    explicit frmKiroku(QWidget* parent = nullptr);
    ~frmKiroku() override;

    QString Keyget() const override { return m_unloaded ? QString() : objectName(); }
    bool CardNotify(int16_t shori, QString& no) override;
    void PROSelelct(int16_t tab) override;
    bool FncPrStart(int16_t pShoriNo) override;

    // The commands of the tool icons and the menus.
    void SubMenuPrint();
    void SubMenuList();
    void SubMenuMemo();
    void SubPictureImport();
    void SubGolfScoreShow();
    void SubKamokuShow();
    // "<<編集>>" of choice combo index: the pick-list editor of its list.
    void SubEditChoices(int index);
    // The picture dialog's answer: a changed path marks the picture changed and is shown.
    void EvtPhoto_PhotoUnload(bool changed, const QString& path);
    // The subject pattern handed over: subjects 1-23 into the subject column.
    void EvtfrmKamoku_KamokuCopy(const std::array<QString, 24>& subjects);
    // 1 copies the stored score rows into the score sheet's working rows, 2 the working rows
    // back into the stored rows, keyed to the card in view.
    static void SubGolfScoreCopy(int16_t mode);

    frmGolfScore* golfScore() const;
    frmKamoku* kamoku() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPool();
    void buildGrid();
    void buildTools();
    void buildMenus();
    void SubCardLayout(int16_t kind, bool show);
    void SubKindComboSet();
    void SubSetSeisekiGrid();
    void SubFirstFocus() override;
    int64_t recordNumber(int16_t kind, const QString& column) const override;
    void SubCardCls();
    void SubCardDisp();
    void SubCardGet();
    void SubCardChk();
    void markChanged();
    void updateGolfTotal();
    QString tabTitle() const;
    void unload();

    QComboBox* m_reki = nullptr;
    QLineEdit* m_nen = nullptr;
    QLineEdit* m_tuki = nullptr;
    QLineEdit* m_hi = nullptr;
    // The captions "年", "月" and "日" behind the three date boxes.
    std::array<QLabel*, 3> m_dateUnits{};
    QString OldRekiNm;
    QLabel* lblGolfTotalScore = nullptr;
    QLabel* lblHukidasi = nullptr;
    QLabel* lblSubTabNm = nullptr;
    platform::flexgrid::FlexGrid* grdSeiseki = nullptr;
    QPushButton* cmdKamoku = nullptr;
    common::cards::LeadImage* ImgPhoto = nullptr;
    platform::familyctl::ComFamily* ComFamily = nullptr;
    QMenuBar* m_menu = nullptr;
    QPointer<common::cards::frmPhoto> EvtPhoto;
    QPointer<common::cards::frmSyurui> EvtFrmSyurui;
    QPointer<frmGolfScore> m_golfScore;
    QPointer<frmKamoku> m_kamoku;
    QPointer<common::cards::frmPrint> m_printDialog;
    std::unique_ptr<common::clsPrint> m_print;
    int16_t m_tab = -1;
    int16_t m_filling = 0;
    bool m_unloaded = false;
};

}  // namespace organizer::records
