#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace postcardprint {

// "ファイルの情報": the layout's paper size, its orientation and its comment (several lines, at
// most 80 bytes).
class CFileInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CFileInfoDialog(QWidget* parent = nullptr);
    Q_INVOKABLE void setInfo(const QString& paper, const QString& orientation,
                             const QString& comment);
    Q_INVOKABLE QString comment() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_paper;
    QLabel* m_orientation;
    QPlainTextEdit* m_comment;
};

}  // namespace postcardprint
