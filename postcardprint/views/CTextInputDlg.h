#pragma once

#include <QDialog>

namespace postcardprint {

class CAutoImeEdit;

// "文章の入力": the text of a text frame. "文例の挿入..." appends a stock phrase on a new line;
// the phrase dialog's last group and phrase are kept in the profile ("文例").
class CTextInputDlg : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit CTextInputDlg(QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& text);
    CAutoImeEdit* edit() const { return m_edit; }
    // Appends the phrase to the text, on a new line when there is text already.
    void insertPhrase(const QString& phrase);
    void OnInsertPhrase();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CAutoImeEdit* m_edit;
};

}  // namespace postcardprint
