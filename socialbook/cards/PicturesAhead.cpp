/*
 * Keeps two maps of shared futures, used from the main thread: pictures drawn, by name, and
 * picture files read ahead, by path. Pool threads fill the futures and do not touch the maps, so
 * the maps need no lock. FncPicture waits on a drawn entry or makes one in place and keeps it;
 * FncTakeRead removes its entry as it hands the picture out. SubForget empties both maps.
 */
#include "socialbook/cards/PicturesAhead.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <future>
#include <map>
#include <memory>

#include "platform/ui/Preload.h"

namespace socialbook::PicturesAhead {
namespace {

struct Drawn
{
    // The application's font when the drawing began.
    QFont font;
    std::shared_future<QImage> image;
};

std::map<QString, Drawn>& drawn()
{
    static std::map<QString, Drawn> all;
    return all;
}

// The entry for the name, when there is one drawn in the present application font.
const Drawn* current(const QString& name)
{
    auto it = drawn().find(name);
    if (it == drawn().end()) return nullptr;
    if (it->second.font != QGuiApplication::font()) {
        // The drawing job owns its promise, so an entry may go while its picture is still being
        // made. A pointer handed out by current() lasts only until its entry is erased.
        drawn().erase(it);
        return nullptr;
    }
    return &it->second;
}

// A picture file being read ahead: the file as it stood when the reading began, and the reading.
struct Read
{
    qint64 size = 0;
    QDateTime modified;
    std::shared_future<QImage> image;
};

std::map<QString, Read>& reads()
{
    static std::map<QString, Read> all;
    return all;
}

}  // namespace

void SubForget()
{
    // Dropping a future made from a promise does not wait for its job, so the waits come first.
    for (auto& [name, d] : drawn()) d.image.wait();
    drawn().clear();
    for (auto& [file, r] : reads()) r.image.wait();
    reads().clear();
}

void SubReadAhead(const QString& file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile() || reads().count(file)) return;
    // Size and time are taken before the reading starts, so a file changed while it is read no
    // longer matches in FncTakeRead.
    reads()[file] = Read{info.size(), info.lastModified(), platform::ui::onPool([file] {
                             QImage image;
                             QImageReader(file).read(&image);
                             return image;
                         })};
}

QImage FncTakeRead(const QString& file)
{
    auto it = reads().find(file);
    if (it == reads().end()) return QImage();
    const Read read = std::move(it->second);
    reads().erase(it);
    QImage image = read.image.get();
    const QFileInfo info(file);
    if (info.size() != read.size || info.lastModified() != read.modified) return QImage();
    return image;
}

QImage FncCanvas(const QSize& size)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void SubDrawAhead(std::vector<Ahead> pictures)
{
    struct Job
    {
        std::function<QImage()> draw;
        std::promise<QImage> image;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    const QFont font = QGuiApplication::font();
    for (Ahead& a : pictures) {
        if (current(a.name)) continue;
        Job& job = jobs->emplace_back(Job{std::move(a.draw), {}});
        // The entry goes in before the job starts: FncPicture can wait on it at once, and the same
        // name later in the list is skipped.
        drawn()[a.name] = Drawn{font, job.image.get_future().share()};
    }
    if (jobs->empty()) return;
    platform::ui::onPool([jobs] {
        for (Job& job : *jobs) job.image.set_value(job.draw());
        return true;
    });
}

QImage FncPicture(const QString& name, const std::function<QImage()>& draw)
{
    if (const Drawn* d = current(name)) return d->image.get();
    QImage image = draw();
    std::promise<QImage> made;
    made.set_value(image);
    drawn()[name] = Drawn{QGuiApplication::font(), made.get_future().share()};
    return image;
}

QPixmap FncPixmap(const Ahead& picture)
{
    return QPixmap::fromImage(FncPicture(picture.name, picture.draw), Qt::NoOpaqueDetection);
}

}  // namespace socialbook::PicturesAhead
