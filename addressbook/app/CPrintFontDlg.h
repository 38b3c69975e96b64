#pragma once

#include <QDialog>
#include <QFont>

class QLineEdit;

// 印刷フォントの設定: the face and size in which record lists are printed. The font dialog
// changes the application's settings as soon as it ends with OK, so the outer dialog's cancel
// does not undo a choice.
namespace addressbook {

class CPrintFontDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPrintFontDlg(QWidget* parent = nullptr);
    // The font the font dialog starts from: the settings' face ("ＭＳ 明朝" when none), the
    // size in tenths of a point (16 pixels when none), the remembered weight and italic.
    static QFont StartFont();
    // Takes a font chosen in the font dialog into the settings (sizes kept within 5-20 points).
    static void TakeFont(const QFont& font);
    void chooseFont();

private:
    QLineEdit* m_face;
};

}  // namespace addressbook
