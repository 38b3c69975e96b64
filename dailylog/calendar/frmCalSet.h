#pragma once

#include <QDialog>
#include <QPixmap>
#include <cstdint>

class QRadioButton;
class QLabel;

// The calendar's small settings dialogs: the settings menu "カレンダーの設定", the display
// item of the third lines "表示項目設定", and the question before a picture leaves the
// palette "シールの削除確認メッセージ".
namespace dailylog {

class frmCalSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmCalSet(QWidget* parent = nullptr);
    ~frmCalSet() override;
};

class frmCalSet3 : public QDialog
{
    Q_OBJECT

public:
    explicit frmCalSet3(QWidget* parent = nullptr);
    ~frmCalSet3() override;

private:
    void accept() override;
    int16_t mKoumoku = 0;
    QRadioButton* opt[3]{};
};

class frmCalBmpDel : public QDialog
{
    Q_OBJECT

public:
    explicit frmCalBmpDel(QWidget* parent = nullptr);
    ~frmCalBmpDel() override;
    void ProSelPic(const QPixmap& picture);
    // 0 after "OK", 1 after "キャンセル".
    int16_t ProRetMsg() const { return m_ret; }
    // Escape answers as "キャンセル": nothing leaves the palette without an "OK".
    void reject() override
    {
        m_ret = 1;
        QDialog::reject();
    }

private:
    QLabel* pic = nullptr;
    int16_t m_ret = 0;
};

}  // namespace dailylog
