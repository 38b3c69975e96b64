#include "common/ui/basModalShow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <atomic>

#include "common/db/DataMessage.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/ui/SessionEnd.h"

namespace common::basModalShow {

namespace {

int16_t g_modalFlag = 0;
MsgBoxAnswerer g_answerer;

struct ButtonSpec
{
    QMessageBox::StandardButton button;
    int16_t result;
};

QList<ButtonSpec> buttonsOf(int32_t kind)
{
    switch (kind) {
        case vbOKCancel:
            return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{QMessageBox::Abort, vbAbort},
                    {QMessageBox::Retry, vbRetry},
                    {QMessageBox::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{QMessageBox::Yes, vbYes},
                    {QMessageBox::No, vbNo},
                    {QMessageBox::Cancel, vbCancel}};
        case vbYesNo:
            return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        case vbRetryCancel:
            return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        default:
            return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconOf(int32_t buttons)
{
    switch (buttons & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// The answer when the box is dismissed without a button: Cancel where there is one, else the
// button that means "no" or the only one.
int16_t escapeResultOf(int32_t kind)
{
    switch (kind) {
        case vbOKCancel:
        case vbYesNoCancel:
        case vbRetryCancel:
            return vbCancel;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbOK;
    }
}

int16_t showBox(const MsgBoxRequest& request)
{
    const int32_t kind = request.buttons & 0x0F;
    const QList<ButtonSpec> specs = buttonsOf(kind);

    QMessageBox box(iconOf(request.buttons), request.title, request.prompt, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    QList<QAbstractButton*> made;
    for (const ButtonSpec& spec : specs) made << box.addButton(spec.button);
    int defaultIndex = (request.buttons & 0xF00) >> 8;
    if (defaultIndex >= specs.size()) defaultIndex = 0;
    box.setDefaultButton(static_cast<QPushButton*>(made.at(defaultIndex)));
    for (int i = 0; i < specs.size(); ++i) {
        if (specs.at(i).result == escapeResultOf(kind)) box.setEscapeButton(made.at(i));
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int i = 0; i < specs.size(); ++i) {
        if (made.at(i) == clicked) return specs.at(i).result;
    }
    return escapeResultOf(kind);
}

// With $LUMORA6_MSGBOX_LOG naming a file (the suite's end-to-end test), every box is also
// written there as one line: program, buttons and icon, prompt (line breaks as "\n"), so the
// test sees every message the installed programs showed.
void logBox(const MsgBoxRequest& request)
{
    const QString file = qEnvironmentVariable("LUMORA6_MSGBOX_LOG");
    if (file.isEmpty()) return;
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    QString prompt = request.prompt;
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
        .replace(u'\n', QStringLiteral("\\n"));
    log.write((QCoreApplication::applicationName() + u'\t' + QString::number(request.buttons) +
               u'\t' + prompt + u'\n')
                  .toUtf8());
}

}  // namespace

void SetMsgBoxAnswerer(MsgBoxAnswerer answerer) { g_answerer = std::move(answerer); }

QString FncAppTitle()
{
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QCoreApplication::applicationName() : display;
}

namespace {

// A name already told is not told again in the run (an INI write refused at every setting
// stored, a file refused before a start's dialog and again at the start's end); once a start has
// told its notice and goes on, what is refused later is told as it comes.
std::atomic<bool> g_tellQueued{false};

QString untoldNotice() { return platform::dataroot::notToldYet(platform::dataroot::takeNotice()); }

}  // namespace

void FncTellRefused()
{
    const QString notice = untoldNotice();
    if (!notice.isEmpty()) FncMsgBox(notice, vbOKOnly | vbExclamation);
}

void FncTellRefusedAsTheyCome()
{
    FncTellRefused();
    // The refusal may come on any thread: the box is shown from the event loop, once for
    // whatever came meanwhile.
    platform::dataroot::setNoticeListener([] {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || g_tellQueued.exchange(true)) return;
        QMetaObject::invokeMethod(
            app,
            [] {
                g_tellQueued = false;
                FncTellRefused();
            },
            Qt::QueuedConnection);
    });
}

int16_t FncMsgBox(const QString& prompt, int32_t buttons, const QString& title)
{
    MsgBoxRequest request;
    request.prompt = prompt;
    request.buttons = buttons | vbSystemModal;
    request.title = title.isEmpty() ? FncAppTitle() : title;

    ModalFlagGuard busy;
    request.modalFlagWhileShown = g_modalFlag;
    // Ending with the session: a box that only informs is passed over, and a question stops
    // the program where it stands, so nothing is answered for the user. Neither is shown.
    if (platform::ui::SessionEnd::ending()) {
        const int32_t kind = buttons & 0x0F;
        if (kind != vbOKOnly) platform::ui::SessionEnd::stopAsAfterACrash();
        return escapeResultOf(kind);
    }
    logBox(request);
    return g_answerer ? g_answerer(request) : showBox(request);
}

// The modules without widgets ask through this box too, as soon as the window layer is part of
// the program.
[[maybe_unused]] const bool g_servesDataMessages =
    (common::SetDataMessageHandler(&FncMsgBox), true);

void SubSetModalFlg(int16_t flag) { g_modalFlag = flag; }

int16_t FncGetModalFlg() { return g_modalFlag; }

ModalFlagGuard::ModalFlagGuard() : m_saved(g_modalFlag) { g_modalFlag = 1; }

ModalFlagGuard::~ModalFlagGuard() { g_modalFlag = m_saved; }

}  // namespace common::basModalShow
