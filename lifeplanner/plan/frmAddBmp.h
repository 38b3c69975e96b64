#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace lifeplanner {

// "シールの追加": a new sticker kind from a 32 x 32 bitmap, a theme, an expense category and a
// standard budget. Reports ULoadForm(0) once a sticker was added (or its insert failed), 1 when
// the user cancelled.
class frmAddBmp : public QDialog
{
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("frmAddBmp");

    explicit frmAddBmp(QWidget* parent = nullptr);

    // The picture the file dialog returned: true when it was taken; false after the message that
    // refuses it (the file dialog then opens again).
    bool SubBmpChoose(const QString& path);
    // The buttons: 0 OK, 1 ｷｬﾝｾﾙ.
    void cmdEdit_Click(int index);
    QString chosenPath() const { return m_bmpPath; }

Q_SIGNALS:
    void ULoadForm(int16_t result);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdSelectClick();

    int16_t m_retMsgNo = 1;
    QString m_bmpPath;
    bool m_reported = false;
    QLabel* m_pic = nullptr;
    QLineEdit* m_txtTheme = nullptr;
    QLineEdit* m_txtKingaku = nullptr;
    std::array<QRadioButton*, 7> m_optKind{};
};

}  // namespace lifeplanner
