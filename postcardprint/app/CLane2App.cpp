/*
 * Keeps the state the program's parts share in one instance and moves much of it to and from an
 * INI profile. reset() sets the defaults and clears the profile path, so the path must be set
 * before LoadProfileSettings lays the stored values over them; with an empty path the profile
 * methods read and write nothing. Papers are known by their index in one table, where the first 23
 * places are fixed and custom papers follow. Text is held as Shift-JIS bytes where the layouts use
 * it and converted at the profile's edge. Questions and messages go through callbacks, each with a
 * fallback when none is installed.
 */
#include "postcardprint/app/CLane2App.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/ini/Profile.h"
#include "platform/text/Cp932.h"

namespace postcardprint {

QByteArray sjis(const QString& text) { return platform::text::toCp932(text); }

// The instance is built on the first call, and its constructor runs reset(), so even the first
// caller finds the paper table filled.
CLane2App& CLane2App::instance()
{
    static CLane2App context;
    return context;
}

CLane2App::CLane2App() { reset(); }

// The message and prompt callbacks are cleared along with the values, so they have to be installed
// after this call, not before it.
void CLane2App::reset()
{
    // Sizes are in 0.1 mm, shorter side first: Ａ４ is 2100 x 2970. Several names occur more than
    // once, so a name alone does not identify an entry; its index does. Loading, saving and
    // removing custom papers rely on there being exactly 23 entries, so a change in their number
    // must be carried into the literals 23 and 22 used there.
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
    printerData = PrinterData{};
    messageBox = nullptr;
    askSaveChanges = nullptr;
    saveFilePrompt = nullptr;
    recentFiles.clear();
    profilePath.clear();
    addressBookClass = QStringLiteral("QLN6ADDRS");
    addressBookProgram = QStringLiteral("addressbook");
    BitmapPrint = NoUsePalette = NoIMEControl = AskImageMessaege = 0;
    LastEADFile.clear();
    LastEFRFile.clear();
    keptValues.clear();
    senderByNumber = nullptr;
    AddressBookReply = 0;
    commandArguments.clear();
    helpFilePath.clear();
    printingOffset = {};
    printableArea = {};
    printing = false;
}

// Creates the folder with any missing parents, because the profile could not be written into a
// folder that does not exist.
QString CLane2App::DefaultProfilePath()
{
    // The address book keeps its own sections in the same file.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/lumora6/");
    QDir().mkpath(folder);
    return folder + QStringLiteral("lane65.ini");
}

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kSeal = QString::fromUtf8("タックシール");
const QString kCustom = QStringLiteral("CustomPapers");

// Title texts keep their trailing blank through the profile as back quotes.
QByteArray titleFromProfile(const QString& value)
{
    // Each back quote becomes a blank, not just the last one: "HP`URL`" gives "HP URL ". Blanks
    // inside a title therefore survive as well as the one at its end.
    QString t = value;
    t.replace(QLatin1Char('`'), QLatin1Char(' '));
    return sjis(t).left(131);
}
QString titleToProfile(const QByteArray& value)
{
    QString t = platform::text::fromCp932(value.left(131));
    t.replace(QLatin1Char(' '), QLatin1Char('`'));
    return t;
}

// Reads "width,height" and puts the shorter side first, so "2000,1480" gives 1480 x 2000. Text
// without a comma sets ok to false; a side that is not a number becomes 0, which the caller
// refuses.
QSize sizeFromText(const QString& text, bool* ok)
{
    const int comma = text.indexOf(QLatin1Char(','));
    *ok = comma >= 0;
    if (!*ok) return {};
    int w = text.left(comma).trimmed().toInt();
    int h = text.mid(comma + 1).trimmed().toInt();
    if (h < w) std::swap(w, h);
    return QSize(w, h);
}

}  // namespace

