/*
 * Holds the settings shared by the whole program in one instance: the paper list, text defaults,
 * label sheets, recent files and the callbacks to the user interface. The constructor fills
 * everything through reset(), which can be called again to return to the defaults. Papers are
 * referred to by their index in the list, and the callbacks may be unset, in which case each
 * caller gets a harmless answer.
 */
#include "postcardprint/document/PostcardContext.h"

#include <QDebug>

#include "platform/text/Cp932.h"

namespace postcardprint {

QByteArray sjis(const QString& text) { return platform::text::toCp932(text); }

PostcardContext& PostcardContext::instance()
{
    static PostcardContext context;
    return context;
}

PostcardContext::PostcardContext() { reset(); }

void PostcardContext::reset()
{
    // Sizes are in tenths of a millimetre, upright: A4 is 2100 x 2970. The order matters, since
    // the position is the paper's index.
    static const struct
    {
        const char16_t* name;
        int w, h;
    } builtIn[] = {
        {u"はがき", 1000, 1480}, {u"往復葉書", 1480, 2000}, {u"２号", 1190, 2770},
        {u"３号", 1200, 2350},   {u"４号", 900, 2050},      {u"２号", 2400, 3320},
        {u"３号", 2160, 2770},   {u"４号", 1970, 2670},     {u"５号", 1900, 2400},
        {u"６号", 1620, 2290},   {u"７号", 1420, 2050},     {u"８号", 1190, 1970},
        {u"１号", 1200, 1760},   {u"２号", 1140, 1620},     {u"３号", 980, 1480},
        {u"４号", 1050, 2340},   {u"６号", 980, 1900},      {u"Ａ３", 2970, 4200},
        {u"Ａ４", 2100, 2970},   {u"Ａ５", 1480, 2100},     {u"Ｂ４", 2570, 3640},
        {u"Ｂ５", 1820, 2570},   {u"Ｂ６", 1280, 1820},
    };
    // Emptied first, so that a repeated reset does not double the list; papers added by
    // FindOrAddPaper go too.
    m_papers.clear();
    for (const auto& p : builtIn)
        m_papers.push_back({sjis(QString::fromUtf16(p.name)), QSize(p.w, p.h)});
    currentHeadPaper = currentTailPaper = 0;
    headOffsets = tailOffsets = {};
    JapaneseDecimal = 0;
    Kumimoji = 1;
    CompanyConvert = 3;
    WIFEBitblt = 0;
    Keishou = sjis(QStringLiteral("様"));
    RenmeiKeishou = sjis(QStringLiteral("様"));
    TELTTL = "TEL ";
    FAXTTL = "FAX ";
    MAILTTL = "E-mail ";
    URLTTL = "HP URL ";
    szKeitaittl = sjis(QStringLiteral("携帯電話 "));
    defaultLogFont = LOGFONT{};
    defaultLogFont.lfHeight = 100;
    defaultLogFont.lfWeight = 400;
    defaultLogFont.lfCharSet = SHIFTJIS_CHARSET;
    defaultLogFont.setFaceName(sjis(QStringLiteral("ＭＳ 明朝")));
    currentSender = CMyAddress{};
    labelSheets.clear();
    programFolder.clear();
    lastHeadFile.clear();
    lastTailFile.clear();
    printerIC = nullptr;
    messageBox = nullptr;
    askSaveChanges = nullptr;
    saveFilePrompt = nullptr;
    recentFiles.clear();
}

// Without a callback the answer is Cancel, so nothing is reported as agreed to.
PostcardContext::Answer PostcardContext::askToSave(const QString& text,
                                                   const QString& caption) const
{
    return askSaveChanges ? askSaveChanges(text, caption) : Answer::Cancel;
}

QString PostcardContext::promptSaveFile(const QString& proposed, const QString& filter) const
{
    return saveFilePrompt ? saveFilePrompt(proposed, filter) : QString();
}

// Moves a known path to the front instead of listing it twice: with A, B, C, D, adding C gives C,
// A, B, D, and adding E then drops D.
void PostcardContext::addRecentFile(const QString& path)
{
    if (path.isEmpty()) return;
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    // As many as the file menu lists.
    while (recentFiles.size() > 4) recentFiles.removeLast();
}

// The first entry that matches by name or by size wins. The size is turned upright first, so an
// unknown name with 2970 x 2100 finds A4 at index 18 of the built-in list. An empty name means the
// first paper; an unmatched one with a zero side gives -1.
int PostcardContext::FindOrAddPaper(const QByteArray& name, int width, int height)
{
    if (name.isEmpty()) return 0;
    const QSize wanted(std::min(width, height), std::max(width, height));
    for (size_t i = 0; i < m_papers.size(); ++i)
        if (m_papers[i].name == name || m_papers[i].size == wanted) return static_cast<int>(i);
    if (width != 0 && height != 0) {
        m_papers.push_back({name, wanted});
        return static_cast<int>(m_papers.size() - 1);
    }
    return -1;
}

// Compares the sides as given, without turning them: 2970 x 2100 does not find A4.
int PostcardContext::FindPaperBySize(int width, int height) const
{
    for (size_t i = 0; i < m_papers.size(); ++i)
        if (m_papers[i].size == QSize(width, height)) return static_cast<int>(i);
    return -1;
}

QSize PostcardContext::GetPaperSize(int index) const
{
    // Lets a -1 from the searches be passed straight in.
    if (index < 0 || index >= paperCount()) return QSize(0, 0);
    return m_papers[static_cast<size_t>(index)].size;
}

QByteArray PostcardContext::GetPaperName(int index) const
{
    if (index < 0 || index >= paperCount()) return {};
    return m_papers[static_cast<size_t>(index)].name;
}

void PostcardContext::addLabelSheet(const CSealSheet& sheet)
{
    // A sheet without a maker, columns or rows is ignored.
    if (sheet.maker.isEmpty() || sheet.Col == 0 || sheet.Row == 0) return;
    for (auto& s : labelSheets)
        if (s == sheet) {
            // Overwritten in place, so the sheet keeps its position in the list.
            s = sheet;
            return;
        }
    labelSheets.push_back(sheet);
}

void PostcardContext::showMessage(const QString& text) const
{
    if (messageBox)
        messageBox(text);
    else
        qWarning().noquote() << text;
}

}  // namespace postcardprint
