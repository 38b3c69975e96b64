#pragma once

#include <QDialog>
#include <functional>

class QListWidget;
class QPushButton;

namespace postcardprint {

// The sentence editor: a caption, a start text, and the edited text after OK.
class CTextEditDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty caption keeps the dialog's own "ﾀﾞｲｱﾛｸﾞ".
    CTextEditDialog(const QString& caption, const QString& text, QWidget* parent = nullptr);
    QString text() const;
    // Whether the text was edited since the dialog opened.
    bool changed() const;
};

// "文例の挿入": categories of example sentences and the sentences of the chosen one, from
// "Bunrei.bun"; sentences are picked, edited, added and deleted, each change written at once.
// The properties "groupIndex" and "phraseIndex" give the category and sentence shown first and
// after OK hold the chosen ones, with the sentence in "phrase".
class CBunreiDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CBunreiDlg(QWidget* parent = nullptr);
    // The user's "Bunrei.bun": beside the profile, first copied from the program folder.
    static QString BunreiPath();
    QString path() const { return m_path; }

    // The editor and the question before a delete; tests answer them.
    std::function<bool(const QString& caption, QString& text)> editText;
    std::function<bool(const QString& question)> confirm;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readTitles();
    void readSentences();
    void updateButtons();
    void onEdit();
    void onNew();
    void onDelete();
    void selectSentence(int index);

    QListWidget* m_categories = nullptr;
    QListWidget* m_sentences = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QString m_path;
    int m_category = -1;
    int m_sentence = -1;
    bool m_started = false;
};

}  // namespace postcardprint
