#include "infopanel/modWeatherArea.h"

#include <QComboBox>
#include <array>

namespace infopanel::modWeatherArea {

namespace {
struct Prefecture
{
    const char* name;
    const char* areas;  // local areas, separated by '|', in the order of their numbers
};

// clang-format off
constexpr std::array<Prefecture, 47> kTable{{
    {"北海道", "宗谷地方|上川地方|留萌地方|石狩地方|空知地方|後志地方|網走・北見・紋別地方|根室地方|釧路地方|十勝地方|胆振地方|日高地方|渡島地方|檜山地方"},
    {"青森県", "津軽|下北|三八上北"},
    {"岩手県", "内陸|沿岸北部|沿岸南部"},
    {"宮城県", "東部|西部"},
    {"秋田県", "沿岸|内陸"},
    {"山形県", "村山|置賜|庄内|最上"},
    {"福島県", "中通り|浜通り|会津"},
    {"茨城県", "北部|南部"},
    {"栃木県", "南部|北部"},
    {"群馬県", "南部|北部"},
    {"埼玉県", "南部|北部|秩父地方"},
    {"千葉県", "北西部|北東部|南部"},
    {"東京都", "東京地方|伊豆諸島北部|伊豆諸島南部|小笠原諸島"},
    {"神奈川県", "東部|西部"},
    {"新潟県", "下越|中越|上越|佐渡"},
    {"富山県", "東部|西部"},
    {"石川県", "加賀|能登"},
    {"福井県", "嶺北|嶺南"},
    {"山梨県", "中・西部|東部・富士五湖"},
    {"長野県", "北部|中部|南部"},
    {"岐阜県", "美濃地方|飛騨地方"},
    {"静岡県", "中部|伊豆|東部|西部"},
    {"愛知県", "西部|東部"},
    {"三重県", "北中部|南部"},
    {"滋賀県", "南部|北部"},
    {"京都府", "南部|北部"},
    {"大阪府", "大阪府"},
    {"兵庫県", "南部|北部"},
    {"奈良県", "北部|南部"},
    {"和歌山県", "北部|南部"},
    {"鳥取県", "東部|中・西部"},
    {"島根県", "東部|西部|隠岐"},
    {"岡山県", "南部|北部"},
    {"広島県", "南部|北部"},
    {"山口県", "西部|中部|東部|北部"},
    {"徳島県", "北部|南部"},
    {"香川県", "香川県"},
    {"愛媛県", "中予|東予|南予"},
    {"高知県", "中部|東部|西部"},
    {"福岡県", "福岡地方|北九州地方|筑豊地方|筑後地方"},
    {"佐賀県", "南部|北部"},
    {"長崎県", "南部|北部|壱岐・対馬|五島"},
    {"熊本県", "熊本地方|阿蘇地方|天草・芦北地方|球磨地方"},
    {"大分県", "中部|北部|西部|南部"},
    {"宮崎県", "南部平野部|北部平野部|南部山沿い|北部山沿い"},
    {"鹿児島県", "薩摩地方|大隅地方|種子島・屋久島地方|奄美地方"},
    {"沖縄県", "本島中南部|本島北部|久米島|大東島地方|宮古島地方|石垣島地方|与那国島地方"},
}};
// clang-format on
}  // namespace

QStringList prefectureNames()
{
    QStringList names;
    for (const auto& p : kTable) names << QString::fromUtf8(p.name);
    return names;
}

QStringList localAreaNames(int prefecture)
{
    if (prefecture < 1 || prefecture > int(kTable.size())) return {};
    return QString::fromUtf8(kTable[size_t(prefecture - 1)].areas).split(u'|');
}

void FillAreaCombo(QComboBox* combo, int prefecture)
{
    if (!combo) return;
    combo->clear();
    combo->addItems(prefectureNames());
    combo->setCurrentIndex(prefecture >= 1 && prefecture <= int(kTable.size()) ? prefecture - 1
                                                                               : -1);
}

void FillSubAreaCombo(QComboBox* combo, int prefecture, int local)
{
    if (!combo) return;
    combo->clear();
    const QStringList areas = localAreaNames(prefecture);
    if (areas.isEmpty()) return;
    combo->addItems(areas);
    combo->setCurrentIndex(local >= 1 && local <= areas.size() ? local - 1 : 0);
}

int GetAreaCode(const QString& prefectureName)
{
    const int i = prefectureNames().indexOf(prefectureName);
    return i < 0 ? -2 : i + 1;
}

QString GetSubAreaCode(int prefecture, const QString& localName)
{
    if (localName.isEmpty()) return {};
    const int i = localAreaNames(prefecture).indexOf(localName);
    if (i < 0) return {};
    return QStringLiteral("%1%2")
        .arg(prefecture, 2, 10, QChar(u'0'))
        .arg(i + 1, 3, 10, QChar(u'0'));
}

bool isAreaCode(const QString& code)
{
    if (code.size() != 5) return false;
    for (QChar c : code)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString weather_area_name(const QString& code)
{
    if (!isAreaCode(code)) return {};
    const int prefecture = code.left(2).toInt();
    const QStringList areas = localAreaNames(prefecture);
    const int local = code.mid(2).toInt();
    if (local < 1 || local > areas.size()) return {};
    return prefectureNames().at(prefecture - 1) + areas.at(local - 1);
}

}  // namespace infopanel::modWeatherArea
