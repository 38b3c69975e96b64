/*
 * Turns the records held by otukiai() into the captions and text cells of a print job. The methods
 * pick the layout from job.kind or from the block number and copy the address or gift record into
 * job.CellValue. Nothing is read from a database here, so the wanted card must already stand in
 * the records. Slot 0 of the cells and captions stays empty; columns count from 1. The ruled table
 * and the list order the same gift differently, so a change to one does not carry over to the
 * other.
 */
#include "socialbook/list/OtukiaiListPrint.h"

#include "common/cardlist/CardFormats.h"
#include "common/cards/basOrb2.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook {

namespace cl = common::cardlist;

namespace {

// Line breaks and tabs out, blanks trimmed at both ends.
QString oneLine(const QString& text)
{
    QString s = text.trimmed();
    // The parts on either side of a break are joined without a blank: "1-2", CR LF, "Room 5" comes
    // out as "1-2Room 5". Blanks inside a line stay.
    s.remove(QStringLiteral("\r\n"));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\t'));
    return s.trimmed();
}

// The address as the list order prints it: no line breaks, tabs or blanks of either width.
QString packed(const QString& text)
{
    QString s = oneLine(text);
    s.remove(QStringLiteral("　"));
    s.remove(QLatin1Char(' '));
    return s.trimmed();
}

// Serves both the home block and the list, so the two print a birth date in the same form.
QString birthText()
{
    const AddressMainRecord& m = otukiai().AddressMainRec;
    return common::cards::basOrb2::FncDateText(m.BirthRekiFlg, m.BirthYear, m.BirthMonth,
                                               m.BirthDay);
}

QString giftDateText()
{
    const GiftRecord& g = otukiai().GiftRec;
    return common::cards::basOrb2::FncDateText(g.GiftRekiFlg, g.GiftYear, g.GiftMonth, g.GiftDay);
}

bool isSocial(int16_t kind) { return kind >= 101 && kind <= 103; }

}  // namespace

bool OtukiaiListPrint::SubSetKindCaptions(cl::ListPrintJob& job)
{
    // The address book gets a title and nothing else; its ColCaption entries stay as the caller
    // had them.
    if (job.kind == 101) {
        job.KindTitle = QStringLiteral("住所録");
        return true;
    }
    // Other kinds are turned away before the job is touched.
    if (job.kind != 102 && job.kind != 103) return false;
    job.KindTitle = job.kind == 102 ? QStringLiteral("おくり物") : QStringLiteral("いただき物");
    job.ColCaption.fill(QString());
    const char* captions[] = {"分 類",  "品 物", "日付け", "金 額",
                              "誰から", "誰 に", "お返し", "金 額"};
    // Caption i goes to slot i + 1, so "分 類" lands in 1 and the last "金 額" in 8.
    for (size_t i = 0; i < 8; ++i) job.ColCaption[i + 1] = QString::fromUtf8(captions[i]);
    return true;
}

bool OtukiaiListPrint::SubSetFixedValues(cl::ListPrintJob& job)
{
    if (job.kind != 102 && job.kind != 103) return false;
    const GiftRecord& g = otukiai().GiftRec;
    // Nine slots for eight columns. The order has to follow the captions of SubSetKindCaptions: 3
    // is the date, 4 the price, 7 the return gift and 8 its price.
    job.CellValue.assign(9, QString());
    job.CellValue[1] = g.BunruiNm;
    job.CellValue[2] = g.SinaNm;
    job.CellValue[3] = giftDateText();
    job.CellValue[4] = cl::SubKingakuText(g.SPrice);
    job.CellValue[5] = g.FromPersonNm;
    job.CellValue[6] = g.ToPersonNm;
    job.CellValue[7] = g.OkaesiNm;
    job.CellValue[8] = cl::SubKingakuText(g.OPrice);
    return true;
}

// Part 0 fills the home block, any other value the office block. AddrNextPart tells the caller
// which part follows, and AddrPartKind which block was filled.
void OtukiaiListPrint::SubSetAddressPart(cl::ListPrintJob& job, int part)
{
    const OtukiaiState& s = otukiai();
    const AddressMainRecord& m = s.AddressMainRec;
    job.CellValue.assign(9, QString());
    if (part == 0) {
        const AddressPlaceRecord& h = s.HomeRec;
        job.CellValue[1] = oneLine(m.PersonNm);
        job.CellValue[2] = QStringLiteral("【生年月日】") + birthText();
        job.CellValue[3] = h.Tel.trimmed();
        job.CellValue[4] = h.Fax.trimmed();
        job.CellValue[5] = h.KeitaiTel1.trimmed();
        job.CellValue[6] = h.KeitaiTel2.trimmed();
        job.CellValue[7] =
            QStringLiteral("〒") + h.Zip.trimmed() + QStringLiteral("　") + oneLine(h.Address);
        // A blank office name ends the card after the home block, even if the office has a
        // telephone number or an address. 0 can stand for "no further block" because part 0 is the
        // home block, which comes first.
        job.AddrNextPart = oneLine(m.OfficeNm).isEmpty() ? 0 : 1;
        job.AddrPartKind = 0;
        return;
    }
    const AddressPlaceRecord& w = s.WorkRec;
    job.CellValue[1] = oneLine(m.OfficeNm);
    job.CellValue[2] = m.UnitNm.trimmed();
    job.CellValue[3] = m.PostNm.trimmed();
    job.CellValue[4] = w.Tel.trimmed();
    job.CellValue[5] = w.Fax.trimmed();
    job.CellValue[6] = w.KeitaiTel1.trimmed();
    job.CellValue[7] = w.KeitaiTel2.trimmed();
    job.CellValue[8] =
        QStringLiteral("〒") + w.Zip.trimmed() + QStringLiteral("　") + oneLine(w.Address);
    job.AddrNextPart = 0;
    job.AddrPartKind = 1;
}

bool OtukiaiListPrint::SubSetListValues(cl::ListPrintJob& job)
{
    if (!isSocial(job.kind)) return false;
    const OtukiaiState& s = otukiai();
    if (job.kind == 101) {
        const AddressMainRecord& m = s.AddressMainRec;
        const AddressPlaceRecord& h = s.HomeRec;
        const AddressPlaceRecord& w = s.WorkRec;
        // Slots 1-10 hold the person and the home, 11-20 the office and 21-23 the three BunruiNm
        // texts. A value put in the middle shifts every column after it.
        job.CellValue = {QString(),
                         m.PersonNm,
                         m.Yomi1,
                         h.Zip,
                         packed(h.Address),
                         h.Tel,
                         h.Fax,
                         h.KeitaiTel1,
                         h.KeitaiTel2,
                         s.AddressWebRec.Email[0],
                         birthText(),
                         m.OfficeNm,
                         m.UnitNm,
                         m.PostNm,
                         w.Zip,
                         packed(w.Address),
                         w.Tel,
                         w.Fax,
                         w.KeitaiTel1,
                         w.KeitaiTel2,
                         s.AddressWebRec.Email[1],
                         m.BunruiNm1,
                         m.BunruiNm2,
                         m.BunruiNm3};
        return true;
    }
    const GiftRecord& g = s.GiftRec;
    // Here the date is column 2 and the article column 5; in the ruled table they are columns 3
    // and 2.
    job.CellValue = {QString(),
                     g.BunruiNm,
                     giftDateText(),
                     g.FromPersonNm,
                     g.ToPersonNm,
                     g.SinaNm,
                     cl::SubKingakuText(g.SPrice),
                     g.OkaesiNm,
                     cl::SubKingakuText(g.OPrice)};
    return true;
}

}  // namespace socialbook
