#include "organizer/safekeeper/frmKinko.h"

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
#include <QRadioButton>
#include <QResizeEvent>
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
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basKinkoban.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/safekeeper/KinkoMessages.h"
#include "organizer/safekeeper/KinkoRecords.h"
#include "organizer/safekeeper/KinkoSheet.h"
#include "organizer/safekeeper/frmKinkoParts.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/ui/WindowPlace.h"

namespace organizer::safekeeper {

namespace cc = common::cards;
namespace ms = common::basModalShow;

using namespace frmKinko_parts;

frmKinko::frmKinko(QWidget* parent) : CardWindowBase(parent)
{
    setObjectName(QStringLiteral("frmKinko"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 10));
    // The main window's width less its sizing frames, 9000 twips high, at its top left.
    int wide = 12015;
    if (QWidget* main = cc::cardForms().MainForm)
        wide = std::max(wide, main->width() * kTwips - common::basApi::FncFrameWidth());
    setGeometry(0, 0, wide / kTwips, 9000 / kTwips);
    buildPool();
    caretToStartOnLeaving(
        {QStringLiteral("txtData_0"), QStringLiteral("txtData_1"), QStringLiteral("txtData_2"),
         QStringLiteral("cboData_0"), QStringLiteral("cboData_1"), QStringLiteral("cboData_2"),
         QStringLiteral("cboData_3"), QStringLiteral("cboData_4"), QStringLiteral("cboBankNm"),
         QStringLiteral("cboPlaceNm"), QStringLiteral("cboPersonNm"), QStringLiteral("cboSitenNm"),
         QStringLiteral("cboTuki_0"), QStringLiteral("txtTel_0"), QStringLiteral("txtURL")});
    buildToolBar();
    buildMenus();
    dressCardWindow();

    SubSetCardTab();
    cc::cards().CardNotifier = std::make_shared<cc::cCard>();
    cc::cards().CardNotifier->Add(this);
    cc::cardForms().CardForm = this;
    cc::cardForms().Forms.Add(this);
    cc::basOrb::SubCardGlobalInit();
}

frmKinko::~frmKinko() { unload(); }

void frmKinko::markChanged()
{
    if (m_filling > 0) return;
    state().ChgFlg = 1;
}

void frmKinko::buildMenus()
{
    CardCommands commands;
    commands.print = [this] { SubPrintShow(); };
    commands.list = [this] { SubListShow(); };
    commands.ownMenus = [this](QMenuBar* bar) {
        QMenu* tool = bar->addMenu(QStringLiteral("設定"));
        tool->setObjectName(QStringLiteral("mnuTool"));
        tool->addAction(QStringLiteral("パスワード設定"), this, &frmKinko::SubPassWordSet);
    };
    m_menu = buildCardMenus(commands);
    QMenu* help = m_menu->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QStringLiteral("ヘルプ"), this,
                    [this] { common::cards::basStart::SubShowHelp(this); });
}

void frmKinko::resizeEvent(QResizeEvent* event)
{
    CardWindowBase::resizeEvent(event);
    // The page and its picture end at the card's bottom: the main window's card area may be a
    // few pixels lower than the page's 5880 twips.
    const int room = std::min(5880 / kTwips, height() - picPage->y());
    if (room > 0 && room != picPage->height()) {
        picPage->resize(picPage->width(), room);
        if (auto* back = picPage->findChild<QLabel*>(QStringLiteral("imgPageBack")))
            back->setGeometry(picPage->rect());
    }
}

