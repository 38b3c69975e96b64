#pragma once

#include <functional>
#include <memory>

#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/document/CsvDataBase.h"

namespace postcardprint {

// The choice of the address side's new-file dialog that a new layout is made from.
struct HeadNewFileChoice
{
    int paperId = -1;
    QString templatePath;
    int horizontal = 0;   // 1 = horizontal paper
    int labelTurned = 0;  // 1 = labels turned
    int zipKind = 7;      // 7 seven boxes, 52 five plus two
    int paperIndex = 0;
    CSealSheet labelSheet;
};

// The address side of a postcard, an envelope or a label sheet (".QLF" files).
class CHeadDoc : public CBaseDocument
{
public:
    CHeadDoc();
    bool isAddressSide() const override { return true; }
    void Serialize(Archive& ar) override;
    bool OnOpenDocument(const QString& path) override;
    // A new layout from the new-file choice; true on success.
    bool OnNewDocument(const HeadNewFileChoice& choice);
    // A new layout from the choice the address-side frame offers.
    bool OnNewDocument() override;
    QString fileExtension() const override { return QStringLiteral(".QLF"); }
    // The address-side frame's new-file choice; without one the paper stays as it is.
    std::function<HeadNewFileChoice()> newFileChoice;

    // Deleting the last addressee field tells the views the record count again.
    bool DeleteObject(CDocItem* item) override;
    // The address records this layout pages through.
    void setAddressRecords(std::unique_ptr<CsvDataBase> records);
    CsvDataBase& addressRecords() const { return *m_records; }
    // The number of address records.
    int GetRecordCount() const;
    // The record count when the layout has an addressee field, else 0: a layout without
    // addressee fields has no record pages.
    int GetDataRecordCount() const;
    // Passes the count and the current record to every view.
    void UpdateRecordCount(int count, int index);

    CSealSheet labelSheet;
    HeadNewFileChoice newLayout;

    // Adds the postal-code field of the kind (7 or 52) for the direction.
    CDocItem* AddZipCodeFrame(int kind, int horizontal);
    // Puts the printed picture of the postcard kind (template id 454-469) under the layout,
    // over the whole paper, in place of the background it had; nothing for another id.
    void SetKindBackground(int templateId);
    static CSealSheet RotateSealSheet(const CSealSheet& sheet);
    // The face a template design's texts take: "HG祥南行書体" when it is installed, else
    // "ＭＳゴシック".
    static QString TemplateFaceName();
    // Gives every text, addressee and sender field but the postal codes that face; free texts
    // wrap again.
    void SetTemplateFaces(const QString& face);
    // Reads an older address-data text file into a new layout; false when it is abnormal.
    bool ImportOlderDataFile(const QString& path);
    // True when the path has the ".qlf" extension, in any case; a save elsewhere asks for a new
    // name.
    static bool isOwnExtension(const QString& path);
    // Whether the bytes begin as an address-side layout file does: a known version, the paper
    // and settings, and an object the address side reads (or none). Reads nothing into a
    // document, so a file of the wrong side can be told apart before anything is replaced.
    static bool IsLayoutFile(const QByteArray& bytes);

private:
    std::unique_ptr<CsvDataBase> m_records = std::make_unique<CsvDataBase>();
};

}  // namespace postcardprint
