/*
 * Edits the stored sets of standard nutrient values of family members: a list of sets, the
 * member's data and a grid of values. Picking a line stores its keys and row, loads the set and
 * resets the mark for unsaved edits; saving and deleting later use those keys. Values enter the
 * grid from the store, from a calculation or from the number pad, and are read back from the cells
 * when saved. The list and the entries behind it are refilled together, so one row number serves
 * both. Leaving a set or the window first asks about unsaved edits.
 */
#include "recipebook/nutrition/frmS010.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/cards/CardsData.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrbForm.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/nutrition/NutritionMessages.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/frmS011.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook {

using common::basModalShow::FncMsgBox;
using namespace common::basModalShow;
namespace bs = nutrition::basSeibun;

namespace {
const QColor kGrey(0xC0, 0xC0, 0xC0);
const QColor kBack(0xFD, 0xDB, 0xDB);  // &H00DBDBFD&
// Shown in a cell whose nutrient has no standard. gridValues leaves such cells out, and cellValue
// reads them as 0.
const QString kNoValue = QStringLiteral("－");

// Puts title and text in the order the callback of SubKijunAutoEntry uses; FncMsgBox takes the
// text first and the title last.
void showNotice(const QString& title, const QString& text) { FncMsgBox(text, vbOKOnly, title); }
}  // namespace

