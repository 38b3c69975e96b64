#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QDialog;
class QWidget;

namespace homeledger {

// A window that other windows open by its form name for one ledger on behalf of a caller: the
// initial settings of a ledger ("frmSyokiSet") and the new-ledger wizard ("frmKakeiboNavi").
// The opener never includes the window's header: it asks the window registry for the name and
// starts what it gets through this interface, so tests can put a window of their own there.
class KakeiCalledWindow
{
public:
    virtual ~KakeiCalledWindow() = default;
    // Starts this new window for the ledger code (0 when none is chosen) with the caller (may
    // be null) and returns at once; the window shows itself and deletes itself when it
    // unloads. False when a window of its kind is already running: that one stays (or comes
    // forward) and this one was never shown; the opener deletes it.
    virtual bool SubCallStart(int16_t kakeiCd, QWidget* caller) = 0;
};

// Opens the window registered under the form name and starts it for the ledger code. False
// when no window of that name is registered, or the registered one is not a called window.
bool FncOpenCalledWindow(const QString& formName, int16_t kakeiCd, QWidget* caller);

// A dialog that other windows open modal by its form name on behalf of a caller: the cash
// book's year dialogs and data reset ("frmNendoChange", "frmNendoSime", "frmDatInit"). The
// caller, when it is a SetupOpener, is told when the year or the lists changed.
class KakeiModalWindow
{
public:
    virtual ~KakeiModalWindow() = default;
    virtual void SetForm(QWidget* caller) = 0;
};

// Shows the dialog registered under the form name modal over the caller and returns when it
// closed. False when no such dialog is registered.
bool FncShowModalWindow(const QString& formName, QWidget* caller);

// Shows the transfer-account dialog ("frmKouzaHurikae") modal over the caller: setMode calls
// the dialog's SetMode with the mode, item and accounts to offer, and the chosen pair comes
// back through the caller's slot Kouza2Notify(QString, QString, int, int). False when no such
// dialog is registered.
bool FncShowKouzaHurikae(QWidget* caller, const std::function<void(QDialog*)>& setMode);

}  // namespace homeledger
