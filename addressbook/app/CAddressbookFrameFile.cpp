// The address book's file commands: a new book, opening one, adding another file's records,
// saving in place, under a name or only the chosen records, and the CSV copy.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/AddressbookWindows.h"
#include "addressbook/app/CAddressbookFrame.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CCsvMappingDlg.h"
#include "addressbook/app/CSettingsDialogs.h"
#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/basCsv.h"
#include "common/postcardlink/HandOverRecord.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/ByteNames.h"
#include "platform/text/Cp932.h"
#include "platform/ui/ByteNameFileDialog.h"

namespace addressbook {

using common::basModalShow::FncMsgBox;
using namespace common::basModalShow;

QString CAddressbookFrame::chooseFile(bool save, const QString& filter, const QString& title,
                                      const QString& proposed)
{
    const QString caption = title.isEmpty() ? msg::kTitle : title;
    m_lastFileDialogTitle = caption;
    if (m_chooser) return m_chooser(save, filter);
    if (save) return QFileDialog::getSaveFileName(this, caption, proposed, filter);
    // Its list also holds the books and CSV files named in CP932 bytes (from an older machine).
    platform::ui::ByteNameFileDialog dialog(this, caption, QString(), filter);
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFile() : QString();
}

int CAddressbookFrame::NewBook() { return newBook(msg::kTempFailed); }

int CAddressbookFrame::newBook(const QString& failure)
{
    if (!askToSave()) return -1;
    const int r = abk().store.NewBook();
    if (r != 0) {
        FncMsgBox(failure, vbExclamation, msg::kTitle);
        if (m_link) m_link->Post(common::postcardlink::QLNCMD_ABORTED);
    } else if (m_link) {
        m_link->Post(common::postcardlink::QLNCMD_NOFILE);
    }
    ShowNewBook();
    return r;
}

int CAddressbookFrame::NewBookCommand()
{
    // At start-up the working copy is what cannot be made; here it is the new book.
    const int r = newBook(msg::kNewBookFailed);
    if (r != 0 || abk().newBookNoticeOff) return r;
    auto* notice = common::WindowRegistry::CreateAs<CNewBookNoticeDlg>(
        QStringLiteral("CNewBookNoticeDlg"), this);
    if (!notice) return r;
    notice->exec();
    if (notice->dontShowAgain()) abk().newBookNoticeOff = true;
    delete notice;
    return r;
}

void CAddressbookFrame::OpenCommand(bool append)
{
    const QString path = chooseFile(
        false,
        append ? QStringLiteral("住所録 (*.adb *.ADB *.nma *.NMA *.csv *.CSV *.qla *.QLA "
                                "*.sft *.SFT *.ead *.EAD);;すべて (*)")
               : QStringLiteral("住所録 (*.adb *.ADB *.csv *.CSV);;すべて (*)"),
        append ? msg::kInsertTitle : msg::kOpenTitle);
    if (path.isEmpty()) return;
    if (const QString refusal = NonRegularFileRefusal(path); append && !refusal.isEmpty()) {
        FncMsgBox(refusal, vbExclamation, msg::kTitle);
        return;
    }
    if (append) {
        recstore_c& s = abk().store;
        // What is added to a handed-over book goes back to its owner as new cards.
        s.m_mergingHandOver = abk().handOverMode;
        struct Merging
        {
            recstore_c& store;
            ~Merging() { store.m_mergingHandOver = false; }
        } merging{s};
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("qla") || suffix == QLatin1String("sft") ||
            suffix == QLatin1String("ead")) {
            readOlderTextFile(path, suffix);
        } else if (QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) ==
                   0) {
            CsvMapping mapping;
            int skip = 0;
            if (!askCsvLayout(path, &mapping, &skip)) return;
            CsvFlags flags;
            flags.handOverMode = abk().handOverMode;
            if (ReadCsvFile(path, skip, -1, mapping, s, flags) < 0)
                FncMsgBox(flags.refusal.isEmpty() ? msg::kCsvReadFailed : flags.refusal,
                          vbExclamation, msg::kTitle);
            else
                s.m_modified = 1;
            if (flags.limitReached) FncMsgBox(msg::kMaxRecords, vbExclamation, msg::kTitle);
            if (!CsvReadNotice(flags).isEmpty())
                FncMsgBox(CsvReadNotice(flags), vbExclamation, msg::kTitle);
        } else if (s.LoadFile(path, true) != 0) {
            FncMsgBox(msg::kMergeOpenFailed, vbExclamation, msg::kTitle);
        }
        Refresh();
        return;
    }
    OpenFile(path);
}

