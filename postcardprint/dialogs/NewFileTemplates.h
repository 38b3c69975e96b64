#pragma once

#include <QRect>
#include <QString>
#include <vector>

namespace postcardprint {

class CHeadDoc;

// The choices of the address side's postcard page: from them the page finds the template
// layout the new card starts from.
struct NewFileOptions
{
    int orientation = 0;  // 0 portrait, 1 landscape
    int writing = 0;      // 0 vertical, 1 horizontal
    int plain = 0;        // the "無地" box
    int addressee = 2;    // 0 none, 2 home, 3 work
    int sender = 2;       // the same codes
    int zip = 7;          // 0 none, 7 seven digits, 52 five plus two
    int unused = 26001;
    int kind = 460;  // the postcard kind, 454-469 (base plus 1 for landscape)
};

namespace templates {

// The two reply-paid halves lie on the reply-card paper (entry 1), every other kind on the
// postcard (entry 0).
bool IsReplyHalf(int kind);
int PaperEntryOfKind(int kind);
// Upright: an ordinary kind in portrait or a reply-paid half in landscape.
bool IsUpright(int kind);
// The folder below "TEMPLATE/" and the file prefix of a kind ("NENGA/", "NENGA"); empty for a
// kind outside 454-469.
QString KindFolder(int kind);
QString KindPrefix(int kind);

// The number N of the template that the choices name, 0 when none does.
int TemplateNumber(const NewFileOptions& options);
// The template's string entry and its text, the file name without ".TEM".
int FindTemplate(const NewFileOptions& options);
QString TemplateName(int kind, int number);
// "TEMPLATE/NENGA/NENGA011.TEM" below the program folder; empty when no template fits.
QString TemplatePath(const NewFileOptions& options);

// Every choice the page can make, one for each template file.
std::vector<NewFileOptions> AllTemplateChoices();
// Lays out the template of the choices: the kind's paper and orientation, and the addressee,
// sender and postal-code fields at their default frames for the writing direction.
void BuildTemplate(const NewFileOptions& options, CHeadDoc& doc);
// Puts fields of the default-frame rows onto a card of the layout: upright frames or the
// horizontal ones, scaled from a postcard onto the card, written in the given direction.
void PlaceDefaultFrames(CHeadDoc& doc, const std::vector<int>& rows, const QRect& card,
                        bool useUpright, int writing);

}  // namespace templates
}  // namespace postcardprint
