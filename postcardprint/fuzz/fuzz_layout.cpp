// Feeds arbitrary bytes to the readers of both layout files: every outcome but a clean
// ArchiveException or a loaded document is a fault.
#include <QDir>
#include <QFile>
#include <cstdint>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostPictureObjects.h"

using namespace postcardprint;

namespace {

// A layout with every kind of object, written into an empty corpus folder as a seed.
QByteArray sampleLayout()
{
    CHeadDoc doc;
    doc.paperName = sjis(QStringLiteral("はがき"));
    doc.memo = "memo";
    doc.paperId = 10000;
    doc.labelSheet = {2, 5, 100, 110, 120, 130, 20, 30, QSize(2100, 2970), "maker", "A-1"};
    auto* text = doc.CreatePostTextObject();
    text->SetRect({1, 2, 300, 400});
    text->SetText("text");
    for (uint16_t code = 0x8004; code <= 0x8018; ++code)
        if (code != TypeCode::BackgroundBitmap) doc.CreateObjectForCode(code);
    for (uint16_t code : {0x8100, 0x8101, 0x8102, 0x8205, 0x8206, 0x8207, 0x8208, 0x8209, 0x8210,
                          0x8211, 0x8212, 0x8213, 0x8214})
        doc.CreateObjectForCode(code);
    for (uint16_t code : {TypeCode::Tiff, TypeCode::Jpeg, TypeCode::Png, TypeCode::Bitmap}) {
        auto* p = static_cast<CPostPictureObject*>(doc.CreateObjectForCode(code));
        auto image = std::make_unique<CDibImage>();
        image->LoadPackedDib(CDib::Create(3, 2, code == TypeCode::Jpeg ? 8 : 24)->block());
        p->setImage(std::move(image));
    }
    return doc.saveToBytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    CLane2App::instance().messageBox = [](const QString&) {};
    for (int i = 1; i < *argc; ++i) {
        const QString arg = QString::fromLocal8Bit((*argv)[i]);
        if (arg.startsWith('-') || !QFileInfo(arg).isDir()) continue;
        if (!QDir(arg).isEmpty()) continue;
        QFile seed(QDir(arg).filePath(QStringLiteral("sample.qlf")));
        if (seed.open(QIODevice::WriteOnly)) seed.write(sampleLayout());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        CHeadDoc head;
        head.loadFromBytes(bytes);
        head.saveToBytes();
    } catch (const ArchiveException&) {
    }
    try {
        CTailDoc tail;
        tail.loadFromBytes(bytes);
        tail.saveToBytes();
    } catch (const ArchiveException&) {
    }
    return 0;
}
