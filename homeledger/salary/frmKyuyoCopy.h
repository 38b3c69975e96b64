#pragma once

#include <QDialog>
#include <cstdint>

class QListWidget;
class QPushButton;

namespace homeledger {

// "給与明細の内容をコピー": picks a stored pay date of the same definition and type; the opener
// reads ProKyuyoDate (0 when none was chosen) after the modal show.
class frmKyuyoCopy : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int ProKyuyoType READ ProKyuyoType WRITE setProKyuyoType)
    Q_PROPERTY(int ProKyuyoCd READ ProKyuyoCd WRITE setProKyuyoCd)
    Q_PROPERTY(int ProKyuyoDate READ ProKyuyoDate)

public:
    explicit frmKyuyoCopy(QWidget* parent = nullptr);
    ~frmKyuyoCopy() override;

    int ProKyuyoType() const { return m_type; }
    void setProKyuyoType(int type) { m_type = uint8_t(type); }
    int ProKyuyoCd() const { return m_kyuyoCd; }
    void setProKyuyoCd(int code) { m_kyuyoCd = int16_t(code); }
    int ProKyuyoDate() const { return m_date; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void copyClicked();

    QListWidget* lstKyuyoDate = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnCancel = nullptr;
    uint8_t m_type = 0;
    int16_t m_kyuyoCd = 0;
    int32_t m_date = 0;
    bool m_loaded = false;
};

}  // namespace homeledger
