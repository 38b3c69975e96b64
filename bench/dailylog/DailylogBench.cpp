// The daily log's take-over of ten years of older data (one calendar memo a day, one diary
// page a day, the daily body temperature of one family member: 3,653 days each), from files
// written once in the older page format, into a fresh data folder per iteration; and MainShow
// on the calendar tab up to the main window's first paint, each iteration ended again through
// FncEndCheck outside the measured time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <cstring>

#include "bench/WidgetBenchMain.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/frmNikki.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"

namespace {

namespace orc = platform::oldrecords;

// Composes fixed-length records byte by byte, writes them as old-format files once per process,
// and times the take-over, the main window and the diary on folders copied from one set of
// templates. The two diary benchmarks first run makeDiary, which saves ten years of pages before
// any timing starts. The state behind nikka() and its hooks is process-wide, so a benchmark cannot
// count on what an earlier one left there.
struct Record
{
    // Bytes that no field covers stay 0, not blank, such as bytes 9 and 10 of a calendar record.
    explicit Record(int n) : bytes(size_t(n), 0) {}
    // The width counts CP932 bytes, not characters: longer text is cut and shorter text padded
    // with blanks, so 山田太郎 in 20 bytes is 8 bytes of name and 12 blanks.
    Record& text(int at, int width, const QString& v)
    {
        const QByteArray b = platform::text::toCp932(v).left(width);
        for (int i = 0; i < width; ++i) bytes[size_t(at + i)] = i < b.size() ? uint8_t(b[i]) : ' ';
        return *this;
    }
    Record& raw(int at, const void* p, int n)
    {
        std::memcpy(bytes.data() + at, p, size_t(n));
        return *this;
    }
    std::vector<uint8_t> bytes;
};

// Each pair in key is the offset and width of one segment, and the segments together form a single
// key.
void write(const QString& path, int length, std::vector<std::pair<int, int>> key,
           const std::vector<Record>& records)
{
    orc::FileLayout layout;
    layout.pageSize = 4096;
    layout.recordLength = uint16_t(length);
    orc::KeyDefinition def;
    for (auto [offset, width] : key) {
        orc::KeySegment s;
        s.offset = uint16_t(offset);
        s.length = uint16_t(width);
        s.flags = orc::KeyDuplicates;
        def.segments.push_back(s);
    }
    layout.keys = {def, def};
    std::vector<orc::WriteSlot> slots;
    for (const Record& r : records) slots.push_back({r.bytes, false});
    orc::OldRecordFile::writeFile(path, layout, slots);
}

QString g_old;
QString g_templates;

// Both globals are filled in one go, so callers may test either for being empty. The folder is
// static because the paths must outlive this call.
void makeOldData()
{
    static QTemporaryDir dir;
    g_old = dir.path() + "/old/";
    g_templates = dir.path() + "/tpl/";
    QDir().mkpath(g_old);
    QString error;
    dailylog::NikkaTemplates::buildNikkaTemplates(g_templates, &error);
    std::vector<Record> cal, pages, temps;
    const QDate first(1995, 1, 1);
    // The end date is excluded: 1995-01-01 to 2004-12-31 is 3,650 days plus the leap days of 1996,
    // 2000 and 2004, which gives 3,653.
    for (QDate d = first; d < first.addYears(10); d = d.addDays(1)) {
        const QString ymd = d.toString("yyyyMMdd");
        cal.push_back(Record(320)
                          .text(0, 8, ymd)
                          .text(8, 1, "2")
                          .text(11, 300, "予定のメモ")
                          .text(311, 1, "0"));
        Record page(1010);
        page.text(0, 8, ymd).text(8, 2, "02");
        const QString t = QStringLiteral("今日の日記。") + ymd;
        // The text is stored as UTF-16 units from byte 10 on. Six characters and eight date digits
        // make 14 units, so bytes 10 to 37 are filled and the rest stays 0.
        for (int i = 0; i < t.size(); ++i) {
            const char16_t c = t[i].unicode();
            page.raw(10 + 2 * i, &c, 2);
        }
        pages.push_back(page);
        // One temperature record covers a month, so it is made on the first day only. Its 31
        // floats fill bytes 26 to 149, also in shorter months.
        if (d.day() == 1) {
            Record m(192);
            m.text(0, 20, "山田太郎").text(20, 4, d.toString("yyyy")).text(24, 2, d.toString("MM"));
            for (int day = 0; day < 31; ++day) {
                const float v = 36.0f + float(day % 10) / 10;
                m.raw(26 + 4 * day, &v, 4);
            }
            temps.push_back(m);
        }
    }
    write(g_old + "cal.dat", 320, {{0, 9}}, cal);
    write(g_old + "nikki.dat", 498, {{1, 6}},
          {Record(498).text(0, 1, "1").text(1, 6, "1").text(7, 20, "日記").text(27, 1, "0")});
    write(g_old + "nikki1.dat", 1010, {{0, 10}}, pages);
    write(g_old + "taion.dat", 192, {{0, 26}}, temps);
}

QString freshRoot(QTemporaryDir& dir)
{
    const QString root = dir.path() + "/";
    for (const QString& sub :
         {dailylog::NikkaTemplates::kOrbdef, dailylog::NikkaTemplates::kComdef}) {
        QDir().mkpath(root + sub);
        // The names are joined without a separator, so the two constants must end in a slash
        // themselves.
        for (const QString& f : QDir(g_templates + sub).entryList(QDir::Files))
            QFile::copy(g_templates + sub + f, root + sub + f);
    }
    QDir().mkpath(root + "orb");
    return root;
}

void BM_TakeOverTenYears(benchmark::State& state)
{
    if (g_old.isEmpty()) makeOldData();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString root = freshRoot(dir);
        // The reset comes first, as it would otherwise discard the paths set below.
        dailylog::resetNikka();
        dailylog::nikka().DataRoot = root;
        dailylog::nikka().OrbPath = "orb/";
        dailylog::nikka().ComPath = "com/";
        dailylog::nikkaHooks().familyRead = [](const QString&, QList<dailylog::KazokuMember>& m) {
            // The member carries the same name as the temperature records, and the return value is
            // the number of members.
            m = {{1, QStringLiteral("父"), QStringLiteral("山田太郎"), 1}};
            return int32_t(1);
        };
        state.ResumeTiming();
        const bool ok = dailylog::basDBCovOrb::FncCovOldNikka(g_old, 5, QString(), QString(), "0");
        if (!ok) state.SkipWithError("take-over failed");
    }
    state.counters["days"] = 3653;
}
BENCHMARK(BM_TakeOverTenYears)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MainShowToFirstPaint(benchmark::State& state)
{
    if (g_templates.isEmpty()) makeOldData();
    QTemporaryDir dir;
    const QString root = freshRoot(dir);
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    // Drops the familyRead stub that an earlier benchmark may have installed.
    dailylog::resetNikkaHooks();
    dailylog::SubRegisterProgramWindows();
    for (auto _ : state) {
        dailylog::clsNikka cls;
        cls.MainShow(QStringLiteral("1"));
        // repaint() paints at once instead of queueing a paint event, so the first paint falls
        // inside the measured time.
        if (cls.mainWindow()) cls.mainWindow()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        cls.FncEndCheck(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainShowToFirstPaint)->Unit(benchmark::kMillisecond);

// A diary of ten years, one page a day (3,653 pages in ten yearly files), written once.
QString g_diaryRoot;

// The caller owns dir and must keep it alive while the diary is in use, since g_diaryRoot points
// into it.
void makeDiary(QTemporaryDir& dir)
{
    if (g_templates.isEmpty()) makeOldData();
    g_diaryRoot = freshRoot(dir);
    dailylog::resetNikka();
    dailylog::nikka().DataRoot = g_diaryRoot;
    dailylog::nikka().OrbPath = "orb/";
    dailylog::nikka().ComPath = "com/";
    dailylog::nikkaHooks().familyRead = [](const QString&, QList<dailylog::KazokuMember>& m) {
        m = {{1, QStringLiteral("父")}};
        return int32_t(1);
    };
    namespace nn = dailylog::basNikkaNikki;
    nn::SubMakeNikkiList(1);
    const QDate first(1995, 1, 1);
    // The date is passed as days since 1899-12-30, so 1995-01-01 is 34700.
    nn::FncOpenNikki(1, 1, 1, int32_t(QDate(1899, 12, 30).daysTo(first)));
    const QString text = QString(200, QChar(0x65E5));
    for (QDate d = first; d < first.addYears(10); d = d.addDays(1)) {
        // The year is chosen before each save, which matters at New Year, when the pages move on
        // to the next yearly file.
        nn::FncChgNikkiYear(d.year());
        nn::FncSaveNikkiPage(d.year(), d.month(), d.day(), text, {});
    }
    nn::FncChgNikkiYear(2004);
    dailylog::basMDBIoOrb::FncDBClose(204);
}

void BM_DiaryOpenWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    makeDiary(dir);
    dailylog::SubRegisterProgramWindows();
    for (auto _ : state) {
        auto* w = new dailylog::diary::frmNikki;
        w->show();
        w->setDrawDate(int(QDate(1899, 12, 30).daysTo(QDate(2004, 6, 15))));
        w->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        w->close();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DiaryOpenWindow)->Unit(benchmark::kMillisecond);

// A day move saves the changed page and reads the next one with its calendar month.
void BM_DiaryDayMove(benchmark::State& state)
{
    QTemporaryDir dir;
    makeDiary(dir);
    dailylog::diary::frmNikki w;
    w.show();
    w.setDrawDate(int(QDate(1899, 12, 30).daysTo(QDate(2004, 6, 15))));
    // The sign flips after every move, so the window goes from 15 to 16 June and back within one
    // month.
    int step = 1;
    for (auto _ : state) {
        w.book().setText(QStringLiteral("書き直し") + QString::number(step));
        w.setDrawDate(w.DrawDate() + step);
        step = -step;
    }
    w.close();
}
BENCHMARK(BM_DiaryDayMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarksWithOwnSettings(argc, argv); }
