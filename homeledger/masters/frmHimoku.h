#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

#include "homeledger/app/cTani.h"
#include "homeledger/data/basIOHimoku.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace homeledger {

// "費目一覧": the items of one type as a tree of three levels under the root "費目". As a picker
// (hensyu 0) a click on an item's text tells the item broadcast CHimoku (code 0) and hides the
// window; as the editor (hensyu 1) it registers, renames, moves, hides, orders, deletes and
// prints items; as a viewer (hensyu 2) it only shows them. Every change goes to table 費目 at
// once, and a change of several rows is written whole or not at all.
class frmHimoku : public QDialog, public TaniSubscriber
{
    Q_OBJECT
    Q_PROPERTY(int hensyu READ hensyu WRITE setHensyu)
    Q_PROPERTY(int uMode READ uMode WRITE setUMode)
    Q_PROPERTY(int ProPrintModal READ printModal WRITE setPrintModal)
    Q_PROPERTY(int ProDialogMode READ dialogMode WRITE setDialogMode)
    Q_PROPERTY(QObject* SetForm READ callForm WRITE SetForm)

public:
    explicit frmHimoku(QWidget* parent = nullptr);
    ~frmHimoku() override;

    QString Keyget() const override { return objectName(); }
    int hensyu() const { return mHensyu; }
    void setHensyu(int value);
    int uMode() const { return mUMode; }
    void setUMode(int value) { mUMode = int16_t(value); }
    int printModal() const { return mPrintModal; }
    void setPrintModal(int value) { mPrintModal = int16_t(value); }
    int dialogMode() const { return mDialogMode; }
    void setDialogMode(int value) { mDialogMode = uint8_t(value); }
    QObject* callForm() const { return mCallForm.data(); }
    void SetForm(QObject* form);
    // The windows the unit and packaging editors opened from here must tell as well; callers
    // that know this window only by its form name hand them over by name.
    Q_INVOKABLE void SetFormTaniRet(QWidget* form) { mTaniRetForm = form; }
    Q_INVOKABLE void SetFormPackRet(QWidget* form) { mPackRetForm = form; }