frmS010::frmS010(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmS010"));
    setWindowTitle(QStringLiteral("基準値"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(common::ui::twipsRect(0, 0, 10815, 5490).size());
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    setAutoFillBackground(true);
    buildControls();

    // Opening.
    if (!m_store.open())
        basMsg::SubFileErrMsg(QStringLiteral("基準値"), QStringLiteral("KJNKo.mdb"));
    // Has to come before SubClearKojin, which resets the era choice and empties the value cells
    // that are set up here.
    SubInitKijunGrid();
    SubClearKojin();
    SubSetKijunButtons(2);
    chkNumpad->setChecked(false);
    SubSetKojinList();
    if (lstKojin->count() > 0) {
        // Selecting a row in code does not emit itemClicked, so the load of the first set is
        // called explicitly.
        lstKojin->setCurrentRow(0);
        onListClicked();
    }
    m_changed = false;
}

frmS010::~frmS010() = default;

void frmS010::buildControls()
{
    using common::ui::twipsRect;
    auto* cap1 = new QLabel(QStringLiteral("基準成分値を登録済みの名前"), this);
    cap1->setGeometry(twipsRect(120, 60, 3500, 255));
    auto* cap2 =
        new QLabel(QStringLiteral("クリックして選択すると右側に内容が表示されます。"), this);
    // Two lines: the sentence does not fit one in the fonts here.
    cap2->setGeometry(twipsRect(120, 300, 3500, 480));
    cap2->setWordWrap(true);
    lstKojin = new QListWidget(this);
    lstKojin->setObjectName(QStringLiteral("lstKojin"));
    QFont listFont(QStringLiteral("ＭＳ ゴシック"), 12);
    listFont.setBold(true);
    lstKojin->setFont(listFont);
    lstKojin->setGeometry(twipsRect(120, 840, 3360, 3840));
    // Connected to the click and not to a change of row, so the code can move or drop the
    // selection without loading a set.
    connect(lstKojin, &QListWidget::itemClicked, this, [this] { onListClicked(); });
    connect(lstKojin, &QListWidget::itemDoubleClicked, this, [this] { onListDoubleClicked(); });

    cmdEditFamily = new QPushButton(QStringLiteral("家族の登録データの変更"), this);
    cmdEditFamily->setObjectName(QStringLiteral("cmdEditFamily"));
    cmdEditFamily->setGeometry(twipsRect(120, 4800, 3360, 450));
    connect(cmdEditFamily, &QPushButton::clicked, this, &frmS010::onFamilyEdit);

    auto label = [this](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        l->setGeometry(twipsRect(x, y, w, 300));
        return l;
    };
    label(QStringLiteral("名前"), 3640, 120, 900);
    txtPeNm = new QLineEdit(this);
    txtPeNm->setObjectName(QStringLiteral("txtPeNm"));
    txtPeNm->setMaxLength(30);
    txtPeNm->setGeometry(twipsRect(4560, 120, 2400, 300));
    // textEdited reports typing and not setText, so filling the box from a set does not count as
    // an edit.
    connect(txtPeNm, &QLineEdit::textEdited, this, [this] { setChanged(); });
    label(QStringLiteral("生年月日"), 3640, 540, 900);
    cboReki = new QComboBox(this);
    cboReki->setObjectName(QStringLiteral("cboReki"));
    cboReki->setEnabled(false);
    cboReki->setGeometry(twipsRect(4560, 520, 800, 300));
    const char* parts[] = {"年", "月", "日"};
    // The boxes are kept at indexes 1 to 3 for year, month and day, while the arrays of captions
    // and positions start at 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtPeBdate_%1").arg(i));
        t->setMaxLength(i == 1 ? 4 : 2);
        // Year, month and day boxes each followed by their unit, clear of the next box.
        const int lefts[3] = {5400, 5980, 6480};
        const int widths[3] = {400, 320, 320};
        t->setGeometry(twipsRect(lefts[i - 1], 520, widths[i - 1], 300));
        // A whole number other than 0 counts as an edit: typing "12" marks the set as changed, "0"
        // or a letter does not.
        connect(t, &QLineEdit::textEdited, this, [this](const QString& text) {
            const platform::text::NumberReading r =
                platform::text::readNumber(text, platform::text::NumberKind::Whole);
            if (r.status == platform::text::NumberReading::Number && r.value != 0) setChanged();
        });
        txtPeBdate[size_t(i)] = t;
        label(QString::fromUtf8(parts[i - 1]), lefts[i - 1] + widths[i - 1], 540, 180);
    }
    auto* sex = new QGroupBox(QStringLiteral("性別"), this);
    sex->setGeometry(twipsRect(3640, 900, 3320, 560));
    const char* sexes[] = {"女", "男"};
    // The index is the sex flag itself, 1 for 女 and 2 for 男, so FncKijunLoad can pick the button
    // straight from the member's SexFlg.
    for (int i = 1; i <= 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(sexes[i - 1]), sex);
        o->setObjectName(QStringLiteral("optPeSex_%1").arg(i));
        o->setGeometry(twipsRect(200 + (i - 1) * 1400, 240, 1200, 280));
        connect(o, &QRadioButton::clicked, this, [this] { setChanged(); });
        optPeSex[size_t(i)] = o;
    }
    auto* activ = new QGroupBox(QStringLiteral("生活活動強度"), this);
    activ->setGeometry(twipsRect(3640, 1500, 3320, 1300));
    const char* levels[] = {"Ⅰ（低い）", "Ⅱ（やや低い）", "Ⅲ（適度）", "Ⅳ（高い）"};
    for (int i = 1; i <= 4; ++i) {
        // Radio buttons with the same parent exclude each other, so each group needs its own box;
        // otherwise choosing a level would clear the sex.
        auto* o = new QRadioButton(QString::fromUtf8(levels[i - 1]), activ);
        o->setObjectName(QStringLiteral("optPeActiv_%1").arg(i));
        o->setGeometry(twipsRect(200, 240 + (i - 1) * 250, 2800, 250));
        connect(o, &QRadioButton::clicked, this, [this] { setChanged(); });
        optPeActiv[size_t(i)] = o;
    }
    auto* note = new QLabel(QStringLiteral("入力した個人情報から適正な基準値を計算します。"), this);
    note->setWordWrap(true);
    note->setGeometry(twipsRect(3640, 2880, 3320, 500));

    // Makes a button and keeps it under its number, which SubSetKijunButtons and the focus
    // handling use to find it again.
    auto button = [this](int index, const QString& caption, QRect rect) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(index));
        b->setGeometry(rect);
        cmdEdit[size_t(index)] = b;
        return b;
    };
    connect(button(8, QStringLiteral("計算　→"), twipsRect(5760, 3420, 1200, 400)),
            &QPushButton::clicked, this, &frmS010::FncCalcKijun);

    label(QStringLiteral("基準パターン名称"), 7140, 120, 1600);
    txtKjnPtnNm = new QLineEdit(this);
    txtKjnPtnNm->setObjectName(QStringLiteral("txtKjnPtnNm"));
    txtKjnPtnNm->setMaxLength(30);
    txtKjnPtnNm->setGeometry(twipsRect(7140, 400, 3540, 300));
    auto* gridCap = label(QStringLiteral("基準成分値"), 7140, 760, 1600);
    Q_UNUSED(gridCap);
    grdEiyou = new platform::flexgrid::FlexGrid(this);
    grdEiyou->setObjectName(QStringLiteral("grdEiyou"));
    grdEiyou->setGeometry(twipsRect(7140, 1040, 3540, 3200));
    connect(grdEiyou, &platform::flexgrid::FlexGrid::Click, this, &frmS010::onGridClicked);

    connect(button(1, QStringLiteral("上書き"), twipsRect(3640, 4800, 1600, 450)),
            &QPushButton::clicked, this, &frmS010::FncKijunUpdate);
    connect(button(3, QStringLiteral("削除"), twipsRect(5300, 4800, 1600, 450)),
            &QPushButton::clicked, this, &frmS010::FncKijunDelete);
    connect(button(5, QStringLiteral("別基準値として登録"), twipsRect(6960, 4800, 2200, 450)),
            &QPushButton::clicked, this, &frmS010::FncKijunEntry);
    connect(button(4, QStringLiteral("閉じる"), twipsRect(9240, 4800, 1440, 450)),
            &QPushButton::clicked, this, [this] {
                // The question comes first because SubFrmUnload drops the mark for edits;
                // closeEvent then finds nothing to ask, and the user is asked once.
                if (FncChangeCheck()) SubFrmUnload();
            });

    chkNumpad = new QCheckBox(QStringLiteral("数値ウィンドウを使用しない"), this);
    chkNumpad->setObjectName(QStringLiteral("chkNumpad"));
    chkNumpad->setVisible(false);

    ComFamily = new platform::familyctl::ComFamily(this);
    ComFamily->setObjectName(QStringLiteral("ComFamily"));
    ComFamily->setComFolder(ryori().DataRoot + ryori().ComFolder);
    // A change in the family registry arrives as code 2, which rereads the family and rebuilds the
    // list.
    connect(ComFamily, &platform::familyctl::ComFamily::FamilyChange, this,
            [this] { EvtComFamily_Event9(2); });

    // Name, birth date, era and sex never keep the focus: it moves on to "計算　→". They are
    // no tab stops, and a click on one of them hands the focus on at once.
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtPeNm, cboReki, txtPeBdate[1], txtPeBdate[2],
                                         txtPeBdate[3], optPeSex[1], optPeSex[2]}) {
        w->setFocusPolicy(Qt::ClickFocus);
        w->installEventFilter(this);
    }
}

