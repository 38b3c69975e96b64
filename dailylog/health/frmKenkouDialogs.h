#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace platform::flexgrid {
class FlexGrid;
}

// The small windows of the health view: the settings menu, the navigator's weight class, the
// guide values, the calorie consumption table and the list of stored checks. Each sets the
// modal-busy flag while it is open, so the view refuses to close meanwhile.
namespace dailylog::health {

class frmKenkou;

// "健康-設定": leads to the guide values and the navigator setting.
class frmKset : public QDialog
{
    Q_OBJECT
public:
    frmKset(const QString& name, int32_t kenkouSeqCd, QWidget* parent = nullptr);
};

// "ダイエットナビ設定": the weight class of the current person (DNaviWeight).
class frmSetDiet : public QDialog
{
    Q_OBJECT
public:
    explicit frmSetDiet(QWidget* parent = nullptr);
    ~frmSetDiet() override;

private:
    QComboBox* cboWeight = nullptr;
};

// "健康のめやす設定": the six guide values of one person. A value above its box's limit is
// told and replaced by the limit.
class frmMeyas : public QDialog
{
    Q_OBJECT
public:
    explicit frmMeyas(QWidget* parent = nullptr);
    ~frmMeyas() override;
    void ProKenkouNm(const QString& name);
    void ProKenkouSeqCd(int32_t code);

private:
    void onChanged(int index);
    void onOk();
    std::array<QLineEdit*, 7> text{};  // 1-6
    QCheckBox* Chk = nullptr;
    int32_t m_seq = 0;
    bool m_loading = false;
};

// "カロリー消費一覧表": the exercises of "Dnavi.mdb" for one sex and weight class.
class frmDnaviSub : public QDialog
{
    Q_OBJECT
public:
    explicit frmDnaviSub(QWidget* parent = nullptr);
    void ProSetSex(int16_t sex);
    void ProSetWeight(int16_t weight);
    static QString FncTitle(int16_t weight, int16_t sex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SubListDisp();
    std::array<platform::flexgrid::FlexGrid*, 3> grdList{};
    QLabel* lblTitle = nullptr;
    int16_t m_sex = 0;
    int16_t m_weight = 55;
};

// "健康診断の記録": every stored check by date; a choice shows it on the view's card.
class sindan_l_frm : public QDialog
{
    Q_OBJECT
public:
    explicit sindan_l_frm(QWidget* parent = nullptr);
    ~sindan_l_frm() override;
    // Escape closes the list as "閉じる" does, so it keeps its place and leaves the open list.
    void reject() override
    {
        if (m_closing)
            QDialog::reject();
        else
            close();
    }

protected:
    // The window keeps its place, and closes as soon as the user turns to another window.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onChosen();
    bool m_wasActive = false;
    bool m_closing = false;
    QListWidget* List = nullptr;
};

}  // namespace dailylog::health
