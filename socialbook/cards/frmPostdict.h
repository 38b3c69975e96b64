#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

#include "socialbook/cards/PostdictSearch.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QRadioButton;

// "郵便番号辞書": looks a postal code or a piece of an address up in the postal-code
// dictionary. One hit goes straight back to the card window without the dialog showing;
// otherwise the dialog lists the hits and the user picks one. While it is loaded, the
// program's other windows are disabled.
namespace socialbook {

class frmPostdict : public QDialog, public PostdictSearch
{
    Q_OBJECT

public:
    explicit frmPostdict(QWidget* parent = nullptr);
    ~frmPostdict() override;
    void SubSearch(int16_t index, const QString& key, Notify notify) override;
    // The search kind kept, and a search run now when pSyoriNo is 1.
    void YubinNotify(const QString& pKeyMoji, int16_t pCode, int16_t pSyoriNo);
    int16_t FncSearch(const QString& keyword);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void returnHit(int i);
    void onOk();
    void unload();

    Notify m_notify;
    int16_t m_code = 0;
    QString m_dictionary;
    std::vector<std::array<QString, 5>> m_hits;  // 7-digit, 5-digit, address parts 1-3
    bool m_unloaded = false;
    QLineEdit* txtKeyword = nullptr;
    QListWidget* ListResult = nullptr;
    QLabel* lblMessage = nullptr;
    QProgressBar* ProgressBar = nullptr;
    std::array<QRadioButton*, 2> optZip{};
};

}  // namespace socialbook
