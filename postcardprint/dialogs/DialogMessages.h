#pragma once

// The messages of the postcard program's dialogs, in one place.
namespace postcardprint::DialogMessages {

inline constexpr char16_t kReplyNoFivePlusTwo[] =
    u"返信はがきでは、郵便番号を5+2桁に設定することはできません。\n7桁の郵便番号で設定します。";

// A record range outside the records, or ending before it begins.
inline constexpr char16_t kRecordRange[] = u"レコードは %1 から %2 の範囲で指定してください。";

inline constexpr char16_t kDeleteSentence[] = u"選択された文例を本当に削除してよろしいですか？";

inline constexpr char16_t kSameLabelName[] =
    u"同名のタックシール、名刺が存在します。名前を変えてください。";
inline constexpr char16_t kLabelImpossible[] = u"設定した値ではタックシールを作成できません。";

inline constexpr char16_t kSamePaperName[] =
    u"同じ名前の用紙サイズが既に存在します。別の名前にしてください。";
inline constexpr char16_t kOtherName[] = u"別の名前にしてください。";
inline constexpr char16_t kSameSize[] = u"設定したサイズの用紙はすでにあるため登録できません。\n";
inline constexpr char16_t kSameSizePaper[] = u"同じサイズの用紙  : ";

}  // namespace postcardprint::DialogMessages