// Can be run again on a filled instance: custom papers, label sheets and recent files are emptied
// before they are read, so nothing is listed twice. Custom papers added during the run but not
// saved are dropped by this.
void CLane2App::LoadProfileSettings()
{
    if (profilePath.isEmpty()) return;
    using namespace platform::ini;
    // Well over a hundred entries of one file: it is read once for all of them.
    const ReadBatch batch;
    const QString& f = profilePath;
    addressBookClass =
        getString(f, QStringLiteral("ETC"), QStringLiteral("WCLASS"), QStringLiteral("QLN6ADDRS"));
    auto i = [&](const char* key, int def) {
        return getInt(f, kSettings, QString::fromLatin1(key), def);
    };
    auto s = [&](const char* key, const QString& def) {
        return getString(f, kSettings, QString::fromLatin1(key), def);
    };
    defaultLogFont = LOGFONT{};
    defaultLogFont.setFaceName(sjis(s("FontName", QString::fromUtf8("ＭＳ 明朝"))));
    defaultLogFont.lfHeight = i("FontSize", 37);
    defaultLogFont.lfCharSet = uint8_t(i("CharSet", 128));
    defaultLogFont.lfWeight = i("FontBold", 400);
    defaultLogFont.lfItalic = uint8_t(i("FontItalic", 0));
    // SaveProfileSettings writes the same spelling of this key; changing it in one place alone
    // would lose the stored setting.
    defaultLogFont.lfUnderline = uint8_t(i("FontUndeline", 0));
    for (const char* key : {"HorizontalOffset", "VerticalOffset", "FrameXpoint", "FrameYpoint",
                            "FrameXsize", "FrameYsize"})
        keptValues[QString::fromLatin1(key)] = i(key, 0);
    // A missing entry and a stored 0 both arrive here as 0, so either way the frame size becomes
    // 640 x 400, and the next save writes those values.
    if (keptValues[QStringLiteral("FrameXsize")] == 0)
        keptValues[QStringLiteral("FrameXsize")] = 640;
    if (keptValues[QStringLiteral("FrameYsize")] == 0)
        keptValues[QStringLiteral("FrameYsize")] = 400;
    // This value and the next three are read but not written by SaveProfileSettings, so what the
    // file holds for them stays as it is.
    NoUsePalette = i("NoUsePalette", 0);
    WIFEBitblt = i("WIFEBitblt", 0);
    BitmapPrint = i("BitmapPrint", 0);
    NoIMEControl = i("NoIMEControl", 0);
    AskImageMessaege = i("AskImageMessaege", 0);
    LastEADFile = s("LastEADFile", {});
    LastEFRFile = s("LastEFRFile", {});
    RenmeiKeishou = sjis(s("RenmeiKeishou", QString::fromUtf8("様")));
    Keishou = sjis(s("Keishou", QString::fromUtf8("様")));
    JapaneseDecimal = i("JapaneseDecimal", 0);
    Kumimoji = i("Kumimoji", 1);
    CompanyConvert = i("CompanyConvert", 3);
    // The defaults are in the profile's form, with back quotes, because they go through
    // titleFromProfile just like stored values.
    TELTTL = titleFromProfile(s("TELTTL", QStringLiteral("TEL`")));
    szKeitaittl = titleFromProfile(s("szKeitaittl", QString::fromUtf8("携帯電話`")));
    FAXTTL = titleFromProfile(s("FAXTTL", QStringLiteral("FAX`")));
    MAILTTL = titleFromProfile(s("MAILTTL", QStringLiteral("E-mail`")));
    URLTTL = titleFromProfile(s("URLTTL", QStringLiteral("HP`URL`")));

    // Custom papers follow the built-in ones; a paper equal to a built-in one is refused.
    const int builtIn = 23;
    while (paperCount() > builtIn) m_papers.pop_back();
    const int number = getInt(f, kCustom, QStringLiteral("Number"), 0);
    for (int n = 1; n <= number; ++n) {
        const QString name = getString(f, kCustom, QStringLiteral("Name%1").arg(n));
        const QString size = getString(f, kCustom, QStringLiteral("Size%1").arg(n));
        // A gap in the numbering ends the list, even when Number promises more, whereas an entry
        // whose size has no comma is only skipped.
        if (name.isEmpty() || size.isEmpty()) break;
        bool ok = false;
        const QSize wanted = sizeFromText(size, &ok);
        if (!ok) continue;
        const QByteArray bytes = sjis(name);
        // The comparison covers the built-in papers only, by size or by name. A custom "1480,1000"
        // is turned into 1000 x 1480, equals the first built-in entry and is refused whatever its
        // name.
        bool refused = wanted.width() == 0 || wanted.height() == 0;
        for (int k = 0; k < builtIn && !refused; ++k)
            refused = m_papers[size_t(k)].size == wanted || m_papers[size_t(k)].name == bytes;
        if (!refused) m_papers.push_back({bytes, wanted});
    }

    labelSheets.clear();
    // No count is stored for the sheets: numbering starts at 1 and the first incomplete entry ends
    // the loop. Past the last sheet the product name comes back empty, which stops it.
    for (int n = 1;; ++n) {
        auto key = [n](const char* k) { return QString::fromUtf8(k) + QString::number(n); };
        CSealSheet sheet;
        sheet.product = sjis(getString(f, kSeal, key("名前")));
        // A sheet without a maker gets a general one, so a missing maker does not end the list.
        sheet.maker = sjis(getString(f, kSeal, key("メーカ"), QString::fromUtf8("その他")));
        bool ok = false;
        const QString paper = getString(f, kSeal, key("PaperSize"), QStringLiteral("0,0"));
        const int comma = paper.indexOf(QLatin1Char(','));
        // Unlike paper sizes, the sides are taken in the order given, since rows, columns and
        // margins depend on which one is the width.
        sheet.PaperSize = QSize(paper.left(comma).toInt(&ok), paper.mid(comma + 1).toInt());
        sheet.TopMargin = getInt(f, kSeal, key("TopMargin"), 0);
        sheet.LeftMargin = getInt(f, kSeal, key("LeftMargin"), 0);
        sheet.RightMargin = getInt(f, kSeal, key("RightMargin"), 0);
        sheet.BottomMargin = getInt(f, kSeal, key("BottomMargin"), 0);
        sheet.VCardMargin = getInt(f, kSeal, key("VCardMargin"), 0);
        sheet.HCardMargin = getInt(f, kSeal, key("HCardMargin"), 0);
        sheet.Row = getInt(f, kSeal, key("Row"), 0);
        sheet.Col = getInt(f, kSeal, key("Col"), 0);
        if (sheet.Row <= 0 || sheet.Col <= 0 || sheet.maker.isEmpty() || sheet.product.isEmpty() ||
            sheet.PaperSize.width() <= 0 || sheet.PaperSize.height() <= 0)
            break;
        // A definition stored twice is listed once.
        addLabelSheet(sheet);
    }
    // The generic sheets stand in only when not one sheet was read. They then count as ordinary
    // entries, and the next save writes them to the profile.
    if (labelSheets.empty()) labelSheets = CSealSheet::GenericSheets();
    // The file menu's recent files, as many as it lists.
    recentFiles.clear();
    for (int n = 1; n <= 4; ++n) {
        const QString path =
            getString(f, QStringLiteral("Recent File List"), QStringLiteral("File%1").arg(n));
        // Empty slots and repeated paths are passed over, so the list closes up while keeping its
        // order.
        if (!path.isEmpty() && !recentFiles.contains(path)) recentFiles << path;
    }
}

