#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

class QPushButton;

namespace infopanel {

// One picture button of the support window: draws its cell of the strip and hands the mouse
// to the window, which keeps the looks.
class SupportButton : public QWidget
{
    Q_OBJECT
public:
    SupportButton(int index, QWidget* parent);
    QPixmap picture;

Q_SIGNALS:
    void pressed(int index);
    void moved(int index, const QPoint& pos);
    void released(int index, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int m_index;
};

// "サポート": two picture buttons (the support page, the support tool) and "閉じる".
class frmSupport : public QDialog
{
    Q_OBJECT
public:
    explicit frmSupport(QWidget* parent = nullptr);

    bool load_button_pictures();
    void draw_button(int lngIndex);

    int state() const { return m_lngSupport_state; }
    int button() const { return m_lngSupport_button; }

    // The support tool is a program of the suite's install folder that no install of this
    // suite ships: its button is offered only where one has been put there.
    static QString supportTool();
    static bool supportToolInstalled();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool button_set_normal(int n);
    bool button_set_hover(int n);
    bool button_set_pressed(int n);
    void onPressed(int n);
    void onMoved(int n, const QPoint& pos);
    void onReleased(int n, const QPoint& pos);
    void setHand(int n, bool hand);

    int m_lngSupport_state = 0;
    int m_lngSupport_button = 0;
    QSize m_cell{265, 75};
    QPixmap m_strip;
    QPixmap m_background;
    std::array<SupportButton*, 2> picButtons{};
    QPushButton* cmdCancel = nullptr;
};

}  // namespace infopanel
