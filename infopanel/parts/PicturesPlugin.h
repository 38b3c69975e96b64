#pragma once

#include <QPixmap>
#include <QSet>
#include <QTimer>
#include <array>
#include <functional>
#include <vector>

#include "infopanel/parts/PanelPart.h"
#include "infopanel/parts/PicturesStore.h"

class QLabel;
class QMenu;

namespace infopanel {

// The panel's photo album: up to five pictures the family chose, copied into the panel folder,
// shown one at a time fitted into the frame with their titles, stepped through by menu, by the
// enlarged album's buttons or by the slide show. Pictures come by the file dialog or dropped on.
class PicturesPlugin : public PanelPart
{
    Q_OBJECT

public:
    explicit PicturesPlugin(QWidget* parent = nullptr);
    ~PicturesPlugin() override;

    void PLUGIN_initialize(common::clsDBIO* database, const QString& folder) override;
    bool PLUGIN_set_skin(const PanelSkinType& skin) override;
    int32_t PLUGIN_size_normalize() override;
    int32_t PLUGIN_size_maximize() override;
    void PLUGIN_start_slide_show(int32_t intervalMs) override;
    void PLUGIN_stop_slide_show() override;
    bool load_button_pictures();
    void free_button_pictures();
    void draw_button(int index);

    // Commands of the menu and the buttons.
    void show_next();
    void show_previous();
    bool add_picture_file(const QString& path);
    void addCommand();
    void deleteCommand();
    void edit_title();

    int count() const { return int(m_entries.size()); }
    int currentIndex() const { return m_current; }
    const PictureEntryType& entry(int i) const { return m_entries.at(size_t(i)); }
    int mode() const { return m_mode; }
    QTimer& slideTimer() { return m_tmrSlide_show; }
    int remaining() const { return m_remaining; }
    bool slideShowOn() const { return m_slideShow; }
    QLabel* picture() const { return m_imgPicture; }
    QLabel* titleLabel() const { return m_lblTitle; }
    QLabel* indexLabel() const { return m_lblIndex; }
    QLabel* button(int i) const { return m_buttons.at(size_t(i)); }
    int buttonState() const { return m_buttonState; }
    QMenu* menu() const { return m_menu; }
    // The file the add command takes, and the title the title command takes; the dialogs by
    // default. A test answers them.
    std::function<QString()> chooseFile;
    std::function<QString(const QString& prompt, const QString& current)> askTitle;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool load_all_data();
    void delete_current();
    void redraw_all();
    void show_current();
    bool checkCurrent();
    void layout(bool maximised);
    void slideTick();
    bool limitReached();
    void buttonCommand(int index);

    common::clsDBIO* m_db = nullptr;
    QString m_folder;
    std::vector<PictureEntryType> m_entries;
    int m_current = 0;
    int m_mode = 0;
    bool m_slideShow = false;
    int m_interval = 0;
    int m_remaining = 0;
    bool m_titleEdit = false;
    PanelSkinType m_skin;
    QPixmap m_background;
    QPixmap m_shown;
    // The rows whose copy did not read, told once each.
    QSet<int32_t> m_toldUnreadable;
    QRect m_frame;
    QLabel* m_imgPicture = nullptr;
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblIndex = nullptr;
    std::array<QLabel*, 4> m_buttons{};
    QPixmap m_indexSource;
    QPixmap m_actionSource;
    int m_activeButton = -1;
    int m_buttonState = 0;
    QMenu* m_menu = nullptr;
    QTimer m_tmrSlide_show;
};

}  // namespace infopanel
