// The controls of the card window: tool bar, menus, the card sheet with the address card's and
// the gift card's entry fields, and what each field does while the user types.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/cards/basLeadControl.h"
#include "common/text/basApi.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/basLoadPic.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/cards/OtukiaiIcons.h"

namespace socialbook {

namespace {

QString nm(const char* base, int index)
{
    return QString::fromLatin1(base) + QLatin1Char('_') + QString::number(index);
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lbl_") + text);
    return l;
}

QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QComboBox* combo(const QString& name, bool editable, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(10);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Keys a number box refuses: everything but digits and Backspace; Tab is dropped too.
class NumberKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return true;
        if (key->key() == Qt::Key_Backspace) return false;
        const QString t = key->text();
        if (t.isEmpty()) return false;  // arrows, Delete and the like move or delete
        return !(t.size() == 1 && t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'));
    }
};

}  // namespace

void frmOtukiai::buildWindow()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("mnuBar"));
    root->setMenuBar(m_menu);
    struct Item
    {
        const char* text;
        int tool;
    };
    auto addMenu = [this](const QString& title, std::initializer_list<Item> items) {
        QMenu* menu = m_menu->addMenu(title);
        for (const Item& it : items) {
            if (!it.text) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(QString::fromUtf8(it.text));
            a->setObjectName(QStringLiteral("mnu_") + QString::fromUtf8(it.text));
            const int tool = it.tool;
            connect(a, &QAction::triggered, this, [this, tool] {
                // The menu runs 上書保存 and 削除 for a new card too.
                if (tool == 2)
                    SubSaveCard(1);
                else if (tool == 3)
                    SubDeleteCard();
                else
                    runTool(tool);
            });
        }
    };
    addMenu(QStringLiteral("カード"), {{"新規", 0},
                                       {"追加保存", 1},
                                       {"上書保存", 2},
                                       {"削除", 3},
                                       {nullptr, 0},
                                       {"印刷", 4},
                                       {nullptr, 0},
                                       {"閉じる", 7}});
    addMenu(QStringLiteral("ページ送り"), {{"前データ表示", 11}, {"次データ表示", 12}});
    addMenu(QStringLiteral("オプション"), {{"一覧表表示", 13}, {"rorovのお知らせ表示", 10}});
    addMenu(QStringLiteral("ヘルプ"), {{"ヘルプ", 6}});

    auto* picTool = new QFrame(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    auto* tools = new QHBoxLayout(picTool);
    tools->setContentsMargins(0, 0, 0, 0);
    struct Tool
    {
        int index;
        const char* text;
    };
    const Tool toolList[] = {{0, "新規"},   {1, "追加保存"}, {2, "上書保存"}, {3, "削除"},
                             {4, "印刷"},   {5, "前 / 次"},  {13, "一覧表"},  {10, "お知らせ"},
                             {6, "ヘルプ"}, {7, "閉じる"}};
    for (const Tool& t : toolList) {
        auto* b = new common::ui::BevelToolButton(picTool);
        b->setObjectName(nm("imgToolIcon", t.index));
        b->setText(QString::fromUtf8(t.text));
        b->setIcon(OtukiaiIcons::toolIcon(t.index));
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tools->addWidget(b);
        // The page button follows the pointer over every icon: its halves light under the
        // pointer and it goes back to its own picture when another icon is reached.
        b->installEventFilter(this);
        if (t.index == 5) {
            // The page button: its left half goes back, its right half on.
            b->setToolTip(QStringLiteral("前データ表示 / 次データ表示"));
            m_pageIcon = b;
            connect(b, &QToolButton::clicked, this, [this] { runTool(m_pageHalf); });
        } else {
            const int index = t.index;
            connect(b, &QToolButton::clicked, this, [this, index] { runTool(index); });
        }
        if (t.index == 2 || t.index == 3) {
            // The greyed twin stands in while the card is new and runs nothing.
            auto* f = new common::ui::BevelToolButton(picTool);
            f->setObjectName(nm("imgToolIconF", t.index));
            f->setText(QString::fromUtf8(t.text));
            f->setIcon(OtukiaiIcons::toolIcon(t.index, true));
            f->setIconSize(QSize(32, 32));
            f->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            f->setEnabled(false);
            tools->addWidget(f);
        }
    }
    tools->addStretch();
    root->addWidget(picTool);

    picNote = new QFrame(this);
    picNote->setObjectName(QStringLiteral("picNote"));
    picNote->setFrameShape(QFrame::StyledPanel);
    auto* note = new QGridLayout(picNote);

    // The sheet's picture lies under every control of the card: loaded into a hidden holder
    // and painted as the sheet's background at the sheet's size.
    imgNoteBack = new QLabel(picNote);
    imgNoteBack->setObjectName(QStringLiteral("imgNoteBack"));
    imgNoteBack->hide();
    common::basLoadPic::SubLoadPic(imgNoteBack, QStringLiteral("Def/Picture/Card/"),
                                   QStringLiteral("CardOtuk.bmp"));
    picNote->setAutoFillBackground(true);
    picNote->installEventFilter(this);

    auto* head = new QHBoxLayout;
    ImgSubTabIcon = new QLabel(picNote);
    ImgSubTabIcon->setObjectName(QStringLiteral("ImgSubTabIcon_0"));
    head->addWidget(ImgSubTabIcon);
    lblSubTabNm = new QLabel(picNote);
    lblSubTabNm->setObjectName(QStringLiteral("lblSubTabNm_0"));
    QFont big = lblSubTabNm->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblSubTabNm->setFont(big);
    head->addWidget(lblSubTabNm);
    auto* picSubTool = new QFrame(picNote);
    picSubTool->setObjectName(QStringLiteral("picSubTool"));
    auto* sub = new QHBoxLayout(picSubTool);
    sub->setContentsMargins(0, 0, 0, 0);
    auto* memoIcon = new common::ui::BevelToolButton(picSubTool);
    memoIcon->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    memoIcon->setText(QStringLiteral("メモ"));
    memoIcon->setIcon(OtukiaiIcons::toolIcon(20));
    memoIcon->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(memoIcon, &QToolButton::clicked, this, &frmOtukiai::SubShowMemo);
    sub->addWidget(memoIcon);
    m_familyIcon = new common::ui::BevelToolButton(picSubTool);
    m_familyIcon->setObjectName(QStringLiteral("imgSubToolIcon_1"));
    m_familyIcon->setText(QStringLiteral("家族"));
    m_familyIcon->setIcon(OtukiaiIcons::toolIcon(21));
    m_familyIcon->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(m_familyIcon, &QToolButton::clicked, this, &frmOtukiai::SubShowFamily);
    sub->addWidget(m_familyIcon);
    head->addWidget(picSubTool);
    head->addStretch();
    note->addLayout(head, 0, 0, 1, 2);

    m_address = buildAddressPanel(picNote);
    m_gift = buildGiftPanel(picNote);
    m_address->hide();
    m_gift->hide();
    note->addWidget(m_address, 1, 0);
    note->addWidget(m_gift, 2, 0);

    auto* side = new QVBoxLayout;
    imgHukidasi = new QFrame(picNote);
    imgHukidasi->setObjectName(QStringLiteral("imgHukidasi"));
    imgHukidasi->setFrameShape(QFrame::Box);
    auto* balloon = new QVBoxLayout(imgHukidasi);
    lblHukidasi = new QLabel(imgHukidasi);
    lblHukidasi->setObjectName(QStringLiteral("lblHukidasi"));
    balloon->addWidget(lblHukidasi);
    imgHukidasi->hide();
    side->addWidget(imgHukidasi);
    ImgPhoto = new common::cards::LeadImage(picNote);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setFrameShape(QFrame::Box);
    ImgPhoto->setMinimumSize(160, 120);
    side->addWidget(ImgPhoto);
    btnGazou = new QPushButton(QStringLiteral("画像取込"), picNote);
    btnGazou->setObjectName(QStringLiteral("btnGazou_1"));
    connect(btnGazou, &QPushButton::clicked, this, &frmOtukiai::SubShowPhoto);
    side->addWidget(btnGazou);
    side->addStretch();
    note->addLayout(side, 1, 1, 2, 1);
    note->setColumnStretch(0, 1);
    root->addWidget(picNote, 1);

    // Byte limits of the boxes and the choice lists' edit fields.
    const std::pair<int, int> limits[] = {{0, 40}, {1, 60}, {2, 18}, {4, 34},  {5, 34},
                                          {6, 60}, {7, 60}, {9, 34}, {10, 34}, {11, 120}};
    for (const auto& [i, bytes] : limits) common::basApi::SubLimitText(AddTxt[size_t(i)], bytes);
    common::basApi::SubLimitText(AddTxt3, 120);
    for (QComboBox* c : {cboBunruiNm[1], cboBunruiNm[2], cboBunruiNm[3], cboPostNm, cboBunruiNmO,
                         cboFromPersonNm, cboToPersonNm})
        common::basApi::SubLimitText(c, 20);
    common::basApi::SubLimitText(OtuTxt[0], 40);
    common::basApi::SubLimitText(OtuTxt[2], 40);
    OtuTxt[1]->setMaxLength(9);
    OtuTxt[3]->setMaxLength(9);
}

