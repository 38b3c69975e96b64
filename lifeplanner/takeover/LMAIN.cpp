/*
 * Gives the take-over jobs record access to the older plan files through numbered slots, each with
 * its reader, open flag, last key and last record. A slot has to be opened before it is read or
 * written. The reading methods meet in read(), which keeps the record on success and passes
 * statuses that the operation does not accept to SubBtrErrEnd. That one shows the message and
 * either returns or closes the plan files and throws LifeJobStopped, so callers need no stop check
 * of their own. The functions at the end take fields out of raw record bytes, or put them in, by
 * offset.
 */
#include "lifeplanner/takeover/LMAIN.h"

#include <cstring>

#include "common/text/basUniChgAnsi.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/basLifeApi.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace lifeplanner::takeover {

namespace orec = platform::oldrecords;
namespace modal = common::basModalShow;

namespace {

// The operations read() tells apart; the header passes them as int because this enum is known here
// alone.
enum Op { GetFirstOp, GetNextOp, GetEqualOp, GetGeOp };

// The status itself is the index into the table. Statuses with no entry, such as 0, 5 or anything
// above 17, are shown by number: 5 gives "エラーコード=5".
QString statusText(int16_t status)
{
    static const char* const kTexts[] = {nullptr,
                                         "オペレーションが不正",
                                         "I/O  エラー",
                                         "未オープンエラー",
                                         "キーが見つからない",
                                         nullptr,
                                         "キー・ナンバーが不正",
                                         "キー・ナンバーが不一致",
                                         "ポジショニングが不正",
                                         "EOF エラー",
                                         "変更エラー",
                                         "ファイル名が不正",
                                         "ファイルが見つからない",
                                         "拡張エラー",
                                         "プリ・オープン・エラー",
                                         "プリ・イメージ・エラー",
                                         "拡張エラー",
                                         "クローズエラー"};
    if (status >= 1 && status <= 17 && kTexts[status]) return QString::fromUtf8(kTexts[status]);
    return QStringLiteral("エラーコード=") + QString::number(status);
}

// Statuses put down to the Windows setup: FncBtrErrMsg answers them with a message about the
// operating environment and ends the program's work.
bool environmentStatus(int16_t status)
{
    return status == 86 || (status >= 1001 && status <= 1016);
}

orec::KeySegment segment(uint16_t offset, uint16_t length, uint16_t flags)
{
    orec::KeySegment s;
    s.offset = offset;
    s.length = length;
    s.flags = flags;
    return s;
}

}  // namespace

QString FncBtrErrLine(int16_t status, const QString& label)
{
    const QString text = environmentStatus(status)
                             ? QStringLiteral("エラーコード=") + QString::number(status)
                             : statusText(status);
    return QStringLiteral("《") + text + QStringLiteral("》  ** ") + label + QStringLiteral(" **");
}

