#pragma once

#include <QIcon>
#include <QImage>

// The social book's pictures, drawn here so that the program needs no image files: the card
// sheet's background ("CardOtuk.bmp", drawn at build time into the picture folder), the tool
// icons of the card window and the icons of the three card kinds.
namespace socialbook::OtukiaiIcons {

// The card sheet at the sheet's size in the card window: a pale paper with a rounded border and
// faint ruled lines.
QImage cardPage(int width = 792, int height = 398);

// Tool icons by their index in the card window (0 新規, 1 追加保存, 2 上書保存, 3 削除, 4 印刷,
// 5 the page button with 11 and 12 its back and on halves lit, 6 ヘルプ, 7 閉じる, 10 お知らせ, 13
// 一覧表), the memo (20) and family (21) icons, and the kinds (30 住所録, 31 いただき物, 32
// おくり物). disabled draws the greyed twin.
QIcon toolIcon(int index, bool disabled = false);
// Starts drawing the icons the card window is built with on the thread pool, for a card window
// about to be built.
void SubDrawAhead();

}  // namespace socialbook::OtukiaiIcons
