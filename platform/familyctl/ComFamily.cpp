/*
 * Lets a user pick or register members of "Family.mdb" and passes the outcome on as signals.
 * FamilySelect and FamilyEdit block until their dialog ends, while FamilyShow normally returns at
 * once and finishes in a handler on the dialog's finished signal. A picker or editor put in place
 * is shared by all controls of the process; the open window, m_shown, belongs to one control and
 * decides whether its closing is still reported. FncReadMembers and FncAddMember work on the
 * registry without widgets.
 */
#include "platform/familyctl/ComFamily.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>
#include <memory>

#include "platform/familyctl/FamilyRegistry.h"
#include "platform/familyctl/FamilySettings.h"
#include "platform/familyctl/frmFamily.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/ui/Twips.h"

namespace platform::familyctl {
namespace {

// A function-local static is built on first use, so SetEditor works whatever the order in which
// static objects start. Empty, it makes FamilyEdit show frmFamily.
Editor& editorSlot()
{
    static Editor editor;
    return editor;
}

// The largest value of column, 0 when no member is stored (MAX over no rows is Null) and -1 when
// the query fails, so callers can tell the two apart. The column name becomes part of the SQL
// text, as a name cannot be a bound value.
int64_t maxOf(jet::Database& db, const QString& column, jet::Error* error)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT MAX(") + column +
                                   QStringLiteral(") AS M FROM 家族メンバー WHERE KazokuCd<>0"),
                               error);
    if (!rs) return -1;
    if (rs->eof()) return 0;
    const QVariant v = rs->value(0);
    return v.isValid() && !v.isNull() ? v.toLongLong() : 0;
}

Picker& pickerSlot()
{
    static Picker picker;
    return picker;
}

// The member list: a double click or OK takes the member under the cursor.
QDialog* memberListDialog(QWidget* parent, const QList<PickedMember>& members)
{
    auto* dlg = new QDialog(parent);
    dlg->setObjectName(QStringLiteral("frmFamilySelect"));
    dlg->setWindowTitle(QStringLiteral("家族の選択"));
    auto* lay = new QVBoxLayout(dlg);
    auto* list = new QListWidget(dlg);
    list->setObjectName(QStringLiteral("lstKazoku"));
    // Rows keep the order of members, because the row number is later used as the index into that
    // list; sorting the widget would pick the wrong person.
    for (const PickedMember& m : members) list->addItem(m.KazokuNm);
    lay->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
    lay->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, dlg, &QDialog::accept);
    return dlg;
}

// The dialog is handed around as a plain QDialog, so the list is found again by its object name;
// -1 when no row is current.
int chosenRow(const QDialog* dlg)
{
    const auto* list = dlg->findChild<QListWidget*>(QStringLiteral("lstKazoku"));
    return list ? list->currentRow() : -1;
}

bool memberList(QWidget* parent, const QString& comFolder, PickedMember& member)
{
    const QList<PickedMember> members = FncReadMembers(comFolder);
    std::unique_ptr<QDialog> dlg(memberListDialog(parent, members));
    if (dlg->exec() != QDialog::Accepted) return false;
    const int row = chosenRow(dlg.get());
    // OK can be pressed with no row current, for example on an empty list; that counts as nothing
    // chosen and leaves member untouched.
    if (row < 0 || row >= members.size()) return false;
    member = members.at(row);
    return true;
}

// A window's top left corner on the screen, in twips and back.
QPoint pixelsAt(float left, float top)
{
    return {ui::twipsToPixelsX(left), ui::twipsToPixelsY(top)};
}

// pos() counts the window frame just as move() does, so a caller that passes the reported place
// back to FamilyShow gets the window where it was, up to rounding.
void reportClosed(ComFamily* control, QWidget* window, quint8 result)
{
    const QPoint at = window->pos();
    emit control->WindowClosed(result, float(ui::pixelsToTwipsX(at.x())),
                               float(ui::pixelsToTwipsY(at.y())));
}

}  // namespace

// A missing registry is first created from the template. If that fails, the open below fails too
// and the list stays empty. The columns are selected in the order of PickedMember's fields.
QList<PickedMember> FncReadMembers(const QString& comFolder)
{
    QList<PickedMember> out;
    FncEnsureRegistry(comFolder);
    const QString path =
        paths::withSlash(paths::fromWindows(comFolder)) + QStringLiteral("Family.mdb");
    jet::Error err;
    auto db = jet::Database::open(path, true, &err);
    if (!db) return out;
    auto rs = db->openRecordset(
        QStringLiteral("SELECT KazokuCd, KazokuNm, BirthDate, SexFlg FROM 家族メンバー "
                       "WHERE KazokuCd<>0 ORDER BY DispNo"),
        &err);
    if (!rs) return out;
    for (; !rs->eof(); rs->moveNext())
        out.append({rs->value(0).toInt(), rs->value(1).toString(), rs->value(2).toInt(),
                    uint8_t(rs->value(3).toInt())});
    return out;
}

void ComFamily::SetPicker(Picker picker) { pickerSlot() = std::move(picker); }

bool ComFamily::FamilySelect(QWidget* parent)
{
    PickedMember member;
    const Picker& picker = pickerSlot();
    const bool chosen =
        picker ? picker(parent, m_comFolder, member) : memberList(parent, m_comFolder, member);
    if (!chosen) return false;
    emit MemberPicked(member.KazokuCd, member.KazokuNm, member.SexFlg, member.BirthDate);
    return true;
}

ComFamily::ComFamily(QObject* parent) : QObject(parent) {}

