/*
 * Asks for the first day and the opening cash of the next data year, checks them, and runs the
 * carry-over of the open year. The constructor proposes values from the global ledger state,
 * onChanged corrects the boxes as their text changes, and onRun makes the last checks, asks what
 * to do with a next year that already exists, and calls basNendoSime. finish then switches to the
 * proper year, informs the opener and closes the dialog.
 */
#include "homeledger/setup/frmNendoSime.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/text/KeyAsciiFilter.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "homeledger/setup/basNendoSime.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace homeledger {
namespace {

using common::basModalShow::FncMsgBox;
namespace vb = platform::vb;

const QString kExistsQuestion = QStringLiteral(
    "既に次年度のデータが存在します。\r\r\r"
    "次年度に記入されているデータを残したまま\r"
    "繰越し処理をおこなう場合　　　　　　　　　　 → [はい]\r\r"
    "次年度のデータを削除して、繰越し処理を\r"
    "おこなう場合　　　　　　　　　　　　　　　　　　　→ [いいえ]\r\r"
    "繰越し処理をやめる場合\r"
    "　　　　　　　　　　　　　　　　　　　　　　　　　　　→ [ｷｬﾝｾﾙ]\r\r");

// Leaves *value untouched on failure, so callers preset what unreadable input should count as. An
// empty text, a lone minus and a number too large for int all fail. A null pointer asks for the
// test alone.
bool isWhole(const QString& text, int* value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok && value) *value = v;
    return ok;
}

}  // namespace

frmNendoSime::frmNendoSime(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmNendoSime"));
    setWindowTitle(QStringLiteral("次年度繰越し処理"));
    auto* lbl0 = new QLabel(QStringLiteral("家計簿の会計期間（記入開始から１年間）までの記入を終え"
                                           "、次の年度の記入へうつる時におこないます。"),
                            this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    lbl0->setWordWrap(true);
    auto* fra = new QGroupBox(QStringLiteral("次年度繰越し処理"), this);
    fra->setObjectName(QStringLiteral("fra"));
    Label1 = new QLabel(fra);
    Label1->setObjectName(QStringLiteral("Label1"));
    // In box order: year, month, day, opening balance. The names further down follow the same
    // order.
    const int limits[4] = {4, 2, 2, 10};
    for (int i = 0; i < 4; ++i) {
        txtData[size_t(i)] = new QLineEdit(fra);
        txtData[size_t(i)]->setObjectName(QStringLiteral("txtData_%1").arg(i));
        txtData[size_t(i)]->setAlignment(Qt::AlignRight);
        common::basApi::SubImeMode(txtData[size_t(i)], 0);
        // Enter in a box runs nothing (the dialog's buttons take their own).
        common::KeyAsciiFilter::install(txtData[size_t(i)], [](int16_t& code) {
            if (code == 13) code = 0;
        });
        connect(txtData[size_t(i)], &QLineEdit::textChanged, this, [this, i] { onChanged(i); });
    }
    btn[0] = new QPushButton(QStringLiteral("繰越し実行"), fra);
    btn[1] = new QPushButton(QStringLiteral("閉じる"), this);
    for (int i = 0; i < 2; ++i) btn[i]->setObjectName(QStringLiteral("btn_%1").arg(i));

    auto* g = new QGridLayout(fra);
    g->addWidget(Label1, 0, 0, 1, 7);
    g->addWidget(new QLabel(QStringLiteral("記入開始"), fra), 1, 0);
    g->addWidget(txtData[0], 1, 1);
    g->addWidget(new QLabel(QStringLiteral("年"), fra), 1, 2);
    g->addWidget(txtData[1], 1, 3);
    g->addWidget(new QLabel(QStringLiteral("月"), fra), 1, 4);
    g->addWidget(txtData[2], 1, 5);
    g->addWidget(new QLabel(QStringLiteral("日"), fra), 1, 6);
    g->addWidget(new QLabel(QStringLiteral("開始残高"), fra), 2, 0);
    g->addWidget(txtData[3], 2, 1, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("円"), fra), 2, 6);
    g->addWidget(btn[0], 3, 5, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl0);
    layout->addWidget(fra);
    layout->addWidget(btn[1], 0, Qt::AlignRight);

    Label1->setText(QString::number(kakei().KakeiDataYear()) + "年度データの繰越し処理を行います");
    // The boxes are already connected, so each proposed value passes through onChanged as typed
    // text would. An open year that began on 2024/4/1 proposes 2025/4/1.
    txtData[0]->setText(QString::number(kakei().NendoYear + 1));
    txtData[1]->setText(QString::number(kakei().NendoStartMonth));
    txtData[2]->setText(QString::number(kakei().NendoStartDay));
    txtData[3]->setText(QString::number(basNendoSime::FncYearEndCash()));
    // Number boxes of the suite's number reader: what is no number is refused naming the box.
    const char* names[4] = {"年", "月", "日", "開始残高"};
    for (int i = 0; i < 4; ++i) {
        common::basApi::SubLimitNumber(txtData[size_t(i)], limits[i]);
        common::numberbox::SubNumberBox(txtData[size_t(i)], QString::fromUtf8(names[i]),
                                        common::numberbox::NumberKind::Whole);
    }

    connect(btn[0], &QPushButton::clicked, this, &frmNendoSime::onRun);
    connect(btn[1], &QPushButton::clicked, this, &QDialog::reject);
    kakeibo::SubFormCenter(this, 2);
}

