#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace common {

// The open windows of one group, in the order they registered, keyed by their object name
// (their design name, "frmSuitouG"), so a collection holds one window of each kind. Positions
// are 1-based. Look-ups by key ignore letter case; the walks of AllClose, AllHide and Index
// compare names exactly.
//
// How a window takes part: it calls Add when it loads. A window that asks the user before it
// closes and is refused ignores its close event and sets cancelflag to -1, so that an AllClose
// in progress stops at it. A window that does close, in its close handler: closes the windows
// that depend on it (AllClose with its own name on the dialog collection), releases its data,
// calls Remove with its own name and last emits its ULoadForm signal. A window's close request
// is refused while the modal flag (basModalShow) is 1.
class CtrForms
{
public:
    // False when a window of that name is already registered, or the window is null.
    bool Add(QWidget* form);
    // False when no window of that name is registered.
    bool Remove(const QString& sKey);

    // Closes registered windows from the newest backwards. Stops at the window named sSource
    // (which stays open with every older one) and after a window that set cancelflag to -1.
    // A window that refuses without setting the flag stays, and the walk goes on.
    void AllClose(const QString& sSource);
    // Hides every registered window not named sSource.
    void AllHide(const QString& sSource);
    // Shows (modeless) every registered window not named sSource, oldest first.
    void AllSHOW(const QString& sSource);

    int16_t COUNT() const;
    // Null when there is nothing at that position or under that name.
    QWidget* Item(int16_t position) const;
    QWidget* Item(const QString& name) const;
    // The position of the window named exactly sSource, 0 when it is not registered.
    int16_t Index(const QString& sSource) const;

    QWidget* ActForm() const;
    void ActForm(QWidget* form);
    // False (and the stored window unchanged) when nothing is registered there.
    bool ActForm(int16_t position);
    bool ActForm(const QString& name);

    // True when the window named sSource is registered and visible.
    bool Visible(const QString& sSource) const;
    void Enable(const QString& sSource);
    void Disable(const QString& sSource);

    int16_t cancelflag() const { return m_cancelflag; }
    void setCancelflag(int16_t flag) { m_cancelflag = flag; }

private:
    struct Entry
    {
        QString name;
        QPointer<QWidget> form;
    };
    int findKey(const QString& name) const;  // 0-based, -1 when absent

    QList<Entry> m_entries;
    QPointer<QWidget> m_actForm;
    int16_t m_cancelflag = 0;
};

}  // namespace common
