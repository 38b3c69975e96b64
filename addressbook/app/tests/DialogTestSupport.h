#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/program/AddressbookProgram.h"
#include "common/ui/basModalShow.h"
#include "platform/ini/Profile.h"

// What the window tests of the address book share: a frame on a new book, the message boxes
// answered and recorded, and acting on a modal dialog once it is shown.
namespace addressbook::test {

// Runs act on the modal dialog of that object name once it shows (as a person answers it).
inline void whenModal(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries, name] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool wanted = modal && modal->objectName() == name;
        if (!wanted && ++*tries < 500) return;
        timer->stop();
        timer->deleteLater();
        if (wanted) act(modal);
    });
    timer->start(10);
}

inline void click(QWidget* in, const char* name)
{
    if (auto* b = in->findChild<QAbstractButton*>(QString::fromLatin1(name))) b->click();
}

// Takes the pages the desktop's viewer would open, so a test sees which help page was asked.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

class FrameFixture
{
public:
    FrameFixture()
    {
        using namespace common::basModalShow;
        resetAddressbook();
        RegisterAddressbookWindows();
        // Each test starts from the built-in column layout.
        platform::ini::deleteSection(ProfilePath(), QStringLiteral("TTLCNF"));
        // And with 住所を複写 off, whatever a card before left.
        platform::ini::deleteKey(ProfilePath(), QStringLiteral("DIZUDI"),
                                 QStringLiteral("CopyCheck"));
        SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            boxes << r.prompt;
            return int16_t((r.buttons & 7) == vbYesNo || (r.buttons & 7) == vbYesNoCancel ? vbYes
                                                                                          : vbOK);
        });
        frame = new CAddressbookFrame;
        frame->show();
        frame->NewBook();
    }
    ~FrameFixture()
    {
        abk().store.m_modified = 0;
        delete frame;
        common::basModalShow::SetMsgBoxAnswerer({});
        platform::ini::deleteSection(ProfilePath(), QStringLiteral("TTLCNF"));
    }
    // Adds records with these readings and names (and classification bits).
    void add(const QString& reading, const QString& name, std::uint32_t bunrui = 0)
    {
        addressbookrec_c r;
        r.m_items[kItemReading] = reading;
        r.m_items[kItemName] = name;
        r.m_bunrui = bunrui;
        abk().store.AddRecord(r, true);
        frame->Refresh();
    }

    CAddressbookFrame* frame = nullptr;
    QStringList boxes;
};

}  // namespace addressbook::test