bool frmKinko::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A click on a unit label opens its unit list over it.
    if (type == QEvent::MouseButtonPress) {
        for (int k = 0; k < 5; ++k) {
            if (watched != lblEn[size_t(k)] || !lblEn[size_t(k)]->isEnabled()) continue;
            cboEn[size_t(k)]->show();
            cboEn[size_t(k)]->raise();
            cboEn[size_t(k)]->setFocus();
            return true;
        }
    }
    if (type == QEvent::FocusOut) {
        for (QComboBox* unit : cboEn)
            if (watched == unit) unit->hide();
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return CardWindowBase::eventFilter(watched, event);
    // Typing into the rhythm list stops at 6 bytes; the insurance card's longer entries
    // ("一時払い") are picked from the list, and the box takes them.
    if (box == cboTuki->lineEdit() && (type == QEvent::KeyPress || type == QEvent::InputMethod)) {
        constexpr int kTyped = 6;
        int bytes = common::basMoji::FncLenB(box->text());
        if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint();
            if (typing && bytes >= kTyped) return true;
        } else {
            auto* im = static_cast<QInputMethodEvent*>(event);
            QString taken;
            for (const QChar ch : im->commitString()) {
                if (bytes >= kTyped) break;
                taken += ch;
                bytes += common::basMoji::FncLenB(QString(ch));
            }
            if (taken != im->commitString()) {
                box->insert(taken);
                return true;
            }
        }
    }
    const bool datePart = std::find(txtNen.begin(), txtNen.end(), box) != txtNen.end() ||
                          std::find(txtTuki.begin(), txtTuki.end(), box) != txtTuki.end() ||
                          std::find(txtHi.begin(), txtHi.end(), box) != txtHi.end();
    // No key is dropped here: the date parts, the amounts and the number of instalments read
    // through the suite's number reader, which keeps a wrong key for the family to correct (a
    // dropped key lets the keys after it make another figure).
    // A key that puts in more than one character (a paste by its keys) put a whole figure in
    // at once: a month 13 or 31 April is left for storing to refuse, never cut to its first
    // digit, another date.
    if (type == QEvent::KeyPress && datePart) {
        m_keyedFrom = box->text();
        m_pasteKey = static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
    }
    const bool atOnce = type == QEvent::KeyRelease && datePart &&
                        (m_pasteKey || box->text().size() > m_keyedFrom.size() + 1);
    if (type == QEvent::KeyRelease && datePart && !atOnce) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
        for (size_t r = 0; r < 2; ++r) {
            if (box == txtNen[r]) {
                // A year beyond its era stays whole, typed too, for storing to refuse naming
                // the date: its first digit would be another year.
                if (digit &&
                    txtNen[r]->text().size() >= common::numberbox::FncNumberBoxLength(txtNen[r]))
                    txtTuki[r]->setFocus();
            } else if (box == txtTuki[r]) {
                cc::basOrb::SubChkMonthInput(txtTuki[r]);
                if (digit &&
                    txtTuki[r]->text().size() >= common::numberbox::FncNumberBoxLength(txtTuki[r]))
                    txtHi[r]->setFocus();
            } else if (box == txtHi[r]) {
                cc::basOrb::SubChkDayInput(cboReki[r]->currentIndex(), txtNen[r]->text(),
                                           txtTuki[r]->text(), txtHi[r]);
            }
        }
    }
    if (type == QEvent::FocusOut && datePart &&
        platform::text::readNumber(box->text(), platform::text::NumberKind::Whole).status !=
            platform::text::NumberReading::NotANumber) {
        // Leaving a date part shows it as a plain number: 07 becomes 7, 0 nothing. A text that
        // is no number stays as it is, for the family to correct.
        const auto v = int64_t(common::numberbox::FncBoxNumber(box));
        const QString tidy = v == 0 ? QString() : QString::number(v);
        if (box->text() != tidy) box->setText(tidy);
    }
    return CardWindowBase::eventFilter(watched, event);
}

void frmKinko::SubEraClicked(int row)
{
    const size_t r = size_t(row);
    if (!txtNen[r]->text().trimmed().isEmpty())
        cc::basOrb::SubRekiChange(txtNen[r], txtTuki[r], txtHi[r], cboReki[r], m_eraBefore[r]);
    common::numberbox::SubNumberBoxLength(txtNen[r], cboReki[r]->currentIndex() == 0 ? 4 : 2);
    m_eraBefore[r] = trimBlanks(cboReki[r]->currentText());
    markChanged();
    if (txtNen[r]->isVisible() && isEnabled()) txtNen[r]->setFocus();
}