// Corrects one box after a change of its text, whether typed or set by code. A lone 0 is cleared
// from year, month and day. Month and day are pulled into 1 to 12 and 1 to 31, so 13 becomes 12
// and -3 becomes 1. The balance turns 00 into 0 and is cleared when int cannot hold it.
void frmNendoSime::onChanged(int index)
{
    // The setText at the end emits textChanged again; the flag makes that nested call return at
    // once.
    if (m_adjusting) return;
    QLineEdit* box = txtData[size_t(index)];
    const QString text = box->text();
    // What is no number stays for the family to correct: the box tells it, 実行 refuses it.
    if (text.trimmed() != QLatin1String("-") &&
        platform::text::readNumber(text, platform::text::NumberKind::Whole).status ==
            platform::text::NumberReading::NotANumber)
        return;
    QString result = text;
    int v = 0;
    if (index <= 2 && text == QLatin1String("0")) {
        result.clear();
    } else if (index == 0) {
        // Only the upper end is tested here, because a year typed digit by digit starts small: 2,
        // 20, 202, 2025. onRun tests the lower end.
        if (!isWhole(text, &v) || v > 2098) result.clear();
    } else if (index == 1 || index == 2) {
        const int top = index == 1 ? 12 : 31;
        // An empty box or a lone minus may be input still under way, so it stays as it is.
        if (text == QLatin1String("-") || text.trimmed().isEmpty()) {
        } else if (!isWhole(text, &v)) {
            result.clear();
        } else if (v > top) {
            result = QString::number(top);
        } else if (v <= 0) {
            result = QStringLiteral("1");
        }
    } else {
        if (text == QLatin1String("00"))
            result = QStringLiteral("0");
        else if (text != QLatin1String("-") && !text.isEmpty() && !isWhole(text, nullptr))
            result.clear();
    }
    if (result != text) {
        m_adjusting = true;
        box->setText(result);
        m_adjusting = false;
    }
}

void frmNendoSime::onRun()
{
    int parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // A box holding only a minus is emptied before FncCheckNumberBoxes looks at it, and its
        // part stays 0.
        if (txtData[size_t(i)]->text().trimmed() == QLatin1String("-")) txtData[size_t(i)]->clear();
        isWhole(txtData[size_t(i)]->text(), &parts[i]);
    }
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    const int year = parts[0], month = parts[1], day = parts[2];
    if (year < 1990) {
        FncMsgBox(QStringLiteral("家計簿のデータ年度は1990年以降です。"));
        return;
    }
    if (year > 2089) {
        FncMsgBox(QStringLiteral("家計簿のデータ年度は2089年以前です。"));
        return;
    }
    // The new start may lie one or two years after the open one: with NendoYear 2024, 2025 and
    // 2026 pass and 2027 is refused.
    if (year < kakei().NendoYear + 1 || year > kakei().NendoYear + 2) {
        FncMsgBox(QStringLiteral("範囲外の年指定です。"));
        return;
    }
    // A packed yyyymmdd number: 1 April 2025 is 20250401.
    const int32_t start = vb::toYmd(vb::DateSerial(year, month, day));
    int cash = 0;
    isWhole(txtData[3]->text(), &cash);

    // Replace stands unless the file exists and the answer is Yes, so No and a missing file take
    // the same path.
    basNendoSime::Mode mode = basNendoSime::Mode::Replace;
    // The file looked for is that of the year after the open data year, which can differ from the
    // start year typed above.
    if (platform::paths::fileExists(basNendoSime::FncNextYearFile(kakei().KakeiDataYear()))) {
        const int16_t answer = FncMsgBox(kExistsQuestion, common::basModalShow::vbYesNoCancel);
        if (answer == common::basModalShow::vbCancel) {
            reject();
            return;
        }
        if (answer == common::basModalShow::vbYes) mode = basNendoSime::Mode::Keep;
    }
    setCursor(Qt::WaitCursor);
    QString why;
    const bool ok = basNendoSime::FncNendoSime(start, cash, mode, &why);
    unsetCursor();
    // A failed run leaves the work date where it was, since the old year stays in use.
    if (ok) {
        // The entered date as typed, without calendar normalisation.
        kakei().WorkYear = int16_t(year);
        kakei().WorkMonth = int16_t(month);
        kakei().WorkDay = int16_t(day);
        kakei().WorkDate = year * 10000 + month * 100 + day;
        kakei().KouzaWorkDate = kakei().WorkDate;
        kakei().KouzaWorkYear = kakei().WorkYear;
        kakei().KouzaWorkMonth = kakei().WorkMonth;
    }
    finish(ok);
}

// Goes to the following data year after a success and reopens the same one after a failure; the
// opener is told in both cases. The switch has to come first, because the message names the year
// from KakeiDataYear, which the switch changes.
void frmNendoSime::finish(bool ok)
{
    FncNendoChange(int16_t(ok ? kakei().KakeiDataYear() + 1 : kakei().KakeiDataYear()));
    if (auto* opener = dynamic_cast<SetupOpener*>(m_opener.data())) opener->ChangeNendo();
    FncMsgBox(QString(ok ? QStringLiteral("次年度繰越処理が終了しました。")
                         : QStringLiteral("次年度繰越処理に失敗しました。")) +
              "\r\n\r\n現在のデータは" + QString::number(kakei().KakeiDataYear()) +
              "年度のデータです。");
    if (ok)
        accept();
    else
        reject();
}

}  // namespace homeledger
