/*
 * Builds the tool bar from one table that ties each button id to its command, caption and object
 * name. Clicks run from button to command, and the enabled state runs back from command to button.
 */
#include "addressbook/app/SubTool.h"

#include <QAction>

#include "addressbook/app/SubToolPictures.h"
#include "platform/qln3cmn32/Qln3Cmn32.h"

namespace addressbook {

platform::qln3cmn32::CCustomBar* CreateSubTool(QWidget* parent, QAction* cut, QAction* copy,
                                               QAction* paste, QAction* remove)
{
    const struct
    {
        int id;
        QAction* command;
        const char16_t* caption;
        const char* name;
    } tools[] = {{1515, cut, u"切り取り", "btnCut"},
                 {1514, copy, u"コピー", "btnCopy"},
                 {1516, paste, u"貼り付け", "btnPaste"},
                 {1513, remove, u"削除", "btnDelete"}};
    auto* bar = new platform::qln3cmn32::CCustomBar(parent);
    bar->setObjectName(QStringLiteral("QuillSubTool"));
    bar->LoadBitmapA(SubToolPictures::Strip(true), SubToolPictures::Strip(false));
    // The ids stand in the order of the strip's pictures, which differs from their numeric order.
    // The caption lookup refers to the local table, so it is valid only until this function
    // returns.
    bar->SetButtons({1515, 1514, 1516, 1513}, [&tools](int id) {
        for (const auto& t : tools)
            if (t.id == id) return QString::fromUtf16(t.caption);
        return QString();
    });
    for (const auto& t : tools) {
        QAction* button = bar->action(t.id);
        if (!button) continue;
        if (QWidget* w = bar->widgetForAction(button)) {
            w->setObjectName(QString::fromLatin1(t.name));
            // A click on a button leaves the keyboard focus where it was.
            w->setFocusPolicy(Qt::NoFocus);
        }
        QAction* command = t.command;
        if (!command) {
            button->setEnabled(false);
            continue;
        }
        QObject::connect(button, &QAction::triggered, command, [command] {
            if (command->isEnabled()) command->trigger();
        });
        auto follow = [button, command] { button->setEnabled(command->isEnabled()); };
        QObject::connect(command, &QAction::changed, button, follow);
        // The signal reports later changes only, so the present state is taken over once here.
        follow();
    }
    return bar;
}

}  // namespace addressbook
