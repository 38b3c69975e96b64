// Opening windows by form name.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <memory>

#include "common/ui/WindowRegistry.h"

namespace common {
namespace {

// Shares no base with QWidget, so it stands for an interface that only some windows have:
// AnsweringDialog implements it, the QLabel windows further down do not.
class Answering
{
public:
    virtual ~Answering() = default;
    virtual int answer() const = 0;
};

class AnsweringDialog : public QDialog, public Answering
{
public:
    using QDialog::QDialog;
    int answer() const override { return 42; }
};

TEST(WindowRegistry, ARegisteredNameMakesANewWindowOfThatKindForTheParent)
{
    // The parent widget is declared after the scope and so goes first, taking both dialogs made
    // for it along before the name is given up.
    WindowRegistry::Scoped scope("frmTestWindow", [](QWidget* parent) {
        auto* w = new AnsweringDialog(parent);
        w->setObjectName("frmTestWindow");
        return w;
    });
    QWidget parent;
    QWidget* w = WindowRegistry::Create("FRMTESTWINDOW", &parent);  // names ignore case
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmTestWindow");
    EXPECT_EQ(w->parentWidget(), &parent);
    EXPECT_FALSE(w->isVisible());
    QWidget* second = WindowRegistry::Create("frmTestWindow", &parent);
    EXPECT_NE(second, w);

    // No parent is passed here, so nothing else deletes this window and the test has to.
    Answering* typed = WindowRegistry::CreateAs<Answering>("frmTestWindow");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->answer(), 42);
    // The cast crosses from the Answering base to the QWidget base of the same dialog.
    delete dynamic_cast<QWidget*>(typed);
}

TEST(WindowRegistry, UnknownNamesAndWindowsWithoutTheInterfaceGiveNull)
{
    EXPECT_FALSE(WindowRegistry::IsRegistered("frmNobody"));
    EXPECT_EQ(WindowRegistry::Create("frmNobody"), nullptr);

    WindowRegistry::Scoped scope("frmPlain", [](QWidget*) { return new QLabel("x"); });
    EXPECT_EQ(WindowRegistry::CreateAs<Answering>("frmPlain"), nullptr);
}

TEST(WindowRegistry, AScopedTestWindowPutsTheRealOneBackAfterwards)
{
    // Registered without a scope, so the name stays until the empty factory further down removes
    // it.
    WindowRegistry::Register("frmReal", [](QWidget*) { return new QLabel("real"); });
    {
        WindowRegistry::Scoped scope("frmReal", [](QWidget*) { return new QLabel("test"); });
        // Declared after the scope, so the window is gone before the earlier factory comes back.
        std::unique_ptr<QWidget> w(WindowRegistry::Create("frmReal"));
        EXPECT_EQ(static_cast<QLabel*>(w.get())->text(), "test");
    }
    std::unique_ptr<QWidget> w(WindowRegistry::Create("frmReal"));
    EXPECT_EQ(static_cast<QLabel*>(w.get())->text(), "real");

    // An empty factory takes the name out. A scope over a name that had no factory must then leave
    // it unregistered again.
    WindowRegistry::Register("frmReal", {});
    EXPECT_FALSE(WindowRegistry::IsRegistered("frmReal"));
    {
        WindowRegistry::Scoped scope("frmReal", [](QWidget*) { return new QLabel("test"); });
    }
    EXPECT_FALSE(WindowRegistry::IsRegistered("frmReal"));
}

}  // namespace
}  // namespace common
