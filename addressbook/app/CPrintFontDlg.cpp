/*
 * Chooses the font for printing the list and keeps it in the shared state of abk(). chooseFont()
 * opens Qt's font dialog on StartFont(), which builds a QFont from the state, and TakeFont() turns
 * the chosen font back into state fields. The size is held there as an integer in tenths of a
 * point, so the two methods must use the same scale.
 */
#include "addressbook/app/CPrintFontDlg.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "addressbook/data/AddressbookState.h"

namespace addressbook {

namespace {
const QString kDefaultFace = QStringLiteral("ＭＳ 明朝");
}

CPrintFontDlg::CPrintFontDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPrintFontDlg"));
    setWindowTitle(QStringLiteral("印刷フォントの設定"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("一覧印刷フォントの選択"), this);
    auto* row = new QHBoxLayout(group);
    row->addWidget(new QLabel(QStringLiteral("フォント名"), group));
    m_face = new QLineEdit(group);
    m_face->setObjectName(QStringLiteral("edtFontName"));
    m_face->setReadOnly(true);
    // An empty name means no font was chosen yet; the default is shown but not stored.
    m_face->setText(abk().printFont.isEmpty() ? kDefaultFace : abk().printFont);
    row->addWidget(m_face, 1);
    auto* choose = new QPushButton(QStringLiteral("フォント設定..."), group);
    choose->setObjectName(QStringLiteral("btnFont"));
    choose->setAutoDefault(false);
    row->addWidget(choose);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(choose, &QPushButton::clicked, this, &CPrintFontDlg::chooseFont);
}

QFont CPrintFontDlg::StartFont()
{
    const AddressbookState& s = abk();
    QFont f(s.printFont.isEmpty() ? kDefaultFace : s.printFont);
    // Tenths of a point: 105 gives 10.5 points. With 0 or less no size is stored, and the font
    // starts at 16 pixels.
    if (s.printFontSize > 0)
        f.setPointSizeF(s.printFontSize / 10.0);
    else
        f.setPixelSize(16);
    f.setWeight(QFont::Weight(s.printFontWeight));
    f.setItalic(s.printFontItalic);
    return f;
}

void CPrintFontDlg::TakeFont(const QFont& font)
{
    AddressbookState& s = abk();
    s.printFont = font.family();
    double points = font.pointSizeF();
    // A font sized in pixels answers -1 here, and 12 points are taken for it.
    if (points <= 0) points = 12;
    // Clamped before scaling, so the stored value lies between 50 and 200: 10.5 points give 105,
    // and 36 points give 200.
    points = std::clamp(points, 5.0, 20.0);
    s.printFontSize = int(std::lround(points * 10));
    s.printFontWeight = int(font.weight());
    s.printFontItalic = font.italic();
}

void CPrintFontDlg::chooseFont()
{
    QFontDialog dialog(StartFont(), this);
    dialog.setObjectName(QStringLiteral("QFontDialog"));
    dialog.setOptions(QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
    // Cancelling the font dialog leaves the state and the name shown untouched.
    if (dialog.exec() != QDialog::Accepted) return;
    TakeFont(dialog.selectedFont());
    // The name is read back from the state, so the box shows what was stored.
    m_face->setText(abk().printFont);
}

}  // namespace addressbook
