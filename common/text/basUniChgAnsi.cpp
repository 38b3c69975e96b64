#include "common/text/basUniChgAnsi.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

#include "common/text/NumberText.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/ui/basModalShow.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/DataRootTree.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/paths/DriveKind.h"
#include "platform/paths/Paths.h"
#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"
#include "platform/vb/Vb.h"

namespace common::basUniChgAnsi {

namespace vb = platform::vb;
namespace paths = platform::paths;

QString InstallFolder;
QByteArray BtrOwnerBuf;

namespace {

void showMessage(const QString& text) { basModalShow::FncMsgBox(text, basModalShow::vbOKOnly); }

struct DirSearch
{
    QStringList names;
    qsizetype next = 0;
};

DirSearch& lastSearch()
{
    static DirSearch search;
    return search;
}

// Names in the folder of the pattern that match its last level, in name order.
QStringList listNames(const QString& pattern, int16_t attributes)
{
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    QString folder = slash < 0 ? QStringLiteral(".") : pattern.left(slash + 1);
    QString name = slash < 0 ? pattern : pattern.mid(slash + 1);
    if (folder.isEmpty()) folder = QStringLiteral("/");
    if (name.isEmpty() || name == QLatin1String("*.*")) name = QStringLiteral("*");
    // Through the data root's rule: plain files (and real folders when asked), never a link,
    // a FIFO or a device, whatever its name.
    namespace dr = platform::dataroot;
    const QString resolved = paths::resolve(folder);
    QStringList names = dr::namesMatching(resolved, {name}, dr::Kind::File);
    if ((attributes & kAttrDirectory) != 0)
        names += dr::namesMatching(resolved, {name}, dr::Kind::Folder);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString zeroFilledDigits(const QVariant& value)
{
    QString digits = value.typeId() == QMetaType::QString
                         ? vb::Trim(value.toString())
                         : QString::number(static_cast<qlonglong>(vb::Val(value.toString())));
    while (digits.size() < 8) digits.prepend(QLatin1Char('0'));
    return digits;
}

QDate dateOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) return value.toDate();
    if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().date();
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
        value.typeId() == QMetaType::Double) {
        return vb::dateFromSerial(static_cast<int32_t>(vb::Int(value.toDouble())));  // a day serial
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = vb::Trim(value.toString());
        for (const auto* format : {"yyyy/M/d", "yyyy-M-d", "yyyy年M月d日"}) {
            const QDate date = QDate::fromString(text, QString::fromUtf8(format));
            if (date.isValid()) return date;
        }
    }
    return {};
}

bool isZeroDate(const QVariant& value)
{
    const QDate date = dateOf(value);
    return !date.isValid() || vb::serialFromDate(date) == 0;
}

}  // namespace

QString FncDir(const QString& pattern, int16_t attributes)
{
    DirSearch& search = lastSearch();
    if (!pattern.isEmpty()) {
        search.names = listNames(pattern, attributes | kAttrHidden);
        search.next = 0;
    }
    if (search.next >= search.names.size()) return QString();
    return search.names.at(search.next++);
}

void SubDateChg(int16_t mode, QVariant& value, int16_t& year, int16_t& month, int16_t& day)
{
    switch (mode) {
        case 1: {
            if (isZeroDate(value)) {
                year = month = day = 0;
                return;
            }
            const QDate date = dateOf(value);
            year = static_cast<int16_t>(date.year());
            month = static_cast<int16_t>(date.month());
            day = static_cast<int16_t>(date.day());
            return;
        }
        case 2: {
            if (vb::Val(value.toString()) == 0) {
                year = month = day = 0;
                return;
            }
            const QString digits = zeroFilledDigits(value);
            year = static_cast<int16_t>(vb::Val(digits.mid(0, 4)));
            month = static_cast<int16_t>(vb::Val(digits.mid(4, 2)));
            day = static_cast<int16_t>(vb::Val(digits.mid(6, 2)));
            return;
        }
        case 3:
            value = vb::DateSerial(year, month, day);
            return;
        case 4:
            if (year == 0 && month == 0 && day == 0) {
                value = 0;
                return;
            }
            value = QStringLiteral("%1%2%3")
                        .arg(year, 4, 10, QLatin1Char('0'))
                        .arg(month, 2, 10, QLatin1Char('0'))
                        .arg(day, 2, 10, QLatin1Char('0'));
            return;
        case 5: {
            const QDate date = dateOf(value);
            value = date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
            return;
        }
        case 6: {
            if (vb::Val(value.toString()) == 0) return;
            const QString digits = zeroFilledDigits(value);
            value = vb::DateSerial(static_cast<int>(vb::Val(digits.mid(0, 4))),
                                   static_cast<int>(vb::Val(digits.mid(4, 2))),
                                   static_cast<int>(vb::Val(digits.mid(6, 2))));
            return;
        }
        default:
            return;
    }
}

