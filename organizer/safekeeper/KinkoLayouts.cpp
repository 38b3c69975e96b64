/*
 * Builds the field tables that tell the card window how to lay out a kind, and answers the
 * questions derived from them. Small helpers fill in what fields of the same sort share, one
 * function per layout lists the fields in order, and FncLayout keeps the results in a static array
 * that callers read by reference. Tab counts and the refusal message are worked out from the same
 * tables, so moving or adding a field changes them too. The first field of a layout is the
 * required one.
 */
#include "organizer/safekeeper/KinkoLayouts.h"

#include "organizer/safekeeper/KinkoMessages.h"

namespace organizer::safekeeper {

namespace {

// Control, label and column names are plain ASCII and go through fromLatin1; the caption is
// Japanese and needs fromUtf8. The arguments follow the order left, top, width, height, limit, and
// as they are all int the compiler will not notice two of them swapped.
KinkoField fld(Role role, const char* control, int left, int top, int width, int height, int limit,
               const char* label, const char* caption, const char* column, const char* extra = "",
               int index = 0)
{
    KinkoField x;
    x.role = role;
    x.control = QString::fromLatin1(control);
    x.left = left;
    x.top = top;
    x.width = width;
    x.height = height;
    x.limit = limit;
    x.label = QString::fromLatin1(label);
    x.caption = QString::fromUtf8(caption);
    x.column = QString::fromLatin1(column);
    x.extra = QString::fromLatin1(extra);
    x.index = index;
    return x;
}

// Width, height and limit are 0, so the combo keeps its design size and has no byte limit. The era
// flag column travels in extra and the date column in column. Row 0 takes cboReki_0, another row
// cboReki_1.
KinkoField dateField(int row, const char* label, const char* caption, int left, int top,
                     const char* flag, const char* column)
{
    return fld(Role::Date, row == 0 ? "cboReki_0" : "cboReki_1", left, top, 0, 0, 0, label, caption,
               column, flag, row);
}

// k picks the box and is kept as the field's index; it must be 0 to 4, since names is read without
// a check. An empty unit means the amount has no unit combo, which FncTabPlaces reads from extra.
// The limit of 9 bytes allows up to 999999999, which fits a 32-bit number.
KinkoField amountField(int k, const char* label, const char* caption, int left, int top,
                       const char* column, const char* unit)
{
    static const char* const names[5] = {"txtKingaku_0", "txtKingaku_1", "txtKingaku_2",
                                         "txtKingaku_3", "txtKingaku_4"};
    return fld(Role::Amount, names[k], left, top, 1260, 330, 9, label, caption, column, unit, k);
}

// The role alone decides the combo and the column, so a kind gives just the place and the caption.
// A role other than Person, Place or Bank ends in the default and becomes a Siten field.
KinkoField nameField(Role role, int left, int top, const char* label, const char* caption)
{
    switch (role) {
        case Role::Person:
            return fld(role, "cboPersonNm", left, top, 2440, 0, 20, label, caption, "PersonNm");
        case Role::Place:
            return fld(role, "cboPlaceNm", left, top, 2440, 0, 20, label, caption, "PlaceNm");
        case Role::Bank:
            return fld(role, "cboBankNm", left, top, 2440, 0, 20, label, caption, "BankNm");
        default:
            return fld(Role::Siten, "cboSitenNm", left, top, 2440, 0, 20, label, caption,
                       "SitenNm");
    }
}

// The address sits in the right-hand column at 5400 and is stored in HPaddress for the kinds that
// have one, so only its label and height on the page differ.
KinkoField urlField(const char* label, int top)
{
    return fld(Role::Url, "txtURL", 5400, top, 2235, 330, 120, label, "URL", "HPaddress");
}

using R = Role;

// Label numbers do not follow the order of the fields: lbl_5 belongs to the address, which is
// listed last. The closing 13 is the number of labels, lbl_0 to lbl_12, and has to grow with a new
// label.
KinkoLayout yokinLayout()
{
    return {
        {fld(R::Text, "txtData_0", 1840, 580, 2235, 330, 40, "lbl_0", "種類", "BunruiNm"),
         dateField(0, "lbl_1", "預入日", 1840, 1130, "StartRekiFlg", "StartDate"),
         fld(R::Text, "txtData_1", 1840, 1680, 2235, 330, 20, "lbl_2", "期間", "Span"),
         amountField(0, "lbl_3", "預入金額", 1840, 2230, "Balance", "BalanceTani"),
         nameField(R::Person, 1840, 2780, "lbl_4", "名義人"),
         nameField(R::Place, 1840, 3330, "lbl_11", "保管場所"),
         fld(R::Multi, "txtDataB_0", 1840, 3880, 2490, 1050, 100, "lbl_12", "利用メモ", "UseMemo"),
         nameField(R::Bank, 5400, 1130, "lbl_6", "金融機関名"),
         nameField(R::Siten, 5400, 1680, "lbl_7", "支店名"),
         fld(R::Tel, "txtTel_0", 5400, 2230, 1950, 330, 34, "lbl_8", "支店電話番号", "SitenTel"),
         fld(R::Num, "txtDataNum_0", 5400, 2780, 1950, 330, 20, "lbl_9", "口座番号", "KouzaNo"),
         fld(R::Text, "txtData_2", 5400, 3330, 2235, 330, 20, "lbl_10", "利率", "Rate"),
         urlField("lbl_5", 3880)},
        13};
}

// There are 17 fields but 16 labels, because the debit day txtDay_1 stands beside the debit month
// and shares lbl_12. Its empty label still leaves it a caption, which names the box in messages.
KinkoLayout cardLayout()
{
    return {
        {fld(R::Combo, "cboData_0", 1840, 580, 2440, 0, 40, "lbl_0", "種類", "BunruiNm"),
         fld(R::Combo, "cboData_1", 1840, 1130, 2440, 0, 20, "lbl_1", "カード名称", "CardNm"),
         fld(R::Num, "txtDataNum_0", 1840, 1680, 2235, 330, 20, "lbl_2", "カード番号", "CardNo"),
         fld(R::Num, "txtDataNum_1", 1840, 2230, 600, 330, 4, "lbl_3", "暗証番号", "CardPassWord"),
         dateField(0, "lbl_4", "有効期限", 1840, 2780, "LimitRekiFlg", "LimitDate"),
         nameField(R::Person, 1840, 3330, "lbl_5", "名義人"),
         nameField(R::Place, 1840, 3880, "lbl_14", "保管場所"),
         fld(R::Multi, "txtDataB_0", 1840, 4430, 2490, 900, 100, "lbl_7", "利用可能時間",
             "UseTime"),
         nameField(R::Bank, 5400, 580, "lbl_8", "引落口座"),
         nameField(R::Siten, 5400, 1130, "lbl_9", "支店名"),
         fld(R::Num, "txtDataNum_2", 5400, 1680, 2235, 330, 20, "lbl_10", "口座番号", "KouzaNo"),
         fld(R::Day, "txtDay_0", 5400, 2230, 500, 330, 2, "lbl_11", "締日", "SimeDay", "", 0),
         // The debit month takes the 6 bytes its key filter allows, whatever kind came before.
         fld(R::Tuki, "cboTuki_0", 6200, 2230, 0, 0, 6, "lbl_12", "引落日", "HikiMonth"),
         fld(R::Day, "txtDay_1", 7400, 2230, 500, 330, 2, "", "引落日", "HikiDay", "", 1),
         fld(R::Multi, "txtDataB_1", 5400, 2780, 2490, 900, 90, "lbl_13", "紛失連絡先", "Contact"),
         fld(R::Multi, "txtDataB_2", 5400, 3880, 2490, 900, 100, "lbl_15", "特徴", "Tokutyo"),
         urlField("lbl_6", 4980)},
        16};
}

// The three amounts pass an empty unit column, so they have no unit combo and take one tab place
// each. The frame fraKabu has no label, which makes 13 fields with 12 labels.
KinkoLayout kabukenLayout()
{
    return {
        {fld(R::Text, "txtData_0", 1840, 580, 2235, 330, 40, "lbl_0", "会社名", "CompanyNm"),
         dateField(0, "lbl_1", "購入日", 1840, 1130, "BuyRekiFlg", "BuyDate"),
         amountField(0, "lbl_2", "額面金額", 1840, 1680, "Gakumen", ""),
         amountField(1, "lbl_3", "株数", 1840, 2230, "KabuNum", ""),
         amountField(2, "lbl_4", "購入単価", 1840, 2780, "Tanka", ""),
         nameField(R::Person, 1840, 3330, "lbl_5", "名義人"),
         nameField(R::Place, 1840, 3880, "lbl_10", "保管場所"),
         nameField(R::Bank, 5400, 580, "lbl_6", "配当金振込口座"),
         nameField(R::Siten, 5400, 1130, "lbl_7", "支店名"),
         fld(R::Num, "txtDataNum_0", 5400, 1680, 2235, 330, 20, "lbl_8", "口座番号", "KouzaNo"),
         fld(R::Text, "txtData_1", 5400, 2230, 2235, 330, 20, "lbl_9", "名義書換代理人", "DairiNm"),
         fld(R::Kabu, "fraKabu", 5400, 2780, 0, 0, 0, "", "", "KakikaeFlg"),
         urlField("lbl_11", 3880)},
        12};
}

// cboTuki_0 holds the premium rhythm here and takes 13 bytes, against 6 for the card and pension
// kinds. As the kinds share the control, the limit must be set again whenever the kind changes.
// The premium amount has no label of its own and stands beside the rhythm under lbl_9.
KinkoLayout hokenLayout()
{
    return {
        {fld(R::Text, "txtData_0", 1840, 580, 2235, 330, 40, "lbl_0", "種類", "BunruiNm"),
         fld(R::Text, "txtData_1", 1840, 1130, 2235, 330, 20, "lbl_1", "保険会社", "CompanyNm"),
         dateField(0, "lbl_2", "満期日", 1840, 1680, "MankiRekiFlg", "MankiDate"),
         amountField(0, "lbl_3", "満期額", 1840, 2230, "MankiCost", "MankiCostTani"),
         fld(R::Num, "txtDataNum_0", 1840, 2780, 2235, 330, 20, "lbl_4", "証券番号", "Securities"),
         nameField(R::Person, 1840, 3330, "lbl_5", "被保険者"),
         nameField(R::Place, 1840, 3880, "lbl_11", "保管場所"),
         nameField(R::Bank, 5400, 580, "lbl_6", "引落口座"),
         nameField(R::Siten, 5400, 1130, "lbl_7", "支店名"),
         fld(R::Num, "txtDataNum_1", 5400, 1680, 2235, 330, 20, "lbl_8", "口座番号", "KouzaNo"),
         fld(R::Tuki, "cboTuki_0", 5400, 2230, 0, 0, 13, "lbl_9", "保険料", "HokenPayRhythm"),
         amountField(1, "", "保険料", 6555, 2230, "HokenPay", "HokenPayTani"),
         amountField(2, "lbl_10", "保険金額", 5400, 2780, "HokenCost", "HokenCostTani"),
         urlField("lbl_12", 3880)},
        13};
}

// The one kind with two dates, so it uses both date rows: row 0 for the start and row 1 for the
// limit. With the same row twice, both fields would name the same combo.
KinkoLayout kenhoLayout()
{
    return {{fld(R::Text, "txtData_0", 1840, 580, 2235, 330, 40, "lbl_0", "種類", "BunruiNm"),
             fld(R::Text, "txtData_1", 1840, 1280, 2235, 330, 20, "lbl_1", "記号", "Kigou"),
             fld(R::Num, "txtDataNum_0", 1840, 1980, 2235, 330, 20, "lbl_2", "番号", "Bangou"),
             nameField(R::Person, 1840, 2680, "lbl_3", "被保険者"),
             nameField(R::Place, 1840, 3380, "lbl_7", "保管場所"),
             dateField(0, "lbl_4", "有資格日", 5400, 580, "StartRekiFlg", "StartDate"),
             dateField(1, "lbl_5", "有効期限", 5400, 1280, "LimitRekiFlg", "LimitDate"),
             fld(R::Multi, "txtDataB_0", 5400, 1980, 2490, 1050, 90, "lbl_6", "事業所", "Contact"),
             urlField("lbl_8", 3380)},
            9};
}

// The day box txtDay_0 holds the payment day here, while the card kind keeps its closing day in
// it. An index therefore tells which box is meant, not what the value means. Month and day share
// lbl_8, so 12 fields have 11 labels.
KinkoLayout nenkinLayout()
{
    return {{fld(R::Text, "txtData_0", 1840, 580, 2235, 330, 40, "lbl_0", "年金種類", "BunruiNm"),
             fld(R::Num, "txtDataNum_0", 1840, 1280, 2235, 330, 20, "lbl_1", "記号", "Kigou"),
             fld(R::Num, "txtDataNum_1", 1840, 1980, 2235, 330, 20, "lbl_2", "番号", "Bangou"),
             dateField(0, "lbl_3", "取得年月日", 1840, 2680, "StartRekiFlg", "StartDate"),
             nameField(R::Person, 1840, 3380, "lbl_4", "名義人"),
             nameField(R::Place, 1840, 4080, "lbl_9", "保管場所"),
             nameField(R::Bank, 5400, 580, "lbl_5", "受取金融機関"),
             nameField(R::Siten, 5400, 1280, "lbl_6", "支店名"),
             fld(R::Num, "txtDataNum_2", 5400, 1980, 2235, 330, 20, "lbl_7", "口座番号", "KouzaNo"),
             fld(R::Tuki, "cboTuki_0", 5400, 2680, 0, 0, 6, "lbl_8", "受取日", "UkeMonth"),
             fld(R::Day, "txtDay_0", 6555, 2680, 500, 330, 2, "", "受取日", "UkeDay", "", 0),
             urlField("lbl_10", 4080)},
            11};
}

// The amounts use boxes 0, 3, 4 and 1 in this order and leave box 2 out, so the index cannot be
// taken from the position in the list. Four fields, the loan frame and the three boxes belonging
// to it, have no label, which leaves 10 labels for 14 fields.
KinkoLayout buppinLayout()
{
    return {{fld(R::Text, "txtData_0", 1840, 580, 4305, 330, 40, "lbl_0", "品名", "ItemNm"),
             fld(R::Text, "txtData_1", 1840, 1280, 2235, 330, 20, "lbl_1", "メーカー", "MakerNm"),
             fld(R::Num, "txtDataNum_0", 1840, 1980, 2235, 330, 20, "lbl_2", "製造番号", "ItemNo"),
             dateField(0, "lbl_3", "購入日", 1840, 2680, "BuyRekiFlg", "BuyDate"),
             fld(R::Text, "txtData_2", 1840, 3380, 2235, 330, 20, "lbl_4", "購入店", "ShopNm"),
             nameField(R::Person, 1840, 4080, "lbl_5", "所有者"),
             nameField(R::Place, 1840, 4780, "lbl_8", "保管場所"),
             amountField(0, "lbl_6", "購入金額", 5400, 1280, "Price", "PriceTani"),
             fld(R::Loan, "fraBuppin", 5445, 1710, 0, 0, 0, "", "", "RoonFlg"),
             // The loan's boxes are named by their rows' names in the loan frame.
             amountField(3, "", "支払い金額", 5600, 2230, "RoonPrice", "RoonPriceTani"),
             fld(R::Count, "txtDataNum_1", 8100, 2230, 420, 330, 2, "", "回払い", "RoonCount"),
             amountField(4, "", "ﾎﾞｰﾅｽ時", 5600, 2780, "BonusPrice", "BonusPriceTani"),
             amountField(1, "lbl_7", "時価", 5400, 4080, "GoingPrice", "GoingPriceTani"),
             urlField("lbl_9", 4780)},
            10};
}

// Captions are the added list's item names, put on when the layout is shown.
KinkoLayout tuikaLayout()
{
    // Item n of an added list belongs to lbl_(n-1): the date is item 5 and Title3 is item 6.
    // FncSheetRows uses the same numbering, so a change of order here has to be made there too.
    return {{fld(R::Text, "txtData_0", 1840, 580, 4305, 330, 40, "lbl_0", "", "Title1"),
             fld(R::Text, "txtData_1", 1840, 1280, 2235, 330, 20, "lbl_1", "", "Title2"),
             fld(R::Combo, "cboData_0", 1840, 1980, 2440, 0, 20, "lbl_2", "", "BunruiNm1"),
             fld(R::Combo, "cboData_1", 1840, 2680, 2680, 0, 20, "lbl_3", "", "BunruiNm2"),
             dateField(0, "lbl_4", "", 1840, 3380, "RekiFlg", "LongDate"),
             fld(R::Text, "txtData_2", 5400, 1280, 2235, 330, 20, "lbl_5", "", "Title3"),
             fld(R::Combo, "cboData_2", 5400, 1980, 2440, 0, 20, "lbl_6", "", "BunruiNm3"),
             fld(R::Combo, "cboData_3", 5400, 2680, 2440, 0, 20, "lbl_7", "", "BunruiNm4"),
             fld(R::Combo, "cboData_4", 5400, 3380, 2440, 0, 20, "lbl_8", "", "BunruiNm5")},
            9};
}

}  // namespace

// The array is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order must match the kind codes, with the shared added layout at 7 and an empty
// one at 8.
const KinkoLayout& FncLayout(int16_t kind)
{
    static const KinkoLayout layouts[] = {yokinLayout(),  cardLayout(),  kabukenLayout(),
                                          hokenLayout(),  kenhoLayout(), nenkinLayout(),
                                          buppinLayout(), tuikaLayout(), {}};
    // The code less 501 is the index: 501 gives 0 and 507 gives 6.
    if (kind >= 501 && kind <= 507) return layouts[kind - 501];
    if (kind >= 508 && kind <= 511) return layouts[7];
    return layouts[8];
}

int FncTabPlaces(const KinkoField& field)
{
    switch (field.role) {
        case Role::Date:
            return 4;
        case Role::Amount:
            // Balance with BalanceTani takes 2 places, KabuNum with no unit column takes 1.
            return field.extra.isEmpty() ? 1 : 2;
        case Role::Url:
        case Role::Loan:
        case Role::Kabu:
            return 2;
        default:
            return 1;
    }
}

int FncNextTabIndex(int16_t kind)
{
    // For 501 the places add up to 18: eleven fields counted by ones and twos give 14 and the date
    // adds 4. The fields fill indexes 0 to 17, and 18 is the next free one. An unknown kind has no
    // fields and gives 0.
    int next = 0;
    for (const KinkoField& x : FncLayout(kind).fields) next += FncTabPlaces(x);
    return next;
}

QString FncKindTitle(int16_t kind)
{
    static const char* const titles[7] = {"預金",       "カード", "株券", "保険",
                                          "健康保険証", "年金",   "物品"};
    // The range check guards the array. Added lists get an empty string here, because their titles
    // are the user's own and are read in FncSheetTitle.
    return kind >= 501 && kind <= 507 ? QString::fromUtf8(titles[kind - 501]) : QString();
}

QString FncRequiredMessage(int16_t kind, const QString& firstItemName)
{
    // Has to come before the general case, which would put a blank after the caption.
    if (kind == 501) return msg::kEnterDepositKind;
    // The shared added layout has empty captions, so the name must come from the caller.
    if (kind >= 508 && kind <= 511) return firstItemName + msg::kEnterSuffix;
    const auto& fields = FncLayout(kind).fields;
    // front() on an empty vector is undefined, so a kind without a layout leaves here. For 503 the
    // last line gives "会社名 を入力してください".
    if (fields.empty()) return {};
    return fields.front().caption + msg::kEnterSuffix;
}

}  // namespace organizer::safekeeper
