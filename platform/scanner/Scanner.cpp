/*
 * Lists scanners and reads pictures from them through a SANE library that is loaded at run time.
 * Both public calls open a Session, which pairs sane_init with sane_exit, and acquire then opens a
 * Handle inside it. The frames of a scan are first collected as raw bytes, one buffer per kind of
 * frame, and turned into an RGB32 image only after the last one has arrived. Every call into SANE
 * goes through the table from sane(), whose pointers may be used only when its ok flag is set.
 */
#include "platform/scanner/Scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>
#include <vector>

#include "platform/lazylib/LazyLibrary.h"

namespace platform::scanner {

namespace {

// SANE is opened when a picture is first asked for, not at every start of the card windows'
// programs.
struct SaneApi
{
    decltype(&::sane_init) init = nullptr;
    decltype(&::sane_exit) exit = nullptr;
    decltype(&::sane_get_devices) getDevices = nullptr;
    decltype(&::sane_open) open = nullptr;
    decltype(&::sane_close) close = nullptr;
    decltype(&::sane_cancel) cancel = nullptr;
    decltype(&::sane_start) start = nullptr;
    decltype(&::sane_get_parameters) getParameters = nullptr;
    decltype(&::sane_read) read = nullptr;
    decltype(&::sane_strstatus) strstatus = nullptr;
    bool ok = false;
    QString error;
};

// The table is filled once, on first use, and the outcome is kept for the life of the process:
// after a failed load later calls report the same error and do not try again.
const SaneApi& sane()
{
    static const SaneApi api = [] {
        static platform::lazylib::LazyLibrary library("libsane.so.1");
        SaneApi a;
        a.ok = library.resolve("sane_init", a.init) && library.resolve("sane_exit", a.exit) &&
               library.resolve("sane_get_devices", a.getDevices) &&
               library.resolve("sane_open", a.open) && library.resolve("sane_close", a.close) &&
               library.resolve("sane_cancel", a.cancel) && library.resolve("sane_start", a.start) &&
               library.resolve("sane_get_parameters", a.getParameters) &&
               library.resolve("sane_read", a.read) &&
               library.resolve("sane_strstatus", a.strstatus);
        if (!a.ok) a.error = library.error();
        return a;
    }();
    return api;
}

// Without the library there is no strstatus to call, so the loader's own error takes the place of
// the status text.
QString statusText(SANE_Status status)
{
    return sane().ok ? QString::fromLocal8Bit(sane().strstatus(status)) : sane().error;
}

// Initialises the library for the life of one call and leaves it again.
class Session
{
public:
    // If the library did not load, the I/O error set here keeps ok() false and keeps the
    // destructor from calling a null exit pointer.
    Session() { m_status = sane().ok ? sane().init(nullptr, nullptr) : SANE_STATUS_IO_ERROR; }
    ~Session()
    {
        if (m_status == SANE_STATUS_GOOD) sane().exit();
    }
    bool ok() const { return m_status == SANE_STATUS_GOOD; }
    SANE_Status status() const { return m_status; }

private:
    SANE_Status m_status;
};

// Owns one open device. It calls through the table without looking at its ok flag, so it may be
// made only inside a good Session, and it must be gone before that Session ends. Declaring it
// after the Session in acquire gives that order on every return path.
class Handle
{
public:
    explicit Handle(const QByteArray& name) { m_status = sane().open(name.constData(), &m_handle); }
    ~Handle()
    {
        if (m_status == SANE_STATUS_GOOD) {
            // SANE wants a cancel once the frames are read, and it also ends a scan that acquire
            // abandoned halfway. It has to come before close, which makes the handle invalid.
            sane().cancel(m_handle);
            sane().close(m_handle);
        }
    }
    bool ok() const { return m_status == SANE_STATUS_GOOD; }
    SANE_Status status() const { return m_status; }
    SANE_Handle get() const { return m_handle; }

private:
    SANE_Handle m_handle = nullptr;
    SANE_Status m_status;
};

// The caller chooses the kind because the status alone does not settle it: a failed open counts as
// NoDevice whatever SANE's code was.
ScanResult failure(SANE_Status status, Status kind)
{
    ScanResult result;
    result.status = kind;
    result.saneStatus = int(status);
    result.message = statusText(status);
    return result;
}

// Sorts the failures that come after the device is open, from starting, asking for parameters and
// reading.
Status kindOf(SANE_Status status)
{
    switch (status) {
        case SANE_STATUS_CANCELLED:
            return Status::Cancelled;
        case SANE_STATUS_INVAL:
        case SANE_STATUS_UNSUPPORTED:
            return Status::NoDevice;
        default:
            return Status::Failed;
    }
}

// SANE_TRUE limits the search to devices attached to this machine. The list belongs to the library
// and ends with a null pointer; the names are copied out because it does not outlive the session.
QStringList deviceNames(SANE_Status* status)
{
    const SANE_Device** list = nullptr;
    *status = sane().getDevices(&list, SANE_TRUE);
    QStringList names;
    if (*status != SANE_STATUS_GOOD || !list) return names;
    for (int i = 0; list[i]; ++i) names << QString::fromLocal8Bit(list[i]->name);
    return names;
}

// Reads the frame that has been started into bytes.
SANE_Status readFrame(SANE_Handle handle, std::vector<SANE_Byte>& data)
{
    SANE_Byte buffer[32768];
    for (;;) {
        SANE_Int length = 0;
        const SANE_Status status = sane().read(handle, buffer, sizeof buffer, &length);
        // End of file is the normal end of a frame, so it is reported as success. After any other
        // status data may hold part of a frame.
        if (status == SANE_STATUS_EOF) return SANE_STATUS_GOOD;
        if (status != SANE_STATUS_GOOD) return status;
        data.insert(data.end(), buffer, buffer + length);
    }
}

}  // namespace

// An empty list with error untouched means that no device was found. error is written only on
// failure, so a caller that reuses the string must clear it first.
QStringList devices(QString* error)
{
    Session session;
    if (!session.ok()) {
        if (error) *error = statusText(session.status());
        return {};
    }
    SANE_Status status = SANE_STATUS_GOOD;
    const QStringList names = deviceNames(&status);
    if (status != SANE_STATUS_GOOD && error) *error = statusText(status);
    return names;
}

ScanResult acquire(const QString& device)
{
    Session session;
    if (!session.ok()) return failure(session.status(), Status::Failed);
    QString name = device;
    if (name.isEmpty()) {
        SANE_Status status = SANE_STATUS_GOOD;
        const QStringList names = deviceNames(&status);
        if (names.isEmpty()) return failure(SANE_STATUS_INVAL, Status::NoDevice);
        name = names.first();
    }
    Handle handle(name.toLocal8Bit());
    if (!handle.ok()) return failure(handle.status(), Status::NoDevice);

    int width = 0, height = 0;
    std::vector<SANE_Byte> grey, red, green, blue, rgb;
    SANE_Parameters params{};
    bool lineArt = false;
    // One turn per frame: a grey or RGB scan takes one, a three-pass scanner one for each colour.
    // The parameters are asked for after start because SANE gives only estimates before it.
    for (;;) {
        SANE_Status status = sane().start(handle.get());
        if (status != SANE_STATUS_GOOD) return failure(status, kindOf(status));
        status = sane().getParameters(handle.get(), &params);
        if (status != SANE_STATUS_GOOD) return failure(status, kindOf(status));
        // Checked before any data is read: 16-bit samples and 1-bit colour are refused, 1-bit grey
        // is line art.
        if (params.depth != 8 && !(params.depth == 1 && params.format == SANE_FRAME_GRAY))
            return failure(SANE_STATUS_UNSUPPORTED, Status::Unsupported);
        std::vector<SANE_Byte>* target = nullptr;
        switch (params.format) {
            case SANE_FRAME_GRAY:
                target = &grey;
                lineArt = params.depth == 1;
                break;
            case SANE_FRAME_RGB:
                target = &rgb;
                break;
            case SANE_FRAME_RED:
                target = &red;
                break;
            case SANE_FRAME_GREEN:
                target = &green;
                break;
            case SANE_FRAME_BLUE:
                target = &blue;
                break;
            default:
                return failure(SANE_STATUS_UNSUPPORTED, Status::Unsupported);
        }
        status = readFrame(handle.get(), *target);
        if (status != SANE_STATUS_GOOD) return failure(status, kindOf(status));
        width = params.pixels_per_line;
        // SANE reports -1 lines when the length is not known beforehand. The height then follows
        // from the data: 2550 bytes at 100 per line give 25 lines, and the incomplete last one is
        // dropped.
        if (params.lines > 0)
            height = params.lines;
        else if (params.bytes_per_line > 0)
            height = int(target->size() / size_t(params.bytes_per_line));
        if (params.last_frame) break;
    }
    if (width <= 0 || height <= 0) return failure(SANE_STATUS_IO_ERROR, Status::Failed);

    // The stride of the last frame serves all colour planes. It may exceed the width's own bytes,
    // so rows are found by it and not by the width.
    const int bpl = params.bytes_per_line;
    QImage image(width, height, QImage::Format_RGB32);
    // A frame shorter than announced reads as zeros past its end, which gives black in grey and
    // colour pictures and white in line art.
    auto byteAt = [](const std::vector<SANE_Byte>& v, size_t i) {
        return i < v.size() ? v[i] : SANE_Byte(0);
    };
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t row = size_t(y) * size_t(bpl);
            if (!rgb.empty()) {
                // With 300 bytes per line, pixel x = 5 of row 2 starts at 600 + 15 = 615, and its
                // green and blue are at 616 and 617.
                const size_t i = row + size_t(x) * 3;
                line[x] = qRgb(byteAt(rgb, i), byteAt(rgb, i + 1), byteAt(rgb, i + 2));
            } else if (!red.empty() || !green.empty() || !blue.empty()) {
                const size_t i = row + size_t(x);
                line[x] = qRgb(byteAt(red, i), byteAt(green, i), byteAt(blue, i));
            } else if (lineArt) {
                const SANE_Byte b = byteAt(grey, row + size_t(x) / 8);
                // The leftmost pixel is the highest bit: x = 10 is in byte 1, bit 7 - 2 = 5. A set
                // bit means black, the reverse of 8-bit grey, where 0 is black.
                const bool black = (b >> (7 - x % 8)) & 1;
                line[x] = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            } else {
                const SANE_Byte g = byteAt(grey, row + size_t(x));
                line[x] = qRgb(g, g, g);
            }
        }
    }
    ScanResult result;
    result.status = Status::Good;
    result.image = image;
    return result;
}

}  // namespace platform::scanner
