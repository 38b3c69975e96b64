#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QAction;
class QAbstractItemView;

// The record tool of the main view: a small strip holding the two picture buttons レコード追加
// and レコード編集, which run the record list's add and edit commands and follow their state
// (edit needs a selected record).
namespace addressbook {

// A push button drawn from a picture of three states stacked from top to bottom: normal,
// pressed, disabled; each as high as the image height.
class CCustomBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CCustomBtn(QWidget* parent = nullptr);
    void SetBitmap(const QPixmap& bitmap, int imageHeight);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_bitmap;
    int m_imageHeight = 0;
};

class CRecTool : public QWidget
{
    Q_OBJECT

public:
    explicit CRecTool(QWidget* parent = nullptr);
    // The commands the buttons run, and the list whose selection the edit button needs.
    void SetCommands(QAction* add, QAction* edit, QAbstractItemView* list);
    // The three states of a button with this caption, drawn here: the program needs no image
    // files.
    static QPixmap ButtonBitmap(const QString& caption);
    static constexpr int kInset = 6;
    static constexpr int kSecondButtonX = 79;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    CCustomBtn* m_add;
    CCustomBtn* m_edit;
    QAction* m_addAction = nullptr;
    QAction* m_editAction = nullptr;
    QAbstractItemView* m_list = nullptr;
};

}  // namespace addressbook
