#pragma once

#include <QDialog>
#include <QPointer>

#include "homeledger/entryaids/EntryAidWindows.h"

class QPushButton;

namespace homeledger {

// The cash book's settings hub "設定": one button per setting window, each opened by its form
// name. Modal windows are waited for; while a modeless one (items, accounts, automatic
// entries, remark phrases, initial settings) is open the hub is disabled until it closes.
// ULoadForm tells the owner that the hub closed; SyokiSet that the initial settings closed.
class frmSuitouSet : public SuitouSetWindow
{
    Q_OBJECT
public:
    explicit frmSuitouSet(QWidget* parent = nullptr);
    void SetForm(QWidget* form) override { m_owner = form; }
    QString Keyget() const { return QString(); }
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onButton(int index);
    void SubFelicaLayout();
    void SubSubscribeOwner(int index);
    void SubSyokiSetShow();
    void SubUnload();

    QPointer<QWidget> m_owner;
    QPushButton* m_felica = nullptr;
    bool m_unloaded = false;
};

// The save mode "保存モードの設定": 自動モード (0) or 確認モード (1), kept in the ledger's
// "suitou.ini" (出納帳の保存/モード) and in the application's state.
class frmHozonMode : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmHozonMode");
    explicit frmHozonMode(QWidget* parent = nullptr);
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubSave();
    bool m_saved = false;
};

// The ledger whose use-by file is published "消費・賞味期限": written to "kakei.ini" when the
// window closes, whichever way.
class frmPullDateSet : public QDialog
{
    Q_OBJECT
public:
    static inline const QString kFormName = QStringLiteral("frmPullDateSet");
    explicit frmPullDateSet(QWidget* parent = nullptr);
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SubSave();
    bool m_saved = false;
};

}  // namespace homeledger
