#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"

// What the tests of the new-file and paper sheets share: the templates the build wrote beside
// the program, and the controls of a page found and clicked by their names.
namespace postcardprint::test {

inline const QString kProgramFolder = QStringLiteral(SUITE_BINARY_DIR "/postcardprint/");

template <class T>
T* child(QWidget* parent, const char* name)
{
    T* w = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(QWidget* parent, const char* name)
{
    auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    // On the button's left end, where a check box has its box.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// The last of the window's menu commands with the text, or null.
inline QAction* menuCommand(QWidget* window, const QString& text)
{
    QAction* command = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text) command = a;
    return command;
}

// A template path below the program folder; another path as it is.
inline QString relative(const QString& path)
{
    return path.startsWith(kProgramFolder) ? path.mid(kProgramFolder.size()) : path;
}

// The template at the path below the program folder, or null when it cannot be read.
inline std::unique_ptr<CHeadDoc> loadTemplate(const QString& relativePath)
{
    QFile file(kProgramFolder + relativePath);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    auto doc = std::make_unique<CHeadDoc>();
    try {
        doc->loadFromBytes(file.readAll(), file.fileName());
    } catch (const ArchiveException&) {
        return nullptr;
    }
    return doc;
}

// How many objects of the type the layout holds.
template <class T>
int countOf(const CBaseDocument& doc)
{
    int n = 0;
    for (const auto& item : doc.items())
        if (dynamic_cast<T*>(item.get())) ++n;
    return n;
}

}  // namespace postcardprint::test
