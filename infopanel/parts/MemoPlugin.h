#pragma once

#include <QPixmap>
#include <QPointer>
#include <vector>

#include "infopanel/parts/MemoStore.h"
#include "infopanel/parts/PanelPart.h"

class QLabel;
class QMenu;

namespace infopanel {

class frmMemo;

// The panel's memos: a column of small coloured notes, each a short text and perhaps a date.
// A dated memo starts with its date and its tooltip counts the days; one dated today wears the
// skin's "today" picture. Stored in t_memo of the panel database; edited through frmMemo.
class MemoPlugin : public PanelPart
{
    Q_OBJECT

public:
    explicit MemoPlugin(QWidget* parent = nullptr);
    ~MemoPlugin() override;

    void PLUGIN_initialize(common::clsDBIO* database, const QString& folder) override;
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;
    bool load_pictures();
    void draw_all() override;
    bool memo_edit_dialog_load() override;
    void memo_edit_dialog_action(int32_t& lngCommand, bool& bChanged) override;

    int memoCount() const { return int(m_slots.size()); }
    const MemoRecord& memo(int i) const { return m_slots.at(size_t(i)); }
    QLabel* memoLabel(int i) const { return m_labels.at(size_t(i)); }
    int shownPicture(int i) const { return m_pictures.at(size_t(i)); }
    QMenu* memoMenu() const { return m_menu; }
    int selected() const { return m_lngSelected; }
    void select(int i) { m_lngSelected = i; }
    int memo_index_at(const QPoint& p) const;
    // The dialog the part opens for the selected memo; a test answers it.
    frmMemo* openDialog() const { return m_dialog; }
    // Runs a menu command on the selected memo ("edit", "delete", "up", "down", "color1"...).
    void menuCommand(const QString& command);
    // The day the memos count from (today; a test moves it).
    void setToday(const QDate& day) { m_today = day; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void draw_memo(int i);
    bool load_all_memos();
    bool save_memo(int i);
    void move_memo(int from, int to);
    void openEditDialog();
    void popupMenu(int slot, const QPoint& global);
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }

    common::clsDBIO* m_db = nullptr;
    std::vector<MemoRecord> m_slots;
    std::vector<QLabel*> m_labels;
    std::vector<int> m_pictures;
    QPixmap m_strip;
    QPixmap m_background;
    QPixmap m_surface;
    QString m_skinFolder;
    int m_size = 0;
    int m_width = 0;
    int m_height = 0;
    int m_interval = 1;
    int m_lineLength = 0;
    int m_maxColors = 0;
    int m_lngSelected = -1;
    int m_lngPressed = -1;
    QMenu* m_menu = nullptr;
    QPointer<frmMemo> m_dialog;
    QDate m_today;
};

}  // namespace infopanel
