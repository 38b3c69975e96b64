/*
 * Runs the card window for the record kinds 401 to 410, which share one set of controls.
 * PROSelelct() changes the kind: it hides the old layout, changes databases, fills the choice
 * lists, places the new layout and starts a new card. The field table from FncLayout() drives the
 * placing, clearing, showing, reading and checking, and CardNotify() hands those methods to the
 * shared card steps. While code fills the boxes, m_filling is above 0 so that markChanged() does
 * not take it for the user's typing. The golf sheet and the subject window work beside the card
 * and are closed before it goes.
 */
#include "organizer/records/frmKiroku.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <vector>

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
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/records/KirokuMessages.h"
#include "organizer/records/KirokuRecords.h"
#include "organizer/records/KirokuSheet.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/frmKamoku.h"
#include "organizer/records/frmKirokuParts.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"
#include "platform/ui/WindowPlace.h"

namespace organizer::records {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

using namespace frmKiroku_parts;

frmKiroku::frmKiroku(QWidget* parent) : CardWindowBase(parent)
{
    setObjectName(QStringLiteral("frmKiroku"));
    setWindowTitle(QStringLiteral("記録（ゴルフ　カード）"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    resize(11900 / kTwips, 7400 / kTwips);
    // The controls come first: the tools, the layouts and the focus code look them up by object
    // name.
    buildPool();
    buildGrid();
    caretToStartOnLeaving(
        {QStringLiteral("txtData_0"), QStringLiteral("txtData_1"), QStringLiteral("txtData_2"),
         QStringLiteral("txtTel_0"), QStringLiteral("txtURL"), QStringLiteral("cboData_0"),
         QStringLiteral("cboData_1"), QStringLiteral("cboData_2"), QStringLiteral("cboData_3"),
         QStringLiteral("cboData_4"), QStringLiteral("cboPersonNm")});
    buildTools();
    buildMenus();
    dressCardWindow();

    cc::cards().CardNotifier = std::make_shared<cc::cCard>();
    cc::cards().CardNotifier->Add(this);
    // unload() undoes what is set from here on: the CardForm pointer, the entry in Forms, which it
    // removes by object name, and the global card state, which SubCardGlobalTerm() ends.
    cc::cardForms().CardForm = this;
    cc::cardForms().Forms.Add(this);
    cc::basOrb::SubCardGlobalInit();
}

// Covers a window deleted without a close event; after closeEvent() has unloaded it, the call does
// nothing.
frmKiroku::~frmKiroku() { unload(); }

frmGolfScore* frmKiroku::golfScore() const { return m_golfScore; }
frmKamoku* frmKiroku::kamoku() const { return m_kamoku; }

void frmKiroku::buildMenus()
{
    CardCommands commands;
    commands.print = [this] { SubMenuPrint(); };
    commands.list = [this] { SubMenuList(); };
    m_menu = buildCardMenus(commands);
    QMenu* help = m_menu->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("ヘルプ"), this,
                    [this] { common::cards::basStart::SubShowHelp(this); });
}

void frmKiroku::markChanged()
{
    // m_filling is a counter, not a flag, so one fill inside another does not let changes count
    // too early. A ChgFlg of 999 is a state of its own and is left standing.
    if (m_filling > 0 || card().ChgFlg == 999) return;
    card().ChgFlg = 1;
}

// Adds the two golf score boxes: 45 and 48 show 93. A box that is missing counts as 0, and the
// other kinds leave the label alone.
void frmKiroku::updateGolfTotal()
{
    if (card().CardType != 401) return;
    auto value = [this](int i) {
        auto* box = findChild<QLineEdit*>(QStringLiteral("txtDataNum_%1").arg(i));
        return box ? int(common::numberbox::FncBoxNumber(box)) : 0;
    };
    // A score that is no number (kept for correcting) leaves the total as it stood.
    for (int i = 0; i < 2; ++i) {
        auto* box = findChild<QLineEdit*>(QStringLiteral("txtDataNum_%1").arg(i));
        if (box &&
            platform::text::readNumber(box->text(), platform::text::NumberKind::Whole).status ==
                platform::text::NumberReading::NotANumber)
            return;
    }
    lblGolfTotalScore->setText(QString::number(value(0) + value(1)));
}

bool frmKiroku::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a date box shows its value as a plain number ("07" → "7", "0" → "").
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Text that is no number is left in the box for the user to correct; SubCardChk() goes over
    // the date boxes again before saving.
    if (box && event->type() == QEvent::FocusOut &&
        (box == m_nen || box == m_tuki || box == m_hi) &&
        platform::text::readNumber(box->text(), platform::text::NumberKind::Whole).status !=
            platform::text::NumberReading::NotANumber) {
        const int value = int(common::numberbox::FncBoxNumber(box));
        const QString plain = value == 0 ? QString() : QString::number(value);
        // setText() drops the undo history and moves the caret, so a box already in plain form is
        // not written.
        if (plain != box->text()) box->setText(plain);
    }
    return CardWindowBase::eventFilter(watched, event);
}

// Looks in three places in turn: the title given to the tab, the title of an added kind (407 to
// 410, at index kind - 406), and the built-in name. Kind 408 thus tries TuikaTitleNm[2] and then
// kKindNames[7]. A kind outside 401 to 410 without a tab title gives an empty string.
QString frmKiroku::tabTitle() const
{
    const SeiriState& s = seiri();
    if (m_tab >= 0 && m_tab < s.gCardSetCount && !s.gCardSetTab[size_t(m_tab)].TitleNm.isEmpty())
        return s.gCardSetTab[size_t(m_tab)].TitleNm;
    const int16_t kind = card().CardType;
    if (kind >= 407 && kind <= 410 && !cc::cards().TuikaTitleNm[size_t(kind - 406)].isEmpty())
        return cc::cards().TuikaTitleNm[size_t(kind - 406)];
    return kind >= 401 && kind <= 410 ? QString::fromUtf8(kKindNames[kind - 401]) : QString();
}

// Hides the controls of a kind, or places and shows them with their captions, input limits and tab
// order. Kinds share controls, so the old kind must be hidden with its own number before the new
// one is shown; otherwise boxes the new kind does not use would stay on the page.
void frmKiroku::SubCardLayout(int16_t kind, bool show)
{
    const KirokuLayout& layout = FncLayout(kind);
    auto* photo = control(QStringLiteral("btnGazou_1"));
    std::vector<QWidget*> order;
    for (const KirokuField& f : layout.fields) {
        QWidget* w = control(f.control);
        QLabel* label = f.label.isEmpty() ? nullptr : findChild<QLabel*>(f.label);
        if (!w && !label) continue;
        std::vector<QWidget*> parts;
        if (w) parts.push_back(w);
        // A date field names just its era list; the three number boxes and their unit labels
        // belong to it and are hidden along with it.
        if (f.input == In::Date) {
            parts.insert(parts.end(), {m_nen, m_tuki, m_hi});
            parts.insert(parts.end(), m_dateUnits.begin(), m_dateUnits.end());
        }
        if (f.input == In::Amount) parts.push_back(control(QStringLiteral("lblEn_0")));
        if (!show) {
            for (QWidget* p : parts) p->hide();
            if (label) label->hide();
            continue;
        }
        QString caption = f.caption;
        // The added kinds take their captions from the user's item names: kind 409, item 3 reads
        // TuikaKoumokuNm[3][3]. An entry with item 0 keeps the table's caption.
        if (f.item > 0 && kind >= 407 && kind <= 410)
            caption = cc::cards().TuikaKoumokuNm[size_t(kind - 406)][size_t(f.item)];
        // A heading is a label without a control, so it is finished here. From here on w is used
        // as it is, and an entry of another sort must name an existing control.
        if (f.input == In::Heading) {
            label->setText(caption);
            label->setGeometry(twips(f.left, f.top, f.width, 195));
            label->show();
            continue;
        }
        if (label) {
            label->setText(caption);
            // 260 twips above the field would put the caption's lower part under the field.
            label->setGeometry(common::ui::captionAbove(label->fontMetrics(), caption,
                                                        twips(f.left, f.top, f.width, f.height),
                                                        1995 / kTwips));
            label->show();
        }
        w->setGeometry(twips(f.left, f.top, f.width, f.height));
        w->show();
        // A figure's places are its number box's own limit: a byte limit would cut a pasted
        // figure too long for it to its first digits, a smaller figure. An amount takes the nine
        // places its Long column holds whole, as the belongings card's amount does.
        if (auto* e = qobject_cast<QLineEdit*>(w);
            e && (f.input == In::Num || f.input == In::Amount))
            common::numberbox::SubNumberBoxLength(e, f.limit > 0 ? f.limit : kAmountPlaces);
        else if (f.limit > 0)
            common::basApi::SubLimitText(w, f.limit);
        // A figure is named by its caption on the card shown (the golf card's amount is 費用).
        if (auto* e = qobject_cast<QLineEdit*>(w);
            e && (f.input == In::Num || f.input == In::Amount))
            common::numberbox::SubNumberBoxName(e, caption);
        const bool imeOff = f.input == In::Num || f.input == In::Amount || f.input == In::Tel ||
                            f.input == In::Url ||
                            (kind == 405 && (f.control == QLatin1String("cboData_1") ||
                                             f.control == QLatin1String("cboData_2") ||
                                             f.control == QLatin1String("cboData_3")));
        // Set in both directions, because a control that takes figures on one kind may take
        // Japanese text on the next.
        w->setAttribute(Qt::WA_InputMethodEnabled, !imeOff);
        // TabIndex is a plain property that Qt does not act on; it serves as the sort key below. A
        // negative tab keeps the field out of the order.
        if (f.tab >= 0) w->setProperty("TabIndex", f.tab);
        if (f.input == In::Date) {
            // The year, month and day boxes stand behind the era list, each followed by its
            // caption.
            const int lefts[3] = {0, 760, 1300};
            const int widths[3] = {560, 340, 340};
            QLineEdit* const boxes[3] = {m_nen, m_tuki, m_hi};
            // The three boxes take the numbers after the era list's own: with tab 4 they get 5, 6
            // and 7, so the next field in the table should start at 8.
            int tab = f.tab + 1;
            for (size_t p = 0; p < 3; ++p) {
                QLineEdit* box = boxes[p];
                const int x = f.left + 800 + lefts[p];
                box->setGeometry(twips(x, f.top, widths[p], 330));
                box->setAttribute(Qt::WA_InputMethodEnabled, false);
                box->setProperty("TabIndex", tab++);
                box->show();
                m_dateUnits[p]->setGeometry(twips(x + widths[p], f.top + 40, 200, 250));
                m_dateUnits[p]->show();
            }
        }
        if (f.input == In::Amount)
            control(QStringLiteral("lblEn_0"))
                ->setGeometry(twips(f.left + f.width + 60, f.top, 300, 330));
        // For an amount this brings up the yen label, which w->show() above does not cover.
        if (f.input == In::Amount || f.input == In::Total) {
            for (QWidget* p : parts) p->show();
        }
        if (f.tab >= 0) {
            order.push_back(w);
            if (f.input == In::Date) order.insert(order.end(), {m_nen, m_tuki, m_hi});
            if (f.input == In::Grid) order.push_back(cmdKamoku);
        }
    }
    if (photo) photo->setProperty("TabIndex", show ? layout.photoTab : 0);
    if (!show) return;
    // Stable, so controls with equal numbers keep the order of the field table.
    std::stable_sort(order.begin(), order.end(), [](QWidget* a, QWidget* b) {
        return a->property("TabIndex").toInt() < b->property("TabIndex").toInt();
    });
    // Added after the sort, so the photo button ends the chain whatever its own TabIndex is.
    order.push_back(photo);
    // setTabOrder() links two controls at a time, so the pairs have to be given from first to
    // last.
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmKiroku::SubSetSeisekiGrid()
{
    static const char* const headings[5] = {"科目", "点数", "平均点", "偏差値", "備考･順位など"};
    grdSeiseki->setColWidth(0, 1850);
    for (int c = 1; c <= 3; ++c) grdSeiseki->setColWidth(c, 630);
    for (int r = 0; r < grdSeiseki->Rows(); ++r) grdSeiseki->setRowHeight(r, 280);
    // The notes column is at least as wide as its heading.
    const int notes =
        (grdSeiseki->fontMetrics().horizontalAdvance(QString::fromUtf8(headings[4])) + 12) * kTwips;
    grdSeiseki->setColWidth(4, std::max(grdSeiseki->ColWidth(4), notes));
    for (int c = 0; c < 5; ++c) {
        grdSeiseki->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
        grdSeiseki->setColAlignment(c, c == 0 ? platform::flexgrid::flexAlignLeftTop
                                              : platform::flexgrid::flexAlignLeftBottom);
    }
}

// Fills the era, owner and choice lists for the kind in CardType. That kind's database must be
// open, since the choices are read from it, and the fills count as no change by the user.
void frmKiroku::SubKindComboSet()
{
    const int16_t kind = card().CardType;
    ++m_filling;
    cc::basOrb::SubSetGengoCombo(m_reki);
    OldRekiNm = m_reki->currentText();
    QStringList family;
    for (const auto& m : cc::cardsData().gKazoku) family << m.KazokuNm;
    cc::basOrb::SubSetPersonCombo(findChild<QComboBox*>(QStringLiteral("cboPersonNm")), 1, family);
    common::clsDBIO* db = basMDBIoOrb::FncGetDBIO(kind);
    // All five boxes are emptied, not just those of this kind; one it does not use would otherwise
    // keep the entries of the kind shown before.
    for (int i = 0; i <= 4; ++i)
        findChild<QComboBox*>(QStringLiteral("cboData_%1").arg(i))->clear();
    for (const KirokuField& f : FncLayout(kind).fields) {
        if (f.input != In::Choice || f.list <= 0) continue;
        cc::basOrb::SubSetKubunCombo(db, uint8_t(f.list), findChild<QComboBox*>(f.control), 1, 0);
    }
    if (kind == 404) SubSetSeisekiGrid();
    control(QStringLiteral("imgSubToolIcon_1"))->setVisible(kind == 401);
    control(QStringLiteral("imgSubToolIcon_0"))->setVisible(kind != 406);
    --m_filling;
    // Marks the card as not stored and not changed. SubCardGet() takes a StoredFlg of 0 as the
    // sign to give the card a new code.
    card().StoredFlg = 0;
    card().ChgFlg = 0;
}

// Opens the editor for the list behind one choice box. The box's list number depends on the kind,
// so it is looked up in the field table; a box the kind does not use, or one without a list, opens
// nothing. The editor is shown without waiting for it to close.
void frmKiroku::SubEditChoices(int index)
{
    const int16_t kind = card().CardType;
    const KirokuField* field = nullptr;
    for (const KirokuField& f : FncLayout(kind).fields)
        if (f.input == In::Choice && f.control == QStringLiteral("cboData_%1").arg(index))
            field = &f;
    if (!field || field->list <= 0) return;
    auto* box = findChild<QComboBox*>(QStringLiteral("cboData_%1").arg(index));
    auto* editor = new cc::frmSyurui(cc::cardForms().MainForm ? cc::cardForms().MainForm.data()
                                                              : static_cast<QWidget*>(this));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SubDispWindow(basMDBIoOrb::FncGetDBIO(kind), uint8_t(field->list), 0,
                          FncEditorTitle(kind, index), box, nullptr, nullptr);
    EvtFrmSyurui = editor;
    editor->show();
    box->setCurrentIndex(-1);
}

// Shows the card of the given tab; a negative tab counts as 0. The value 99 names no tab: it
// refreshes the title, the captions and the layout of the present kind and leaves its card alone.
void frmKiroku::PROSelelct(int16_t tab)
{
    SeiriState& s = seiri();
    // Without a list window that loaded the box's tabs, the window reads them itself.
    if (s.gCardSetCount == 0) {
        basMDBSetSeiri::SubCardTabLoad(2);
        basMDBSetSeiri::SubKoumokuNmLoad(2);
        // The added kinds are numbered 1 to 4 and their items 1 to 9, with element 0 unused, which
        // is why other methods index these arrays with kind - 406.
        for (size_t n = 1; n <= 4; ++n) {
            cc::cards().TuikaTitleNm[n] = s.gTuikaTitle[n];
            for (size_t i = 1; i <= 9; ++i)
                cc::cards().TuikaKoumokuNm[n][i] = s.gTuikaKoumokuNm[n].KoumokuNm[i];
        }
    }
    if (tab != 99) {
        // The subject patterns belong to the grades card they would fill.
        if (m_kamoku) m_kamoku->close();
        // Must run while CardType still holds the old kind, whose controls are the ones to hide.
        if (m_tab >= 0) SubCardLayout(card().CardType, false);
        m_tab = std::max<int16_t>(tab, 0);
        // The old database is closed by the old kind's number, so this comes before CardType
        // changes; 0 means that no kind has been opened yet. The new one is opened before
        // SubKindComboSet() reads its lists.
        if (card().CardType != 0) basMDBIoOrb::FncDBClose(card().CardType);
        card().CardType = kindOfCardTab(m_tab, 400);
        basMDBIoOrb::SubDBOpen(card().CardType);
        SubKindComboSet();
    }
    lblSubTabNm->setText(tabTitle());
    // A long kind's name ("ホームページ") is written smaller to fit the name's box, between the
    // page's edge and the first field, rather than losing its end.
    QFont nameFont = font();
    // Goes down in half points until the name fits. From 9.75 the sizes tried are 9.25, 8.75 and
    // so on; the last pass starts at 6.25 and sets 5.75, after which the loop ends even if the
    // name is still too wide.
    for (qreal size = nameFont.pointSizeF();
         size > 6 && QFontMetrics(nameFont).horizontalAdvance(tabTitle()) > lblSubTabNm->width();
         size -= 0.5)
        nameFont.setPointSizeF(size - 0.5);
    lblSubTabNm->setFont(nameFont);
    SubCardLayout(card().CardType, true);
    if (QWidget* main = cc::cardForms().MainForm) {
        main->setWindowTitle(QStringLiteral("記録(") + tabTitle() + QStringLiteral(" カード)"));
        // The records' cards are laid out for one size: the main window keeps the size it has,
        // without its maximise box; the minimise box stays.
        main->setFixedSize(main->size());
        // The open main window keeps its place on the desktop and the card page it shows.
        platform::ui::setWindowHint(main, Qt::WindowMaximizeButtonHint, false);
    }
    // A refresh ends here, so the entries of the card in view are kept; a change of tab goes on to
    // an empty new card.
    if (tab == 99) return;
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
}

// ---- card notification ---------------------------------------------------------------------

bool frmKiroku::CardNotify(int16_t shori, QString& /*no*/)
{
    // Collects what is particular to this window (its own box methods and the record functions)
    // and leaves it to runCardStep() to pick what shori asks for. A kind outside 401 to 410 is
    // marked as not this window's.
    const int16_t kind = card().CardType;
    CardSteps steps;
    steps.mine = kind >= 401 && kind <= 410;
    steps.clear = [this] { SubCardCls(); };
    steps.show = [this] { SubCardDisp(); };
    steps.read = [this] { SubCardGet(); };
    steps.check = [this] { SubCardChk(); };
    steps.insert = &rows::FncInsert;
    steps.update = &rows::FncUpdate;
    steps.remove = &rows::FncDelete;
    steps.number = &rows::FncNumber;
    // The golf card's score lines and the school card's marks go with the card.
    steps.storeMore = [](int16_t k, bool asNew) {
        if (k == 401) {
            // What the score sheet left in the working rows has to reach the card's rows before
            // they are written. The copy also stamps them with RecSeqCd, so the card must have its
            // code by now.
            SubGolfScoreCopy(2);
            return rows::FncGolfScoreWrite(card().RecSeqCd, !asNew);
        }
        if (k == 404) return rows::FncSeisekiHyoWrite(card().RecSeqCd, !asNew);
        // The other kinds have no detail rows, which counts as success.
        return true;
    };
    steps.removeMore = &rows::FncDetailDelete;
    return runCardStep(shori, ImgPhoto, steps);
}

// Copies the five score rows, numbered 1 to 5, between the card and the sheet: mode 1 from the
// card to the working rows, mode 2 back. Keeping them apart lets the sheet be edited without
// touching the card's rows until the card is stored.
void frmKiroku::SubGolfScoreCopy(int16_t mode)
{
    SeiriState& s = seiri();
    for (size_t n = 1; n <= 5; ++n) {
        GolfScoreRowRecord& row = s.GolfScoreRow[n];
        GolfScoreRowRecord& work = s.GolfScoreWork[n];
        if (mode == 1) {
            work.PlayerNm = row.PlayerNm;
            work.Handicap = row.Handicap;
            work.Score = row.Score;
            work.ScorePutt = row.ScorePutt;
        } else if (mode == 2) {
            // The way back also sets the key, made of the card's code and the row number; a new
            // card's rows do not have it before this.
            row.RecSeqCd = card().RecSeqCd;
            row.RecSeqCdSub = int16_t(n);
            row.PlayerNm = work.PlayerNm;
            row.Handicap = work.Handicap;
            row.Score = work.Score;
            row.ScorePutt = work.ScorePutt;
        }
    }
}

void frmKiroku::SubCardCls()
{
    const int16_t kind = card().CardType;
    ++m_filling;
    for (const KirokuField& f : FncLayout(kind).fields) {
        switch (f.input) {
            case In::Choice:
            case In::Owner: {
                auto* box = findChild<QComboBox*>(f.control);
                // The first item becomes the current one, but the text is then blanked, so the box
                // looks empty. An empty list has no item to select and gets -1.
                box->setCurrentIndex(box->count() > 0 ? 0 : -1);
                box->setEditText(QString());
                break;
            }
            case In::Date:
                clearDateRow(m_reki, m_nen, m_tuki, m_hi, OldRekiNm);
                break;
            case In::Grid:
                // Starts at 1 because row 0 holds the headings.
                for (int r = 1; r < grdSeiseki->Rows(); ++r)
                    for (int c = 0; c < grdSeiseki->Cols(); ++c)
                        grdSeiseki->setTextMatrix(r, c, QString());
                break;
            case In::Open:
            case In::Heading:
            case In::Total:
                break;
            default:
                setFieldText(f, QString());
                break;
        }
    }
    if (kind == 401) {
        // Both sets are emptied: scores left in the working rows would be copied into the next
        // golf card when it is stored.
        seiri().GolfScoreRow = {};
        seiri().GolfScoreWork = {};
    }
    lblHukidasi->clear();
    lblHukidasi->hide();
    card().PhotoNm.clear();
    --m_filling;
}

// Puts the record into the boxes. Zero figures are not written, so the boxes must have been
// cleared first, or the figure of the card before would remain.
void frmKiroku::SubCardDisp()
{
    const int16_t kind = card().CardType;
    ++m_filling;
    for (const KirokuField& f : FncLayout(kind).fields) {
        switch (f.input) {
            case In::Date: {
                int16_t y = 0, m = 0, d = 0;
                // A date is kept in two columns, the date itself and a flag, and the row of boxes
                // needs both.
                rows::SubGetDate(kind, f.column, y, m, d);
                const auto flag = uint8_t(rows::FncNumber(kind, f.flagColumn));
                showDateRow(flag, y, m, d, m_reki, m_nen, m_tuki, m_hi, OldRekiNm);
                break;
            }
            case In::Amount:
            case In::Num: {
                const int64_t value = rows::FncNumber(kind, f.column);
                if (value != 0) setFieldText(f, QString::number(value));
                break;
            }
            case In::Grid: {
                const SeiriState& s = seiri();
                for (int n = 1; n <= 23; ++n) {
                    const SeisekiHyoRowRecord& r = s.SeisekiHyoRow[size_t(n)];
                    grdSeiseki->setTextMatrix(n, 0, r.SubjectNm);
                    // A mark of 0 leaves the cell as it was, so after clearing it looks the same
                    // as a subject without a mark.
                    if (r.Score != 0) grdSeiseki->setTextMatrix(n, 1, QString::number(r.Score));
                    // Column 3 holds ClassCurve and column 2 AverageScore; SubCardGet() reads them
                    // back from the same columns, so both places have to change together.
                    grdSeiseki->setTextMatrix(n, 3, singleText(r.ClassCurve));
                    grdSeiseki->setTextMatrix(n, 2, singleText(r.AverageScore));
                    grdSeiseki->setTextMatrix(n, 4, r.Ranking);
                }
                break;
            }
            case In::Open:
            case In::Heading:
            case In::Total:
                break;
            default: {
                QString text = rows::FncText(kind, f.column);
                if (kind == 406 && f.column == QLatin1String("FreeMemo"))
                    text = cc::basOrb::FncCutNull(text);
                setFieldText(f, text);
                break;
            }
        }
    }
    if (kind == 401) {
        const SeiriState& s = seiri();
        // The total is not a stored figure here but the sum of the two halves, 45 + 48 = 93 for
        // instance; a sum of 0 leaves the label alone.
        const int total = s.GolfRec.ScoreOut + s.GolfRec.ScoreIn;
        if (total != 0) lblGolfTotalScore->setText(QString::number(total));
        // Gives the score sheet this card's rows to work on, replacing those of the card before.
        SubGolfScoreCopy(1);
    }
    --m_filling;
}

// Reads the boxes into the record of the kind in view. It refuses nothing itself: SubCardChk() is
// the place where figures and dates are judged.
void frmKiroku::SubCardGet()
{
    const int16_t kind = card().CardType;
    // A card not yet stored takes the next free code, a stored one keeps its own. The code goes
    // into the record and into card().RecSeqCd, because the score and marks rows are written under
    // the latter.
    if (card().StoredFlg == 0) {
        const int32_t next = nextCardCode(kind);
        rows::SubSetNumber(kind, QStringLiteral("RecSeqCd"), next);
        card().RecSeqCd = next;
    }
    for (const KirokuField& f : FncLayout(kind).fields) {
        switch (f.input) {
            case In::Date: {
                uint8_t flag = 0;
                int16_t y = 0, m = 0, d = 0;
                cc::basCard::SubGetCardDate(trimBlanks(m_reki->currentText()),
                                            int16_t(common::numberbox::FncBoxNumber(m_nen)),
                                            int16_t(common::numberbox::FncBoxNumber(m_tuki)),
                                            int16_t(common::numberbox::FncBoxNumber(m_hi)), flag, y,
                                            m, d);
                rows::SubSetNumber(kind, f.flagColumn, flag);
                rows::SubSetDate(kind, f.column, y, m, d);
                break;
            }
            case In::Amount:
            case In::Num:
                // Read as the suite's number boxes read (checked before saving).
                rows::SubSetNumber(kind, f.column,
                                   qlonglong(platform::text::readNumber(
                                                 fieldText(f), platform::text::NumberKind::Whole)
                                                 .value));
                break;
            case In::Grid: {
                using Kind = platform::text::NumberKind;
                SeiriState& s = seiri();
                // Line n of the grid goes to row n, blank lines included, so a gap between
                // subjects is kept as it stands.
                for (int n = 1; n <= 23; ++n) {
                    SeisekiHyoRowRecord& r = s.SeisekiHyoRow[size_t(n)];
                    r.SubjectNm = trimBlanks(grdSeiseki->TextMatrix(n, 0));
                    r.Score = int16_t(cellNumber(grdSeiseki->TextMatrix(n, 1), Kind::Whole));
                    r.ClassCurve = float(cellNumber(grdSeiseki->TextMatrix(n, 3), Kind::Decimal));
                    r.AverageScore = float(cellNumber(grdSeiseki->TextMatrix(n, 2), Kind::Decimal));
                    r.Ranking = trimBlanks(grdSeiseki->TextMatrix(n, 4));
                }
                break;
            }
            case In::Open:
            case In::Heading:
            case In::Total:
                break;
            default:
                rows::SubSetText(kind, f.column, trimBlanks(fieldText(f)));
                break;
        }
    }
}

// Decides whether the card may be saved and leaves "t" or "f" in CheckAnswer. The required field
// is looked at first, then the figures, then the dates; the first failure ends the check, so the
// user is told of one thing at a time.
void frmKiroku::SubCardChk()
{
    const int16_t kind = card().CardType;
    const KirokuLayout& layout = FncLayout(kind);
    QWidget* w = control(layout.required);
    // fieldText() takes a field of the table, so one with just the control's name is made up to
    // read the required box.
    KirokuField probe;
    probe.control = layout.required;
    if (!trimBlanks(fieldText(probe)).isEmpty()) {
        // A figure the family has not corrected is told naming its box, never stored as 0.
        // Only the kind's own boxes count: a box of another kind (the golf scores), hidden,
        // keeps what was put in it until that kind's card is cleared.
        std::vector<QLineEdit*> boxes;
        for (const KirokuField& f : layout.fields) {
            if (f.input == In::Date) boxes.insert(boxes.end(), {m_nen, m_tuki, m_hi});
            if (f.input == In::Amount || f.input == In::Num)
                if (auto* e = findChild<QLineEdit*>(f.control)) boxes.push_back(e);
            // A grades cell still open in its editor.
            if (f.input == In::Grid)
                for (QLineEdit* e : grdSeiseki->findChildren<QLineEdit*>())
                    if (common::numberbox::FncIsNumberBox(e) && e->isVisibleTo(grdSeiseki))
                        boxes.push_back(e);
        }
        for (QLineEdit* box : boxes) {
            double value = 0;
            if (common::numberbox::FncReadBox(box, value) != common::numberbox::Read::Refused)
                continue;
            // A hidden box cannot take the focus, so it is not moved there; the answer is "f" all
            // the same.
            if (box->isVisible()) {
                box->setFocus();
                box->selectAll();
            }
            card().CheckAnswer = QStringLiteral("f");
            return;
        }
        // A date that cannot be (month 13, 31 April) is told naming the date by its caption,
        // never stored as another date.
        for (const KirokuField& f : layout.fields) {
            if (f.input != In::Date) continue;
            // The name comes from the label on the page if it has text, since an added kind's
            // caption is the user's own; after that from the table, and last the plain word for a
            // date.
            QString name = f.caption;
            if (auto* label = f.label.isEmpty() ? nullptr : findChild<QLabel*>(f.label))
                if (!label->text().trimmed().isEmpty()) name = label->text().trimmed();
            if (name.isEmpty()) name = QStringLiteral("日付");
            if (!cc::basOrb::FncCardDateCheck(m_reki->currentIndex(), m_nen, m_tuki, m_hi, name)) {
                card().CheckAnswer = QStringLiteral("f");
                return;
            }
        }
        card().CheckAnswer = QStringLiteral("t");
        return;
    }
    QString name = layout.requiredName;
    // On an added kind the required field is its first item, under the name the user gave it: kind
    // 410 reads TuikaKoumokuNm[4][1].
    if (kind >= 407 && kind <= 410) name = cc::cards().TuikaKoumokuNm[size_t(kind - 406)][1];
    ms::FncMsgBox(name + msg::kRequired, ms::vbExclamation);
    if (w) w->setFocus();
    card().CheckAnswer = QStringLiteral("f");
}

int64_t frmKiroku::recordNumber(int16_t kind, const QString& column) const
{
    return rows::FncNumber(kind, column);
}

void frmKiroku::SubFirstFocus()
{
    const int16_t kind = card().CardType;
    // A hidden or disabled window cannot take the focus, and outside 401 to 410 there is no layout
    // to choose a box from.
    if (!isVisible() || !isEnabled() || kind < 401 || kind > 410) return;
    const QString name =
        (kind == 401 || kind == 404) ? QStringLiteral("cboPersonNm") : QStringLiteral("txtData_0");
    if (QWidget* w = control(name)) w->setFocus();
}

// ---- commands ------------------------------------------------------------------------------

void frmKiroku::SubMenuPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // Printing works from the stored card, so a card without a code has nothing to print.
    if (card().RecSeqCd == 0) {
        ms::FncMsgBox(msg::kSelectCard, ms::vbOKOnly);
        return;
    }
    auto* dialog = makePrintDialog(tabTitle());
    if (!dialog) return;
    // Kind 405 is the one for which the dialog is told to offer the printing of passwords. The
    // dialog is kept in m_printDialog because FncPrStart() asks it for the answer.
    dialog->ProPassWordPrint(card().CardType == 405);
    dialog->SubSetForm(this);
    m_printDialog = dialog;
    dialog->show();
}

void frmKiroku::SubMenuList()
{
    showListWindow(cc::cardForms().Forms.Item(QStringLiteral("frmList")));
}

void frmKiroku::SubMenuMemo() { openCardMemo(); }

void frmKiroku::SubPictureImport()
{
    // The dialog starts from the card's present picture. Its answer comes back later through the
    // callback, with a flag saying whether the picture was changed.
    EvtPhoto = openPictureDialog(card().PhotoNm, [this](bool changed, const QString& path) {
        EvtPhoto_PhotoUnload(changed, path);
    });
}

void frmKiroku::EvtPhoto_PhotoUnload(bool changed, const QString& path)
{
    takePicture(ImgPhoto, changed, path);
}

void frmKiroku::SubGolfScoreShow()
{
    if (card().CardType != 401) return;
    // A sheet that is already open is brought to the front; two of them would edit the same
    // working rows.
    if (m_golfScore) {
        m_golfScore->raise();
        return;
    }
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmGolfScore"), owner);
    auto* sheet = qobject_cast<frmGolfScore*>(w);
    // The registry hands back a plain widget by name. One that is no score sheet is deleted here,
    // as nothing else would use it; deleting null does nothing.
    if (!sheet) {
        delete w;
        return;
    }
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet keeps copies of these texts, given before it is shown. A date or course changed on
    // the card afterwards does not reach a sheet that is open.
    sheet->ProPlayKoyomi(m_reki->currentText());
    sheet->ProPlayNen(m_nen->text());
    sheet->ProPlayTuki(m_tuki->text());
    sheet->ProPlayHi(m_hi->text());
    sheet->ProCourseNm(findChild<QComboBox*>(QStringLiteral("cboData_0"))->currentText());
    sheet->ProCompeNm(findChild<QComboBox*>(QStringLiteral("cboData_1"))->currentText());
    sheet->ProWeatherNm(findChild<QLineEdit*>(QStringLiteral("txtData_2"))->text());
    m_golfScore = sheet;
    sheet->show();
}

void frmKiroku::SubKamokuShow()
{
    // The patterns go into the marks grid, which belongs to kind 404, so other kinds do not open
    // the window.
    if (card().CardType != 404) return;
    if (m_kamoku) {
        m_kamoku->raise();
        return;
    }
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    auto* window = new frmKamoku(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &frmKamoku::KamokuCopy, this, &frmKiroku::EvtfrmKamoku_KamokuCopy);
    m_kamoku = window;
    window->show();
}

void frmKiroku::EvtfrmKamoku_KamokuCopy(const std::array<QString, 24>& subjects)
{
    // Replaces the whole subject column, so blank lines of the pattern erase the names there,
    // while marks and notes stay on their lines. The change flag then gets 1 as its last digit and
    // keeps its tens: 0 becomes 1 and 20 becomes 21.
    for (int n = 1; n <= 23; ++n) grdSeiseki->setTextMatrix(n, 0, subjects[size_t(n)].trimmed());
    // The subjects are the card's own now: leaving it asks before they are lost.
    if (card().ChgFlg != 999) card().ChgFlg = int16_t(card().ChgFlg / 10 * 10 + 1);
}

// ---- printing ------------------------------------------------------------------------------

bool frmKiroku::FncPrStart(int16_t /*pShoriNo*/)
{
    // The stored card is read apart from the card in view: its working score rows stay too.
    QString memo, photo;
    // Without a stored card to read, nothing is started and the caller gets false.
    if (!readStoredCard(msg::kSelectCard, memo, photo)) return false;
    const int16_t kind = card().CardType;
    m_print = startSheet();
    m_print->DrawStyle(0);
    auto cancelled = &sheetCancelled;
    // Passwords are printed just when the dialog still exists and says so; without it they are
    // left out.
    const bool passwords = m_printDialog && m_printDialog->FncPassWordPrint();
    sheet::SubPrCard(kind, memo, photo, passwords, *m_print, cancelled);
    return endSheet(*m_print, cancelled());
}

// ---- closing -------------------------------------------------------------------------------

void frmKiroku::closeEvent(QCloseEvent* event)
{
    // Saved even if the close is refused below; a window that has shown no tab yet saves 0.
    cc::basIniIO::SubSaveCardTab(QStringLiteral("Kiroku"), std::max<int16_t>(m_tab, 0));
    // The sheet writes its rows back before the card is asked about.
    if (m_golfScore) m_golfScore->close();
    if (m_kamoku) m_kamoku->close();
    // An answer of 9 means that the card is to stay open. The cancel flag tells whoever is closing
    // the forms, and the ignored event keeps the window. The sheet and the subject window are
    // closed by then and are not opened again.
    if (!m_unloaded && cc::basCard::FncCardClose() == 9) {
        cc::cardForms().Forms.setCancelflag(-1);
        event->ignore();
        return;
    }
    unload();
    event->accept();
    // The destructor will call unload() again, which then finds its work done.
    deleteLater();
}

// Lets go of what the window shares with the rest of the program, once, whether it is closed or
// deleted. The windows that work on the card go first, while the global card state still exists;
// the score sheet writes its rows back as it closes.
void frmKiroku::unload()
{
    if (m_unloaded) return;
    // The tab in view is where the box opens next time, however the window goes.
    if (m_tab >= 0) cc::basIniIO::SubSaveCardTab(QStringLiteral("Kiroku"), m_tab);
    if (QWidget* memo = cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"))) memo->close();
    if (m_golfScore) m_golfScore->close();
    if (m_kamoku) m_kamoku->close();
    cc::basOrb::SubCardGlobalTerm();
    cc::cardForms().Forms.Remove(objectName());
    // Cleared only if it still points here, so a card window opened since then keeps its entry.
    if (cc::cardForms().CardForm == this) cc::cardForms().CardForm = nullptr;
    m_unloaded = true;
    setVisibleMode(0);
    OldRekiNm.clear();
    // Sent last, so a receiver finds the window already out of Forms and the global state ended.
    Q_EMIT ULoadForm();
}

}  // namespace organizer::records
