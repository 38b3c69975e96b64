/*
 * Builds the small windows of the health view and carries what is entered in them to the settings
 * record, the store or the view's card. frmKset opens frmMeyas for the person it was given and
 * frmSetDiet for the current person; both write into nikka().KenkouSetRec first, then have
 * FncUpdateKenkouSet store it, and stay open when that fails. frmMeyas wants ProKenkouSeqCd before
 * it is shown, and frmDnaviSub wants its sex and weight by then, because its showEvent fills the
 * table. sindan_l_frm reads a chosen check into the card state and has the open frmKenkou take it
 * up.
 */
#include "dailylog/health/frmKenkouDialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/cards/CardsState.h"
#include "common/cards/basFixedForm.h"
#include "common/cards/basOrb.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {
namespace {

namespace mb = common::basModalShow;

QPushButton* dlgButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// Twips of a window's design to pixels.
constexpr int twp(int twips) { return twips / 15; }

// Each measure is converted on its own and the division drops the remainder: a height of 370 twips
// gives 24 pixels, while 3690 gives exactly 246. Fifteen twips are one pixel at 96 dpi.
QRect twpRect(int left, int top, int width, int height)
{
    return QRect(twp(left), twp(top), twp(width), twp(height));
}

QFont gothic(double points)
{
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPointSizeF(points);
    return f;
}

// A window of fixed size; without a control box it closes through its own buttons only.
void fixedDialog(QDialog* dlg, int width, int height, bool controlBox)
{
    // CustomizeWindowHint switches off the default title bar hints, so the close button appears
    // only when asked for. The flags go in before the first show, as changing them hides a visible
    // window.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox) flags |= Qt::WindowCloseButtonHint;
    dlg->setWindowFlags(flags);
    dlg->setFixedSize(twp(width), twp(height));
}

}  // namespace

// ---- settings menu ---------------------------------------------------------------------------

frmKset::frmKset(const QString& name, int32_t kenkouSeqCd, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKset"));
    setWindowTitle(QStringLiteral("健康-設定"));
    fixedDialog(this, 3165, 2790, false);
    QPushButton* meyas = dlgButton(this, QStringLiteral("cmdSet_1"), QStringLiteral("めやす設定"));
    meyas->setGeometry(twpRect(150, 150, 2865, 555));
    QPushButton* diet =
        dlgButton(this, QStringLiteral("cmdSet_2"), QStringLiteral("ダイエットナビ設定"));
    diet->setGeometry(twpRect(150, 855, 2865, 555));
    QPushButton* close = dlgButton(this, QStringLiteral("cmdSet_0"), QStringLiteral("閉じる"));
    close->setGeometry(twpRect(1800, 2265, 1215, 375));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Name and code are captured by value: the constructor's name is a reference that may be gone
    // by the time of the click. The dialog lives on the stack, so each opening starts with fresh
    // boxes read for this person.
    connect(meyas, &QPushButton::clicked, this, [this, name, kenkouSeqCd] {
        frmMeyas dlg(this);
        dlg.ProKenkouNm(name);
        dlg.ProKenkouSeqCd(kenkouSeqCd);
        dlg.exec();
    });
    // Unlike the guide values, this window is given no person: it reads and writes the setting of
    // nikka().CurKenkouSeqCd.
    connect(diet, &QPushButton::clicked, this, [this] {
        frmSetDiet dlg(this);
        dlg.exec();
    });
}

// ---- navigator weight class ------------------------------------------------------------------

