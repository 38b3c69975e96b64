#include "organizer/belongings/frmSeiri.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/KeyAsciiFilter.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/belongings/SeiriRecords.h"
#include "organizer/belongings/SeiriSheet.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/text/NumberRead.h"
#include "platform/ui/WindowPlace.h"

namespace organizer::belongings {

namespace cc = common::cards;
namespace ms = common::basModalShow;

namespace {

constexpr int kTwips = 15;        // twips of one pixel
constexpr int kFieldsTop = 1000;  // the fields sit below the tool bar

cc::CardState& card() { return cc::cardState(); }

// Only half-width blanks are taken off: an ideographic space is a typed character.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QRect twips(int left, int top, int width, int height)
{
    return {left / kTwips, (top + kFieldsTop) / kTwips, width / kTwips,
            std::max(height, 300) / kTwips};
}

const char* const kKindTitles[6] = {"書籍", "音楽", "映像", "購入ソフト", "衣類", "小物"};
const char* const kSeasonNames[4] = {"chk_haru", "chk_natu", "chk_aki", "chk_huyu"};
const char* const kSeasonCaptions[4] = {"春", "夏", "秋", "冬"};
const char* const kSeasonColumns[4] = {"SpringFlg", "SummerFlg", "AutumnFlg", "WinterFlg"};
const QString kEdit = QStringLiteral("<<編集>>");

// The pick-list editor's title of each choice combo, by kind 301-306 and combo index.
const char* const kEditorTitles[6][10] = {
    {"書籍　 ： 著者", "書籍　 ： ジャンル", "書籍　 ： 分類１", "書籍　 ： 分類２",
     "書籍　 ： 購入店", "書籍　 ： 出版社"},
    {"音楽　 ： 歌手名／バンド名", "音楽 　： ジャンル", "音楽　 ： 分類１", "音楽　 ： 分類２",
     "音楽　 ： 購入店", "音楽　 ： レコード会社"},
    {"映像　 ： 出演者", "映像 　： ジャンル", "映像　 ： 分類１", "映像　 ： 分類２",
     "映像　 ： 分類３", "映像　 ： 購入店", "映像　 ： 監督・撮影者", "映像　 ： 音楽",
     "映像　 ： 衣装", "映像　 ： 美術"},
    {"購入ソフト ： 発売元", "購入ソフト ： 分類", "購入ソフト ： 購入店"},
    {"衣類 　： 分類", "衣類 　： メーカー・ブランド", "衣類 　： 購入店"},
    {"小物 　： 分類", "小物 　： メーカー・ブランド", "小物 　： 購入店"}};

// Keys typed into a choice combo stop at this many bytes, whatever its layout lets the box
// hold: the software shop holds 40 bytes (pasted, or stored by an older card) but is typed as
// every other choice.
constexpr int kChoiceTypedBytes = 20;

// The choice combo a key or an input-method commit reaches: the combo or the box within it.
QComboBox* choiceCombo(QObject* watched)
{
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo && qobject_cast<QLineEdit*>(watched))
        combo = qobject_cast<QComboBox*>(watched->parent());
    if (!combo || !combo->objectName().startsWith(QStringLiteral("cboData_"))) return nullptr;
    return combo;
}

// True when a key typed into a choice combo is dropped: Backspace always passes, any other
// character when the text already has the typed limit or more. An input-method commit is
// judged character by character, as each would be typed, and keeps the characters that pass.
bool dropTypedChoice(QComboBox* combo, QEvent* event)
{
    auto pass = [](const QString& text, QChar c) {
        int16_t code = common::KeyAsciiFilter::keyAsciiOf(c);
        common::basMoji::SubKeyLenLimit(text, code, kChoiceTypedBytes);
        return code != 0;
    };
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7f ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
            return false;
        return !pass(combo->currentText(), typed.at(0));
    }
    if (event->type() == QEvent::InputMethod) {
        auto* ime = static_cast<QInputMethodEvent*>(event);
        const QString committed = ime->commitString();
        QString text = combo->currentText();
        QString kept;
        for (const QChar c : committed) {
            if (!pass(text, c)) break;
            kept += c;
            text += c;
        }
        if (kept != committed)
            ime->setCommitString(kept, ime->replacementStart(), ime->replacementLength());
    }
    return false;
}

// The list a choice combo shows and edits: list i + 1, music's record companies list 7.
uint8_t choiceList(int16_t kind, int index)
{
    return (kind == 302 && index == 5) ? 7 : uint8_t(index + 1);
}

}  // namespace