QFrame* frmOtukiai::buildDateBox(int index, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(nm("picDate", index));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(2, 0, 2, 0);
    auto* keys = new NumberKeys(frame);
    auto make = [&](const char* base, const char* unit, int chars) {
        auto* e = lineEdit(nm(base, index), frame);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight);
        e->setMaxLength(chars);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
        e->setProperty("imeOpen", 0);
        e->installEventFilter(keys);
        e->installEventFilter(this);
        h->addWidget(e);
        h->addWidget(new QLabel(QString::fromUtf8(unit), frame));
        connect(e, &QLineEdit::textChanged, this, [this, e] { onNumberChanged(e); });
        return e;
    };
    txtNen[size_t(index)] = make("txtNen", "年", 4);
    txtTuki[size_t(index)] = make("txtTuki", "月", 2);
    txtHi[size_t(index)] = make("txtHi", "日", 2);
    picDate[size_t(index)] = frame;
    auto* era = combo(nm("cboReki", index), false, parent);
    era->setMinimumContentsLength(4);
    cboReki[size_t(index)] = era;
    connect(era, &QComboBox::activated, this, [this, index] { onEraClicked(index); });
    return frame;
}

void frmOtukiai::connectEntry(QWidget* control)
{
    control->installEventFilter(this);
    if (auto* e = qobject_cast<QLineEdit*>(control))
        connect(e, &QLineEdit::textChanged, this, &frmOtukiai::markChanged);
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        control->setProperty("imeOpen", 1);
        connect(c, &QComboBox::editTextChanged, this, &frmOtukiai::markChanged);
        connect(c, &QComboBox::activated, this, [this, c] { onChoiceClicked(c); });
    }
}

