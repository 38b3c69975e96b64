// The ends of the address book: the close questions (the open cards first, then the book; in
// hand-over mode the book's changes go back into the hand-over file), the command that writes
// them back and closes, and, at the start, the offer of what a run that did not end left.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocale>
#include <QScopeGuard>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "common/ui/Drafts.h"
#include "common/ui/basModalShow.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassProxy.h"

namespace addressbook {

using namespace common::basModalShow;

namespace {

const QString kSaveCaption = QStringLiteral("保存確認");
// The draft that tells which working copy was a book handed over by the social book.
const QString kHandOverKind = QStringLiteral("handover");
const QString kSocialBook = QStringLiteral("socialbook");

// The hand-over a draft names, when it is this run's own kind: the hand-over file in the data
// root beside the working folders' base, and the first line's two paths.
struct LeftHandOver
{
    common::drafts::Draft draft;
    QString file;
    QString paths[2];
};

// Whether the note is the one of that working copy.
bool notesLeftover(const common::drafts::Draft& d, const WorkLeftover& l)
{
    return d.kind == kHandOverKind &&
           d.data.value("work").toString() == QFileInfo(QDir::cleanPath(l.folder)).fileName();
}

std::optional<LeftHandOver> handOverOf(const common::drafts::Draft& d, const WorkLeftover& l)
{
    if (!notesLeftover(d, l)) return std::nullopt;
    // The draft lies in the household's shared folder: only the data root's own hand-over file
    // is written back.
    const QString file = d.data.value("file").toString();
    const QString root = QDir::cleanPath(WorkFolderBase() + QStringLiteral("/../.."));
    const QFileInfo info(file);
    if (file.isEmpty() ||
        info.fileName().compare(QLatin1String("orbwide.csv"), Qt::CaseInsensitive) ||
        QDir::cleanPath(info.absolutePath()) != root)
        return std::nullopt;
    const QJsonArray paths = d.data.value("paths").toArray();
    LeftHandOver h{d, file, {paths.at(0).toString().left(1000), paths.at(1).toString().left(1000)}};
    return h;
}

// A social book already running with its windows would only come to the front: what went back
// would not be read (and the next hand-over would write over it).
bool socialBookRuns()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(platform::automation::busName(kSocialBook)).value();
}

// The social book reads the written-back file into its list, as it does when the postcard
// program's end hands it back; the call is not waited for (the social book tells the family
// what it read and waits for them).
bool handBackToSocialBook()
{
    namespace pa = platform::automation;
    auto* proxy = new pa::ClassProxy(kSocialBook, QStringLiteral("clsOtukiai"),
                                     QDBusConnection::sessionBus(), qApp);
    if (!proxy->create()) {
        delete proxy;
        return false;
    }
    const QString className = QStringLiteral("clsOtukiai");
    QDBusMessage show =
        QDBusMessage::createMethodCall(pa::busName(kSocialBook), pa::objectPath(className),
                                       pa::interfaceName(className), QStringLiteral("MainShow"));
    show << QStringLiteral("16");
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(show, std::numeric_limits<int>::max()), proxy);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, proxy,
                     [proxy] { proxy->deleteLater(); });
    return true;
}

QString leftoverQuestion(const WorkLeftover& l, bool handOver)
{
    const QString when =
        QLocale(QLocale::Japanese).toString(l.leftAt, QStringLiteral("yyyy年M月d日 H時mm分"));
    if (handOver)
        return QStringLiteral(
                   "前回、交際録から渡された住所録を編集中に終了したため、交際録に送り返されて"
                   "いない住所録のデータが残っています。\n\n残された日時：%1\n件数：%2件\n\n"
                   "このデータを交際録に送り返しますか？\n（「いいえ」を選ぶと、このデータは"
                   "削除されます。）")
            .arg(when)
            .arg(l.records);
    return QStringLiteral(
               "前回の住所録は終了の処理をしないまま終わったため、保存されていない"
               "住所録のデータが残っています。\n\n残された日時：%1\n件数：%2件\n\n"
               "このデータを読み込みますか？\n（「いいえ」を選ぶと、このデータは"
               "削除されます。）")
        .arg(when)
        .arg(l.records);
}

