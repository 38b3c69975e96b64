/*
 * Resets a ledger's databases from templates, either one year's data or all years with the
 * settings, and can separately reload the packaging table. The dialog reads the open year's start
 * record first and then keeps both databases closed, so that their files can be deleted and
 * replaced; each action opens what it needs and closes it again. A reset is confirmed and checked,
 * then backed up, deleted and rebuilt, and a failure in those last steps puts the saved files
 * back. When the dialog goes, the databases are opened again for the windows behind it.
 */
#include "homeledger/setup/frmDatInit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/db/basDBPack.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOPack.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "homeledger/setup/basNendoFile.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/OtherNames.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace homeledger {
namespace {

using common::basModalShow::FncMsgBox;
using common::basModalShow::vbCancel;
using common::basModalShow::vbOKCancel;

// Says that the data is as it was before, so it also suits the refusal of a bad folder, where
// nothing has been touched yet.
const QString kFailed =
    QStringLiteral("データの初期化ができませんでした。データは初期化前の状態に戻しました。");

QString templateFolder() { return basFileIO::FncTemplateFolder(); }

// Sets the files a reset removes aside and puts them back when the reset does not finish.
class FileGuard
{
public:
    // The copies live in a temporary folder inside the ledger folder, which QTemporaryDir deletes
    // with the guard. restore() must therefore run while the guard is still alive. The folder name
    // has to end in a separator, because the template name is appended directly.
    explicit FileGuard(const QString& folder) : m_dir(folder + QStringLiteral(".datinit-XXXXXX")) {}
    bool valid() const { return m_dir.isValid(); }
    // Must be called before the file is changed or removed. A missing file counts as success,
    // since there is nothing to save, and a path that is already saved keeps its first copy, so a
    // later call cannot overwrite the original with newer content.
    bool keep(const QString& path)
    {
        namespace dr = platform::dataroot;
        if (dr::kindOf(path) == dr::Kind::Missing || m_saved.contains(path)) return true;
        // Copies are named by the number already saved: 0, 1, 2 and so on. Files with the same
        // name can't collide, and the original path is kept only in the map.
        const QString copy = m_dir.path() + "/" + QString::number(m_saved.size());
        // A link, a FIFO or a device at the name is refused here (kept, told): the reset stops.
        // So does a file with another name elsewhere: its bytes are never copied.
        if (dr::hasOtherNames(path)) {
            dr::refuse(path);
            return false;
        }
        if (!dr::copyFile(path, copy)) return false;
        // Recorded only after the copy has succeeded, so restore() never writes a partial copy
        // over a ledger file.
        m_saved.insert(path, copy);
        return true;
    }
    // Notes a file the reset creates. On restore it is removed if it had no saved copy; otherwise
    // the saved copy is written over it.
    void made(const QString& path) { m_made << path; }
    // Puts every file back as it was; false when one could not be.
    bool restore()
    {
        bool ok = true;
        for (const QString& path : m_made)
            if (!m_saved.contains(path)) platform::dataroot::removeFile(path);
        // The copy stands to the left of &&, so one failed file doesn't stop the remaining ones
        // from being put back.
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            ok = platform::dataroot::copyFile(it.value(), it.key()) && ok;
        return ok;
    }

private:
    QTemporaryDir m_dir;
    // Original path to the path of its copy in m_dir.
    QMap<QString, QString> m_saved;
    QStringList m_made;
};

}  // namespace

// Indexed by the radio button's position, while the table number is one higher and forms the
// template table's name: index 6 has number 7 and loads 費目7. The last value tells whether the
// environment data can be taken along with the set. The order must stay in step with optHimoku and
// m_itemSet.
const std::array<frmDatInit::ItemSet, 9> frmDatInit::kItemSets = {{
    {"一般家族", 1, true},
    {"おこづかい", 2, false},
    {"PTA会計", 3, false},
    {"自治会（町内会）", 4, false},
    {"幹事さん会計", 5, false},
    {"オリジナル作成", 6, false},
    {"夫婦（子供なし）", 7, true},
    {"年金生活夫婦", 8, true},
    {"一人暮らし（社会人）", 9, true},
}};

