#pragma once

#include <functional>

#include "postcardprint/document/CBaseDocument.h"

namespace postcardprint {

struct TailNewFileChoice
{
    int paperId = 460;
    QString templatePath;
    int horizontal = 0;
};

// The picture side of a postcard (".QLR" files).
class CTailDoc : public CBaseDocument
{
public:
    CTailDoc();
    bool isAddressSide() const override { return false; }
    void Serialize(Archive& ar) override;
    bool OnOpenDocument(const QString& path) override;
    bool OnNewDocument(const TailNewFileChoice& choice);
    // A new layout from the choice the picture-side frame offers.
    bool OnNewDocument() override;
    QString fileExtension() const override { return QStringLiteral(".QLR"); }
    // The picture-side frame's new-file choice; without one a postcard of the default design.
    std::function<TailNewFileChoice()> newFileChoice;
    // Reads an older picture-side layout in profile form into a new layout.
    bool ImportOlderLayoutFile(const QString& path);
    static bool isOwnExtension(const QString& path);
    // Whether the bytes begin as a picture-side layout file does (see CHeadDoc::IsLayoutFile).
    static bool IsLayoutFile(const QByteArray& bytes);
};

}  // namespace postcardprint