// The tests run from the special statuses to the general one. Status 5 goes on without a message,
// 18 leaves the choice to the user, the environment statuses and whatever remains show a message
// and stop.
int16_t FncBtrErrMsg(int16_t status, const QString& label)
{
    const QString app = life().AppName;
    const QString line = FncBtrErrLine(status, label);
    const int32_t sys = modal::vbSystemModal;
    if (status == 5) return 1;
    if (status == 18) {
        const int16_t answer =
            modal::FncMsgBox(QStringLiteral("ディスクが一杯のため、データ登録できません。\n"
                                            "不必要なファイルを削除してもう一度実行して下さい。\n"
                                            "「Lumora」をいったん終了しますか？"),
                             modal::vbYesNo | sys, app);
        // The question is whether to quit, so "No" means go on (1) and anything else means stop
        // (0).
        return answer == modal::vbNo ? 1 : 0;
    }
    if (environmentStatus(status)) {
        const QString environment = line + QStringLiteral("\n\nお使いのWindowsの動作環境が   「") +
                                    app +
                                    QStringLiteral(
                                        "」の\n動作環境に当てはまらない可能性があります。\n"
                                        "詳しくは マニュアルの　<エラー> を　ご覧下さい。\n\n「") +
                                    app + QStringLiteral("」を終了します。");
        if (status == 86) {
            // "NO" is also the default handed in for a missing entry, so the automatic setting is
            // offered when no options are set yet. With options present, after a "No" or after a
            // failed write, the plain environment message below follows.
            const QString options = platform::vb::Trim(basApi::FncGetWinIniStr(
                QStringLiteral("Btrieve"), QStringLiteral("OPTIONS"), QStringLiteral("NO"), 100));
            if (options == QStringLiteral("NO")) {
                const int16_t answer = modal::FncMsgBox(
                    line + QStringLiteral(
                               "\nお使いのWindowsの動作環境ではﾃﾞｰﾀﾌｧｲﾙの開いている数が多すぎます。"
                               "\n\n"
                               "起動中の「Lumora」のﾒﾆｭｰ(オーブ情報､家計簿､料理､ほしぞら帳）\n"
                               "のいずれかを終了するか、または、動作環境の設定を変更する必要があり"
                               "ます。\n"
                               "自動設定しますか？"),
                    modal::vbYesNo | modal::vbQuestion | sys, app);
                // The setting is written after a "Yes" alone, since && does not evaluate the write
                // otherwise.
                if (answer == modal::vbYes &&
                    basApi::FncWriteWinIni(
                        QStringLiteral("Btrieve"), QStringLiteral("OPTIONS"),
                        QStringLiteral("/m:32 /p:1024 /b:16 /f:50 /l:40 /n:12"))) {
                    modal::FncMsgBox(QStringLiteral("設定を終了しました。\n「") + app +
                                         QStringLiteral("」を終了します。\n"
                                                        "この設定を有効にするにはWindowsを再起動"
                                                        "してください。"),
                                     modal::vbExclamation | sys, app);
                    return 0;
                }
            }
        }
        modal::FncMsgBox(environment, modal::vbOKOnly | sys, app);
        return 0;
    }
    modal::FncMsgBox(QStringLiteral("システムエラーが発生しました。強制終了します。\n"
                                    "以下のメッセージをご確認の上、サポートセンターまで\n"
                                    "お問い合わせ下さい。\n\n") +
                         line + QStringLiteral("\n\n\n株式会社 Tessaly"),
                     modal::vbOKOnly | sys, app);
    return 0;
}

// What one slot keeps between calls. A read that fails leaves record as the preceding successful
// read filled it.
struct LMAIN::File
{
    orec::OldRecordFile reader;
    int16_t flag = 0;
    int key = 0;  // of the preceding read
    std::vector<uint8_t> record;
};

LMAIN::LMAIN()
{
    // The slot number is the index, so the array reaches up to Kojin (13); numbers without a slot
    // hold an unused File, which keeps the lookup in file() free of null checks.
    for (auto& f : m_files) f = std::make_unique<File>();
}

// Defined here because unique_ptr needs the complete File to destroy it, and the header merely
// declares that type.
LMAIN::~LMAIN() = default;

LMAIN::File& LMAIN::file(OldSlot slot) const { return *m_files[size_t(slot)]; }

int16_t LMAIN::flag(OldSlot slot) const { return file(slot).flag; }

// The reference shows the slot's buffer, which the next successful read of the same slot
// overwrites; copy it to keep it longer.
const std::vector<uint8_t>& LMAIN::record(OldSlot slot) const { return file(slot).record; }

// The length in bytes to which read() and Insert() bring a record and with which create() lays out
// a new file; 0 for a value outside the enum.
int LMAIN::recordLength(OldSlot slot)
{
    switch (slot) {
        case OldSlot::Kojin:
            return 63;
        case OldSlot::Chokin:
            return 110;
        case OldSlot::Koumoku:
            return 58;
        case OldSlot::Life2:
            return 910;
        case OldSlot::Money:
            return 192;
        case OldSlot::Planim:
            return 58;
        case OldSlot::Roon:
            return 256;
        case OldSlot::LifeSub:
            return 115;
        case OldSlot::Life:
            return 910;
    }
    return 0;
}

QString LMAIN::fileName(OldSlot slot)
{
    switch (slot) {
        case OldSlot::Kojin:
            return QStringLiteral("Kojin.dat");
        case OldSlot::Chokin:
            return QStringLiteral("chokin.dat");
        case OldSlot::Koumoku:
            return QStringLiteral("koumoku.dat");
        case OldSlot::Life2:
            return QStringLiteral("life2.dat");
        case OldSlot::Money:
            return QStringLiteral("money.dat");
        case OldSlot::Planim:
            return QStringLiteral("planim.dat");
        case OldSlot::Roon:
            return QStringLiteral("roon.dat");
        case OldSlot::LifeSub:
            return QStringLiteral("LifeSub.dat");
        case OldSlot::Life:
            return QStringLiteral("life.dat");
    }
    return QString();
}