// Writes the entries in the form LoadProfileSettings reads, so keys, numbering and text conversion
// have to be changed in both methods together.
void CLane2App::SaveProfileSettings() const
{
    if (profilePath.isEmpty()) return;
    using namespace platform::ini;
    const QString& f = profilePath;
    auto w = [&](const char* key, const QString& value) {
        writeString(f, kSettings, QString::fromLatin1(key), value);
    };
    auto n = [](int v) { return QString::number(v); };
    w("FontName", platform::text::fromCp932(defaultLogFont.faceName()));
    w("FontSize", n(defaultLogFont.lfHeight));
    w("CharSet", n(defaultLogFont.lfCharSet));
    w("FontBold", n(defaultLogFont.lfWeight));
    w("FontItalic", n(defaultLogFont.lfItalic));
    w("FontUndeline", n(defaultLogFont.lfUnderline));
    w("LastEADFile", LastEADFile);
    w("LastEFRFile", LastEFRFile);
    for (auto it = keptValues.begin(); it != keptValues.end(); ++it)
        writeString(f, kSettings, it.key(), n(it.value()));
    w("Keishou", platform::text::fromCp932(Keishou));
    w("RenmeiKeishou", platform::text::fromCp932(RenmeiKeishou));
    w("JapaneseDecimal", n(JapaneseDecimal));
    w("Kumimoji", n(Kumimoji));
    w("CompanyConvert", n(CompanyConvert));
    w("szKeitaittl", titleToProfile(szKeitaittl));
    w("TELTTL", titleToProfile(TELTTL));
    w("FAXTTL", titleToProfile(FAXTTL));
    w("MAILTTL", titleToProfile(MAILTTL));
    w("URLTTL", titleToProfile(URLTTL));
    w("AskImageMessaege", n(AskImageMessaege));

    // The section is emptied first because loading runs until an incomplete entry. If five sheets
    // were stored and three remain, numbers 4 and 5 would otherwise come back at the next start.
    deleteSection(f, kSeal);
    int k = 1;
    for (const CSealSheet& sheet : labelSheets) {
        auto key = [k](const char* name) { return QString::fromUtf8(name) + QString::number(k); };
        writeString(f, kSeal, key("名前"), platform::text::fromCp932(sheet.product));
        writeString(f, kSeal, key("メーカ"), platform::text::fromCp932(sheet.maker));
        writeString(
            f, kSeal, key("PaperSize"),
            QStringLiteral("%1,%2").arg(sheet.PaperSize.width()).arg(sheet.PaperSize.height()));
        writeString(f, kSeal, key("TopMargin"), n(sheet.TopMargin));
        writeString(f, kSeal, key("LeftMargin"), n(sheet.LeftMargin));
        writeString(f, kSeal, key("RightMargin"), n(sheet.RightMargin));
        writeString(f, kSeal, key("BottomMargin"), n(sheet.BottomMargin));
        writeString(f, kSeal, key("VCardMargin"), n(sheet.VCardMargin));
        writeString(f, kSeal, key("HCardMargin"), n(sheet.HCardMargin));
        writeString(f, kSeal, key("Row"), n(sheet.Row));
        writeString(f, kSeal, key("Col"), n(sheet.Col));
        ++k;
    }
    // The section is not emptied here: Number bounds the reading, so entries left behind it are
    // ignored. The count includes papers that FindOrAddPaper appended during the run.
    const int custom = std::max(0, paperCount() - 23);
    writeString(f, kCustom, QStringLiteral("Number"), n(custom));
    for (int i = 1; i <= custom; ++i) {
        // Profile numbers start at 1 and custom papers at index 23, so Name1 belongs to index 23
        // and Name2 to index 24.
        const Paper& p = m_papers[size_t(22 + i)];
        writeString(f, kCustom, QStringLiteral("Name%1").arg(i), platform::text::fromCp932(p.name));
        writeString(f, kCustom, QStringLiteral("Size%1").arg(i),
                    QStringLiteral("%1,%2").arg(p.size.width()).arg(p.size.height()));
    }
    // All four slots are handled even when the list is shorter. With two recent files, File3 and
    // File4 are deleted, so older paths do not reappear.
    for (int n = 1; n <= 4; ++n) {
        const QString key = QStringLiteral("File%1").arg(n);
        if (n <= recentFiles.size())
            writeString(f, QStringLiteral("Recent File List"), key, recentFiles[n - 1]);
        else
            deleteKey(f, QStringLiteral("Recent File List"), key);
    }
}

