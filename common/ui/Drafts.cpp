/*
 * Saves unsaved input as JSON files when the session ends and offers it back at a later start.
 * Windows register keepers; at the session's end each keeper is asked for a draft, and each draft
 * becomes a file in the program's folder under the data root. Later, the first ordinary window
 * shown triggers the offer, which reads the files, asks the user and hands accepted drafts to the
 * opener of their kind. The program's name and the openers must be set before that. All state is
 * in globals without locks, so calls belong on one thread.
 */
#include "common/ui/Drafts.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>

#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"
#include "platform/ui/SessionEnd.h"

namespace common::drafts {

namespace {

namespace dr = platform::dataroot;

// Written into each draft and compared on reading. After a change of this number, older files are
// passed over but stay on disk.
constexpr int kVersion = 1;
// A draft is a few boxes of text: anything larger is none of ours.
constexpr qint64 kMaxBytes = qint64(4) << 20;

// One registration, keyed by window and part. The window is held weakly, so the entry can outlive
// it without harm to keepAll.
struct Kept
{
    QPointer<QObject> window;
    QString part;
    Keeper keeper;
};

QString g_program;
QString g_rootForTests;
std::vector<Kept> g_kept;
std::map<QString, Opener> g_openers;
// Set by the first offer, it blocks further ones until resetForTests.
bool g_offered = false;
// resetForTests leaves this set, so the session-end hook is not installed a second time.
bool g_hooked = false;
// Counts write attempts in this process, so two drafts of the same millisecond get different file
// names.
int g_written = 0;

QString dataRoot()
{
    QString root = g_rootForTests;
    if (root.isEmpty()) {
        using namespace platform::registry;
        getString(Root::LocalMachine, kSuiteKey, QStringLiteral("DataPath"), root);
        root = platform::paths::withSlash(platform::paths::fromWindows(root));
    }
    // Only an absolute path is accepted; a relative one would depend on the working directory.
    if (root.isEmpty() || !root.startsWith(u'/')) return {};
    // The same root given again keeps the first resolution.
    return dr::setRoot(root);
}

// The program's name as a folder: plain letters and digits only.
bool plainName(const QString& name)
{
    static const QRegularExpression kPlain(QStringLiteral("^[A-Za-z0-9]{1,40}$"));
    return kPlain.match(name).hasMatch();
}

QString folder()
{
    // An empty result means there is no place for drafts; the callers then read, write and delete
    // nothing.
    if (!plainName(g_program)) return {};
    const QString root = dataRoot();
    if (root.isEmpty()) return {};
    return root + QStringLiteral("Drafts/") + g_program + u'/';
}

void hookSessionEnd()
{
    // One hook serves all windows; a second would write each draft twice.
    if (g_hooked) return;
    g_hooked = true;
    platform::ui::SessionEnd::whenEnding([] { keepAll(); });
}

std::optional<Draft> readDraft(const QString& path, const QString& name)
{
    QByteArray bytes;
    if (dr::kindOf(path) != dr::Kind::File || !dr::readFile(path, &bytes, kMaxBytes)) return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning().noquote() << "a draft that is not one was kept as it is:" << path;
        return {};
    }
    const QJsonObject o = doc.object();
    // A missing version reads as 0 and fails here too. The file is left where it is.
    if (o.value("version").toInt() != kVersion || o.value("program").toString() != g_program)
        return {};
    // Another account's draft is kept for it.
    if (o.value("uid").toInteger(-1) != qint64(::getuid())) return {};
    Draft d;
    d.kind = o.value("kind").toString();
    // Cut to 200 characters because this text is shown in the question to the user.
    d.what = o.value("what").toString().left(200);
    d.data = o.value("data").toObject();
    d.left = QDateTime::fromString(o.value("left").toString(), Qt::ISODate);
    // The name comes from the folder's listing, not from the contents, so removeDraft deletes the
    // file that was read.
    d.file = name;
    // Without a kind no opener can be chosen, and without a time the question cannot be worded.
    if (d.kind.isEmpty() || !d.left.isValid()) return {};
    return d;
}

bool writeDraft(const QString& where, Draft& d)
{
    if (!dr::makeFolder(where)) return false;
    d.left = QDateTime::currentDateTime();
    // The time stands first, so sorting by name sorts by age. The process id and the counter keep
    // names apart when two drafts fall in the same millisecond.
    const QString name = d.left.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
                         QStringLiteral("-%1-%2.json").arg(::getpid()).arg(++g_written);
    QJsonObject o;
    o.insert("version", kVersion);
    o.insert("program", g_program);
    o.insert("uid", qint64(::getuid()));
    o.insert("kind", d.kind);
    o.insert("what", d.what);
    o.insert("left", d.left.toString(Qt::ISODateWithMs));
    o.insert("data", d.data);
    QString why;
    if (!dr::replaceFileBelow(where + name, QJsonDocument(o).toJson(QJsonDocument::Compact),
                              &why)) {
        qWarning().noquote() << "a draft could not be kept:" << where + name << why;
        return false;
    }
    // Set only after the write succeeded, so the name refers to a file that exists.
    d.file = name;
    return true;
}

// The first window a program shows that no other window holds: the offer comes in front of it.
class FirstWindow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and sees the events of all its objects, so the cheap
        // test of the type comes first.
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        // A splash screen or a login dialog may come before the main window; the filter lets such
        // windows pass and goes on waiting.
        if (!w->isWindow() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::Dialog ||
            type == Qt::SplashScreen || type == Qt::Tool || w->windowModality() != Qt::NonModal)
            return false;
        // One match is enough. deleteLater is used because this object's own function is still
        // running.
        qApp->removeEventFilter(this);
        deleteLater();
        // After the show and what the show's caller still does (a program that shows more than
        // one window at its start shows them all first).
        QTimer::singleShot(0, qApp, [] { QTimer::singleShot(0, qApp, [] { offerNow(); }); });
        return false;
    }
};

}  // namespace