void frmKinko::SubUnitPicked(int k)
{
    lblEn[size_t(k)]->setText(cboEn[size_t(k)]->currentText().trimmed());
    markChanged();
}

void frmKinko::SubOptBuppin(int element)
{
    const bool loan = element == 1;
    ++m_filling;
    if (loan) {
        if (state().StoredFlg == 1) {
            const BuppinRecord& r = seiri().BuppinRec;
            if (r.RoonFlg != 0) txtKingaku[3]->setText(QString::number(r.RoonPrice));
            if (r.RoonCount != 0) txtDataNum[1]->setText(QString::number(r.RoonCount));
            if (r.BonusPrice != 0) txtKingaku[4]->setText(QString::number(r.BonusPrice));
        }
    } else {
        txtKingaku[3]->clear();
        txtDataNum[1]->clear();
        txtKingaku[4]->clear();
        cboEn[3]->setCurrentIndex(cboEn[3]->count() > 0 ? 0 : -1);
        cboEn[4]->setCurrentIndex(cboEn[4]->count() > 0 ? 0 : -1);
        lblEn[3]->setText(QStringLiteral("円"));
        lblEn[4]->setText(QStringLiteral("円"));
    }
    --m_filling;
    setLoanEnabled(loan);
    markChanged();
}

void frmKinko::setLoanEnabled(bool loan)
{
    for (QLineEdit* box : {txtKingaku[3], txtDataNum[1], txtKingaku[4]})
        box->setStyleSheet(loan ? kWhite : kGrey);
    for (QWidget* w : {static_cast<QWidget*>(txtKingaku[3]), static_cast<QWidget*>(txtDataNum[1]),
                       static_cast<QWidget*>(txtKingaku[4]), static_cast<QWidget*>(lblEn[3]),
                       static_cast<QWidget*>(lblEn[4]), static_cast<QWidget*>(cboEn[3]),
                       static_cast<QWidget*>(cboEn[4]), static_cast<QWidget*>(lblRoon[0]),
                       static_cast<QWidget*>(lblRoon[1]), static_cast<QWidget*>(lblRoon[2])})
        w->setEnabled(loan);
}

void frmKinko::SubSetCardTab()
{
    cc::cardForms().CardForm = this;
    const SeiriState& s = seiri();
    m_tabCount = 0;
    for (int16_t i = 0; i < s.gCardSetCount && i < 11; ++i) {
        const int16_t kind = kindOfKoumoku(s.gCardSetTab[size_t(i)].KoumokuCd);
        if (kind == 0) continue;
        m_tabs[size_t(m_tabCount)] = {kind, s.gCardSetTab[size_t(i)].KoumokuCd,
                                      s.gCardSetTab[size_t(i)].TitleNm};
        ++m_tabCount;
    }
    // The box's tabs come from the list window; without them the seven fixed kinds stand.
    if (m_tabCount == 0) {
        m_tabCount = 7;
        for (int16_t i = 0; i < 7; ++i)
            m_tabs[size_t(i)] = {int16_t(501 + i), int16_t(i + 1), FncKindTitle(int16_t(501 + i))};
    }
}

QString frmKinko::tabTitle() const
{
    if (m_tab < 0 || m_tab >= m_tabCount) return {};
    return m_tabs[size_t(m_tab)].title;
}

void frmKinko::PROSelelct(int16_t tab)
{
    if (tab == 99) {
        SubSetCardTab();
    } else {
        if (m_shownKind != 0) SubKindLayout(m_shownKind, false);
        SubSetCardTab();
        m_tab = int16_t(std::clamp<int>(tab, 0, m_tabCount - 1));
        if (state().CardType != 0) basMDBIoOrb::FncDBClose(state().CardType);
        state().CardType = m_tabs[size_t(m_tab)].kind;
        basMDBIoOrb::SubDBOpen(state().CardType);
        SubSetCardCombo();
    }
    lblSubTabNm->setText(tabTitle());
    SubKindLayout(state().CardType, true, tab == 99);
    m_shownKind = state().CardType;
    if (QWidget* main = cc::cardForms().MainForm) {
        main->setWindowTitle(kBoxName + QStringLiteral("(") + tabTitle() +
                             QStringLiteral(" カード)"));
        // The safe keeper's cards are laid out for one size: the main window keeps the size it
        // has, without its maximise box; the minimise box stays.
        main->setFixedSize(main->size());
        platform::ui::setWindowHint(main, Qt::WindowMaximizeButtonHint, false);
    }
    if (tab == 99) return;
    cc::basCard::SubCardNew();
    state().ChgFlg = 0;
    state().StoredFlg = 0;
    state().RecSeqCd = 0;
    cc::basOrb::SubToolIconState();
}

