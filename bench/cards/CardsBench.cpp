// What showing a card costs the card services: a golf card (main row and five score lines) and
// a grades card (main row and 23 subject lines) read from real SQLCipher files and shown in a
// card window, and 1,000 rows appended to the list grid one by one as saves append them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardWindows.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/db/clsDBIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/jet/Jet.h"

namespace {

namespace cc = common::cards;

// A card window that shows what it is told: the balloon and one label per read value.
class BenchCardWindow : public QWidget, public cc::CardWindow
{
public:
    BenchCardWindow()
    {
        setObjectName(QStringLiteral("frmKiroku"));
        auto* layout = new QVBoxLayout(this);
        balloon = new QLabel(this);
        balloon->setObjectName(QStringLiteral("lblHukidasi"));
        layout->addWidget(balloon);
        for (int i = 0; i < 24; ++i) {
            values.push_back(new QLabel(this));
            layout->addWidget(values.back());
        }
        cc::cards().CardNotifier->Add(this);
        cc::cardForms().CardForm = this;
    }
    QString Keyget() const override { return objectName(); }
    bool CardNotify(int16_t shori, QString&) override
    {
        if (shori == 2) {
            for (size_t i = 0; i < values.size() && i < shown.size(); ++i)
                values[i]->setText(shown[i]);
            cc::basCard::SubSetHukidasi(cc::cardState().MemoText, this);
        }
        return true;
    }
    QLabel* balloon = nullptr;
    std::vector<QLabel*> values;
    QStringList shown;
};

class BenchListWindow : public QWidget, public cc::CardListWindow
{
public:
    BenchListWindow()
    {
        grid = new platform::flexgrid::FlexGrid(this);
        grid->setRows(1);
        grid->setCols(14);
        cc::cardForms().ListForm = this;
    }
    QString Keyget() const override { return QStringLiteral("frmList"); }
    void ListNotify(int16_t&, QString&) override {}
    void ListSelNotify(int16_t, int16_t, int32_t) override {}
    int16_t VisibleMode() const override { return 1; }
    platform::flexgrid::FlexGrid* listGrid() override { return grid; }
    void SetHighLight(int16_t) override {}
    void SubClearSearchKeys() override {}
    platform::flexgrid::FlexGrid* grid = nullptr;
};

// One kind's database: main table, its lines and the memo table, 50 cards.
struct KindFile
{
    QTemporaryDir dir;
    common::clsDBIO db;
    KindFile(const QString& file, const QString& main, const QString& lines, int lineCount)
    {
        platform::jet::Error error;
        platform::jet::Database::create(dir.path() + QStringLiteral("/") + file, &error);
        db.DbOpenWt(dir.path() + QStringLiteral("/"), file);
        db.DbExecute(
            QStringLiteral("CREATE TABLE %1 (RecSeqCd LONG, PersonNm TEXT(40), PlayDate LONG, "
                           "CourseNm TEXT(40), ScoreIn LONG, ScoreOut LONG)")
                .arg(main));
        db.DbExecute(
            QStringLiteral("CREATE TABLE %1 (RecSeqCd LONG, RecSeqCdSub LONG, Name TEXT(40), "
                           "Score LONG)")
                .arg(lines));
        db.DbExecute(QStringLiteral("CREATE TABLE メモ (RecSeqCd LONG, CardMemo MEMO)"));
        for (int code = 1; code <= 50; ++code) {
            db.DbExecute(
                QStringLiteral("INSERT INTO %1 VALUES(%2,'山田 太郎',20050412,'コース%2',45,48)")
                    .arg(main)
                    .arg(code));
            for (int sub = 1; sub <= lineCount; ++sub)
                db.DbExecute(QStringLiteral("INSERT INTO %1 VALUES(%2,%3,'科目%3',%4)")
                                 .arg(lines)
                                 .arg(code)
                                 .arg(sub)
                                 .arg(60 + sub));
            db.DbExecute(
                QStringLiteral("INSERT INTO メモ VALUES(%1,'晴れ。前半は調子がよかった。')")
                    .arg(code));
        }
    }
};

// The data layer's read of a card with its lines, as a stand-in of the kind's table module.
void wire(KindFile& file, BenchCardWindow& window, const QString& main, const QString& lines,
          int lineCount)
{
    cc::CardData& data = cc::cards().Data;
    data.ReadCard = [&file, &window, main, lines, lineCount](int16_t, int32_t code) {
        common::clsDBIO& db = file.db;
        const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + main,
                                    QStringLiteral("WHERE RecSeqCd = %1").arg(code));
        if (h <= 0) return false;
        window.shown.clear();
        window.shown << db.GetData(h, QStringLiteral("PersonNm"), QString()).toString()
                     << db.GetData(h, QStringLiteral("CourseNm"), QString()).toString();
        db.RcClose(h);
        for (int sub = 1; sub <= lineCount; ++sub) {
            const int16_t l = db.RcOpen(
                QStringLiteral("SELECT *"), QStringLiteral("FROM ") + lines,
                QStringLiteral("WHERE RecSeqCd = %1 AND RecSeqCdSub = %2").arg(code).arg(sub));
            if (l > 0) {
                window.shown << db.GetData(l, QStringLiteral("Name"), QString()).toString();
                db.RcClose(l);
            }
        }
        return true;
    };
    data.ReadMemoPhoto = [&file](int16_t, int32_t code, QString& memo, QString& photo) {
        const int16_t h = file.db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM メモ"),
                                         QStringLiteral("WHERE RecSeqCd = %1").arg(code));
        memo = h > 0 ? file.db.GetData(h, QStringLiteral("CardMemo"), QString()).toString()
                     : QString();
        if (h > 0) file.db.RcClose(h);
        photo.clear();
    };
}