// The name shown in error messages, which is not the file name for Kojin and Roon.
QString LMAIN::label(OldSlot slot)
{
    if (slot == OldSlot::Kojin) return QStringLiteral("Open  個人");
    if (slot == OldSlot::Roon) return QStringLiteral("Loan.dat");
    return fileName(slot);
}

// Opens a slot's file and sets its flag. A missing file is a normal outcome for most slots: they
// get flag 12 and later reads answer as if the file were empty.
int16_t LMAIN::Open(OldSlot slot)
{
    File& f = file(slot);
    // For Kojin a file found missing earlier also counts as done and gives 0, so callers look at
    // flag() to learn whether it can be read. The other slots with flag 12 are looked up again.
    if (f.flag == 1 || (slot == OldSlot::Kojin && f.flag == 12)) return Status = 0;
    const QString folder = slot == OldSlot::Kojin  ? KojinFolder
                           : slot == OldSlot::Life ? Ver3Folder
                                                   : LifeFolder;
    const QString path = platform::paths::withSlash(folder) + fileName(slot);
    // Insert() writes to these two, so they are opened as work copies; the rest are read only.
    const bool writable = slot == OldSlot::Life2 || slot == OldSlot::LifeSub;
    // An empty folder counts as a missing file, so no path is built from the bare name.
    if (folder.isEmpty() || !platform::paths::fileExists(path)) {
        Status = orec::FileNotFound;
    } else {
        Status = f.reader.open(platform::paths::resolve(path),
                               platform::text::toCp932(common::basUniChgAnsi::suiteOwnerName()),
                               writable ? orec::OldRecordFile::Access::WorkCopy
                                        : orec::OldRecordFile::Access::ReadOnly);
    }
    if (Status == 0) {
        f.flag = 1;
        return Status;
    }
    const bool reportsMissing = slot == OldSlot::Koumoku || slot == OldSlot::Planim;
    if (Status == orec::FileNotFound && !reportsMissing) {
        f.flag = 12;
        return Status;
    }
    const int16_t status = Status;
    // The flag is set first because the error path may leave by exception.
    if (Status == orec::FileNotFound) f.flag = 12;
    SubBtrErrEnd(status, label(slot));
    return status;
}

// Closes an open slot. A slot marked missing (12) just goes back to 0, so the next Open looks for
// the file again. When closing fails, the flag stays 1, except for Kojin, where it is cleared
// before the error is reported.
void LMAIN::Close(OldSlot slot)
{
    File& f = file(slot);
    if (f.flag == 1) {
        Status = f.reader.close();
        if (Status == 0 || slot == OldSlot::Kojin) f.flag = 0;
        if (Status != 0 && slot == OldSlot::Kojin)
            SubBtrErrEnd(Status, QStringLiteral("Close  個人"));
        return;
    }
    f.flag = 0;
}

