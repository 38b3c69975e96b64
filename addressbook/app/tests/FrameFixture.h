#pragma once

#include <gtest/gtest.h>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/QlnLinkServer.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/ui/basModalShow.h"
#include "platform/ini/Profile.h"

namespace addressbook {

// The address book's main window on a new book, with the boxes it shows recorded. A question
// is answered Yes and a notice OK unless a test answers otherwise.
class FrameFixture : public ::testing::Test
{
protected:
    virtual int16_t answer(const common::basModalShow::MsgBoxRequest& r)
    {
        namespace box = common::basModalShow;
        const int kind = r.buttons & 7;
        return int16_t(kind == box::vbYesNo || kind == box::vbYesNoCancel ? box::vbYes : box::vbOK);
    }
    void SetUp() override
    {
        resetAddressbook();
        RegisterAddressbookWindows();
        // 住所を複写 starts off, whatever a card before left.
        platform::ini::deleteKey(ProfilePath(), QStringLiteral("DIZUDI"),
                                 QStringLiteral("CopyCheck"));
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes << r.prompt;
                return answer(r);
            });
        frame = new CAddressbookFrame;
        frame->setLinkServer(&link);
        frame->show();
        ASSERT_EQ(frame->NewBook(), 0);
    }
    void TearDown() override
    {
        abk().store.m_modified = 0;
        delete frame;
        common::basModalShow::SetMsgBoxAnswerer({});
    }

    CAddressbookFrame* frame = nullptr;
    QlnLinkServer link;
    QStringList boxes;
};

}  // namespace addressbook