frmSeiri::frmSeiri(QWidget* parent) : CardWindowBase(parent)
{
    setObjectName(QStringLiteral("frmSeiri"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    resize(11900 / kTwips, 7400 / kTwips);
    buildPool();
    QStringList caretHome = {QStringLiteral("txtTel_0"), QStringLiteral("txtTel_1"),
                             QStringLiteral("txtURL"), QStringLiteral("cboPersonNm"),
                             QStringLiteral("cboPlaceNm")};
    for (int i = 0; i <= 9; ++i) caretHome << QStringLiteral("cboData_%1").arg(i);
    caretToStartOnLeaving(caretHome);
    buildMenus();
    dressCardWindow();

    cc::cards().CardNotifier = std::make_shared<cc::cCard>();
    cc::cards().CardNotifier->Add(this);
    cc::cardForms().CardForm = this;
    cc::cardForms().Forms.Add(this);
    cc::basOrb::SubCardGlobalInit();
}

frmSeiri::~frmSeiri() { unload(); }

void frmSeiri::emptyUnlessNumber(QLineEdit* box, const QString& name)
{
    // Read through the suite's number reader: full-width digits are taken, what is no number
    // is told naming the box and kept for correcting; storing the card refuses it.
    common::numberbox::SubNumberBox(box, name, common::numberbox::NumberKind::Whole);
}

bool frmSeiri::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) {
        if (QComboBox* choice = choiceCombo(watched))
            if (dropTypedChoice(choice, event)) return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving a date part shows it as a plain number: 05 becomes 5, 0 nothing.
        auto* line = qobject_cast<QLineEdit*>(watched);
        for (size_t r = 0; line && r < 2; ++r) {
            if (line != m_nen[r] && line != m_tuki[r] && line != m_hi[r]) continue;
            // What is no number stays for correcting.
            if (platform::text::readNumber(line->text(), platform::text::NumberKind::Whole)
                    .status == platform::text::NumberReading::NotANumber)
                break;
            const auto value = qint64(common::numberbox::FncBoxNumber(line));
            const QString plain = value == 0 ? QString() : QString::number(value);
            if (plain != line->text()) line->setText(plain);
            break;
        }
    }
    // A key that puts in more than one character (a paste by its keys) put a whole figure in at
    // once: a month 13 is left for storing to refuse naming the date, never cut to its first
    // digit, another date.
    if (event->type() == QEvent::KeyPress) {
        if (auto* line = qobject_cast<QLineEdit*>(watched)) {
            m_keyedFrom = line->text();
            m_pasteKey = static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
        }
    }
    if (event->type() == QEvent::KeyRelease) {
        if (auto* line = qobject_cast<QLineEdit*>(watched)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool atOnce = m_pasteKey || line->text().size() > m_keyedFrom.size() + 1;
            if (!key->isAutoRepeat() && !atOnce) dateKeyUp(line, key->key());
        }
    }
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (box && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
        box->setChecked(!box->isChecked());
        return true;
    }
    return CardWindowBase::eventFilter(watched, event);
}

void frmSeiri::resizeEvent(QResizeEvent* event)
{
    CardWindowBase::resizeEvent(event);
    // The page's picture ends at the card's bottom: the main window's card area may be lower
    // than the page's 6400 twips.
    if (auto* back = findChild<QLabel*>(QStringLiteral("imgPageBack"))) {
        const int room = std::min(6400 / kTwips, height() - back->y());
        if (room > 0 && room != back->height()) back->resize(back->width(), room);
    }
}

