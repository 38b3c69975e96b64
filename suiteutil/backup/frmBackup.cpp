/*
 * Runs the suite's backup dialog: one fixed-size window whose three tabs back up data, restore it,
 * and restore files of older versions. The chosen tab (m_tabNo), the chosen area (m_kinouNo) and
 * the chosen folder (m_dirName) are the shared state, and a change to one of them ends in
 * SubSetFileList(), which lists the matching files of that folder. On a change of tab or area,
 * SubSetAreaPanel() runs before it, because choosing the first listed file can show controls again
 * that the panel step has just hidden. Many Qt setters used here do not raise the user-action
 * signals, so code that changes a choice also calls the matching click handler itself.
 */
#include "suiteutil/backup/frmBackup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTabBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/paths/Paths.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupJobs.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/KakeiOld.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::backup {
namespace {

using namespace common::basModalShow;

// Area buttons top to bottom in tabs 1 and 2, and in tab 3.
const int16_t kOrderBackup[] = {11, 0, 1, 12, 13, 2, 3, 4, 14, 5, 6, 7};
const int16_t kOrderOld[] = {0, 1, 2, 3, 4, 14, 5, 6, 7};

// The tab 3 captions are tested first; the switch then serves tabs 1 and 2 as well as the
// remaining areas of tab 3. A "\n" in a caption breaks the button's text into two lines.
// tabClick() asks again for each button, since the same buttons serve all three tabs.
QString captionOf(int16_t area, int16_t tab)
{
    if (tab == 3 && area == AreaGifts) return QStringLiteral("rorov");
    if (tab == 3 && area == AreaDaily) return QStringLiteral("日課");
    switch (area) {
        case AreaGifts:
            return QStringLiteral("いただき物、\nおくり物");
        case AreaDaily:
            return QStringLiteral("ｶﾚﾝﾀﾞｰ,ｴｺﾁｪｯｸ");
        case AreaDiary:
            return QStringLiteral("日記,個人の予定");
        default:
            return SubGetAreaName(area);
    }
}

// The folder shown shortened: a path over 50 characters keeps its first 3 characters and the
// part of its last 47 behind their first "/".
QString shortPathText(QString path)
{
    // The size test keeps the root folder "/" from becoming an empty text.
    if (path.endsWith(u'/') && path.size() > 1) path.chop(1);
    if (path.size() <= 50) return path;
    // For a path of 60 characters whose last 47 have their first "/" at index 5, the 41 characters
    // behind it are kept, so the result is 3 + 4 + 41 = 48 long. Without a "/" in the tail all 47
    // stay and the result is 54 long, so callers cannot count on a limit of 50.
    const QString tail = path.right(47);
    const int slash = int(tail.indexOf(u'/'));
    return path.left(3) + QStringLiteral(".../") + (slash >= 0 ? tail.mid(slash + 1) : tail);
}

// The backup folder's label: where even the folder's shortened text is wider than the panel, it
// is drawn with its middle left out, so that a long folder neither widens the window nor runs
// out of it; the label's text stays the shortened folder.
class FolderLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // The base class's painting is replaced entirely: only plain text is drawn, so a pixmap or
    // rich text set on this label would not appear. text() still returns the unelided string, and
    // a text that fits the width is drawn unchanged.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.drawText(room, int(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
    }
};

}  // namespace

// Builds the controls first, since every later step uses them, then fills the lists, sets the
// folder and finally opens area 11. The folder comes before the area because the area's file list
// is read from m_dirName.
frmBackup::frmBackup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(msg::kWindowCaption);
    // CustomizeWindowHint drops the default title bar buttons, so the window gets only those named
    // here: a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The selector names this dialog by its object name, so the white background does not spread
    // to child widgets or to dialogs opened from it. Renaming the object without changing the
    // selector loses the colour.
    setStyleSheet(QStringLiteral("QDialog#frmBackup { background: white; }"));
    buildControls();
    lbl8->hide();
    for (QLabel* l : lblFileInfo) l->hide();
    showFileKinds(false);

    fillCombos();
    txtKakeiCsvNm->setText(QStringLiteral("出納帳.csv"));
    // Checking a radio button from code raises no clicked signal, so the name box is disabled by
    // hand on the next line, as a click on this kind would do.
    optFileType[0]->setChecked(true);
    txtKakeiCsvNm->setEnabled(false);
    // A backup lying inside the data it protects would go with it: the first folder offered is
    // one of the user's own, outside the data root.
    const QString target = FncDefaultBackupFolder();
    // The home folder is the fallback where the default backup folder cannot be made.
    setFolder(platform::dataroot::makeFolder(target) ? target : QDir::homePath());
    // The check mark alone does not run the click handler; the call after it brings the panel and
    // the file list in line with area 11.
    optKinou[11]->setChecked(true);
    kinouClick(11);
}

frmBackup::~frmBackup() = default;