int16_t FncDelFolder(QString& folder, int16_t mode)
{
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    const QString trimmed = vb::Trim(folder);
    // A missing setting must never turn into "delete the files of the file-system root".
    if (!trimmed.startsWith(QLatin1Char('/')) || trimmed == QLatin1String("/")) return 1;
    const QString resolved = paths::resolve(trimmed);
    const QStringList names = listNames(trimmed + QStringLiteral("*.*"), kAttrHidden);
    // A link, a FIFO or a device among the files is kept as it is, and told.
    for (const platform::dataroot::Item& item : platform::dataroot::list(resolved))
        if (item.kind == platform::dataroot::Kind::Other)
            platform::dataroot::refuse(platform::paths::withSlash(resolved) + item.name);
    for (const QString& name : names) {
        const QFileInfo info(resolved + name);
        const bool hidden = name.startsWith(QLatin1Char('.'));
        // The owner's write bit, not the effective access: it is the file's own read-only mark.
        if (!info.permissions().testFlag(QFile::WriteOwner)) {
            // Read-only files are never removed; only a plainly read-only one is explained.
            if (!hidden) {
                showMessage(trimmed + name + QStringLiteral("\r\n\r\n") +
                            QStringLiteral("の属性が「読み取り専用」です。"));
            }
            return 1;
        }
        if (!platform::dataroot::removeFile(resolved + name)) return 1;
    }
    if (mode == 1 && !platform::dataroot::removeEmptyFolder(resolved)) return 1;
    return 0;
}

