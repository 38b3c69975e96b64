/*
 * Prints one stored card on an A4 sheet. FncPrintCard sets up the print object, has FncCardRead
 * load the card into the shared otukiai() state, and passes memo and picture path on to
 * addressSheet or giftSheet, which read the other fields from that state. The card must therefore
 * be read before either sheet is drawn. Positions are millimetres within the card, and X and Y
 * shift them onto the page. A sheet function returns false when the user has cancelled, and the
 * document is then killed instead of ended.
 */
#include "socialbook/cards/OtukiaiPrint.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/cards/basOrbPrint.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basModalShow.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "socialbook/cards/OtukiaiFamily.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"

namespace socialbook::OtukiaiPrint {

namespace ms = common::basModalShow;
using common::clsPrint;
using platform::vb::Trim;

namespace {

// Left and top margin of the card on the page. The at helper adds them itself, while direct calls
// on the printer object must add them.
constexpr float X = 20;
constexpr float Y = 30;

// A stored text as one printed line: trimmed, cut at a NUL, without line breaks and tabs.
QString oneLine(const QString& text)
{
    // The NUL is cut first, so that blanks standing before it count as trailing and are trimmed as
    // well. Line breaks are removed without a blank in their place: two lines "ab" and "cd" become
    // "abcd".
    QString t = Trim(common::cards::basOrb::FncCutNull(text));
    t.remove(QStringLiteral("\r\n"));
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\t'));
    return t;
}

bool cancelled()
{
    // Lets a waiting click on the cancel window be handled first; without this the flag could not
    // change while the sheet is being drawn.
    QCoreApplication::processEvents();
    return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
}

void at(clsPrint& pr, float left, float top, float bottom, const QString& text)
{
    pr.SubPrStrInrectLeft(X + left, Y + top, Y + bottom, text);
}

// Lines 0..last of at most `bytes` bytes each, `height` mm apart from `top`.
void wrapLines(clsPrint& pr, float top, float left, float height, int bytes, int last, QString text)
{
    // Gives last + 1 lines at most and drops what is left after them. With bytes 76, a text of 100
    // single-byte characters prints as 76 and 24.
    for (int i = 0; i <= last; ++i) {
        const float t = top + float(i) * height;
        if (platform::text::cp932Length(text) <= bytes) {
            at(pr, left, t, t + height, text);
            return;
        }
        const QString head = platform::text::cutCp932(text, bytes);
        at(pr, left, t, t + height, Trim(head));
        // Moves on by the untrimmed head, so blanks trimmed from the printed line are not printed
        // again at the start of the next one.
        text = text.mid(head.size());
    }
}

void addressFrame(clsPrint& pr)
{
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    pr.FontSize(10);
    at(pr, 5, 0, 0, QStringLiteral("住所録"));
    pr.FontSize(7);
    const auto line = [&pr](float x1, float y1, float x2, float y2) {
        pr.LineA(X + x1, Y + y1, X + x2, Y + y2);
    };
    // The top line starts at 30 to leave a gap for the title, as the memo's top line below starts
    // at 90 to clear its caption.
    line(30, 0, 255, 0);
    line(0, 0, 0, 160);
    line(0, 160, 255, 160);
    line(255, 0, 255, 160);
    at(pr, 12, 5, 10, QStringLiteral("Photo"));
    pr.LineB(X + 5, Y + 10, X + 75, Y + 62.5F);
    at(pr, 12, 65, 70, QStringLiteral("家族の情報"));
    pr.LineB(X + 5, Y + 70, X + 75, Y + 155);
    at(pr, 81, 123, 127, QStringLiteral("<メモ>"));
    line(80, 125, 80, 155);
    line(80, 155, 203, 155);
    line(90, 125, 203, 125);
    line(203, 125, 203, 155);
}

void email(clsPrint& pr, float top, const QString& value)
{
    // Lengths are CP932 bytes: an address of 111 stays at size 8, one of 112 drops to 7. Size 8 is
    // set again afterwards for the fields that follow.
    pr.FontSize(platform::text::cp932Length(Trim(value)) > 111 ? 7 : 8);
    at(pr, 80, top, top + 5, QStringLiteral("<E-MAIL>　 ") + value);
    pr.FontSize(8);
}

// Takes its values by position, so the order of the list built in addressSheet and the indexes
// here must change together.
void addressFields(clsPrint& pr, const std::vector<QString>& v)
{
    constexpr float L = 80, V = 95;
    pr.FontSize(10);
    at(pr, L, 5, 11, v[0]);
    pr.FontSize(8);
    at(pr, L, 11, 15, QStringLiteral("( ") + v[1] + QStringLiteral(" )"));
    at(pr, L + 120, 3, 10, QStringLiteral("<生年月日>"));
    at(pr, L + 120, 10, 15, v[9]);
    // tel is the first of four neighbouring entries, telephone, fax and two more numbers: 4 stands
    // for 4 to 7, and 15 for 15 to 18.
    const auto place = [&](float top, const QString& caption, int zip, int address, int tel) {
        if (!caption.isEmpty()) at(pr, L, top, top + 5, caption);
        at(pr, V, top, top + 5, QStringLiteral("〒 ") + v[size_t(zip)]);
        wrapLines(pr, top + 5, V, 5, 76, 2, v[size_t(address)]);
        at(pr, L, top + 15, top + 20, QStringLiteral("<TEL> ") + v[size_t(tel)]);
        at(pr, L, top + 20, top + 25, QStringLiteral("<FAX> ") + v[size_t(tel + 1)]);
        at(pr, L + 85, top + 15, top + 20, QStringLiteral("<携帯TEL>　") + v[size_t(tel + 2)]);
        at(pr, L + 85, top + 20, top + 25, QStringLiteral("<ﾎﾟｹﾍﾞﾙ>　 ") + v[size_t(tel + 3)]);
    };
    place(20, QStringLiteral("<自宅>"), 2, 3, 4);
    email(pr, 45, v[8]);
    at(pr, L, 70, 75, QStringLiteral("<勤務先>"));
    at(pr, V, 70, 75, v[10]);
    at(pr, V, 75, 80, QStringLiteral("[部署]　") + v[11] + QStringLiteral("  [役職]　 ") + v[12]);
    // No caption is passed, since the workplace heading is already printed above, at 70.
    place(80, QString(), 13, 14, 15);
    email(pr, 105, v[19]);
    at(pr, L + 125, 125, 130, QStringLiteral("<分類１>　 ") + v[20]);
    at(pr, L + 125, 135, 140, QStringLiteral("<分類２>　 ") + v[21]);
    at(pr, L + 125, 145, 150, QStringLiteral("<分類３>　 ") + v[22]);
    // Nine lines of 3 mm from 127 end at 154, just inside the memo's bottom line at 155.
    wrapLines(pr, 127, L, 3, 82, 8, v[23]);
}

void family(clsPrint& pr, int32_t recSeqCd)
{
    float t = 70;
    // The limit of 20 allows 21 lines. At 4 mm each from 70 they end at 154, inside the family box
    // that closes at 155.
    for (const OtukiaiFamily::PrintLine& line : OtukiaiFamily::FncFamilyPrintLines(recSeqCd, 20)) {
        if (line.member) {
            at(pr, 6, t, t + 4, line.left);
            at(pr, 46, t, t + 4, line.right);
        } else {
            at(pr, 11, t, t + 4, line.left);
            at(pr, 46, t, t + 4, line.right);
        }
        t += 4;
    }
}

// The picture of an address card in its box at (5, 10). A ".jpg" (in any case) fills the box's
// 69 × 51 mm whatever its proportions; a bitmap keeps its own proportions, sized from its pixels
// and made to fit 51 mm high and then 69 mm wide. Any other picture the card window can show is
// fitted the same way as a bitmap rather than left out, so a picture a family stored under
// another name still prints. A missing or unreadable file, or one that is no regular file,
// prints nothing.
void addressPhoto(clsPrint& pr, const QString& photo)
{
    if (photo.right(3).toLower() == QStringLiteral("jpg")) {
        if (!platform::paths::fileExists(photo)) return;
        // Half a millimetre inside the box. The bitmap path below reaches the same corner, as 6
        // and 11 less 0.5.
        pr.PaintPicture(photo, X + 5.5F, Y + 10.5F, 69, 51);
        return;
    }
    // The shared routine places the picture 6 and 11 in from the corner it is given.
    common::cards::basOrbPrint::SubPrPhoto(X - 0.5F, Y - 0.5F, 69, 51, photo, pr);
}

bool addressSheet(clsPrint& pr, int32_t code, const QString& memo, const QString& photo)
{
    const OtukiaiState& s = otukiai();
    const AddressMainRecord& m = s.AddressMainRec;
    const AddressPlaceRecord& h = s.HomeRec;
    const AddressPlaceRecord& w = s.WorkRec;
    // Positions 0 to 23 as addressFields expects them: home from 2, workplace from 10, categories
    // from 20, memo last.
    const std::vector<QString> v = {
        m.PersonNm,
        m.Yomi1,
        h.Zip,
        oneLine(h.Address),
        h.Tel,
        h.Fax,
        h.KeitaiTel1,
        h.KeitaiTel2,
        s.AddressWebRec.Email[0],
        common::cards::basOrb::FncListDateText(m.BirthYear, m.BirthMonth, m.BirthDay),
        m.OfficeNm,
        m.UnitNm,
        m.PostNm,
        w.Zip,
        oneLine(w.Address),
        w.Tel,
        w.Fax,
        w.KeitaiTel1,
        w.KeitaiTel2,
        s.AddressWebRec.Email[1],
        m.BunruiNm1,
        m.BunruiNm2,
        m.BunruiNm3,
        memo};
    addressFrame(pr);
    pr.FontSize(9);
    addressFields(pr, v);
    addressPhoto(pr, photo);
    family(pr, code);
    // Cancelling is looked at once, after the whole sheet is drawn; giftSheet looks before and
    // after its picture.
    return !cancelled();
}

QString amount(int32_t value)
{
    // Zero and negative amounts give an empty text, so the gift sheet prints no figure and no 円
    // for them; 1234567 gives "1,234,567".
    return value > 0 ? platform::vb::Format(double(value), QStringLiteral("###,###,##0"))
                     : QString();
}

bool giftSheet(clsPrint& pr, int16_t kind, const QString& memo, const QString& photo)
{
    const GiftRecord& g = otukiai().GiftRec;
    common::cards::basOrbPrint::SubPrCardFrame(
        X, Y, kind == 102 ? QStringLiteral("おくり物") : QStringLiteral("いただき物"), pr);
    pr.FontSize(9);
    const QString price1 = amount(g.SPrice);
    const QString price2 = amount(g.OPrice);
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("<分類>"), g.BunruiNm},
        {QStringLiteral("<日付>"),
         common::cards::basOrb2::FncDateText(g.GiftRekiFlg, g.GiftYear, g.GiftMonth, g.GiftDay)},
        {QStringLiteral("<誰から>"), g.FromPersonNm},
        {QStringLiteral("<誰に>"), g.ToPersonNm},
        {QStringLiteral("<品物>"), g.SinaNm},
        {QStringLiteral("<金額>"), price1.isEmpty() ? QString() : price1 + QStringLiteral("円")},
        {QStringLiteral("<お返し>"), g.OkaesiNm},
        {QStringLiteral("<金額>"), price2.isEmpty() ? QString() : price2 + QStringLiteral("円")}};
    // Eight rows of 7 mm, the first at 12 and the last from 61 to 68.
    float top = 12;
    for (const auto& [label, value] : rows) {
        at(pr, 155, top, top + 7, label);
        at(pr, 175, top, top + 7, value);
        top += 7;
    }
    if (cancelled()) return false;
    common::cards::basOrbPrint::SubPrPhoto(X, Y, 143, 143, photo, pr);
    if (cancelled()) return false;
    QString rest = memo;
    common::cards::basOrbPrint::SubPrStrWrap(X, Y, 161, 94, 52, 16, rest, pr);
    return true;
}

}  // namespace

bool FncPrintCard(int16_t kind, int32_t recSeqCd)
{
    if (recSeqCd == 0) {
        ms::FncMsgBox(msg::kChooseToPrint, ms::vbOKOnly, msg::kAppTitle);
        return false;
    }
    auto pr = std::make_unique<clsPrint>();
    pr->SubSetObj(common::currentPrintTarget());
    pr->SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr->SubPrNew();
    QString memo, photo;
    if (!OtukiaiCards::FncCardRead(kind, recSeqCd, &memo, &photo)) {
        ms::FncMsgBox(msg::kRecordReadFailed, ms::vbOKOnly, msg::kAppTitle);
        return false;
    }
    memo = oneLine(memo);
    photo = common::cards::basOrb::FncCutNull(photo);
    // Kind 101 is the address card; other values go to the gift sheet, where 102 selects the title
    // おくり物.
    const bool whole =
        kind == 101 ? addressSheet(*pr, recSeqCd, memo, photo) : giftSheet(*pr, kind, memo, photo);
    if (!whole) {
        pr->KillDoc();
        return false;
    }
    pr->EndDoc();
    return true;
}

}  // namespace socialbook::OtukiaiPrint
