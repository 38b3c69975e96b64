// Laying out and drawing address sides of postcards, and reading and writing layout files.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/engine/CsvPerson.h"

using namespace postcardprint;

namespace {

// The rectangles are left, top, right and bottom in tenths of a millimetre. The address box, 700
// to 880 by 300 to 1300, is thus 18 mm wide and 100 mm high on a card of 100 × 148 mm.
void makeCard(CHeadDoc& doc)
{
    auto place = [&](uint16_t code, PRect r) {
        // The cast is unchecked, so place() may only be given codes whose object derives from
        // CPostObject.
        static_cast<CPostObject*>(doc.CreateObjectForCode(code))->SetPosition(r, &doc);
    };
    place(TypeCode::ZipCode7, {440, 120, 920, 200});
    place(TypeCode::Address, {700, 300, 880, 1300});
    place(TypeCode::NameRenmei, {330, 300, 630, 1300});
    place(TypeCode::MyZipCode7, {60, 1320, 300, 1380});
    place(TypeCode::MyAddress, {200, 900, 300, 1300});
    place(TypeCode::MyName, {80, 900, 180, 1300});
}

CsvPerson record(int i)
{
    CsvPerson r;
    // Gives seven digits with a hyphen after the third: i = 1 makes 1000037 and so 100-0037, i =
    // 99 makes 100-3663.
    r.fields[CsvPerson::Zip] = QByteArray::number(1000000 + i * 37).insert(3, '-');
    // The three numbers have cycles of 9, 40 and 7, which share no factor, so the hundred
    // addresses all differ. For i = 99 they are 1, 20 and 2.
    r.fields[CsvPerson::Address] = sjis(QStringLiteral("東京都千代田区丸の内%1丁目%2番%3号")
                                            .arg(i % 9 + 1)
                                            .arg(i % 40 + 1)
                                            .arg(i % 7 + 1));
    r.fields[CsvPerson::Name] = sjis(QStringLiteral("山田　太郎"));
    r.fields[CsvPerson::Honorific] = sjis(QStringLiteral("(既定値)"));
    // Two further names for the NameRenmei field, divided by a line feed.
    r.fields[CsvPerson::Renmei] = sjis(QStringLiteral("花子\n一郎"));
    return r;
}

// 100 address sides, one page each, into one PDF file.
void BM_HundredAddressSidesToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    // The application object is shared by the whole process, so it is reset before the sender is
    // filled in; a reset afterwards could undo that.
    CLane2App::instance().reset();
    auto& sender = CLane2App::instance().currentSender;
    sender[CMyAddress::Zip] = "100-0001";
    sender[CMyAddress::Address] = sjis(QStringLiteral("東京都千代田区千代田1-1"));
    sender[CMyAddress::Name] = sjis(QStringLiteral("鈴木　一郎"));
    CHeadDoc doc;
    makeCard(doc);
    std::vector<CsvPerson> records;
    for (int i = 0; i < 100; ++i) records.push_back(record(i));
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("cards.pdf")));
        // Has to agree with the 600 given to the DrawContext, or the fields would be scaled
        // wrongly on the page.
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QSizeF(100, 148), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Declared after the writer and therefore destroyed before it, which ends the painting and
        // completes the PDF within the timed iteration.
        QPainter painter(&writer);
        DrawContext dc(&painter, 600, 600, DeviceKind::Printer);
        for (size_t i = 0; i < records.size(); ++i) {
            // The writer begins with a page already open, so only the later records ask for one:
            // 100 records give 100 pages, not 101.
            if (i) writer.newPage();
            for (const auto& item : doc.items()) {
                // Fields of the addressee draw from the record, fields of the sender from the one
                // sender set above. An item of neither type is passed over.
                if (auto* field = dynamic_cast<CPostDataObject*>(item.get()))
                    field->DrawRecord(dc, nullptr, records[i], &doc);
                else if (auto* mine = dynamic_cast<CMyDataObject*>(item.get()))
                    mine->DrawSender(dc, nullptr, sender, &doc);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HundredAddressSidesToPdf)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadLayout(benchmark::State& state)
{
    CLane2App::instance().reset();
    CHeadDoc doc;
    makeCard(doc);
    for (auto _ : state) {
        const QByteArray bytes = doc.saveToBytes();
        // A fresh document for each load keeps objects from piling up between iterations; making
        // and destroying it is part of the time.
        CHeadDoc loaded;
        loaded.loadFromBytes(bytes);
        benchmark::DoNotOptimize(loaded.items().size());
    }
}
BENCHMARK(BM_SaveAndLoadLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application is constructed, since that is when Qt chooses its
    // platform plugin. With offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