void CAddressbookFrame::readOlderTextFile(const QString& path, const QString& suffix)
{
    // These files carry no classifications to decide by: only the side is asked.
    auto* dlg =
        common::WindowRegistry::CreateAs<COlderFileDlg>(QStringLiteral("COlderFileDlg"), this);
    if (!dlg) return;
    dlg->SetSideOnly(true);
    const bool ok = dlg->exec() == QDialog::Accepted;
    const bool office = dlg->choice().side == 1;
    delete dlg;
    if (!ok) return;
    OlderTextKind kind = suffix == QLatin1String("qla")   ? OlderTextKind::Qla
                         : suffix == QLatin1String("sft") ? OlderTextKind::Sft
                                                          : OlderTextKind::TextData;
    if (kind == OlderTextKind::TextData && !IsTextDataFile(path)) {
        FncMsgBox(msg::kEadNotConvertible, vbExclamation, msg::kTitle);
        return;
    }
    recstore_c& s = abk().store;
    CsvFlags flags;
    flags.handOverMode = abk().handOverMode;
    m_status->BeginProgress(msg::kReading);
    const int r =
        ReadCsvFile(path, OlderTextFormatCode(kind), -1, OlderTextMapping(kind, office), s, flags);
    m_status->EndProgress();
    if (r < 0)
        FncMsgBox(msg::kCsvReadFailed, vbExclamation, msg::kTitle);
    else
        s.m_modified = 1;
    if (flags.limitReached) FncMsgBox(msg::kMaxRecords, vbExclamation, msg::kTitle);
}

bool CAddressbookFrame::askCsvLayout(const QString& path, CsvMapping* mapping, int* skip)
{
    auto* dlg =
        common::WindowRegistry::CreateAs<CCsvMappingDlg>(QStringLiteral("CCsvMappingDlg"), this);
    if (!dlg) return false;
    const bool ok = dlg->SetFile(path) && dlg->exec() == QDialog::Accepted;
    *mapping = dlg->mapping();
    *skip = dlg->skip();
    delete dlg;
    return ok;
}

