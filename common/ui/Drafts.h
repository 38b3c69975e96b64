#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

// What the family typed in a window whose own close would ask about it, kept when the session
// ends (SIGTERM, SIGHUP, the session manager's end) and offered back at the program's next
// start. One mechanism for every program:
// - a window tells what it would keep (keepAtSessionEnd()); the session's end asks every such
//   window before anything is cancelled or closed, and each answer is written as a draft in
//   the data root, "Drafts/<program>/", through the data root's layer with the folder's rights;
// - the program tells how a draft of each kind opens again (openWith()); once it has joined the
//   road it was started on and shows its first window, the drafts this account left are offered,
//   each naming when it was left and what it is, in front of the windows, once per run. A draft
//   is removed only when the family declines it or when its window opened with it.
// A draft lies in the household's shared folder: it is outside input. A file that is no plain
// file, too large, not a draft of this program or of another account is never opened (another
// account's is kept for it).
namespace common::drafts {

struct Draft
{
    QString kind;      // the window it belongs to, in the program's own word ("card")
    QString what;      // what it is, in Japanese, as the offer names it
    QJsonObject data;  // what was typed, as the window reads it back
    QDateTime left;    // when it was left (set when it is kept)
    QString file;      // where it lies (set when it is read)
};

// The program whose drafts these are: its folder below the data root.
void setProgram(const QString& program);
// Tests: the data root drafts are kept in (else the one the install recorded).
void setRootForTests(const QString& root);

// At the session's end keeper is asked what the window would keep; nothing when nothing was
// typed that its close would ask about. Asked while window lives.
using Keeper = std::function<std::optional<Draft>()>;
void keepAtSessionEnd(QObject* window, Keeper keeper);
// The same for one of several parts of a window (each part keeps a draft of its own).
void keepAtSessionEnd(QObject* window, const QString& part, Keeper keeper);

// How a draft of that kind opens again: true when its window opened with the typed data.
using Opener = std::function<bool(const Draft&)>;
void openWith(const QString& kind, Opener opener);
// The opener of that kind (an empty one when none): a program whose window is made on the way
// registers the window's own opener under a kind of its own, and the program's opener calls it.
Opener openerOf(const QString& kind);

// Offers the drafts left at the program's first shown window that no dialog holds (queued after
// its show, so the program has joined its road), once per run.
void offerAtFirstWindow();
// Offers the drafts left now (once per run); how many opened.
int offerNow();

// Writes every draft the windows keep now (the session end's first step); how many.
int keepAll();
// The drafts of this program this account left, oldest first.
std::vector<Draft> leftDrafts();
bool removeDraft(const Draft& draft);
// Tests: forgets the keepers, openers and the offer made.
void resetForTests();

// The text of the offer for a draft.
QString offerText(const Draft& draft);

// What a window's boxes hold, by their object names: line and text boxes, editable and plain
// choice boxes, check and option buttons, spin boxes. Boxes that cannot be typed into (read-only
// or without a name) are left out.
QJsonObject typedFields(const QWidget* window);
// Puts back what typedFields() read, each box as if typed (its change signals run); a name the
// window lacks, or a value of the wrong kind, is passed over.
void fillFields(QWidget* window, const QJsonObject& fields);
// A whole number a draft holds within [low, high], else -1: a draft lies in the household's
// shared folder, so each figure is checked before it is used (no field read so is negative).
qint64 wholeIn(const QJsonValue& v, qint64 low, qint64 high);
qint64 wholeIn(const QJsonObject& o, const char* key, qint64 low, qint64 high);
// The first line box with text in the window's focus order (what names a card), "" when none.
QString firstTypedText(QWidget* window);

}  // namespace common::drafts