void showCards(benchmark::State& state, int16_t kind, const QString& main, const QString& lines,
               int count)
{
    cc::resetCards();
    cc::resetCardForms();
    KindFile file(QStringLiteral("Kind.mdb"), main, lines, count);
    BenchCardWindow window;
    window.show();
    wire(file, window, main, lines, count);
    cc::cardState().CardType = kind;
    int32_t code = 0;
    for (auto _ : state) {
        code = code % 50 + 1;
        cc::basCard::SubCardDisp(code);
        QApplication::processEvents();
    }
    file.db.DbClose();
}

void BM_ShowGolfCard(benchmark::State& state)
{
    showCards(state, 401, QStringLiteral("ゴルフメイン"), QStringLiteral("ゴルフスコア"), 5);
}
BENCHMARK(BM_ShowGolfCard)->Unit(benchmark::kMicrosecond);

void BM_ShowGradesCard(benchmark::State& state)
{
    showCards(state, 404, QStringLiteral("成績メイン"), QStringLiteral("成績表"), 23);
}
BENCHMARK(BM_ShowGradesCard)->Unit(benchmark::kMicrosecond);

void BM_Add1000ListRows(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        cc::resetCards();
        cc::resetCardForms();
        auto list = std::make_unique<BenchListWindow>();
        cc::cardState().CardType = 301;
        cc::cards().Columns.ListColIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        cc::cards().Columns.ListColCount = 14;
        QVariantMap record{{"BookNm", QStringLiteral("吾輩は猫である")},
                           {"WriterNm", QStringLiteral("夏目漱石")},
                           {"GenreNm", QStringLiteral("小説")},
                           {"SaleDate", 19050101},
                           {"BuyDate", 20030503},
                           {"Price", 1500},
                           {"PlaceNm", QStringLiteral("本棚")}};
        cc::cards().Data.Field = [&record](int16_t, const QString& column) {
            return record.value(column);
        };
        state.ResumeTiming();
        for (int i = 1; i <= 1000; ++i) {
            cc::cardState().RecSeqCd = i;
            cc::basList::SubAddListRow();
        }
        benchmark::DoNotOptimize(list->grid->Rows());
    }
}
BENCHMARK(BM_Add1000ListRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
