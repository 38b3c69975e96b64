/*
 * Supplies six pages of table-setting advice and creates the picture files they name. Each page
 * holds a title, two picture file names, a portrait flag and a text joined from single lines.
 * writeAdvicePictures walks the same table, so the files it saves carry the names the pages refer
 * to.
 */
#include "recipebook/advice/AdviceTexts.h"

#include <QStringList>

#include "recipebook/collections/CollectionPictures.h"

namespace recipebook::advice {
namespace {

// Joins UTF-8 literals with CR LF between the lines and none after the last.
QString lines(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* l : list) out << QString::fromUtf8(l);
    return out.join(QStringLiteral("\r\n"));
}

}  // namespace

const std::array<AdvicePage, 6>& advicePages()
{
    // Built on the first call and kept, so the returned reference stays valid. The order of the
    // pages also decides the seeds of their pictures in writeAdvicePictures.
    static const std::array<AdvicePage, 6> pages = {{
        {QStringLiteral("飯茶碗でディナー"), QStringLiteral("TB飯茶碗.jpg"), false,
         QStringLiteral("TB飯茶碗1.jpg"),
         lines({"いつもの飯茶碗に、スープやサラダを少しずつ盛ってみましょう。",
                "同じ器をそろえて並べるだけで、洋風の夕食もすっきりまとまります。",
                "ランチョンマットを一枚敷くと、器の色がいっそう引き立ちます。"})},
        {QStringLiteral("和食器でイタリアン"), QStringLiteral("TB和ｲﾀﾘｱﾝ.jpg"), true,
         QStringLiteral("TB和ｲﾀﾘｱﾝ1.jpg"),
         lines({"パスタは深めの鉢に、前菜は小皿に取り分けて並べます。",
                "木の箸置きをフォーク置きにすると、和と洋がほどよくなじみます。"})},
        {QStringLiteral("ベランダスペース編"), QStringLiteral("TBﾍﾞﾗﾝﾀﾞｽﾍﾟｰｽ.jpg"), false,
         QStringLiteral("TBﾍﾞﾗﾝﾀﾞ1.jpg"),
         lines({"★ブルーブルーパーティ★",
                "青い器と白い布でまとめた、夏の夕暮れの小さなパーティです。",
                "広くない場所でも、色をしぼると落ち着いた席になります。", "＜ベランダスペース編＞",
                "ベランダでは、次のことに気をつけて準備しましょう。",
                "●テーブルは壁ぎわに寄せ、通り道を広くとります。",
                "　足もとには滑りにくいマットを敷いておくと安心です。",
                "●風で飛ばないよう、紙ナプキンにはグラスを重ねます。",
                "●明かりはランタンなど、まぶしくないものを選びます。",
                "●虫よけの鉢植えを手すりのそばに置きます。"})},
        {QStringLiteral("庭スペース編"), QStringLiteral("TB庭ｽﾍﾟｰｽ.jpg"), false,
         QStringLiteral("TB庭ｽﾍﾟｰｽ1.jpg"),
         lines({"＜庭スペース編＞", "●日よけのパラソルの下に、料理を並べる台を別に用意します。",
                "●取り皿とコップは人数より多めに重ねておきます。"})},
        {QStringLiteral("リビング編"), QStringLiteral("TBﾘﾋﾞﾝｸﾞ.jpg"), false,
         QStringLiteral("TBﾘﾋﾞﾝｸﾞ1.jpg"),
         lines({"＜リビング編＞",
                "低いテーブルには大皿を中央に置き、それぞれが手を伸ばせるようにしましょう。"})},
        {QStringLiteral("和室編"), QStringLiteral("TB和室.jpg"), false,
         QStringLiteral("TB和室1.jpg"),
         lines({"＜和室編＞", "座卓には折敷を一人ずつ置くと、席がはっきりします。",
                "季節の花を一輪、床の間か座卓の端に添えてみましょう。"})},
    }};
    return pages;
}

// The file names are appended directly to folder, so it must end with a separator. The first save
// that fails ends the run with false, and the pictures already written stay.
bool writeAdvicePictures(const QString& folder)
{
    // Each page uses two seeds, the photo first: page 0 takes 10 and 11, page 5 takes 20 and 21.
    // Inserting a page shifts the seeds of those after it.
    int seed = 10;
    for (const AdvicePage& p : advicePages()) {
        const QSize photo = p.portrait ? QSize(300, 400) : QSize(580, 386);
        if (!collections::pictures::dishPhoto(seed++, photo).save(folder + p.photo, "JPG"))
            return false;
        if (!collections::pictures::dishPhoto(seed++, QSize(320, 152))
                 .save(folder + p.subPicture, "JPG"))
            return false;
    }
    return true;
}

}  // namespace recipebook::advice