QString CLane2App::FrameSectionName(int kind)
{
    if (kind == 1) return QStringLiteral("FRM_OMOTE");
    if (kind == 2) return QStringLiteral("FRM_URA");
    return QStringLiteral("FRM_MAIN");
}

// The rectangle is changed only on success, so the caller may put a default in it beforehand. A
// missing entry splits into one empty part and fails the count; "0,0,800,507" passes, as a corner
// at 0 is allowed but a size of 0 is not.
bool CLane2App::LoadWindowRect(int kind, int paperKind, QRect& rect) const
{
    if (profilePath.isEmpty()) return false;
    const QString value = platform::ini::getString(profilePath, FrameSectionName(kind),
                                                   QStringLiteral("PTYPE%1").arg(paperKind));
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 4) return false;
    QList<int> v;
    for (const QString& p : parts) {
        bool ok = false;
        v << p.trimmed().toInt(&ok);
        if (!ok) return false;
    }
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0) return false;
    rect = QRect(v[0], v[1], v[2], v[3]);
    return true;
}

void CLane2App::SaveWindowRect(int kind, int paperKind, const QRect& rect) const
{
    if (profilePath.isEmpty()) return;
    platform::ini::writeString(profilePath, FrameSectionName(kind),
                               QStringLiteral("PTYPE%1").arg(paperKind),
                               QStringLiteral("%1,%2,%3,%4")
                                   .arg(rect.x())
                                   .arg(rect.y())
                                   .arg(rect.width())
                                   .arg(rect.height()));
}

