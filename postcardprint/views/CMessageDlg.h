#pragma once

#include <QDialog>

class QCheckBox;

namespace postcardprint {

// "メッセージ": the notice about sample illustrations, with the box that stops it from now on.
class CMessageDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CMessageDlg(QWidget* parent = nullptr);
    // 1 when "次回からメッセージを表示させない" was ticked.
    Q_INVOKABLE int dontShowAgain() const;

private:
    QCheckBox* m_check;
};

}  // namespace postcardprint
