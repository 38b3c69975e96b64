/*
 * Takes the accounting year's start date, the data year, the monthly periods and the opening cash,
 * and writes them into the new ledger's yearly database. Both the period button and "next" go
 * through FncCheck, which fills an Input once the entries are acceptable. FncNext then prepares
 * the database file for the chosen year, has FncWriteStart store the start and balance rows in one
 * transaction, and writes the ini files last. It needs kakei().KakeiFolder from page 1. m_kikan
 * carries the periods from the dialog to the write, and m_prevNendo remembers which year's file an
 * earlier pass made.
 */
#include "homeledger/wizard/frmKakeiboNavi2.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/db/clsDBIO.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/frmSuitouKikanSet.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/wizard/NaviFiles.h"
#include "homeledger/wizard/NaviImageButton.h"
#include "homeledger/wizard/WizardMessages.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// Yearly database names carry two digits, which read back as 1990-2089: a data year outside
// that range would be taken for another year.
constexpr int kFirstDataYear = 1990;
constexpr int kLastDataYear = 2089;

// "-" alone counts as an empty box.
QString boxText(const QString& text)
{
    // Trimmed before the comparison, so " - " counts as empty too.
    const QString t = platform::vb::Trim(text);
    return t == QLatin1String("-") ? QString() : t;
}

// Accepts ASCII digits alone: an empty text, a sign or a full-width digit gives false. Callers can
// therefore convert an accepted text without meeting a sign or a decimal point.
bool allDigits(const QString& text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}
}  // namespace