bool frmS010::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched != cmdEdit[8]) {
        // Handed on after the click that gave it, so that the click itself ends first.
        QMetaObject::invokeMethod(
            this, [this] { cmdEdit[8]->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    }
    // The event is passed on and not swallowed, so the widget still completes its own focus
    // handling.
    return RyoriChildWindow::eventFilter(watched, event);
}

void frmS010::showEvent(QShowEvent* event)
{
    RyoriChildWindow::showEvent(event);
    // The stored position is applied at the first show; later shows leave the window where the
    // user moved it.
    if (m_placed) return;
    m_placed = true;
    if (QWidget* main = ryori().MainForm) {
        const int32_t top =
            (basFrPos::FormTop(main) + int32_t(main->height() * common::ui::twipsPerPixel())) / 2;
        const int32_t left =
            (basFrPos::FormLeft(main) + int32_t(main->width() * common::ui::twipsPerPixel())) / 2;
        basFrPos::SubLoadFormPos(main, this, QStringLiteral("MAIN"), top, left);
    }
}

void frmS010::SubInitKijunGrid()
{
    common::cards::basOrb::SubSetGengoCombo(cboReki);
    const auto& list = ryori().SeibunDispSh;
    // Entry 0 of the list is a placeholder, so a list of 11 entries means 10 nutrients and, with
    // the heading, 11 rows.
    const int n = list.empty() ? 0 : int(list.size()) - 1;
    grdEiyou->setCols(3);
    grdEiyou->setRows(n + 1);
    grdEiyou->setFixedRows(1);
    grdEiyou->setFixedCols(2);
    grdEiyou->setTextMatrix(0, 0, QStringLiteral("名称"));
    grdEiyou->setTextMatrix(0, 1, QStringLiteral("単位"));
    grdEiyou->setTextMatrix(0, 2, QStringLiteral("基準値"));
    grdEiyou->setColWidth(0, 1785);
    grdEiyou->setColWidth(1, 500);
    grdEiyou->setColWidth(2, 1000);
    const auto& tbl = ryori().SeibunTbl;
    for (int i = 1; i <= n; ++i) {
        const int16_t nu = list[size_t(i)];
        // A number outside the table leaves name and unit blank, but the row still gets its number
        // below.
        if (nu >= 1 && size_t(nu) < tbl.size()) {
            grdEiyou->setTextMatrix(i, 0, tbl[size_t(nu)].StMark);
            grdEiyou->setTextMatrix(i, 1, tbl[size_t(nu)].StTaniNm);
        }
        // Ties the row to its nutrient. rowOfNutrient, afterEdit and gridValues go by this number
        // and not by the position in the list.
        grdEiyou->setRowData(i, int(nu));
    }
}

void frmS010::SubClearKojin()
{
    m_loading = true;
    txtPeNm->clear();
    for (int i = 1; i <= 3; ++i) txtPeBdate[size_t(i)]->clear();
    cboReki->setCurrentIndex(0);
    // Level 3 is the starting choice, the same one selectedActiv falls back to.
    optPeActiv[3]->setChecked(true);
    optPeSex[1]->setChecked(true);
    txtKjnPtnNm->clear();
    setPatternBoxEnabled(false);
    for (int r = 1; r < grdEiyou->Rows(); ++r) grdEiyou->setTextMatrix(r, 2, QString());
    m_loading = false;
}

void frmS010::setPatternBoxEnabled(bool enabled)
{
    txtKjnPtnNm->setEnabled(enabled);
    QPalette p = txtKjnPtnNm->palette();
    // A colour set without a state applies to the disabled state too, so the box shows grey while
    // it is locked.
    p.setColor(QPalette::Base, enabled ? Qt::white : kGrey);
    txtKjnPtnNm->setPalette(p);
}

void frmS010::SubSetKojinList()
{
    // Refilling drops the selection and leaves m_lineIndex alone, so each caller decides which
    // line counts as current afterwards.
    lstKojin->clear();
    m_entries = m_store.FncSetKojinList();
    for (const nutrition::KijunLine& l : m_entries) lstKojin->addItem(l.text);
}

void frmS010::SubSetKijunButtons(int state)
{
    // State 0 allows overwriting and registering as another set, state 1 overwriting and deleting,
    // and state 2 none of the three.
    cmdEdit[1]->setEnabled(state == 0 || state == 1);
    cmdEdit[3]->setEnabled(state == 1);
    cmdEdit[5]->setEnabled(state == 0);
}

bool frmS010::FncChangeCheck()
{
    // True means the caller may go on. Answering No keeps the edits and returns false; otherwise
    // the mark is dropped, so the next check passes without a question.
    if (!m_changed) return true;
    if (FncMsgBox(nutrition::msg::kChanged, vbYesNo, nutrition::msg::kMsgTitle) == vbNo)
        return false;
    m_changed = false;
    return true;
}

void frmS010::onListClicked()
{
    const int row = lstKojin->currentRow();
    if (row < 0 || size_t(row) >= m_entries.size()) return;
    if (!FncChangeCheck()) {
        // The user stays with the edited set: the highlight goes, but the stored keys are
        // untouched, so a later save still goes to the set in the fields.
        lstKojin->clearSelection();
        lstKojin->setCurrentRow(-1);
        return;
    }
    const nutrition::KijunLine& e = m_entries[size_t(row)];
    // The keys and the row have to be stored before FncKijunLoad, which reads them instead of
    // taking arguments.
    m_kazokuCd = e.kazokuCd;
    m_idNo3 = e.idNo3;
    m_lineIndex = row;
    m_shown = true;
    // Emptied first, so that a field the load does not fill keeps nothing from the set shown
    // before.
    SubClearKojin();
    FncKijunLoad();
    // A set with a number above 0 has its own name and can be deleted; for the others the name box
    // stays empty and locked.
    if (m_idNo3 > 0) {
        SubSetKijunButtons(1);
        setPatternBoxEnabled(true);
    } else {
        SubSetKijunButtons(0);
        txtKjnPtnNm->clear();
        setPatternBoxEnabled(false);
    }
    m_changed = false;
}

bool frmS010::FncKijunLoad()
{
    const nutrition::KijunSetData d =
        m_store.FncKijunLoad(m_kazokuCd, m_idNo3, ryori().SeibunDispSh);
    const auto& family = common::cards::cardsData();
    // The line leads to the member's place in the family list; -1 stands for no line.
    const int index = m_lineIndex >= 0 ? m_entries[size_t(m_lineIndex)].memberIndex : -1;
    if (!d.exists || index < 0 || size_t(index) >= family.gKazoku.size()) {
        SubSetKijunButtons(0);
        // With an open store a missing set ends here. With a closed one the member's name, birth
        // date and sex are still shown.
        if (!d.exists && m_store.isOpen()) return false;
    }
    if (index >= 0 && size_t(index) < family.gKazoku.size()) {
        const auto& m = family.gKazoku[size_t(index)];
        m_loading = true;
        txtPeNm->setText(m.KazokuNm);
        // The birth date is one number of the form yyyymmdd: 19800405 / 10000 is 1980, 198004 %
        // 100 is 4, and 19800405 % 100 is 5.
        SubDispBirthDate(m.BirthRekiFlg, m.BirthDate / 10000, (m.BirthDate / 100) % 100,
                         m.BirthDate % 100);
        // Another flag value leaves the button that SubClearKojin checked.
        if (m.SexFlg == 1 || m.SexFlg == 2) optPeSex[m.SexFlg]->setChecked(true);
        m_loading = false;
    }
    if (m_idNo3 > 0) txtKjnPtnNm->setText(d.name);
    optPeActiv[d.activ]->setChecked(true);
    const auto& list = ryori().SeibunDispSh;
    for (int r = 1; r < grdEiyou->Rows() && size_t(r) < list.size(); ++r) {
        // -9 means no standard and stays when the set has no entry for this nutrient. Should a
        // nutrient occur twice, the later entry counts.
        float v = -9;
        for (const auto& [n, value] : d.values)
            if (n == list[size_t(r)]) v = value;
        grdEiyou->setTextMatrix(r, 2, bs::FncKijunText(v, list[size_t(r)]));
    }
    m_changed = false;
    return true;
}

void frmS010::SubDispBirthDate(uint8_t rekiFlg, int year, int month, int day)
{
    // Missing parts become 1 so that the era conversion gets a complete date. The boxes test the
    // original values, so a month of 0 is converted as 1 but shown blank.
    int16_t y = int16_t(std::abs(year) == 0 ? 1 : std::abs(year));
    const int16_t m = int16_t(month == 0 ? 1 : month);
    const int16_t d = int16_t(day == 0 ? 1 : day);
    QString era;
    // The conversion writes the era into era and replaces y by the year within it, so the year box
    // has to be filled after this.
    if (rekiFlg == 1) common::cards::basFixed::SubSeirekiToWareki(era, y, m, d);
    // A box cuts its text to its maximum length. Left at 2 by an earlier era date, it would turn
    // 1980 into 19.
    txtPeBdate[1]->setMaxLength(4);
    txtPeBdate[1]->setText(year == 0 ? QString() : QString::number(y));
    txtPeBdate[2]->setText(month == 0 ? QString() : QString::number(m));
    txtPeBdate[3]->setText(day == 0 ? QString() : QString::number(d));
    cboReki->setCurrentIndex(0);
    if (year != 0 && rekiFlg == 1) {
        const int idx = common::cards::basFixed::FncGengoIndex(era);
        if (idx >= 0) cboReki->setCurrentIndex(idx);
    }
    // A year within an era needs two digits, a western one four.
    txtPeBdate[1]->setMaxLength(cboReki->currentIndex() > 0 ? 2 : 4);
}

uint8_t frmS010::selectedActiv() const
{
    for (int i = 1; i <= 4; ++i)
        if (optPeActiv[size_t(i)]->isChecked()) return uint8_t(i);
    return 3;
}

void frmS010::FncCalcKijun()
{
    // The boxes are checked for being filled; the age below is taken from the member's registered
    // birth date and not from their text.
    for (int i = 1; i <= 3; ++i) {
        if (platform::vb::Trim(txtPeBdate[size_t(i)]->text()).isEmpty()) {
            FncMsgBox(nutrition::msg::kNoBirthDate, vbExclamation, QString());
            return;
        }
    }
    const auto& family = common::cards::cardsData();
    const int index = m_lineIndex >= 0 ? m_entries[size_t(m_lineIndex)].memberIndex : -1;
    if (index < 0 || size_t(index) >= family.gKazoku.size()) return;
    // The way from here to the restore at the end has no return; one added in between would need
    // its own restore, as override cursors stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto& m = family.gKazoku[size_t(index)];
    // A valid date in the shared state replaces the current one, so ages can be worked out for a
    // chosen day.
    const QDate today =
        ryori().NutritionToday.isValid() ? ryori().NutritionToday : QDate::currentDate();
    uint8_t years = 0, months = 0;
    bs::FncKijunAge(m.BirthDate, 0, today, years, months);
    const uint8_t sex = optPeSex[1]->isChecked() ? 1 : 2;
    if (!bs::SubGetKijun(years, months, sex, selectedActiv()))
        FncMsgBox(nutrition::msg::kError, vbOKOnly, QString());
    auto& s = ryori();
    // Completes both tables, KijunSeibunLTbl and KijunSeibunUTbl, in the same way, and touches a
    // pair when one of its nutrients is in the displayed list.
    for (bs::SeibunArray* a : {&s.KijunSeibunLTbl, &s.KijunSeibunUTbl}) {
        auto& v = *a;
        for (size_t i = 1; i < s.SeibunDispSh.size(); ++i) {
            switch (s.SeibunDispSh[i]) {
                case 1:
                    // Energy is filled in when the other unit is exactly -9, so a standard of 0 is
                    // kept. With 2000 in v[1] and -9 in v[2], v[2] is calculated; case 2 then
                    // changes nothing, as v[1] is not -9.
                    if (v[1] >= 0 && v[2] == -9) v[2] = float(bs::FncKjFromKcal(double(v[1])));
                    break;
                case 2:
                    if (v[2] >= 0 && v[1] == -9) v[1] = float(bs::FncKcalFromKj(double(v[2])));
                    break;
                case 8:
                    // For sodium and salt a value of 0 counts as missing too, so the partner is
                    // calculated from 0 as well as from -9, provided the source is above 0.
                    if (v[46] <= 0 && v[8] > 0) v[46] = float(bs::FncSaltFromSodium(double(v[8])));
                    break;
                case 46:
                    if (v[8] <= 0 && v[46] > 0) v[8] = float(bs::FncSodiumFromSalt(double(v[46])));
                    break;
                default:
                    break;
            }
        }
    }
    for (int r = 1; r < grdEiyou->Rows() && size_t(r) < s.SeibunDispSh.size(); ++r) {
        const int16_t n = s.SeibunDispSh[size_t(r)];
        // FncShownKijun is given just the nutrient number, so the shared tables have to be
        // complete before this loop.
        grdEiyou->setTextMatrix(r, 2, bs::FncKijunText(bs::FncShownKijun(n), n));
    }
    QApplication::restoreOverrideCursor();
    // Calculated values are in the grid and not in the store, so they count as an unsaved edit.
    m_changed = true;
}

void frmS010::onGridClicked()
{
    const int row = grdEiyou->MouseRow();
    const int col = grdEiyou->MouseCol();
    // The heading, name and unit cells do not open the pad.
    if (row < 1 || col < 2 || row >= grdEiyou->Rows()) return;
    // The pad's handler takes its target from the grid's current row, so the row is set before the
    // pad appears.
    grdEiyou->setRow(row);
    grdEiyou->setCol(2);
    if (!m_numPad) {
        auto* pad =
            common::WindowRegistry::CreateAs<NumberPadWindow>(QStringLiteral("frmP002"), this);
        // Without a registered pad window the click ends here and the value cannot be changed by
        // hand.
        if (!pad) return;
        pad->setWindowFlags(Qt::Tool);
        pad->ProOpt(6);
        connect(
            pad, &NumberPadWindow::CmdClick, this,
            [this](int16_t&, QString& text, float&, int16_t&) { EvtNumPadEiyou_CmdClick(text); });
        // The pad is kept and reused until it unloads; clearing the pointer lets the next click
        // create a new one.
        connect(pad, &RyoriChildWindow::ULoadForm, this, [this] { m_numPad = nullptr; });
        m_numPad = pad;
        const int32_t top = basFrPos::FormTop(this);
        // Lines up the right edges of the two windows. The call below takes the window's own
        // position off again, so for a window of 10815 and a pad of 3000 twips the offsets are 0
        // down and 7815 across.
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(pad->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, pad, QStringLiteral("NUM2"), top - basFrPos::FormTop(this),
                                 left - basFrPos::FormLeft(this));
    }
    m_numPad->show();
}

int frmS010::rowOfNutrient(int16_t n) const
{
    for (int r = 1; r < grdEiyou->Rows(); ++r)
        if (grdEiyou->RowData(r).toInt() == n) return r;
    // Nutrients missing from the displayed list give -1, which callers test with partner > 0.
    return -1;
}

void frmS010::EvtNumPadEiyou_CmdClick(const QString& text)
{
    const int row = grdEiyou->Row();
    // An empty text, "φ" and "☆０" write nothing into the cell but still move on to the next row.
    if (!text.isEmpty() && text != QStringLiteral("φ") && text != QStringLiteral("☆０") &&
        row >= 1 && row < grdEiyou->Rows()) {
        const platform::text::NumberReading r =
            platform::text::readNumber(text, platform::text::NumberKind::Decimal);
        // Tested before the reading's status, since "－" is not a number and would otherwise end in
        // the error message.
        if (text == kNoValue) {
            // The pad's "－": the nutrient has no standard value, never a value of 0.
            grdEiyou->setTextMatrix(row, 2, kNoValue);
        } else if (r.status == platform::text::NumberReading::Empty) {
            return;  // the pad was emptied: the cell keeps its value
        } else if (r.status != platform::text::NumberReading::Number) {
            // What is no number ("." alone) is told naming the column; the cell keeps its value.
            FncMsgBox(platform::text::notANumberMessage(grdEiyou->TextMatrix(0, 2)), vbExclamation,
                      QString());
            return;
        } else {
            // The raw text goes in first because afterEdit reads the value from the cell; it then
            // writes the formatted text over it.
            grdEiyou->setTextMatrix(row, 2, text);
            afterEdit(row);
        }
    }
    // After the last nutrient the pad is put away with its position saved; it is hidden, not
    // destroyed, so the next click shows it again.
    if (row >= grdEiyou->Rows() - 1) {
        if (m_numPad) {
            basFrPos::SubSaveFormPos(this, m_numPad, QStringLiteral("NUM2"));
            m_numPad->hide();
        }
    } else {
        grdEiyou->setRow(row + 1);
    }
    m_changed = true;
}

double frmS010::cellValue(int row) const
{
    // The cells hold what the pad handed over or what the window wrote, read as the suite reads
    // every number; "－" (no value) is none.
    const platform::text::NumberReading r = platform::text::readNumber(
        grdEiyou->TextMatrix(row, 2), platform::text::NumberKind::Decimal);
    // A result of 0 can mean a real 0 or no value, so callers that need the difference have to
    // look at the text, as gridValues does.
    return r.status == platform::text::NumberReading::Number ? r.value : 0;
}

// Formats the edited cell and carries its value over to the partner nutrient: kcal and kJ, or
// sodium and salt. Writing the partner's cell does not come back here, so the two do not chase
// each other.
void frmS010::afterEdit(int row)
{
    const int16_t n = int16_t(grdEiyou->RowData(row).toInt());
    const double v = cellValue(row);
    auto value = [this](int r) { return cellValue(r); };
    int partner = -1;
    QString text;
    switch (n) {
        case 1:
            // The other energy unit is overwritten each time, so the two cells stay in step.
            partner = rowOfNutrient(2);
            text = platform::vb::Format(bs::FncKjFromKcal(double(float(v))),
                                        QStringLiteral("#######0"));
            break;
        case 2:
            partner = rowOfNutrient(1);
            text = platform::vb::Format(bs::FncKcalFromKj(double(float(v))),
                                        QStringLiteral("#######0"));
            break;
        case 8:
            partner = rowOfNutrient(46);
            // Salt is calculated when its cell holds nothing above 0: "－" reads as 0 and is
            // filled, while "5.0" stays as entered.
            if (partner > 0 && value(partner) > 0) partner = -1;
            text = platform::vb::Format(bs::FncSaltFromSodium(double(float(v))),
                                        QStringLiteral("####0.0"));
            break;
        case 46:
            partner = rowOfNutrient(8);
            if (partner > 0 && value(partner) > 0) partner = -1;
            text = platform::vb::Format(bs::FncSodiumFromSalt(double(float(v))),
                                        QStringLiteral("#####0"));
            break;
        default:
            break;
    }
    // partner is -1 when the other nutrient is not displayed, already has its own value, or does
    // not exist for this nutrient.
    if (partner > 0) grdEiyou->setTextMatrix(partner, 2, text);
    grdEiyou->setTextMatrix(row, 2, bs::FncFormatSeibun(float(v), n));
}

std::vector<std::pair<int16_t, float>> frmS010::gridValues() const
{
    std::vector<std::pair<int16_t, float>> values;
    for (int r = 1; r < grdEiyou->Rows(); ++r) {
        const QString t = grdEiyou->TextMatrix(r, 2);
        // Cells without a value are left out, because cellValue would turn them into a standard of
        // 0. A cell with "0" is kept as a real 0.
        if (t.isEmpty() || t == QStringLiteral("－")) continue;
        values.emplace_back(int16_t(grdEiyou->RowData(r).toInt()), float(cellValue(r)));
    }
    return values;
}

void frmS010::showFailure(const nutrition::KijunFailure& f)
{
    FncMsgBox(basMsg::FncDbErrText(nutrition::msg::kKijunTitle, f.detail, f.op), vbOKOnly,
              nutrition::msg::kKijunTitle);
}

// Registers the grid's values as a further set of the same member. The store returns the number of
// the new set, or 0 or less when it failed.
void frmS010::FncKijunEntry()
{
    const auto& family = common::cards::cardsData();
    const int index = m_lineIndex >= 0 && size_t(m_lineIndex) < m_entries.size()
                          ? m_entries[size_t(m_lineIndex)].memberIndex
                          : -1;
    if (index < 0 || size_t(index) >= family.gKazoku.size()) return;
    nutrition::KijunFailure failure;
    const int16_t n = m_store.FncKijunEntry(family.gKazoku[size_t(index)], selectedActiv(),
                                            gridValues(), &failure);
    if (n > 0) {
        SubSetKijunButtons(0);
        m_changed = false;
        // Taken over before the list is searched below, so the new set becomes the current one;
        // after a failure the old number finds the old line.
        m_idNo3 = n;
        setPatternBoxEnabled(true);
    } else {
        showFailure(failure);
    }
    SubSetKojinList();
    // The line is looked up by member and set number, because a new entry can shift the rows. -1
    // remains when it is not found.
    m_lineIndex = -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].kazokuCd == m_kazokuCd && m_entries[i].idNo3 == m_idNo3)
            m_lineIndex = int(i);
    lstKojin->setCurrentRow(-1);
}

