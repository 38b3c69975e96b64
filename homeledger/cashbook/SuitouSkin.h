#pragma once

#include <QCheckBox>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;

namespace common::ui {
class BevelToolButton;
}

// The skinned look of the cash book: its tool strip, drawn from the suite's skin pieces, and the
// pictures its icons show, drawn here where the install carries no picture files.
namespace homeledger::suitoug {

// The tool strip across the top of the cash book: white, 960 twips high, painted from the skin's
// tool-bar pieces (left end, seven icon slots, the separator, fill pieces and the right end) and
// holding the seven tool icons of 840 x 720 twips at 120 twips down, left to right the icons
// 0, 1, 2, 6, 3, 4, 5. An icon shows the raised frame while the pointer is over it, the sunken
// frame with its picture a pixel right and down while it is held, and none once the pointer has
// left it.
class SuitouToolStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kIconCount = 7;

    explicit SuitouToolStrip(QWidget* parent = nullptr);

    // Icon index (0-6), named "imgToolIcon_" + index.
    common::ui::BevelToolButton* icon(int index) const;
    // The left edge of icon index in twips.
    static int FncIconLeft(int index);
    // The picture of icon index with its caption under it; empty for another index.
    static QPixmap FncToolPicture(int index);
    // The caption an icon's picture carries, and the fuller name its tip gives.
    static QString FncToolCaption(int index);
    static QString FncToolTip(int index);

Q_SIGNALS:
    void IconClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SubDrawToolBar();

    std::array<common::ui::BevelToolButton*, kIconCount> m_icons{};
    std::array<QLabel*, 5> m_imgToolBase{};  // hidden: left, slot, separator, fill, right
};

// The on and off pictures that every check box and option of the cash book copies: a white box
// of 210 x 210 twips, the on one holding a mark.
QPixmap FncOptPicture(bool on);

// A check box or an option of the cash book: the picture of imgOptOn or imgOptOff by its state,
// its caption beside it; a click anywhere on it counts.
template <class Base>
class SkinOption : public Base
{
public:
    SkinOption(const QString& text, const QLabel* on, const QLabel* off, QWidget* parent);
    // Where the caption stands, beside the picture.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    const QLabel* m_on;
    const QLabel* m_off;
};
using SkinCheckBox = SkinOption<QCheckBox>;
using SkinRadioButton = SkinOption<QRadioButton>;

// An option strip (picOptBase) or the edit tool strip (picCmdBase): a panel painted from the
// skin's strip picture, its controls standing on it.
class SkinStrip : public QWidget
{
    Q_OBJECT

public:
    explicit SkinStrip(QWidget* parent = nullptr);
    // The strip's picture at a size: the skin's fill piece stretched over it, framed in its line.
    static QPixmap FncStripPicture(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The pictures of the edit tool strip (390 x 390 twips): 0 the number pad, 1 row copy, 2 row
// paste, 3 row insert, 4 row delete, 5 the item list, 6 the mini calendar. A switch (0 and 5)
// shows its on state in colour and its off state greyed.
QPixmap FncEditPicture(int index, bool on = true);

}  // namespace homeledger::suitoug
