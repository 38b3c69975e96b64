#include "homeledger/masters/frmKouzaSet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/db/basOrb.h"
#include "common/print/basPrint3.h"
#include "common/text/KeyAsciiFilter.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiCombos.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/ListPrintButton.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/masters/KouzaMaster.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/MastersPrint.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
using common::basModalShow::vbOKCancel;
using common::basModalShow::vbYesNo;
using common::basModalShow::vbYesNoCancel;
}  // namespace

frmKouzaSet::frmKouzaSet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmKouzaSet"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

frmKouzaSet::~frmKouzaSet()
{
    // The print dialog goes first, while this window is whole: its unload calls back here.
    delete m_prSelect.data();
    DlgForms().Remove(objectName());
}

void frmKouzaSet::buildControls()
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    lbl0 = new QLabel(QStringLiteral("口座一覧"), this);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    left->addWidget(lbl0);
    auto* kinds = new QHBoxLayout;
    const char* optCaptions[3] = {"通常口座", "資産口座", "フェリカ"};
    for (int i = 0; i < 3; ++i) {
        opt[size_t(i)] = new QRadioButton(QString::fromUtf8(optCaptions[i]), this);
        opt[size_t(i)]->setObjectName(QStringLiteral("opt_%1").arg(i));
        kinds->addWidget(opt[size_t(i)]);
        connect(opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { optClicked(i); });
    }
    opt[2]->hide();
    left->addLayout(kinds);
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    left->addWidget(List);
    connect(List, &QListWidget::itemClicked, this, &frmKouzaSet::listClicked);
    top->addLayout(left);

    auto* side = new QVBoxLayout;
    btnPrint = new QPushButton(QStringLiteral("印刷"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btn2 = new QPushButton(QStringLiteral("編集ﾓｰﾄﾞへ"), this);
    btn2->setObjectName(QStringLiteral("btn2"));
    side->addWidget(btnPrint);
    side->addWidget(btn2);
    const char* captions[6] = {"解約/再開", "閉じる", "新規", "登録", "zivから呼び出す", "削除"};
    for (int i = 0; i < 6; ++i) {
        btn[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        btn[size_t(i)]->setObjectName(QStringLiteral("btn_%1").arg(i));
    }
    side->addWidget(btn[1]);
    side->addStretch(1);
    top->addLayout(side);

    Frame1 = new QGroupBox(QStringLiteral("設定（入力必須項目：口座名）"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    const char* labels[6] = {"口座名", "支店名", "名義人", "口座番号", "残高", "メモ"};
    for (int i = 0; i < 5; ++i) {
        Txt[size_t(i)] = new QLineEdit(Frame1);
        Txt[size_t(i)]->setObjectName(QStringLiteral("Txt_%1").arg(i));
        auto* label = new QLabel(QString::fromUtf8(labels[i]), Frame1);
        label->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        grid->addWidget(label, i, 0);
        grid->addWidget(Txt[size_t(i)], i, 1);
        connect(Txt[size_t(i)], &QLineEdit::textChanged, this, [this] { m_changed = true; });
    }
    Txt[4]->setAlignment(Qt::AlignRight);
    auto* yen = new QLabel(QStringLiteral("円"), Frame1);
    yen->setObjectName(QStringLiteral("lblYen"));
    grid->addWidget(yen, 4, 2);
    Txt5 = new QPlainTextEdit(Frame1);
    Txt5->setObjectName(QStringLiteral("Txt_5"));
    grid->addWidget(new QLabel(QString::fromUtf8(labels[5]), Frame1), 5, 0);
    grid->addWidget(Txt5, 5, 1);
    connect(Txt5, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
    cboSyurui = new QComboBox(Frame1);
    cboSyurui->setObjectName(QStringLiteral("cboSyurui"));
    lblHimokuNm = new QLabel(Frame1);
    lblHimokuNm->setObjectName(QStringLiteral("lblHimokuNm"));
    lblHikokuCd = new QLabel(Frame1);
    lblHikokuCd->setObjectName(QStringLiteral("lblHikokuCd"));
    lblHikokuCd->hide();
    grid->addWidget(cboSyurui, 6, 1);
    grid->addWidget(lblHimokuNm, 7, 1);
    cboSyurui->hide();
    lblHimokuNm->hide();
    connect(cboSyurui, qOverload<int>(&QComboBox::activated), this, &frmKouzaSet::cardKindChosen);
    auto* buttons = new QHBoxLayout;
    for (int i : {2, 4, 3, 0, 5}) buttons->addWidget(btn[size_t(i)]);
    grid->addLayout(buttons, 8, 0, 1, 3);
    left->addWidget(Frame1);

    connect(btn2, &QPushButton::clicked, this, [this] {
        setEditMode(!m_edit);
        m_hensyu = m_edit ? 1 : 0;
        SubSetKouzaList();
    });
    connect(btn[1], &QPushButton::clicked, this, [this] {
        if (askUnsaved()) {
            m_changed = false;
            close();
        }
    });
    connect(btn[2], &QPushButton::clicked, this, &frmKouzaSet::newClicked);
    connect(btn[3], &QPushButton::clicked, this, &frmKouzaSet::registerClicked);
    connect(btn[0], &QPushButton::clicked, this, &frmKouzaSet::cancelClicked);
    connect(btn[5], &QPushButton::clicked, this, &frmKouzaSet::deleteClicked);
    connect(btn[4], &QPushButton::clicked, this, &frmKouzaSet::zivClicked);
    connect(btnPrint, &QPushButton::clicked, this, &frmKouzaSet::printClicked);
    // Enter registers nothing from a box (the window has no default button); the balance is a
    // number box of its own (below).
    for (QWidget* box :
         std::initializer_list<QWidget*>{Txt[0], Txt[1], Txt[2], Txt[3], Txt[4], Txt5}) {
        box->installEventFilter(this);
        common::KeyAsciiFilter::install(box, [box, this](int16_t& key) {
            if (key == 13) key = 0;
        });
    }
    for (int i = 0; i < 4; ++i) common::basApi::SubLimitText(Txt[size_t(i)], 20);
    // The balance reads through the suite's number reader: full-width digits, a minus sign and
    // thousands separators are taken, anything else is refused naming the box.
    common::basApi::SubLimitNumber(Txt[4], 9);
    common::numberbox::SubNumberBox(Txt[4], QStringLiteral("残高"),
                                    common::numberbox::NumberKind::Whole);
    common::basApi::SubLimitText(Txt5, 800);
}

int16_t frmKouzaSet::say(const QString& text, int32_t buttons, const QString& title)
{
    return common::basModalShow::FncMsgBox(text, buttons, title);
}

void frmKouzaSet::showEvent(QShowEvent* event)
{
    if (!m_loaded) loadWindow();
    QDialog::showEvent(event);
}

void frmKouzaSet::loadWindow()
{
    m_loaded = true;
    m_changed = false;
    if (m_cardType != 0) {
        m_kind = 2;
        m_noun = QStringLiteral("フェリカ");
        lbl0->setText(QStringLiteral("フェリカ一覧"));
        Frame1->findChild<QLabel*>(QStringLiteral("lbl_1"))->setText(QStringLiteral("ｶｰﾄﾞ名"));
        Frame1->findChild<QLabel*>(QStringLiteral("lbl_2"))->setText(QStringLiteral("ｶｰﾄﾞ種類"));
        Frame1->findChild<QLabel*>(QStringLiteral("lbl_3"))->setText(QStringLiteral("ｶｰﾄﾞ番号"));
        Frame1->findChild<QLabel*>(QStringLiteral("lbl_4"))->setText(QStringLiteral("既定費目"));
        // The card's rows: name, kind, number (the branch box moved down), default item.
        auto* grid = qobject_cast<QGridLayout*>(Frame1->layout());
        for (QWidget* moved : std::initializer_list<QWidget*>{Txt[1], cboSyurui, lblHimokuNm})
            grid->removeWidget(moved);
        grid->addWidget(cboSyurui, 1, 1);
        grid->addWidget(Txt[1], 2, 1);
        grid->addWidget(lblHimokuNm, 3, 1);
        setTabOrder(Txt[0], cboSyurui);
        setTabOrder(cboSyurui, Txt[1]);
        setTabOrder(Txt[1], Txt5);
        cboSyurui->show();
        lblHimokuNm->show();
        Txt[2]->hide();
        Txt[3]->hide();
        Txt[4]->hide();
        Frame1->findChild<QLabel*>(QStringLiteral("lbl_5"))->hide();
        Frame1->findChild<QLabel*>(QStringLiteral("lblYen"))->hide();
        btn[4]->hide();
        btnPrint->hide();
        btn2->hide();
        Frame1->setTitle(QStringLiteral("設定（入力必須項目：すべて）"));
        cboSyurui->addItem(QStringLiteral("Edy"), 3);
        cboSyurui->addItem(QStringLiteral("おサイフケータイ"), 4);
        cboSyurui->addItem(QStringLiteral("SUICA/ICOCA"), 1);
        cboSyurui->setCurrentIndex(-1);
    }
    if (m_uMode == 1) {
        kakeibo::SubFormCenter(this, 1);
    } else {
        common::basUniChgAnsi::SubLoadFormPos(this, m_noun, 1500, 2000, 0, 0,
                                              kakei().SuitouIniPath);
    }
    const bool edit = m_hensyu != 0 || m_uMode != 0;
    setEditMode(edit);
    btn2->setEnabled(!edit || m_hensyu != 1);
    if (m_uMode == 4) btn[1]->setText(QStringLiteral("戻る"));
    DlgForms().Add(this);
    if (m_kind > 2) m_kind = 0;
    m_guard = true;
    opt[m_kind]->setChecked(true);
    m_guard = false;
    if (m_kind == 2) {
        for (QRadioButton* o : opt) o->hide();
    }
    SubSetKouzaList();
    opt[0]->setEnabled(m_editType == -1 || m_kind == 0);
    opt[1]->setEnabled(m_editType == -1 || m_kind == 1);
    if (!m_editText.isEmpty()) {
        const auto found = List->findItems(m_editText.trimmed(), Qt::MatchExactly);
        if (!found.isEmpty()) {
            List->setCurrentItem(found.first());
            listClicked(found.first());
        } else {
            Txt[0]->setText(m_editText);
            m_changed = true;
        }
    }
}

void frmKouzaSet::setEditMode(bool edit)
{
    m_edit = edit;
    setWindowTitle(edit ? m_noun + QStringLiteral("設定") : m_noun);
    btn2->setText(edit ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    Frame1->setVisible(edit);
    if (edit) List->setCurrentRow(-1);
    adjustSize();
}

void frmKouzaSet::SubClearInput()
{
    for (QLineEdit* t : Txt) t->clear();
    Txt5->clear();
    btn[0]->setEnabled(false);
    btn[5]->setEnabled(false);
    if (m_kind == 2) {
        cboSyurui->setCurrentIndex(-1);
        lblHimokuNm->clear();
        lblHikokuCd->clear();
    }
    m_changed = false;
}

void frmKouzaSet::SubSetKouzaList()
{
    List->clear();
    SubClearInput();
    for (const KouzaRecord& r : KouzaMaster::FncKouzaList(m_kind, m_hensyu == 1)) {
        auto* item = new QListWidgetItem(
            r.CancelFlg == 1 ? QStringLiteral("解約済：") + r.BankNm : r.BankNm, List);
        item->setData(Qt::UserRole, int(r.BankCd));
    }
}

int16_t frmKouzaSet::optOfList() const { return opt[0]->isChecked() ? 0 : 1; }

void frmKouzaSet::notify(const QString& message, int16_t code, int16_t syori, int16_t optValue)
{
    QString m = message;
    cKouza().Notify(QString(), m, code, syori, optValue);
}

void frmKouzaSet::rebuildKouzaTbl()
{
    int16_t count = 0;
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, count);
}

void frmKouzaSet::listClicked(QListWidgetItem* item)
{
    if (!item) return;
    const int16_t code = int16_t(item->data(Qt::UserRole).toInt());
    if (!m_edit && m_uMode == 0) {
        notify(item->text(), code, 0, optOfList());
        hide();
        return;
    }
    SubClearInput();
    KouzaRecord r;
    if (!KouzaMaster::FncGet(code, r)) return;
    Txt[0]->setText(r.BankNm.trimmed());
    if (r.BankType == 2) {
        cboSyurui->setCurrentIndex(cboSyurui->findData(int(platform::vb::Val(r.BranchNm))));
        Txt[1]->setText(r.BankNo.trimmed());
        lblHikokuCd->setText(r.AccountNm.trimmed());
        lblHimokuNm->setText(kakeibo::FncGetHimokuNm(1, int32_t(platform::vb::Val(r.AccountNm))));
    } else {
        Txt[1]->setText(r.BranchNm.trimmed());
        Txt[2]->setText(r.AccountNm.trimmed());
        Txt[3]->setText(r.BankNo.trimmed());
    }
    Txt5->setPlainText(r.KMemo.trimmed());
    const std::optional<int32_t> zan = KouzaMaster::FncZan(code);
    Txt[4]->setText(zan && *zan != 0 ? QString::number(*zan) : QString());
    btn[0]->setEnabled(true);
    btn[5]->setEnabled(true);
    m_changed = false;
}

bool frmKouzaSet::askUnsaved()
{
    if (!m_changed) return true;
    const int16_t answer =
        say("登録されていない" + m_noun + "データがあります。登録しますか？", vbYesNoCancel + 32);
    if (answer == common::basModalShow::vbYes) {
        if (Txt[0]->text().trimmed().isEmpty()) {
            say(m_noun + "名を入力してください");
            return false;
        }
        registerClicked();
        return true;
    }
    return answer == common::basModalShow::vbNo;
}

void frmKouzaSet::optClicked(int index)
{
    if (m_guard) return;
    if (!askUnsaved()) {
        m_guard = true;
        opt[size_t(m_kind)]->setChecked(true);
        m_guard = false;
        return;
    }
    m_kind = uint8_t(index);
    SubSetKouzaList();
}

void frmKouzaSet::newClicked()
{
    if (!askUnsaved()) return;
    SubClearInput();
    List->setCurrentRow(-1);
    Txt[0]->setFocus();
}

bool frmKouzaSet::registerClicked()
{
    const QString name = Txt[0]->text().trimmed();
    if (name.isEmpty()) {
        say(m_noun + "名を入力してください");
        return false;
    }
    if (m_kind == 2) {
        if (cboSyurui->currentIndex() < 0) {
            say(MastersMsg::kCardKind);
            cboSyurui->setFocus();
            return false;
        }
        const QString digits = KouzaMaster::FncCardNumber(Txt[1]->text());
        Txt[1]->setText(digits);
        if (digits.size() < 16) {
            say(MastersMsg::kCardNumber);
            Txt[1]->setFocus();
            return false;
        }
    }
    QListWidgetItem* selected = List->currentItem();
    if (selected && !selected->isSelected()) selected = nullptr;
    KouzaRecord r;
    if (selected) {
        if (!KouzaMaster::FncGet(int16_t(selected->data(Qt::UserRole).toInt()), r)) return false;
        if (r.CancelFlg == 1) {
            say("この" + m_noun + "は解約されています");
            return false;
        }
    }
    r.BankNm = name;
    if (m_kind == 2) {
        r.BranchNm = QString::number(cboSyurui->currentData().toInt());
        r.AccountNm = QString::number(int32_t(platform::vb::Val(lblHikokuCd->text())));
        r.BankNo = Txt[1]->text().trimmed();
    } else {
        r.BranchNm = Txt[1]->text().trimmed();
        r.AccountNm = Txt[2]->text().trimmed();
        r.BankNo = Txt[3]->text().trimmed();
    }
    r.BankType = m_kind;
    if (Txt[4]->text().trimmed() == QLatin1String("-")) Txt[4]->clear();
    double typed = 0;
    if (common::numberbox::FncReadBox(Txt[4], typed) == common::numberbox::Read::Refused)
        return false;
    const int32_t balance = int32_t(typed);
    r.CancelFlg = 0;
    r.KMemo = Txt5->toPlainText().trimmed();
    const int16_t code = KouzaMaster::FncRegister(r, balance);
    if (code == 0) {
        // Nothing was written: what was typed stays for another try.
        say(MastersMsg::kKouzaSaveFailed);
        return false;
    }
    if (selected) {
        selected->setText(name);
    } else {
        auto* item = new QListWidgetItem(name, List);
        item->setData(Qt::UserRole, int(code));
    }
    rebuildKouzaTbl();
    notify(name, code, selected ? 3 : 2, m_kind);
    SubClearInput();
    List->setCurrentRow(-1);
    Txt[0]->setFocus();
    return true;
}

void frmKouzaSet::cancelClicked()
{
    QListWidgetItem* selected = List->currentItem();
    if (!selected) return;
    const int16_t code = int16_t(selected->data(Qt::UserRole).toInt());
    KouzaRecord r;
    if (!KouzaMaster::FncGet(code, r)) {
        say(MastersMsg::kReadFailed);
        return;
    }
    const bool cancel = r.CancelFlg != 1;
    const int16_t answer = cancel ? say("この" + m_noun + "を解約します。よろしいですか？",
                                        vbOKCancel, QStringLiteral("解約"))
                                  : say("この" + m_noun + "を再開します。よろしいですか？",
                                        vbOKCancel, QStringLiteral("再開"));
    if (answer != common::basModalShow::vbOK) return;
    if (!KouzaMaster::FncSetCancel(code, cancel ? 1 : 0)) {
        say(MastersMsg::kKouzaSaveFailed);
        return;
    }
    rebuildKouzaTbl();
    SubSetKouzaList();
    notify(r.BankNm, code, cancel ? 7 : 10, r.BankType);
    if (cancel) {
        QString text = "「" + r.BankNm + "」を解約しました。\r\n";
        if (m_kind != 2)
            text += QStringLiteral(
                "\r\nこの口座をクレジットの支払い口座に設定している場合は、変更してください。");
        say(text);
    }
    SubClearInput();
    Txt[0]->setFocus();
}

void frmKouzaSet::deleteClicked()
{
    QListWidgetItem* selected = List->currentItem();
    if (!selected || selected->text().trimmed().isEmpty()) return;
    const int16_t code = int16_t(selected->data(Qt::UserRole).toInt());
    KouzaRecord r;
    if (!KouzaMaster::FncGet(code, r)) return;
    const QString& w = m_noun;
    const QString n = r.BankNm;
    const QString cr = QStringLiteral("\r");
    const QString text =
        w + "「" + n + "」を削除します。" + cr + cr + "削除すると過去に出納帳等に入力した" + cr +
        "「" + n + "」も表示されなくなります。" + cr + cr + "(参考)" + cr + "今まで使用していた" +
        w + "を使わなくなった場合や、解約した場合は" + cr +
        "「削除」ではなく「解約」をおこなってください｡" + cr + cr + "「解約」した" + w +
        "は、[出納帳][口座・通帳]への記入の際に" + cr + w + "名が表示されなくなります｡" + cr + cr +
        cr + "「" + n + "」の削除を続行してよろしいですか？";
    if (say(text, vbYesNo, QStringLiteral("削除")) != common::basModalShow::vbYes) return;
    if (!KouzaMaster::FncDelete(code)) {
        say(MastersMsg::kKouzaSaveFailed);
        return;
    }
    rebuildKouzaTbl();
    notify(selected->text(), code, 1, optOfList());
    delete selected;
    List->setCurrentRow(-1);
    SubClearInput();
}

void frmKouzaSet::zivClicked()
{
    if (!askUnsaved()) return;
    if (common::basOrb::FncOrbPassCheck() != 0) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKinkobanList"), this);
    auto* list = qobject_cast<frmKinkobanList*>(w);
    if (!list) {
        delete w;
        return;
    }
    list->ProSyurui(0);
    list->SetForm(this);
    if (m_uMode != 0 && m_uMode != 4) setEnabled(false);
    list->exec();
    delete list;
    setEnabled(true);
    Txt[0]->setFocus();
}

void frmKouzaSet::YokinNotify(QString& bankNm, QString& sitenNm, QString& kouzaNo,
                              QString& personNm, QString& memo, int32_t& balance)
{
    Txt[0]->setText(bankNm.trimmed());
    Txt[1]->setText(sitenNm.trimmed());
    Txt[3]->setText(kouzaNo.trimmed());
    Txt[2]->setText(personNm.trimmed());
    Txt[4]->setText(QString::number(balance));
    Txt5->setPlainText(memo);
    m_changed = true;
}

void frmKouzaSet::cardKindChosen(int index)
{
    const int kind = cboSyurui->itemData(index).toInt();
    const int slot = kind == 1 ? 1 : kind == 3 ? 2 : 3;
    const auto& pair = kakei().FelicaHmkSeqCd[size_t(slot)];
    lblHikokuCd->setText(QString::number(pair.second));
    lblHimokuNm->setText(kind == 1   ? QStringLiteral("交通費(SUICA/ICOCA)")
                         : kind == 3 ? QStringLiteral("Edyで支払い")
                                     : QStringLiteral("おサイフケータイで支払い"));
    if (Txt[1]->text().size() <= 4) {
        Txt[1]->setText(kind == 1   ? QString()
                        : kind == 3 ? QStringLiteral("1001")
                                    : QStringLiteral("3001"));
    }
    Txt[1]->setFocus();
    Txt[1]->end(false);
    m_changed = true;
}

void frmKouzaSet::printClicked()
{
    ListPrintButton::SubShow(this, m_prSelect, MastersMsg::kKouzaPrintTitle, m_printModal,
                             [this] { PRStart(0); });
}

int frmKouzaSet::PRStart(int)
{
    const bool printed = MastersPrint::FncKouzaListPrint();
    if (!printed && m_prSelect) m_prSelect->setProperty("ProPreViewCancelFlg", 1);
    return printed ? 0 : 1;
}

bool frmKouzaSet::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        // Names, holder and memo are typed in Japanese; numbers and the card number are not.
        const bool number = box == Txt[3] || box == Txt[4] || (m_kind == 2 && box == Txt[1]);
        common::basApi::SubImeMode(box, number ? 0 : 1);
    } else if (box && event->type() == QEvent::FocusOut) {
        common::basApi::SubImeMode(box, 0);
    }
    return QDialog::eventFilter(watched, event);
}

void frmKouzaSet::keyPressEvent(QKeyEvent* event)
{
    // The window has no default button: Enter in the list or the card kind presses nothing (a
    // button with the focus takes its own Enter before it gets here).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmKouzaSet::reject()
{
    if (askUnsaved()) {
        m_changed = false;
        close();
    }
}

void frmKouzaSet::closeEvent(QCloseEvent* event)
{
    if (m_changed && !askUnsaved()) {
        event->ignore();
        return;
    }
    if (m_loaded && !m_unloaded) {
        m_unloaded = true;
        common::basUniChgAnsi::SubSaveFormPos(this, m_noun, kakei().SuitouIniPath);
        rebuildKouzaTbl();
        QListWidgetItem* selected = List->currentItem();
        notify(selected ? selected->text() : QString(),
               selected ? int16_t(selected->data(Qt::UserRole).toInt()) : int16_t(0), 4,
               optOfList());
        DlgForms().Remove(objectName());
        m_printModal = 0;
        m_uMode = 0;
        if (auto* w = qobject_cast<QWidget*>(m_callForm.data())) w->setEnabled(true);
        basKakei::SubMainForeground();
        Q_EMIT ULoadForm();
    }
    event->accept();
}

}  // namespace homeledger
