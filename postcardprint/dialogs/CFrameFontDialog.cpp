/*
 * Adapts Qt's font dialog by searching its child widgets and keeping pointers to the parts that
 * flags and mode control. build does this once per dialog and adds the colour list. The setters
 * then store their value and call applyState, which derives what is enabled from flags, mode and
 * whether a colour was given. Filtering to fixed-pitch families is separate, and runs after
 * setFlags and after each reset of the family model. Parts found by searching may be null, so they
 * are tested before use.
 */
#include "postcardprint/dialogs/CFrameFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QStringListModel>
#include <cmath>

#include "postcardprint/base/LogFont.h"

namespace postcardprint {

namespace {

struct NamedColour
{
    const char* name;
    // Written without alpha; QColor made from a QRgb ignores that byte and is opaque.
    QRgb rgb;
};

// The sixteen colours of the list, in the order the font dialogs of the desktop show them.
const NamedColour kColours[] = {
    {"黒", 0x000000}, {"茶", 0x800000},   {"緑", 0x008000},   {"オリーブ", 0x808000},
    {"紺", 0x000080}, {"紫", 0x800080},   {"青緑", 0x008080}, {"灰色", 0x808080},
    {"銀", 0xC0C0C0}, {"赤", 0xFF0000},   {"黄緑", 0x00FF00}, {"黄", 0xFFFF00},
    {"青", 0x0000FF}, {"赤紫", 0xFF00FF}, {"水色", 0x00FFFF}, {"白", 0xFFFFFF},
};

QIcon swatch(const QColor& colour)
{
    QPixmap p(16, 12);
    p.fill(colour);
    return QIcon(p);
}

// Removes the mnemonic mark, which may stand inside a word: "Stri&keout" becomes "strikeout" and
// so matches "strike".
QString plain(QString text) { return text.remove(QLatin1Char('&')).toLower(); }

}  // namespace

CFrameFontDialog::CFrameFontDialog(QWidget* parent) : QFontDialog(parent) { build(); }

// The font is set before the flags, because setFlags may filter the families and then reselects
// the current one. The mode can be stored directly, as setFlags ends up in applyState.
CFrameFontDialog::CFrameFontDialog(const QFont& font, int flags, QWidget* parent, int mode)
    : QFontDialog(parent)
{
    build();
    setCurrentFont(font);
    m_mode = mode;
    setFlags(flags);
}

void CFrameFontDialog::build()
{
    setObjectName(QStringLiteral("CFrameFontDialog"));
    setWindowTitle(QString::fromUtf8("フォント"));
    // A native dialog would have no child widgets for the searches below.
    setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);

    // The parts of the dialog the flags and the mode act on, named so they can be found.
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        const QList<QCheckBox*> boxes = group->findChildren<QCheckBox*>();
        // A group with two or more check boxes is taken for the effects, so whenever m_effects is
        // set the two box pointers are set too.
        if (boxes.size() < 2) continue;
        m_effects = group;
        m_strikeOut = boxes.at(0);
        m_underline = boxes.at(1);
        // By their words, in English or in Japanese, else in the order the dialog makes them.
        for (QCheckBox* b : boxes) {
            const QString t = plain(b->text());
            if (t.contains(QStringLiteral("strike")) || t.contains(QStringLiteral("取り消し")))
                m_strikeOut = b;
            if (t.contains(QStringLiteral("under")) || t.contains(QStringLiteral("下線")))
                m_underline = b;
        }
    }
    if (m_effects) {
        m_effects->setObjectName(QStringLiteral("grpEffects"));
        m_strikeOut->setObjectName(QStringLiteral("chkStrikeOut"));
        m_underline->setObjectName(QStringLiteral("chkUnderline"));
    }
    // Direct children only, which leaves out the list views inside combo boxes. The lists are used
    // by position, first as family and third as size, so any other count is ignored.
    const QList<QListView*> lists = findChildren<QListView*>(Qt::FindDirectChildrenOnly);
    if (lists.size() == 3) {
        m_families = lists.at(0);
        m_families->setObjectName(QStringLiteral("lstFamily"));
        lists.at(2)->setObjectName(QStringLiteral("lstSize"));
        m_sizeControls << lists.at(2);
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        // The size field is recognised by its integer validator.
        if (!qobject_cast<const QIntValidator*>(edit->validator())) continue;
        edit->setObjectName(QStringLiteral("edtSize"));
        m_sizeControls << edit;
    }
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() && m_sizeControls.contains(label->buddy())) m_sizeControls << label;

    m_colourLabel = new QLabel(QString::fromUtf8("色(&C):"), this);
    m_colourLabel->setObjectName(QStringLiteral("lblColour"));
    m_colourList = new QComboBox(this);
    m_colourList->setObjectName(QStringLiteral("cmbColour"));
    // The colour itself is the item's data; colour reads it back and setColour searches by it.
    for (const NamedColour& c : kColours)
        m_colourList->addItem(swatch(QColor(c.rgb)), QString::fromUtf8(c.name), QColor(c.rgb));
    m_colourLabel->setBuddy(m_colourList);
    auto* row = new QHBoxLayout;
    row->addWidget(m_colourLabel);
    row->addWidget(m_colourList, 1);
    // The colour row goes into the effects group if that has a box layout, else into the dialog's
    // box layout. Any other layout, such as a grid, gets it wrapped in a widget.
    if (m_effects && qobject_cast<QBoxLayout*>(m_effects->layout())) {
        m_colourLabel->setParent(m_effects);
        m_colourList->setParent(m_effects);
        static_cast<QBoxLayout*>(m_effects->layout())->addLayout(row);
    } else if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        box->addLayout(row);
    } else if (layout()) {
        auto* holder = new QWidget(this);
        holder->setLayout(row);
        layout()->addWidget(holder);
    }

    // The family list is rebuilt by the dialog itself (a new font, another writing system);
    // the fixed-pitch choice filters it again afterwards.
    if (m_families && m_families->model())
        connect(m_families->model(), &QAbstractItemModel::modelReset, this,
                &CFrameFontDialog::filterFamilies, Qt::QueuedConnection);
    applyState();
}

