#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

namespace common {

// Watches the input-method events of the whole application and keeps, per receiving widget,
// the reading of the composition in progress and of the last committed text. Qt hands us no
// reading string of its own, so the reading is the composition text that the input method
// showed before converting: the last composition text made only of kana, Latin letters and
// digits. Once the user converts to kanji that reading stays the composition's reading.
class ImeReadingTracker : public QObject
{
    Q_OBJECT

public:
    // The one tracker of the application, installed as its event filter when the application
    // object is made (or on first use).
    static ImeReadingTracker* instance();

    // The reading of the text most recently committed into the widget or a child of it;
    // "" when none was seen. As the input method gave it (not converted).
    QString lastResultReading(const QWidget* widget) const;

    // True when the text could be a reading: kana (either width), the prolonged sound mark,
    // Latin letters, digits and blanks only, and not empty.
    static bool isReading(const QString& text);

Q_SIGNALS:
    // The composition in target changed; reading is the composition's reading so far.
    void compositionChanged(QObject* target, const QString& reading);
    // The composition in target ended without committing anything (cancelled or reset).
    void compositionCleared(QObject* target);
    // Text was committed into target; reading is its reading ("" when none was seen).
    void compositionCommitted(QObject* target, const QString& committed, const QString& reading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ImeReadingTracker(QObject* parent);

    struct State
    {
        QString composing;
        QString lastResult;
        quint64 resultSerial = 0;
        bool active = false;  // a composition is shown
    };
    QHash<QObject*, State> m_states;
    quint64 m_serial = 0;
};

}  // namespace common
