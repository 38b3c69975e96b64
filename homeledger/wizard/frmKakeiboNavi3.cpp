/*
 * Moves item tables between the new ledger's master database (kKakeisetFile) and its file of item
 * sets (kHimokdefFile), steered by one radio button. FormLoad fills the files and selects the
 * first set; OptHimokuClick keeps the selection in m_index, from which setTable builds the table
 * name. CmdHimokuClick loads that set into the master and opens the editor, TekiyouNotify carries
 * the edits back, and FncNext loads the chosen set for the last time. m_tableName names the set
 * being edited, so an open editor has to be closed before it changes. FncCopyTable takes the
 * target file and table first, then the source.
 */
#include "homeledger/wizard/frmKakeiboNavi3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/wizard/NaviFiles.h"
#include "homeledger/wizard/NaviImageButton.h"
#include "homeledger/wizard/NaviWindows.h"

namespace homeledger {

namespace {
// Column and row count from 1 and are lowered by one for the grid: set 7 at column 1, row 2 lands
// in grid row 1, column 0. kankyou decides whether the environment box can be used with the set.
struct SetEntry
{
    const char* caption;
    int column;
    int row;
    bool kankyou;
};
// Index = set number - 1; place = column, row of the three-by-three arrangement.
const SetEntry kSets[9] = {
    {"一般家族", 1, 1, true},
    {"おこづかい", 2, 2, false},
    {"PTA会計", 3, 1, false},
    {"自治会(町内会)", 2, 3, false},
    {"幹事さん会計", 3, 2, false},
    {"オリジナル作成", 3, 3, false},
    {"夫婦（子供なし）", 1, 2, true},
    {"年金生活夫婦", 1, 3, true},
    {"一人暮らし（社会人）", 2, 1, true},
};
const QString kHimoku = QStringLiteral("費目");
const QString kKankyouHimoku = QStringLiteral("環境費目");
const QString kPack = QStringLiteral("容器包装");
const QString kTani = QStringLiteral("単位");
}  // namespace

// Builds the widgets without touching a file; the databases are prepared in FormLoad. The button
// order follows kSets, so the index i handed to OptHimokuClick is also the index into kSets and
// optHimoku.
frmKakeiboNavi3::frmKakeiboNavi3()
    : KakeiboNaviStep(QStringLiteral("frmKakeiboNavi3"), 3,
                      QStringLiteral("ご家庭に合った家計簿を次の雛型から選びます"), true, false,
                      6810)
{
    auto* top = new QHBoxLayout;
    top->addWidget(
        new QLabel(QStringLiteral("◎ 次の9つの種類から一番近い家計簿を選んでください。"), this), 1);
    picCmdBase = new NaviImageButton(3, this);
    top->addWidget(picCmdBase, 0, Qt::AlignTop);
    body()->addLayout(top);

    auto* grid = new QGridLayout;
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        auto* opt = new QRadioButton(QString::fromUtf8(kSets[i].caption), this);
        opt->setObjectName(QStringLiteral("optHimoku_%1").arg(i));
        group->addButton(opt, i);
        grid->addWidget(opt, kSets[i].row - 1, kSets[i].column - 1);
        optHimoku[size_t(i)] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { OptHimokuClick(int16_t(i)); });
    }
    body()->addLayout(grid);
    body()->addWidget(new QLabel(
        QStringLiteral("費目の確認および編集する場合は、家計簿を選択した状態で、"), this));
    body()->addWidget(
        new QLabel(QStringLiteral("「費目内容確認/編集」ボタンをクリックしてください。"), this));
    auto* row = new QHBoxLayout;
    auto* cmdHimoku = new QPushButton(QStringLiteral("費目の内容確認/編集"), this);
    cmdHimoku->setObjectName(QStringLiteral("cmdHimoku"));
    cmdHimoku->setAutoDefault(false);
    row->addWidget(cmdHimoku);
    chkKankyou = new QCheckBox(QStringLiteral("環境家計簿用のﾃﾞﾌｫﾙﾄﾃﾞｰﾀを使う"), this);
    chkKankyou->setObjectName(QStringLiteral("chkKankyou"));
    chkKankyou->setStyleSheet(QStringLiteral("color: green;"));
    chkKankyou->setChecked(true);
    row->addWidget(chkKankyou);
    row->addStretch(1);
    body()->addLayout(row);
    body()->addStretch(1);
    connect(cmdHimoku, &QPushButton::clicked, this, &frmKakeiboNavi3::CmdHimokuClick);
}