void CFrameFontDialog::setFlags(int flags)
{
    // The caller's flags replace those given earlier, while the frame flags cannot be removed:
    // passing 0 gives 0x30142.
    m_flags = flags | kFrameFlags;
    applyState();
    filterFamilies();
}

void CFrameFontDialog::setMode(int mode)
{
    m_mode = mode;
    applyState();
}

// The list has a current entry even when no colour was given, so the flag decides and an invalid
// colour is returned.
QColor CFrameFontDialog::colour() const
{
    if (!m_colourGiven) return {};
    return m_colourList->currentData().value<QColor>();
}

void CFrameFontDialog::setColour(const QColor& colour)
{
    m_colourGiven = colour.isValid();
    if (m_colourGiven) {
        int index = m_colourList->findData(colour);
        if (index < 0) {
            // A colour of the frame's own keeps its place at the end of the list.
            m_colourList->addItem(swatch(colour), QString::fromUtf8("カスタム"), colour);
            index = m_colourList->count() - 1;
        }
        m_colourList->setCurrentIndex(index);
    }
    applyState();
}

// Works everything out afresh from the stored fields, so the setters may be called in any order.
// The colour controls are not tested for null since build creates them in every case.
void CFrameFontDialog::applyState()
{
    const bool fields = m_mode == 1 || m_mode == 2;
    // A frame's text is never struck out.
    if (m_strikeOut) m_strikeOut->setEnabled(false);
    if (m_effects) m_effects->setEnabled(!fields);
    if (m_underline) m_underline->setEnabled(!fields);
    m_colourLabel->setEnabled(!fields && m_colourGiven);
    m_colourList->setEnabled(!fields && m_colourGiven);
    for (QWidget* w : m_sizeControls) w->setEnabled((m_flags & CF_NOSIZESEL) == 0);
}

namespace {

// Accepts a family Qt reports as fixed, else measures sample letters at 40 pixels with half a
// pixel of tolerance. If "i" is 20 wide, a "W" of 20.3 passes and one of 37 fails; the kana must
// then be 40 wide, within the same tolerance.
bool measureFixedPitch(const QString& family)
{
    if (QFontDatabase::isFixedPitch(family)) return true;
    QFont font(family);
    font.setPixelSize(40);
    // Another family here means the font was substituted, and its widths would say nothing about
    // the one asked for.
    if (QFontInfo(font).family() != family) return false;
    const QFontMetricsF m(font);
    const qreal half = m.horizontalAdvance(QLatin1Char('i'));
    if (half <= 0) return false;
    for (const QChar c : QStringLiteral("WM1.a"))
        if (std::abs(m.horizontalAdvance(c) - half) > 0.5) return false;
    // Japanese fonts of two widths: kana and kanji take two half-width places.
    const qreal full = m.horizontalAdvance(QChar(0x3042));
    return std::abs(full - 2 * half) <= 0.5;
}

}  // namespace

bool CFrameFontDialog::IsFixedPitchFamily(const QString& family)
{
    // Measuring loads the font; a desktop with many fonts measures each one once.
    static QHash<QString, bool> known;
    const auto it = known.constFind(family);
    if (it != known.constEnd()) return *it;
    const bool fixed = measureFixedPitch(family);
    known.insert(family, fixed);
    return fixed;
}

void CFrameFontDialog::filterFamilies()
{
    if (m_filtering || !m_families || (m_flags & CF_FIXEDPITCHONLY) == 0) return;
    auto* model = qobject_cast<QStringListModel*>(m_families->model());
    if (!model) return;
    m_filtering = true;
    QStringList kept;
    for (const QString& family : model->stringList())
        if (IsFixedPitchFamily(family)) kept << family;
    // Read before the list is replaced, because resetting the model loses the view's current row.
    // If the family was filtered out, no row is selected here.
    const QString current = currentFont().family();
    // Replacing an unchanged list would reset the model and queue this method again without end.
    if (kept != model->stringList()) {
        model->setStringList(kept);
        const int row = kept.indexOf(current);
        if (row >= 0) m_families->setCurrentIndex(model->index(row));
    }
    m_filtering = false;
}

}  // namespace postcardprint
