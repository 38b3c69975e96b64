/*
 * Edits a text in a dialog and can append a stock phrase picked in a second dialog. That dialog is
 * created by name through the window registry and driven only through Qt properties: the group and
 * phrase indexes go in before it runs, and the chosen phrase and new indexes are read after it is
 * accepted. The indexes are kept in the profile, so the next use starts at the last choice. The
 * caller reads the result through text.
 */
#include "postcardprint/views/CTextInputDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/WindowRegistry.h"
#include "platform/ini/Profile.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/views/CAutoImeEdit.h"

namespace postcardprint {

CTextInputDlg::CTextInputDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CTextInputDlg"));
    setWindowTitle(QString::fromUtf8("文章の入力"));
    m_edit = new CAutoImeEdit(this);
    m_edit->setObjectName(QStringLiteral("txtText"));
    auto* phrase = new QPushButton(QString::fromUtf8("文例の挿入..."), this);
    phrase->setObjectName(QStringLiteral("cmdPhrase"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(phrase);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    resize(460, 330);
    connect(phrase, &QPushButton::clicked, this, &CTextInputDlg::OnInsertPhrase);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString CTextInputDlg::text() const { return m_edit->toPlainText(); }
void CTextInputDlg::setText(const QString& text) { m_edit->setPlainText(text); }

void CTextInputDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Puts the caret in the edit each time the dialog is shown, so typing can start at once.
    m_edit->setFocus();
}

// The phrase goes to the end and not to the cursor, since the whole text is rebuilt and set again.
// With "A" in the edit, adding "B" gives A and B on two lines; with an empty edit it gives just
// "B", without a leading blank line.
void CTextInputDlg::insertPhrase(const QString& phrase)
{
    QString t = text();
    if (!t.isEmpty()) t += QLatin1Char('\n');
    setText(t + phrase);
}

void CTextInputDlg::OnInsertPhrase()
{
    auto* dialog =
        qobject_cast<QDialog*>(common::WindowRegistry::Create(QStringLiteral("CBunreiDlg"), this));
    // The cast also gives null when the created window is not a QDialog; the command then does
    // nothing.
    if (!dialog) return;
    const QString profile = CLane2App::instance().profilePath;
    const QString section = QString::fromUtf8("文例");
    const QString groupKey = QString::fromUtf8("文例グループ");
    const QString indexKey = QString::fromUtf8("文例インデックス");
    // Without a profile path the phrase dialog keeps its own starting position and nothing is
    // saved later. With one, a missing index is read as 0.
    if (!profile.isEmpty()) {
        dialog->setProperty("groupIndex", platform::ini::getInt(profile, section, groupKey, 0));
        dialog->setProperty("phraseIndex", platform::ini::getInt(profile, section, indexKey, 0));
    }
    // Cancelling leaves both the text and the stored indexes as they were.
    if (dialog->exec() == QDialog::Accepted) {
        insertPhrase(dialog->property("phrase").toString());
        if (!profile.isEmpty()) {
            platform::ini::writeString(profile, section, groupKey,
                                       QString::number(dialog->property("groupIndex").toInt()));
            platform::ini::writeString(profile, section, indexKey,
                                       QString::number(dialog->property("phraseIndex").toInt()));
        }
    }
    // exec leaves the dialog alive, so it is deleted here, after its properties were last read.
    // Otherwise each use of the command would leave another dialog behind.
    delete dialog;
}

}  // namespace postcardprint
