/*
 * Keeps an ordered list of names and windows without owning the windows. A name is copied when its
 * window registers, so renaming the window later does not change its key. A destroyed window turns
 * to null in its entry, and the entry keeps its position until it is removed or its name is
 * registered again.
 */
#include "common/ui/CtrForms.h"

namespace common {

int CtrForms::findKey(const QString& name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool CtrForms::Add(QWidget* form)
{
    if (form == nullptr) return false;
    const int at = findKey(form->objectName());
    if (at >= 0) {
        // A window destroyed without its unload leaves its entry with no window: the name is
        // free again, and the new window stands last, as the newest.
        if (m_entries.at(at).form) return false;
        m_entries.removeAt(at);
    }
    m_entries.append({form->objectName(), form});
    return true;
}

bool CtrForms::Remove(const QString& sKey)
{
    const int at = findKey(sKey);
    if (at < 0) return false;
    m_entries.removeAt(at);
    return true;
}

void CtrForms::AllClose(const QString& sSource)
{
    // Cleared first, so a refusal left from an earlier walk does not end this one.
    m_cancelflag = 0;
    // Positions counted before the walk: a window's close handler removes only itself and
    // windows registered after it, so an older window never moves under the walk.
    for (int i = COUNT(); i >= 1; --i) {
        // The list can shrink during close(); a position now past its end is passed over, not
        // read.
        if (i > m_entries.size()) continue;
        // A copy, because close() can run Remove, which would leave a reference into the list
        // dangling.
        const Entry entry = m_entries.at(i - 1);
        if (entry.name == sSource) return;
        if (entry.form) entry.form->close();
        if (m_cancelflag == -1) return;
    }
}

void CtrForms::AllHide(const QString& sSource)
{
    // Walks a copy, since hiding a window can run handlers that add or remove entries.
    const QList<Entry> entries = m_entries;
    for (const Entry& entry : entries) {
        if (entry.name != sSource && entry.form) entry.form->hide();
    }
}

void CtrForms::AllSHOW(const QString& sSource)
{
    const QList<Entry> entries = m_entries;
    for (const Entry& entry : entries) {
        if (entry.name != sSource && entry.form) entry.form->show();
    }
}

// Entries whose window is already destroyed still count.
int16_t CtrForms::COUNT() const { return static_cast<int16_t>(m_entries.size()); }

QWidget* CtrForms::Item(int16_t position) const
{
    if (position < 1 || position > m_entries.size()) return nullptr;
    return m_entries.at(position - 1).form;
}

QWidget* CtrForms::Item(const QString& name) const
{
    const int at = findKey(name);
    return at < 0 ? nullptr : m_entries.at(at).form.data();
}

int16_t CtrForms::Index(const QString& sSource) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == sSource) return static_cast<int16_t>(i + 1);
    }
    return 0;
}

// Null until a window is stored and again once that window is destroyed. Remove does not clear it.
QWidget* CtrForms::ActForm() const { return m_actForm; }

void CtrForms::ActForm(QWidget* form) { m_actForm = form; }

// Position 1 is entry 0. An entry whose window is gone stores null and still returns true.
bool CtrForms::ActForm(int16_t position)
{
    if (position < 1 || position > m_entries.size()) return false;
    m_actForm = m_entries.at(position - 1).form;
    return true;
}

bool CtrForms::ActForm(const QString& name)
{
    const int at = findKey(name);
    if (at < 0) return false;
    m_actForm = m_entries.at(at).form;
    return true;
}

bool CtrForms::Visible(const QString& sSource) const
{
    QWidget* form = Item(sSource);
    return form != nullptr && form->isVisible();
}

void CtrForms::Enable(const QString& sSource)
{
    if (QWidget* form = Item(sSource)) form->setEnabled(true);
}

void CtrForms::Disable(const QString& sSource)
{
    if (QWidget* form = Item(sSource)) form->setEnabled(false);
}

}  // namespace common
