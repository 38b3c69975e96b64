#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace recipebook {

// "作者紹介": the portrait and profile of the author of a menu collection. The key (the author
// as stored with the collection) is matched, when the window loads, against the family names
// of the book's three authors in a fixed order; the first contained wins. No match: no text
// and the first author's portrait.
class frmSyokai : public QWidget
{
    Q_OBJECT

public:
    explicit frmSyokai(QWidget* owner = nullptr);

    // Read when the window loads (its first showing); later keys change nothing while it is
    // open.
    void ProSakusyaNm(const QString& key) { m_key = key; }
    void SubFrmUnload();
    // The author shown (0-2), -1 before loading.
    int authorIndex() const { return m_author; }

    struct Author
    {
        QString familyName;
        QString fullName;
        QStringList profile;
    };
    static const QList<Author>& authors();
    // The portrait of an author, drawn in code.
    static QPixmap portrait(int index, const QSize& size);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formLoad();

    QLabel* imgPhoto = nullptr;
    QPlainTextEdit* txtSyokai = nullptr;
    QPushButton* cmdEdit = nullptr;
    QString m_key;
    int m_author = -1;
    bool m_loaded = false;
};

}  // namespace recipebook
