#pragma once

#include <QString>

namespace postcardprint {

class CBaseDocument;

// What the program's save prompt asks of its save dialog, which it opens by form name: the
// document being saved handed in, and the comment the user gave it read back after OK.
class FileSavePrompt
{
public:
    virtual ~FileSavePrompt() = default;
    // The dialog's comment becomes the document's memo; null: no document.
    virtual void SetDocument(const CBaseDocument* document) = 0;
    virtual QString comment() const = 0;
};

}  // namespace postcardprint
