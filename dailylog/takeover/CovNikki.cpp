#include <QDate>
#include <QSet>
#include <QVariant>

#include "common/text/basMojiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBFamily.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBNikki.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "dailylog/takeover/basDBCovOrb.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace dailylog::basDBCovOrb {
namespace {

using namespace basDBCovNikka;

struct WorkEntry
{
    int32_t NikkiSeqCd = 0;
    uint8_t KazokuFlg = 0;
    int32_t NikkiCd = 0;
    int16_t OldCode = 0;
};

// The page text: UTF-16LE characters of the 1000-byte field, up to the first NUL; a text cut
// at a NUL passes through CP932 as the older version kept it.
QString pageText()
{
    const QByteArray f = field(0, 10, 1000);
    QString t;
    bool nul = false;
    for (int i = 0; i + 1 < f.size(); i += 2) {
        const char16_t c = char16_t(uint8_t(f[i]) | (uint8_t(f[i + 1]) << 8));
        if (c == 0) {
            nul = true;
            break;
        }
        t.append(QChar(c));
    }
    if (nul) t = common::basMojiOld::FncCutNullB(t + QChar(0));
    return t;
}

QString dateKey(int32_t ymd, int line)
{
    return QStringLiteral("%1%2")
        .arg(ymd, 8, 10, QLatin1Char('0'))
        .arg(line, 2, 10, QLatin1Char('0'));
}

bool convertPages(const QString& folder, const WorkEntry& e)
{
    NikkaState& s = nikka();
    BtrRecKind() = 4;
    const int16_t open =
        FncBtrOpen(folder, QStringLiteral("nikki") + QString::number(e.OldCode), 0);
    if (open != 0 && open != 12) return false;
    s.NikkiFolder = basMDBFamily::FncNikkiFolder(e.KazokuFlg, e.NikkiCd);
    QString dir = s.DataFolder() + s.NikkiFolder;
    // Below the data root through the layer: a link or FIFO where the folder belongs is
    // refused, never followed.
    if (!platform::dataroot::makeFolder(dir)) return false;
    if (common::basUniChgAnsi::FncDelFolder(dir, 0) == 1) return false;
    int16_t openYear = 0;
    KeyNumber() = 1;
    slot(0).keyText = QStringLiteral("0000000000");
    int16_t st = FncBtrRead(9, 0);
    while (st == 0) {
        const int16_t y = strictInt16(text(0, 0, 4));
        const int16_t m = strictInt16(text(0, 4, 2));
        const int16_t d = strictInt16(text(0, 6, 2));
        if (y != openYear) {
            basMDBIoOrb::FncDBClose(206);
            s.NikkiYear = y;
            basMDBIoOrb::SubDBOpen(206);
            if (!s.DbNikki) return false;
            openYear = y;
        }
        const int32_t ymd = int32_t(y) * 10000 + m * 100 + d;
        QString page;
        for (int line = 2; line <= 97; ++line) {
            slot(0).keyText = dateKey(ymd, line);
            if (FncBtrRead(5, 0) != 0) break;
            page += pageText();
        }
        if (!page.isEmpty()) {
            s.NikkiPageRec = {y, m, d, page};
            if (!basMDBNikki::FncInsertNikki()) return false;
        }
        const int lines[3] = {1, 98, 99};
        for (int i = 0; i < 3; ++i) {
            slot(0).keyText = dateKey(ymd, lines[i]);
            if (FncBtrRead(5, 0) != 0) continue;
            s.NikkiPhotoRec = {y, m, d, int16_t(i + 1), pageText()};
            if (!basMDBNikki::FncInsertNikkiPhoto()) return false;
        }
        const QDate next = platform::vb::DateSerial(y, m, d).addDays(1);
        slot(0).keyText = dateKey(platform::vb::toYmd(next), 0);
        st = FncBtrRead(9, 0);
    }
    FncBtrClose(0);
    basMDBIoOrb::FncDBClose(204);
    return true;
}

}  // namespace