void takeBackHandOver(CAddressbookFrame& frame, const LeftHandOver& handOver)
{
    // Written back into the hand-over file as the hand-over's own end writes it, and the social
    // book reads it back; the book stays open (as handed over) when either fails.
    AddressbookState& st = abk();
    st.handOverMode = true;
    st.handOverFile = handOver.file;
    st.handOverPaths[0] = handOver.paths[0];
    st.handOverPaths[1] = handOver.paths[1];
    st.store.m_modified = 1;
    if (!frame.WriteBack()) return;
    common::drafts::removeDraft(handOver.draft);
    if (!handBackToSocialBook()) {
        FncMsgBox(QStringLiteral("交際録の起動に失敗しました。\n交際録を起動し直して、"
                                 "はがき印刷から送り返してください。"),
                  vbExclamation, msg::kTitle);
        return;
    }
    // The hand-over has ended: the family goes on with a book of its own.
    st.handOverMode = false;
    st.handOverFile.clear();
    st.store.NewBook();
    frame.ShowNewBook();
}

}  // namespace

bool CAddressbookFrame::askToSave()
{
    recstore_c& s = abk().store;
    if (!s.m_modified || (s.m_isNew && s.RecordCount() == 0)) return true;
    const int answer = FncMsgBox(QStringLiteral("現住所録の内容を保存しますか？"),
                                 vbYesNoCancel | vbQuestion, kSaveCaption);
    if (answer == vbCancel) return false;
    if (answer == vbYes) return SaveCommand(QStringLiteral("保存"));
    return true;
}

bool CAddressbookFrame::queryHandOverSave()
{
    recstore_c& s = abk().store;
    if (s.m_modified && (!s.m_path.isEmpty() || s.RecordCount() > 0)) {
        const int answer = FncMsgBox(QStringLiteral("現住所録の内容を保存しますか？"),
                                     vbYesNoCancel | vbQuestion, kSaveCaption);
        if (answer == vbCancel) return false;
        if (answer == vbNo) {
            if (FncMsgBox(QStringLiteral("「はい」を選ぶと編集した内容を無効にし、はがき印刷機能を"
                                         "終了します。"),
                          vbYesNo | vbQuestion, kSaveCaption) != vbYes)
                return false;
            abk().discardOnQuit = true;
            return true;
        }
    }
    return WriteBack();
}

bool CAddressbookFrame::WriteBack()
{
    AddressbookState& st = abk();
    recstore_c& s = st.store;
    if (!st.handOverMode || st.handOverFile.isEmpty() || !s.m_modified) return true;
    CsvFlags flags;
    flags.handOverMode = true;
    flags.handOverPaths[0] = st.handOverPaths[0];
    flags.handOverPaths[1] = st.handOverPaths[1];
    if (WriteAddressFileCsv(s, st.handOverFile, flags) != 0) {
        // Nothing is dropped: the book stays open with its changes.
        FncMsgBox(QStringLiteral("住所録の変更内容を送り返せませんでした。"), vbExclamation,
                  msg::kTitle);
        return false;
    }
    s.m_modified = 0;
    s.KeepAsSaved(true);
    return true;
}

void CAddressbookFrame::WriteBackAndClose()
{
    if (!abk().handOverMode || !WriteBack()) return;
    m_closeWithoutQuestion = true;
    close();
    m_closeWithoutQuestion = false;
}

bool CAddressbookFrame::closeOpenCards()
{
    // A card asks about what was typed into it as its own 閉じる does; one that stays open
    // keeps the book open too.
    for (QDialog* d : findChildren<QDialog*>()) {
        if (!d->isVisible() || !dynamic_cast<ICardSheet*>(d)) continue;
        if (!d->close()) return false;
    }
    return true;
}

void CAddressbookFrame::closeEvent(QCloseEvent* event)
{
    // A second close while the first one still asks is not a second question.
    if (m_closing) {
        event->ignore();
        return;
    }
    m_closing = true;
    // The postcard program holds the record current as the close begins, whatever is answered.
    if (m_link) m_link->OnRecordChanged();
    const bool may = closeOpenCards() && (m_closeWithoutQuestion ||
                                          (abk().handOverMode ? queryHandOverSave() : askToSave()));
    m_closing = false;
    if (!may) {
        event->ignore();
        abk().closeRequested = false;
        abk().discardOnQuit = false;
        return;
    }
    RememberPlacement(5, 0, this);
    list()->SaveLayoutIfChanged();
    if (m_link) m_link->Farewell(abk().closeRequested);
    abk().store.CloseBook();
    event->accept();
}

