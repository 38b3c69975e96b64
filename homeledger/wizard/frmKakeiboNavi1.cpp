/*
 * Collects the new ledger's name and optional password and reserves its code and folder. FncNext
 * checks the input, stores it, then calls FncReserve and copies the master database; two
 * remembered states, the code and m_kakeisetReady, keep either step from being repeated when the
 * user comes back. HideAndRaise hands the stored values to the controller with every mode,
 * including a cancel. FncReserve also points kakei().KakeiFolder at the new folder, on which the
 * following page depends.
 */
#include "homeledger/wizard/frmKakeiboNavi1.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/wizard/NaviFiles.h"
#include "homeledger/wizard/WizardMessages.h"
#include "homeledger/wizard/frmKakeiboNavi.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace homeledger {

frmKakeiboNavi1::frmKakeiboNavi1()
    : KakeiboNaviStep(QStringLiteral("frmKakeiboNavi1"), 1,
                      QStringLiteral("あたらしく作成する家計簿の設定をします"), false, false)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("◎ 家計簿の名前は何にしますか？"), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("（全角10文字まで）"), this), 1, 1);
    txtKakeiNm = new QLineEdit(this);
    txtKakeiNm->setObjectName(QStringLiteral("txtKakeiNm"));
    grid->addWidget(txtKakeiNm, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("◎ パスワードは設定しますか？"), this), 3, 0, 1, 2);
    chkPassword = new QCheckBox(QStringLiteral("設定する"), this);
    chkPassword->setObjectName(QStringLiteral("chkPassword"));
    grid->addWidget(chkPassword, 4, 1);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    grid->addWidget(txtPassword, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("（半角4文字）"), this), 5, 2);
    grid->setColumnStretch(1, 1);
    body()->addLayout(grid);
    body()->addStretch(1);

    txtKakeiNm->installEventFilter(this);
    txtPassword->installEventFilter(this);
    connect(chkPassword, &QCheckBox::toggled, this, &frmKakeiboNavi1::onPasswordToggled);
    timCancel.setObjectName(QStringLiteral("timCancel"));
    timCancel.setSingleShot(true);
    timCancel.setInterval(1000);
    connect(&timCancel, &QTimer::timeout, this, [this] {
        timCancel.stop();
        // UserClose disabled the page; it is enabled again before it is hidden and the cancel is
        // raised.
        setEnabled(true);
        HideAndRaise(2);
    });
}

void frmKakeiboNavi1::FormLoad()
{
    // The limits go with the labels: 20 for ten full-width characters, 4 for the four half-width
    // ones.
    common::basApi::SubLimitText(txtKakeiNm, 20);
    common::basApi::SubLimitText(txtPassword, 4);
    m_kakeiCd = 0;
    // Set by hand because toggled fires on a change, and the box starts unticked without one.
    txtPassword->setEnabled(false);
    txtPassword->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    txtKakeiNm->setFocus();
}

bool frmKakeiboNavi1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtKakeiNm)
            common::basApi::SubImeMode(txtKakeiNm, -1);
        else if (watched == txtPassword)
            common::basApi::SubImeMode(txtPassword, 0);
    }
    // The filter just watches focus; the event goes on to the base class, so the boxes still
    // handle it normally.
    return KakeiboNaviStep::eventFilter(watched, event);
}

void frmKakeiboNavi1::onPasswordToggled()
{
    // Unticking greys the box but leaves its text, so ticking again brings the password back.
    // FncNext ignores that text while the box is unticked.
    const bool on = chkPassword->isChecked();
    txtPassword->setEnabled(on);
    txtPassword->setStyleSheet(on ? QStringLiteral("background-color: white;")
                                  : QStringLiteral("background-color: rgb(192, 192, 192);"));
    if (on) txtPassword->setFocus();
}

bool frmKakeiboNavi1::FncNext()
{
    const QString name = platform::vb::Trim(txtKakeiNm->text());
    if (name.isEmpty()) {
        FncMsgBox(navimsg::kNameMissing);
        txtKakeiNm->setFocus();
        return false;
    }
    const bool ticked = chkPassword->isChecked();
    if (ticked) {
        // FormLoad caps the box at four characters, so refusing fewer leaves exactly four.
        if (txtPassword->text().size() < 4) {
            FncMsgBox(navimsg::kPasswordLength);
            return false;
        }
        if (txtPassword->text().contains(QLatin1Char(' '))) {
            FncMsgBox(navimsg::kPasswordSpace);
            return false;
        }
    }
    // Stored after the checks and before the reservation, so each accepted "next" replaces name
    // and password even when the code is already reserved.
    m_kakeiNm = name;
    m_passwordFlg = ticked ? 1 : 0;
    m_password = ticked ? txtPassword->text() : QString();
    // A code other than 0 was reserved on an earlier pass and is kept, so going back and forth
    // does not use up codes or make more folders.
    if (m_kakeiCd == 0 && !FncReserve()) return false;
    // Tracked separately from the code: if the copy fails, the next click retries it in the folder
    // already reserved. After a success it must not run again, or the template would replace what
    // later pages stored.
    if (!m_kakeisetReady) {
        if (!basFileIO::FncCopyTemplate(basFileIO::kKakeisetFile,
                                        kakei().KakeiFolder + basFileIO::kKakeisetFile, true)) {
            FncMsgBox(navimsg::kTemplateCopyFailed + QChar(10) + basFileIO::kKakeisetFile);
            return false;
        }
        m_kakeisetReady = true;
    }
    return true;
}

bool frmKakeiboNavi1::FncReserve()
{
    if (!basFileIO::FncOpenKakeibo()) {
        FncMsgBox(navimsg::kNoNewCode);
        return false;
    }
    const int32_t code =
        basFileIO::FncNewCodeKakeibo(QStringLiteral("KakeiCd"), basIOKankyou::kTable, QString());
    // The code is kept in 16 bits; 32768 would turn negative in the cast below, so it is refused
    // here. Zero is refused too, because it stands for "not reserved".
    if (code <= 0 || code > 32767) {
        FncMsgBox(navimsg::kNoNewCode);
        return false;
    }
    QString folder = frmKakeiboNavi::FncKakeiFolderOf(int16_t(code));
    // Must be asked before FncMakePath, since afterwards the folder exists either way and a cancel
    // could not tell whether this run made it.
    const bool existed = platform::paths::folderExists(folder);
    if (!existed && common::basUniChgAnsi::FncMakePath(folder) != 0) return false;
    // The databases still open belong to the ledger that was open before.
    basFileIO::SubCloseKakeiset();
    basFileIO::SubCloseKakeiData();
    basFileIO::SubCloseHimokdef();
    // Set after every step that can fail, so a false return leaves the code at 0 and the next
    // click starts the reservation afresh.
    m_kakeiCd = int16_t(code);
    m_folderMadeHere = !existed;
    kakei().KakeiFolder = platform::paths::withSlash(platform::paths::resolve(folder));
    return true;
}

void frmKakeiboNavi1::HideAndRaise(uint8_t mode)
{
    // Hidden before the signal, because the controller shows the next page, or unloads this one,
    // from inside the emit.
    hide();
    emit HideForm(mode, m_kakeiCd, m_kakeiNm, m_passwordFlg, m_password);
}

void frmKakeiboNavi1::UserClose()
{
    // A close by the user on the first page cancels the wizard a second later, without the
    // question.
    if (timCancel.isActive()) return;
    // Blocks input during the waiting second, so no navigation button can act before the cancel
    // does.
    setEnabled(false);
    timCancel.start();
}

}  // namespace homeledger
