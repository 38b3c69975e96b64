#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace homeledger {

// "項目の並び替え": which columns the cash-book grid ("出納帳") and the passbook grid ("口座・
// 通帳") show, in which order and how wide, stored per ledger in suitou.ini through the column
// keys that basNarab reads. "OK" stores the layout on screen and calls PosNotify() by name on
// the window given through SetForm; closing otherwise calls it too when a layout was stored on
// choosing the other one. "日付" and "月" always stay shown.
class frmListSet : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QObject* SetForm READ form WRITE SetForm)
public:
    static inline const QString kFormName = QStringLiteral("frmListSet");

    explicit frmListSet(QWidget* parent = nullptr);
    void SetForm(QObject* form) { m_form = form; }
    QObject* form() const { return m_form; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadLayout(int index);
    void storeLayout();
    void onShownClicked();
    // Takes the width box's figure for the shown column chosen; false when it was refused: an
    // empty box is told and gets the column's width back, a text that is no number is told
    // naming the box and stays there.
    bool onWidthLeft();
    void onShow();
    void onHide();
    void onMove(int step);
    void onWidthKey(int step);

    QComboBox* cmb = nullptr;
    QListWidget* List[2] = {};
    QLineEdit* Sizetxt = nullptr;
    QStringList m_columns;  // names by column number (1-based, element 0 empty)
    QString m_layout;
    int m_layoutIndex = -1;
    bool m_layoutStored = false;  // a layout was stored on choosing the other one
    QPointer<QObject> m_form;
};

}  // namespace homeledger
