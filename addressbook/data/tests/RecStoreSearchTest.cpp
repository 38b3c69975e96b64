// Searching the open book follows every change of it: the kept texts of the searched items are
// read again after a record is added, overwritten, or another book is opened.
#include <gtest/gtest.h>

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/recstore.h"

namespace addressbook {
namespace {

addressbookrec_c searchPerson(const QString& reading, const QString& name,
                              const QString& joint = {})
{
    addressbookrec_c r;
    r.m_items[kItemReading] = reading;
    r.m_items[kItemName] = name;
    r.m_items[58] = joint;  // the company side's second joint name
    return r;
}

TEST(RecStoreSearch, FindsAcrossItemsAndFollowsChanges)
{
    recstore_c s;
    ASSERT_EQ(s.NewBook(), 0);
    ASSERT_EQ(s.AddRecord(searchPerson("あ", "阿部"), true), 0);
    ASSERT_EQ(s.AddRecord(searchPerson("い", "伊藤", "花子"), true), 0);
    ASSERT_EQ(s.AddRecord(searchPerson("う", "上田", "花子"), true), 0);
    const std::vector<int> joints = {47, 48, 49, 50, 51, 57, 58, 59, 60, 61};
    int pos = 0, item = 0;
    EXPECT_EQ(s.SearchItems("花子", 1, joints, false, &pos, &item), 1);
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(item, 58);
    EXPECT_EQ(s.SearchItems("花子", 3, joints, true, &pos, &item), 1);
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(s.SearchItems("花子", 1, {kItemName}, false, &pos, &item), 0);

    // An overwritten record is searched as it now is.
    int moved = 0;
    ASSERT_EQ(s.OverwriteRecord(1, searchPerson("あ", "阿部 花子"), &moved), 0);
    EXPECT_EQ(s.SearchItems("花子", 1, {kItemName}, false, &pos, &item), 1);
    EXPECT_EQ(pos, 1);
    ASSERT_EQ(s.AddRecord(searchPerson("え", "江藤"), true), 0);
    EXPECT_EQ(s.Search("江藤", 1, kItemName, false, &pos, &item), 1);
    EXPECT_EQ(pos, 4);
    // A deleted record is no longer found, another book finds nothing of this one.
    ASSERT_EQ(s.DeleteRecord(4), 0);
    EXPECT_EQ(s.Search("江藤", 1, kItemName, false, &pos, &item), 0);
    ASSERT_EQ(s.NewBook(), 0);
    EXPECT_EQ(s.Search("阿部", 1, kItemName, false, &pos, &item), 0);
    ASSERT_EQ(s.AddRecord(searchPerson("お", "小野"), true), 0);
    EXPECT_EQ(s.Search("小野", 1, kItemName, false, &pos, &item), 1);
}

}  // namespace
}  // namespace addressbook