frmKakeiboNavi3::~frmKakeiboNavi3()
{
    // Unsubscribing comes before the close, so that the editor's closing notice does not reach a
    // page that is being destroyed.
    CHimoku().Remove(objectName());
    if (m_editor) m_editor->close();
}

// A disabled box keeps its tick, so both states are tested: with PTA会計 selected the box may still
// be ticked, yet the answer is false.
bool frmKakeiboNavi3::WithKankyou() const
{
    return chkKankyou->isEnabled() && chkKankyou->isChecked();
}

// Table names count from 1 and m_index from 0: index 0 gives "費目1", index 8 gives "費目9".
QString frmKakeiboNavi3::setTable() const { return kHimoku + QString::number(m_index + 1); }

void frmKakeiboNavi3::FormLoad()
{
    picCmdBase->ClearHover();
    const QString himokdef = kakei().KakeiFolder + basFileIO::kHimokdefFile;
    // A failed copy is reported but does not stop the page: the table copies and the selection of
    // the first set still follow.
    if (!basFileIO::FncCopyTemplate(basFileIO::kHimokdefFile, himokdef, false)) {
        FncMsgBox(QStringLiteral("ひな型ファイルをコピーできませんでした。") + QChar(10) +
                  basFileIO::kHimokdefFile);
    }
    navifiles::FncCopyTable(basFileIO::kKakeisetFile, kPack, basFileIO::kHimokdefFile, kPack);
    navifiles::FncCopyTable(basFileIO::kKakeisetFile, kTani, basFileIO::kHimokdefFile, kTani);
    optHimoku[0]->setChecked(true);
    // setChecked() does not emit clicked(), so the handler is called by hand to set the colours,
    // the box and m_index.
    OptHimokuClick(0);
}

// The old button is reset before the new one is marked. That order matters when index equals
// m_index, as on the first call with 0: the button is made plain, then bold and blue, and ends up
// marked.
void frmKakeiboNavi3::OptHimokuClick(int16_t index)
{
    chkKankyou->setEnabled(kSets[index].kankyou);
    QFont normal = optHimoku[size_t(m_index)]->font();
    normal.setBold(false);
    optHimoku[size_t(m_index)]->setFont(normal);
    optHimoku[size_t(m_index)]->setStyleSheet(QStringLiteral("color: black;"));
    QFont bold = optHimoku[size_t(index)]->font();
    bold.setBold(true);
    optHimoku[size_t(index)]->setFont(bold);
    optHimoku[size_t(index)]->setStyleSheet(QStringLiteral("color: blue;"));
    m_index = index;
}