void setProgram(const QString& program) { g_program = program; }

void setRootForTests(const QString& root) { g_rootForTests = root; }

void keepAtSessionEnd(QObject* window, Keeper keeper)
{
    keepAtSessionEnd(window, QString(), std::move(keeper));
}

void keepAtSessionEnd(QObject* window, const QString& part, Keeper keeper)
{
    hookSessionEnd();
    // One pass drops both the earlier keeper of the same window and part, which the new one
    // replaces, and the entries of destroyed windows.
    g_kept.erase(std::remove_if(g_kept.begin(), g_kept.end(),
                                [&](const Kept& k) {
                                    return !k.window || (k.window == window && k.part == part);
                                }),
                 g_kept.end());
    g_kept.push_back({window, part, std::move(keeper)});
}

void openWith(const QString& kind, Opener opener) { g_openers[kind] = std::move(opener); }

Opener openerOf(const QString& kind)
{
    const auto found = g_openers.find(kind);
    // An unknown kind gives an empty function, which must be tested before it is called.
    return found == g_openers.end() ? Opener() : found->second;
}

int keepAll()
{
    // The data root is looked up only when a window has something to keep.
    QString where;
    int kept = 0;
    for (const Kept& k : g_kept) {
        // A keeper may refer to its window, so it is not called once the window is gone.
        if (!k.window || !k.keeper) continue;
        std::optional<Draft> d = k.keeper();
        // No draft means the window has nothing to save. One without a kind would be turned down
        // on reading, so it is not written.
        if (!d || d->kind.isEmpty()) continue;
        if (where.isEmpty()) where = folder();
        if (where.isEmpty()) {
            qWarning().noquote() << "no data root: a draft could not be kept";
            continue;
        }
        // A failed write does not stop the others; only files that were written are counted.
        if (writeDraft(where, *d)) ++kept;
    }
    return kept;
}

std::vector<Draft> leftDrafts()
{
    std::vector<Draft> out;
    const QString where = folder();
    if (where.isEmpty() || dr::kindOf(where) != dr::Kind::Folder) return out;
    QStringList names = dr::names(where, dr::Kind::File);
    // Oldest first, since the names begin with the time.
    names.sort();
    for (const QString& name : names) {
        if (!name.endsWith(QLatin1String(".json"))) continue;
        if (std::optional<Draft> d = readDraft(where + name, name)) out.push_back(*d);
    }
    return out;
}

bool removeDraft(const Draft& draft)
{
    const QString where = folder();
    // A slash could lead out of the folder, and an empty name would mean the folder itself.
    if (where.isEmpty() || draft.file.isEmpty() || draft.file.contains(u'/')) return false;
    return dr::removeFile(where + draft.file);
}

QString offerText(const Draft& draft)
{
    // Both values go in through one arg() call, so a "%1" inside the user's own text is not taken
    // for a marker.
    return QStringLiteral(
               "%1に終了したとき、保存されていない入力が下書きとして残されました。\n"
               "%2\n\n下書きを開きますか？\n"
               "（「いいえ」を選ぶと、この下書きは削除されます。）")
        .arg(draft.left.toString(QStringLiteral("yyyy年M月d日 H時mm分")), draft.what);
}

void offerAtFirstWindow()
{
    // Needs the application object, which also owns the filter and deletes it if no window ever
    // matches. With two calls two filters wait, but offerNow runs its questions once.
    if (g_offered || !qApp) return;
    qApp->installEventFilter(new FirstWindow(qApp));
}

int offerNow()
{
    if (g_offered) return 0;
    // Set before the first question, so a call that arrives while a message box is open returns 0.
    g_offered = true;
    int opened = 0;
    for (const Draft& d : leftDrafts()) {
        const auto opener = g_openers.find(d.kind);
        // A kind this program no longer opens is kept as it is.
        if (opener == g_openers.end()) continue;
        namespace ms = basModalShow;
        const int16_t answer = ms::FncMsgBox(offerText(d), ms::vbYesNo + ms::vbQuestion);
        // Any answer but Yes deletes the draft, as the question tells the user.
        if (answer != ms::vbYes) {
            removeDraft(d);
            continue;
        }
        // The file is deleted only after the opener reports success; otherwise it stays for the
        // next start.
        if (opener->second(d)) {
            ++opened;
            removeDraft(d);
        }
    }
    return opened;
}