void CAddressbookFrame::OpenFile(const QString& path)
{
    if (path.isEmpty()) return;
    if (m_offering) {
        m_afterOffer << path;
        return;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("ead") && !IsDataFileName(path)) {
        FncMsgBox(msg::kNotDataFile.arg(path), vbExclamation, msg::kTitle);
        return;
    }
    // Only address books and CSV files replace the open book; the older kinds are added to it.
    if (suffix != QLatin1String("adb") && suffix != QLatin1String("csv")) {
        FncMsgBox(msg::kKindNotReadable, vbExclamation, msg::kTitle);
        return;
    }
    // A FIFO or a device is refused before the book is asked about or anything opens it.
    if (const QString refusal = NonRegularFileRefusal(path); !refusal.isEmpty()) {
        FncMsgBox(refusal, vbExclamation, msg::kTitle);
        return;
    }
    // A CSV that is no text is told in the reader's words before the open book is asked about.
    if (suffix == QLatin1String("csv")) {
        QStringList sample;
        QString refusal;
        if (!ReadCsvSample(path, 0, &sample, &refusal) && !refusal.isEmpty()) {
            FncMsgBox(refusal, vbExclamation, msg::kTitle);
            return;
        }
        // A hand-over file names, after its "#GENCSV100", the two places it goes back to.
        if (QByteArray first; platform::paths::readChosenFile(path, &first, 8191)) {
            if (const qsizetype end = first.indexOf('\n'); end >= 0) first.truncate(end);
            while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
            if (first.startsWith("#GENCSV") && (first.size() < 12 || first.at(10) != '/')) {
                FncMsgBox(msg::kBadHandOverHeader, vbExclamation, msg::kTitle);
                return;
            }
        }
    }
    if (!askToSave()) return;
    recstore_c& s = abk().store;
    abk().handOverMode = false;
    m_status->BeginProgress(msg::kReading);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int result;
    bool notMade = false;  // no new book could be made to read the file into
    if (suffix == QLatin1String("csv")) {
        // The first line, and a hand-over file's titles in the second.
        QByteArray bytes;
        platform::paths::readChosenFile(path, &bytes);
        const qsizetype firstEnd = bytes.indexOf('\n');
        const QByteArray first = firstEnd < 0 ? bytes : bytes.left(firstEnd + 1);
        CsvFlags flags;
        CsvMapping mapping;
        int skip = 2, mapped = 76;
        QByteArray titles;
        if (first.startsWith("#GENCSV")) {
            flags.handOverMode = true;
            abk().handOverMode = true;
            // Written back in the same form: the first line's two paths and the titles that
            // follow the columns (the suite's extraction conditions).
            const QString line = platform::text::decodeUtf8OrCp932(first).trimmed();
            abk().handOverFile = path;
            abk().handOverPaths[0] = line.section(QLatin1Char('/'), 1, 1);
            abk().handOverPaths[1] = line.section(QLatin1Char('/'), 2);
            if (firstEnd >= 0) {
                const qsizetype titlesEnd = bytes.indexOf('\n', firstEnd + 1);
                titles = bytes.mid(firstEnd + 1, titlesEnd < 0 ? -1 : titlesEnd - firstEnd);
            }
            // Each column holds the item its title names.
            mapping = HandOverMappingFromTitles(
                SplitCsvLine(platform::text::decodeUtf8OrCp932(titles).trimmed(), 256), &mapped);
        } else {
            // The user's column choice is asked without the wait cursor.
            QApplication::restoreOverrideCursor();
            const bool chosen = askCsvLayout(path, &mapping, &skip);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (!chosen) {
                QApplication::restoreOverrideCursor();
                m_status->EndProgress();
                return;
            }
            mapped = -1;
        }
        result = s.NewBook();
        notMade = result != 0;
        if (result == 0) {
            if (flags.handOverMode) {
                TakeHandOverTitles(
                    SplitCsvLine(platform::text::decodeUtf8OrCp932(titles).trimmed(), 256), s);
            }
            result = ReadCsvFile(path, skip, mapped, mapping, s, flags) < 0 ? -1 : 0;
            // Imported cards are a book not yet saved anywhere; the suite's hand-over is the
            // book as the other program keeps it, unchanged until the family changes it.
            s.m_modified = flags.handOverMode ? 0 : 1;
            if (flags.handOverMode) s.KeepAsSaved(true);
        }
        QApplication::restoreOverrideCursor();
        if (!flags.refusal.isEmpty()) {
            FncMsgBox(flags.refusal, vbExclamation, msg::kTitle);
            result = 0;  // told already; the empty book stays
        }
        if (flags.limitReached) FncMsgBox(msg::kMaxRecords, vbExclamation, msg::kTitle);
        if (!CsvReadNotice(flags).isEmpty())
            FncMsgBox(CsvReadNotice(flags), vbExclamation, msg::kTitle);
    } else {
        result = s.LoadFile(path, false);
        QApplication::restoreOverrideCursor();
        if (result == 0) {
            AddRecentFile(path);
            fillRecentFiles();
        }
    }
    m_status->EndProgress();
    if (result != 0) {
        FncMsgBox(notMade                                ? msg::kOpenBookNotMade
                  : result == recstore_c::kHeldElsewhere ? msg::kOpenElsewhere
                                                         : msg::kOpenFailed,
                  vbExclamation, msg::kTitle);
        if (m_link) m_link->Post(common::postcardlink::QLNCMD_ABORTED);
        // An empty book stands after a failed open; one that cannot be made either is told.
        if (!notMade && s.RecordCount() == 0 && !s.m_isNew && s.NewBook() != 0)
            FncMsgBox(msg::kOpenBookNotMade, vbExclamation, msg::kTitle);
    }
    if (m_link) m_link->Post(common::postcardlink::QLNCMD_OPENDONE);
    ShowNewBook();
}

