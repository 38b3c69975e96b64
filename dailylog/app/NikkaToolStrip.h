#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QToolButton>
#include <QWidget>

// The tool strip of the daily log's views: the suite's skin (left end, one slot per tool, the
// separator, the filler and the right end) with a drawn picture in every slot. A tool raises
// its frame under the mouse and sinks while pressed.
namespace dailylog {

enum class ToolPicture { Print, List, Notice, Help, End, Search, Settings };

// The pictures of the view switch beside the calendar: the family (the family calendar) and one
// person (the personal schedules), the latter also as it looks pressed.
enum class SubToolPicture { Family, Personal, PersonalPressed };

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
    // The picture of a view switch (60 x 18).
    static QPixmap FncSubToolPicture(SubToolPicture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QToolButton*> m_icons;
};

// A view switch drawn as its picture alone, and as its pressed picture while it is held down.
class NikkaSubToolIcon : public QToolButton
{
    Q_OBJECT

public:
    NikkaSubToolIcon(const QPixmap& normal, const QPixmap& pressed, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_pressed;
};

}  // namespace dailylog
