#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::ui {

namespace {

// The file kinds that Qt's file dialogs show in their type column. Debian's Japanese Qt texts
// still file them under an older context, so the dialogs would show them in English; this
// translator is asked first and answers only these.
class FileKindTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        static const QHash<QByteArray, QString> kinds = {
            {"Folder", QStringLiteral("フォルダー")},
            {"Drive", QStringLiteral("ドライブ")},
            {"File", QStringLiteral("ファイル")},
            {"%1 File", QStringLiteral("%1 ファイル")},
            {"Shortcut", QStringLiteral("ショートカット")},
            {"Unknown", QStringLiteral("不明")},
        };
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        return kinds.value(QByteArray(sourceText));
    }
};

}  // namespace

bool loadQtJapanese(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(new FileKindTexts(&app));
    return true;
}

}  // namespace platform::ui
