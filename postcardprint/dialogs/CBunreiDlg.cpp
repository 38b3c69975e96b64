/*
 * Lets the user pick an example sentence by category and edit the sentence file on the way. The
 * first showEvent finds the file, fills both lists and restores the starting choice; after that
 * the row signals keep m_category and m_sentence in step with the lists. Edit, new and delete
 * write through bunrei::ReplaceSentence, read the sentences again from the file and then select a
 * row. m_started silences the row signals while code fills the lists. done publishes the choice as
 * properties, and changes already written remain even after Cancel.
 */
#include "postcardprint/dialogs/CBunreiDlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dataroot/DataRoot.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/BunreiFile.h"
#include "postcardprint/dialogs/DialogMessages.h"

namespace postcardprint {

CTextEditDialog::CTextEditDialog(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CTextEditDialog"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("ﾀﾞｲｱﾛｸﾞ") : caption);
    auto* layout = new QVBoxLayout(this);
    auto* edit = new QPlainTextEdit(text, this);
    edit->setObjectName(QStringLiteral("txtText"));
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPointSize(9);
    edit->setFont(font);
    // The start text counts as unmodified, which is the state changed() measures from.
    edit->document()->setModified(false);
    // Tab types a tab character into the text instead of moving to the buttons.
    edit->setTabChangesFocus(false);
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The editor is not kept in a member but found by its object name, here and in text(), so the name
// given in the constructor must stay "txtText".
bool CTextEditDialog::changed() const
{
    return findChild<QPlainTextEdit*>(QStringLiteral("txtText"))->document()->isModified();
}

QString CTextEditDialog::text() const
{
    return findChild<QPlainTextEdit*>(QStringLiteral("txtText"))->toPlainText();
}

// The file lies in the folder of the profile, or in the program folder when there is no profile: a
// profile "/home/u/p/a.ini" gives "/home/u/p/Bunrei.bun". The path is returned even if no file
// could be copied there.
QString CBunreiDlg::BunreiPath()
{
    const CLane2App& app = CLane2App::instance();
    const QString name = QStringLiteral("Bunrei.bun");
    QString folder =
        app.profilePath.isEmpty() ? app.programFolder : QFileInfo(app.profilePath).absolutePath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QString mine = folder + name;
    namespace dr = platform::dataroot;
    // Copying happens just when nothing exists at the target, so sentences the user has edited are
    // not overwritten. Without a profile both paths are the same, and a missing file has no source
    // to be copied from.
    if (dr::kindOf(mine) == dr::Kind::Missing) {
        QString program = app.programFolder;
        if (!program.isEmpty() && !program.endsWith(QLatin1Char('/'))) program += QLatin1Char('/');
        // A bounded copy of the install's plain file, never through a link at either end; the
        // copy is the account's own (0600) outside the household's shared folder.
        if (dr::kindOf(program + name) == dr::Kind::File) dr::copyFile(program + name, mine, false);
    }
    return mine;
}

// Lays out the widgets and connects them, but reads no file: the properties that choose the first
// category are set by the caller after construction, so loading waits for showEvent.
CBunreiDlg::CBunreiDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CBunreiDlg"));
    setWindowTitle(QStringLiteral("文例の挿入"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("分類"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("文例"), this), 0, 1);
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("lstCategory"));
    m_sentences = new QListWidget(this);
    m_sentences->setObjectName(QStringLiteral("lstSentence"));
    m_sentences->setWordWrap(true);
    m_sentences->setFont(QFont(QStringLiteral("IPAGothic"), 9));
    m_sentences->setMinimumWidth(320);
    layout->addWidget(m_categories, 1, 0);
    layout->addWidget(m_sentences, 1, 1);
    auto* buttons = new QVBoxLayout;
    auto button = [this, buttons](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    m_ok = button(QStringLiteral("OK"), "cmdOK");
    m_ok->setDefault(true);
    QPushButton* cancel = button(QStringLiteral("キャンセル"), "cmdCancel");
    m_edit = button(QStringLiteral("文例編集..."), "cmdEdit");
    QPushButton* add = button(QStringLiteral("新規文例"), "cmdNew");
    m_delete = button(QStringLiteral("文例削除"), "cmdDelete");
    buttons->addStretch();
    layout->addLayout(buttons, 1, 2);

    // The text goes in and out through the reference. It is changed on OK alone, so a false result
    // leaves the caller's text as it was.
    editText = [this](const QString& caption, QString& text) {
        CTextEditDialog editor(caption, text, this);
        if (editor.exec() != QDialog::Accepted) return false;
        text = editor.text();
        return true;
    };
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_edit, &QPushButton::clicked, this, &CBunreiDlg::onEdit);
    connect(add, &QPushButton::clicked, this, &CBunreiDlg::onNew);
    connect(m_delete, &QPushButton::clicked, this, &CBunreiDlg::onDelete);
    // m_category must be set before readSentences, which loads the sentences of that category. The
    // new list starts without a chosen sentence, so OK, edit and delete go grey.
    connect(m_categories, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_started) return;
        m_category = row;
        readSentences();
        m_sentence = -1;
        updateButtons();
    });
    connect(m_sentences, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_started) return;
        m_sentence = row;
        updateButtons();
    });
    // The press that begins the double click has already made the row current, so m_sentence names
    // the clicked sentence.
    connect(m_sentences, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_sentence >= 0) accept();
    });
}