frmSetDiet::frmSetDiet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetDiet"));
    setWindowTitle(QStringLiteral("ダイエットナビ設定"));
    // Set for the lifetime of the object, not of its display; the destructor takes it back,
    // however the dialog was left.
    mb::SubSetModalFlg(1);
    fixedDialog(this, 4110, 2445, false);
    setFont(gothic(9.75));
    auto* note = new QLabel(
        QStringLiteral("ここで設定した体重でダイエットナビのアドバイスを表示します。"), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    note->setGeometry(twpRect(180, 120, 3750, 600));
    auto* caption = new QLabel(QStringLiteral("設定体重"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setGeometry(twpRect(600, 960, 960, 300));
    cboWeight = new QComboBox(this);
    cboWeight->setObjectName(QStringLiteral("cboWeight"));
    cboWeight->setFont(gothic(12));
    cboWeight->setGeometry(twpRect(1620, 870, 1320, 420));
    auto* unit = new QLabel(QStringLiteral("Kg"), this);
    unit->setObjectName(QStringLiteral("Label3"));
    unit->setGeometry(twpRect(3030, 960, 450, 300));
    QPushButton* ok = dlgButton(this, QStringLiteral("Cmd_0"), QStringLiteral("OK"));
    ok->setGeometry(twpRect(840, 1770, 1215, 405));
    QPushButton* cancel = dlgButton(this, QStringLiteral("Cmd_1"), QStringLiteral("ｷｬﾝｾﾙ"));
    cancel->setGeometry(twpRect(2220, 1770, 1215, 405));
    // Caption and stored class. The two open ends have codes of their own, 30 and 90, which
    // frmDnaviSub::FncTitle spells out again, so a change here has to be made there too.
    const std::array<std::pair<const char*, int>, 12> entries = {{{"40以下", 30},
                                                                  {"40", 40},
                                                                  {"45", 45},
                                                                  {"50", 50},
                                                                  {"55", 55},
                                                                  {"60", 60},
                                                                  {"65", 65},
                                                                  {"70", 70},
                                                                  {"75", 75},
                                                                  {"80", 80},
                                                                  {"85", 85},
                                                                  {"85以上", 90}}};
    for (const auto& e : entries) cboWeight->addItem(QString::fromUtf8(e.first), e.second);
    uint8_t sw = 0;
    const int16_t weight = basNikkaKenkou::FncGetDnaviSet(nikka().CurKenkouSeqCd, sw);
    // findData gives -1 for a class that is not in the list; a stored 52, say, then selects the
    // first entry (30) and not its neighbour 50. OK pressed without a new choice stores that first
    // entry.
    const int index = cboWeight->findData(int(weight));
    cboWeight->setCurrentIndex(index >= 0 ? index : 0);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The record takes the class first because the update is given only a condition and a
        // number, not the value itself.
        nikka().KenkouSetRec.DNaviWeight = int16_t(cboWeight->currentData().toInt());
        // A class that did not reach the store is said so; the setting stays open with it.
        if (!basMDBKenkoSet::FncUpdateKenkouSet(
                QStringLiteral("KenkouSeqCd=") + QString::number(nikka().CurKenkouSeqCd), 3)) {
            mb::FncMsgBox(msg::kSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
            return;
        }
        accept();
    });
}

frmSetDiet::~frmSetDiet() { mb::SubSetModalFlg(0); }

// ---- guide values ----------------------------------------------------------------------------

frmMeyas::frmMeyas(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMeyas"));
    setWindowTitle(QStringLiteral("健康のめやす設定"));
    mb::SubSetModalFlg(1);
    auto* lay = new QGridLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setHorizontalSpacing(4);
    lay->setVerticalSpacing(2);
    auto* head = new QLabel(QStringLiteral("健康のめやすを設定しましょう"), this);
    head->setObjectName(QStringLiteral("Label1"));
    head->setStyleSheet(QStringLiteral("color: #000080;"));
    lay->addWidget(head, 0, 0, 1, 5);
    // Rows: weight and temperature, the two pressures, body fat and pulse; each box under its
    // name with its unit beside it, so that two stand side by side in the narrow dialog.
    const std::array<std::tuple<int, const char*, const char*, int>, 6> boxes = {{
        {2, "体　重", "Kg", 6},
        {1, "体  温", "度", 5},
        {5, "最高血圧", "mmHg", 3},
        {6, "最低血圧", "mmHg", 3},
        {3, "体脂肪率", "％", 3},
        {4, "脈　拍", "回/分", 3},
    }};
    // The position in the list decides the place in the dialog; the number in each entry decides
    // the slot in text, by which the other methods know the value (1 temperature, 2 weight and so
    // on).
    for (size_t i = 0; i < boxes.size(); ++i) {
        const auto& [index, caption, unit, length] = boxes[i];
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("text_%1").arg(index));
        e->setMaxLength(length);
        e->setAlignment(Qt::AlignRight);
        // Wide enough for the longest value the weight box takes, all boxes alike.
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 14);
        // Numbers: the input method stays off in the box; what reaches it all the same (a
        // commit, a paste) is read by the suite's number reader. Weight and temperature take
        // decimals.
        common::basApi::SubImeMode(e, 0);
        common::numberbox::SubNumberBox(
            e, QString::fromUtf8(caption).remove(u' ').remove(QChar(0x3000)),
            index == 1 || index == 2 ? common::numberbox::NumberKind::Decimal
                                     : common::numberbox::NumberKind::Whole);
        text[size_t(index)] = e;
        // Integer division pairs the boxes: entries 0 and 1 get row 1, 2 and 3 row 3, 4 and 5 row
        // 5, each with its box one row below. The last box row is therefore 6, and rows 7 and 8
        // are free for what follows.
        const int row = 1 + int(i) / 2 * 2;
        const int col = (int(i) % 2) * 3;
        lay->addWidget(new QLabel(QString::fromUtf8(caption), this), row, col, 1, 2);
        lay->addWidget(e, row + 1, col);
        lay->addWidget(new QLabel(QString::fromUtf8(unit), this), row + 1, col + 1);
        // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
        const int at = index;
        // textChanged also fires for setText, so values filled in from the store pass the same
        // limit check as typed ones.
        connect(e, &QLineEdit::textChanged, this, [this, at] { onChanged(at); });
    }
    lay->setColumnMinimumWidth(2, 6);
    lay->setColumnStretch(2, 1);
    // The graph switch is kept out of sight: every write and read of the settings makes it 1,
    // so what the box would show has no lasting effect.
    Chk = new QCheckBox(QStringLiteral("めやす値をグラフに表示"), this);
    Chk->setObjectName(QStringLiteral("Chk"));
    Chk->setVisible(false);
    lay->addWidget(Chk, 7, 0, 1, 5);
    QPushButton* ok = dlgButton(this, QStringLiteral("Cmd_0"), QStringLiteral("OK"));
    QPushButton* cancel = dlgButton(this, QStringLiteral("Cmd_1"), QStringLiteral("ｷｬﾝｾﾙ"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    lay->setRowStretch(7, 1);
    lay->addLayout(buttons, 8, 0, 1, 5);
    connect(ok, &QPushButton::clicked, this, &frmMeyas::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A fixed dialog border at the size of its design (3060 x 3420 twips), larger only where its
    // rows need more to show whole.
    const QSize need = sizeHint();
    // sizeHint is complete only once all rows are in the layout, so this comes after them. The
    // design gives 204 x 228 pixels as the least size.
    setFixedSize(std::max(twp(3060), need.width()), std::max(twp(3420), need.height()));
    NikkaDialogs().Add(this);
}

frmMeyas::~frmMeyas()
{
    mb::SubSetModalFlg(0);
    NikkaDialogs().Remove(objectName());
}

void frmMeyas::ProKenkouNm(const QString& name)
{
    setWindowTitle(name + QStringLiteral("さんの健康のめやす"));
}

void frmMeyas::ProKenkouSeqCd(int32_t code)
{
    // Kept before the read: when nothing can be read the boxes stay as they were, yet OK still
    // stores under this person's code.
    m_seq = code;
    if (!basKenkouCards::FncReadGoals(code)) return;
    const auto& r = nikka().KenkouSetRec;
    text[1]->setText(platform::vb::SingleToString(r.GoalTaion));
    text[2]->setText(platform::vb::SingleToString(r.GoalTaijyu));
    text[3]->setText(QString::number(r.GoalSibouRate));
    text[4]->setText(QString::number(r.GoalMyaku));
    text[5]->setText(QString::number(r.GoalKetuatuH));
    text[6]->setText(QString::number(r.GoalKetuatuL));
    Chk->setChecked(r.GoalUseFlg != 0);
}

void frmMeyas::onChanged(int index)
{
    // The setText below fires textChanged again at once; this flag stops that inner call from
    // checking its own correction.
    if (m_loading) return;
    QLineEdit* e = text[size_t(index)];
    // What is no number stays for the family to correct: the box tells it, OK refuses it.
    double v = 0;
    if (platform::text::readNumber(e->text(), common::numberbox::FncNumberBoxKind(e)).status !=
        platform::text::NumberReading::Number)
        return;
    v = common::numberbox::FncBoxNumber(e);
    // 41 is the limit for the temperature, 500 for the other five. A forgotten decimal point shows
    // it: 36 passes, but 365 is over 41, so the message comes and the box is set to 41.
    const int limit = index == 1 ? 41 : 500;
    if (v > limit) {
        mb::FncMsgBox(msg::maxValue(limit), mb::vbOKOnly, dailylog::msg::kAppTitle);
        m_loading = true;
        e->setText(QString::number(limit));
        e->selectAll();
        m_loading = false;
    }
}

void frmMeyas::onOk()
{
    // Runs before the record is touched, so a refusal here leaves KenkouSetRec as it was.
    if (!common::numberbox::FncCheckNumberBoxes(this, dailylog::msg::kAppTitle)) return;
    auto& r = nikka().KenkouSetRec;
    auto val = [this](int i) { return common::numberbox::FncBoxNumber(text[size_t(i)]); };
    r.GoalTaion = float(val(1));
    r.GoalTaijyu = float(val(2));
    r.GoalSibouRate = platform::vb::CInt(val(3));
    r.GoalMyaku = platform::vb::CInt(val(4));
    r.GoalKetuatuH = platform::vb::CInt(val(5));
    r.GoalKetuatuL = platform::vb::CInt(val(6));
    r.GoalUseFlg = Chk->isChecked() ? 1 : 0;
    // The condition uses the code kept by ProKenkouSeqCd, not the current person, so that call has
    // to come before exec. A failed update leaves the dialog open with the typed values.
    if (!basMDBKenkoSet::FncUpdateKenkouSet(QStringLiteral("KenkouSeqCd=") + QString::number(m_seq),
                                            1)) {
        mb::FncMsgBox(msg::kSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
        return;
    }
    accept();
}

// ---- calorie consumption table ---------------------------------------------------------------

frmDnaviSub::frmDnaviSub(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDnaviSub"));
    setWindowTitle(QStringLiteral("カロリー消費一覧表"));
    fixedDialog(this, 8700, 5880, true);
    setFont(gothic(9.75));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(twpRect(120, 180, 8460, 300));
    for (size_t i = 0; i < grdList.size(); ++i) {
        auto* g = new platform::flexgrid::FlexGrid(this);
        g->setObjectName(QStringLiteral("grdList_%1").arg(i));
        g->setGeometry(twpRect(120 + int(i) * 2820, 630, 2655, 3855));
        g->setCols(2);
        g->setRows(17);
        g->setFixedRows(1);
        g->setFixedCols(0);
        // The grid takes its measures in twips too: 1800 and 800 fill 2600 of its 2655. Rows come
        // to 3855 / 17 - 15 = 211, so seventeen of them need 3587 of the 3855.
        g->setColWidth(0, 1800);
        g->setColWidth(1, 800);
        // The header and the sixteen exercises stand whole in the grid's height.
        g->setRowHeightMin(3855 / 17 - 15);
        g->setTextMatrix(0, 0, QStringLiteral("運動"));
        g->setTextMatrix(0, 1, QStringLiteral("消費Kcal"));
        g->setEditable(platform::flexgrid::flexEDNone);
        // Shades every other row and shifts the pattern in the middle grid: even rows in the outer
        // two, odd rows in the middle one, so neighbouring grids form a checkerboard.
        for (int r = 1; r <= 16; ++r)
            if ((i == 1) == (r % 2 == 1))
                g->setCell(platform::flexgrid::flexcpBackColor, r, 0, r, 1, QColor(252, 216, 209));
        grdList[i] = g;
    }
    auto* note = new QLabel(
        QStringLiteral("個人差があり絶対的なものとは言えません。参考程度にしてください。"), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setGeometry(twpRect(120, 4650, 7020, 300));
    QPushButton* close = dlgButton(this, QStringLiteral("cmdEdit"), QStringLiteral("閉じる"));
    close->setGeometry(twpRect(7230, 5250, 1350, 420));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void frmDnaviSub::ProSetSex(int16_t sex) { m_sex = sex; }
void frmDnaviSub::ProSetWeight(int16_t weight) { m_weight = weight; }

// Static, so the sentence can be made without a window. A weight of 55 with sex 2 begins
// 体重55kgの男性が; 30 and 90 get the wording of the open ends, and a sex other than 1 or 2 adds no
// word.
QString frmDnaviSub::FncTitle(int16_t weight, int16_t sex)
{
    QString phrase;
    if (weight == 30)
        phrase = QStringLiteral("体重40kg以下の");
    else if (weight == 90)
        phrase = QStringLiteral("体重85kg以上の");
    else
        phrase = QStringLiteral("体重") + QString::number(weight) + QStringLiteral("kgの");
    const QString word = sex == 1   ? QStringLiteral("女性")
                         : sex == 2 ? QStringLiteral("男性")
                                    : QString();
    return phrase + word + QStringLiteral("がこの運動を10分間行った時の消費カロリーです。");
}

// The table is filled when shown and not in the constructor, since sex and weight arrive between
// the two.
void frmDnaviSub::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    lblTitle->setText(FncTitle(m_weight, m_sex));
    SubListDisp();
}

void frmDnaviSub::SubListDisp()
{
    const QStringList names = basKenkouCards::FncExerciseNames();
    const QList<float> values = basKenkouCards::FncExerciseKcals(m_sex, m_weight);
    // Three grids of sixteen rows hold 48 exercises; further names are left out. Exercise 17,
    // counted from 0, goes to grid 1, row 2, as row 0 is the header. A name without a value gets
    // an empty cell.
    for (int k = 0; k < std::min<int>(int(names.size()), 48); ++k) {
        auto* g = grdList[size_t(k / 16)];
        g->setTextMatrix(k % 16 + 1, 0, names[k]);
        g->setTextMatrix(k % 16 + 1, 1,
                         k < values.size() ? platform::vb::SingleToString(values[k]) : QString());
    }
}

// ---- stored checks ---------------------------------------------------------------------------

sindan_l_frm::sindan_l_frm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sindan_l_frm"));
    setWindowTitle(QStringLiteral("健康診断の記録"));
    fixedDialog(this, 2655, 4125, false);
    setFont(gothic(9.75));
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setGeometry(twpRect(60, 75, 2505, 2985));
    List->setFont(gothic(11.25));
    QPalette white = List->palette();
    white.setColor(QPalette::Base, Qt::white);
    List->setPalette(white);
    auto* hint1 = new QLabel(QStringLiteral("見たい診断結果を"), this);
    hint1->setGeometry(twpRect(90, 3195, 2475, 225));
    auto* hint2 = new QLabel(QStringLiteral("一覧より選んでください"), this);
    hint2->setGeometry(twpRect(90, 3420, 2475, 225));
    QPushButton* close = dlgButton(this, QStringLiteral("cmdClose"), QStringLiteral("閉じる"));
    close->setGeometry(twpRect(1395, 3690, 1185, 370));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(List, &QListWidget::itemClicked, this, &sindan_l_frm::onChosen);
    NikkaDialogs().Add(this);
    // The section name and the ini path have to match those in closeEvent, or the window would not
    // come back where it was left.
    common::cards::basFixed::SubLoadFormTopLeft(this, QStringLiteral("KenkouSindanList"), 2265,
                                                1440, basIniIO::FncIniPath(1));
    const QList<basKenkouCards::SindanKey> checks = basKenkouCards::FncSindanList();
    // This entry carries no record code; onChosen knows it by its text.
    if (checks.isEmpty()) List->addItem(msg::kNoChecks);
    for (const auto& k : checks) {
        auto* item =
            new QListWidgetItem(common::cards::basOrb::FncListDateText(k.Year, k.Month, k.Day));
        // The row shows only a date, so the record code travels with the item; two checks of one
        // day stay apart.
        item->setData(Qt::UserRole, k.RecSeqCd);
        List->addItem(item);
    }
}

sindan_l_frm::~sindan_l_frm()
{
    // A list opened after this one holds the name by now and stays registered.
    if (NikkaDialogs().Item(objectName()) == this) NikkaDialogs().Remove(objectName());
}

void sindan_l_frm::closeEvent(QCloseEvent* event)
{
    // Set before the base class runs: QDialog::closeEvent calls reject(), which would otherwise
    // call close() again instead of ending the dialog.
    m_closing = true;
    common::cards::basFixed::SubSaveFormTopLeft(this, QStringLiteral("KenkouSindanList"),
                                                basIniIO::FncIniPath(1));
    if (NikkaDialogs().Item(objectName()) == this) NikkaDialogs().Remove(objectName());
    QDialog::closeEvent(event);
}

void sindan_l_frm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Only a loss after the window was once active counts; otherwise changes of activation while
    // it opens could close it. close() is queued so that it runs after this event has been dealt
    // with, not in the middle of it.
    if (isActiveWindow())
        m_wasActive = true;
    else if (m_wasActive && isVisible())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void sindan_l_frm::onChosen()
{
    QListWidgetItem* item = List->currentItem();
    // The parts are tested in order: an item, a real check, and a card that could be read. Only
    // then is the view told, because CardNotify takes up the card state that FncReadCard has just
    // filled.
    if (item && platform::vb::Trim(item->text()) != msg::kNoChecks &&
        basKenkouCards::FncReadCard(212, item->data(Qt::UserRole).toInt()))
        if (auto* view = qobject_cast<frmKenkou*>(NikkaWindows().Item(QStringLiteral("frmKenkou"))))
            view->CardNotify();
    // Closes in every case, also when nothing was read or no health view is open.
    close();
}

}  // namespace dailylog::health
