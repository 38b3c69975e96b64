// A stand-in for a suite program in the closing tests: it owns the bus name of its own file
// name, as a suite program does (jp.orvanta.Lumora6.<name>), and exports /clsFakeApp with
// FncEndCheck, which agrees ("--accept", then the program ends) or refuses ("--refuse", as a
// window with unsaved changes does). "--nobus" runs without a public class.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QTimer>

class FakeClass : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "jp.orvanta.Lumora6.clsFakeApp")

public:
    bool agree = true;

public Q_SLOTS:
    bool FncEndCheck(short pNo)
    {
        Q_UNUSED(pNo);
        if (agree) QTimer::singleShot(50, qApp, &QCoreApplication::quit);
        return agree;
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    FakeClass object;
    object.agree = !args.contains(QStringLiteral("--refuse"));
    if (!args.contains(QStringLiteral("--nobus"))) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.registerObject(QStringLiteral("/clsFakeApp"), &object, QDBusConnection::ExportAllSlots);
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (!bus.registerService(QStringLiteral("jp.orvanta.Lumora6.") + name.toLower())) return 2;
    }
    return app.exec();
}

#include "FakeApp.moc"
