/*
 * Keeps the sender list of the postcard profile in memory and lets the user pick and edit senders.
 * sender_load fills one book shared by the whole process, the other sender functions and the
 * dialog work on it by index, and sender_save writes it back and sends the reload signal on the
 * session bus. Changes stay in memory until sender_save runs, which sender_select does itself
 * after a choice. Listeners subscribe to the same signal and run a callback when it arrives.
 */
#include "platform/qln3cmn32/Qln3Cmn32.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ini/Profile.h"
#include "platform/text/Cp932.h"

namespace platform::qln3cmn32 {

namespace {

// current is an index into senders, or -1 for none; whatever changes the list has to keep it in
// that range.
struct Book
{
    QString profile;
    std::vector<CSender> senders;
    int current = -1;
};
// A function-local static, created at first use, so all callers share one list.
Book& book()
{
    static Book b;
    return b;
}

const QString kSection = QString::fromUtf8("差出人");
// Path, interface and signal name are used for sending as well as for listening; a change to one
// side alone would leave the notices unheard.
const QString kPath = QStringLiteral("/qln3cmn32");
const QString kInterface = QStringLiteral("jp.orvanta.Lumora6.qln3cmn32");
const QString kSignal = QStringLiteral("WM_reload_sender");
// A sender's name travels in a buffer of 80 bytes with its terminating NUL.
constexpr int kNameBytes = 79;

// The order is that of CSender::texts: label i stands beside edit i, which holds text i.
const char* const kLabels[12] = {"氏名",     "郵便番号", "住所",     "会社名", "部署名", "役職名",
                                 "電話番号", "FAX番号",  "携帯電話", "連名",   "E-mail", "HP URL"};

// A tab separates the texts of a stored sender and a line break would end its line, so either one
// inside a text would spoil the record when it is read back.
QString clean(QString t)
{
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// The sender list: the senders by name, the twelve texts of the one selected, add, store,
// remove, and OK to choose it.
class SenderListDialog : public QDialog
{
public:
    SenderListDialog(QWidget* parent, int start) : QDialog(parent)
    {
        setObjectName(QStringLiteral("SenderListDialog"));
        setWindowTitle(QString::fromUtf8("差出人の選択"));
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("lstSender"));
        auto* form = new QFormLayout;
        for (int i = 0; i < 12; ++i) {
            m_edits[size_t(i)] = new QLineEdit(this);
            m_edits[size_t(i)]->setObjectName(QStringLiteral("txtSender%1").arg(i));
            form->addRow(QString::fromUtf8(kLabels[i]), m_edits[size_t(i)]);
        }
        auto* add = new QPushButton(QString::fromUtf8("追加"), this);
        add->setObjectName(QStringLiteral("cmdAdd"));
        auto* store = new QPushButton(QString::fromUtf8("更新"), this);
        store->setObjectName(QStringLiteral("cmdUpdate"));
        auto* remove = new QPushButton(QString::fromUtf8("削除"), this);
        remove->setObjectName(QStringLiteral("cmdDelete"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("キャンセル"));
        auto* side = new QVBoxLayout;
        side->addWidget(m_list);
        auto* row = new QHBoxLayout;
        row->addWidget(add);
        row->addWidget(store);
        row->addWidget(remove);
        side->addLayout(row);
        auto* top = new QHBoxLayout;
        top->addLayout(side);
        top->addLayout(form, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addWidget(buttons);
        // Runs before currentRowChanged is connected, so refill has to fill the edits itself; a
        // start of -1 leaves them empty.
        refill(start);
        connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) { show(row); });
        // -1 appends the texts in the edits as a new sender, and the index returned becomes the
        // selected row.
        connect(add, &QPushButton::clicked, this, [this] { refill(sender_put(-1, edited())); });
        connect(store, &QPushButton::clicked, this, [this] {
            const int row = m_list->currentRow();
            if (row >= 0) refill(sender_put(row, edited()));
        });
        connect(remove, &QPushButton::clicked, this, [this] {
            const int row = m_list->currentRow();
            // The selection stays at the same row or moves to the new last one: removing row 2 of
            // three gives min(2, 1) = 1, and removing the only sender gives -1.
            if (row >= 0 && sender_remove(row)) refill(std::min(row, sender_count() - 1));
        });
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    // Without a selection this is -1, which sender_select treats like a cancel.
    int chosen() const { return m_list->currentRow(); }

private:
    CSender edited() const
    {
        CSender s;
        for (int i = 0; i < 12; ++i) s.texts[size_t(i)] = clean(m_edits[size_t(i)]->text());
        return s;
    }
    // A row of -1 gives an empty sender from sender_get and so clears the edits.
    void show(int row)
    {
        CSender s;
        sender_get(row, s);
        for (int i = 0; i < 12; ++i) m_edits[size_t(i)]->setText(s.texts[size_t(i)]);
    }
    void refill(int row)
    {
        // Clearing can empty the edits through currentRowChanged; the callers have read edited()
        // by then, since it is evaluated before refill starts.
        m_list->clear();
        for (const CSender& s : book().senders)
            m_list->addItem(s.texts[0].isEmpty() ? QString::fromUtf8("(名前なし)") : s.texts[0]);
        m_list->setCurrentRow(row);
        // Called directly because setCurrentRow emits nothing when the row does not change.
        show(row);
    }
    QListWidget* m_list;
    std::array<QLineEdit*, 12> m_edits{};
};

}  // namespace

void sender_load(const QString& profilePath)
{
    Book& b = book();
    // The old list is dropped first, so an empty path leaves no senders and no profile to save to.
    b.profile = profilePath;
    b.senders.clear();
    b.current = -1;
    if (profilePath.isEmpty()) return;
    const int count = platform::ini::getInt(profilePath, kSection, QStringLiteral("Count"), 0);
    // The keys count from 1 and the list from 0: Sender1 becomes sender 0. A missing line still
    // adds an empty sender, which keeps the numbers of those after it.
    for (int n = 1; n <= count; ++n) {
        const QString line = platform::ini::getString(profilePath, kSection,
                                                      QStringLiteral("Sender%1").arg(n), {}, 4096);
        CSender s;
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A line with fewer than twelve parts leaves the remaining texts empty; parts beyond the
        // twelfth are ignored.
        for (int i = 0; i < 12 && i < parts.size(); ++i) s.texts[size_t(i)] = parts.at(i);
        b.senders.push_back(s);
    }
    const int current = platform::ini::getInt(profilePath, kSection, QStringLiteral("Current"), 0);
    // An index outside the senders read becomes -1; with no Current key the first sender is taken,
    // if there is one.
    b.current = current >= 0 && current < int(b.senders.size()) ? current : -1;
}

bool sender_save()
{
    const Book& b = book();
    // Without a loaded profile nothing is written and no signal is sent.
    if (b.profile.isEmpty()) return false;
    // Removes the lines of senders that are gone: after shrinking from three to two, Sender3 would
    // otherwise stay behind.
    platform::ini::deleteSection(b.profile, kSection);
    bool ok = platform::ini::writeString(b.profile, kSection, QStringLiteral("Count"),
                                         QString::number(b.senders.size()));
    // The write stands before "&& ok", so it is carried out even when an earlier one failed; the
    // same holds in the loop.
    ok = platform::ini::writeString(b.profile, kSection, QStringLiteral("Current"),
                                    QString::number(b.current)) &&
         ok;
    for (size_t n = 0; n < b.senders.size(); ++n) {
        QStringList parts;
        for (const QString& t : b.senders[n].texts) parts << clean(t);
        ok = platform::ini::writeString(b.profile, kSection, QStringLiteral("Sender%1").arg(n + 1),
                                        parts.join(QLatin1Char('\t'))) &&
             ok;
    }
    post_reload_sender();
    return ok;
}

int sender_count() { return int(book().senders.size()); }

bool sender_get(int number, CSender& out)
{
    // Cleared before the check, so a caller that ignores the result, such as sender_get_current,
    // gets an empty sender.
    out = CSender{};
    if (number < 0 || number >= sender_count()) return false;
    out = book().senders[size_t(number)];
    return true;
}

void sender_get_current(CSender& out) { sender_get(book().current, out); }
int sender_current() { return book().current; }

void sender_set_current(int number)
{
    // A number outside the list means no current sender; the profile is untouched until
    // sender_save.
    book().current = number >= 0 && number < sender_count() ? number : -1;
}

int sender_put(int number, const CSender& sender)
{
    Book& b = book();
    // Any number outside the list appends, not just -1, so callers should go on with the index
    // returned.
    if (number >= 0 && number < int(b.senders.size())) {
        b.senders[size_t(number)] = sender;
        return number;
    }
    b.senders.push_back(sender);
    return int(b.senders.size()) - 1;
}

bool sender_remove(int number)
{
    Book& b = book();
    if (number < 0 || number >= int(b.senders.size())) return false;
    b.senders.erase(b.senders.begin() + number);
    // Later senders move down by one, and current follows: with current 3, removing 1 makes it 2
    // and removing 3 makes it -1. The second test cannot touch that -1, as number is at least 0
    // here.
    if (b.current == number) b.current = -1;
    if (b.current > number) --b.current;
    return true;
}

// Returned by reference so that a test can assign its own function; while it is empty,
// sender_select opens the dialog.
std::function<int()>& senderChooser()
{
    static std::function<int()> chooser;
    return chooser;
}

bool sender_get_name(int number, QString& name)
{
    CSender s;
    const bool known = sender_get(number, s);
    // Uses the sender's text even when the number is unknown, since sender_get has then left it
    // empty.
    name = platform::text::cutCp932(s.texts[0], kNameBytes);
    return known;
}

int sender_select(int* number, QString* name, QWidget* parent)
{
    // The dialog edits the list in place; a cancel puts the list back as it was.
    const Book before = book();
    // A number outside the list falls back to the current sender, which may itself be -1.
    const int start = number && *number >= 0 && *number < sender_count() ? *number : book().current;
    int chosen = -1;
    if (senderChooser()) {
        chosen = senderChooser()();
    } else {
        SenderListDialog dialog(parent, start);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.chosen();
    }
    // Checked against the list as edited, which may be shorter or longer than at the start.
    if (chosen < 0 || chosen >= sender_count()) {
        // Puts back the current index together with the senders, because deleting in the dialog
        // may have shifted it.
        book() = before;
        return 0;
    }
    // With a number given, the choice goes to the caller and does not become the current sender.
    if (number)
        *number = chosen;
    else
        sender_set_current(chosen);
    if (name) sender_get_name(chosen, *name);
    // Also needed when no text was edited, since Current is stored in the profile too; listeners
    // get their signal from here.
    sender_save();
    return 1;
}

void show_about_dialog(QWidget* parent)
{
    QDialog box(parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(QString::fromUtf8("バージョン情報"));
    auto* text = new QLabel(QString::fromUtf8("Lumora６ はがき印刷\n住所録の宛名をはがき・封筒・"
                                              "タックシールに印刷します。"),
                            &box);
    text->setObjectName(QStringLiteral("lblAbout"));
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignRight);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    box.exec();
}

void post_reload_sender()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the notice is dropped, and the result of sender_save does not depend
    // on it.
    if (!bus.isConnected()) return;
    bus.send(QDBusMessage::createSignal(kPath, kInterface, kSignal));
}

namespace {
// A Q_OBJECT class inside a .cpp needs the include of Qln3Cmn32.moc at the end of the file.
class ReloadListener : public QObject
{
    Q_OBJECT

public:
    ReloadListener(QObject* owner, std::function<void()> callback)
        : QObject(owner), m_callback(std::move(callback))
    {
        // The empty service name accepts the signal from any program on the bus. SLOT() finds
        // reload by its name at run time, so it has to stay a slot and keep that name.
        QDBusConnection::sessionBus().connect(QString(), kPath, kInterface, kSignal, this,
                                              SLOT(reload()));
    }
    ~ReloadListener() override
    {
        // Has to repeat the arguments of the connect call to remove that same subscription.
        QDBusConnection::sessionBus().disconnect(QString(), kPath, kInterface, kSignal, this,
                                                 SLOT(reload()));
    }

public Q_SLOTS:
    void reload()
    {
        if (m_callback) m_callback();
    }

private:
    std::function<void()> m_callback;
};
}  // namespace

// The owner deletes the listener with itself; with a null owner that is left to the caller.
// Whatever the callback captures has to live as long as the listener.
QObject* listen_reload_sender(QObject* owner, std::function<void()> callback)
{
    return new ReloadListener(owner, std::move(callback));
}

}  // namespace platform::qln3cmn32

#include "Qln3Cmn32.moc"