void frmSeiri::buildPool()
{
    // The card page's background, under every control.
    auto* back = new QLabel(this);
    back->setObjectName(QStringLiteral("imgPageBack"));
    back->setGeometry(0, 960 / kTwips, 11870 / kTwips, 6400 / kTwips);
    back->setScaledContents(true);
    setPageBack(back, QStringLiteral("Def/Picture/Card/"), QStringLiteral("CardSeir.bmp"));
    back->lower();
    auto line = [this](const QString& name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->hide();
        connect(box, &QLineEdit::textChanged, this, &frmSeiri::markChanged);
        return box;
    };
    auto combo = [this](const QString& name) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->hide();
        connect(box, &QComboBox::editTextChanged, this, &frmSeiri::markChanged);
        // "<<編集>>" is a command, never a value of the card.
        connect(box, &QComboBox::activated, this, [box](int index) {
            if (box->itemText(index) == kEdit) box->setEditText(QString());
        });
        return box;
    };
    for (int i = 0; i <= 6; ++i) line(QStringLiteral("txtData_%1").arg(i));
    for (int i = 0; i <= 1; ++i) line(QStringLiteral("txtTel_%1").arg(i));
    for (int i = 0; i <= 1; ++i) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QStringLiteral("txtDataB_%1").arg(i));
        box->hide();
        connect(box, &QPlainTextEdit::textChanged, this, &frmSeiri::markChanged);
    }
    for (int i = 0; i <= 9; ++i) {
        QComboBox* box = combo(QStringLiteral("cboData_%1").arg(i));
        // Keys may reach the combo or the box within it.
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
        connect(box, &QComboBox::activated, this, [this, box, i](int index) {
            if (index + 1 == box->count() && box->itemText(index) == kEdit) SubEditChoices(i);
        });
    }
    QComboBox* person = combo(QStringLiteral("cboPersonNm"));
    // A name picked from the list changes the card even when it is the name already shown.
    connect(person, &QComboBox::activated, this, [this, person](int index) {
        if (index + 1 == person->count() && person->itemText(index) == kEdit) SubFamilyEdit();
        markChanged();
    });
    QComboBox* place = combo(QStringLiteral("cboPlaceNm"));
    connect(place, &QComboBox::activated, this, [this, place](int index) {
        if (index + 1 == place->count() && place->itemText(index) == kEdit) SubEditPlaces();
        markChanged();
    });
    ComFamily = new platform::familyctl::ComFamily(this);
    connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this, [this] {
        cc::basMDBFamily::FncFamilyRead(cc::comFolder());
        fillOwners();
    });
    line(QStringLiteral("txtURL"));
    QLineEdit* amount = line(QStringLiteral("txtKingaku_0"));
    amount->setAlignment(Qt::AlignRight);
    // The amount and the parts of a date are typed in a larger type than the other fields.
    QFont large = font();
    large.setPointSizeF(11.25);
    amount->setFont(large);
    emptyUnlessNumber(amount, QStringLiteral("金額"));
    // What a thing cost is never below zero: a minus is told at once naming the amount and kept
    // for correcting, and storing the card refuses it, as the suite's other amounts do.
    common::numberbox::SubNumberBoxNoMinus(amount);
    auto* open = new QPushButton(QStringLiteral("開く"), this);
    open->setObjectName(QStringLiteral("cmdUrl"));
    open->hide();
    connect(open, &QPushButton::clicked, this, [this] {
        auto* url = findChild<QLineEdit*>(QStringLiteral("txtURL"));
        if (url) cc::basCard::SubCallUrl(url->text());
    });

    for (int r = 0; r <= 1; ++r) {
        auto* era = new QComboBox(this);
        era->setObjectName(QStringLiteral("cboReki_%1").arg(r));
        cc::basOrb::SubSetGengoCombo(era);
        era->hide();
        m_reki[size_t(r)] = era;
        m_nen[size_t(r)] = line(QStringLiteral("txtNen_%1").arg(r));
        m_tuki[size_t(r)] = line(QStringLiteral("txtTuki_%1").arg(r));
        m_hi[size_t(r)] = line(QStringLiteral("txtHi_%1").arg(r));
        m_nen[size_t(r)]->setMaxLength(4);
        m_tuki[size_t(r)]->setMaxLength(2);
        m_hi[size_t(r)]->setMaxLength(2);
        const char* const units[3] = {"年", "月", "日"};
        for (size_t p = 0; p < 3; ++p) {
            auto* unit = new QLabel(QString::fromUtf8(units[p]), this);
            unit->setObjectName(QStringLiteral("lblDateUnit_%1_%2").arg(r).arg(p));
            unit->hide();
            m_dateUnits[size_t(r)][p] = unit;
        }
        for (size_t p = 0; p < 3; ++p) {
            QLineEdit* box = p == 0   ? m_nen[size_t(r)]
                             : p == 1 ? m_tuki[size_t(r)]
                                      : m_hi[size_t(r)];
            box->setAlignment(Qt::AlignRight);
            box->setFont(large);
            emptyUnlessNumber(box, QString::fromUtf8(units[p]));
            box->installEventFilter(this);
            box->setAttribute(Qt::WA_InputMethodEnabled, false);
        }
        m_eraBefore[size_t(r)] = era->currentText();
        const size_t row = size_t(r);
        connect(era, &QComboBox::activated, this, [this, row](int) {
            cc::basOrb::SubRekiChange(m_nen[row], m_tuki[row], m_hi[row], m_reki[row],
                                      m_eraBefore[row]);
            m_eraBefore[row] = m_reki[row]->currentText();
            // An era year has two digits, a Western year four.
            common::numberbox::SubNumberBoxLength(m_nen[row],
                                                  m_reki[row]->currentIndex() == 0 ? 4 : 2);
            markChanged();
            if (m_nen[row]->isVisible() && isEnabled()) m_nen[row]->setFocus(Qt::OtherFocusReason);
        });
        // A month or a day above what can be is cut back to its first digit as it is typed; put
        // in at once (a paste, a commit) it is left whole for storing to refuse naming the date.
        cc::basOrb::SubOnTypedKey(m_tuki[row], [this, row](const QString&) {
            cc::basOrb::SubChkMonthInput(m_tuki[row]);
        });
        cc::basOrb::SubOnTypedKey(m_hi[row], [this, row](const QString&) {
            cc::basOrb::SubChkDayInput(m_reki[row]->currentIndex(), m_nen[row]->text(),
                                       m_tuki[row]->text(), m_hi[row]);
        });
    }

    auto* frame = new QGroupBox(QStringLiteral("季節"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->hide();
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kSeasonCaptions[i]), frame);
        box->setObjectName(QString::fromLatin1(kSeasonNames[i]));
        box->setGeometry(10 + i * 40, 25, 40, 20);
        connect(box, &QCheckBox::toggled, this, &frmSeiri::markChanged);
        box->installEventFilter(this);
        m_seasons[size_t(i)] = box;
    }

    for (int i = 0; i <= 7; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblL_%1").arg(i));
        label->hide();
    }
    for (int i = 0; i <= 9; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblR_%1").arg(i));
        label->hide();
    }
    // The yen sign behind the amount box.
    auto* yen = new QLabel(QStringLiteral("円"), this);
    yen->setObjectName(QStringLiteral("lblEn_0"));
    yen->hide();

    // The tool bar: commands by icon index, greyed twins of save and delete for a new card.
    static constexpr ToolIcon icons[] = {
        {0, "新規"}, {1, "追加保存"}, {2, "上書保存"}, {3, "削除"},   {4, "印刷"},
        {10, "前"},  {11, "次"},      {5, "一覧表"},   {6, "ヘルプ"}, {7, "閉じる"}};
    buildToolIcons(icons, [this](int index) {
        switch (index) {
            case 4:
                SubMenuPrint();
                break;
            case 5:
                SubMenuList();
                break;
            default:
                break;
        }
    });
    auto* memo = new QPushButton(QStringLiteral("メモ"), this);
    memo->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setGeometry(8760 / kTwips, 2100 / kTwips, 2115 / kTwips, 855 / kTwips);
    connect(memo, &QPushButton::clicked, this, &frmSeiri::SubMenuMemo);
    lblHukidasi = new QLabel(this);
    lblHukidasi->setObjectName(QStringLiteral("lblHukidasi"));
    lblHukidasi->setGeometry(8760 / kTwips, 1300 / kTwips, 2115 / kTwips, 800 / kTwips);
    lblHukidasi->hide();

    ImgPhoto = new cc::LeadImage(this);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setGeometry(9390 / kTwips, 3600 / kTwips, 1500 / kTwips, 1125 / kTwips);
    auto* gazou = new QPushButton(QStringLiteral("画像取込"), this);
    gazou->setObjectName(QStringLiteral("btnGazou_1"));
    gazou->setGeometry(9390 / kTwips, 4800 / kTwips, 1500 / kTwips, 375 / kTwips);
    connect(gazou, &QPushButton::clicked, this, &frmSeiri::SubPictureImport);
}