// Does the work of the four reading methods: answers for missing and unopened files, builds the
// key value, calls the reader, keeps the record and sorts out the errors.
int16_t LMAIN::read(OldSlot slot, int op, int key, const QString& keyText)
{
    File& f = file(slot);
    if (f.flag == 12) {
        // A missing file behaves like an empty one, so loops over it end at once: first and next
        // give end of file, key searches give key not found, and an equal search in Kojin gives
        // end of file. This returns ahead of the error check.
        Status = (slot == OldSlot::Kojin && op == GetEqualOp) ? orec::EndOfFile
                 : (op == GetEqualOp || op == GetGeOp)        ? orec::KeyNotFound
                                                              : orec::EndOfFile;
        return Status;
    }
    if (f.flag != 1) return Status = orec::FileNotOpen;
    std::vector<uint8_t> value;
    if (op == GetEqualOp || op == GetGeOp) {
        const auto& keys = f.reader.layout().keys;
        // The key text is cut or blank-filled to the full key length: "12" for a key of 6 bytes
        // becomes "12" and four blanks. A key number the layout lacks gives an empty value.
        const int length = key >= 0 && size_t(key) < keys.size() ? keys[size_t(key)].length() : 0;
        const QByteArray bytes = platform::text::toCp932(keyText).left(length);
        value.assign(size_t(length), uint8_t(' '));
        std::memcpy(value.data(), bytes.constData(), size_t(bytes.size()));
    }
    // GetNext goes on along this key, so a search by key 1 is followed by records in the order of
    // key 1.
    if (op != GetNextOp) f.key = key;
    switch (op) {
        case GetFirstOp:
            Status = f.reader.getFirst(key);
            break;
        case GetNextOp:
            Status = f.reader.getNext(key);
            break;
        case GetEqualOp:
            Status = f.reader.getEqual(key, value);
            break;
        default:
            Status = f.reader.getGreaterOrEqual(key, value);
            break;
    }
    if (Status == 0) {
        f.record = f.reader.record();
        // Brought to the nominal length with zeros, so that field offsets within that length exist
        // even after a shorter record.
        f.record.resize(size_t(recordLength(slot)), 0);
    }
    // Which statuses an operation accepts; the others take the error path.
    const int16_t s = Status;
    // By the table above, 4 is key not found and 9 is end of file; where these are accepted they
    // just end a search. Combinations not listed here, such as any read of Money, return their
    // status without a message.
    const bool error =
        (slot == OldSlot::Kojin && op == GetEqualOp && s != 0 && s != 4 && s != 9) ||
        (slot == OldSlot::Life2 && op == GetEqualOp && s != 0 && s != 4) ||
        ((slot == OldSlot::Life2 || slot == OldSlot::LifeSub || slot == OldSlot::Life) &&
         op == GetGeOp && s != 0 && s != 4 && s != 9) ||
        (slot == OldSlot::Life && op == GetNextOp && s != 0 && s != 9);
    if (error)
        SubBtrErrEnd(s, slot == OldSlot::Kojin ? QStringLiteral("ReadEQ  個人") : label(slot));
    return s;
}

int16_t LMAIN::GetFirst(OldSlot slot) { return read(slot, GetFirstOp, 0, QString()); }

int16_t LMAIN::GetNext(OldSlot slot)
{
    // The next record in the order of the key of the preceding read.
    return read(slot, GetNextOp, file(slot).key, QString());
}

int16_t LMAIN::GetEqual(OldSlot slot, int key, const QString& keyText)
{
    return read(slot, GetEqualOp, key, keyText);
}

int16_t LMAIN::GetGreaterOrEqual(OldSlot slot, int key, const QString& keyText)
{
    return read(slot, GetGeOp, key, keyText);
}

// Makes a new "life2.dat" or "LifeSub.dat" in LifeFolder and leaves it open for writing, with its
// owner name set.
int16_t LMAIN::create(OldSlot slot)
{
    orec::FileLayout layout;
    layout.format = orec::PageFormat::Pre6;
    layout.pageSize = 1024;
    layout.recordLength = uint16_t(recordLength(slot));
    if (slot == OldSlot::Life2) {
        // Key 0 of life2 is 13 bytes: 6 for the plan, 1 for the row mark and 6 for the person
        // code, as in "000001A000000". Key 1 is the plan alone.
        layout.keys.push_back({{segment(0, 6, 18), segment(6, 1, 18), segment(7, 6, 2)}});
        layout.keys.push_back({{segment(0, 6, 3)}});
    } else {
        // Key 0 of LifeSub is the plan and the one-digit person number; key 1 is the plan alone.
        layout.keys.push_back({{segment(0, 7, 0)}});
        layout.keys.push_back({{segment(0, 6, 1)}});
    }
    ExistsFlag = 0;
    const QString path = platform::paths::withSlash(LifeFolder) + fileName(slot);
    Status = file(slot).reader.create(path, layout, true);
    if (Status == orec::FileExists) {
        // A file that is already there is told by ExistsFlag and the status, without a message.
        ExistsFlag = -1;
        return Status;
    }
    if (Status != 0) {
        SubBtrErrEnd(Status, slot == OldSlot::Life2 ? QStringLiteral("Create life")
                                                    : QStringLiteral("Create Lifesub"));
        return Status;
    }
    // Marked open before the owner is set, so that the error path closes the file if setOwner
    // fails.
    file(slot).flag = 1;
    Status = file(slot).reader.setOwner(
        platform::text::toCp932(common::basUniChgAnsi::suiteOwnerName()));
    if (Status != 0)
        SubBtrErrEnd(Status, slot == OldSlot::Life2 ? QStringLiteral("life2.dat  SetOwner")
                                                    : QStringLiteral("lifesub.dat  SetOwner"));
    return Status;
}

