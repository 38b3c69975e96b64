#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace postcardprint {

// The postcard program's side of the address-book link on the session bus (class quillanev6f
// of jp.orvanta.Lumora6.postcardprint): the address book's one-way command codes arrive here
// and go to the main frame.
class QlnCommandTarget : public QObject
{
    Q_OBJECT

public:
    explicit QlnCommandTarget(QObject* parent = nullptr) : QObject(parent) {}
    std::function<int(int code, int argument, const QByteArray& record)> handler;
    // A second start asks the running program to show its strip, and to open the layout file
    // it was handed (a layout opened from the desktop while the program runs).
    std::function<void()> show;
    std::function<void(const QString& path)> open;

public Q_SLOTS:
    int QlnCommand(int code, int argument, const QByteArray& record)
    {
        return handler ? handler(code, argument, record) : 0;
    }
    void ShowStrip()
    {
        if (show) show();
    }
    void OpenLayout(const QString& path)
    {
        if (show) show();
        if (open && !path.isEmpty()) open(path);
    }
};

}  // namespace postcardprint