void frmKakeiboNavi3::CmdHimokuClick()
{
    if (m_editor) {
        // The editor's close announces itself; it brings its edits back into the set first.
        m_editor->close();
        // The closing notice has to arrive while m_tableName still names the old set. If the
        // editor was opened on set 1 and set 3 is selected now, the edits go to "費目1" before the
        // name becomes "費目3".
        m_editor = nullptr;
    }
    m_tableName = setTable();
    // The master is closed while its tables are replaced through the file name, and opened again
    // before the editor is created.
    basFileIO::SubCloseKakeiset();
    navifiles::FncCopyTable(basFileIO::kKakeisetFile, kHimoku, basFileIO::kHimokdefFile,
                            m_tableName);
    if (WithKankyou()) {
        navifiles::FncCopyTable(basFileIO::kKakeisetFile, kPack, basFileIO::kHimokdefFile, kPack);
        navifiles::FncCopyTable(basFileIO::kKakeisetFile, kTani, basFileIO::kHimokdefFile, kTani);
    } else {
        // FormLoad has already filled these two tables, so leaving the environment data out means
        // emptying them, not just skipping the copy.
        navifiles::FncEmptyTable(basFileIO::kKakeisetFile, kPack);
        navifiles::FncEmptyTable(basFileIO::kKakeisetFile, kTani);
    }
    basFileIO::FncOpenKakeiset();
    // Only this page follows the editor while it is open from here: the windows of the ledger
    // open before must not take the new ledger's items for their own.
    CHimoku().Clear();
    CHimoku().Add(this);

    QWidget* editor = naviwindows::FncCreate(QStringLiteral("frmHimoku"));
    // The editor is created by name and known here just as a QWidget, so its options are handed
    // over as named properties, before it is shown.
    editor->setProperty("hensyu", 2);
    editor->setProperty("ProPrintModal", 1);
    editor->setProperty("uMode", 1);
    editor->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
    editor->setWindowTitle(kHimoku + QStringLiteral("の内容 「") +
                           optHimoku[size_t(m_index)]->text() + QStringLiteral("」"));
    // winId() forces the native window to exist; without it windowHandle() would still be null in
    // the next line. The transient parent keeps the editor in front of this page.
    editor->winId();
    if (windowHandle()) editor->windowHandle()->setTransientParent(windowHandle());
    editor->adjustSize();
    // Puts the editor at the right edge of the primary screen, level with this page: a 700 pixel
    // wide frame on a 1920 pixel screen starts at 1220. Without a screen it takes the page's own
    // x.
    int left = x();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        left = screen->geometry().width() - editor->frameGeometry().width();
    editor->move(left, y());
    // The QPointer turns null when the editor is destroyed, so the later checks of m_editor do not
    // meet a dangling pointer.
    m_editor = editor;
    editor->show();
}

// Reacts to code 4 alone and returns on other codes before any database is touched. The arguments
// are references, but none is changed here.
void frmKakeiboNavi3::TekiyouNotify(int16_t& pSyori, QString&, int16_t&, int32_t&, int32_t&,
                                    int32_t&, QString&, int16_t&, int16_t&)
{
    if (pSyori != 4) return;
    basFileIO::SubCloseKakeiset();
    // No set has been loaded for editing yet, so there is no table to write back to.
    if (m_tableName.isEmpty()) return;
    // The edits go back into the set they were made on.
    navifiles::FncCopyTable(basFileIO::kHimokdefFile, m_tableName, basFileIO::kKakeisetFile,
                            kHimoku);
    if (WithKankyou()) {
        navifiles::FncCopyTable(basFileIO::kHimokdefFile, kPack, basFileIO::kKakeisetFile, kPack);
        navifiles::FncCopyTable(basFileIO::kHimokdefFile, kTani, basFileIO::kKakeisetFile, kTani);
    }
}

bool frmKakeiboNavi3::FncNext()
{
    // An editor still open is closed while this page still follows it, so that its edits
    // reach the set before the set is copied.
    if (m_editor) {
        m_editor->close();
        m_editor = nullptr;
    }
    // The item news start afresh with the next window that subscribes.
    CHimoku().Clear();
    basFileIO::SubCloseKakeiset();
    m_tableName = setTable();
    navifiles::FncCopyTable(basFileIO::kKakeisetFile, kHimoku, basFileIO::kHimokdefFile,
                            m_tableName);
    // Index 5 is the set to be made from scratch, and no environment item table is copied for it.
    // Its box is disabled, so the branch below empties that table anyway.
    if (m_index != 5)
        navifiles::FncCopyTable(basFileIO::kKakeisetFile, kKankyouHimoku, basFileIO::kHimokdefFile,
                                kKankyouHimoku + QString::number(m_index + 1));
    if (WithKankyou()) {
        navifiles::FncCopyTable(basFileIO::kKakeisetFile, kPack, basFileIO::kHimokdefFile, kPack);
        navifiles::FncCopyTable(basFileIO::kKakeisetFile, kTani, basFileIO::kHimokdefFile, kTani);
    } else {
        navifiles::FncEmptyTable(basFileIO::kKakeisetFile, kPack);
        navifiles::FncEmptyTable(basFileIO::kKakeisetFile, kTani);
        // Also undoes the copy made just above: with set 1 and the box unticked, "環境費目1" is copied
        // and then emptied again.
        navifiles::FncEmptyTable(basFileIO::kKakeisetFile, kKankyouHimoku);
    }
    return true;
}

}  // namespace homeledger
