#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// "…の追加設定": the names of the four added lists of a box and of their nine fields, one
// list at a time behind four tabs. Storing a list writes its names at once and renames its
// columns in the list layout.
namespace organizer {

class frmCardSet1 : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int ProMenuFlg WRITE setProMenuFlg)
    Q_PROPERTY(QString ProMenuNm WRITE setProMenuNm)

public:
    explicit frmCardSet1(QWidget* parent = nullptr);
    ~frmCardSet1() override;

    void setProMenuFlg(int box) { m_box = box; }
    void setProMenuNm(const QString& name) { m_menuNm = name; }
    int16_t currentList() const { return m_list; }

Q_SIGNALS:
    void ULoadForm();
    void CardSettei(int16_t pKoumokuCd, const QString& pCardNm, uint8_t pFlg);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showList(int16_t n);
    void tabClick(int16_t k);
    bool askPending();
    bool check();
    bool store(uint8_t mode);

    int m_box = 1;
    QString m_menuNm;
    int16_t m_list = 1;
    bool m_changed = false;
    bool m_loaded = false;
    bool m_asked = false;
    std::array<QPushButton*, 4> lblTuika{};
    QLabel* lbl0 = nullptr;
    std::array<QLineEdit*, 10> txtTitle{};
};

}  // namespace organizer