void resetForTests()
{
    g_kept.clear();
    g_openers.clear();
    g_offered = false;
}

// Maps object names to values: a string for text boxes, [index, text] for a choice box, true or
// false for check boxes and radio buttons, a number for a spin box. fillFields expects these same
// shapes.
QJsonObject typedFields(const QWidget* window)
{
    QJsonObject out;
    if (!window) return out;
    QStringList twice;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Qt gives its inner widgets such names, for example the edit field inside a spin box; the
        // spin box itself is read instead.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        QJsonValue value;
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            // The edit field of a choice box is read with its box.
            if (e->isReadOnly() || qobject_cast<const QComboBox*>(e->parentWidget())) continue;
            value = e->text();
        } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) {
            if (p->isReadOnly()) continue;
            value = p->toPlainText();
        } else if (const auto* t = qobject_cast<const QTextEdit*>(w)) {
            if (t->isReadOnly()) continue;
            value = t->toPlainText();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            // Both are kept because the list may have changed by the time the draft is opened.
            value = QJsonArray{c->currentIndex(), c->currentText()};
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (!qobject_cast<const QCheckBox*>(b) && !qobject_cast<const QRadioButton*>(b))
                continue;
            value = b->isChecked();
        } else if (const auto* s = qobject_cast<const QSpinBox*>(w)) {
            if (s->isReadOnly()) continue;
            value = s->value();
        } else {
            continue;
        }
        // A name two boxes share names neither.
        if (out.contains(name)) twice << name;
        out.insert(name, value);
    }
    // Removed after the walk: if the name were taken out at once, a third box sharing it would be
    // put back in.
    for (const QString& name : twice) out.remove(name);
    return out;
}

void fillFields(QWidget* window, const QJsonObject& fields)
{
    if (!window) return;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || !fields.contains(name)) continue;
        const QJsonValue v = fields.value(name);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // A value of another JSON type leaves the box alone. Equal text is not set again,
            // which would lose the undo history for nothing.
            if (v.isString() && !e->isReadOnly() && e->text() != v.toString())
                e->setText(v.toString());
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (v.isString() && p->toPlainText() != v.toString()) p->setPlainText(v.toString());
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (v.isString() && t->toPlainText() != v.toString()) t->setPlainText(v.toString());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const QJsonArray a = v.toArray();
            if (a.size() != 2) continue;
            const QString text = a.at(1).toString();
            if (c->isEditable()) {
                if (c->currentText() != text) c->setCurrentText(text);
            } else {
                // The text outranks the index. For a saved [2, "B"], entry 2 is taken if it still
                // reads "B"; otherwise "B" is searched for, and if it is gone the selection stays.
                int index = a.at(0).toInt(-1);
                if (index < 0 || index >= c->count() || c->itemText(index) != text)
                    index = c->findText(text);
                if (index >= 0 && index != c->currentIndex()) c->setCurrentIndex(index);
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // In an exclusive group Qt ignores unchecking the checked button; the one saved as
            // true takes over when its turn comes, so the order of the buttons does not matter.
            if (v.isBool() && b->isCheckable() && b->isChecked() != v.toBool())
                b->setChecked(v.toBool());
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            // setValue brings a number outside the box's range to the nearest limit.
            if (v.isDouble()) s->setValue(v.toInt());
        }
    }
}

QString firstTypedText(QWidget* window)
{
    if (!window) return {};
    QWidget* w = window;
    // The focus chain runs through every child once, back to the window.
    for (int i = 0; i < 2000; ++i) {
        // Follows the tab order, not the order of creation. The limit of 2000 steps ends the walk
        // even if the chain does not lead back to the window.
        w = w->nextInFocusChain();
        if (!w || w == window) break;
        const auto* e = qobject_cast<const QLineEdit*>(w);
        // The ancestor test leaves out fields that are not inside this window; fields holding only
        // spaces are passed over.
        if (e && !e->isReadOnly() && window->isAncestorOf(e) && !e->text().trimmed().isEmpty())
            return e->text().trimmed();
    }
    return {};
}

qint64 wholeIn(const QJsonValue& v, qint64 low, qint64 high)
{
    // -1 means "no usable number", so a range that includes -1 could not tell the two apart.
    if (!v.isDouble()) return -1;
    // A fraction also gives -1. With a range of 0 to 10, 7 returns 7, while 11 and 2.5 return -1.
    const qint64 n = v.toInteger(-1);
    return n < low || n > high ? -1 : n;
}

qint64 wholeIn(const QJsonObject& o, const char* key, qint64 low, qint64 high)
{
    // A missing key yields an undefined value, which is no number and so returns -1 as well.
    return wholeIn(o.value(QLatin1String(key)), low, high);
}

}  // namespace common::drafts
