/*
 * Edits a ledger's name, password, FeliCa switch, accounting year, monthly periods and opening
 * cash. SubCallStart shows the window, showEvent has Load fill it once, and the change handlers
 * keep the last day and the list of data years in step with the start being entered. onOk checks
 * the input and settles the password, and save writes the rows first and the settings files after
 * them. Load, onKikanSet and save share the period table m_tbl. Leaving goes through unload, or
 * through closeEvent when the window itself is closed.
 */
#include "homeledger/setup/frmSyokiSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/db/clsDBIO.h"
#include "common/text/KeyAsciiFilter.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/app/frmSuitouKikanSet.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ini/Profile.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

using common::basModalShow::FncMsgBox;
namespace vb = platform::vb;

const QString kSaveFailed = QStringLiteral("設定を保存できませんでした。");

// A lenient reading for boxes that may be half typed: empty text, a lone minus or anything toInt
// refuses gives 0, and ok, when passed, becomes false.
int valueOf(const QString& text, bool* ok = nullptr)
{
    const QString t = text.trimmed();
    bool good = false;
    const int v = t == QLatin1String("-") ? 0 : t.toInt(&good);
    if (ok) *ok = good;
    return good ? v : 0;
}

}  // namespace

frmSyokiSet::frmSyokiSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSyokiSet"));
    setWindowTitle(QStringLiteral("初期設定"));
    // Stays off until SubCallStart turns it on, so closing a dialog that was created without that
    // call does not delete it under its creator.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    auto* fraName = new QGroupBox(QStringLiteral("家計簿の名前(全角１０文字)"), this);
    txtKakeiNm = new QLineEdit(fraName);
    txtKakeiNm->setObjectName(QStringLiteral("txtKakeiNm"));
    (new QVBoxLayout(fraName))->addWidget(txtKakeiNm);

    auto* fraPass = new QGroupBox(QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(半角英数4文字)"), this);
    chkPassword = new QCheckBox(QStringLiteral("設定する"), fraPass);
    chkPassword->setObjectName(QStringLiteral("chkPassword"));
    txtPassword = new QLineEdit(fraPass);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    auto* passRow = new QHBoxLayout(fraPass);
    passRow->addWidget(chkPassword);
    passRow->addWidget(txtPassword);

    chkFelica = new QCheckBox(QStringLiteral("フェリカ機能を使用する"), this);
    chkFelica->setObjectName(QStringLiteral("chkFelica"));

    auto* fraYear = new QGroupBox(QStringLiteral("家計簿の会計年度"), this);
    auto* note = new QLabel(
        QStringLiteral(
            "家計簿の締め日は１年単位です。　　指定の年月日から１年が経過すると、次年度へのデータに"
            "繰り越す必要が　ありますので、きりの良い日付を　　指定してください。"),
        fraYear);
    note->setWordWrap(true);
    txtNen = new QLineEdit(fraYear);
    txtNen->setObjectName(QStringLiteral("txtNen"));
    for (int i = 0; i < 2; ++i) {
        cboDate[size_t(i)] = new QComboBox(fraYear);
        cboDate[size_t(i)]->setObjectName(QStringLiteral("cboDate_%1").arg(i));
        // The entry at index n stands for month or day n + 1. Load, typedFirstDay, onDateChosen
        // and checkStart all rely on this.
        for (int v = 1; v <= (i == 0 ? 12 : 31); ++v)
            cboDate[size_t(i)]->addItem(QString::number(v), v);
    }
    for (int i = 0; i < 3; ++i) {
        txtLimit[size_t(i)] = new QLineEdit(fraYear);
        txtLimit[size_t(i)]->setObjectName(QStringLiteral("txtLimit_%1").arg(i));
        txtLimit[size_t(i)]->setReadOnly(true);
    }
    cboNendo = new QComboBox(fraYear);
    cboNendo->setObjectName(QStringLiteral("cboNendo"));
    cmdKikanSet = new QPushButton(QStringLiteral("月ごとの区切り設定"), fraYear);
    cmdKikanSet->setObjectName(QStringLiteral("cmdKikanSet"));
    auto* yg = new QGridLayout(fraYear);
    yg->addWidget(note, 0, 0, 1, 6);
    yg->addWidget(txtNen, 1, 0);
    yg->addWidget(new QLabel(QStringLiteral("年"), fraYear), 1, 1);
    yg->addWidget(cboDate[0], 1, 2);
    yg->addWidget(new QLabel(QStringLiteral("月"), fraYear), 1, 3);
    yg->addWidget(cboDate[1], 1, 4);
    yg->addWidget(new QLabel(QStringLiteral("日"), fraYear), 1, 5);
    yg->addWidget(txtLimit[0], 2, 0);
    yg->addWidget(new QLabel(QStringLiteral("年"), fraYear), 2, 1);
    yg->addWidget(txtLimit[1], 2, 2);
    yg->addWidget(new QLabel(QStringLiteral("月"), fraYear), 2, 3);
    yg->addWidget(txtLimit[2], 2, 4);
    yg->addWidget(new QLabel(QStringLiteral("日"), fraYear), 2, 5);
    yg->addWidget(cboNendo, 3, 0, 1, 2);
    yg->addWidget(new QLabel(QStringLiteral("年度データとします"), fraYear), 3, 2, 1, 4);
    yg->addWidget(cmdKikanSet, 4, 0, 1, 6);

    txtZandaka = new QLineEdit(this);
    txtZandaka->setObjectName(QStringLiteral("txtZandaka"));
    txtZandaka->setAlignment(Qt::AlignRight);
    auto* cashRow = new QHBoxLayout;
    cashRow->addWidget(new QLabel(QStringLiteral("開始時現金残高"), this));
    cashRow->addWidget(txtZandaka);
    cashRow->addWidget(new QLabel(QStringLiteral("円"), this));

    Btn[0] = new QPushButton(QStringLiteral("OK"), this);
    Btn[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (int i = 0; i < 2; ++i) Btn[size_t(i)]->setObjectName(QStringLiteral("Btn_%1").arg(i));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn[0]);
    buttons->addWidget(Btn[1]);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(fraName);
    layout->addWidget(fraPass);
    layout->addWidget(chkFelica);
    layout->addWidget(fraYear);
    layout->addLayout(cashRow);
    layout->addLayout(buttons);
    // At least as tall as its wrapped note needs at its width: the default size of a window is
    // held to two thirds of a small screen's height, which would squeeze the note to one cut
    // line.
    setMinimumHeight(heightForWidth(sizeHint().width()));

    common::basApi::SubImeMode(txtKakeiNm, -1);
    for (QWidget* w : {static_cast<QWidget*>(txtPassword), static_cast<QWidget*>(txtNen),
                       static_cast<QWidget*>(txtZandaka)})
        common::basApi::SubImeMode(w, 0);
    // The year and the cash are number boxes (below): they take what can be a number, and
    // name themselves refusing the rest. Enter in them runs nothing.
    for (QLineEdit* box : {txtNen, txtZandaka})
        common::KeyAsciiFilter::install(box, [](int16_t& code) {
            if (code == 13) code = 0;
        });
    // The last day is computed from the first, so typed characters are dropped here as well as by
    // the read-only setting.
    for (QLineEdit* box : txtLimit)
        common::KeyAsciiFilter::install(box, [](int16_t& code) { code = 0; });

    connect(chkPassword, &QCheckBox::toggled, this, &frmSyokiSet::onPasswordToggled);
    connect(chkFelica, &QCheckBox::toggled, this, &frmSyokiSet::onFelica);
    // This signal also fires when code sets the index, which is why m_settingDate exists.
    for (QComboBox* c : cboDate)
        connect(c, &QComboBox::currentIndexChanged, this, &frmSyokiSet::onDateChosen);
    // textEdited, unlike textChanged, is silent for setText, so filling the box in Load does not
    // run onNenEdited.
    connect(txtNen, &QLineEdit::textEdited, this, &frmSyokiSet::onNenEdited);
    connect(txtNen, &QLineEdit::editingFinished, this, &frmSyokiSet::onNenLeft);
    connect(cmdKikanSet, &QPushButton::clicked, this, &frmSyokiSet::onKikanSet);
    connect(Btn[0], &QPushButton::clicked, this, &frmSyokiSet::onOk);
    connect(Btn[1], &QPushButton::clicked, this, [this] { unload(true); });
}