void frmKinko::SubSetCardCombo()
{
    const int16_t kind = state().CardType;
    ++m_filling;
    cc::basOrb::SubSetGengoCombo(cboReki[0]);
    m_eraBefore[0] = cboReki[0]->currentText();
    QStringList family;
    for (const auto& m : cc::cardsData().gKazoku) family << m.KazokuNm;
    cc::basOrb::SubSetPersonCombo(cboPersonNm, 1, family);
    common::clsDBIO* com = basMDBIoOrb::FncComDb();
    cc::basOrb::SubSetKubunCombo(com, 1, cboPlaceNm, 1, 0);
    cc::basOrb::SubSetKubunCombo(com, 2, cboBankNm, 1, 0);
    cc::basOrb::SubSetKubunCombo(com, 3, cboSitenNm, 1, 0);
    auto fixed = [this](const QStringList& items) {
        cboTuki->clear();
        cboTuki->addItems(items);
        cboTuki->setCurrentIndex(-1);
    };
    common::clsDBIO* own = basMDBIoOrb::FncGetDBIO(kind);
    switch (kind) {
        case 501:
            basKinkoban::SubSetTaniCombo(*cboEn[0]);
            break;
        case 502:
            fixed({QStringLiteral("当月"), QStringLiteral("翌月"), QStringLiteral("翌々月")});
            cc::basOrb::SubSetKubunCombo(own, 1, cboData[0], 1, 0);
            cc::basOrb::SubSetKubunCombo(own, 2, cboData[1], 1, 0);
            break;
        case 504:
            fixed({QStringLiteral("一時払い"), QStringLiteral("年払い"), QStringLiteral("月払い")});
            for (int k = 0; k < 3; ++k) basKinkoban::SubSetTaniCombo(*cboEn[size_t(k)]);
            break;
        case 505:
            cc::basOrb::SubSetGengoCombo(cboReki[1]);
            m_eraBefore[1] = cboReki[1]->currentText();
            break;
        case 506:
            fixed({QStringLiteral("毎月"), QStringLiteral("隔月"), QStringLiteral("半年"),
                   QStringLiteral("年")});
            break;
        case 507:
            for (int k : {0, 1, 3, 4}) basKinkoban::SubSetTaniCombo(*cboEn[size_t(k)]);
            break;
        default:
            if (kind >= 508 && kind <= 511)
                for (int i = 0; i < 5; ++i)
                    cc::basOrb::SubSetKubunCombo(own, uint8_t(i + 1), cboData[size_t(i)], 1, 0);
            break;
    }
    for (int k = 0; k < 5; ++k) lblEn[size_t(k)]->setText(QStringLiteral("円"));
    --m_filling;
    state().StoredFlg = 0;
    state().ChgFlg = 0;
}

