#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <optional>

#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/ui/basModalShow.h"

namespace addressbook {
namespace {

// A title bar that measures its sections itself, over the model of a list.
class MeasuringHeader : public QHeaderView
{
public:
    explicit MeasuringHeader(QAbstractItemModel* model) : QHeaderView(Qt::Horizontal)
    {
        setModel(model);
    }
    QSize measured(int section) const { return sectionSizeFromContents(section); }
};

class ListMeasureTest : public ::testing::Test
{
protected:
    void SetUp() override { resetAddressbook(); }
    void TearDown() override { resetAddressbook(); }
};

// The sizes measured ahead are the ones the title bar and the rows would measure themselves:
// every title of the book as it was when measured, and a title renamed afterwards, which the
// title bar measures itself.
TEST_F(ListMeasureTest, TheFiguresMeasuredAheadAreTheOnesTheListMeasures)
{
    const int renamed = 5;  // 住所
    struct Case
    {
        const char* what;
        bool rename;
    } cases[] = {{"the titles as measured", false}, {"one title renamed since", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAddressbook();
        const ListMeasuresAhead measures;
        if (c.rename)
            abk().store.m_itemNames[size_t(DefaultListColumns()[renamed].item)] =
                QStringLiteral("住まい");
        CAddressbooklistView ahead;
        CAddressbooklistView itself;
        MeasuringHeader header(itself.listModel());
        for (int i = 0; i < int(DefaultListColumns().size()); ++i) {
            SCOPED_TRACE(i);
            const QVariant hint =
                ahead.listModel()->headerData(i, Qt::Horizontal, Qt::SizeHintRole);
            EXPECT_FALSE(
                itself.listModel()->headerData(i, Qt::Horizontal, Qt::SizeHintRole).isValid());
            if (c.rename && i == renamed) {
                EXPECT_FALSE(hint.isValid());
                continue;
            }
            ASSERT_TRUE(hint.isValid());
            EXPECT_EQ(hint.toSize(), header.measured(i));
        }
        EXPECT_EQ(ahead.horizontalHeader()->sizeHint(), itself.horizontalHeader()->sizeHint());
        EXPECT_EQ(ahead.verticalHeader()->defaultSectionSize(),
                  itself.verticalHeader()->defaultSectionSize());
    }
}

// The main window built after measuring ahead shows the same pixels as one built without.
TEST_F(ListMeasureTest, TheMainWindowLooksTheSameWhenItsListWasMeasuredAhead)
{
    RegisterAddressbookWindows();
    auto shown = [](bool measureAhead) {
        resetAddressbook();
        std::optional<ListMeasuresAhead> measures;
        if (measureAhead) measures.emplace();
        CAddressbookFrame frame;
        frame.show();
        QApplication::processEvents();
        const QImage image = frame.grab().toImage();
        frame.NewBook();
        QApplication::processEvents();
        abk().store.m_modified = 0;
        return std::make_pair(image, frame.grab().toImage());
    };
    const auto ahead = shown(true);
    const auto itself = shown(false);
    EXPECT_FALSE(ahead.first.isNull());
    EXPECT_EQ(ahead.first, itself.first);
    EXPECT_EQ(ahead.second, itself.second);
}

}  // namespace
}  // namespace addressbook