frmKakeiboNavi2::frmKakeiboNavi2()
    : KakeiboNaviStep(QStringLiteral("frmKakeiboNavi2"), 2,
                      QStringLiteral("家計簿の会計年度を設定をします"), true, false)
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("◎ 会計年度はいつからにしますか？"), this), 1);
    picCmdBase = new NaviImageButton(2, this);
    top->addWidget(picCmdBase, 0, Qt::AlignTop);
    body()->addLayout(top);

    auto* sentence = new QGridLayout;
    txtNen = new QLineEdit(this);
    txtNen->setObjectName(QStringLiteral("txtNen"));
    txtNen->setMaxLength(4);
    // The year and the purse read through the suite's number reader: full-width digits are
    // taken, what is no number is told naming the box and kept for correcting.
    common::numberbox::SubNumberBox(txtNen, QStringLiteral("年"),
                                    common::numberbox::NumberKind::Whole);
    sentence->addWidget(txtNen, 0, 0);
    sentence->addWidget(new QLabel(QStringLiteral("年"), this), 0, 1);
    for (int i = 0; i < 2; ++i) {
        cboDate[i] = new QComboBox(this);
        cboDate[i]->setObjectName(QStringLiteral("cboDate_%1").arg(i));
        // Each entry carries its number as item data, which the date code reads. The day list runs
        // to 31 whatever the month.
        for (int v = 1; v <= (i == 0 ? 12 : 31); ++v) cboDate[i]->addItem(QString::number(v), v);
        // The boxes take columns 2 and 4, leaving 3 and 5 for the labels behind them.
        sentence->addWidget(cboDate[i], 0, 2 + 2 * i);
        sentence->addWidget(
            new QLabel(i == 0 ? QStringLiteral("月") : QStringLiteral("日から"), this), 0,
            3 + 2 * i);
    }
    lblNen = new QLabel(this);
    lblNen->setObjectName(QStringLiteral("lblNen"));
    lblTuki = new QLabel(this);
    lblTuki->setObjectName(QStringLiteral("lblTuki"));
    lblHi = new QLabel(this);
    lblHi->setObjectName(QStringLiteral("lblHi"));
    sentence->addWidget(lblNen, 1, 0);
    sentence->addWidget(new QLabel(QStringLiteral("年"), this), 1, 1);
    sentence->addWidget(lblTuki, 1, 2);
    sentence->addWidget(new QLabel(QStringLiteral("月"), this), 1, 3);
    sentence->addWidget(lblHi, 1, 4);
    sentence->addWidget(new QLabel(QStringLiteral("日"), this), 1, 5);
    sentence->addWidget(new QLabel(QStringLiteral("までの一年間を"), this), 1, 6);
    cboNendo = new QComboBox(this);
    cboNendo->setObjectName(QStringLiteral("cboNendo"));
    sentence->addWidget(cboNendo, 2, 0, 1, 2);
    sentence->addWidget(new QLabel(QStringLiteral("年度データとします。"), this), 2, 2, 1, 5);
    body()->addLayout(sentence);

    body()->addWidget(new QLabel(QStringLiteral("◎ 月ごとの区切り設定をしますか？"), this));
    body()->addWidget(new QLabel(
        QStringLiteral("例）月によって給料日が休日と重なったり、給料日が変更になる場合に"), this));
    auto* kikanRow = new QHBoxLayout;
    kikanRow->addWidget(new QLabel(QStringLiteral("設定します。"), this));
    auto* cmdKikanSet = new QPushButton(QStringLiteral("月ごとの区切り設定"), this);
    cmdKikanSet->setObjectName(QStringLiteral("cmdKikanSet"));
    cmdKikanSet->setAutoDefault(false);
    kikanRow->addWidget(cmdKikanSet);
    kikanRow->addStretch(1);
    body()->addLayout(kikanRow);

    body()->addWidget(new QLabel(QStringLiteral("◎ お財布の中にいくらはいっていますか？"), this));
    auto* zanRow = new QHBoxLayout;
    txtZandaka = new QLineEdit(this);
    txtZandaka->setObjectName(QStringLiteral("txtZandaka"));
    txtZandaka->setAlignment(Qt::AlignRight);
    // Nine characters allow at most 999999999, which fits the 32-bit amount that FncCheck converts
    // to.
    txtZandaka->setMaxLength(9);
    common::numberbox::SubNumberBox(txtZandaka, QStringLiteral("開始時現金残高"),
                                    common::numberbox::NumberKind::Whole);
    zanRow->addWidget(txtZandaka);
    zanRow->addWidget(new QLabel(QStringLiteral("円"), this));
    zanRow->addStretch(1);
    body()->addLayout(zanRow);
    body()->addStretch(1);

    txtNen->installEventFilter(this);
    txtZandaka->installEventFilter(this);
    // textEdited reports the user's typing and not setText, so FormLoad can fill the box without
    // touching the data years. The end date listens to textChanged and follows both.
    connect(txtNen, &QLineEdit::textEdited, this, &frmKakeiboNavi2::onYearEdited);
    connect(txtNen, &QLineEdit::textChanged, this, &frmKakeiboNavi2::SubShowEndDate);
    for (QComboBox* c : cboDate) {
        // Connected after the lists are filled, so adding the entries does not trigger the
        // calculation.
        connect(c, &QComboBox::currentIndexChanged, this, &frmKakeiboNavi2::SubShowEndDate);
    }
    connect(cmdKikanSet, &QPushButton::clicked, this, &frmKakeiboNavi2::CmdKikanSetClick);
}

void frmKakeiboNavi2::FormLoad()
{
    picCmdBase->ClearHover();
    const int year = kakeibo::FncToday().year();
    txtNen->setText(QString::number(year));
    cboDate[0]->setCurrentIndex(0);
    cboDate[1]->setCurrentIndex(0);
    cboNendo->clear();
    // Position 0 is the start year and position 1 the year after; with 2024 the choices are 2024
    // and 2025. onYearEdited and onYearLeft rely on this order.
    cboNendo->addItem(QString::number(year));
    cboNendo->addItem(QString::number(year + 1));
    cboNendo->setCurrentIndex(0);
    basKikan::SubKikanClear(m_kikan);
    // Empty means that no yearly database has been prepared yet, so FncNext has none to remove.
    m_prevNendo.clear();
    // Called outright because setting an index that is already current emits no signal.
    SubShowEndDate();
}