int32_t FncGridRowSum(const platform::flexgrid::FlexGrid& grid, int row, int firstColumn, int count)
{
    int64_t sum = 0;
    for (int column = firstColumn; column < firstColumn + count; ++column) {
        double value = 0;
        if (!readNumberText(grid.TextMatrix(row, column), value)) continue;
        sum +=
            static_cast<int64_t>(vb::Val(vb::Format(value, QStringLiteral("################0"))));
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

QString suiteOwnerName()
{
    QString name;
    platform::registry::getString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("OwnerName"), name);
    return name.isEmpty() ? QStringLiteral("lumo") : name;
}

void SubAppInit()
{
    InstallFolder = basRegist::FncGetPath();
    BtrOwnerBuf = FncOwnerField(suiteOwnerName());
    basFrmDisp::SubSetPixelScale();
    basFrmDisp::SubSetWindowSizes();
}

int16_t FncMakePath(QString& path)
{
    // A data folder lies on a disk of the machine: a network share or a disc is refused as a
    // path without a drive is.
    const auto kind =
        path.startsWith(QLatin1Char('/')) ? paths::driveKindOf(path) : paths::DriveKind::Network;
    if (kind != paths::DriveKind::Fixed && kind != paths::DriveKind::Removable) {
        showMessage(QStringLiteral("ハードディスクのドライブを指定してください。"));
        return 1;
    }
    // Through the layer: a link, a FIFO or a device where a level belongs is kept, and the
    // family is told what stands there rather than that the folder could not be made.
    if (!platform::dataroot::makeFolder(path)) {
        const QString refused = platform::dataroot::takeNotice();
        showMessage(refused.isEmpty()
                        ? QStringLiteral("フォルダを作成できませんでした。\r\n\r\n") + path
                        : refused);
        return 1;
    }
    path = paths::resolve(path);
    return 0;
}

int16_t FncDayLimit(int16_t year, int16_t month, int16_t day)
{
    const int last = vb::daysInMonth(year, month);
    return static_cast<int16_t>(day > last ? last : day);
}

namespace {

// Whether the window's size is the user's to choose (a sizable or frameless window), as
// opposed to a fixed-size dialog.
bool sizeIsSaved(const QWidget* form)
{
    if (form->windowFlags().testFlag(Qt::FramelessWindowHint)) return true;
    if (form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) return false;
    return form->minimumSize() != form->maximumSize();
}

}  // namespace

namespace {

// The saved place, or the default where it would hide the title bar; not yet kept inside the
// work area, which depends on the size the window opens at.
void placeFromIni(QWidget* form, const QString& section, int32_t defaultTop, int32_t defaultLeft,
                  const QString& iniFile)
{
    const int32_t top = basApi::FncGetIniInt(section, QStringLiteral("Top"), defaultTop, iniFile);
    const int32_t left =
        basApi::FncGetIniInt(section, QStringLiteral("Left"), defaultLeft, iniFile);
    // A place that would leave the title bar off every screen (negative places included) is
    // taken as missing: the family could neither see nor move the window.
    const QPoint saved(platform::ui::twipsToPixelsX(left), platform::ui::twipsToPixelsY(top));
    const QPoint fallback(platform::ui::twipsToPixelsX(defaultLeft),
                          platform::ui::twipsToPixelsY(defaultTop));
    form->move(platform::ui::placeOnScreen(saved, form->frameGeometry().width(), fallback));
}

}  // namespace

void SubLoadFormTopLeft(QWidget* form, const QString& section, int32_t defaultTop,
                        int32_t defaultLeft, const QString& iniFile)
{
    if (form == nullptr) return;
    placeFromIni(form, section, defaultTop, defaultLeft, iniFile);
    platform::ui::keepInWorkArea(form);
}

void SubLoadFormPos(QWidget* form, const QString& section, int32_t defaultTop, int32_t defaultLeft,
                    int32_t defaultHeight, int32_t defaultWidth, const QString& iniFile)
{
    if (form == nullptr) return;
    placeFromIni(form, section, defaultTop, defaultLeft, iniFile);
    if (sizeIsSaved(form)) {
        const int32_t height =
            basApi::FncGetIniInt(section, QStringLiteral("Height"), defaultHeight, iniFile);
        const int32_t width =
            basApi::FncGetIniInt(section, QStringLiteral("Width"), defaultWidth, iniFile);
        form->resize(platform::ui::twipsToPixelsX(width), platform::ui::twipsToPixelsY(height));
    }
    platform::ui::keepInWorkArea(form);
}

void SubSaveFormPos(QWidget* form, const QString& section, const QString& iniFile)
{
    if (form == nullptr) return;
    if (form->isMinimized() || form->isMaximized()) form->showNormal();
    QList<std::pair<QString, QString>> entries;
    const auto add = [&](const char* key, int32_t twips) {
        entries.append({QString::fromLatin1(key), QString::number(twips)});
    };
    add("Top", platform::ui::pixelsToTwipsY(form->y()));
    add("Left", platform::ui::pixelsToTwipsX(form->x()));
    if (sizeIsSaved(form)) {
        add("Height", platform::ui::pixelsToTwipsY(form->height()));
        add("Width", platform::ui::pixelsToTwipsX(form->width()));
    }
    // One replacement of the file for the whole position: each replacement is flushed to disk.
    platform::ini::writeStrings(iniFile, section, entries);
}

void SubFormEnable(const QString& windowName, bool enable)
{
    const auto windows = QApplication::topLevelWidgets();
    const auto isNamed = [&](const QWidget* window) {
        return window->objectName().compare(windowName, Qt::CaseInsensitive) == 0;
    };
    // A window that owns the named one stays enabled while the others are disabled: a disabled
    // owner disables its owned windows too, and the named window would take no input.
    const auto ownsNamed = [&](const QWidget* window) {
        for (const QWidget* other : windows) {
            if (other == window || !isNamed(other)) continue;
            // isAncestorOf stops at window borders; ownership crosses them.
            for (const QWidget* up = other->parentWidget(); up; up = up->parentWidget())
                if (up == window) return true;
        }
        return false;
    };
    for (QWidget* window : windows) {
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
        const bool named = isNamed(window);
        if (enable)
            window->setEnabled(!named);
        else
            window->setEnabled(named || !window->isVisible() || ownsNamed(window));
    }
}

void FncSetFileBuf(QString& fileName, QString& folder, QByteArray& field)
{
    if (!fileName.startsWith(folder)) {
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
        fileName = basApi::FncShortPath(folder) + vb::Trim(fileName);
    }
    SubUniToAnsi(field, fileName, static_cast<int>(field.size()));
}

namespace {

template <typename T>
T readLittleEndian(const QByteArray& field)
{
    if (field.size() < static_cast<qsizetype>(sizeof(T))) {
        qWarning("older record field of %lld bytes is too short for a %zu-byte value",
                 static_cast<long long>(field.size()), sizeof(T));
        return T{};
    }
    return qFromLittleEndian<T>(field.constData());
}

}  // namespace

int16_t FncBufToInt(const QByteArray& field) { return readLittleEndian<int16_t>(field); }

int32_t FncBufToLong(const QByteArray& field) { return readLittleEndian<int32_t>(field); }

float FncBufToSingle(const QByteArray& field)
{
    const uint32_t bits = readLittleEndian<uint32_t>(field);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString FncBufToStr(const QByteArray& field) { return vb::Trim(platform::text::fromCp932(field)); }

void SubUniToAnsi(QByteArray& field, const QString& text, int limit)
{
    field.fill('\0');
    const int end = std::clamp<int>(limit, 0, static_cast<int>(field.size()));
    const QByteArray bytes = platform::text::toCp932(text);
    const int copied = std::min<int>(end, static_cast<int>(bytes.size()));
    std::memcpy(field.data(), bytes.constData(), static_cast<size_t>(copied));
    for (int i = copied; i < end; ++i) field[i] = ' ';
}

QByteArray FncOwnerField(const QString& text)
{
    QByteArray name(4, '\0');
    SubUniToAnsi(name, text, static_cast<int>(text.size()));
    return name + QByteArray(2, '\0');
}

int16_t SubStrToBuf(const QString& text, QByteArray& field, int length)
{
    if (field.size() < length) field.resize(length);
    SubUniToAnsi(field, text, length);
    return 0;
}

QString FncBufToText(const QByteArray& field) { return FncBufToStr(field); }

}  // namespace common::basUniChgAnsi