QWidget* frmOtukiai::buildAddressPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("fraAddress"));
    auto* g = new QGridLayout(panel);
    for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11})
        AddTxt[size_t(i)] = lineEdit(nm("AddTxt", i), panel);
    AddTxt3 = new QPlainTextEdit(panel);
    AddTxt3->setObjectName(QStringLiteral("AddTxt_3"));
    AddTxt3->setTabChangesFocus(true);
    AddTxt3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AddTxt3->setFixedHeight(AddTxt3->fontMetrics().lineSpacing() * 3 + 12);
    AddTxt3->setProperty("imeOpen", 1);
    AddTxt3->installEventFilter(this);
    connect(AddTxt3, &QPlainTextEdit::textChanged, this, &frmOtukiai::markChanged);
    for (int i : {0, 1, 6, 7}) AddTxt[size_t(i)]->setProperty("imeOpen", 1);
    for (int i : {2, 4, 5, 9, 10, 11}) AddTxt[size_t(i)]->setProperty("imeOpen", 0);
    for (int i : {1, 2, 4, 5, 6, 7, 9, 10, 11}) connectEntry(AddTxt[size_t(i)]);
    AddTxt[0]->installEventFilter(this);
    connect(AddTxt[0], &QLineEdit::textChanged, this, &frmOtukiai::onNameChanged);

    for (int i = 1; i <= 3; ++i) {
        cboBunruiNm[size_t(i)] = combo(nm("cboBunruiNm", i), true, panel);
        connectEntry(cboBunruiNm[size_t(i)]);
    }
    cboPostNm = combo(QStringLiteral("cboPostNm"), true, panel);
    connectEntry(cboPostNm);
    QFrame* date = buildDateBox(0, panel);

    int row = 0;
    g->addWidget(label(QStringLiteral("名前"), panel), row, 0);
    g->addWidget(AddTxt[0], row, 1, 1, 3);
    ++row;
    g->addWidget(label(QStringLiteral("よみ"), panel), row, 0);
    g->addWidget(AddTxt[1], row, 1, 1, 3);
    ++row;
    g->addWidget(label(QStringLiteral("誕生日"), panel), row, 0);
    auto* birth = new QHBoxLayout;
    birth->addWidget(cboReki[0]);
    birth->addWidget(date);
    birth->addStretch();
    g->addLayout(birth, row, 1, 1, 3);
    ++row;
    g->addWidget(label(QStringLiteral("勤務先名"), panel), row, 0);
    g->addWidget(AddTxt[6], row, 1, 1, 3);
    ++row;
    g->addWidget(label(QStringLiteral("部署"), panel), row, 0);
    g->addWidget(AddTxt[7], row, 1);
    g->addWidget(label(QStringLiteral("役職"), panel), row, 2);
    g->addWidget(cboPostNm, row, 3);
    ++row;

    SSTab1 = new QTabBar(panel);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(QStringLiteral("自宅"));
    SSTab1->addTab(QStringLiteral("勤務先"));
    connect(SSTab1, &QTabBar::tabBarClicked, this, [this](int page) {
        if (page >= 0) onPageClicked(page);
    });
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int page) {
        if (page >= 0) onPageClicked(page);
    });
    g->addWidget(SSTab1, row, 0, 1, 4);
    ++row;
    auto* page = new QFrame(panel);
    page->setObjectName(QStringLiteral("Picture3"));
    page->setFrameShape(QFrame::StyledPanel);
    auto* pg = new QGridLayout(page);
    btnZip[0] = new QPushButton(QStringLiteral("〒"), page);
    btnZip[0]->setObjectName(QStringLiteral("btnZip_0"));
    btnZip[1] = new QPushButton(QStringLiteral("住所"), page);
    btnZip[1]->setObjectName(QStringLiteral("btnZip_1"));
    connect(btnZip[0], &QPushButton::clicked, this, [this] { SubShowPostdict(0); });
    connect(btnZip[1], &QPushButton::clicked, this, [this] { SubShowPostdict(1); });
    pg->addWidget(btnZip[0], 0, 0);
    pg->addWidget(AddTxt[2], 0, 1);
    pg->addWidget(btnZip[1], 1, 0, Qt::AlignTop);
    pg->addWidget(AddTxt3, 1, 1, 1, 3);
    pg->addWidget(label(QStringLiteral("TEL"), page), 2, 0);
    pg->addWidget(AddTxt[4], 2, 1);
    pg->addWidget(label(QStringLiteral("FAX"), page), 2, 2);
    pg->addWidget(AddTxt[5], 2, 3);
    pg->addWidget(label(QStringLiteral("携帯TEL"), page), 3, 0);
    pg->addWidget(AddTxt[9], 3, 1);
    pg->addWidget(label(QStringLiteral("ﾎﾟｹﾍﾞﾙ"), page), 3, 2);
    pg->addWidget(AddTxt[10], 3, 3);
    pg->addWidget(label(QStringLiteral("E-Mail"), page), 4, 0);
    pg->addWidget(AddTxt[11], 4, 1, 1, 3);
    g->addWidget(page, row, 0, 1, 4);
    ++row;
    for (int i = 1; i <= 3; ++i) {
        const QString caption = QStringLiteral("分類") + QString(QChar(u'０' + i));
        g->addWidget(label(caption, panel), row + (i - 1) / 2, ((i - 1) % 2) * 2);
        g->addWidget(cboBunruiNm[size_t(i)], row + (i - 1) / 2, ((i - 1) % 2) * 2 + 1);
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return panel;
}