bool frmKakeiboNavi2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == txtNen || watched == txtZandaka)) {
        common::basApi::SubImeMode(static_cast<QWidget*>(watched), 0);
    } else if (event->type() == QEvent::FocusOut && watched == txtNen) {
        // The data years are rebuilt when the box loses focus, when the year is complete rather
        // than half typed.
        onYearLeft();
    }
    return KakeiboNaviStep::eventFilter(watched, event);
}

void frmKakeiboNavi2::onYearEdited(const QString& text)
{
    // While the user types, the first data year alone follows. Changing 2024 to 2025 shows 2025
    // twice until the box is left and onYearLeft makes the pair 2025 and 2026.
    if (cboNendo->count() > 0) cboNendo->setItemText(0, text);
}

void frmKakeiboNavi2::onYearLeft()
{
    const QString text = boxText(txtNen->text());
    if (text.isEmpty()) return;
    // A year that is no number offers no data years; 次へ tells it naming the box.
    if (platform::text::readNumber(text, platform::text::NumberKind::Whole).status !=
        platform::text::NumberReading::Number)
        return;
    const int year = int(common::numberbox::FncBoxNumber(txtNen));
    // The position is kept, not the year: someone who chose "the year after" still has it when the
    // start year changes. It must be read before clear, which resets the index to -1.
    const int kept = cboNendo->currentIndex();
    cboNendo->clear();
    cboNendo->addItem(QString::number(year));
    cboNendo->addItem(QString::number(year + 1));
    cboNendo->setCurrentIndex(kept < 0 ? 0 : kept);
}

void frmKakeiboNavi2::SubShowEndDate()
{
    const QString text = boxText(txtNen->text());
    // A year that is still incomplete or unreadable leaves the last shown end date standing, as do
    // the other early returns here.
    if (!allDigits(text)) return;
    const int year = int(platform::vb::Val(text));
    const int month = cboDate[0]->currentData().toInt();
    const int day = cboDate[1]->currentData().toInt();
    // A list with no selection yields 0 from its empty item data and ends here.
    if (year < 1 || month < 1 || day < 1) return;
    // The year ends on the day before the same date one year later: a start on 1 April 2024 gives
    // 1 April 2025 less one day, 31 March 2025.
    const QDate end = platform::vb::DateSerial(year + 1, month, day).addDays(-1);
    if (!end.isValid()) return;
    lblNen->setText(QString::number(end.year()));
    lblTuki->setText(QString::number(end.month()));
    lblHi->setText(QString::number(end.day()));
}