frmDatInit::frmDatInit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDatInit"));
    setWindowTitle(QStringLiteral("データの初期化"));
    lbl0 = new QLabel(this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));

    auto* fra0 = new QGroupBox(QStringLiteral("データの初期化"), this);
    fra0->setObjectName(QStringLiteral("fra_0"));
    Opt[0] = new QRadioButton(QStringLiteral("出納帳データのみ"), fra0);
    Opt[1] = new QRadioButton(QStringLiteral("すべてのデータ(出納帳 + 設定)"), fra0);
    for (int i = 0; i < 2; ++i) Opt[size_t(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
    cmbNen = new QComboBox(fra0);
    cmbNen->setObjectName(QStringLiteral("cmbNen"));
    auto* g0 = new QGridLayout(fra0);
    g0->addWidget(Opt[0], 0, 0);
    g0->addWidget(cmbNen, 0, 1);
    g0->addWidget(new QLabel(QStringLiteral("年"), fra0), 0, 2);
    g0->addWidget(Opt[1], 1, 0, 1, 3);

    auto* fra1 = new QGroupBox(QStringLiteral("初期化の後、採用する費目データ"), this);
    fra1->setObjectName(QStringLiteral("fra_1"));
    auto* g1 = new QGridLayout(fra1);
    for (int i = 0; i < 9; ++i) {
        optHimoku[size_t(i)] =
            new QRadioButton(QString::fromUtf8(kItemSets[size_t(i)].caption), fra1);
        optHimoku[size_t(i)]->setObjectName(QStringLiteral("optHimoku_%1").arg(i));
        // Fills five rows, then a second column: index 7 goes to row 2, column 1.
        g1->addWidget(optHimoku[size_t(i)], i % 5, i / 5);
        // clicked fires only for the user, not for setChecked(), so the default choice below
        // doesn't run onItemSet(); m_itemSet is set separately at the end of the constructor.
        connect(optHimoku[size_t(i)], &QRadioButton::clicked, this, [this, i] { onItemSet(i); });
    }
    optHimoku[0]->setChecked(true);

    auto* fra2 = new QGroupBox(QStringLiteral("環境家計簿の初期データ"), this);
    fra2->setObjectName(QStringLiteral("fra_2"));
    chkKankyou = new QCheckBox(QStringLiteral("採用する"), fra2);
    chkKankyou->setObjectName(QStringLiteral("chkKankyou"));
    chkKankyou->setChecked(true);
    auto* g2 = new QVBoxLayout(fra2);
    g2->addWidget(new QLabel(QStringLiteral("容器包装、ＣＯ2係数のデータです"), fra2));
    g2->addWidget(chkKankyou);

    P = new QLabel(this);
    P->setObjectName(QStringLiteral("P"));
    P->setFrameShape(QFrame::Box);
    P->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdDataInit = new QPushButton(QStringLiteral("初期化する"), this);
    cmdDataInit->setObjectName(QStringLiteral("cmdDataInit"));

    auto* fra3 = new QGroupBox(QStringLiteral("環境データの取り込み"), this);
    fra3->setObjectName(QStringLiteral("fra_3"));
    cmdUseEcoData = new QPushButton(QStringLiteral("実行"), fra3);
    cmdUseEcoData->setObjectName(QStringLiteral("cmdUseEcoData"));
    auto* g3 = new QHBoxLayout(fra3);
    g3->addWidget(new QLabel(QStringLiteral("容器包装データを追加する"), fra3));
    g3->addWidget(cmdUseEcoData);
    cmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(lbl0, 0, 0, 1, 2);
    layout->addWidget(fra0, 1, 0);
    layout->addWidget(fra1, 2, 0);
    layout->addWidget(fra2, 3, 0);
    layout->addWidget(new QLabel(QStringLiteral("初期化する内容"), this), 1, 1);
    layout->addWidget(P, 2, 1, 2, 1);
    layout->addWidget(cmdDataInit, 4, 1);
    layout->addWidget(fra3, 5, 0, 1, 2);
    layout->addWidget(cmdClose, 6, 1);

    // Connecting one button is enough: the two are exclusive within their group box, so choosing
    // either of them toggles Opt[0].
    connect(Opt[0], &QRadioButton::toggled, this, &frmDatInit::onOpt);
    connect(cmdDataInit, &QPushButton::clicked, this, &frmDatInit::onDataInit);
    connect(cmdUseEcoData, &QPushButton::clicked, this, &frmDatInit::onUseEcoData);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    Opt[0]->setChecked(true);
    onOpt();

    // The start information of the open year comes back after its database was recreated.
    m_start = StartRecord{};
    bool found = false;
    // Read now because a reset deletes this file and the template that replaces it doesn't hold
    // the ledger's own start record. writeStart() puts the copy back.
    if (basFileIO::FncOpenKakeiData() && basIOStart::FncStartRead(kakei().KakeiDataYear())) {
        m_start = kakei().StartRec;
        found = true;
    }
    // Without a readable record the year is taken to begin on 1 January with periods starting on
    // the first of each month. For 2024 this gives 20240101 as the start and 20240101 to 20241201
    // as the period starts.
    if (!found) {
        m_start.DataYear = kakei().KakeiDataYear();
        m_start.StartDate = kakei().KakeiDataYear() * 10000 + 101;
        m_start.KikanStartMonth = 1;
        for (int i = 0; i < 12; ++i)
            m_start.KikanStartDate[size_t(i)] = kakei().KakeiDataYear() * 10000 + (i + 1) * 100 + 1;
    }
    // Both databases stay closed while the dialog waits, and unload() opens them again.
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();

    lbl0->setText("出納帳の名前＝" + kakei().KakeiNm);
    fillYears();
    m_itemSet = 0;
    kakeibo::SubFormCenter(this, 2);
}

// Covers a dialog destroyed without done(); after done() the flag in unload() makes this a no-op.
frmDatInit::~frmDatInit() { unload(); }

// Shows what the chosen reset covers and enables only the controls that apply to it: the year for
// a single-year reset, the item sets and environment data for a full one.
void frmDatInit::onOpt()
{
    const bool all = Opt[1]->isChecked();
    QStringList lines;
    lines << "【出納帳データ】"
          << " 出納帳"
          << " 口座・通帳"
          << " 給与明細";
    if (all) {
        lines << ""
              << "【 設定データ 】"
              << " 費目(費目･内訳･内訳2)"
              << " クレジット"
              << " 自動記入"
              << " 給与項目"
              << " 口座"
              << " 備考"
              << " 予算"
              << " 単位"
              << " 家庭ごみの設定"
              << " 環境集計の設定";
    } else {
        lines << " ごみの記入";
    }
    P->setText(lines.join('\n'));
    for (QRadioButton* o : optHimoku) o->setEnabled(all);
    chkKankyou->setEnabled(all);
    cmbNen->setEnabled(!all);
}

// Remembers the set for loadItemSet() and ticks and enables the environment box, or clears and
// locks it, according to the set's flag.
void frmDatInit::onItemSet(int index)
{
    m_itemSet = index;
    const bool on = kItemSets[size_t(index)].kankyou;
    chkKankyou->setChecked(on);
    chkKankyou->setEnabled(on);
}

// Run again after each reset attempt, since year files may be gone by then. The selection returns
// to the first year, so onDataInit() takes its own copy of the chosen year beforehand.
void frmDatInit::fillYears()
{
    cmbNen->clear();
    cmbNen->addItems(basNendoFile::FncYearList(kakei().KakeiFolder));
    if (cmbNen->count() > 0) cmbNen->setCurrentIndex(0);
}

void frmDatInit::onDataInit()
{
    // A reset deletes files of the ledger folder: it runs only on an absolute folder of a
    // ledger, never on an empty name (the working folder) or a relative one.
    if (kakei().KakeiFolder.trimmed().isEmpty() ||
        !QDir::isAbsolutePath(kakei().KakeiFolder.trimmed())) {
        FncMsgBox(kFailed);
        return;
    }
    const bool all = Opt[1]->isChecked();
    // The first four characters are the year and its last two digits make the file name: 2024
    // leads to kakei24.mdb. The entries in names carry the full path without the extension.
    const QString chosen = cmbNen->currentText().left(4);
    QStringList names;
    if (!all) {
        if (cmbNen->count() == 0) {
            FncMsgBox(QStringLiteral("初期化する出納帳データが見つかりません。"));
            return;
        }
        if (cmbNen->currentIndex() < 0) {
            FncMsgBox(QStringLiteral("削除する年度を選んでください"));
            return;
        }
        if (FncMsgBox(chosen + "年度の出納帳データを初期化します。よろしいですか？", vbOKCancel,
                      kakei().KakeiNm) == vbCancel)
            return;
        names << kakei().KakeiFolder + "kakei" + chosen.trimmed().right(2);
    } else {
        if (FncMsgBox(QStringLiteral(
                          "すべての年度の出納帳データと設定データを削除します。よろしいですか？"),
                      vbOKCancel, kakei().KakeiNm) == vbCancel)
            return;
        names << kakei().KakeiFolder + "kakeiset";
        for (const QString& f :
             platform::dataroot::names(kakei().KakeiFolder, platform::dataroot::Kind::File))
            if (f.startsWith(QStringLiteral("kakei"), Qt::CaseInsensitive) &&
                f.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
                names << kakei().KakeiFolder + QFileInfo(f).completeBaseName();
    }
    // The settings file is listed by name and found again by the folder scan, as its name also
    // begins with kakei.
    names.removeDuplicates();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore
    {
        // Runs on each way out of the function, so the early returns below can't leave the wait
        // cursor on.
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restoreCursor;

    // Nothing is removed unless everything the reset is rebuilt from is there.
    QStringList sources{basFileIO::kKakeidatFile};
    // A full reset also rebuilds the settings and the item tables, so it needs two more templates
    // than a single-year one.
    if (all) sources << basFileIO::kKakeisetFile << basFileIO::kHimokdefFile;
    for (const QString& s : sources) {
        if (!platform::paths::fileExists(basFileIO::FncTemplatePath(s))) {
            FncMsgBox("初期化に必要なひな形のデータが見つかりません。\r\n\r\n" + templateFolder() +
                      s);
            return;
        }
    }
    // Checked for the whole list before the first deletion, so one read-only year stops the reset
    // while the other files are still there. Missing files pass.
    for (const QString& name : names) {
        const QFileInfo info(name + ".mdb");
        if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
            FncMsgBox(
                info.filePath() +
                "\r\n\r\nの属性が「読み取り専用」になっているため、初期化が行えませんでした。");
            return;
        }
    }
    QString why;
    const bool ok = runInit(all, chosen, names, &why);
    fillYears();
    // Fresh databases lack the FeliCa tables and, after a full reset, the FeliCa items.
    if (ok && kakei().FelicaFlg != 0) {
        basFileIO::FncOpenKakeiset();
        basFileIO::FncOpenKakeiData();
        SubFelicaLedgerJob();
        basFileIO::SubCloseKakeiData();
        basFileIO::SubCloseKakeiset();
    }
    // The opener is redrawn only if the open year was involved; resetting another year doesn't
    // change what it shows. This happens after a failure too, as the files have then been put
    // back.
    reopenForOpener(all || chosen.toInt() == kakei().KakeiDataYear(), all ? 1 : 0);
    FncMsgBox(ok ? QStringLiteral("データの初期化が終了しました。")
                 : kFailed + (why.isEmpty() ? QString() : "\r\n\r\n" + why));
}

// Works in a fixed order: close the databases, save every listed file, delete them, then build the
// new ones. Up to the first deletion a failure has cost nothing, and after it fail() brings the
// files back.
bool frmDatInit::runInit(bool all, const QString& chosenYear, const QStringList& names,
                         QString* why)
{
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
    FileGuard guard(kakei().KakeiFolder);
    // A full reset sets this global to zero before writing the start data. It isn't in any file
    // the guard restores, so fail() resets it by hand.
    const int32_t savedCash = kakei().CashStartZan;
    // Closes the databases before restoring, because a step may have failed with one still open on
    // a file that is about to be overwritten. The cause is extended if a file could not be put
    // back.
    auto fail = [&](const QString& cause) {
        kakei().CashStartZan = savedCash;
        basFileIO::SubCloseKakeiData();
        basFileIO::SubCloseKakeiset();
        if (!guard.restore())
            *why = cause + QStringLiteral("（元に戻せないファイルがあります）");
        else
            *why = cause;
        return false;
    };
    // Returns without fail(), since nothing has been saved or changed at this point.
    if (!guard.valid()) {
        *why = QStringLiteral("作業用のフォルダを作成できません。");
        return false;
    }
    // Separate from the deletion loop on purpose: if the third file can't be saved, the first two
    // haven't been deleted yet.
    for (const QString& name : names)
        if (!guard.keep(name + ".mdb")) return fail(name + ".mdb を退避できません。");
    for (const QString& name : names) {
        const QString file = name + ".mdb";
        if (!platform::dataroot::removeFile(file)) return fail(file + " を削除できません。");
    }

    // Stays empty when a year other than the open one is reset. That year's file is then just
    // deleted, with no new database and no start record.
    QString yearFile;
    const QString openYearFile =
        kakei().KakeiFolder + basFileIO::FncKakeiDataFileName(kakei().KakeiDataYear());
    // The target is registered before the template is copied, so a half-written file is also
    // removed or replaced by restore().
    auto copyTemplate = [&](const QString& tmpl, const QString& to) {
        guard.keep(to);
        guard.made(to);
        return basFileIO::FncCopyTemplate(tmpl, to, true);
    };
    if (all) {
        if (!copyTemplate(basFileIO::kKakeisetFile, kakei().KakeiFolder + basFileIO::kKakeisetFile))
            return fail(QStringLiteral("設定データを作成できません。"));
        // All years were deleted, but only the open one gets a new database.
        yearFile = openYearFile;
        if (!copyTemplate(basFileIO::kKakeidatFile, yearFile))
            return fail(QStringLiteral("出納帳データを作成できません。"));
        if (!loadItemSet(why)) return fail(*why);
    } else if (chosenYear.toInt() == kakei().KakeiDataYear()) {
        yearFile = openYearFile;
        if (!copyTemplate(basFileIO::kKakeidatFile, yearFile))
            return fail(QStringLiteral("出納帳データを作成できません。"));
    }
    if (!yearFile.isEmpty()) {
        // A full reset begins with no cash, while a single-year reset keeps the opening cash the
        // ledger already had.
        if (all) kakei().CashStartZan = 0;
        if (!writeStart(yearFile, why)) return fail(*why);
    }
    return true;
}

// Writes the start record saved by the constructor and the opening cash into the new database. The
// balance is inserted only if the start record went in, and the database is closed in both cases.
// *why is filled in advance and is read only after a failure.
bool frmDatInit::writeStart(const QString& yearFile, QString* why)
{
    Q_UNUSED(yearFile);
    *why = QStringLiteral("出納帳データに書き込めません。");
    if (!basFileIO::FncOpenKakeiData()) return false;
    kakei().StartRec = m_start;
    kakei().ZanRec = ZanRecord{0, kakei().CashStartZan};
    const bool ok = basIOStart::FncStartInsert() && basIOZan::FncZanInsert();
    basFileIO::SubCloseKakeiData();
    return ok;
}

// Fills the new settings database with the chosen item set. The old items are cleared through the
// open database, which is closed before the password calls and the table copy work on the file
// itself.
bool frmDatInit::loadItemSet(QString* why)
{
    *why = QStringLiteral("費目データを取り込めません。");
    if (!basFileIO::FncOpenKakeiset()) return false;
    const bool cleared = basIOHimoku::FncHimokuDeleteAll();
    basFileIO::SubCloseKakeiset();
    if (!cleared) return false;
    const QString target = kakei().KakeiFolder + basFileIO::kKakeisetFile;
    if (!common::basDBPack::FncDbPassword(1, target)) return false;
    const ItemSet& set = kItemSets[size_t(m_itemSet)];
    const QString n = QString::number(set.table);
    const QString from = templateFolder();
    // The chosen item set; with the environment items, the packaging kinds, the units and
    // (for every set but the last) that set's environment items come along.
    std::vector<std::pair<QString, QString>> tables{{QStringLiteral("費目"), "費目" + n}};
    // A ticked but disabled box doesn't count. With set 0 and the box on, four tables come along:
    // 費目1, 容器包装, 単位 and 環境費目1.
    if (chkKankyou->isEnabled() && chkKankyou->isChecked()) {
        tables.emplace_back(QStringLiteral("容器包装"), QStringLiteral("容器包装"));
        tables.emplace_back(QStringLiteral("単位"), QStringLiteral("単位"));
        if (m_itemSet != 5) tables.emplace_back(QStringLiteral("環境費目"), "環境費目" + n);
    }
    const bool ok = basFileIO::FncCopyKakeisetTables(from, tables);
    // Stands to the left of && so that the closing password call runs even when the copy failed;
    // otherwise the file would be left in the state set by the first call.
    return common::basDBPack::FncDbPassword(2, target) && ok;
}

// Opens the databases just for the redraw and closes them again, as the dialog stays open. An
// opener that is gone or isn't a SetupOpener is skipped.
void frmDatInit::reopenForOpener(bool redraw, uint8_t mode)
{
    basFileIO::FncOpenKakeiData();
    basFileIO::FncOpenKakeiset();
    if (redraw)
        if (auto* opener = dynamic_cast<SetupOpener*>(m_opener.data()))
            opener->SubSuitouRedraw(mode);
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseKakeiset();
}

void frmDatInit::onUseEcoData()
{
    FileGuard guard(kakei().KakeiFolder);
    const QString target = kakei().KakeiFolder + basFileIO::kKakeisetFile;
    // The order of the chain matters: the packaging table is emptied only once the settings file
    // has been saved.
    bool ok = guard.valid() && guard.keep(target) && basFileIO::FncOpenKakeiset() &&
              basIOPack::FncPackDeleteAll();
    basFileIO::SubCloseKakeiset();
    if (ok) {
        ok = common::basDBPack::FncDbPassword(1, target);
        ok =
            ok && basFileIO::FncCopyKakeisetTables(
                      templateFolder(), {{QStringLiteral("容器包装"), QStringLiteral("容器包装")}});
        // Made even if the copy failed, but not if an earlier step did, because then the first
        // password call was never made.
        ok = common::basDBPack::FncDbPassword(2, target) && ok;
    }
    // The database was closed above, so its file can be overwritten. If the backup itself failed,
    // the guard holds nothing and this does nothing.
    if (!ok) guard.restore();
    // Opened for the redraw of the opener's packaging list, then closed again as the dialog
    // expects.
    basFileIO::FncOpenKakeiset();
    if (ok)
        if (auto* opener = dynamic_cast<SetupOpener*>(m_opener.data())) opener->SubGetPackRedraw();
    basFileIO::SubCloseKakeiset();
    FncMsgBox(ok ? QStringLiteral("容器包装データを追加しました。")
                 : QStringLiteral("容器包装データを追加できませんでした。データは元のままです。"));
}

void frmDatInit::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no default button: Enter in a choice presses nothing, so it never starts an
    // initialisation (a button with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Escape still gets through and rejects the dialog, which ends in done().
    QDialog::keyPressEvent(event);
}

// Accepting and rejecting both pass through here. The databases are opened before the base class
// ends the dialog, so the caller finds them ready.
void frmDatInit::done(int result)
{
    unload();
    QDialog::done(result);
}

// The ledger's databases open again for the windows behind, however the dialog goes: closed
// with "閉じる" or its title bar, or thrown away with its owner.
void frmDatInit::unload()
{
    if (m_unloaded) return;
    // done() and the destructor both call this, and the flag lets only the first call do the work.
    m_unloaded = true;
    basFileIO::FncOpenKakeiData();
    basFileIO::FncOpenKakeiset();
    int16_t count = 0;
    // The shared card and account lists are read again because a full reset replaces the settings.
    // Both calls write to the same count, which isn't used afterwards.
    kakeibo::SubGetCreditList(kakei().CreditTbl, count);
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, count, 0);
    m_opener.clear();
}

}  // namespace homeledger
