#pragma once

#include <QPixmap>
#include <QVariantList>
#include <QWidget>
#include <QtPlugin>
#include <functional>

#include "infopanel/data/modSkin.h"

namespace common {
class clsDBIO;
}

namespace infopanel {

// Function flags a slot part announces.
enum PartFunction : int32_t {
    kHas1024Mode = 0x0001,
    kHas800Mode = 0x0002,
    kCanMaximize = 0x0010,
    kHasConfig = 0x1000,
};

// One part of the panel window. The host calls only the members its protocol names for that
// part; a part overrides what it supports. Every event goes out through partEvent(name, params).
class PanelPart : public QWidget
{
    Q_OBJECT
public:
    explicit PanelPart(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void PLUGIN_initialize(const QString& folder) { Q_UNUSED(folder); }
    // Memo and photo album: the open panel database (and the panel data folder). A part given
    // no database does nothing.
    virtual void PLUGIN_initialize(common::clsDBIO* database, const QString& folder)
    {
        if (database) PLUGIN_initialize(folder);
    }
    virtual void PLUGIN_load_all_data() {}
    // true when the part took the skin; any other answer drops the part.
    virtual bool PLUGIN_set_skin(const PanelSkinType& skin)
    {
        Q_UNUSED(skin);
        return true;
    }
    virtual int32_t PLUGIN_enum_functions_v2() { return 0; }
    virtual void PLUGIN_set_1024_mode() {}
    virtual void PLUGIN_set_800_mode() {}
    virtual void DrawData() {}
    virtual int32_t PLUGIN_size_maximize() { return 0; }
    virtual int32_t PLUGIN_size_normalize() { return 0; }
    virtual QPixmap PLUGIN_capture() { return grab(); }
    // Clock
    virtual void setNTPServerName(const QString& server) { Q_UNUSED(server); }
    virtual void setNTPEnabled(bool enabled) { Q_UNUSED(enabled); }
    virtual int32_t PLUGIN_synchronize() { return -100; }
    // Photo album
    virtual void PLUGIN_start_slide_show(int32_t intervalMs) { Q_UNUSED(intervalMs); }
    virtual void PLUGIN_stop_slide_show() {}
    // Kitchen timer
    virtual void setHandColor(int32_t color) { Q_UNUSED(color); }
    // Memo
    virtual void draw_all() {}
    // The memo edit dialog: fills it with the memo being edited (false when none is, or a
    // colour picture is missing); stores or drops its values by command (0 OK, 1 cancel,
    // 2 apply, 3 delete).
    virtual bool memo_edit_dialog_load() { return false; }
    virtual void memo_edit_dialog_action(int32_t& lngCommand, bool& bChanged)
    {
        Q_UNUSED(lngCommand);
        Q_UNUSED(bChanged);
    }

Q_SIGNALS:
    void partEvent(const QString& name, const QVariantList& params);
};

// A shared library of parts: creates parts by ProgID.
class PanelPartFactory
{
public:
    virtual ~PanelPartFactory() = default;
    virtual QStringList progIds() const = 0;
    virtual PanelPart* create(const QString& progId, QWidget* parent) = 0;
};

}  // namespace infopanel

#define PanelPartFactory_iid "jp.orvanta.Lumora6.PanelPartFactory/1.0"
Q_DECLARE_INTERFACE(infopanel::PanelPartFactory, PanelPartFactory_iid)

namespace infopanel {

// Where parts come from: the plug-in libraries (Qt plug-ins offering PanelPartFactory) in the
// plug-in folder of the panel's install, asked for their ProgIDs, and then the factories
// registered in the program (stand-ins, tests). The folder is the program's own, never one named
// by settings or data a user can change, since its libraries run inside the panel.
class PartRegistry
{
public:
    static void registerFactory(const QString& progId, std::function<PanelPart*(QWidget*)> factory);
    // Forgets every factory and the plug-in folder.
    static void unregisterAll();
    static void setPluginFolder(const QString& folder);
    static QString pluginFolder();
    // nullptr when no plug-in library or factory offers the ProgID (compared without case, as
    // class names are registered). A library that is not a panel part library is passed over.
    static PanelPart* create(const QString& progId, QWidget* parent);
};

}  // namespace infopanel