frmSyokiSet::~frmSyokiSet() = default;

// Shows the window without waiting for it and returns true. When another frmSyokiSet is already
// visible, that one is brought forward and the result is false; this object is then neither shown
// nor set up for deletion, so it remains the caller's to dispose of.
bool frmSyokiSet::SubCallStart(int16_t kakeiCd, QWidget* opener)
{
    // One that was closed and waits for its deletion does not count.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && qobject_cast<frmSyokiSet*>(w) && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return false;
        }
    }
    setAttribute(Qt::WA_DeleteOnClose);
    // The code and the opener go in before show(), because showing the window runs Load straight
    // away.
    setProKakeiCd(kakeiCd);
    SetForm(opener);
    // unload hides the window instead of closing it, so WA_DeleteOnClose would not take effect on
    // that path; the signal brings about the deletion.
    connect(this, &frmSyokiSet::ULoadForm, this, &QObject::deleteLater);
    show();
    return true;
}

void frmSyokiSet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events come again, for instance when a minimised window is restored. Loading a second
    // time would overwrite what has been entered.
    if (!m_loaded) Load();
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// The order counts: the ledger file gives the name and password, then the data year is set, then
// that year's database is opened, and only after that are its start and opening cash loaded into
// the globals that fill the boxes.
void frmSyokiSet::Load()
{
    m_loaded = true;
    DlgForms().Add(this);
    basFileIO::FncOpenKakeibo();
    if (basKakei::FncReadKakeiboSet(m_kakeiCd)) {
        txtKakeiNm->setText(kakei().KakeiNm);
        // Holds the stored form that FncVerifyPassword compares with, not the password as typed.
        // Empty means that the ledger has none, and onOk relies on that.
        OrgPass = kakei().KakeiPassFlg == 1 ? kakei().KankyouRec.KakeiPass : QString();
    }
    // A stored password is never shown again: an empty box keeps it.
    chkPassword->setChecked(!OrgPass.isEmpty());
    // Called directly because setChecked emits toggled only on a change: for a ledger without a
    // password the box would otherwise stay enabled.
    onPasswordToggled(chkPassword->isChecked());

    kakei().SuitouIniPath = kakei().KakeiFolder.trimmed() + "suitou.ini";
    kakei().KakeiDataYear() = int16_t(kakeibo::FncGetNendo().toInt());
    basFileIO::FncOpenKakeiData();
    kakeibo::SubLoadStartInfo();
    kakeibo::SubLoadCashZan();
    basKikan::SubKikanFromStart(kakei().KikanTbl);
    basKikan::SubMakeKikan(kakei().NendoFrDate, kakei().KikanTbl);

    // Keeps onDateChosen quiet while the parts go in one by one. A half-filled date could have its
    // day corrected, and the window already counts as visible, so the reminder could appear too.
    m_settingDate = true;
    txtNen->setText(QString::number(kakei().NendoYear));
    cboDate[0]->setCurrentIndex(kakei().NendoStartMonth - 1);
    cboDate[1]->setCurrentIndex(kakei().NendoStartDay - 1);
    m_settingDate = false;
    txtZandaka->setText(QString::number(kakei().CashStartZan));
    // The list must be filled before an entry can be chosen. Entry 0 is the start year and entry 1
    // the year after, so a start in 2024 with data year 2025 selects entry 1.
    setNendoList(kakei().NendoYear);
    cboNendo->setCurrentIndex(kakei().KakeiDataYear() == kakei().NendoYear + 1 ? 1 : 0);
    showLastDay(basKikan::FncNendoLastDay(kakei().NendoFrDate));
    // A working copy for this dialog. save passes it to SubSetKikanTbl only once everything has
    // been written.
    m_tbl = kakei().KikanTbl;
    lblTitle->setText("家計簿 <" + kakei().KakeiNm.trimmed() + "> の設定をしてください");
    common::basApi::SubLimitText(txtKakeiNm, 20);
    common::basApi::SubLimitText(txtPassword, 4);
    common::basApi::SubLimitNumber(txtNen, 4);
    common::basApi::SubLimitNumber(txtZandaka, 9);
    common::numberbox::SubNumberBox(txtNen, QStringLiteral("年"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBox(txtZandaka, QStringLiteral("開始時現金残高"),
                                    common::numberbox::NumberKind::Whole);
    const int limits[3] = {4, 2, 2};
    for (int i = 0; i < 3; ++i) common::basApi::SubLimitNumber(txtLimit[size_t(i)], limits[i]);
    chkFelica->setChecked(kakei().FelicaFlg == 1);
}

// Offers the start year and the one after it, and keeps the chosen position, not the chosen
// number: with 2025 chosen from 2024 and 2025, a new start year of 2026 leaves 2027 chosen.
void frmSyokiSet::setNendoList(int year)
{
    // Taken before clear(), which drops the choice. An empty list gives -1, raised here to the
    // first entry.
    const int index = std::max(0, cboNendo->currentIndex());
    cboNendo->clear();
    cboNendo->addItem(QString::number(year));
    cboNendo->addItem(QString::number(year + 1));
    cboNendo->setCurrentIndex(index);
}

// Splits a packed date over the three read-only boxes; 0 empties them.
void frmSyokiSet::showLastDay(int32_t last)
{
    txtLimit[0]->setText(last ? QString::number(basKakeiDate::FncGetYear(last)) : QString());
    txtLimit[1]->setText(last ? QString::number(basKakeiDate::FncGetMonth(last)) : QString());
    txtLimit[2]->setText(last ? QString::number(basKakeiDate::FncGetDay(last)) : QString());
}

// Returns the entered start as yyyymmdd, or 0 while it makes no date, such as a year with fewer
// than three digits. A day beyond the end of the month is lowered to it: 2025, 2 and 31 give
// 20250228.
int32_t frmSyokiSet::typedFirstDay() const
{
    const int y = valueOf(txtNen->text());
    const int m = cboDate[0]->currentIndex() + 1;
    const int d = cboDate[1]->currentIndex() + 1;
    if (y < 100 || m < 1 || d < 1) return 0;
    return vb::toYmd(vb::DateSerial(y, m, std::min(d, vb::daysInMonth(y, m))));
}

// Serves both combos. A day the month lacks is pulled back first, so going from 31 January to
// April shows 30. Then the last day is worked out again, and a change brings a reminder about the
// monthly periods, whose borders depend on the start.
void frmSyokiSet::onDateChosen()
{
    if (m_settingDate) return;
    const int y = valueOf(txtNen->text());
    const int m = cboDate[0]->currentIndex() + 1;
    const int d = cboDate[1]->currentIndex() + 1;
    if (y >= 100 && m >= 1 && d > vb::daysInMonth(y, m)) {
        // Setting the index emits the signal this handler is connected to; the flag stops it from
        // entering itself.
        m_settingDate = true;
        cboDate[1]->setCurrentIndex(vb::daysInMonth(y, m) - 1);
        m_settingDate = false;
    }
    const int32_t last = basKikan::FncNendoLastDay(typedFirstDay());
    // The boxes still hold the previous last day, so the comparison has to come before
    // showLastDay. Empty boxes read as 0.
    const int32_t shown = valueOf(txtLimit[0]->text()) * 10000 +
                          valueOf(txtLimit[1]->text()) * 100 + valueOf(txtLimit[2]->text());
    if (isVisible() && last != shown)
        FncMsgBox(QStringLiteral(
            "記入開始日が変更になりました。「月ごとの区切り設定」をご確認ください。"));
    showLastDay(last);
}

// While the year is being typed only the first list entry follows it, and no reminder appears at
// each keystroke. The second entry waits for onNenLeft.
void frmSyokiSet::onNenEdited()
{
    if (cboNendo->count() > 0) cboNendo->setItemText(0, txtNen->text());
    showLastDay(basKikan::FncNendoLastDay(typedFirstDay()));
}

void frmSyokiSet::onNenLeft()
{
    // An emptied box leaves the list alone; checkStart then asks for the year.
    if (txtNen->text().isEmpty()) return;
    setNendoList(valueOf(txtNen->text()));
}

// Turning the password off also empties the box, so text typed earlier does not come back when it
// is turned on again. With the window visible, turning it on moves the focus into the box.
void frmSyokiSet::onPasswordToggled(bool on)
{
    txtPassword->setEnabled(on);
    QPalette pal = txtPassword->palette();
    pal.setColor(QPalette::Base, on ? QColor(Qt::white) : QColor(192, 192, 192));
    txtPassword->setPalette(pal);
    if (!on) txtPassword->clear();
    if (on && isVisible()) {
        txtPassword->setFocus();
        txtPassword->selectAll();
    }
}

// Fills f and returns true, or reports the first problem found and returns false with f possibly
// half filled. onOk and onKikanSet both go through it, so the periods can be edited only for a
// start year, month and day that onOk would accept too.
bool frmSyokiSet::checkStart(StartFields& f)
{
    const QString nen = txtNen->text().trimmed();
    const QString nendo = cboNendo->currentText().trimmed();
    if (nen.isEmpty() || nen == QLatin1String("-") || nendo.isEmpty() ||
        nendo == QLatin1String("-")) {
        FncMsgBox(QStringLiteral("年を指定してください"));
        return false;
    }
    f.year = valueOf(nen);
    f.dataYear = valueOf(nendo);
    // The second list entry can lag behind a year that is still being edited, so the pair is
    // compared again: a start in 2024 allows only 2024 and 2025.
    if (f.dataYear != f.year && f.dataYear != f.year + 1) {
        FncMsgBox("データ年度は" + QString::number(f.year) + "年か" + QString::number(f.year + 1) +
                  "年です");
        return false;
    }
    if (f.year < 1990) {
        FncMsgBox(QStringLiteral("家計簿のデータ年度は1990年以降です"));
        return false;
    }
    if (f.year > 2089) {
        FncMsgBox(QStringLiteral("家計簿のデータ年度は2089年以前です"));
        return false;
    }
    if (cboDate[0]->currentIndex() < 0) {
        FncMsgBox(QStringLiteral("月を指定してください"));
        return false;
    }
    if (cboDate[1]->currentIndex() < 0) {
        FncMsgBox(QStringLiteral("日を指定してください"));
        return false;
    }
    f.month = std::clamp(cboDate[0]->currentIndex() + 1, 1, 12);
    f.day = std::clamp(cboDate[1]->currentIndex() + 1, 1, 31);
    // Editing the year does not touch the day combo, so 29 February can remain after a change from
    // 2024 to 2025; it becomes 28 here.
    f.day = std::min(f.day, vb::daysInMonth(f.year, f.month));
    f.balance = valueOf(txtZandaka->text());
    return true;
}

namespace {
// A settings file as it was before a save: its bytes, or that it did not exist. What is no plain
// file there (a link, a FIFO another account left) is neither read nor put back.
class IniKeep
{
public:
    // Takes its copy at once, so it has to be built before the first write. A plain file that
    // cannot be read is marked Other, and restore then leaves it alone instead of replacing it
    // with incomplete bytes.
    explicit IniKeep(const QString& path) : m_path(path)
    {
        namespace dr = platform::dataroot;
        m_kind = dr::kindOf(path);
        if (m_kind == dr::Kind::File && !dr::readFile(path, &m_bytes, kMaxIniBytes))
            m_kind = dr::Kind::Other;
    }
    // Removes a file that was missing when the copy was taken and writes back one that was read.
    // The outcome is not reported to the caller.
    void restore() const
    {
        namespace dr = platform::dataroot;
        if (m_kind == dr::Kind::Missing)
            dr::removeFile(m_path);
        else if (m_kind == dr::Kind::File)
            dr::replaceFileBelow(m_path, m_bytes);
    }

private:
    // 16 shifted left by 20 bits is 16777216 bytes, or 16 MiB, the limit given to readFile.
    static constexpr qint64 kMaxIniBytes = qint64(16) << 20;
    QString m_path;
    QByteArray m_bytes;
    platform::dataroot::Kind m_kind = platform::dataroot::Kind::Missing;
};
}  // namespace

void frmSyokiSet::onOk()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore
    {
        // Runs at each return of onOk, so no early exit leaves the wait cursor behind.
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    // A year or a balance the family has not corrected is told, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    const QString name = txtKakeiNm->text().trimmed();
    txtKakeiNm->setText(name);
    if (name.isEmpty()) {
        FncMsgBox(QStringLiteral("家計簿の名前を入力してください。"));
        txtKakeiNm->setFocus();
        return;
    }
    StartFields f;
    if (!checkStart(f)) return;
    // Stays empty when the password is turned off, which save takes as having none.
    QString stored;
    if (chkPassword->isChecked()) {
        const QString typed = txtPassword->text();
        if (typed.isEmpty() && !OrgPass.isEmpty()) {
            stored = OrgPass;
        } else {
            // Retyping the current password passes OrgPass on without a new hash and exempts it
            // from the rule against spaces. The minimum of four characters applies either way.
            const bool unchanged =
                !OrgPass.isEmpty() && PasswordHash::FncVerifyPassword(typed, OrgPass);
            if (typed.size() < 4) {
                FncMsgBox(QStringLiteral("パスワードは４桁を指定してください｡ "));
                txtPassword->setFocus();
                return;
            }
            if (!unchanged && typed.contains(QLatin1Char(' '))) {
                FncMsgBox(QStringLiteral("パスワードにはスペースを使用しないでください。"));
                txtPassword->setFocus();
                return;
            }
            stored = unchanged ? OrgPass : PasswordHash::FncHashPassword(typed);
        }
    }
    QString why;
    if (!save(f, name, stored, &why)) {
        FncMsgBox(kSaveFailed + (why.isEmpty() ? QString() : "\r\n\r\n" + why));
        return;
    }
    QString message = name;
    int16_t code = m_kakeiCd, syori = 3;
    cKakeiboMei().Notify(QString(), message, code, syori);
    // All three variables are set afresh, so the second call does not depend on what the first
    // left in them.
    message = name;
    code = m_kakeiCd;
    syori = 4;
    cKakeiboMei().Notify(QString(), message, code, syori);
    if (auto* opener = dynamic_cast<SetupOpener*>(m_opener.data())) opener->ChangeNendo();
    // The open ledger gets its FeliCa items and tables as soon as the function is turned on.
    if (m_kakeiCd == kakei().KakeiCd && kakei().DbKakeiset) SubFelicaLedgerJob();
    unload(true);
}

// Saves the ledger row, the start information and the opening cash of the data year, and the
// INI keys, all or nothing: the globals and the open year are put back on any failure.
bool frmSyokiSet::save(const StartFields& f, const QString& name, const QString& storedPass,
                       QString* why)
{
    // Packed as yyyymmdd, so 2025, 4 and 1 give 20250401. checkStart has already lowered the day
    // to one the month has.
    const int32_t first = f.year * 10000 + f.month * 100 + f.day;
    basKikan::SubMakeKikan(first, m_tbl);

    const int16_t oldYear = kakei().KakeiDataYear();
    const QString yearFile = kakei().KakeiFolder + basFileIO::FncKakeiDataFileName(f.dataYear);
    basFileIO::SubCloseKakeiData();
    // FncOpenKakeiData is given no year, so the global has to name the new one before the open.
    // oldYear is what putBack returns to.
    kakei().KakeiDataYear() = int16_t(f.dataYear);
    bool created = false;
    // Returns false so that a failing step can end the save in one statement. The data are closed
    // before the new file is removed, and the old year is then reopened and its start and opening
    // cash loaded back into the globals.
    auto putBack = [&](const QString& cause) {
        basFileIO::SubCloseKakeiData();
        if (created) {
            // The year made for this save goes, with the change marker its writes left.
            platform::dataroot::removeFile(yearFile);
            // completeBaseName drops only the last suffix, so the marker is looked for beside the
            // year file under the same name with .pre.
            const QFileInfo info(yearFile);
            platform::dataroot::removeFile(info.path() + "/" + info.completeBaseName() + ".pre");
        }
        kakei().KakeiDataYear() = oldYear;
        basFileIO::FncOpenKakeiData();
        kakeibo::SubLoadStartInfo();
        kakeibo::SubLoadCashZan();
        if (why) *why = cause;
        return false;
    };
    // A data year without a file begins as a copy of the template. created is true only for a file
    // made here, which keeps putBack from removing a year that existed before.
    if (!platform::paths::fileExists(yearFile)) {
        created = basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile, yearFile, false);
        if (!created) return putBack(QStringLiteral("年度データを作成できません。"));
    }
    if (!basFileIO::FncOpenKakeiData() || !basFileIO::FncOpenKakeibo())
        return putBack(QStringLiteral("データを開けません。"));

    {
        common::TransactionGuard tx(*kakei().DbKakeiData);
        if (!tx.ok()) return putBack(QString());
        const QString ledger = "KakeiCd=" + QString::number(m_kakeiCd);
        // The row is read into KankyouRec first, so the update changes three fields and writes the
        // rest of the record as it was read.
        if (!basIOKankyou::FncKankyouRead(ledger)) return putBack(QString());
        kakei().KankyouRec.KakeiNm = name;
        kakei().KankyouRec.PasswordFlg = storedPass.isEmpty() ? 0 : 1;
        kakei().KankyouRec.KakeiPass = storedPass;
        if (!basIOKankyou::FncKankyouUpdate(ledger, 1)) return putBack(QString());

        // Starts from an empty record so that nothing read from the previously open year slips
        // into this one.
        kakei().StartRec = StartRecord{};
        kakei().StartRec.DataYear = int16_t(f.dataYear);
        kakei().StartRec.StartDate = first;
        kakei().StartRec.KikanStartMonth = m_tbl[1].KikanMonth;
        // The table counts its periods from 1 and the record from 0: m_tbl[4] goes into element 3.
        for (int n = 1; n <= 12; ++n)
            kakei().StartRec.KikanStartDate[size_t(n - 1)] = m_tbl[size_t(n)].KikanStartDate;
        const QString yearRow = "DataYear=" + QString::number(f.dataYear);
        const int32_t startRows = basIOStart::FncStartCount(yearRow);
        // A negative count is a failure, 0 leads to an insert and anything else to an update, so
        // the same code serves a fresh year and an existing one.
        if (startRows < 0) return putBack(QString());
        if (!(startRows == 0 ? basIOStart::FncStartInsert() : basIOStart::FncStartUpdate(yearRow)))
            return putBack(QString());
        kakei().ZanRec = ZanRecord{0, f.balance};
        // The same choice between insert and update, for the row with KouzaCd 0 that holds the
        // opening cash.
        const int32_t cashRows = basIOZan::FncZanCount("KouzaCd=0");
        if (cashRows < 0) return putBack(QString());
        if (!(cashRows == 0 ? basIOZan::FncZanInsert() : basIOZan::FncZanUpdate("KouzaCd=0")))
            return putBack(QString());
        if (!tx.commit()) return putBack(QString());
    }

    // The settings files follow the committed rows. Should one of them not take the new
    // values, both go back to what they held, so that they never name a start or year that
    // differs from each other.
    const IniKeep keepSuitou(kakei().SuitouIniPath);
    const IniKeep keepNendo(NendoIniPath());
    // The writes stop at the first one that fails, which can leave some keys new and others old.
    // Both files are therefore put back, whichever write it was.
    if (!platform::ini::writeString(kakei().SuitouIniPath, "ｵﾌﾟｼｮﾝ", "期間月", "0") ||
        !platform::ini::writeString(kakei().SuitouIniPath, "ｵﾌﾟｼｮﾝ", "期間日",
                                    QString::number(f.day)) ||
        !platform::ini::writeString(NendoIniPath(), "年度", "年度", QString::number(f.dataYear))) {
        keepSuitou.restore();
        keepNendo.restore();
        if (why) *why = QStringLiteral("設定ファイルに書き込めません。");
        // The rows stand; the year that is open stays the one the files name.
        basFileIO::SubCloseKakeiData();
        kakei().KakeiDataYear() = oldYear;
        basFileIO::FncOpenKakeiData();
        kakeibo::SubLoadStartInfo();
        kakeibo::SubLoadCashZan();
        return false;
    }

    // The save stands: the ledger and the open year take the new start.
    kakei().KikanMonthOpt = 0;
    kakei().KikanDayOpt = int16_t(f.day);
    kakei().KakeiNm = name;
    kakei().KakeiPassFlg = storedPass.isEmpty() ? 0 : 1;
    kakei().NendoYear = int16_t(f.year);
    kakei().NendoStartMonth = int16_t(f.month);
    kakei().NendoStartDay = int16_t(f.day);
    kakei().CashStartZan = f.balance;
    kakei().NendoFrDate = first;
    kakei().NendoToDate = basKikan::FncNendoLastDay(first);
    // A work date outside the new accounting year moves to its first day, and one inside it is
    // kept. For a year from 20250401 to 20260331, 20250315 becomes 20250401 and 20250610 stays.
    if (kakei().WorkDate < kakei().NendoFrDate || kakei().WorkDate > kakei().NendoToDate) {
        kakei().WorkDate = kakei().NendoFrDate;
        kakei().WorkYear = kakei().NendoYear;
        kakei().WorkMonth = kakei().NendoStartMonth;
        kakei().WorkDay = kakei().NendoStartDay;
    }
    kakei().KouzaWorkDate = kakei().WorkDate;
    basKikan::SubSetKikanTbl(m_tbl);
    return true;
}

// Lends the table to frmSuitouKikanSet through basKikan: SubKikanPut hands over the table with the
// data year and its first and last day, and SubKikanGet brings the table back into m_tbl after the
// dialog. This method writes no file or row; save does that on OK.
void frmSyokiSet::onKikanSet()
{
    StartFields f;
    if (!checkStart(f)) return;
    const int32_t first = f.year * 10000 + f.month * 100 + f.day;
    basKikan::SubKikanPut(m_tbl, int16_t(f.dataYear), first, basKikan::FncNendoLastDay(first));
    frmSuitouKikanSet dialog(this);
    dialog.exec();
    // Receives values that SubKikanGet also returns but that are not used here, since this
    // window's own fields decide the year and its dates.
    int16_t year = 0;
    int32_t from = 0, to = 0;
    basKikan::SubKikanGet(m_tbl, year, from, to);
}

void frmSyokiSet::onFelica(bool on)
{
    // Turned on only when the FeliCa data are installed (the check tells the user otherwise).
    if (on && !basMain::FncFelicaDataCheck()) {
        // Without the blocker, clearing the check mark would call this handler again from within
        // itself.
        const QSignalBlocker block(chkFelica);
        chkFelica->setChecked(false);
        on = false;
    }
    // The global flag changes at once, not on OK. unload(true) later writes it to the INI file,
    // after a cancel as well.
    kakei().FelicaFlg = on ? 1 : 0;
}

// Esc arrives here through QDialog. The base version is not called, so unload alone does the
// hiding and the signing off.
void frmSyokiSet::reject() { unload(true); }

void frmSyokiSet::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in a box or a combo presses nothing, so it neither
    // saves nor opens the monthly periods (a button with the focus takes its own Enter before it
    // gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Signs the window off as unload does, but also sends Notify with an empty name and does not write
// the Felica key. m_unloaded is set before the base class runs, so a reject() called from there
// returns at once.
void frmSyokiSet::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        QString empty;
        int16_t code = 0, syori = 4;
        cKakeiboMei().Notify(QString(), empty, code, syori);
        m_unloaded = true;
        DlgForms().Remove(objectName());
        cKakeiboMei().Remove(objectName());
        common::basUniChgAnsi::SubFormEnable(objectName(), true);
        basKakei::SubMainForeground();
        Q_EMIT ULoadForm();
    }
    QDialog::closeEvent(event);
}

// Takes the window out of DlgForms and cKakeiboMei, reverses the SubFormEnable call made in
// showEvent, hides the window and emits ULoadForm, which SubCallStart ties to its deletion.
// m_unloaded makes a second call do nothing, so the signal is not sent twice.
void frmSyokiSet::unload(bool writeFelica)
{
    if (m_unloaded) return;
    if (writeFelica)
        platform::ini::writeString(kakei().KakeiIniPath, "ｵﾌﾟｼｮﾝ", "Felica",
                                   QString::number(kakei().FelicaFlg));
    m_unloaded = true;
    DlgForms().Remove(objectName());
    cKakeiboMei().Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    basKakei::SubMainForeground();
    hide();
    Q_EMIT ULoadForm();
}

}  // namespace homeledger