void CBunreiDlg::showEvent(QShowEvent* event)
{
    // Loading happens at the first show only; hiding and showing the dialog again keeps the lists
    // and the choice.
    if (!m_started) {
        m_path = BunreiPath();
        // These are dynamic properties, invalid until the caller sets them; an unset one counts as
        // -1, nothing chosen.
        m_category = property("groupIndex").isValid() ? property("groupIndex").toInt() : -1;
        const int sentence =
            property("phraseIndex").isValid() ? property("phraseIndex").toInt() : -1;
        readTitles();
        if (m_category >= 0 && m_category < m_categories->count()) {
            // m_started is still false, so this row change is ignored by its handler and the
            // sentences have to be read explicitly.
            m_categories->setCurrentRow(m_category);
            readSentences();
            if (sentence >= 0 && sentence < m_sentences->count()) {
                m_sentence = sentence;
                m_sentences->setCurrentRow(sentence);
            }
        } else {
            m_category = -1;
        }
        m_started = true;
        updateButtons();
    }
    QDialog::showEvent(event);
}

void CBunreiDlg::readTitles()
{
    m_categories->clear();
    m_categories->addItems(bunrei::ReadTitles(m_path));
}

// Clearing the list reports row -1, and the handler would then set m_sentence to -1. onEdit and
// onDelete still need the old index after this call, so the signals are silenced. The former flag
// is restored instead of set to true, because showEvent calls this before the dialog counts as
// started.
void CBunreiDlg::readSentences()
{
    const bool started = m_started;
    m_started = false;
    m_sentences->clear();
    m_sentences->addItems(bunrei::ReadSentences(m_path, m_category));
    m_started = started;
}

// Takes any index: one outside the list means no selection. m_sentence is set directly because the
// row signal is silenced, and the buttons are updated afterwards for the same reason.
void CBunreiDlg::selectSentence(int index)
{
    const bool started = m_started;
    m_started = false;
    m_sentence = index >= 0 && index < m_sentences->count() ? index : -1;
    m_sentences->setCurrentRow(m_sentence);
    if (m_sentence < 0) m_sentences->clearSelection();
    m_started = started;
    updateButtons();
}

void CBunreiDlg::updateButtons()
{
    const bool chosen = m_sentence >= 0 && m_sentence < m_sentences->count();
    m_ok->setEnabled(chosen);
    m_edit->setEnabled(chosen);
    m_delete->setEnabled(chosen);
}

void CBunreiDlg::onEdit()
{
    if (m_sentence < 0 || m_sentence >= m_sentences->count()) return;
    QString text = m_sentences->item(m_sentence)->text();
    // An unset editor counts as a cancelled one.
    if (!editText || !editText(QStringLiteral("文例の編集"), text)) return;
    bunrei::ReplaceSentence(m_path, m_category, m_sentence, text);
    readSentences();
    // An emptied text deletes the sentence, so the one before it is selected: emptying sentence 4
    // selects 3, and emptying sentence 0 gives -1, which selects nothing.
    selectSentence(text.isEmpty() ? m_sentence - 1 : m_sentence);
}

void CBunreiDlg::onNew()
{
    if (m_category < 0) return;
    QString text;
    if (!editText || !editText(QStringLiteral("文例の追加"), text)) return;
    // The count is the index that asks for an append. With five sentences, 0 to 4, the new one is
    // written as 5 and selected as row 5. If nothing was added, 5 is still outside the list and no
    // row is selected.
    const int index = m_sentences->count();
    bunrei::ReplaceSentence(m_path, m_category, index, text);
    readSentences();
    selectSentence(index);
}

void CBunreiDlg::onDelete()
{
    if (m_sentence < 0) return;
    if (!confirm || !confirm(QString::fromUtf16(DialogMessages::kDeleteSentence))) return;
    // An empty text is the request to delete.
    bunrei::ReplaceSentence(m_path, m_category, m_sentence, QString());
    readSentences();
    selectSentence(m_sentence - 1);
}

// accept and reject both end here. Accepting without a valid sentence returns early and leaves the
// dialog open. Cancel closes it without touching the properties, so the caller's start values
// remain.
void CBunreiDlg::done(int result)
{
    if (result == QDialog::Accepted) {
        if (m_sentence < 0 || m_sentence >= m_sentences->count()) return;
        setProperty("phrase", m_sentences->item(m_sentence)->text());
        setProperty("groupIndex", m_category);
        setProperty("phraseIndex", m_sentence);
    }
    QDialog::done(result);
}

}  // namespace postcardprint