bool frmKakeiboNavi2::FncCheck(Input& in)
{
    // A year or a purse the family has not corrected is told naming its box, never taken as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return false;
    // The checks run in order and stop at the first failure with one message. The Input is written
    // after the last of them, so a false return leaves it as the caller made it.
    const QString yearText = boxText(txtNen->text());
    const QString nendoText = boxText(cboNendo->currentText());
    if (yearText.isEmpty() || nendoText.isEmpty() || !allDigits(yearText) ||
        !allDigits(nendoText)) {
        FncMsgBox(navimsg::kYearMissing);
        return false;
    }
    const int year = yearText.toInt();
    const int nendo = nendoText.toInt();
    // The accounting year may be named after the year it starts in or the next one: a start in
    // 2024 allows 2024 or 2025.
    if (nendo != year && nendo != year + 1) {
        FncMsgBox(QStringLiteral("データ年度は") + QString::number(year) + QStringLiteral("年か") +
                  QString::number(year + 1) + QStringLiteral("年です"));
        return false;
    }
    // Testing the start year is enough for the lower limit, because the data year is not smaller
    // than it.
    if (year <= kFirstDataYear - 1) {
        FncMsgBox(navimsg::kYearTooEarly);
        return false;
    }
    // Both years need the upper test: a start in 2089 passes by itself, but with data year 2090 it
    // is refused.
    if (year > kLastDataYear || nendo > kLastDataYear) {
        FncMsgBox(navimsg::kYearTooLate);
        return false;
    }
    if (cboDate[0]->currentIndex() < 0) {
        FncMsgBox(navimsg::kMonthMissing);
        return false;
    }
    if (cboDate[1]->currentIndex() < 0) {
        FncMsgBox(navimsg::kDayMissing);
        return false;
    }
    in.year = int16_t(year);
    in.nendo = int16_t(nendo);
    in.month = int16_t(cboDate[0]->currentData().toInt());
    // The list offers 31 days for every month, so the chosen day goes through FncDayLimit with its
    // year and month before it is used.
    in.day = common::basUniChgAnsi::FncDayLimit(in.year, in.month,
                                                int16_t(cboDate[1]->currentData().toInt()));
    const QString zan = platform::vb::Trim(txtZandaka->text());
    // An empty purse box means an opening balance of 0, not an error.
    in.zandaka =
        zan.isEmpty() ? 0 : platform::vb::CLng(common::numberbox::FncBoxNumber(txtZandaka));
    return true;
}

void frmKakeiboNavi2::CmdKikanSetClick()
{
    Input in;
    if (!FncCheck(in)) return;
    // Dates travel as year, month and day in one number: 1 April 2024 becomes 20240401. The
    // arithmetic is done in int, so the 16-bit fields do not overflow.
    const int32_t from = in.year * 10000 + in.month * 100 + in.day;
    const int32_t to = basKikan::FncNendoLastDay(from);
    // The dialog receives nothing but its parent, so the periods are put out before it opens and
    // fetched again afterwards. The valid Input is needed first because the data year and both
    // dates go into this call.
    basKikan::SubKikanPut(m_kikan, in.nendo, from, to);
    {
        // The inner block destroys the dialog before SubKikanGet runs. The result of exec is not
        // used, so the periods are fetched however the dialog was closed.
        frmSuitouKikanSet dialog(this);
        dialog.exec();
    }
    // Copies, because SubKikanGet gets these as variables and the checked values stay as they
    // were.
    int16_t year = in.nendo;
    int32_t fr = from;
    int32_t last = to;
    basKikan::SubKikanGet(m_kikan, year, fr, last);
}