void frmSeiri::buildMenus()
{
    CardCommands commands;
    commands.print = [this] { SubMenuPrint(); };
    commands.list = [this] { SubMenuList(); };
    m_menu = buildCardMenus(commands);
    QMenu* help = m_menu->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("ヘルプ"), this,
                    [this] { common::cards::basStart::SubShowHelp(this); });
    QAction* advice = help->addAction(QStringLiteral("ワンポイントアドバイス"), this, [this] {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmAdvice"), this);
        if (!w) return;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
    });
    advice->setVisible(false);
}

void frmSeiri::markChanged()
{
    if (m_filling > 0) return;
    card().ChgFlg = 1;
}

QString frmSeiri::kindTitle() const
{
    const SeiriState& s = seiri();
    if (m_tab >= 0 && m_tab < s.gCardSetCount && !s.gCardSetTab[size_t(m_tab)].TitleNm.isEmpty())
        return s.gCardSetTab[size_t(m_tab)].TitleNm;
    const int16_t kind = card().CardType;
    if (kind >= 301 && kind <= 306) return QString::fromUtf8(kKindTitles[kind - 301]);
    if (kind >= 307 && kind <= 310) return cc::cards().TuikaTitleNm[size_t(kind - 306)];
    return {};
}

void frmSeiri::SubLayout(int16_t kind, bool show)
{
    const SeiriLayout& layout = FncLayout(kind);
    for (const SeiriHeading& h : layout.headings) {
        auto* label = findChild<QLabel*>(h.label);
        if (!label) continue;
        if (show) {
            label->setText(h.caption);
            // One line of its font ending where its 195 twips end, above the fields under it.
            const QRect room = twips(h.left, h.top, 1995, 195);
            const int line = label->fontMetrics().height();
            const int bottom = (h.top + 195 + kFieldsTop) / kTwips;
            label->setGeometry(room.left(), bottom - line, room.width(), line);
        }
        label->setVisible(show);
    }
    std::vector<QWidget*> order;
    for (const SeiriField& f : layout.fields) {
        QWidget* w = control(f.control);
        if (!w) continue;
        QLabel* label = f.label.isEmpty() ? nullptr : findChild<QLabel*>(f.label);
        QLabel* yen =
            f.input == Input::Amount ? findChild<QLabel*>(QStringLiteral("lblEn_0")) : nullptr;
        if (!show) {
            w->hide();
            if (label) label->hide();
            if (yen) yen->hide();
            if (f.input == Input::Date) {
                const size_t r = size_t(f.dateRow);
                for (QWidget* box :
                     {static_cast<QWidget*>(m_nen[r]), static_cast<QWidget*>(m_tuki[r]),
                      static_cast<QWidget*>(m_hi[r])})
                    box->hide();
                for (QLabel* unit : m_dateUnits[r]) unit->hide();
            }
            continue;
        }
        QString caption = f.caption;
        if (kind >= 307 && kind <= 310) {
            // Items in field order 1, 2, 3, 4, 5 (date), 6, 7, 8, 9.
            const int item = f.tab < 5 ? f.tab + 1 : f.tab - 2;
            caption = cc::cards().TuikaKoumokuNm[size_t(kind - 306)][size_t(item)];
        }
        if (label) {
            label->setText(caption);
            // 200 twips above the field would put the caption's lower half under the field.
            label->setGeometry(f.labelLeft >= 0
                                   ? twips(f.labelLeft, f.top, 795, 195)
                                   : common::ui::captionAbove(
                                         label->fontMetrics(), caption,
                                         twips(f.left, f.top, f.width, f.height), 1995 / kTwips));
            label->show();
        }
        if (yen) {
            // "円" beside the amount, on the amount's line and no wider than itself.
            const QRect field = twips(f.left, f.top, f.width, f.height);
            yen->setGeometry(field.left() + 1340 / kTwips, field.top(),
                             yen->fontMetrics().horizontalAdvance(yen->text()) + 4, field.height());
            yen->show();
        }
        w->setGeometry(twips(f.left, f.top, f.width, f.height));
        w->show();
        // The amount's places are its number box's own limit: a byte limit would cut a pasted
        // figure too long for it to its first digits, a smaller figure.
        if (f.limit > 0 && f.input == Input::Amount)
            common::numberbox::SubNumberBoxLength(qobject_cast<QLineEdit*>(w), f.limit);
        else if (f.limit > 0)
            common::basApi::SubLimitText(w, f.limit);
        // Numbers, telephone numbers, addresses of pages, versions and postal codes are typed
        // without the input method; names and notes with it.
        const bool noIme =
            f.imeOff || f.input == Input::Tel || f.input == Input::Amount || f.input == Input::Url;
        w->setAttribute(Qt::WA_InputMethodEnabled, !noIme);
        order.push_back(w);
        if (f.input == Input::Date) {
            const size_t r = size_t(f.dateRow);
            // The year, month and day boxes stand behind the era list, each followed by its
            // caption.
            const int lefts[3] = {0, 760, 1300};
            const int widths[3] = {560, 340, 340};
            QLineEdit* const boxes[3] = {m_nen[r], m_tuki[r], m_hi[r]};
            for (size_t p = 0; p < 3; ++p) {
                const int x = f.left + 800 + lefts[p];
                boxes[p]->setGeometry(twips(x, f.top, widths[p], 330));
                boxes[p]->show();
                order.push_back(boxes[p]);
                m_dateUnits[r][p]->setGeometry(twips(x + widths[p], f.top + 40, 200, 250));
                m_dateUnits[r][p]->show();
            }
        }
        if (f.input == Input::Seasons)
            for (QCheckBox* box : m_seasons) order.push_back(box);
    }
    if (!show) return;
    order.push_back(control(QStringLiteral("btnGazou_1")));
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmSeiri::SubFillLists()
{
    const int16_t kind = card().CardType;
    ++m_filling;
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    const int count = FncChoiceCount(kind);
    for (int i = 0; i < count && i <= 9; ++i) {
        auto* box = findChild<QComboBox*>(QStringLiteral("cboData_%1").arg(i));
        // Music's record companies are the list their editor manages, 7.
        cc::basOrb::SubSetKubunCombo(db, choiceList(kind, i), box, 1, 0);
    }
    fillOwners();
    cc::basOrb::SubSetKubunCombo(basMDBIoOrb::FncComDb(), 1,
                                 findChild<QComboBox*>(QStringLiteral("cboPlaceNm")), 1, 0);
    --m_filling;
}

void frmSeiri::fillOwners()
{
    QStringList family;
    for (const auto& m : cc::cardsData().gKazoku) family << m.KazokuNm;
    auto* person = findChild<QComboBox*>(QStringLiteral("cboPersonNm"));
    ++m_filling;
    cc::basOrb::SubSetPersonCombo(person, 1, family);
    person->setCurrentIndex(-1);
    person->setEditText(QString());
    --m_filling;
}

void frmSeiri::SubFamilyEdit()
{
    auto* person = findChild<QComboBox*>(QStringLiteral("cboPersonNm"));
    ms::SubSetModalFlg(1);
    ComFamily->setComFolder(cc::comFolder());
    ComFamily->FamilyEdit(this, 1);
    person->setCurrentIndex(-1);
    person->setEditText(QString());
    ms::SubSetModalFlg(0);
    markChanged();
}

void frmSeiri::SubEditPlaces()
{
    auto* place = findChild<QComboBox*>(QStringLiteral("cboPlaceNm"));
    auto* editor = new cc::frmSyurui(cc::cardForms().MainForm ? cc::cardForms().MainForm.data()
                                                              : static_cast<QWidget*>(this));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SubDispWindow(basMDBIoOrb::FncComDb(), 1, 0, QStringLiteral("保管場所・収納場所"),
                          place, nullptr, nullptr);
    editor->show();
    place->setCurrentIndex(-1);
    place->setEditText(QString());
    markChanged();
}

void frmSeiri::dateKeyUp(QLineEdit* box, int key)
{
    for (size_t r = 0; r < 2; ++r) {
        QLineEdit* next = nullptr;
        if (box == m_nen[r]) {
            // A year beyond its era stays whole, typed too, for storing to refuse naming the
            // date: its first digit would be another year.
            next = m_tuki[r];
        } else if (box == m_tuki[r]) {
            cc::basOrb::SubChkMonthInput(box);
            next = m_hi[r];
        } else {
            continue;
        }
        // Only a digit typed to the box's full length moves on (the keypad's digits too).
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        if (digit && box->text().size() >= common::numberbox::FncNumberBoxLength(box) &&
            next->isVisible())
            next->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void frmSeiri::SubEditChoices(int index)
{
    const int16_t kind = card().CardType;
    if (index >= FncChoiceCount(kind) || kind < 301 || kind > 310) return;
    QString title;
    if (kind <= 306) {
        const char* t = kEditorTitles[kind - 301][index];
        if (!t) return;
        title = QString::fromUtf8(t);
    } else {
        const int items[5] = {3, 4, 7, 8, 9};
        const size_t n = size_t(kind - 306);
        title = cc::cards().TuikaTitleNm[n] + QStringLiteral(" ： ") +
                cc::cards().TuikaKoumokuNm[n][size_t(items[index])];
    }
    auto* box = findChild<QComboBox*>(QStringLiteral("cboData_%1").arg(index));
    auto* editor = new cc::frmSyurui(cc::cardForms().MainForm ? cc::cardForms().MainForm.data()
                                                              : static_cast<QWidget*>(this));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SubDispWindow(basMDBIoOrb::FncGetDBIO(kind), choiceList(kind, index), 0, title, box,
                          nullptr, nullptr);
    EvtFrmSyurui = editor;
    editor->show();
    box->setCurrentIndex(-1);
}

void frmSeiri::PROSelelct(int16_t tab)
{
    const int16_t before = card().CardType;
    // Without a list window that loaded the box's tabs, the window reads them itself.
    if (seiri().gCardSetCount == 0) basMDBSetSeiri::SubCardTabLoad(1);
    if (tab != 99) {
        if (before >= 301 && before <= 310) SubLayout(before, false);
        if (before != 0) basMDBIoOrb::FncDBClose(before);
        m_tab = int16_t(std::clamp<int>(tab, 0, 9));
        card().CardType = kindOfCardTab(m_tab, 300);
        basMDBIoOrb::SubDBOpen(card().CardType);
        SubFillLists();
        cc::basIniIO::SubSaveCardTab(QStringLiteral("Mochimono"), m_tab);
    }
    SubLayout(card().CardType, true);
    if (QWidget* main = cc::cardForms().MainForm) {
        main->setWindowTitle(QStringLiteral("dez(") + kindTitle() + QStringLiteral(" カード)"));
        // The belongings' cards are laid out for one size: the main window keeps the size it
        // has, without its maximise box; the minimise box stays.
        main->setFixedSize(main->size());
        platform::ui::setWindowHint(main, Qt::WindowMaximizeButtonHint, false);
    }
    if (tab == 99) return;
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
}

bool frmSeiri::CardNotify(int16_t shori, QString& /*no*/)
{
    const int16_t kind = card().CardType;
    CardSteps steps;
    steps.mine = kind >= 301 && kind <= 310;
    steps.clear = [this] { SubCardCls(); };
    steps.show = [this] { SubCardDisp(); };
    steps.read = [this] { SubCardGet(); };
    steps.check = [this] { SubCardChk(); };
    steps.insert = &records::FncInsert;
    steps.update = &records::FncUpdate;
    steps.remove = &records::FncDelete;
    steps.number = &records::FncNumber;
    return runCardStep(shori, ImgPhoto, steps);
}

void frmSeiri::SubCardCls()
{
    const int16_t kind = card().CardType;
    ++m_filling;
    for (const SeiriField& f : FncLayout(kind).fields) {
        switch (f.input) {
            case Input::Choice:
            case Input::Owner:
            case Input::Place: {
                auto* box = findChild<QComboBox*>(f.control);
                box->setCurrentIndex(box->count() > 0 ? 0 : -1);
                box->setEditText(QString());
                break;
            }
            case Input::Date: {
                const size_t r = size_t(f.dateRow);
                clearDateRow(m_reki[r], m_nen[r], m_tuki[r], m_hi[r], m_eraBefore[r]);
                break;
            }
            case Input::Seasons:
                // A new card of clothes is worn in every season until the user says otherwise.
                for (QCheckBox* box : m_seasons) box->setChecked(true);
                break;
            case Input::Open:
                break;
            default:
                setFieldText(f, QString());
                break;
        }
    }
    lblHukidasi->clear();
    lblHukidasi->hide();
    card().PhotoNm.clear();
    --m_filling;
}

void frmSeiri::SubCardDisp()
{
    const int16_t kind = card().CardType;
    ++m_filling;
    for (const SeiriField& f : FncLayout(kind).fields) {
        switch (f.input) {
            case Input::Date: {
                const size_t r = size_t(f.dateRow);
                int16_t y = 0, m = 0, d = 0;
                records::SubGetDate(kind, f.column, y, m, d);
                const auto flag = uint8_t(records::FncNumber(kind, f.flagColumn));
                showDateRow(flag, y, m, d, m_reki[r], m_nen[r], m_tuki[r], m_hi[r], m_eraBefore[r]);
                break;
            }
            case Input::Amount: {
                const int64_t price = records::FncNumber(kind, f.column);
                if (price != 0) setFieldText(f, QString::number(price));
                break;
            }
            case Input::Seasons:
                for (size_t i = 0; i < 4; ++i)
                    m_seasons[i]->setChecked(
                        records::FncNumber(kind, QString::fromLatin1(kSeasonColumns[i])) == 1);
                break;
            case Input::Open:
                break;
            default:
                setFieldText(f, records::FncText(kind, f.column));
                break;
        }
    }
    --m_filling;
}

void frmSeiri::SubCardGet()
{
    const int16_t kind = card().CardType;
    if (card().StoredFlg == 0) {
        const int32_t next = nextCardCode(kind);
        records::SubSetNumber(kind, QStringLiteral("RecSeqCd"), next);
        card().RecSeqCd = next;
    }
    for (const SeiriField& f : FncLayout(kind).fields) {
        switch (f.input) {
            case Input::Date: {
                const size_t r = size_t(f.dateRow);
                uint8_t flag = 0;
                int16_t y = 0, m = 0, d = 0;
                cc::basCard::SubGetCardDate(trimBlanks(m_reki[r]->currentText()),
                                            int16_t(common::numberbox::FncBoxNumber(m_nen[r])),
                                            int16_t(common::numberbox::FncBoxNumber(m_tuki[r])),
                                            int16_t(common::numberbox::FncBoxNumber(m_hi[r])), flag,
                                            y, m, d);
                records::SubSetNumber(kind, f.flagColumn, flag);
                records::SubSetDate(kind, f.column, y, m, d);
                break;
            }
            case Input::Amount:
                // Read as the suite's number boxes read (checked before saving).
                records::SubSetNumber(
                    kind, f.column,
                    qint64(common::numberbox::FncBoxNumber(findChild<QLineEdit*>(f.control))));
                break;
            case Input::Seasons:
                for (size_t i = 0; i < 4; ++i)
                    records::SubSetNumber(kind, QString::fromLatin1(kSeasonColumns[i]),
                                          m_seasons[i]->isChecked() ? 1 : 0);
                break;
            case Input::Open:
                break;
            default:
                records::SubSetText(kind, f.column, trimBlanks(fieldText(f)));
                break;
        }
    }
}

void frmSeiri::SubCardChk()
{
    const int16_t kind = card().CardType;
    const SeiriField* f = FncRequiredField(kind);
    if (!f) return;
    if (!trimBlanks(fieldText(*f)).isEmpty()) {
        // An amount or a date the family has not corrected is told naming its box.
        if (!common::numberbox::FncCheckNumberBoxes(this)) {
            card().CheckAnswer = QStringLiteral("f");
            return;
        }
        // A date that cannot be (month 13, 31 April) is told naming the date by its caption,
        // never stored as another date.
        for (const SeiriField& date : FncLayout(kind).fields) {
            if (date.input != Input::Date) continue;
            const auto r = size_t(date.dateRow);
            QString name = date.caption;
            if (auto* label = date.label.isEmpty() ? nullptr : findChild<QLabel*>(date.label))
                if (!label->text().trimmed().isEmpty()) name = label->text().trimmed();
            if (name.isEmpty()) name = QStringLiteral("日付");
            if (!cc::basOrb::FncCardDateCheck(m_reki[r]->currentIndex(), m_nen[r], m_tuki[r],
                                              m_hi[r], name)) {
                card().CheckAnswer = QStringLiteral("f");
                return;
            }
        }
        card().CheckAnswer = QStringLiteral("t");
        return;
    }
    QString caption = f->caption;
    if (kind >= 307 && kind <= 310) caption = cc::cards().TuikaKoumokuNm[size_t(kind - 306)][1];
    ms::FncMsgBox(caption + QStringLiteral(" を入力してください"), ms::vbExclamation);
    if (QWidget* w = control(f->control)) w->setFocus();
    card().CheckAnswer = QStringLiteral("f");
}

int64_t frmSeiri::recordNumber(int16_t kind, const QString& column) const
{
    return records::FncNumber(kind, column);
}

void frmSeiri::SubFirstFocus()
{
    const int16_t kind = card().CardType;
    if (!isVisible() || !isEnabled() || kind < 301 || kind > 310) return;
    const QString name =
        (kind == 305 || kind == 306) ? QStringLiteral("cboData_0") : QStringLiteral("txtData_0");
    if (QWidget* w = control(name)) w->setFocus();
}

void frmSeiri::SubMenuPrint()
{
    // Without a printer its own message has been shown; a stored card is asked for only then.
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (card().RecSeqCd == 0) {
        ms::FncMsgBox(QStringLiteral("一覧表から、印刷するデータを１件選択してください。"),
                      ms::vbOKOnly);
        return;
    }
    auto* dialog = makePrintDialog(kindTitle());
    if (!dialog) return;
    dialog->SubSetForm(this);
    dialog->show();
}

void frmSeiri::SubMenuList()
{
    showListWindow(cc::cardForms().Forms.Item(QStringLiteral("frmList")));
}

void frmSeiri::SubMenuMemo() { openCardMemo(); }

void frmSeiri::SubPictureImport()
{
    EvtPhoto = openPictureDialog(card().PhotoNm, [this](bool changed, const QString& path) {
        EvtPhoto_PhotoUnload(changed, path);
    });
}

void frmSeiri::EvtPhoto_PhotoUnload(bool changed, const QString& path)
{
    takePicture(ImgPhoto, changed, path);
}

bool frmSeiri::FncPrStart(int16_t /*pShoriNo*/)
{
    QString memo, photo;
    if (!readStoredCard(QStringLiteral("一覧表から、印刷するデータを１件選択してください。"), memo,
                        photo))
        return false;
    m_print = startSheet();
    sheet::SubPrCard(card().CardType, cc::basOrb::FncCutNull(memo), cc::basOrb::FncCutNull(photo),
                     *m_print, &sheetCancelled);
    return endSheet(*m_print, sheetCancelled());
}

void frmSeiri::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded && cc::basCard::FncCardClose() == 9) {
        cc::cardForms().Forms.setCancelflag(-1);
        event->ignore();
        return;
    }
    unload();
    event->accept();
    deleteLater();
}

void frmSeiri::unload()
{
    if (m_unloaded) return;
    if (QWidget* memo = cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"))) memo->close();
    cc::basOrb::SubCardGlobalTerm();
    cc::cardForms().Forms.Remove(objectName());
    if (cc::cardForms().CardForm == this) cc::cardForms().CardForm = nullptr;
    m_unloaded = true;
    setVisibleMode(0);
    Q_EMIT ULoadForm();
}

}  // namespace organizer::belongings
