#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <cstdint>

#include "common/ui/basFrmDisp.h"

class QWidget;

namespace platform::flexgrid {
class FlexGrid;
}

// General routines every desktop application carries: file search, date conversions, folder
// deletion and creation, window positions, emulated modality, grid sums, the application's
// first initialisation, and the byte fields of the older versions' record files.
namespace common::basUniChgAnsi {

// Set once by SubAppInit: the install folder (ends with "/"), the owner-name field with which
// every older record file opens, and 15 / twips per pixel (1 at 96 dots per inch; the one
// scale factor that the skinned drawing reads too).
extern QString InstallFolder;
extern QByteArray BtrOwnerBuf;
using basFrmDisp::PixelScale;

// File attributes of the search.
constexpr int16_t kAttrHidden = 2;
constexpr int16_t kAttrDirectory = 16;

// The first name (without folder) that matches the pattern ("folder/*.*", "folder/x*.mdb";
// "*.*" matches every name), hidden files included, folders too when attributes hold 16; ""
// when none. Called with an empty pattern it continues the last search. Folder and names
// match in any letter case.
QString FncDir(const QString& pattern = QString(), int16_t attributes = 0);

// Conversions between a date value, three numbers and the yyyymmdd forms, by mode:
//  1 date (or day serial) → y, m, d (an empty or zero date gives 0, 0, 0)
//  2 yyyymmdd → y, m, d (digits zero-filled to eight; 0 gives 0, 0, 0)
//  3 y, m, d → date, rolling over
//  4 y, m, d → yyyymmdd text (0, 0, 0 gives the number 0)
//  5 date → yyyymmdd text
//  6 yyyymmdd → date (0 leaves the value as it is)
// Any other mode changes nothing.
void SubDateChg(int16_t mode, QVariant& value, int16_t& year, int16_t& month, int16_t& day);

// Deletes every file (hidden ones too, not sub-folders) of the folder; with mode 1 the folder
// itself afterwards. A "/" is added to the caller's folder when missing. Returns 0 on success,
// 1 when it stopped: a read-only file is reported by a message and stops the deletion; a file
// or folder that cannot be removed stops it silently. An empty, relative or root folder is
// refused (1) before anything is removed.
int16_t FncDelFolder(QString& folder, int16_t mode);

// Sum of count cells of the row from firstColumn, each cell's text rounded to a whole number;
// an empty or non-numeric cell counts 0. Held within 32 bits.
int32_t FncGridRowSum(const platform::flexgrid::FlexGrid& grid, int row, int firstColumn,
                      int count);

// First initialisation of the application, called once by its start routine: the globals
// above and the standard window sizes.
void SubAppInit();

// Creates every missing folder of an absolute path, matching existing levels in any letter
// case and giving new ones the spelling of the path; the path comes back as found on disk
// (a trailing "/" stays). A path that is not absolute gets the message to name a hard-disk
// folder; a folder that cannot be created is reported too. 0 on success, 1 otherwise.
int16_t FncMakePath(QString& path);

// The day, or the number of days of the month when the day is larger.
int16_t FncDayLimit(int16_t year, int16_t month, int16_t day);

// Places a window from "Top"/"Left" of the section, in twips. A saved top below the screens or
// left right of them takes its default; a place that then leaves the title bar off every screen
// takes both defaults. Failures are ignored.
void SubLoadFormTopLeft(QWidget* form, const QString& section, int32_t defaultTop,
                        int32_t defaultLeft, const QString& iniFile);
// The same, and for a resizable or frameless window its size from "Height"/"Width".
void SubLoadFormPos(QWidget* form, const QString& section, int32_t defaultTop, int32_t defaultLeft,
                    int32_t defaultHeight, int32_t defaultWidth, const QString& iniFile);
// Saves the window's position (and the size of a resizable or frameless window) in twips,
// after bringing a minimised or maximised window back to its normal state.
void SubSaveFormPos(QWidget* form, const QString& section, const QString& iniFile);

// Emulated modality over the application's windows (matched by object name). Disabling:
// every visible window other than the named one is disabled, the named one and every hidden
// one enabled. Enabling: every window other than the named one is enabled, the named one
// disabled.
void SubFormEnable(const QString& windowName, bool enable);

// Builds the file-name field of an older record file's open call: a file name that does not
// begin with the folder becomes the folder (with "/") followed by the trimmed name; then the
// name's CP932 bytes fill the field, blank-padded.
void FncSetFileBuf(QString& fileName, QString& folder, QByteArray& field);

// Little-endian values from the start of a byte field. A field too short for the value gives 0.
int16_t FncBufToInt(const QByteArray& field);
int32_t FncBufToLong(const QByteArray& field);
float FncBufToSingle(const QByteArray& field);
// The whole field as CP932 text, trimmed of blanks at both ends.
QString FncBufToStr(const QByteArray& field);
// Clears the field, writes the text's CP932 bytes up to limit (cutting inside a double-byte
// character if need be) and fills the rest up to limit with blanks. limit is held to the
// field's size.
void SubUniToAnsi(QByteArray& field, const QString& text, int limit);
// The owner-name field: the name's bytes in four bytes, then a 16-bit zero word.
QByteArray FncOwnerField(const QString& text);

// The owner name with which older record files open: the setting "OwnerName" of the suite's
// key, four ASCII letters, "lumo" when it is not set.
QString suiteOwnerName();

// The card windows' byte fields: the text's CP932 bytes in the first `length` bytes of the
// field (grown to it), blank-padded and cut when longer. Always 0.
int16_t SubStrToBuf(const QString& text, QByteArray& field, int length);
// The field's CP932 bytes as a trimmed text.
QString FncBufToText(const QByteArray& field);

}  // namespace common::basUniChgAnsi