bool CAddressbookFrame::SaveCommand(const QString& nameTitle)
{
    recstore_c& s = abk().store;
    // The handed-over book's own file is the hand-over file: saving in place writes it back.
    if (abk().handOverMode && !abk().handOverFile.isEmpty()) {
        if (!WriteBack()) return false;
        updateTitle();
        return true;
    }
    // A book of the previous version is written over only when the family says so; the file
    // then holds the book in this program's own form.
    bool olderInPlace = false;
    if (s.m_fromOlder && !s.m_path.isEmpty() && !s.m_isNew) {
        const int answer =
            FncMsgBox(msg::kOlderSaveQuestion, vbYesNoCancel | vbQuestion, msg::kTitle);
        if (answer == vbCancel) return false;
        if (answer != vbYes) return SaveAsCommand(false, nameTitle);
        olderInPlace = true;
    }
    if (olderInPlace) {
        s.m_modified = 1;
    } else if (s.m_path.isEmpty() || s.m_isNew || s.m_fromOlder ||
               QFileInfo(s.m_path).suffix().compare(QLatin1String("adb"), Qt::CaseInsensitive) != 0)
        return SaveAsCommand(false, nameTitle);
    if (!writeShowingProgress([&s] { return s.SaveBookAs(QString(), false); }, msg::kSaveError))
        return false;
    updateTitle();
    return true;
}

bool CAddressbookFrame::SaveAsCommand(bool selection, const QString& title)
{
    const std::vector<int> rows = selection ? list()->SelectedRows() : std::vector<int>();
    if (selection && rows.empty()) {
        FncMsgBox(msg::kSaveNoRows, vbExclamation, msg::kTitle);
        return false;
    }
    QString path = chooseFile(true, QStringLiteral("住所録 (*.adb);;CSVファイル(*.csv)"),
                              !title.isEmpty() ? title
                              : selection      ? msg::kSavePartTitle
                                               : msg::kSaveAsTitle,
                              QStringLiteral("新規"));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".adb");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("adb") && suffix != QLatin1String("csv")) {
        FncMsgBox(msg::kBadExtension, vbExclamation, msg::kTitle);
        return false;
    }
    recstore_c& s = abk().store;
    if (suffix == QLatin1String("csv")) {
        // A CSV copy: the open book keeps its own file, its title and the recent files.
        CsvFlags flags;
        return writeShowingProgress(
            [&] {
                return selection ? WriteSelectedCsv(s, rows, path, flags)
                                 : WriteAddressFileCsv(s, path, flags);
            },
            msg::kCsvWriteFailed);
    }
    if (!writeShowingProgress(
            [&] { return selection ? s.SaveSelection(path, rows) : s.SaveBookAs(path, false); },
            msg::kSaveError))
        return false;
    if (!selection) {
        abk().masterFile = path;
        AddRecentFile(path);
        fillRecentFiles();
    }
    updateTitle();
    return true;
}

bool CAddressbookFrame::writeShowingProgress(const std::function<int()>& write,
                                             const QString& failure)
{
    m_status->BeginProgress(msg::kSaving);
    const int r = write();
    m_status->EndProgress();
    if (r == 0) return true;
    FncMsgBox(failure, vbExclamation, msg::kTitle);
    return false;
}

void CAddressbookFrame::ExportCsvCommand()
{
    QString path = chooseFile(true, QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) return;
    CsvFlags flags;
    flags.replacementHonorific = abk().defaultHonorific;
    // The plain export has no "(既定値)": the user names the honorific written instead.
    if (auto* dlg = common::WindowRegistry::CreateAs<CHonorificDefaultDlg>(
            QStringLiteral("CHonorificDefaultDlg"), this)) {
        if (dlg->exec() == QDialog::Accepted) flags.replacementHonorific = dlg->honorific();
        delete dlg;
    }
    const std::vector<int> rows = list()->SelectedRows();
    const int r = rows.size() > 1 ? WriteSelectedCsv(abk().store, rows, path, flags)
                                  : WriteAddressFileCsv(abk().store, path, flags);
    if (r != 0)
        FncMsgBox(msg::kCsvWriteFailed, vbExclamation, msg::kTitle);
    else if (!CsvWriteNotice(flags).isEmpty())
        FncMsgBox(CsvWriteNotice(flags), vbInformation, msg::kTitle);
}

}  // namespace addressbook