QWidget* frmOtukiai::buildGiftPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("fraGift"));
    auto* g = new QGridLayout(panel);
    cboBunruiNmO = combo(QStringLiteral("cboBunruiNmO"), true, panel);
    cboFromPersonNm = combo(QStringLiteral("cboFromPersonNm"), true, panel);
    cboToPersonNm = combo(QStringLiteral("cboToPersonNm"), true, panel);
    for (QComboBox* c : {cboBunruiNmO, cboFromPersonNm, cboToPersonNm}) connectEntry(c);
    auto* keys = new NumberKeys(panel);
    for (int i = 0; i < 4; ++i) {
        OtuTxt[size_t(i)] = lineEdit(nm("OtuTxt", i), panel);
        const bool amount = i == 1 || i == 3;
        OtuTxt[size_t(i)]->setProperty("imeOpen", amount ? 0 : 1);
        OtuTxt[size_t(i)]->installEventFilter(this);
        if (amount) {
            QLineEdit* e = OtuTxt[size_t(i)];
            e->setAlignment(Qt::AlignRight);
            e->installEventFilter(keys);
            connect(e, &QLineEdit::textChanged, this, [this, e] { onNumberChanged(e); });
        } else {
            connect(OtuTxt[size_t(i)], &QLineEdit::textChanged, this, &frmOtukiai::markChanged);
        }
    }
    QFrame* date = buildDateBox(1, panel);
    int row = 0;
    g->addWidget(label(QStringLiteral("分類"), panel), row, 0);
    g->addWidget(cboBunruiNmO, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("日付"), panel), row, 0);
    auto* when = new QHBoxLayout;
    when->addWidget(cboReki[1]);
    when->addWidget(date);
    when->addStretch();
    g->addLayout(when, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("誰から"), panel), row, 0);
    g->addWidget(cboFromPersonNm, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("誰に"), panel), row, 0);
    g->addWidget(cboToPersonNm, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("品物"), panel), row, 0);
    g->addWidget(OtuTxt[0], row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("金額"), panel), row, 0);
    g->addWidget(OtuTxt[1], row, 1);
    g->addWidget(new QLabel(QStringLiteral("円"), panel), row, 2);
    ++row;
    g->addWidget(label(QStringLiteral("お返し"), panel), row, 0);
    g->addWidget(OtuTxt[2], row, 1, 1, 2);
    ++row;
    auto* amount2 = new QLabel(QStringLiteral("金額"), panel);
    amount2->setObjectName(QStringLiteral("lbl_金額2"));
    g->addWidget(amount2, row, 0);
    g->addWidget(OtuTxt[3], row, 1);
    g->addWidget(new QLabel(QStringLiteral("円"), panel), row, 2);
    g->setRowStretch(row + 1, 1);
    g->setColumnStretch(1, 1);
    return panel;
}

}  // namespace socialbook
