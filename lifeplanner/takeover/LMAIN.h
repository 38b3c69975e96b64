#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The older life-plan data files, read (and, for the upgrade of the oldest plan format,
// written) through the suite's older-record reader: one slot per file with its open flag
// (0 closed, 1 open, 12 not there when opened), the status of the last operation, and the
// error path of the older versions: a status an operation does not accept is reported by
// FncBtrErrMsg and, unless the answer is to go on, closes the plan files and stops the job.
namespace lifeplanner::takeover {

// Raised by the error path; the take-over and the restore catch it and roll back.
struct LifeJobStopped
{
};

enum class OldSlot : int16_t {
    Life2 = 1,
    Money = 2,
    Planim = 3,
    Roon = 4,
    Chokin = 5,
    Koumoku = 6,
    LifeSub = 8,
    Life = 9,
    Kojin = 13,  // the person file has a flag of its own
};

// 1 go on, 0 stop; the messages are shown here.
int16_t FncBtrErrMsg(int16_t status, const QString& label);
// The status text and label as the messages show them: "《…》  ** label **".
QString FncBtrErrLine(int16_t status, const QString& label);

class LMAIN
{
public:
    LMAIN();
    ~LMAIN();
    LMAIN(const LMAIN&) = delete;
    LMAIN& operator=(const LMAIN&) = delete;

    // The folder of the plan files and the one "Kojin.dat" is opened from.
    QString LifeFolder;
    QString KojinFolder;
    // Where "life.dat" of the oldest format is opened from.
    QString Ver3Folder;

    int16_t Status = 0;
    int16_t ExistsFlag = 0;
    int16_t flag(OldSlot slot) const;

    int16_t Open(OldSlot slot);
    void Close(OldSlot slot);
    int16_t GetFirst(OldSlot slot);
    int16_t GetNext(OldSlot slot);
    int16_t GetEqual(OldSlot slot, int key, const QString& keyText);
    int16_t GetGreaterOrEqual(OldSlot slot, int key, const QString& keyText);
    // "life2.dat" and "LifeSub.dat": creates the file first when it was not there.
    int16_t Insert(OldSlot slot, const std::vector<uint8_t>& record, int key);
    const std::vector<uint8_t>& record(OldSlot slot) const;

    // The error end: with a status other than 0 asks FncBtrErrMsg and returns when it answers
    // 1; otherwise (and always with status 0) closes the plan files in the older order and,
    // unless called with status 0, stops the job with LifeJobStopped.
    void SubBtrErrEnd(int16_t status, const QString& label);

    static int recordLength(OldSlot slot);
    static QString fileName(OldSlot slot);
    static QString label(OldSlot slot);

private:
    struct File;
    File& file(OldSlot slot) const;
    int16_t read(OldSlot slot, int op, int key, const QString& keyText);
    int16_t create(OldSlot slot);
    std::array<std::unique_ptr<File>, 14> m_files;
};

// Fields of an older record: texts are CP932, cut or blank-filled to their width; numbers are
// little-endian.
QString oldText(const std::vector<uint8_t>& r, int offset, int width);
int16_t oldInt(const std::vector<uint8_t>& r, int offset);
int32_t oldLong(const std::vector<uint8_t>& r, int offset);
float oldSingle(const std::vector<uint8_t>& r, int offset);
void putText(std::vector<uint8_t>& r, int offset, int width, const QString& value);
void putInt(std::vector<uint8_t>& r, int offset, int16_t value);
void putLong(std::vector<uint8_t>& r, int offset, int32_t value);
void putSingle(std::vector<uint8_t>& r, int offset, float value);

}  // namespace lifeplanner::takeover