bool frmKakeiboNavi2::FncNext()
{
    Input in;
    if (!FncCheck(in)) return false;
    const QString folder = kakei().KakeiFolder;
    // Set before the database is opened, as FncOpenKakeiData takes no argument and has to find the
    // year in kakei().
    kakei().KakeiDataYear() = in.nendo;

    const QString nendoText = QString::number(in.nendo);
    // Applies when the user came back and chose another year: after 2024 and then 2025, the 2024
    // file is removed so that the ledger does not keep both. The same year again leaves its file
    // in place.
    if (!m_prevNendo.isEmpty() && m_prevNendo != nendoText) {
        // The database of the year chosen before goes, with whatever later pages wrote to it.
        basFileIO::SubCloseKakeiData();
        const QString old =
            platform::paths::resolve(folder + basFileIO::FncKakeiDataFileName(m_prevNendo.toInt()));
        platform::dataroot::removeFile(old);
    }
    // Remembered before the copy is tried, so a file left by a failed attempt is still removed if
    // the year changes afterwards.
    m_prevNendo = nendoText;
    const QString yearFile = folder + basFileIO::FncKakeiDataFileName(in.nendo);
    // Passes false where page 1 passes true for the database it replaces. A file from an earlier
    // pass may thus already hold rows, which FncWriteStart allows for by counting first.
    if (!basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile, yearFile, false)) {
        FncMsgBox(navimsg::kTemplateCopyFailed + QChar(10) + basFileIO::kKakeidatFile);
        return false;
    }
    // A connection still open could belong to another year's file, so it is closed before the new
    // one is opened.
    basFileIO::SubCloseKakeiData();
    if (!basFileIO::FncOpenKakeiData()) {
        FncMsgBox(navimsg::kStartWriteFailed);
        return false;
    }

    const int32_t startDate = in.year * 10000 + in.month * 100 + in.day;
    // Fills m_kikan for this start date before the write, which takes the first month and the
    // twelve start dates from it.
    basKikan::SubMakeKikan(startDate, m_kikan);
    const bool written = FncWriteStart(in, startDate);
    // Closed before the result is examined, so that success and failure both leave the database
    // closed.
    basFileIO::SubCloseKakeiData();
    if (!written) {
        FncMsgBox(navimsg::kStartWriteFailed);
        return false;
    }
    // The ini files are written after the commit, so a failed database write does not leave them
    // describing a start that was not stored.
    common::basApi::SubWriteIni(QStringLiteral("ｵﾌﾟｼｮﾝ"), QStringLiteral("期間月"),
                                QStringLiteral("0"), folder + QStringLiteral("suitou.ini"));
    common::basApi::SubWriteIni(QStringLiteral("ｵﾌﾟｼｮﾝ"), QStringLiteral("期間日"),
                                QString::number(in.day), folder + QStringLiteral("suitou.ini"));
    common::basApi::SubWriteIni(QStringLiteral("年度"), QStringLiteral("年度"), nendoText,
                                folder + QStringLiteral("nendo.ini"));
    return true;
}

bool frmKakeiboNavi2::FncWriteStart(const Input& in, int32_t startDate)
{
    // The database must already be open, since its pointer is dereferenced here. Any return before
    // the commit leaves the transaction uncommitted, so the start row and the balance row are
    // stored together or not at all.
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok()) return false;

    basIOStart::SubStartClear();
    // The data year and the operator go into kakei() before FncStartWhere, which gets just a 0 and
    // so depends on them for its condition.
    kakei().StartRec.DataYear = in.nendo;
    kakei().JokenOpe = QStringLiteral("=");
    const QString startWhere = basIOStart::FncStartWhere(0);
    const int32_t startRows = basIOStart::FncStartCount(startWhere);
    // A negative count is a failed query and must not be taken for "no rows", which would lead to
    // an insert.
    if (startRows < 0) return false;
    kakei().StartRec.StartDate = startDate;
    kakei().StartRec.KikanStartMonth = m_kikan[1].KikanMonth;
    // The periods count from 1 and the record's array from 0: period 1 goes to element 0 and
    // period 12 to element 11.
    for (int n = 1; n <= 12; ++n)
        kakei().StartRec.KikanStartDate[size_t(n - 1)] = m_kikan[size_t(n)].KikanStartDate;
    // A second pass with the same year finds its own row and updates it, so the year does not get
    // two start rows.
    if (!(startRows > 0 ? basIOStart::FncStartUpdate(startWhere) : basIOStart::FncStartInsert()))
        return false;

    basKikan::SubSetKikanTbl(m_kikan);

    kakei().ZanRec = ZanRecord{};
    // The purse's opening cash is kept as the balance of account code 0.
    kakei().ZanRec.KouzaCd = 0;
    kakei().JokenOpe = QStringLiteral("=");
    const QString zanWhere = basIOZan::FncZanWhere(0);
    const int32_t zanRows = basIOZan::FncZanCount(zanWhere);
    if (zanRows < 0) return false;
    kakei().ZanRec.StartBalance = in.zandaka;
    if (!(zanRows > 0 ? basIOZan::FncZanUpdate(zanWhere) : basIOZan::FncZanInsert())) return false;
    // The commit's own result is returned, so a commit that fails is reported to the user like a
    // failed write.
    return tx.commit();
}

}  // namespace homeledger
