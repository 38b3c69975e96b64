/*
 * Holds the exercise table and turns it into the two tables of the template database Dnavi.mdb.
 * The kcal rows are not stored here: FncKcal10 works them out for every exercise, sex and weight
 * class while the template is being added, so a changed MET value carries through to them.
 */
#include "dailylog/data/DnaviRows.h"

#include <array>
#include <cmath>

#include "common/db/TemplateCatalog.h"

namespace dailylog::DnaviRows {
namespace {

// Rows stand in the order of their numbers, so index 0 is number 1. Too many rows do not compile,
// but a missing one would be filled with zeros and a null name.
const std::array<Exercise, kExercises> kTable = {{
    {1, 1, "ゆっくり散歩", 3.0},
    {1, 2, "普通の歩行", 3.5},
    {1, 3, "早歩き", 4.3},
    {1, 4, "階段を上る", 8.0},
    {1, 5, "階段を下りる", 3.5},
    {1, 6, "掃除機をかける", 3.3},
    {1, 7, "床のふき掃除", 3.5},
    {1, 8, "洗濯物を干す", 2.0},
    {1, 9, "料理", 2.5},
    {1, 10, "皿洗い", 1.8},
    {1, 11, "買い物", 2.3},
    {1, 12, "庭の草むしり", 3.5},
    {1, 13, "子どもと遊ぶ", 4.0},
    {1, 14, "犬の散歩", 3.0},
    {1, 15, "自転車（ふつう）", 4.0},
    {1, 16, "洗車", 3.5},
    {1, 17, "アイロンがけ", 1.8},
    {1, 18, "布団の上げ下ろし", 3.3},
    {1, 19, "風呂掃除", 3.5},
    {1, 20, "ストレッチ", 2.3},
    {1, 21, "ラジオ体操", 4.0},
    {1, 22, "雪かき", 6.0},
    {1, 23, "荷物を運ぶ", 5.0},
    {2, 24, "ジョギング", 7.0},
    {2, 25, "ランニング", 9.8},
    {2, 26, "水泳（クロール）", 8.3},
    {2, 27, "水泳（平泳ぎ）", 5.3},
    {2, 28, "水中ウォーキング", 4.5},
    {2, 29, "エアロビクス", 7.3},
    {2, 30, "サイクリング", 6.8},
    {2, 31, "テニス", 7.3},
    {2, 32, "卓球", 4.0},
    {2, 33, "バドミントン", 5.5},
    {2, 34, "ゴルフ", 4.8},
    {2, 35, "ボウリング", 3.8},
    {2, 36, "バレーボール", 4.0},
    {2, 37, "バスケットボール", 6.5},
    {2, 38, "サッカー", 7.0},
    {2, 39, "野球", 5.0},
    {2, 40, "スキー", 7.0},
    {2, 41, "スケート", 7.0},
    {2, 42, "なわとび", 11.8},
    {2, 43, "ハイキング", 6.0},
    {2, 44, "ヨガ", 2.5},
    {2, 45, "ダンス", 5.0},
    {2, 46, "筋力トレーニング", 3.5},
}};

const std::array<int16_t, 12> kClasses = {30, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};

}  // namespace

// at() throws for an index outside the table; a negative one becomes a huge size_t and throws too.
const Exercise& exercise(int index) { return kTable.at(size_t(index)); }

int32_t FncKcal10(double met, int16_t sex, int16_t weightClass)
{
    const double kg = weightClass == 30 ? 40.0 : double(weightClass);
    // For 3.0 MET and class 50, men get 3.0 x 50 / 6 x 1.05 = 26.25, so 26; women get 0.9 of it,
    // 23.625, so 24. A sex other than 1 counts as men.
    const double kcal = met * kg * (10.0 / 60.0) * 1.05 * (sex == 1 ? 0.9 : 1.0);
    return int32_t(std::floor(kcal + 0.5));
}

void addDnaviTemplate(common::TemplateCatalog& catalog)
{
    QStringList names;
    QStringList values;
    for (const Exercise& e : kTable) {
        names << QStringLiteral("%1,%2,'%3'").arg(e.type).arg(e.no).arg(QString::fromUtf8(e.name));
        // Two sexes and 12 classes give 24 rows for an exercise, 1104 in all, with the values in
        // the column order of the CREATE TABLE below.
        for (int16_t sex : {int16_t(1), int16_t(2)})
            for (int16_t w : kClasses)
                values << QStringLiteral("%1,%2,%3,%4,%5")
                              .arg(e.type)
                              .arg(e.no)
                              .arg(sex)
                              .arg(w)
                              .arg(FncKcal10(e.met, sex, w));
    }
    catalog.database(QStringLiteral("Def/Orbdef/"), QStringLiteral("Dnavi.mdb"))
        .addTable({QStringLiteral("D_消費カロリーマスタ"),
                   QStringLiteral("CREATE TABLE D_消費カロリーマスタ (Dtype SHORT, Dno SHORT, "
                                  "Dname TEXT(50))"),
                   names})
        .addTable({QStringLiteral("D_消費カロリー一覧"),
                   QStringLiteral("CREATE TABLE D_消費カロリー一覧 (Dtype SHORT, Dno SHORT, "
                                  "Dsex SHORT, Dweight SHORT, Dkcal LONG)"),
                   values});
}

}  // namespace dailylog::DnaviRows