void frmS010::FncKijunUpdate()
{
    if (!m_shown) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A set without its own number has no editable name and is saved with a single space.
    const QString name =
        m_idNo3 > 0 ? platform::vb::Trim(txtKjnPtnNm->text()) : QStringLiteral(" ");
    nutrition::KijunFailure failure;
    const bool ok =
        m_store.FncKijunUpdate(m_kazokuCd, m_idNo3, name, selectedActiv(), gridValues(), &failure);
    QApplication::restoreOverrideCursor();
    // After a failure the mark for edits stays, so leaving the set still asks.
    if (ok)
        m_changed = false;
    else
        showFailure(failure);
    const int keep = m_lineIndex;
    SubSetKojinList();
    // The line is kept by position, which holds as long as the store returns its lines in the same
    // order after an overwrite.
    m_lineIndex = keep;
}

void frmS010::FncKijunDelete()
{
    // A member's set without a number above 0 cannot be deleted, whatever state the button is in.
    if (!m_shown || m_idNo3 <= 0) return;
    if (FncMsgBox(txtPeNm->text() + nutrition::msg::kDeleteAsk, vbQuestion | vbYesNo,
                  nutrition::msg::kDeleteTitle) != vbYes)
        return;
    nutrition::KijunFailure failure;
    if (!m_store.FncKijunDelete(m_kazokuCd, m_idNo3, &failure)) {
        // The window keeps the set and its keys, so the user can try again.
        showFailure(failure);
        return;
    }
    SubSetKojinList();
    SubClearKojin();
    SubSetKijunButtons(2);
    // Nothing is shown any more: this blocks overwriting, deleting and renaming until another line
    // is picked.
    m_shown = false;
    m_lineIndex = -1;
    m_changed = false;
}

