#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "postcardprint/app/AddressBookLink.h"
#include "postcardprint/app/Lane2Start.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CMyDocTemplate.h"
#include "postcardprint/document/CTailDoc.h"

namespace postcardprint {

class CMainFrame;
class CHeadFrame;
class CTailFrame;
class CTailDoc;
class IHeadView;
class CBaseView;
class CsvPerson;
class CsvDataBase;

// The running postcard program: its strip, the two side templates and their frames, and the
// application's commands that need windows (address book, both sides, sender, printing, the
// end). The state it works on is CLane2App's.
class Lane2Shell : public QObject
{
    Q_OBJECT

public:
    explicit Lane2Shell(QObject* parent = nullptr);
    ~Lane2Shell() override;

    AddressBookLink& link() { return m_link; }
    // The address records a new address-side document reads: the link without an address book
    // unless one is installed (the address book's link, or a test's records).
    std::function<std::unique_ptr<CsvDataBase>()> makeAddressRecords;
    CMainFrame* mainFrame() const { return m_main; }

    // Everything of the start after the switch was accepted and the instance is the first:
    // profile, strip, address book beside it, the postcard file of "/ORBWIDE6". False when the
    // program must end (no printer to measure on).
    bool InitInstance(const Lane2Command& command);
    // The end: settings written (only by the instance that read them), and the hand-back to
    // the program that started this one. Returns the exit code.
    int ExitInstance(const Lane2Command& command, int code);

    CHeadFrame* GetHeadFrame() const;
    CTailFrame* GetTailFrame() const;
    CHeadDoc* GetHeadDoc() const;
    CTailDoc* GetTailDoc() const;
    IHeadView* GetHeadView() const;
    CBaseView* GetTailView() const;
    CMyDocTemplate& headTemplate() { return *m_head; }
    CMyDocTemplate& tailTemplate() { return *m_tail; }
    // The layouts of both sides kept as drafts at the session's end when their close would ask
    // about them, and offered back once the program shows its strip (the start calls it once).
    void SubKeepDrafts();

    // A layout file opens in its side; an address file ("qla", "csv", "vud" after the first
    // full stop of its name) starts the address book with it.
    CBaseDocument* OpenDocumentFile(const QString& path);
    // The strip's close: each side asks to save; while the address book runs it is asked to
    // close first and the strip stays (false).
    bool SaveAllModified();
    // The save prompt of the documents: the first one starts in the documents folder. After
    // OK the comment given in the dialog becomes the document's memo.
    QString DoPromptFileName(const QString& proposed, const QString& filter,
                             CBaseDocument* document = nullptr);

    // The address side's new-file command: the "新規作成" sheet, then a layout from the paper and
    // template chosen there. Nothing after cancel.
    void OnHeadFileNew(QWidget* parent);
    // The address side's "用紙の設定": the layout takes the paper chosen on the sheet.
    void OnHeadPaper(QWidget* parent);
    // The picture side's new-file command and "用紙の設定", as those of the address side.
    void OnTailFileNew(QWidget* parent);
    void OnTailPaper(QWidget* parent);
    // The picture side's "差出人データ枠の追加": the sender frames ticked on the sheet.
    void OnTailSenderFrames(QWidget* parent);
    void OnAddressBook();
    void OnAddressSide();
    void OnPictureSide();
    void OnSelectSender();
    void OnPrintAddresses();
    void OnPrintPictureSide();
    // The printer set-up: the printer chosen there is measured and the next print starts on
    // it. Nothing after cancel.
    void OnPrinterSetup(QWidget* parent);
    void OnAbout();
    void OnCommand(int id);
    // The address book's code 108: the address-file option of the hand-over starts it.
    void ForwardLoadFile(const QByteArray& text);
    // The senders read again from the profile; the current sender taken anew when asked.
    void ReloadSenders(bool takeCurrent);
    // An address record from its hand-over bytes.
    static void ParseRecord(const QByteArray& bytes, CsvPerson& person);
    // Closes a side (its frame and document) after its frame was closed.
    void closeSide(bool addressSide);

private:
    AddressBookLink m_link;
    QPointer<CMainFrame> m_main;
    std::unique_ptr<CMyDocTemplate> m_head;
    std::unique_ptr<CMyDocTemplate> m_tail;
    QString m_promptPath;
    // The choice of the new-file sheet while the new layout is made from it.
    std::optional<HeadNewFileChoice> m_headChoice;
    std::optional<TailNewFileChoice> m_tailChoice;
    bool m_started = false;
    // Colours the program's dialogs as they are shown; it goes with the shell.
    QObject* m_dialogColours = nullptr;
};

}  // namespace postcardprint
