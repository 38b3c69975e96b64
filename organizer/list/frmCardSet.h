#pragma once

#include <QDialog>

// "設定": the settings menu of the box in view. It opens nothing itself: it asks the list
// window for the kinds dialog or the column dialog.
namespace organizer {

class frmCardSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmCardSet(QWidget* parent = nullptr);
    ~frmCardSet() override;

    void ProMenuNm(const QString& name);

Q_SIGNALS:
    void ULoadForm();
    void LoadCardSet1();
    void LoadCardSet2();
    void LoadCardSet3();

private:
    class QPushButton* cmdSet0 = nullptr;
};

}  // namespace organizer