void frmKinko::SubKindLayout(int16_t kind, bool show, bool refresh)
{
    for (QComboBox* box : {cboPersonNm, cboBankNm, cboSitenNm, cboPlaceNm}) box->hide();
    const KinkoLayout& layout = FncLayout(kind);
    const bool tuika = kind >= 508 && kind <= 511;

    // The goods card gives its loan controls back enabled and white before it hides them.
    if (!show && kind == 507) SubOptBuppin(1);

    std::vector<QWidget*> shown;
    for (int i = 0; i < layout.labels; ++i) shown.push_back(lbl[size_t(i)]);
    for (const KinkoField& f : layout.fields) {
        QWidget* w = control(f.control);
        if (!w) continue;
        switch (f.role) {
            case Role::Date:
                shown.push_back(w);
                shown.push_back(picDate[size_t(f.index)]);
                break;
            case Role::Amount:
                shown.push_back(w);
                if (f.extra.isEmpty())
                    shown.push_back(lblKabuTani[size_t(f.index)]);
                else if (f.index < 3)
                    shown.push_back(lblEn[size_t(f.index)]);
                break;
            case Role::Url:
                shown.push_back(w);
                shown.push_back(cmdURL);
                break;
            case Role::Day:
                shown.push_back(w);
                shown.push_back(lblDay[size_t(f.index)]);
                break;
            default:
                shown.push_back(w);
                break;
        }
        if (!show) continue;
        // Placement: the field, its caption label 200 twips above, its unit label and combo.
        if (f.width > 0 && f.height > 0)
            w->setGeometry(twips(f.left, f.top, f.width, f.height));
        else if (f.width > 0)
            w->setGeometry(twips(f.left, f.top, f.width, 315));
        else
            w->move(twips(f.left, f.top, 0, 0).topLeft());
        if (!f.label.isEmpty()) {
            QLabel* label = findChild<QLabel*>(f.label);
            QString caption = f.caption;
            if (tuika) {
                const int item = f.label.mid(4).toInt() + 1;
                caption = cc::cards().TuikaKoumokuNm[size_t(kind - 507)][size_t(item)];
            }
            // 200 twips above the field would put the caption's lower part under the field.
            label->setGeometry(common::ui::captionAbove(
                label->fontMetrics(), caption, twips(f.left, f.top, std::max(1, f.width), 315),
                1605 / kTwips));
            label->setText(caption);
        }
        if (f.role == Role::Date)
            picDate[size_t(f.index)]->move(twips(f.left + 800, f.top, 0, 0).topLeft());
        if (f.role == Role::Amount) {
            const size_t k = size_t(f.index);
            // The unit stands on the amount's line, as high as the amount.
            QLabel* unit = f.extra.isEmpty() ? lblKabuTani[k] : k < 3 ? lblEn[k] : nullptr;
            if (unit)
                unit->setGeometry(QRect(twips(f.left + 1340, f.top, 0, 0).topLeft(),
                                        QSize(unit->width(), 315 / kTwips)));
            if (!f.extra.isEmpty()) cboEn[k]->move(twips(f.left + 1340, f.top, 0, 0).topLeft());
        }
        if (f.role == Role::Url) cmdURL->move(twips(f.left + f.width, f.top, 0, 0).topLeft());
        if (f.role == Role::Day)
            lblDay[size_t(f.index)]->move(twips(f.left + f.width, f.top + 60, 0, 0).topLeft());
    }
    for (QWidget* w : shown) w->setVisible(show);

    int next = 0;
    if (show) {
        // Tab order: the fields in sequence, each with its parts, then the picture button.
        std::vector<QWidget*> order;
        auto place = [&](QWidget* w) {
            w->setProperty("TabIndex", next++);
            order.push_back(w);
        };
        for (const KinkoField& f : layout.fields) {
            QWidget* w = control(f.control);
            switch (f.role) {
                case Role::Date: {
                    const size_t r = size_t(f.index);
                    for (QWidget* part :
                         {w, static_cast<QWidget*>(txtNen[r]), static_cast<QWidget*>(txtTuki[r]),
                          static_cast<QWidget*>(txtHi[r])})
                        place(part);
                    break;
                }
                case Role::Amount:
                    place(w);
                    if (!f.extra.isEmpty()) place(cboEn[size_t(f.index)]);
                    break;
                case Role::Url:
                    place(w);
                    place(cmdURL);
                    break;
                case Role::Loan:
                    place(optBuppin[0]);
                    place(optBuppin[1]);
                    break;
                case Role::Kabu:
                    place(optKabu[0]);
                    place(optKabu[1]);
                    break;
                default:
                    place(w);
                    break;
            }
        }
        order.push_back(btnGazou);
        for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

        // Every showing of the goods card ends on "無し", the loan boxes empty and grey.
        // A refresh keeps what is typed in the loan boxes, and the option with them.
        if (kind == 507 && refresh) {
            setLoanEnabled(optBuppin[1]->isChecked());
        } else if (kind == 507) {
            optBuppin[0]->setChecked(true);
            SubOptBuppin(0);
        }
        // The PIN of a payment card is not shown on screen except while it is edited.
        txtDataNum[1]->setEchoMode(kind == 502 ? QLineEdit::PasswordEchoOnEdit : QLineEdit::Normal);
        SubCountBox(kind == 507);
        for (const KinkoField& f : layout.fields) {
            // A day's, an amount's or the instalments' places are its number box's own limit (a
            // byte limit would cut a pasted figure to its first digits, a smaller figure); it is
            // named by its caption on the card shown.
            if (f.role == Role::Day || f.role == Role::Amount || f.role == Role::Count) {
                auto* box = qobject_cast<QLineEdit*>(control(f.control));
                common::numberbox::SubNumberBoxLength(box, f.limit);
                common::numberbox::SubNumberBoxName(box, f.caption);
            } else if (f.limit > 0) {
                common::basApi::SubLimitText(control(f.control), f.limit);
            }
        }
    }
    btnGazou->setProperty("TabIndex", next);
}