    // Opens ready to register a typed name that is not an item yet.
    Q_INVOKABLE void SubHimokuDirectAdd(const QString& pHimokuNm);
    // Shows the type and takes over the caller's open nodes and selection by node index.
    Q_INVOKABLE void SubSetTreTekiyou(QTreeWidget* pTreTekiyou, int pOptIdx);

    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override;
    void PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo);
    // Called back by the print dialog by name: draws the list; 1 when nothing was printed.
    Q_INVOKABLE int PRStart(int option);

    QTreeWidget* tree() const { return treTekiyou; }
    int16_t himokuType() const { return mHimokuType; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class HimokuLabelDelegate;

    void buildControls();
    void loadWindow();
    void unloadWindow();
    void SubModeDisp();
    void SubSortLayout(uint8_t value);
    void optClick(int16_t index);
    int16_t SubMakeTree(int16_t level, QTreeWidgetItem* parent, int16_t depth);
    void onExpand(QTreeWidgetItem* node);
    void onCollapse(QTreeWidgetItem* node);
    void nodeClick(QTreeWidgetItem* node, bool byUser);
    void SubHitTest(QTreeWidgetItem* node, const QPoint& pos);
    void SubNodeImage(QTreeWidgetItem* node, int action);
    void setImages(QTreeWidgetItem* node, int image, int expandedImage);
    void refreshIcon(QTreeWidgetItem* node);
    int imageOf(QTreeWidgetItem* node) const;
    bool FncNodeDisp(QTreeWidgetItem* node) const;
    QString keyOf(const QTreeWidgetItem* node) const;
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             int image, int expandedImage);
    QTreeWidgetItem* findKey(const QString& key) const;
    void selectNode(QTreeWidgetItem* node);
    QString pathLabel(QTreeWidgetItem* node) const;
    void SubSiblingList(QTreeWidgetItem* node);
    void SubEditClear();
    void SubEditBtn(bool enabled, int16_t kind);
    void SubItemDisp(QTreeWidgetItem* node);
    void SubEditToRec(HimokuRecord& rec) const;
    void setHideCaptions(QTreeWidgetItem* node);
    bool isNewNode(const QTreeWidgetItem* node) const;
    void SubNewNodeDel(QTreeWidgetItem* keep);
    void removeNode(QTreeWidgetItem* node, bool reclick);
    bool FncFelicaHmkCheck(uint8_t type, int32_t code) const;
    static bool FncKyuyoNode(int16_t mode, const QString& key);
    void broadcast(int16_t syori, const QString& message, int16_t type, int32_t c0, int32_t c1,
                   int32_t c2, const QString& tani, int16_t pack, int16_t pull);
    int16_t say(const QString& text, int32_t buttons = 0);

    // Edit actions.
    void editNewClick(int16_t index);
    void cmdEditClick();
    bool FncHimokuAdd(uint8_t type, int16_t level, const std::array<int32_t, 3>& codes);
    bool FncHimokuReplace(uint8_t type, const std::array<int32_t, 3>& codes);
    void SubNewItem();
    void labelEdited(QTreeWidgetItem* node, const QString& newText);
    void labelCancelled(QTreeWidgetItem* node);
    void startLabelEdit(QTreeWidgetItem* node);
    void SubIdou();
    void SubIdouEnd(int image);
    void FncHimokuIdouDisp(QTreeWidgetItem* target, QTreeWidgetItem* moved);
    void SubHideChange();
    void SubSortMode();
    void cmdSortClick(int16_t index);
    void SubHimokuDel();
    void btnPrintClick();
    void cboTaniClick(int index);
    void cboPackClick(int index);
    void fillPackCombo();
    void txtTekiyouChanged(const QString& text);

    QWidget* Picture1 = nullptr;
    std::array<QRadioButton*, 3> Opt{};
    QPushButton* cmdCloseTree = nullptr;
    QTreeWidget* treTekiyou = nullptr;
    QListWidget* lstHimokuNm = nullptr;
    QGroupBox* fra0 = nullptr;
    std::array<QPushButton*, 3> cmdSort{};
    std::array<QPushButton*, 5> cmdEditNew{};
    QGroupBox* fraEdit = nullptr;
    QLabel* lblTekiyou = nullptr;
    QLineEdit* txtTekiyou = nullptr;
    QLineEdit* txtYomi = nullptr;
    QLineEdit* txtPullDays = nullptr;
    QScrollBar* scrPullDays = nullptr;
    QComboBox* cboPack = nullptr;
    QComboBox* cboTani = nullptr;
    QPushButton* cmdEdit0 = nullptr;
    QLabel* lblMsg0 = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* Btn0 = nullptr;
    QPushButton* Btn2 = nullptr;
    QMenu* mnuEdit = nullptr;
    std::array<QAction*, 6> mnuEditItem{};

    int16_t mHimokuType = -1;
    int16_t mHensyu = 0;
    uint8_t mEditFlg = 0;
    uint8_t mSortFlg = 0;
    QTreeWidgetItem* mNode = nullptr;
    HimokuRecord mHimokuRec;
    int16_t mNodeClickFlg = 0;
    int16_t mMenuFlg = 0;
    int16_t mIconHitFlg = 0;
    int16_t mLoadFlg = 0;
    QPointer<QObject> mCallForm;
    QPointer<QWidget> mTaniRetForm;
    QPointer<QWidget> mPackRetForm;
    uint8_t mDialogMode = 0;
    int16_t mPrintModal = 0;
    int16_t mUMode = 0;
    uint8_t mDirectAddFlg = 0;
    int16_t mNewNodeCnt = 0;
    int16_t mInOpt = 0;
    int16_t mYomiSkipFlg = 0;
    int mIdouImage = 0;
    QTreeWidgetItem* mIdouNode = nullptr;
    QPointer<QWidget> mfrmPrSelect;
    int TaniIdxPrev = -1;
    int PackIdxPrev = -1;
    QString mLabelReading;
    QPoint mPressPos;
    bool mLoaded = false;
    bool mUnloaded = false;
};

}  // namespace homeledger
