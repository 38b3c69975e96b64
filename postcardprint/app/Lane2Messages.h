/*
 * Holds the user-visible messages as UTF-16 literals, which callers turn into text with
 * QString::fromUtf16. A %1 is a place the caller fills with arg(), so it must survive any
 * rewording.
 */
#pragma once

// The postcard program's messages, in one place.
namespace postcardprint::Lane2Messages {

// %1 is the program that could not be started.
inline const char16_t* const kHandBackFailed =
    u"%1 の起動に失敗しました。\nインストールが正しく行われているか、ご確認ください。";
// Shown when the start finds no printer to measure text on; the start then fails.
inline const char16_t* const kNoPrinter =
    u"プリンタドライバをインストールしてからはがき印刷機能を再起動してください";
inline const char16_t* const kAddressBookNoMemory =
    u"メモリが不足しているため住所録を起動出来ません。\n「Lumora」から起動された場合は、先に「はが"
    u"き印刷機能」を起動してから再度お試し下さい。";
inline const char16_t* const kFrameExists = u"そのフレームはすでにあります。\nもう一つ作りますか？";
inline const char16_t* const kFramesExist =
    u"配置しようとしている枠の中に、すでに存在するものがあります。配置してもよろしいですか？";
inline const char16_t* const kAddressBookNotStarted = u"住所録を起動出来ません(%1)";
inline const char16_t* const kAddressBookCannotOpen = u"住所録を開けません";
// %1 is the full path of the manual.
inline const char16_t* const kManualMissing = u"説明書を開けません。\n%1";
inline const char16_t* const kLoadAddressFile = u"住所録ファイルを読み込んでください";
inline const char16_t* const kChooseAddressSide =
    u"印刷する「はがき表面」を選択し\nてから指定して下さい";
inline const char16_t* const kChoosePictureSide =
    u"印刷する「はがき裏面」を選択し\nてから指定して下さい";
inline const char16_t* const kWrongFile = u"ファイルが違います";
inline const char16_t* const kFrameTooSmall = u"枠が小さくなりすぎます。\n操作を取り消します。";
inline const char16_t* const kPrintFailed = u"印刷できませんでした。";
// Shown after the former printer settings are put back.
inline const char16_t* const kPrinterSetupFailed =
    u"選択したプリンタを使用できません。\n前のプリンタのまま印刷します。";
inline const char16_t* const kCaption = u"はがき印刷";

}  // namespace postcardprint::Lane2Messages
