#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "addressbook/app/FrameDrawing.h"

class QPainter;
class QWidget;

// A small panel of controls built from rows of text, so that its layout is data: each row
// gives the type, control id, x, y, width, height and text separated by ";". Plain texts are
// not windows but items the owner draws.
namespace addressbook {

class ControlPanel
{
public:
    enum Type {
        kText = 0,
        kPushButton = 10,
        kCheckBox = 11,
        kRadioButton = 12,
        kComboBox = 13,
        kGroupBox = 14,
    };
    // A plain text item: drawn by the owner at its place.
    struct Text
    {
        QString text;
        int x = 0;
        int y = 0;
    };

    ControlPanel() = default;
    ControlPanel(const ControlPanel&) = delete;
    ControlPanel& operator=(const ControlPanel&) = delete;
    // The panel's windows go with it.
    ~ControlPanel();

    // Builds the rows into the owner; the first string holds the number of rows. A negative x
    // counts from the client's right edge, a negative y from its bottom; a negative width
    // places the item left of x, a negative height above y. Unknown types build nothing.
    void BuildPanel(QWidget* owner, const QStringList& strings, const FrameDrawing::Rect& client);
    // The panel's first window with that control id, or none.
    QWidget* FindControl(int id) const;
    // Draws every plain text item at its place with the painter's pen and font.
    void DrawTexts(QPainter& painter) const;
    const std::vector<Text>& texts() const { return m_texts; }

    // The extraction panel of the main view: 抽出, the condition box 1216 and the buttons
    // 1218 解除, 1217 条件内容 and 1219 新規条件 in the group frame 1220.
    static const QStringList& ExtractionRows();

private:
    std::vector<QPointer<QWidget>> m_controls;
    std::vector<Text> m_texts;
};

}  // namespace addressbook