// Writes one record, brought to the slot's length. Open must have run before: its flag 12 is what
// makes this method create the file, while flag 0 gives FileNotOpen. The status of the insert goes
// back to the caller without the error path.
int16_t LMAIN::Insert(OldSlot slot, const std::vector<uint8_t>& record, int key)
{
    File& f = file(slot);
    if (f.flag == 12 && create(slot) != 0) return Status;
    if (f.flag != 1) return Status = orec::FileNotOpen;
    std::vector<uint8_t> buffer = record;
    buffer.resize(size_t(recordLength(slot)), 0);
    Status = f.reader.insert(buffer, key);
    return Status;
}

// With status 0 this is a plain closing of the plan files, which a rollback uses. Kojin is not in
// the list, so Close cannot come back into this method.
void LMAIN::SubBtrErrEnd(int16_t status, const QString& label)
{
    if (status != 0 && FncBtrErrMsg(status, label) == 1) return;
    for (OldSlot slot : {OldSlot::Life2, OldSlot::Money, OldSlot::Planim, OldSlot::Roon,
                         OldSlot::Chokin, OldSlot::Koumoku, OldSlot::LifeSub})
        if (file(slot).flag == 1) Close(slot);
    if (status != 0) throw LifeJobStopped{};
}

// Cuts a text field out of a record and trims it. A field that does not lie wholly inside the
// record gives an empty string, not a part: offset 885 with width 20 needs at least 905 bytes.
QString oldText(const std::vector<uint8_t>& r, int offset, int width)
{
    if (offset + width > int(r.size())) return QString();
    QByteArray bytes(reinterpret_cast<const char*>(r.data()) + offset, width);
    return platform::vb::Trim(platform::text::fromCp932(bytes));
}

// Reads two bytes, low byte first on a little-endian machine: E8 07 gives 2024. memcpy is needed
// as fields may stand at odd offsets, such as 27. A field past the end gives 0.
int16_t oldInt(const std::vector<uint8_t>& r, int offset)
{
    int16_t v = 0;
    if (offset + 2 <= int(r.size())) std::memcpy(&v, r.data() + offset, 2);
    return v;
}

int32_t oldLong(const std::vector<uint8_t>& r, int offset)
{
    int32_t v = 0;
    if (offset + 4 <= int(r.size())) std::memcpy(&v, r.data() + offset, 4);
    return v;
}

float oldSingle(const std::vector<uint8_t>& r, int offset)
{
    float v = 0;
    if (offset + 4 <= int(r.size())) std::memcpy(&v, r.data() + offset, 4);
    return v;
}

// Writes a text of exactly width bytes, lengthening the record with zeros when it is too short. An
// empty value fills the field with blanks.
void putText(std::vector<uint8_t>& r, int offset, int width, const QString& value)
{
    if (int(r.size()) < offset + width) r.resize(size_t(offset + width), 0);
    const QByteArray b = platform::text::toCp932(value).left(width);
    for (int i = 0; i < width; ++i) r[size_t(offset + i)] = i < b.size() ? uint8_t(b[i]) : ' ';
}

// Like the other number writers, lengthens a short record with zeros first, so the copy stays
// inside the buffer.
void putInt(std::vector<uint8_t>& r, int offset, int16_t value)
{
    if (int(r.size()) < offset + 2) r.resize(size_t(offset + 2), 0);
    std::memcpy(r.data() + offset, &value, 2);
}

void putLong(std::vector<uint8_t>& r, int offset, int32_t value)
{
    if (int(r.size()) < offset + 4) r.resize(size_t(offset + 4), 0);
    std::memcpy(r.data() + offset, &value, 4);
}

void putSingle(std::vector<uint8_t>& r, int offset, float value)
{
    if (int(r.size()) < offset + 4) r.resize(size_t(offset + 4), 0);
    std::memcpy(r.data() + offset, &value, 4);
}

}  // namespace lifeplanner::takeover