void frmKinko::SubCountBox(bool count)
{
    // On the goods card the reader takes the box back from the byte limit another kind put on
    // it (SubLimitText), which goes; off it, the reader is set aside and the box is no number
    // box at all (a PIN, an account number: nothing converted, nothing checked on storing), and
    // the kind shown puts its own limit on the plain text box.
    common::numberbox::SubNumberBoxInUse(txtDataNum[1], count);
}

int64_t frmKinko::recordNumber(int16_t kind, const QString& column) const
{
    return records::FncNumber(kind, column);
}

void frmKinko::SubFirstFocus()
{
    const int16_t kind = state().CardType;
    if (!isVisible() || !isEnabled() || kind < 501 || kind > 511) return;
    if (kind == 502)
        cboData[0]->setFocus();
    else
        txtData[0]->setFocus();
}

bool frmKinko::CardNotify(int16_t shori, QString& /*no*/)
{
    const int16_t kind = state().CardType;
    CardSteps steps;
    steps.mine = kind >= 501 && kind <= 511;
    steps.clear = [this] { SubCardCls(); };
    steps.show = [this] { SubCardDsp(); };
    steps.read = [this] { SubCardGet(); };
    steps.check = [this] { SubCardChk(); };
    steps.insert = &records::FncInsert;
    steps.update = &records::FncUpdate;
    steps.remove = &records::FncDelete;
    steps.number = &records::FncNumber;
    return runCardStep(shori, ImgPhoto, steps);
}

