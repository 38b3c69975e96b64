/*
 * Lets the user pick a bitmap, a theme, an expense category and a budget, and stores them as a new
 * sticker kind. The picture is checked for kind, existence and size when chosen, while its file
 * name is checked on OK. The database work and the copying are left to basLifeSeal::FncSealAdd.
 * The dialog is not run modally: it reports its result through ULoadForm while closing and then
 * deletes itself.
 */
#include "lifeplanner/plan/frmAddBmp.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/text/NumberBox.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/data/basLife.h"
#include "lifeplanner/plan/basLifeSeal.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"

namespace lifeplanner {

namespace {
namespace box = common::basModalShow;
// Worked out anew at each call, so it follows the current data folder. frmCalIco reads its
// pictures from the same path.
QString addFolder() { return life().LifeFolder() + LifeTemplates::kLifebmp; }
}  // namespace

frmAddBmp::frmAddBmp(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("シールの追加"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The dialog is freed once closed, so whoever opened it must drop its pointer when ULoadForm
    // arrives.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QGridLayout(this);
    m_pic = new QLabel(this);
    m_pic->setObjectName(QStringLiteral("pic"));
    // A twip is 1/1440 inch: at 96 dots per inch 495 twips are 33 pixels, about the picture's own
    // 32.
    m_pic->setFixedSize(platform::ui::twipsToPixelsX(495), platform::ui::twipsToPixelsY(495));
    m_pic->setScaledContents(true);
    layout->addWidget(m_pic, 0, 0);
    auto* select = new QPushButton(QStringLiteral("シール選択"), this);
    select->setObjectName(QStringLiteral("cmdSelect"));
    connect(select, &QPushButton::clicked, this, &frmAddBmp::cmdSelectClick);
    layout->addWidget(select, 0, 1, Qt::AlignRight);
    layout->addWidget(
        new QLabel(QStringLiteral("1.シールのテーマ（全角３文字まで：半角６文字まで）"), this), 1,
        0, 1, 2);
    m_txtTheme = new QLineEdit(this);
    m_txtTheme->setObjectName(QStringLiteral("txtTheme"));
    // Six CP932 bytes: three full-width or six half-width characters.
    connect(m_txtTheme, &QLineEdit::textChanged, this, [this](const QString& text) {
        // setText raises textChanged again; that second pass ends the recursion, as the cut text
        // is no longer above six bytes.
        if (platform::text::cp932Length(text) > 6)
            m_txtTheme->setText(platform::text::cutCp932(text, 6));
    });
    layout->addWidget(m_txtTheme, 2, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("2.支出の種類"), this), 3, 0, 1, 2);
    // The empty first entry makes the index equal the category number that is stored, so slot 0 of
    // m_optKind stays null and loops must start at 1.
    static const char* const kinds[] = {"",           "住宅費",     "教育・教養費", "娯楽費用",
                                        "自動車費用", "冠婚葬祭費", "基本生活費"};
    for (int i = 1; i <= 6; ++i) {
        m_optKind[size_t(i)] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        m_optKind[size_t(i)]->setObjectName(QStringLiteral("optKind%1").arg(i));
        // Two to a row from row 4: button 1 lands in row 4, column 0, and button 6 in row 6,
        // column 1, which leaves row 7 for the amount.
        layout->addWidget(m_optKind[size_t(i)], 4 + (i - 1) / 2, (i - 1) % 2);
    }
    // The buttons share one parent and so exclude each other; with one checked from the start a
    // category is set even if the user touches none.
    m_optKind[1]->setChecked(true);
    layout->addWidget(new QLabel(QStringLiteral("3.金額"), this), 7, 0);
    auto* amount = new QHBoxLayout;
    m_txtKingaku = new QLineEdit(this);
    m_txtKingaku->setObjectName(QStringLiteral("txtKingaku"));
    m_txtKingaku->setAlignment(Qt::AlignRight);
    // Four digits reach 9999 at most, which fits the int16_t that OK casts the budget to.
    m_txtKingaku->setMaxLength(4);
    // Read through the suite's number reader: full-width digits are taken, what is no number
    // is told naming the box and kept for correcting; OK refuses it. The budget is a figure from
    // 0: a minus is told at once naming the box and OK refuses it too.
    common::numberbox::SubNumberBox(m_txtKingaku, QStringLiteral("金額"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBoxNoMinus(m_txtKingaku);
    amount->addWidget(m_txtKingaku);
    amount->addWidget(new QLabel(QStringLiteral("万円"), this));
    layout->addLayout(amount, 7, 1);
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("OK") : QStringLiteral("ｷｬﾝｾﾙ"), this);
        b->setObjectName(QStringLiteral("cmdEdit%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { cmdEdit_Click(i); });
        buttons->addWidget(b);
    }
    layout->addLayout(buttons, 8, 0, 1, 2);
}

void frmAddBmp::cmdSelectClick()
{
    // Asked again until a picture is taken or the dialog is cancelled.
    for (;;) {
        const QString path = QFileDialog::getOpenFileName(this, QString(), addFolder(),
                                                          QStringLiteral("BMP(*.bmp)"));
        // An empty path means the file dialog was cancelled. A picture taken earlier then stays
        // chosen.
        if (path.isEmpty() || SubBmpChoose(path)) return;
    }
}

// The refusal of what is no plain file comes first, before the size check reads from the path.
// m_bmpPath changes only after the three checks pass, so a refused file leaves the former choice
// in place.
bool frmAddBmp::SubBmpChoose(const QString& path)
{
    if (const QString refusal = platform::paths::notPlainFileRefusal(path); !refusal.isEmpty()) {
        box::FncMsgBox(refusal, box::vbExclamation);
        return false;
    }
    if (basLife::FncFileOpenChk(path) != 0) {
        box::FncMsgBox(QStringLiteral("ファイルが見つかりません。"), box::vbExclamation, path);
        return false;
    }
    if (!basLifeSeal::FncBmpSizeOk(path)) {
        box::FncMsgBox(QStringLiteral("ライフデザインに使うビットマップファイルはサイズが\n"
                                      "32×32ドットのものにしてください"),
                       box::vbOKOnly);
        return false;
    }
    m_pic->setPixmap(QPixmap(path));
    m_pic->setFrameShape(QFrame::Box);
    m_bmpPath = path;
    return true;
}

void frmAddBmp::cmdEdit_Click(int index)
{
    if (index == 1) {
        m_retMsgNo = 1;
        close();
        return;
    }
    m_retMsgNo = 0;
    if (!common::numberbox::FncCheckNumberBoxes(this)) return;
    const QString source = m_bmpPath.trimmed();
    // Without a picture OK does nothing and the dialog stays open.
    if (source.isEmpty()) return;
    // Checked again because the file may have gone since it was chosen.
    if (basLife::FncFileOpenChk(source) != 0) {
        box::FncMsgBox(QStringLiteral("シールが追加できません。"), box::vbOKOnly);
        return;
    }
    // The rule applies to the source's own name, even where FncSealAdd then stores a name made
    // from the code.
    const QString refusal = basLifeSeal::FncBmpName(QFileInfo(source).fileName());
    if (!refusal.isEmpty()) {
        box::FncMsgBox(refusal, box::vbExclamation, QStringLiteral("メッセージ"));
        return;
    }
    int16_t kubun = 1;
    for (int i = 1; i <= 6; ++i)
        if (m_optKind[size_t(i)]->isChecked()) kubun = int16_t(i);
    // Without an open database the default result stands in, whose ok is false, so this ends in
    // the same message as a failed insert.
    const auto added =
        life().Db && life().Db->isOpen()
            ? basLifeSeal::FncSealAdd(*life().Db, addFolder(), source, m_txtTheme->text(),
                                      int16_t(common::numberbox::FncBoxNumber(m_txtKingaku)), kubun)
            : basLifeSeal::SealAddResult{};
    if (!added.ok) box::FncMsgBox(QStringLiteral("シールが追加できません。"), box::vbOKOnly);
    // Closes after a failure too, and m_retMsgNo is 0 by then, so the palette reloads in both
    // cases.
    close();
}

void frmAddBmp::closeEvent(QCloseEvent* event)
{
    // close() can come more than once, from a button or from the palette closing; the flag keeps
    // the report to a single one.
    if (!m_reported) {
        m_reported = true;
        emit ULoadForm(m_retMsgNo);
    }
    QDialog::closeEvent(event);
}

}  // namespace lifeplanner
