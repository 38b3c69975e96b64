#pragma once

#include <QDialog>
#include <QList>
#include <cstdint>

#include "suiteutil/backup/BackupLists.h"
#include "suiteutil/backup/KakeiBackup.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QTabBar;
class QTreeView;
class QWidget;

namespace suiteutil::backup {

// "バックアップ／リカバリ": one area at a time is backed up into a folder the user chooses
// (tab 1), restored from a backup file of that folder (tab 2), or brought over from an older
// version's files (tab 3). The window checks the choice, hands the work to the jobs of
// BackupJobs / KakeiBackup and shows their messages. A restore is refused while the program
// that owns the area's data runs.
class frmBackup : public QDialog
{
    Q_OBJECT

public:
    explicit frmBackup(QWidget* parent = nullptr);
    ~frmBackup() override;

    int16_t mTabNo() const { return m_tabNo; }
    int16_t mKinouNo() const { return m_kinouNo; }
    QString mDirName() const { return m_dirName; }

    // -1 when the chosen job may run, 0 when it must not (the reason has been shown).
    int16_t FncCheckRun();
    void SubSetAreaPanel(int16_t area);
    void SubSetFileList();
    // The person of an older health CSV (folder + file) the user picks; "" ends the job (no
    // names in the file: the no-data message was shown).
    QString FncSelCsvPerson(const QString& folder, const QString& file);

Q_SIGNALS:
    void UloadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window opens in the middle of the screen, wherever its owner stands.
    void showEvent(QShowEvent* event) override;
    // Esc ends the window without a close event: it is unloaded all the same.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void tabClick(int index);
    void kinouClick(int index);
    // Tab 3's file kinds shown, or covered by picOptHide.
    void showFileKinds(bool show);
    // Tab 3's kind: true when the CSV files' box holds the mark.
    bool oldCsv() const;
    void optAreaClick(int index);
    // A drive chosen in Drive1: its root becomes the folder, or, when it is not there, the
    // drive of the current folder is chosen again and the user told.
    void driveChange();
    void setFolder(const QString& path);
    void fillCombos();
    void kakeiNmClick();
    void nikkiNmClick();
    void optRecClick();
    // A restore target chosen by the window itself: handled as the user's click on it, so the
    // book's list is enabled or disabled with it.
    void chooseRec(int index);
    void cmdOkClick();
    void oldRecKakeiClick(int index);
    bool makeKakeiCsv(const QString& folder);
    bool recoverOldCsv(const QString& folder, const QString& file, int item);
    bool recoverOldItems(const QString& folder, const QString& file, int item);
    bool runJob(const QString& folder);
    QString ownerRefusal(int16_t area) const;
    int16_t passwordCheck(const QString& name, uint8_t flag, const QString& stored);
    BackupUi jobUi();
    int16_t areaIndex(int16_t area) const;

    bool m_placed = false;
    bool m_unloaded = false;  // UloadForm raised once, by whichever road the window ended
    int16_t m_tabNo = 1;
    int16_t m_kinouNo = 11;
    QString m_dirName;

    QList<AddressListRec> m_address;
    QList<NikkiListRec> m_nikki;
    QList<KenkouListRec> m_kenkou;
    QList<LedgerRow> m_ledgers;

    QTabBar* imgTab = nullptr;
    QWidget* picBackupMenu = nullptr;
    QLabel* imgYajirusi[2] = {};
    QLabel* lblTitle[2] = {};
    QRadioButton* optKinou[15] = {};
    QWidget* picBackupSubMenu[2] = {};
    QLabel* lbl19 = nullptr;
    QCheckBox* chkMenuSub[12] = {};
    QLabel* lbl0 = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lbl2 = nullptr;
    QLabel* lbl6 = nullptr;
    QLabel* lbl3 = nullptr;
    QComboBox* cboKakeiNendo = nullptr;
    QComboBox* cboNikkiNendo = nullptr;
    QRadioButton* optFileType[2] = {};
    QLineEdit* txtKakeiCsvNm = nullptr;
    QLabel* lblCsvAdvice = nullptr;
    QWidget* picRecoverSub1 = nullptr;
    QRadioButton* optRec[2] = {};
    QComboBox* cboAddressNm = nullptr;
    QComboBox* cboNikkiNm = nullptr;
    QComboBox* cboKenkouNm = nullptr;
    QComboBox* cboKakeiNm = nullptr;
    QLabel* lblRyoriAdvice0 = nullptr;
    QWidget* picOptHide = nullptr;
    QWidget* fraFileKind = nullptr;
    QStackedLayout* m_optStack = nullptr;
    QLabel* imgOpt[2] = {};
    QLabel* lblOptArea[2] = {};
    QLabel* imgOptOn = nullptr;
    QWidget* picDirName = nullptr;
    QLabel* lblDirNm = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget* File1 = nullptr;
    QLabel* lbl8 = nullptr;
    QTreeView* Dir1 = nullptr;
    QFileSystemModel* m_dirModel = nullptr;
    QListWidget* lstFileNm = nullptr;
    QLabel* lblFileInfo[3] = {};
    QWidget* picAreaKakeiOldRec = nullptr;
    QListWidget* lstOldRecKakei = nullptr;
    QPushButton* cmdOldRecKakei[3] = {};
    QPushButton* CmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};

}  // namespace suiteutil::backup
