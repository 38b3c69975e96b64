#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "lifeplanner/plan/basLifeSeal.h"

class QFileSystemWatcher;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace lifeplanner {

class frmAddBmp;
class frmCaldel;

// "シール": the sticker palette beside the design sheet. Pressing a sticker or the eraser makes
// it the current sticker and starts a drag onto the sheet; 編集 opens a sticker's picture in
// the desktop's editor and shows it again when the file changes; 追加 adds a sticker kind through
// its dialog; 削除 deletes the current
// sticker after its confirmation window and tells the sheet. Its place is kept in "life.ini".
class frmCalIco : public QWidget
{
    Q_OBJECT

public:
    static inline const QString kFormName = QStringLiteral("frmCalIco");

    explicit frmCalIco(QWidget* parent = nullptr);
    ~frmCalIco() override;

    int SealCount() const { return int(m_list.size()); }
    int SelIndex() const { return m_selIndex; }
    const basLifeSeal::SealListRec& SealList(int index) const { return m_list[size_t(index - 1)]; }
    QString EditPath() const { return m_editPath; }

    // Pressing sticker i (1-based), or the eraser.
    void imgTheme_MouseDown(int index);
    void imgErase_MouseDown();
    // Editing sticker i's picture (a double-click, or 編集 on the framed sticker).
    void imgTheme_DblClick(int index);
    // The buttons: 0 編集, 1 追加, 2 削除.
    void cmdEdit_Click(int index);
    // Reads the stickers again and lays them out.
    void SubSealDisp();

Q_SIGNALS:
    void ULoadForm();
    // A sticker kind was deleted from the table.
    void CmdClick(int16_t sealNo, int16_t kubun);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutStickers();
    void startDrag(QWidget* source, const QPixmap& picture);
    void reload();
    void onCalDelClosed(int16_t result);
    void onPictureChanged(const QString& path);

    std::vector<basLifeSeal::SealListRec> m_list;
    std::vector<QLabel*> m_images;
    std::vector<QLabel*> m_labels;
    int m_selIndex = 0;
    QString m_editPath;
    QPoint m_pressAt;
    QWidget* m_pressed = nullptr;

    QScrollArea* m_scr = nullptr;
    QWidget* m_sheet = nullptr;
    QWidget* m_picCtrl = nullptr;
    QLabel* m_imgErase = nullptr;
    QPushButton* m_cmdEdit[3] = {};
    QPointer<frmCaldel> m_calDel;
    QPointer<frmAddBmp> m_addBmp;
    QFileSystemWatcher* m_watcher = nullptr;
};

// "シールの削除確認メッセージ": asks before a sticker kind is deleted. Its result is 0 after OK,
// 1 otherwise, reported by ULoadForm when it closes.
class frmCaldel : public QDialog
{
    Q_OBJECT

public:
    explicit frmCaldel(QWidget* parent = nullptr);
    void setProSelPic(const QPixmap& picture);
    int16_t result() const { return m_result; }

Q_SIGNALS:
    void ULoadForm(int16_t result);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int16_t m_result = 1;
    QLabel* m_pic = nullptr;
    bool m_reported = false;
};

}  // namespace lifeplanner