// A path that no longer leads to a file, or that names a folder, gives an empty result, but the
// profile entry itself is left alone.
QString CLane2App::GetLastFile(int kind) const
{
    if (profilePath.isEmpty()) return {};
    const QString path = platform::ini::getString(profilePath, FrameSectionName(kind),
                                                  QStringLiteral("LASTFILE"), {}, 1024);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// An empty path is ignored, so a side without a file does not wipe out the one remembered before.
void CLane2App::WriteLastFile(int kind, const QString& path) const
{
    if (profilePath.isEmpty() || path.isEmpty()) return;
    platform::ini::writeString(profilePath, FrameSectionName(kind), QStringLiteral("LASTFILE"),
                               path);
}

CLane2App::Answer CLane2App::askToSave(const QString& text, const QString& caption) const
{
    return askSaveChanges ? askSaveChanges(text, caption) : Answer::Cancel;
}

QString CLane2App::promptSaveFile(const QString& proposed, const QString& filter,
                                  CBaseDocument* document) const
{
    return saveFilePrompt ? saveFilePrompt(proposed, filter, document) : QString();
}

// A path already listed moves to the front instead of appearing twice: A, B, C, D with C added
// gives C, A, B, D. Adding E to the first list gives E, A, B, C, and D drops out.
void CLane2App::addRecentFile(const QString& path)
{
    if (path.isEmpty()) return;
    recentFiles.removeAll(path);
    recentFiles.prepend(path);
    // As many as the file menu lists.
    while (recentFiles.size() > 4) recentFiles.removeLast();
}

// The sides may come in either order. One match, name or size, is enough and the lowest index
// wins: an unknown name with 2970 x 2100 gives the index of Ａ４, 18, and adds nothing. When nothing
// matches and a side is 0, the result is -1 and the table stays as it was.
int CLane2App::FindOrAddPaper(const QByteArray& name, int width, int height)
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

bool CLane2App::RemoveCustomPaper(int index)
{
    if (index < 23 || index >= paperCount()) return false;
    // The papers behind the removed one move down by one index, 25 becoming 24 when 24 goes, so an
    // index kept from before the call may now mean another paper.
    m_papers.erase(m_papers.begin() + index);
    if (!profilePath.isEmpty())
        platform::ini::writeString(profilePath, kCustom, QStringLiteral("Number"),
                                   QString::number(std::max(0, paperCount() - 23)));
    return true;
}

// The sides are compared as given, without sorting: 2100 x 2970 finds index 18, but 2970 x 2100
// finds nothing and returns -1.
int CLane2App::FindPaperBySize(int width, int height) const
{
    for (size_t i = 0; i < m_papers.size(); ++i)
        if (m_papers[i].size == QSize(width, height)) return static_cast<int>(i);
    return -1;
}

// An index outside the table, such as the -1 of a failed search, gives 0 x 0 instead of reading
// past the end.
QSize CLane2App::GetPaperSize(int index) const
{
    if (index < 0 || index >= paperCount()) return QSize(0, 0);
    return m_papers[static_cast<size_t>(index)].size;
}

QByteArray CLane2App::GetPaperName(int index) const
{
    if (index < 0 || index >= paperCount()) return {};
    return m_papers[static_cast<size_t>(index)].name;
}

void CLane2App::addLabelSheet(const CSealSheet& sheet)
{
    if (sheet.maker.isEmpty() || sheet.Col == 0 || sheet.Row == 0) return;
    for (auto& s : labelSheets)
        if (s == sheet) {
            // An equal sheet is overwritten in its place, so the order of the list, and with it
            // the numbering in the profile, does not change.
            s = sheet;
            return;
        }
    labelSheets.push_back(sheet);
}

// With no message box installed the text goes to the warning log, so a run without windows neither
// blocks nor loses it.
void CLane2App::showMessage(const QString& text) const
{
    if (messageBox)
        messageBox(text);
    else
        qWarning().noquote() << text;
}

}  // namespace postcardprint