void CAddressbookFrame::endOffer()
{
    m_offering = false;
    const QStringList files = std::exchange(m_afterOffer, {});
    for (const QString& file : files) OpenFile(file);
}

void CAddressbookFrame::OfferLeftovers()
{
    m_offering = true;
    const auto done = qScopeGuard([this] { endOffer(); });
    common::drafts::setProgram(QStringLiteral("addressbook"));
    const std::vector<common::drafts::Draft> drafts = common::drafts::leftDrafts();
    const std::vector<WorkLeftover> leftovers = FindWorkLeftovers(WorkFolderBase());
    // A note whose working copy is gone (it held nothing to offer) has nothing to bring back.
    for (const common::drafts::Draft& d : drafts) {
        if (d.kind != kHandOverKind) continue;
        const bool found = std::any_of(leftovers.begin(), leftovers.end(),
                                       [&](const WorkLeftover& l) { return notesLeftover(d, l); });
        if (!found) common::drafts::removeDraft(d);
    }
    for (const WorkLeftover& l : leftovers) {
        std::optional<LeftHandOver> handOver;
        for (const common::drafts::Draft& d : drafts)
            if (!handOver) handOver = handOverOf(d, l);
        if (handOver && socialBookRuns()) {
            // Kept for a start while the social book is closed.
            FncMsgBox(QStringLiteral("交際録から渡された住所録の、送り返されていないデータが"
                                     "残っています。\n交際録を終了してから、住所録を起動し直"
                                     "してください。"),
                      vbInformation, msg::kTitle);
            continue;
        }
        const int answer =
            FncMsgBox(leftoverQuestion(l, handOver.has_value()), vbYesNo | vbQuestion, msg::kTitle);
        if (answer != vbYes) {
            RemoveWorkLeftover(l.folder);
            if (handOver) common::drafts::removeDraft(handOver->draft);
            continue;
        }
        recstore_c& s = abk().store;
        abk().handOverMode = false;
        const int taken = s.TakeBackLeftover(l);
        if (taken < 0) {
            // Kept where it is for another try; the family goes on with a new book.
            FncMsgBox(QStringLiteral("残されたデータを読み込めませんでした。"), vbExclamation,
                      msg::kTitle);
            if (s.RecordCount() == 0) s.NewBook();
            ShowNewBook();
            return;
        }
        RemoveWorkLeftover(l.folder);
        ShowNewBook();
        if (handOver) takeBackHandOver(*this, *handOver);
        // One book at a time: any other leftover is offered at the next start.
        return;
    }
}

void CAddressbookFrame::OfferDrafts()
{
    common::drafts::setProgram(QStringLiteral("addressbook"));
    // At the session's end a book handed over by the social book and changed is kept as its
    // working copy; the draft tells the next start where it goes back to.
    common::drafts::keepAtSessionEnd(
        this, kHandOverKind, []() -> std::optional<common::drafts::Draft> {
            const AddressbookState& st = abk();
            const recstore_c& s = st.store;
            if (!st.handOverMode || st.handOverFile.isEmpty() || !s.m_modified ||
                st.discardOnQuit || s.workingDatabasePath().isEmpty())
                return std::nullopt;
            common::drafts::Draft d;
            d.kind = kHandOverKind;
            d.what = QStringLiteral("交際録から渡された住所録");
            d.data =
                QJsonObject{{"file", st.handOverFile},
                            {"paths", QJsonArray{st.handOverPaths[0], st.handOverPaths[1]}},
                            {"work", QFileInfo(s.workingDatabasePath()).absoluteDir().dirName()}};
            return d;
        });
    common::drafts::openWith(QStringLiteral("card"), [this](const common::drafts::Draft& d) {
        int position = d.data.value("position").toInt();
        // A record the book no longer has (the working copy declined) comes back as a new card.
        if (position < 0 || position > abk().store.VisibleCount()) position = 0;
        openCard(position);
        const QList<QDialog*> cards =
            findChildren<QDialog*>(QStringLiteral("CPropAddressbookCard"));
        if (cards.isEmpty()) return false;
        common::drafts::fillFields(cards.last(), d.data.value("fields").toObject());
        return true;
    });
    m_offering = true;
    common::drafts::offerNow();
    endOffer();
}

}  // namespace addressbook