void frmKinko::SubCardChk()
{
    const int16_t kind = state().CardType;
    const auto& fields = FncLayout(kind).fields;
    if (fields.empty()) return;
    const KinkoField& f = fields.front();
    if (!trimBlanks(fieldText(f)).isEmpty()) {
        // A date part, a day, an amount or a count the family has not corrected is told naming its
        // box, never stored as 0. Only the kind's own boxes count: a box of another kind, hidden,
        // keeps what was put in it until that kind's card is cleared.
        std::vector<QLineEdit*> boxes;
        for (const KinkoField& field : fields) {
            const auto k = size_t(field.index);
            if (field.role == Role::Date)
                boxes.insert(boxes.end(), {txtNen[k], txtTuki[k], txtHi[k]});
            if (field.role == Role::Day) boxes.push_back(txtDay[k]);
            if (field.role == Role::Amount) boxes.push_back(txtKingaku[k]);
            if (field.role == Role::Count) boxes.push_back(txtDataNum[1]);
        }
        for (QLineEdit* box : boxes) {
            double value = 0;
            if (common::numberbox::FncReadBox(box, value) != common::numberbox::Read::Refused)
                continue;
            if (box->isVisible()) {
                box->setFocus();
                box->selectAll();
            }
            state().CheckAnswer = QStringLiteral("f");
            return;
        }
        // A date that cannot be (month 13, 31 April) is told naming the date by its caption,
        // never stored as another date.
        for (const KinkoField& field : fields) {
            if (field.role != Role::Date) continue;
            const auto k = size_t(field.index);
            QString name = field.caption;
            if (auto* label =
                    field.label.isEmpty() ? nullptr : qobject_cast<QLabel*>(control(field.label)))
                if (!label->text().trimmed().isEmpty()) name = label->text().trimmed();
            if (name.isEmpty()) name = QStringLiteral("日付");
            if (!cc::basOrb::FncCardDateCheck(cboReki[k]->currentIndex(), txtNen[k], txtTuki[k],
                                              txtHi[k], name)) {
                state().CheckAnswer = QStringLiteral("f");
                return;
            }
        }
        state().CheckAnswer = QStringLiteral("t");
        return;
    }
    QString item;
    if (kind >= 508 && kind <= 511) item = cc::cards().TuikaKoumokuNm[size_t(kind - 507)][1];
    ms::FncMsgBox(FncRequiredMessage(kind, item), ms::vbExclamation);
    if (QWidget* w = control(f.control)) w->setFocus();
    state().CheckAnswer = QStringLiteral("f");
}

void frmKinko::SubEditChoices(QComboBox* box)
{
    const int index = box->currentIndex();
    const bool edit = index >= 0 && index + 1 == box->count() && box->itemText(index) == kEdit;
    markChanged();
    if (!edit) return;
    const int16_t kind = state().CardType;
    common::clsDBIO* db = nullptr;
    uint8_t list = 0;
    QString title;
    if (box == cboBankNm || box == cboPlaceNm || box == cboSitenNm) {
        db = basMDBIoOrb::FncComDb();
        list = box == cboPlaceNm ? 1 : (box == cboBankNm ? 2 : 3);
        title = box == cboPlaceNm
                    ? QStringLiteral("保管場所・収納場所")
                    : (box == cboBankNm ? QStringLiteral("金融機関名") : QStringLiteral("支店名"));
    } else {
        const int i = int(std::find(cboData.begin(), cboData.end(), box) - cboData.begin());
        db = basMDBIoOrb::FncGetDBIO(kind);
        list = uint8_t(i + 1);
        if (kind == 502 && i <= 1) {
            title =
                i == 0 ? QStringLiteral("カード ： 種類") : QStringLiteral("カード ： カード名称");
        } else if (kind >= 508 && kind <= 511) {
            const int items[5] = {3, 4, 7, 8, 9};
            const size_t n = size_t(kind - 507);
            title = cc::cards().TuikaTitleNm[n] + QStringLiteral(" ： ") +
                    cc::cards().TuikaKoumokuNm[n][size_t(items[i])];
        } else {
            return;
        }
    }
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    auto* editor = new cc::frmSyurui(owner);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SubDispWindow(db, list, 0, title, box, nullptr, nullptr);
    if (box != cboBankNm && box != cboPlaceNm && box != cboSitenNm) EvtFrmSyurui = editor;
    editor->show();
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    markChanged();
}

void frmKinko::SubFamilyEdit()
{
    ms::SubSetModalFlg(1);
    ComFamily->setComFolder(cc::comFolder());
    ComFamily->FamilyEdit(this, 1);
    cboPersonNm->setCurrentIndex(-1);
    cboPersonNm->setEditText(QString());
    ms::SubSetModalFlg(0);
}

void frmKinko::SubPrintShow()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (state().RecSeqCd == 0) {
        ms::FncMsgBox(msg::kPickACard, ms::vbOKOnly);
        return;
    }
    auto* dialog = makePrintDialog(tabTitle());
    if (!dialog) return;
    // A payment card's PIN prints only when the user ticks it.
    dialog->ProPassWordPrint(state().CardType == 502);
    dialog->SubSetForm(this);
    dialog->show();
}

