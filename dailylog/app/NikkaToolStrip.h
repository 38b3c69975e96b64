#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QToolButton;

// The tool strip of the daily log's views: the suite's skin (left end, one slot per tool, the
// separator, the filler and the right end) with a drawn picture in every slot. A tool raises
// its frame under the mouse and sinks while pressed.
namespace dailylog {

enum class ToolPicture { Print, List, Notice, Help, End, Search, Settings };

class NikkaToolStrip : public QWidget
{
    Q_OBJECT

public:
    struct Tool
    {
        ToolPicture picture;
        QString tip;
        QString name;  // the button's object name
    };
    explicit NikkaToolStrip(const QList<Tool>& tools, QWidget* parent = nullptr);
    const QList<QToolButton*>& icons() const { return m_icons; }
    // The picture of a tool (40 x 36).
    static QPixmap FncToolPicture(ToolPicture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QToolButton*> m_icons;
};

}  // namespace dailylog
