#pragma once

#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

// The choice of the address side's new-file dialog that a new layout is made from.
struct HeadNewFileChoice {
    int paperId = -1;
    QString templatePath;
    int horizontal = 0;       // 1 = horizontal paper
    int labelTurned = 0;      // 1 = labels turned
    int zipKind = 7;          // 7 seven boxes, 52 five plus two
    int paperIndex = 0;
    CSealSheet labelSheet;
};

// The address side of a postcard, an envelope or a label sheet (".QLF" files).
class CHeadDoc : public CBaseDocument {
public:
    CHeadDoc();
    bool isAddressSide() const override { return true; }
    void Serialize(Archive& ar) override;
    bool OnOpenDocument(const QString& path) override;
    // A new layout from the new-file choice; true on success.
    bool OnNewDocument(const HeadNewFileChoice& choice);

    CSealSheet labelSheet;
    HeadNewFileChoice newLayout;

    // Adds the postal-code field of the kind (7 or 52) for the direction.
    CDocItem* AddZipCodeFrame(int kind, int horizontal);
    static CSealSheet RotateSealSheet(const CSealSheet& sheet);
    // Reads an older address-data text file into a new layout; false when it is abnormal.
    bool ImportOlderDataFile(const QString& path);
    // True when the path has the ".qlf" extension, in any case; a save elsewhere asks for a new name.
    static bool isOwnExtension(const QString& path);
};

}  // namespace postcardprint