bool FncCovNikki(const QString& folder)
{
    NikkaState& s = nikka();
    QList<WorkEntry> work;
    auto fail = [&] {
        FncBtrClose(0);
        basMDBIoOrb::FncDBClose(204);
        s.Family.clear();
        return false;
    };
    if (!basMDBIoOrb::FncClearData(1, 205, QString())) return false;
    if (!basMDBIoOrb::FncClearData(1, 204, QString())) return false;
    s.FamilyCount = nikkaHooks().familyRead(s.ComFolder(), s.Family);
    basMDBIoOrb::SubDBOpen(205);
    if (!s.DbSetNikki) return fail();
    BtrRecKind() = 3;
    const int16_t open = FncBtrOpen(folder, QStringLiteral("nikki"), 0);
    if (open != 0 && open != 12) return fail();
    int32_t seq = basMDBIoOrb::FncNextCode(*s.DbSetNikki, QStringLiteral("日記設定"), QString(),
                                           QStringLiteral("NikkiSeqCd"));
    QSet<int> claimedMembers;
    KeyNumber() = 0;
    slot(0).keyText.clear();
    for (int16_t st = FncBtrRead(12, 0); st == 0; st = FncBtrRead(6, 0)) {
        NikkiSetRecord& r = s.NikkiSetRec;
        r = NikkiSetRecord{};
        r.UseFlg = text(0, 0, 1) == QStringLiteral("1") ? 1 : 0;
        const int16_t oldCode = strictInt16(text(0, 1, 6));
        r.NikkiNm = text(0, 7, 20);
        r.NikkiPassWordFlg = toByte(valueOf(text(0, 27, 1)));
        r.NikkiPassWord = text(0, 28, 4);
        if (!r.NikkiPassWord.isEmpty() && nikkaHooks().hashPassword)
            r.NikkiPassWord = nikkaHooks().hashPassword(r.NikkiPassWord);
        r.FontNm = text(0, 32, 100);
        r.FontSize = int16At(0, 132);
        r.FontBold = int16At(0, 134);
        r.FontItalic = int16At(0, 136);
        r.BackColor = int32At(0, 138);
        r.NikkiSeqCd = seq;
        WorkEntry e;
        int member = -1;
        for (int i = 0; i < s.Family.size(); ++i) {
            if (s.Family[i].OLDNikkiCd == oldCode) {
                member = i;
                break;
            }
        }
        if (member >= 0) {
            r.KazokuFlg = 1;
            r.NikkiCd = s.Family[member].KazokuCd;
            r.NikkiNm.clear();
            claimedMembers.insert(member);
        } else {
            r.KazokuFlg = 0;
            r.NikkiCd = basMDBIoOrb::FncNextCode(*s.DbSetNikki, QStringLiteral("日記設定"),
                                                 QStringLiteral("WHERE KazokuFlg=0"),
                                                 QStringLiteral("NikkiCd"));
        }
        e = {seq, r.KazokuFlg, r.NikkiCd, oldCode};
        work.append(e);
        ++seq;
        if (!basMDBNikki::FncInsertNikkiSet()) return fail();
    }
    FncBtrClose(0);
    // Members without an older diary get an empty one. A member who shares an older diary code
    // with a member before them gets one too: that diary went to the first of them.
    for (int i = 0; i < s.Family.size(); ++i) {
        const KazokuMember& m = s.Family[i];
        bool empty = m.OLDNikkiCd == 0;
        if (!empty && !claimedMembers.contains(i)) {
            for (int j = 0; j < i; ++j) {
                if (s.Family[j].OLDNikkiCd == m.OLDNikkiCd && claimedMembers.contains(j)) {
                    empty = true;
                    note(QStringLiteral("日記: "
                                        "家族コード%1は旧日記コード%"
                                        "2を先の家族と共有するため空の日記になりました")
                             .arg(m.KazokuCd)
                             .arg(m.OLDNikkiCd));
                    break;
                }
            }
        }
        if (!empty) continue;
        basMDBNikki::SubClearNikkiSet();
        s.NikkiSetRec.NikkiSeqCd = seq++;
        s.NikkiSetRec.KazokuFlg = 1;
        s.NikkiSetRec.NikkiCd = m.KazokuCd;
        if (!basMDBNikki::FncInsertNikkiSet()) return fail();
    }
    basMDBIoOrb::FncDBClose(205);
    for (const WorkEntry& e : work) {
        if (!convertPages(folder, e)) return fail();
    }
    s.Family.clear();
    return true;
}

}  // namespace dailylog::basDBCovOrb