bool ComFamily::FamilyShow(QWidget* parent, int16_t mode, float left, float top)
{
    if (m_shown || (mode != 0 && mode != 2)) return false;
    if (mode == 0) {
        // A picker runs to its end here, so both signals arrive before FamilyShow returns, m_shown
        // stays null and the place goes back unchanged.
        if (const Picker& picker = pickerSlot()) {
            PickedMember member;
            const bool chosen = picker(parent, m_comFolder, member);
            if (chosen)
                emit MemberPicked(member.KazokuCd, member.KazokuNm, member.SexFlg,
                                  member.BirthDate);
            emit WindowClosed(chosen ? 1 : 0, left, top);
            return true;
        }
        const QList<PickedMember> members = FncReadMembers(m_comFolder);
        QDialog* dlg = memberListDialog(parent, members);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        // members is captured by copy, since the handler runs after this function has returned.
        connect(dlg, &QDialog::finished, this, [this, dlg, members](int done) {
            if (m_shown != dlg) return;  // closed by FamilyClose
            // Cleared before the signals, so a slot may already open the next window.
            m_shown = nullptr;
            const int row = chosenRow(dlg);
            const bool chosen = done == QDialog::Accepted && row >= 0 && row < members.size();
            if (chosen) {
                const PickedMember& m = members.at(row);
                emit MemberPicked(m.KazokuCd, m.KazokuNm, m.SexFlg, m.BirthDate);
            }
            reportClosed(this, dlg, chosen ? 1 : 0);
        });
        m_shown = dlg;
        dlg->move(pixelsAt(left, top));
        dlg->show();
        return true;
    }
    auto* window = new frmFamily(
        m_comFolder, m_orbFolder.isEmpty() ? FncOrbFolderBeside(m_comFolder) : m_orbFolder, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setPickable(true);
    connect(window, &frmFamily::MemberPicked, this, [this](const RegistryMember& m) {
        emit MemberPicked(m.KazokuCd, m.KazokuNm, m.SexFlg, m.BirthDate);
    });
    connect(window, &frmFamily::MemberStored, this, [this](quint8 kind, const RegistryMember& m) {
        emit MemberChanged(kind, m.KazokuCd, m.KazokuNm, m.BirthDate, m.SexFlg, m.IconCd);
    });
    connect(window, &QDialog::finished, this, [this, window] {
        if (m_shown != window) return;  // closed by FamilyClose
        m_shown = nullptr;
        // Any change, whether flag 1 or 2, is reported as result 2; FamilyEdit passes the flag on
        // as it is.
        reportClosed(this, window, window->changeFlag() != 0 ? 2 : 0);
    });
    m_shown = window;
    window->move(pixelsAt(left, top));
    window->show();
    return true;
}

void ComFamily::FamilyClose()
{
    // m_shown is emptied before close(), which raises finished at once: the handler then sees
    // another window than its own and stays silent.
    QPointer<QWidget> shown = m_shown;
    m_shown = nullptr;
    if (shown) shown->close();
}

void ComFamily::SetEditor(Editor editor) { editorSlot() = std::move(editor); }

bool ComFamily::FamilyEdit(QWidget* parent, int16_t mode)
{
    const Editor& editor = editorSlot();
    uint8_t flag = 0;
    if (editor) {
        // An editor answers only yes or no, so flag 2 can come only from frmFamily. The mode
        // reaches the editor alone.
        flag = editor(parent, m_comFolder, mode) ? 1 : 0;
    } else {
        frmFamily window(m_comFolder,
                         m_orbFolder.isEmpty() ? FncOrbFolderOf(m_comFolder) : m_orbFolder, parent);
        window.exec();
        flag = window.changeFlag();
    }
    emit RegistrationEnd(flag);
    if (flag != 0) emit FamilyChange();
    return true;
}

int32_t FncAddMember(const QString& comFolder, const QString& name, QString* error)
{
    const QString nm = name.trimmed();
    if (nm.isEmpty() || nm == QStringLiteral("<<新規入力>>")) {
        if (error) *error = QStringLiteral("名前を入力してください。");
        return 0;
    }
    FncEnsureRegistry(comFolder);
    const QString path =
        paths::withSlash(paths::fromWindows(comFolder)) + QStringLiteral("Family.mdb");
    jet::Error err;
    auto db = jet::Database::open(path, false, &err);
    const QString failed = QStringLiteral("家族を登録できませんでした。");
    if (!db) {
        if (error) *error = failed;
        return 0;
    }
    const int64_t code = maxOf(*db, QStringLiteral("KazokuCd"), &err);
    const int64_t disp = maxOf(*db, QStringLiteral("DispNo"), &err);
    // Without this check a failed query would give code -1 + 1 = 0, which the member queries leave
    // out and callers take for failure.
    if (code < 0 || disp < 0) {
        if (error) *error = failed;
        return 0;
    }
    // The INSERT names no columns, so these 15 values must match the table's column order and
    // count. With stored codes 1, 2 and 5 the new member gets 6; the display position is counted
    // separately.
    const QVariantList values{qlonglong(code + 1), nm, 0,         0, 0,         0,
                              qlonglong(disp + 1), 0,  QString(), 0, QString(), 0,
                              QString(),           0,  QString()};
    if (!db->executeBound(QStringLiteral("INSERT INTO 家族メンバー VALUES(?, ?, ?, ?, ?, ?, ?, ?, "
                                         "?, ?, ?, ?, ?, ?, ?)"),
                          values, &err)) {
        if (error) *error = failed;
        return 0;
    }
    return int32_t(code + 1);
}

}  // namespace platform::familyctl
