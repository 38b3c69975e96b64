/*
 * Holds the fixed name and country tables of the address book and applies a user's edits of names,
 * extraction conditions and print sides to the record store. The name functions compare an edit
 * with what is shown now, write only the differences and report the change once through
 * BookPartChanged. Print sides go through the store's own record overwrite instead. The tables are
 * built on first use and shared by reference for the rest of the run.
 */
#include "addressbook/data/basNames.h"

#include "addressbook/data/AddressbookState.h"
#include "addressbook/data/recstore.h"

namespace addressbook {

// The position in this list is the classification number 0 to 31 that GetClassificationName looks
// up, so the order must stay and the list must keep 32 entries; a missing one would read as an
// empty name.
const QStringList& DefaultClassificationNames()
{
    static const QStringList names = {
        QStringLiteral("友人･知人"),      QStringLiteral("会社関係"),
        QStringLiteral("取引先関係"),     QStringLiteral("親類"),
        QStringLiteral("ｸﾗﾌﾞ･ｻｰｸﾙ"),      QStringLiteral("暑中･残暑 送"),
        QStringLiteral("暑中･残暑 受"),   QStringLiteral("ｸﾘｽﾏｽｶｰﾄﾞ 送"),
        QStringLiteral("ｸﾘｽﾏｽｶｰﾄﾞ 受"),   QStringLiteral("ﾊﾞｰｽﾃﾞｨｶｰﾄﾞ 送"),
        QStringLiteral("ﾊﾞｰｽﾃﾞｨｶｰﾄﾞ 受"), QStringLiteral("2002年賀 送"),
        QStringLiteral("2002年賀 受"),    QStringLiteral("2003年賀 送"),
        QStringLiteral("2003年賀 受"),    QStringLiteral("2004年賀 送"),
        QStringLiteral("2004年賀 受"),    QStringLiteral("2005年賀 送"),
        QStringLiteral("2005年賀 受"),    QStringLiteral("2002年 喪中"),
        QStringLiteral("2003年 喪中"),    QStringLiteral("2004年 喪中"),
        QStringLiteral("お中元 送"),      QStringLiteral("お中元 受"),
        QStringLiteral("お歳暮 送"),      QStringLiteral("お歳暮 受"),
        QStringLiteral("入学祝い 送"),    QStringLiteral("入学祝い 受"),
        QStringLiteral("お見舞 送"),      QStringLiteral("お見舞 受"),
        QStringLiteral("旧姓(実家)"),     QStringLiteral("赴任先"),
    };
    return names;
}

// A stored name has three states: the kClearedName marker reads as empty, an empty string falls
// back to the default of the same number, and other text is returned as it is. With nothing
// stored, number 3 gives "親類". A number outside 0 to 31 gives an empty name.
QString GetClassificationName(const recstore_c& store, int i)
{
    if (i < 0 || i >= 32) return {};
    const QString& stored = store.m_classNames[size_t(i)];
    if (stored == kClearedName) return {};
    if (stored.isEmpty()) return DefaultClassificationNames().value(i);
    return stored;
}

// The counterpart of GetClassificationName: an emptied name is stored as the marker, since a
// stored empty string would bring the default name back.
QString StoreClassificationName(const QString& text)
{
    return text.isEmpty() ? kClearedName : text;
}

// Returns 0 when at least one name changed and -1 when none did, so -1 is no failure here. A list
// shorter than 32 leaves the remaining names alone, and entries past 32 are ignored.
int ApplyClassificationNames(recstore_c& store, const QStringList& edited)
{
    bool changed = false;
    for (int i = 0; i < 32 && i < edited.size(); ++i) {
        // Comparing with the name as shown, not as stored, keeps an untouched default from being
        // written into the book as a name of its own.
        if (edited.at(i) == GetClassificationName(store, i)) continue;
        store.m_classNames[size_t(i)] = StoreClassificationName(edited.at(i));
        changed = true;
    }
    if (changed) store.BookPartChanged();
    return changed ? 0 : -1;
}

// Maps each of the 26 edit slots to its item number. The slots do not follow the item order: slot
// 9 is item 17, for example. Slot 16 has item -1 and stands for no item, so users of the table
// must check for a negative number before indexing with it.
const std::array<ItemNameSlot, 26>& ItemNameSlots()
{
    static const std::array<ItemNameSlot, 26> slots = {{
        {u"読み", 0},
        {u"氏名", 1},
        {u"会社名", 2},
        {u"所属名", 3},
        {u"役職名", 4},
        {u"TEL (自宅)", 5},
        {u"FAX (自宅)", 6},
        {u"〒 (自宅)", 7},
        {u"住所 (自宅)", 8},
        {u"連名 (自宅)", 17},
        {u"注釈", 10},
        {u"備考", 11},
        {u"敬称", 12},
        {u"携帯電話", 13},
        {u"HP URL", 14},
        {u"E-mail", 15},
        {u"", -1},
        {u"連名敬称 (自宅)", 18},
        {u"国番号 (自宅)", 21},
        {u"〒 (勤務先)", 22},
        {u"住所 (勤務先)", 23},
        {u"連名 (勤務先)", 19},
        {u"連名敬称 (勤務先)", 20},
        {u"国番号 (勤務先)", 24},
        {u"TEL (勤務先)", 25},
        {u"FAX (勤務先)", 26},
    }};
    return slots;
}

// The edited texts are in slot order, not item order, and ItemNameSlots gives the item for each.
// As with the classification names, 0 means something changed and -1 that nothing did.
int ApplyItemNames(recstore_c& store, const std::array<QString, 26>& edited)
{
    bool changed = false;
    for (size_t s = 0; s < edited.size(); ++s) {
        const int item = ItemNameSlots()[s].item;
        if (item < 0 || edited[s] == store.ItemName(item)) continue;
        store.m_itemNames[size_t(item)] = edited[s];
        changed = true;
        // Items 17 to 20 name groups of five numbered items, starting at 47, 52, 57 and 62.
        // AddressRecordToBuffer reads the joint names and their honorifics from the same starts,
        // so the two places must agree.
        int first = -1;
        switch (item) {
            case 17:
                first = 47;
                break;
            case 18:
                first = 52;
                break;
            case 19:
                first = 57;
                break;
            case 20:
                first = 62;
                break;
            default:
                break;
        }
        // Renaming a group renames its members with the digits 1 to 5 appended: "家族" for item 17
        // gives items 47 to 51 the names "家族1" to "家族5". Names given to the single items before
        // are overwritten.
        if (first >= 0)
            for (int k = 0; k < 5; ++k)
                store.m_itemNames[size_t(first + k)] = edited[s] + QString::number(k + 1);
    }
    if (changed) store.BookPartChanged();
    return changed ? 0 : -1;
}

// The entry counts from 1; a number outside the list means a new condition, which is appended.
// Returns the 1-based entry to select afterwards, or 0 after a removal, also when there was
// nothing to remove.
int ApplyConditionEdit(recstore_c& store, int entry, const ConditionEdit& edit)
{
    auto& list = store.m_classData;
    const bool existing = entry >= 1 && entry <= int(list.size());
    if (edit.remove) {
        if (existing) store.RemoveClassData(entry - 1);
        return 0;
    }
    classdata_c c;
    c.name = edit.name;
    c.mask = edit.mask;
    // Keeps the checked bits inside the mask: checked 0111 with mask 0101 gives 0101. A bit the
    // condition does not look at is thus never stored as wanted.
    c.classBits = edit.checked & edit.mask;
    c.allMatch = edit.all ? 1 : 0;
    c.notStored = edit.temporary ? 1 : 0;
    int selected;
    if (existing) {
        list[size_t(entry - 1)] = c;
        selected = entry;
    } else {
        list.push_back(c);
        // Read after the push, the size is the 1-based number of the new last entry.
        selected = int(list.size());
    }
    if (!edit.temporary) store.BookPartChanged();
    return selected;
}

// The position counts from 1 here, unlike in AddressRecordToBuffer. The change is made on a copy
// and handed back through OverwriteRecord, whose result is returned; a position without a record
// gives -1.
int SetPrintSide(recstore_c& store, int position, int side)
{
    const addressbookrec_c* shown = store.GetRecord(position);
    if (!shown) return -1;
    addressbookrec_c r = *shown;
    // A card of the suite's hand-over whose printed side changes goes back to the suite as
    // changed, as an edited card does; one left as it was stays unmarked.
    if (abk().handOverMode && r.m_rflag == 0 && r.m_printSide != side) r.m_rflag = 1;
    // Must follow the check above, which compares the old side with the new one; assigned earlier,
    // the two would always be equal and the card would never be marked as changed.
    r.m_printSide = side;
    return store.OverwriteRecord(position, r, nullptr);
}

// Returns the number of visible records, 0 for an empty list, or -1 at the first record that
// fails. The records before that one keep their new side, as nothing is rolled back.
int SetPrintSideAll(recstore_c& store, int side)
{
    const int count = store.VisibleCount();
    for (int p = 1; p <= count; ++p)
        if (SetPrintSide(store, p, side) != 0) return -1;
    return count;
}

// Sorted by ascending code. A code may occur twice, as 53 does, so an index identifies an entry
// but a code does not.
const std::vector<CountryCode>& CountryCodes()
{
    static const std::vector<CountryCode> codes = {
        {1, u"ｱﾒﾘｶ[本土]"},
        {7, u"ﾛｼｱ"},
        {20, u"ｴｼﾞﾌﾟﾄ"},
        {27, u"南ｱﾌﾘｶ"},
        {30, u"ｷﾞﾘｼｱ"},
        {31, u"ｵﾗﾝﾀﾞ"},
        {32, u"ﾍﾞﾙｷﾞｰ"},
        {33, u"ﾌﾗﾝｽ"},
        {34, u"ｽﾍﾟｲﾝ"},
        {36, u"ﾊﾝｶﾞﾘｰ"},
        {39, u"ｲﾀﾘｱ"},
        {40, u"ﾙｰﾏﾆｱ"},
        {41, u"ｽｲｽ"},
        {43, u"ｵｰｽﾄﾘｱ"},
        {44, u"ｲｷﾞﾘｽ"},
        {45, u"ﾃﾞﾝﾏｰｸ"},
        {46, u"ｽｳｪｰﾃﾞﾝ"},
        {47, u"ﾉｰﾙｳｪｰ"},
        {48, u"ﾎﾟｰﾗﾝﾄﾞ"},
        {49, u"ﾄﾞｲﾂ"},
        {51, u"ﾍﾟﾙｰ"},
        {52, u"ﾒｷｼｺ"},
        {53, u"ｷｭｰﾊﾞ"},
        {53, u"ｸﾞｱﾝﾀﾅﾓ湾"},
        {54, u"ｱﾙｾﾞﾝﾁﾝ"},
        {55, u"ﾌﾞﾗｼﾞﾙ"},
        {56, u"ﾁﾘ"},
        {57, u"ｺﾛﾝﾋﾞｱ"},
        {58, u"ﾍﾞﾈｽﾞｴﾗ"},
        {60, u"ﾏﾚｰｼｱ"},
        {61, u"ｵｰｽﾄﾗﾘｱ"},
        {62, u"ｲﾝﾄﾞﾈｼｱ"},
        {63, u"ﾌｨﾘﾋﾟﾝ"},
        {64, u"ﾆｭｰｼﾞｰﾗﾝﾄﾞ"},
        {65, u"ｼﾝｶﾞﾎﾟｰﾙ"},
        {66, u"ﾀｲ"},
        {81, u"日本"},
        {82, u"韓国"},
        {84, u"ﾍﾞﾄﾅﾑ"},
        {86, u"中国"},
        {90, u"ﾄﾙｺ"},
        {91, u"ｲﾝﾄﾞ"},
        {92, u"ﾊﾟｷｽﾀﾝ"},
        {93, u"ｱﾌｶﾞﾆｽﾀﾝ"},
        {94, u"ｽﾘﾗﾝｶ"},
        {95, u"ﾐｬﾝﾏｰ"},
        {98, u"ｲﾗﾝ"},
        {212, u"ﾓﾛｯｺ"},
        {213, u"ｱﾙｼﾞｪﾘｱ"},
        {216, u"ﾃｭﾆｼﾞｱ"},
        {218, u"ﾘﾋﾞｱ"},
        {220, u"ｶﾞﾝﾋﾞｱ"},
        {221, u"ｾﾈｶﾞﾙ"},
        {222, u"ﾓｰﾘﾀﾆｱ"},
        {223, u"ﾏﾘ"},
        {224, u"ｷﾞﾆｱ"},
        {225, u"ｺｰﾄｼﾞﾎﾞｱｰﾙ"},
        {226, u"ﾌﾞﾙｷﾅﾌｧｿ"},
        {227, u"ﾆｼﾞｪｰﾙ"},
        {228, u"ﾄｰｺﾞ"},
        {229, u"ﾍﾞﾆﾝ"},
        {230, u"ﾓｰﾘｼｬｽ"},
        {231, u"ﾘﾍﾞﾘｱ"},
        {232, u"ｼｪﾗﾚｵｰﾈ"},
        {233, u"ｶﾞｰﾅ"},
        {234, u"ﾅｲｼﾞｪﾘｱ"},
        {235, u"ﾁｬﾄﾞ"},
        {236, u"中央ｱﾌﾘｶ共和国"},
        {237, u"ｶﾒﾙｰﾝ"},
        {238, u"ｶﾎﾞｳﾞｪﾙﾃﾞ"},
        {239, u"ｻﾝﾄｰﾒｰﾌﾟﾘﾝｼﾍﾟ"},
        {240, u"赤道ｷﾞﾆｱ"},
        {241, u"ｶﾞﾎﾞﾝ"},
        {242, u"ｺﾝｺﾞ"},
        {243, u"ｻﾞｲｰﾙ"},
        {244, u"ｱﾝｺﾞﾗ"},
        {245, u"ｷﾞﾆｱｰﾋﾞｻｳ"},
        {246, u"ﾃﾞｨｴｺﾞｶﾞﾙｼｱ"},
        {247, u"ｱｾﾝｼｮﾝ"},
        {248, u"ｾｰｼｪﾙ島"},
        {249, u"ｽｰﾀﾞﾝ"},
        {250, u"ﾙﾜﾝﾀﾞ"},
        {251, u"ｴﾁｵﾋﾟｱ"},
        {252, u"ｿﾏﾘｱ"},
        {253, u"ｼﾞﾌﾞﾁ"},
        {254, u"ｹﾆﾔ"},
        {255, u"ﾀﾝｻﾞﾆｱ"},
        {256, u"ｳｶﾞﾝﾀﾞ"},
        {257, u"ﾌﾞﾙﾝﾃﾞｨ"},
        {258, u"ﾓｻﾞﾝﾋﾞｰｸ"},
        {260, u"ｻﾞﾝﾋﾞｱ"},
        {261, u"ﾏﾀﾞｶﾞｽｶﾙ"},
        {262, u"ﾚﾕﾆｵﾝ島"},
        {263, u"ｼﾞﾝﾊﾞﾌﾞｴ"},
        {264, u"ﾅﾐﾋﾞｱ"},
        {265, u"ﾏﾗｳｲ"},
        {266, u"ﾚｿﾄ"},
        {267, u"ﾎﾞﾂﾜﾅ"},
        {268, u"ｽﾜｼﾞﾗﾝﾄﾞ"},
        {269, u"ｺﾓﾛ"},
        {290, u"ｾﾝﾄﾍﾚﾅ"},
        {291, u"ｴﾘﾄﾚｱ"},
        {297, u"ｱﾙｰﾊﾞ"},
        {298, u"ﾌｪﾛｰ諸島"},
        {299, u"ｸﾞﾘｰﾝﾗﾝﾄﾞ"},
        {350, u"ｼﾞﾌﾞﾗﾙﾀﾙ"},
        {351, u"ﾎﾟﾙﾄｶﾞﾙ"},
        {352, u"ﾙｸｾﾝﾌﾞﾙｸﾞ"},
        {353, u"ｱｲﾙﾗﾝﾄﾞ"},
        {354, u"ｱｲｽﾗﾝﾄﾞ"},
        {355, u"ｱﾙﾊﾞﾆｱ"},
        {356, u"ﾏﾙﾀ"},
        {357, u"ｷﾌﾟﾛｽ"},
        {358, u"ﾌｨﾝﾗﾝﾄﾞ"},
        {359, u"ﾌﾞﾙｶﾞﾘｱ"},
        {370, u"ﾘﾄｱﾆｱ"},
        {371, u"ﾗﾄﾋﾞｱ"},
        {372, u"ｴｽﾄﾆｱ"},
        {373, u"ﾓﾙﾄﾞﾊﾞ"},
        {374, u"ｱﾙﾒﾆｱ"},
        {375, u"ﾍﾞﾗﾙｰｼ"},
        {376, u"ｱﾝﾄﾞｰﾗ"},
        {377, u"ﾓﾅｺ"},
        {378, u"ｻﾝﾏﾘﾉ"},
        {380, u"ｳｸﾗｲﾅ"},
        {381, u"ﾕｰｺﾞｽﾗﾋﾞｱ"},
        {385, u"ｸﾛｱﾁｱ"},
        {386, u"ｽﾛﾍﾞﾆｱ"},
        {387, u"ﾎﾞｽﾆｱﾍﾙﾂｪｺﾞﾋﾞﾅ"},
        {389, u"旧ﾏｹﾄﾞﾆｱ"},
        {420, u"ﾁｪｺ"},
        {421, u"ｽﾛｳﾞｧｷｱ"},
        {500, u"ﾌｫｰｸﾗﾝﾄﾞ島"},
        {501, u"ﾍﾞﾘｰｽﾞ"},
        {502, u"ｸﾞｧﾃﾏﾗ"},
        {503, u"ｴﾙ ｻﾙﾊﾞﾄﾞﾙ"},
        {504, u"ﾎﾝｼﾞｭﾗｽ"},
        {505, u"ﾆｶﾗｸﾞｧ"},
        {506, u"ｺｽﾀ･ﾘｶ"},
        {507, u"ﾊﾟﾅﾏ"},
        {508, u"ｾﾝﾄ ﾋﾟｴｰﾙ ｴ ﾐｸﾛﾝ"},
        {509, u"ﾊｲﾁ   "},
        {590, u"ｸﾞｱﾄﾞﾙｰﾌﾟ"},
        {591, u"ﾎﾞﾘｳﾞｨｱ"},
        {592, u"ｷﾞｱﾅ"},
        {593, u"ｴｸｱﾄﾞﾙ"},
        {594, u"仏領ｷﾞｱﾅ"},
        {595, u"ﾊﾟﾗｸﾞｧｲ"},
        {596, u"ﾏﾙﾃｨﾆｸ"},
        {597, u"ｽﾘﾅﾑ"},
        {598, u"ｳﾙｸﾞｧｲ"},
        {599, u"ｵﾗﾝﾀﾞ領ｱﾝﾃｨﾙ諸島"},
        {670, u"ﾛﾀ島"},
        {672, u"ﾉｰﾌｫｰｸ島"},
        {673, u"ﾌﾞﾙﾈｲ"},
        {674, u"ﾅｳﾙ"},
        {675, u"ﾊﾟﾌﾟｱﾆｭｰｷﾞﾆｱ"},
        {676, u"ﾄﾝｶﾞ"},
        {677, u"ｿﾛﾓﾝ諸島"},
        {678, u"ｳﾞｧﾇｱﾄｩ"},
        {679, u"ﾌｨｼﾞｰ"},
        {680, u"ﾊﾟﾗｳ"},
        {681, u"ﾜﾘｰ ｴﾌﾄｩｰﾅ諸島"},
        {682, u"ｸｯｸ諸島"},
        {683, u"ﾆｳｪ"},
        {684, u"ｱﾒﾘｶ領ｻﾓｱ"},
        {685, u"西ｻﾓｱ"},
        {686, u"ｷﾘﾊﾞｽ共和国"},
        {687, u"ﾆｭｰｶﾚﾄﾞﾆｱ"},
        {688, u"ﾄｩｳﾞｧﾙ"},
        {689, u"ﾌﾗﾝｽ領ﾎﾟﾘﾈｼｱ"},
        {690, u"ﾄｹﾗｳ"},
        {691, u"ﾐｸﾛﾈｼｱ"},
        {692, u"ﾏｰｼｬﾙ諸島"},
        {800, u"国際無料電話ｻｰﾋﾞｽ"},
        {850, u"北朝鮮"},
        {852, u"香港"},
        {853, u"ﾏｶｵ"},
        {855, u"ｶﾝﾎﾞｼﾞｱ"},
        {856, u"ﾗｵｽ"},
        {870, u"INMARSAT"},
        {871, u"INMARSAT[東大西洋]"},
        {872, u"INMARSAT[太平洋]"},
        {873, u"INMARSAT[ｲﾝﾄﾞ洋]"},
        {874, u"INMARSAT[西大西洋]"},
        {880, u"ﾊﾞﾝｸﾞﾗﾃﾞｼｭ"},
        {886, u"台湾"},
        {960, u"ﾓﾙｼﾞﾌﾞ"},
        {961, u"ﾚﾊﾞﾉﾝ"},
        {962, u"ﾖﾙﾀﾞﾝ"},
        {963, u"ｼﾘｱ"},
        {964, u"ｲﾗｸ"},
        {965, u"ｸｳｪｰﾄ"},
        {966, u"ｻｳｼﾞｱﾗﾋﾞｱ"},
        {967, u"ｲｴﾒﾝ"},
        {968, u"ｵﾏｰﾝ"},
        {971, u"ｱﾗﾌﾞ首長国連邦"},
        {972, u"ｲｽﾗｴﾙ"},
        {973, u"ﾊﾞｰﾚｰﾝ"},
        {974, u"ｶﾀｰﾙ"},
        {975, u"ﾌﾞｰﾀﾝ"},
        {976, u"ﾓﾝｺﾞﾙ"},
        {977, u"ﾈﾊﾟｰﾙ"},
        {993, u"ﾄﾙｸﾒﾆｽﾀﾝ"},
        {994, u"ｱｾﾞﾙﾊﾞｲｼﾞｬﾝ"},
        {995, u"ｼﾞｮｰｼﾞｱ"},
        {996, u"ｷﾙｷﾞｽ共和国"},
    };
    return codes;
}

// Turns a stored code into an index of CountryCodes, trying the entries in order: "81" gives 36.
// Of entries sharing a code the first wins, so "53" gives 22 and never 23. Empty text, text that
// is no number, 0 and an unlisted code all give -1, which callers must check before indexing.
int CountryIndexOf(const QString& storedCode)
{
    bool ok = false;
    const int code = storedCode.trimmed().toInt(&ok);
    if (!ok || code == 0) return -1;
    const auto& codes = CountryCodes();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i].code == code) return int(i);
    return -1;
}

}  // namespace addressbook