void frmS010::onListDoubleClicked()
{
    // The first click of the double click has already loaded the line, so the keys belong to it.
    // Sets without their own name, and a name dialog already open, are passed over.
    if (!m_shown || m_idNo3 <= 0 || m_nameDialog) return;
    auto* dlg = new frmS011(ryori().MainForm ? ryori().MainForm.data() : this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    const double tpp = common::ui::twipsPerPixel();
    // Places the dialog just right of the list: a list of 3360 twips puts it 3460 twips from the
    // window's left edge.
    dlg->ProLeft(float(basFrPos::FormLeft(this) + lstKojin->width() * tpp + 100));
    dlg->ProTop(float(basFrPos::FormTop(this) + lstKojin->y() * tpp + 100));
    dlg->ProKijunNm(txtKjnPtnNm->text());
    connect(dlg, &frmS011::OKClick, this, &frmS010::EvtKijunNmSub_OKClick);
    connect(dlg, &frmS011::ULoadForm, this, [this] { m_nameDialog = nullptr; });
    m_nameDialog = dlg;
    // Waits here until the dialog closes, and its OKClick is handled meanwhile. The dialog deletes
    // itself on closing, so dlg must not be used after this line.
    dlg->exec();
}

void frmS010::EvtKijunNmSub_OKClick(const QString& name)
{
    // The name goes into the box first because FncKijunUpdate reads it from there. That call also
    // saves the activity level and the values in the grid.
    txtKjnPtnNm->setText(name);
    FncKijunUpdate();
}

void frmS010::onFamilyEdit()
{
    SubSetModalFlg(1);
    // Being disabled also serves as the sign that no change was reported: EvtComFamily_Event9
    // enables the window at its end, so a window still disabled after FamilyEdit has not been
    // through it.
    setEnabled(false);
    const bool shown = ComFamily->FamilyEdit(this, 0);
    Q_UNUSED(shown);
    // A registry that did not change still rebuilds the list (code 1).
    if (!isEnabled()) EvtComFamily_Event9(1);
}

void frmS010::EvtComFamily_Event9(int16_t code)
{
    if (code == 1) {
        SubSetKojinList();
    } else if (code == 2) {
        // The family is read first, then sets are entered for it, and the list is built last from
        // both.
        basKazoku::FncFamilyRead();
        nutrition::bas000::SubKijunAutoEntry(showNotice);
        const int remembered = m_lineIndex;
        SubSetKojinList();
        // With no line picked before, or fewer lines than its position needs, the fields are
        // emptied and nothing counts as shown.
        if (lstKojin->count() == 0 || remembered < 0 || remembered >= lstKojin->count()) {
            SubClearKojin();
            SubSetKijunButtons(2);
            m_shown = false;
            m_lineIndex = -1;
            m_changed = false;
        } else {
            // Dropped before the reload, so onListClicked does not ask about edits and the
            // member's fresh data replaces the fields.
            m_changed = false;
            lstKojin->setCurrentRow(remembered);
            onListClicked();
        }
    }
    // Both codes end here, which undoes the lock set in onFamilyEdit.
    SubSetModalFlg(0);
    setEnabled(true);
}

// Close request from outside: the answer goes back through cancel, 0 when the window closes and 1
// when the user keeps the edits.
void frmS010::FrmUnload(int16_t& cancel)
{
    if (FncChangeCheck()) {
        cancel = 0;
        SubFrmUnload();
    } else {
        cancel = 1;
    }
}

void frmS010::SubFrmUnload()
{
    // Dropping the mark makes closeEvent pass without a question, so callers that want to ask have
    // to do it before this call.
    m_changed = false;
    close();
}

void frmS010::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // Saved before the question, so the position is stored even when the user then decides to
    // stay.
    if (QWidget* main = ryori().MainForm)
        basFrPos::SubSaveFormPos(main, this, QStringLiteral("MAIN"));
    // A close from the title bar comes here with the mark still set, so this is where its question
    // is asked.
    if (!FncChangeCheck()) {
        event->ignore();
        return;
    }
    // Set before the clean-up, so a close event arriving during it is accepted at the top and
    // nothing is ended twice.
    m_unloaded = true;
    ComFamily->FamilyEnd();
    m_store.close();
    if (m_numPad) {
        // The position is saved while the pad still exists; its unloading clears m_numPad through
        // the ULoadForm connection.
        basFrPos::SubSaveFormPos(this, m_numPad, QStringLiteral("NUM2"));
        m_numPad->SubFrmUnload();
    }
    RyoriChildWindow::closeEvent(event);
}

}  // namespace recipebook
