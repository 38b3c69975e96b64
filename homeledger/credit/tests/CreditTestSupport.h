#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "homeledger/app/CCREDIT.h"

namespace homeledger::credittest {

// Hears the notices of the card register as a subscribed window would.
class CreditListener : public QObject, public CreditSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmCreditListener"); }
    void CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override
    {
        news.push_back({syorino, Code});
        names << sMessage;
    }
    std::vector<std::pair<int, int>> news;
    QStringList names;
};

// Runs what a modal dialog needs once it is up (a person reading it and pressing buttons). With
// a name, only a modal window of that name counts.
inline void whenModal(std::function<void(QWidget*)> act, QWidget* under = nullptr,
                      const QString& name = QString())
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, tries, under, name] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool wanted =
            modal && modal != under && (name.isEmpty() || modal->objectName() == name);
        if (!wanted && ++*tries < 500) return;
        timer->stop();
        timer->deleteLater();
        if (wanted) act(modal);
    });
    timer->start(10);
}

inline void click(QWidget* w, const char* name)
{
    if (auto* b = w->findChild<QAbstractButton*>(name)) b->click();
}

}  // namespace homeledger::credittest
