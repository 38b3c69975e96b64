#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace postcardprint {

class CHeadDoc;

// The layout options of the envelope, standard-paper and label pages, handed to the caller
// after the new-file sheet closes.
struct PaperLayoutOptions
{
    int orientation = 0;  // 0 portrait, 1 landscape
    int writing = 0;      // 0 vertical, 1 horizontal
    int plain = 0;        // the "無地" box
    int addressee = 2;    // 0 none, 2 home, 3 work
    int sender = 0;       // the same codes
    int zip = 7;          // 0 none, 7 seven digits, 52 five plus two
    int entry = 0;        // the envelope page keeps its template family's entry here
    int paperIndex = 0;
};

namespace templates {

// The three envelope forms with the paper-table entries of their kinds.
struct EnvelopeForm
{
    QString name;
    int firstIndex;
    int lastIndex;
};
const std::vector<EnvelopeForm>& EnvelopeForms();
// The form of an envelope entry (2-16), -1 for any other entry.
int EnvelopeFormOf(int paperIndex);
// "長形", "角形" or "洋形" for an entry of that form, empty otherwise.
QString EnvelopePrefix(int paperIndex);

// "%d×%dmm" of a paper given shorter side first: portrait shows it so, landscape turned.
QString SizeText(QSize shorterFirst, int orientation);

// The template file names of the envelope, standard-paper and label pages; empty when no
// template fits the choices.
QString EnvelopeTemplateName(int orientation, int writing, int addressee);
QString StandardTemplateName(int orientation, int writing, int addressee, int sender, int zip);
int SealFindTemplate(int orientation, int writing, int addressee, int sender);
QString SealTemplateName(int entry);
// Below the program folder: "TEMPLATE/封筒/OFU01.TEM", "TEMPLATE/定型/TEIK011.TEM",
// "TEMPLATE/SEAL/AYTS01.TEM"; empty for an empty name.
QString EnvelopeTemplatePath(const QString& name);
QString StandardTemplatePath(const QString& name);
QString SealTemplatePath(const QString& name);

// Every template of each page with the choices it answers, one per file.
std::vector<std::pair<QString, PaperLayoutOptions>> AllEnvelopeTemplates();
std::vector<std::pair<QString, PaperLayoutOptions>> AllStandardTemplates();
std::vector<std::pair<QString, PaperLayoutOptions>> AllSealTemplates();

// Lays a template out: the addressee's and the sender's fields at the default frames, drawn
// onto the template's paper.
void BuildEnvelopeTemplate(const PaperLayoutOptions& o, CHeadDoc& doc);
void BuildStandardTemplate(const PaperLayoutOptions& o, CHeadDoc& doc);
void BuildSealTemplate(const PaperLayoutOptions& o, CHeadDoc& doc);

}  // namespace templates
}  // namespace postcardprint