void frmKinko::SubListShow() { showListWindow(cc::cardForms().ListForm.data()); }

void frmKinko::SubMemoShow() { openCardMemo(); }

void frmKinko::SubPassWordSet()
{
    if (EvtPassWord) return;
    QString stored;
    const uint8_t flag = basMDBSetSeiri::FncPassWordRead(stored);
    QWidget* owner =
        cc::cardForms().MainForm ? cc::cardForms().MainForm.data() : static_cast<QWidget*>(this);
    auto* dialog =
        common::WindowRegistry::CreateAs<cc::frmPassword>(QStringLiteral("frmPassword"), owner);
    if (!dialog) return;
    EvtPassWord = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ProEditType(1);
    dialog->ProLabelTitle(kBoxName);
    dialog->ProPassWord(stored);
    dialog->ProPassWordFlg(flag);
    connect(dialog, &cc::frmPassword::ULoadForm, this, &frmKinko::EvtPassWord_ULoadForm);
    dialog->show();
}

void frmKinko::EvtPassWord_ULoadForm(uint8_t result, const QString& password, uint8_t flag)
{
    const QString current = EvtPassWord ? EvtPassWord->FncTypedPassword() : QString();
    EvtPassWord = nullptr;
    if (result != 2) return;
    // The password and the key of the box's files change together or not at all; a failure
    // keeps the previous lock and key and says so.
    if (!BoxRekey::FncChangeBoxPassword(current, password, flag)) {
        ms::FncMsgBox(msg::kPasswordNotSet, ms::vbExclamation);
        return;
    }
    if (flag == 1) ms::FncMsgBox(msg::kPasswordCannotBeRecovered, ms::vbInformation);
}

void frmKinko::SubPictureImport()
{
    EvtPhoto = openPictureDialog(state().PhotoNm, [this](bool changed, const QString& path) {
        EvtPhoto_PhotoUnload(changed, path);
    });
}

void frmKinko::EvtPhoto_PhotoUnload(bool changed, const QString& path)
{
    takePicture(ImgPhoto, changed, path);
}

bool frmKinko::FncPrStart(int16_t /*pShoriNo*/)
{
    QString memo, photo;
    if (!readStoredCard(msg::kPickACard, memo, photo)) return false;
    const int16_t kind = state().CardType;
    memo = cc::basOrb::FncCutNull(memo).trimmed();
    cc::basOrb::SubReplaceLineBreaks(memo, QString());
    memo.remove(QLatin1Char('\t'));
    m_print = startSheet();
    auto cancelled = &sheetCancelled;
    // The PIN prints in the clear only when the print dialog's tick asks for it.
    auto* dialog =
        qobject_cast<cc::frmPrint*>(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
    const bool printSecret = dialog && dialog->FncPassWordPrint();
    sheet::SubPrCard(kind, printSecret, memo, cc::basOrb::FncCutNull(photo), *m_print, cancelled);
    return endSheet(*m_print, common::frmPrCancel::Instance()->ProFlgCancel() == -1);
}

void frmKinko::saveTab() { cc::basIniIO::SubSaveCardTab(QStringLiteral("Kinkoban"), m_tab); }

void frmKinko::closeEvent(QCloseEvent* event)
{
    if (!m_unloaded) {
        saveTab();
        if (cc::basCard::FncCardClose() == 9) {
            cc::cardForms().Forms.setCancelflag(-1);
            event->ignore();
            return;
        }
    }
    unload();
    event->accept();
    deleteLater();
}

void frmKinko::unload()
{
    if (m_unloaded) return;
    if (QWidget* memo = cc::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"))) memo->close();
    if (EvtPassWord) EvtPassWord->close();
    cc::basOrb::SubCardGlobalTerm();
    cc::cardForms().Forms.Remove(objectName());
    if (cc::cardForms().CardForm == this) cc::cardForms().CardForm = nullptr;
    m_unloaded = true;
    setVisibleMode(0);
    Q_EMIT ULoadForm();
}

}  // namespace organizer::safekeeper
