#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace homeledger {

// The window that hears the two accounts of a transfer.
class Kouza2Receiver
{
public:
    virtual ~Kouza2Receiver() = default;
    virtual void Kouza2Notify(QString& sMessage1, QString& sMessage2, int16_t& Code1,
                              int16_t& Code2) = 0;
};

// "口座振替": the source and target accounts of a transfer between two accounts. OK tells the
// opener the names and codes of both sides, Cancel two empty names and -1, -1; the close box
// tells nothing. Cash is never offered; an account that is no longer open is shown with
// "(解約済)" and cannot be chosen.
class frmKouzaHurikae : public QDialog
{
    Q_OBJECT

public:
    explicit frmKouzaHurikae(QWidget* parent = nullptr);
    ~frmKouzaHurikae() override;

    // The opener: a Kouza2Receiver is called; every opener also gets the signal.
    Q_INVOKABLE void SetForm(QObject* form) { m_form = form; }
    Q_INVOKABLE void SetMode(int pKouzaMode, int pTekiyoCode, int pKouzaCode, int pKouzaCode2);

Q_SIGNALS:
    void Kouza2Notify(const QString& sMessage1, const QString& sMessage2, int Code1, int Code2);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void answer(QString name1, QString name2, int16_t code1, int16_t code2);
    void onOk();

    std::array<QComboBox*, 2> cmb{};
    std::array<QLabel*, 2> lblKouzaNm{};
    QLabel* lblKaiyaku = nullptr;
    QLabel* lblKaiyaku2 = nullptr;
    std::array<QPushButton*, 2> btn{};
    QPointer<QObject> m_form;
    int16_t m_mode = 0;
    int32_t m_item = 0;
    int16_t m_first = 0;
    int16_t m_second = 0;
    bool m_filled = false;
};

}  // namespace homeledger