// Creates every control and connects it, without filling the data lists. Controls that share a
// place, such as the two right-hand panels, are all created here and later only shown or hidden,
// so the other methods may use each pointer without testing it.
void frmBackup::buildControls()
{
    // The window has one size whatever its tab and item show.
    setFixedSize(792, 480);
    auto* root = new QVBoxLayout(this);
    auto* tabs = new QHBoxLayout;
    // The three tabs; the chosen one is the job's kind.
    imgTab = new QTabBar(this);
    imgTab->setObjectName(QStringLiteral("imgTab"));
    imgTab->setExpanding(false);
    imgTab->setDrawBase(true);
    for (const QString& text : {QStringLiteral("バックアップ"), QStringLiteral("リカバリ"),
                                QStringLiteral("旧バージョンファイルをリカバリ")})
        imgTab->addTab(text);
    tabs->addWidget(imgTab);
    // Connected after the tabs are added: adding the first tab already changes the current index,
    // and tabClick() would then run before the controls it touches exist.
    connect(imgTab, &QTabBar::currentChanged, this, &frmBackup::tabClick);

    // The file kind of tab 3, archives or CSV files: the chosen kind's box holds the mark.
    // Where the kinds do not apply, picOptHide covers them.
    auto* kindStack = new QWidget(this);
    m_optStack = new QStackedLayout(kindStack);
    fraFileKind = new QWidget(kindStack);
    fraFileKind->setObjectName(QStringLiteral("fraFileKind"));
    auto* optRow = new QHBoxLayout(fraFileKind);
    optRow->setContentsMargins(8, 0, 0, 0);
    optRow->addWidget(new QLabel(QStringLiteral("ファイルの種類"), fraFileKind));
    QPixmap mark(12, 12);
    mark.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to a label; a pixmap should
        // not be copied while it is still being painted on.
        QPainter painter(&mark);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 160));
        painter.drawEllipse(QRectF(2, 2, 8, 8));
    }
    // A hidden label that only stores the mark. Its pixmap is copied into the box of the chosen
    // kind, and the box without a pixmap is the one not chosen.
    imgOptOn = new QLabel(this);
    imgOptOn->setObjectName(QStringLiteral("imgOptOn"));
    imgOptOn->setPixmap(mark);
    imgOptOn->hide();
    const QString kindTexts[2] = {QStringLiteral("圧縮ファイル(LZH、ZIP)"),
                                  QStringLiteral("CSVファイル")};
    for (int i = 0; i < 2; ++i) {
        imgOpt[i] = new QLabel(fraFileKind);
        imgOpt[i]->setObjectName(QStringLiteral("imgOpt_%1").arg(i));
        imgOpt[i]->setFixedSize(14, 14);
        imgOpt[i]->setFrameShape(QFrame::Box);
        imgOpt[i]->setStyleSheet(QStringLiteral("background: white;"));
        lblOptArea[i] = new QLabel(kindTexts[i], fraFileKind);
        lblOptArea[i]->setObjectName(QStringLiteral("lblOptArea_%1").arg(i));
        lblOptArea[i]->setCursor(Qt::PointingHandCursor);
        // Labels have no clicked signal, so both the text and its box send their events to
        // eventFilter(), which treats a mouse release on either as a choice.
        lblOptArea[i]->installEventFilter(this);
        imgOpt[i]->installEventFilter(this);
        optRow->addWidget(imgOpt[i]);
        optRow->addWidget(lblOptArea[i]);
    }
    optRow->addStretch();
    // Archives are the kind chosen at the start, so oldCsv() answers false until the other box is
    // clicked.
    imgOpt[0]->setPixmap(imgOptOn->pixmap());
    picOptHide = new QWidget(kindStack);
    picOptHide->setObjectName(QStringLiteral("picOptHide"));
    m_optStack->addWidget(fraFileKind);
    m_optStack->addWidget(picOptHide);
    m_optStack->setCurrentWidget(picOptHide);
    tabs->addWidget(kindStack, 1);
    root->addLayout(tabs);

    auto* body = new QHBoxLayout;
    picBackupMenu = new QWidget(this);
    picBackupMenu->setObjectName(QStringLiteral("picBackupMenu"));
    auto* areas = new QVBoxLayout(picBackupMenu);
    // Each set of options is one exclusive group, whatever panel its buttons sit on.
    const auto group = [this](std::initializer_list<QRadioButton*> buttons) {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* b : buttons) g->addButton(b);
    };
    auto* areaGroup = new QButtonGroup(this);
    // The area number is the index into optKinou, while the array's order decides the place on the
    // screen. The array holds 0 to 7 and 11 to 14, so indexes 8, 9 and 10 get no button; a loop
    // over the buttons should run over kOrderBackup and not over a plain range.
    for (int16_t area : kOrderBackup) {
        optKinou[area] = new QRadioButton(captionOf(area, 1), picBackupMenu);
        optKinou[area]->setObjectName(QStringLiteral("optKinou_%1").arg(area));
        areas->addWidget(optKinou[area]);
        areaGroup->addButton(optKinou[area]);
        // Raised by the user's click and not by setChecked(), so tabClick() may check a button
        // without coming back here.
        connect(optKinou[area], &QRadioButton::clicked, this, [this, area] { kinouClick(area); });
    }
    areas->addStretch();
    body->addWidget(picBackupMenu);

    auto* middle = new QVBoxLayout;
    lblTitle[0] = new QLabel(QStringLiteral("  バックアップ項目指定"), this);
    lblTitle[0]->setObjectName(QStringLiteral("lblTitle_0"));
    middle->addWidget(lblTitle[0]);
    picBackupSubMenu[0] = new QWidget(this);
    picBackupSubMenu[0]->setObjectName(QStringLiteral("picBackupSubMenu_0"));
    auto* items = new QVBoxLayout(picBackupSubMenu[0]);
    lbl19 = new QLabel(QStringLiteral("◎ バックアップ項目指定"), picBackupSubMenu[0]);
    lbl19->setObjectName(QStringLiteral("lbl_19"));
    items->addWidget(lbl19);
    // The same twelve boxes serve every area that has items. SubSetAreaPanel() gives them their
    // texts and ticks and hides those left over.
    for (int i = 0; i < 12; ++i) {
        chkMenuSub[i] = new QCheckBox(picBackupSubMenu[0]);
        chkMenuSub[i]->setObjectName(QStringLiteral("chkMenuSub_%1").arg(i));
        items->addWidget(chkMenuSub[i]);
    }
    middle->addWidget(picBackupSubMenu[0]);

    picBackupSubMenu[1] = new QWidget(this);
    picBackupSubMenu[1]->setObjectName(QStringLiteral("picBackupSubMenu_1"));
    auto* choice = new QGridLayout(picBackupSubMenu[1]);
    // The title of the choice and the four choice lists stand above the panels, so that the
    // restore tabs show a list without the backup's choice panel.
    lbl0 = new QLabel(this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    middle->addWidget(lbl0);
    cboAddressNm = new QComboBox(this);
    cboNikkiNm = new QComboBox(this);
    cboKenkouNm = new QComboBox(this);
    cboKakeiNm = new QComboBox(this);
    const std::pair<QComboBox*, const char*> combos[] = {{cboAddressNm, "cboAddressNm"},
                                                         {cboNikkiNm, "cboNikkiNm"},
                                                         {cboKenkouNm, "cboKenkouNm"},
                                                         {cboKakeiNm, "cboKakeiNm"}};
    // Counts the rows of the choice panel's grid: the year title takes row 0, the two year lists
    // rows 1 and 2, the kind title row 3, the kind buttons row 4, the CSV name row 5 and the
    // advice row 6. A control put in between must move the counter on, or it lands on top of the
    // next one.
    int row = 0;
    for (const auto& [combo, name] : combos) {
        combo->setObjectName(QString::fromLatin1(name));
        combo->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
        middle->addWidget(combo);
    }
    lbl1 = new QLabel(QStringLiteral("◎ 年度選択"), picBackupSubMenu[1]);
    lbl1->setObjectName(QStringLiteral("lbl_1"));
    choice->addWidget(lbl1, row++, 0, 1, 2);
    cboKakeiNendo = new QComboBox(picBackupSubMenu[1]);
    cboKakeiNendo->setObjectName(QStringLiteral("cboKakeiNendo"));
    cboNikkiNendo = new QComboBox(picBackupSubMenu[1]);
    cboNikkiNendo->setObjectName(QStringLiteral("cboNikkiNendo"));
    lbl2 = new QLabel(QStringLiteral("年度データ"), picBackupSubMenu[1]);
    lbl2->setObjectName(QStringLiteral("lbl_2"));
    choice->addWidget(cboKakeiNendo, row, 0);
    choice->addWidget(cboNikkiNendo, row + 1, 0);
    choice->addWidget(lbl2, row, 1);
    row += 2;
    lbl6 = new QLabel(QStringLiteral("◎ ファイル種類選択"), picBackupSubMenu[1]);
    lbl6->setObjectName(QStringLiteral("lbl_6"));
    choice->addWidget(lbl6, row++, 0, 1, 2);
    optFileType[0] = new QRadioButton(QStringLiteral("圧縮ファイル"), picBackupSubMenu[1]);
    optFileType[1] = new QRadioButton(QStringLiteral("ＣＳＶファイル"), picBackupSubMenu[1]);
    for (int i = 0; i < 2; ++i) {
        optFileType[i]->setObjectName(QStringLiteral("optFileType_%1").arg(i));
        choice->addWidget(optFileType[i], row, i);
        // The kind decides which files are listed for a ledger as well as whether the CSV name can
        // be typed, so both are renewed together.
        connect(optFileType[i], &QRadioButton::clicked, this, [this, i] {
            SubSetFileList();
            txtKakeiCsvNm->setEnabled(i == 1);
        });
    }
    ++row;
    lbl3 = new QLabel(QStringLiteral("ＣＳＶファイル名　"), picBackupSubMenu[1]);
    lbl3->setObjectName(QStringLiteral("lbl_3"));
    txtKakeiCsvNm = new QLineEdit(picBackupSubMenu[1]);
    txtKakeiCsvNm->setObjectName(QStringLiteral("txtKakeiCsvNm"));
    // A file name is typed in half-width letters: the box keeps the input method off.
    common::basApi::SubImeMode(txtKakeiCsvNm, 0);
    // Grey while the compressed file is chosen and the name is not used, white for a CSV file.
    {
        QPalette look = txtKakeiCsvNm->palette();
        look.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        look.setColor(QPalette::Active, QPalette::Base, Qt::white);
        look.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
        txtKakeiCsvNm->setPalette(look);
    }
    choice->addWidget(lbl3, row, 0);
    choice->addWidget(txtKakeiCsvNm, row++, 1);
    lblCsvAdvice = new QLabel(QStringLiteral("ＣＳＶファイルは作成のみです。リカバリすることはで"
                                             "きません　ので、ご注意ください。"),
                              picBackupSubMenu[1]);
    lblCsvAdvice->setObjectName(QStringLiteral("lblCsvAdvice"));
    lblCsvAdvice->setWordWrap(true);
    choice->addWidget(lblCsvAdvice, row++, 0, 1, 2);
    middle->addWidget(picBackupSubMenu[1]);

    picRecoverSub1 = new QWidget(this);
    picRecoverSub1->setObjectName(QStringLiteral("picRecoverSub_1"));
    auto* rec = new QVBoxLayout(picRecoverSub1);
    auto* lbl7 = new QLabel(QStringLiteral("◎ リカバリ先指定"), picRecoverSub1);
    lbl7->setObjectName(QStringLiteral("lbl_7"));
    rec->addWidget(lbl7);
    for (int i = 0; i < 2; ++i) {
        optRec[i] = new QRadioButton(picRecoverSub1);
        optRec[i]->setObjectName(QStringLiteral("optRec_%1").arg(i));
        rec->addWidget(optRec[i]);
        // Answers the user's click only; code that makes this choice goes through chooseRec().
        connect(optRec[i], &QRadioButton::clicked, this, &frmBackup::optRecClick);
    }
    middle->addWidget(picRecoverSub1);
    lblRyoriAdvice0 = new QLabel(
        QStringLiteral("食品、料理、献立の順に      リカバリをおこなってください"), this);
    lblRyoriAdvice0->setObjectName(QStringLiteral("lblRyoriAdvice_0"));
    middle->addWidget(lblRyoriAdvice0);
    middle->addStretch();
    body->addLayout(middle, 1);
    // The arrow from the items to the folder (backup) or back (restores).
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    const QString arrowTexts[2] = {QStringLiteral("➡"), QStringLiteral("⬅")};
    for (int i = 0; i < 2; ++i) {
        imgYajirusi[i] = new QLabel(arrowTexts[i], this);
        imgYajirusi[i]->setObjectName(QStringLiteral("imgYajirusi_%1").arg(i));
        QFont f = imgYajirusi[i]->font();
        f.setPointSize(20);
        imgYajirusi[i]->setFont(f);
        imgYajirusi[i]->setStyleSheet(QStringLiteral("color: #2050a0;"));
        arrows->addWidget(imgYajirusi[i]);
    }
    imgYajirusi[1]->hide();
    arrows->addStretch();
    body->addLayout(arrows);

    auto* right = new QVBoxLayout;
    lblTitle[1] = new QLabel(QStringLiteral("  バックアップ先指定"), this);
    lblTitle[1]->setObjectName(QStringLiteral("lblTitle_1"));
    right->addWidget(lblTitle[1]);
    picDirName = new QWidget(this);
    picDirName->setObjectName(QStringLiteral("picDirName"));
    auto* dirBox = new QVBoxLayout(picDirName);
    lblDirNm = new FolderLabel(picDirName);
    lblDirNm->setObjectName(QStringLiteral("lblDirNm"));
    // The window keeps its size: a long folder takes the panel's width, never widens it, and
    // shows whole in the label's tip.
    lblDirNm->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    dirBox->addWidget(lblDirNm);
    // The drives: the roots of the mounted file systems.
    Drive1 = new QComboBox(picDirName);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Drive1->setMinimumContentsLength(16);
    // Each entry shows a label but carries the root path as its data, and every lookup goes by
    // that data. A volume at "/media/usb" named "DATA" reads "/media/usb  [DATA]", with
    // "/media/usb" behind it.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString rootPath = volume.rootPath();
        // A root path that the system reports more than once is listed once.
        if (Drive1->findData(rootPath) >= 0) continue;
        // Other roots must be readable to be offered; "/" is kept in any case.
        if (rootPath != QStringLiteral("/") && !QFileInfo(rootPath).isReadable()) continue;
        const QString name = volume.displayName();
        Drive1->addItem(name == rootPath || name.isEmpty()
                            ? rootPath
                            : rootPath + QStringLiteral("  [") + name + u']',
                        rootPath);
    }
    // Ensures an entry for "/" even where the system did not report it, which is the path
    // setFolder() looks for when a folder's volume is unknown.
    if (Drive1->findData(QStringLiteral("/")) < 0) Drive1->insertItem(0, QStringLiteral("/"), "/");
    dirBox->addWidget(Drive1);
    // The activated signal comes from the user only. setFolder() can therefore move the drive list
    // to the folder's drive without driveChange() running and jumping to the root of that drive.
    connect(Drive1, &QComboBox::activated, this, &frmBackup::driveChange);
    m_dirModel = new QFileSystemModel(this);
    m_dirModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirModel->setRootPath(QStringLiteral("/"));
    Dir1 = new QTreeView(picDirName);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setModel(m_dirModel);
    for (int c = 1; c < m_dirModel->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->header()->hide();
    dirBox->addWidget(Dir1, 1);
    // This signal also comes when code sets the current index, so setFolder() and this handler
    // call each other. The comparison in setFolder() ends that: on the second pass the index is
    // already current.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid()) setFolder(m_dirModel->filePath(index));
            });
    File1 = new QListWidget(picDirName);
    File1->setObjectName(QStringLiteral("File1"));
    File1->hide();
    auto* lbl5 = new QLabel(QStringLiteral("バックアップファイル"), picDirName);
    lbl5->setObjectName(QStringLiteral("lbl_5"));
    dirBox->addWidget(lbl5);
    lstFileNm = new QListWidget(picDirName);
    lstFileNm->setObjectName(QStringLiteral("lstFileNm"));
    dirBox->addWidget(lstFileNm, 1);
    lbl8 = new QLabel(QStringLiteral("【ファイル説明】"), picDirName);
    lbl8->setObjectName(QStringLiteral("lbl_8"));
    dirBox->addWidget(lbl8);
    for (int i = 0; i < 3; ++i) {
        lblFileInfo[i] = new QLabel(picDirName);
        lblFileInfo[i]->setObjectName(QStringLiteral("lblFileInfo_%1").arg(i));
        dirBox->addWidget(lblFileInfo[i]);
    }
    right->addWidget(picDirName, 1);
    picAreaKakeiOldRec = new QWidget(this);
    picAreaKakeiOldRec->setObjectName(QStringLiteral("picAreaKakeiOldRec"));
    auto* old = new QVBoxLayout(picAreaKakeiOldRec);
    old->addWidget(
        new QLabel(QStringLiteral("リカバリするバックアップファイル一覧"), picAreaKakeiOldRec));
    lstOldRecKakei = new QListWidget(picAreaKakeiOldRec);
    lstOldRecKakei->setObjectName(QStringLiteral("lstOldRecKakei"));
    old->addWidget(lstOldRecKakei);
    const QString oldTexts[3] = {QStringLiteral("クリア"), QStringLiteral("選　択"),
                                 QStringLiteral("全クリア")};
    auto* oldButtons = new QHBoxLayout;
    // The buttons are created in the order they stand, select, clear, clear all, while each keeps
    // the number that oldRecKakeiClick() receives: 1, 0 and 2.
    for (int i : {1, 0, 2}) {
        cmdOldRecKakei[i] = new QPushButton(oldTexts[i], picAreaKakeiOldRec);
        cmdOldRecKakei[i]->setObjectName(QStringLiteral("cmdOldRecKakei_%1").arg(i));
        oldButtons->addWidget(cmdOldRecKakei[i]);
        connect(cmdOldRecKakei[i], &QPushButton::clicked, this, [this, i] { oldRecKakeiClick(i); });
    }
    old->addLayout(oldButtons);
    // Shares the right-hand column with picDirName. SubSetAreaPanel() shows one of the two and
    // hides the other.
    picAreaKakeiOldRec->hide();
    right->addWidget(picAreaKakeiOldRec, 1);
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    CmdOk = new QPushButton(QStringLiteral("実行"), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("閉じる"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(CmdOk);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    group({optFileType[0], optFileType[1]});
    group({optRec[0], optRec[1]});
    // The model reads folders in the background, so the scroll in setFolder() can come before the
    // rows exist. It is repeated here as folders are loaded, for the folder chosen at that moment.
    connect(m_dirModel, &QFileSystemModel::directoryLoaded, this, [this] {
        const QModelIndex index = m_dirModel->index(m_dirName);
        if (index.isValid()) Dir1->scrollTo(index);
    });
    connect(CmdOk, &QPushButton::clicked, this, &frmBackup::cmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBackup::close);
    // The three list handlers here answer the user's choice only, which is why fillCombos() calls
    // them, or chooseRec(), after setting an index.
    connect(cboKakeiNm, &QComboBox::activated, this, &frmBackup::kakeiNmClick);
    connect(cboNikkiNm, &QComboBox::activated, this, &frmBackup::nikkiNmClick);
    // Picking an existing address book also makes it the restore target, in place of a new one.
    connect(cboAddressNm, &QComboBox::activated, this, [this] {
        if (cboAddressNm->currentIndex() >= 0) chooseRec(0);
    });
    connect(lstFileNm, &QListWidget::currentRowChanged, this, [this](int rowIndex) {
        // Clearing the list reports row -1, and backup lists can hold entries without an item
        // number; neither has a description to show.
        if (m_tabNo != 3 || rowIndex < 0) return;
        const OldItemInfo info = SubGetOldItemInfo(
            m_kinouNo, lstFileNm->item(rowIndex)->data(Qt::UserRole).toInt(), oldCsv() ? 1 : 0);
        // A long description is set a point smaller so that it keeps to its line.
        const int points = common::basMoji::FncLenB(info.description) <= 16 ? 9 : 8;
        for (int i = 1; i < 3; ++i) {
            QFont f = lblFileInfo[i]->font();
            f.setPointSize(points);
            lblFileInfo[i]->setFont(f);
        }
        lblFileInfo[0]->setText(lstFileNm->item(rowIndex)->text());
        lblFileInfo[1]->setText(QStringLiteral("  内容　　：") + info.description);
        lblFileInfo[2]->setText(QStringLiteral("  ﾊﾞｰｼﾞｮﾝ ：") + info.version);
        // An older health CSV of the daily log is read into one family member's record: the
        // list of health records is offered with it, and only with it.
        if (m_kinouNo == AreaDaily) {
            // Both conditions are needed: the same word in the description of an archive does not
            // bring up the list.
            const bool health = oldCsv() && info.description.contains(QStringLiteral("健康"));
            cboKenkouNm->setVisible(health);
            picBackupSubMenu[1]->setVisible(health);
            lbl0->setText(QStringLiteral("◎ 健康選択"));
            lbl0->setVisible(health);
        }
    });
}

// Reads the address books, diaries, health records and ledgers afresh and refills the four lists.
// Each entry carries its code as data and stands at the same index as in its member list, an order
// nikkiNmClick() depends on.
void frmBackup::fillCombos()
{
    m_address = SubReadAddressList();
    m_nikki = SubReadNikkiList();
    m_kenkou = SubReadKenkouList();
    m_ledgers = FncReadLedgers();
    cboAddressNm->clear();
    for (const auto& a : m_address) cboAddressNm->addItem(a.AddressNm, a.AddressCd);
    cboNikkiNm->clear();
    for (const auto& n : m_nikki) cboNikkiNm->addItem(n.NikkiNm, n.NikkiCd);
    cboKenkouNm->clear();
    for (const auto& k : m_kenkou) cboKenkouNm->addItem(k.KenkouNm, k.KenkouCd);
    cboKakeiNm->clear();
    // Stays -1 when no ledger is marked active, which leaves the ledger list without a choice and
    // its years unfilled. If several are marked, the last one wins.
    int active = -1;
    for (const auto& l : m_ledgers) {
        cboKakeiNm->addItem(l.KakeiNm, l.KakeiCd);
        if (l.ActiveFlg == 1) active = cboKakeiNm->count() - 1;
    }
    // The first book chosen, as by a click: the existing book is the restore target again.
    if (!m_address.isEmpty()) {
        cboAddressNm->setCurrentIndex(0);
        chooseRec(0);
    }
    // Choosing a diary must be followed by its handler, since that is what fills the list of its
    // years.
    if (!m_nikki.isEmpty()) {
        cboNikkiNm->setCurrentIndex(0);
        nikkiNmClick();
    }
    if (!m_kenkou.isEmpty()) cboKenkouNm->setCurrentIndex(0);
    cboKakeiNm->setCurrentIndex(active);
    if (active >= 0) kakeiNmClick();
}

// Fills the year list from the chosen ledger's folder, found by the code stored with the entry,
// and takes the first year if there is one. Without a choice nothing changes, not even the years
// listed before.
void frmBackup::kakeiNmClick()
{
    const int i = cboKakeiNm->currentIndex();
    if (i < 0) return;
    cboKakeiNendo->clear();
    cboKakeiNendo->addItems(SubSetNendoList(
        FncKakeiFolder(int16_t(cboKakeiNm->itemData(i).toInt())), QStringLiteral("kakei")));
    if (cboKakeiNendo->count() > 0) cboKakeiNendo->setCurrentIndex(0);
    // A ledger picked from the list is an existing one, so the restore goes to it and not to a new
    // ledger.
    chooseRec(0);
}

// Works like kakeiNmClick() but looks the diary up in m_nikki by list position, because its folder
// depends on KazokuFlg as well as on the code, and the entry carries only the code. Sorting the
// list on screen would pick the wrong folder.
void frmBackup::nikkiNmClick()
{
    const int i = cboNikkiNm->currentIndex();
    if (i < 0 || i >= m_nikki.size()) return;
    const QString folder = utility().DataRoot + utility().OrbPath +
                           FncNikkiFolder(m_nikki[i].KazokuFlg, m_nikki[i].NikkiCd);
    cboNikkiNendo->clear();
    cboNikkiNendo->addItems(SubSetNendoList(folder, QStringLiteral("nikki")));
    if (cboNikkiNendo->count() > 0) cboNikkiNendo->setCurrentIndex(0);
}

// The one way to change the folder: it stores the path without a trailing "/" (the root excepted),
// then brings the label, the drive, the tree and the file list in line with it. It can be entered
// again through the tree's signal, so each step compares before it sets.
void frmBackup::setFolder(const QString& path)
{
    QString folder = path;
    if (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    // Stored before the tree is touched, because the nested call and the file list both read it.
    m_dirName = folder;
    lblDirNm->setText(shortPathText(folder));
    lblDirNm->setToolTip(folder);
    // The folder list shows the tree of the folder's drive.
    const QString drive = QStorageInfo(folder).rootPath();
    // A volume that is not in the list gives -1; the drive list and the tree's root then stay as
    // they are, while the folder itself is still taken.
    const int driveIndex = Drive1->findData(drive.isEmpty() ? QStringLiteral("/") : drive);
    if (driveIndex >= 0 && Drive1->currentIndex() != driveIndex)
        Drive1->setCurrentIndex(driveIndex);
    // The root comes from the drive list, so the order matters: for "/media/usb/bk" the drive
    // first moves to "/media/usb", then the tree starts there and "bk" is selected in it.
    const QModelIndex driveRoot = m_dirModel->index(Drive1->currentData().toString());
    if (driveRoot.isValid() && Dir1->rootIndex() != driveRoot) Dir1->setRootIndex(driveRoot);
    const QModelIndex index = m_dirModel->index(folder);
    // Without this comparison the selection signal would call back into this method without end.
    if (index.isValid() && Dir1->currentIndex() != index) {
        Dir1->setCurrentIndex(index);
        Dir1->scrollTo(index);
    }
    SubSetFileList();
}

// Switches the window to another job. The captions, the buttons and the chosen area are adjusted
// first, then the area's panel is rebuilt and the files listed, because both of these read m_tabNo
// and m_kinouNo.
void frmBackup::tabClick(int index)
{
    if (index < 0 || index + 1 == m_tabNo) return;
    // The tab bar counts from 0 and m_tabNo from 1, so index 2 is tab 3.
    m_tabNo = int16_t(index + 1);
    imgYajirusi[0]->setVisible(index == 0);
    imgYajirusi[1]->setVisible(index != 0);
    // The description of the chosen older file shows under a shorter list in tab 3 only.
    lbl8->setVisible(index == 2);
    for (QLabel* l : lblFileInfo) l->setVisible(index == 2);
    if (index == 0) {
        lblTitle[0]->setText(QStringLiteral("バックアップ項目指定"));
        lblTitle[1]->setText(QStringLiteral("バックアップ先指定"));
    } else {
        lblTitle[0]->setText(QStringLiteral("リカバリ項目指定"));
        lblTitle[1]->setText(QStringLiteral("リカバリ元指定"));
    }
    showFileKinds(index == 2);
    const bool old = m_tabNo == 3;
    // These three areas have no counterpart among the older files, so their buttons disappear in
    // tab 3 and return in the others.
    for (int16_t a : {11, 12, 13}) optKinou[a]->setVisible(!old);
    for (int16_t a : kOrderBackup) {
        optKinou[a]->setText(captionOf(a, m_tabNo));
        // Areas 5, 6, 7 and 14 cannot be chosen from older CSV files. In tabs 1 and 2 the
        // condition is false for every button, so whatever optAreaClick() disabled is enabled
        // again here.
        optKinou[a]->setEnabled(!(old && oldCsv() && (a == 5 || a == 6 || a == 7 || a == 14)));
    }
    // The ledger panel of tab 3 disables this list; it starts enabled here, and SubSetAreaPanel()
    // may disable it again.
    cboKakeiNm->setEnabled(true);
    // A hidden button must not stay the chosen one: 11 becomes 0, and 12 or 13 becomes 1. Going
    // back to another tab keeps the replacement.
    if (old && m_kinouNo == 11) m_kinouNo = 0;
    if (old && (m_kinouNo == 12 || m_kinouNo == 13)) m_kinouNo = 1;
    optKinou[m_kinouNo]->setChecked(true);
    SubSetAreaPanel(m_kinouNo);
    SubSetFileList();
}

// Only covers or uncovers the choice; the mark stays where it is. After CSV is chosen in tab 3,
// oldCsv() still answers true in tab 1, so its callers test the tab as well.
void frmBackup::showFileKinds(bool show)
{
    m_optStack->setCurrentWidget(show ? fraFileKind : picOptHide);
    picOptHide->setVisible(!show);
}

// The mark on the screen is itself the state: a box without a pixmap is not chosen. Code that sets
// or clears these pixmaps changes which files are listed.
bool frmBackup::oldCsv() const { return !imgOpt[1]->pixmap().isNull(); }

// Moves the mark to the chosen kind, 0 for archives and 1 for CSV, and clears the other box, so
// exactly one holds it. Then the areas that the kind can serve are enabled and the files listed
// anew.
void frmBackup::optAreaClick(int index)
{
    imgOpt[index]->setPixmap(imgOptOn->pixmap());
    imgOpt[1 - index]->clear();
    if (index == 0) {
        for (int16_t a : {5, 6, 7, 14}) optKinou[a]->setEnabled(true);
        // These buttons are hidden while the kinds can be clicked; tabClick() enables them again
        // when another tab is opened.
        for (int16_t a : {11, 12, 13}) optKinou[a]->setEnabled(false);
    } else {
        for (int16_t a : {5, 6, 7, 14, 12}) optKinou[a]->setEnabled(false);
        for (int16_t a : {11, 13}) optKinou[a]->setEnabled(true);
    }
    // The health records' list belongs to a chosen health CSV; the new kind's first file
    // offers it again where it is one.
    if (m_kinouNo == AreaDaily) {
        // Hidden before the list is renewed: if the new kind has no file here, no row is chosen
        // and nothing else would hide them.
        for (QWidget* w : std::initializer_list<QWidget*>{cboKenkouNm, picBackupSubMenu[1], lbl0})
            w->hide();
    }
    SubSetFileList();
}

// Returning true ends the event at the label. The position of the release and the mouse button
// used are not looked at, and every other event goes on to the dialog.
bool frmBackup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i) {
            if (watched == lblOptArea[i] || watched == imgOpt[i]) {
                optAreaClick(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The list already shows the new drive when this runs. A drive that cannot be read is undone
// before the message appears, so the list matches the unchanged folder; a readable one opens at
// its root.
void frmBackup::driveChange()
{
    const QString drive = Drive1->currentData().toString();
    const QFileInfo info(drive);
    if (drive.isEmpty() || !info.isDir() || !info.isReadable()) {
        // Falls back to the first entry where the folder's own drive is not listed.
        const int back = Drive1->findData(QStorageInfo(m_dirName).rootPath());
        Drive1->setCurrentIndex(back >= 0 ? back : 0);
        FncMsgBox(QStringLiteral("デバイスが用意されていません。"), vbExclamation,
                  QStringLiteral("ファイルを開く"));
        return;
    }
    setFolder(drive);
}

// The panel must come first: the list's choice of its first file may show the health records
// again, and a panel rebuilt afterwards would hide them.
void frmBackup::kinouClick(int index)
{
    m_kinouNo = int16_t(index);
    SubSetAreaPanel(m_kinouNo);
    SubSetFileList();
}

// Hides every control that depends on the area, then shows those needed for the tab and area.
// Starting from nothing means a branch does not have to know what was shown before, but a new
// area-dependent control must be added to the hiding lists, or it stays visible.
void frmBackup::SubSetAreaPanel(int16_t area)
{
    for (QComboBox* c :
         {cboAddressNm, cboNikkiNm, cboKenkouNm, cboKakeiNm, cboKakeiNendo, cboNikkiNendo})
        c->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{
             picBackupSubMenu[0], picBackupSubMenu[1], picRecoverSub1, lbl1, lbl2, optFileType[0],
             optFileType[1], lbl3, lbl6, txtKakeiCsvNm, lblCsvAdvice, lblRyoriAdvice0})
        w->hide();
    // In tab 1 the areas up to 7 are backed up by items and the higher ones by choosing a book,
    // diary, health record or ledger.
    if (m_tabNo == 1 && area <= 7) {
        const QStringList names = SubGetItemNames(area);
        for (int i = 0; i < 12; ++i) {
            // With three names, boxes 0 to 2 are shown and ticked, and 3 to 11 are emptied,
            // unticked and hidden. A single name is ticked but not shown, since there is nothing
            // to choose. Ticks the user removed come back each time the area is opened.
            chkMenuSub[i]->setText(names.value(i));
            chkMenuSub[i]->setChecked(i < names.size());
            chkMenuSub[i]->setVisible(i < names.size() && names.size() > 1);
        }
        lbl19->setVisible(names.size() > 1);
        picBackupSubMenu[0]->setVisible(!names.isEmpty());
    } else if (m_tabNo == 1) {
        if (area == AreaAddress) cboAddressNm->show();
        if (area == AreaDiary) {
            cboNikkiNm->show();
            lbl1->show();
            lbl2->show();
            cboNikkiNendo->show();
        }
        if (area == AreaHealth) cboKenkouNm->show();
        if (area == AreaLedger) {
            for (QWidget* w : std::initializer_list<QWidget*>{cboKakeiNm, lbl1, lbl2, cboKakeiNendo,
                                                              optFileType[0], optFileType[1], lbl3,
                                                              lbl6, txtKakeiCsvNm, lblCsvAdvice})
                w->show();
        }
        lbl0->setText(QStringLiteral("◎ ") + SubGetAreaName(area) + QStringLiteral("選択"));
        picBackupSubMenu[1]->show();
    } else {
        // Gifts from older files are restored into an address book, so in tab 3 that area offers
        // the same choices as the address area.
        const bool addressBook = area == AreaAddress || (m_tabNo == 3 && area == AreaGifts);
        if (addressBook) cboAddressNm->show();
        if (area == AreaDiary) cboNikkiNm->show();
        if (area == AreaHealth) cboKenkouNm->show();
        if (area == AreaLedger) cboKakeiNm->show();
        if (addressBook || area == AreaLedger) {
            const bool ledger = area == AreaLedger;
            optRec[0]->show();
            optRec[1]->show();
            // The older-ledger case below disables this option, and the buttons are shared, so it
            // is enabled before each use.
            optRec[0]->setEnabled(true);
            optRec[0]->setText(ledger ? QStringLiteral("既存の家計簿にリカバリする")
                                      : QStringLiteral("既存の住所録にリカバリする"));
            optRec[1]->setText(
                ledger ? QStringLiteral("新しい家計簿を作成し、   その家計簿にリカバリする")
                       : QStringLiteral("新しい住所録を作成し、   その住所録にリカバリする"));
            QComboBox* combo = ledger ? cboKakeiNm : cboAddressNm;
            // With no existing book or ledger only a new one can be the target; otherwise the
            // existing one is proposed.
            chooseRec(combo->count() == 0 ? 1 : 0);
            picRecoverSub1->show();
        } else if (area == AreaDiary || area == AreaHealth) {
            // Diaries and health records have no choice between existing and new; just the panel's
            // title remains, with the list above it.
            optRec[0]->hide();
            optRec[1]->hide();
            picRecoverSub1->show();
        }
        if (m_tabNo == 3) {
            // Older files of the areas above 4 have no choice of kind, so the choice is covered
            // for them.
            showFileKinds(area <= 4);
            if (area == AreaRecipes) lblRyoriAdvice0->show();
            if (area == AreaLedger) {
                // Older ledgers are not restored into an existing one, so both that option and the
                // list of ledgers are closed to the user.
                optRec[0]->setEnabled(false);
                cboKakeiNm->setEnabled(false);
                // Chosen by the window as by a click: five ledgers refuse a new one.
                chooseRec(1);
            }
        } else {
            // Undoes what the older-ledger case of tab 3 left on the shared controls.
            optRec[0]->setEnabled(true);
            cboKakeiNm->setEnabled(true);
        }
    }
    // The title follows the choice panel. isHidden() tells what was asked for, while isVisible()
    // would be false for every child until the window is shown, and this already runs in the
    // constructor.
    lbl0->setVisible(!picBackupSubMenu[1]->isHidden());
    const bool oldLedger = m_tabNo == 3 && area == AreaLedger;
    // Older ledgers are collected in their own list, so the folder panel gives way to it and the
    // collected files are read again each time.
    picDirName->setVisible(!oldLedger);
    picAreaKakeiOldRec->setVisible(oldLedger);
    if (oldLedger) {
        lstOldRecKakei->clear();
        lstOldRecKakei->addItems(SubSetOldKakeiList());
    }
}

// Fills the list from the chosen folder with the files that fit the tab, area and kind. An empty
// or unreadable result simply leaves it empty.
void frmBackup::SubSetFileList()
{
    lstFileNm->clear();
    namespace dr = platform::dataroot;
    // Plain files only: a link, a FIFO or a device by a backup's name is never offered.
    const auto addMatching = [&](const QString& pattern, int csv) {
        for (const QString& name : dr::namesMatching(m_dirName, {pattern}, dr::Kind::File)) {
            // A result of 0 or less means that the name does not belong to this area; such files
            // are left out even though their extension fits.
            const int16_t n = FncFileItemNo(m_tabNo, m_kinouNo, name, csv);
            if (n <= 0) continue;
            auto* item = new QListWidgetItem(name, lstFileNm);
            // The number travels with the entry, so the description is found without parsing the
            // file name a second time.
            item->setData(Qt::UserRole, n);
        }
    };
    // A ledger's CSV backup has a name the user types, so it cannot be recognized by its name:
    // every CSV file of the folder is listed except those beginning with a dot. These entries
    // carry no item number.
    if (m_tabNo == 1 && m_kinouNo == AreaLedger && optFileType[1]->isChecked()) {
        QStringList csvs;
        for (const QString& name :
             dr::namesMatching(m_dirName, {QStringLiteral("*.csv")}, dr::Kind::File))
            if (!name.startsWith(u'.')) csvs << name;
        lstFileNm->addItems(csvs);
    } else if (m_tabNo == 3 && oldCsv()) {
        addMatching(QStringLiteral("*.csv"), 1);
    } else {
        // ZIP files are accepted for older versions only, and stand before the LZH files in the
        // list.
        if (m_tabNo == 3) addMatching(QStringLiteral("*.zip"), 0);
        addMatching(QStringLiteral("*.lzh"), 0);
    }
    // Cleared before the first row is chosen; the other way round, the description just written
    // would be lost.
    for (QLabel* l : lblFileInfo) l->clear();
    // Restores start with the first file chosen, which also fills in its description in tab 3. In
    // the backup tab the list only shows what is there already.
    if (m_tabNo != 1 && lstFileNm->count() > 0) lstFileNm->setCurrentRow(0);
}

// Brings the lists in line with the restore target: while a new book or ledger is to be made, the
// list of existing ones is disabled. Areas other than the ledger, gifts and addresses have no such
// choice and are left alone.
void frmBackup::optRecClick()
{
    if (m_kinouNo == AreaLedger) {
        // Four ledgers still allow a new one, five do not. The choice then returns to the existing
        // ledger, before the next step reads it to enable the list.
        if (optRec[1]->isChecked() && cboKakeiNm->count() > 4) {
            FncMsgBox(msg::kFiveLedgers);
            optRec[0]->setChecked(true);
        }
        cboKakeiNm->setEnabled(!optRec[1]->isChecked());
    } else if (m_kinouNo == AreaGifts || m_kinouNo == AreaAddress) {
        cboAddressNm->setEnabled(!optRec[1]->isChecked());
    }
}

// Makes the choice as a click would. Checking the button from code raises no clicked signal, so
// without the call the ledger limit and the state of the lists would be skipped.
void frmBackup::chooseRec(int index)
{
    optRec[index]->setChecked(true);
    optRecClick();
}

// Reports the closing once. The base class leads from here into done(), so the flag is set before
// the signal goes out and done() does not send it again.
void frmBackup::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        Q_EMIT UloadForm();
    }
    QDialog::closeEvent(event);
}

// Centres the window on the first showing only, so a place the user moved it to is kept
// afterwards.
void frmBackup::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        // On a free area of 1920 x 1040 at (0, 0), the centre (959, 519) less the window's own
        // (395, 239) puts the top left corner at (564, 280).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

// Covers the ways out that send no close event first, such as the Escape key. Here the signal
// follows the base class's work, so the dialog is already hidden and its result set when receivers
// run. showEvent() does not clear the flag, so showing the same object again brings no second
// signal.
void frmBackup::done(int result)
{
    QDialog::done(result);
    if (!m_unloaded) {
        m_unloaded = true;
        Q_EMIT UloadForm();
    }
}

}  // namespace suiteutil::backup
