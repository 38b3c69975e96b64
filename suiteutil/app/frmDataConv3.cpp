/*
 * Asks which application's data to take over and reports its number. The position of a radio
 * button in the caption list is that number, and setProOldVersion, navigate and the receiver of
 * HideForm all work with it. The owner gives the older version so that unsuitable buttons are
 * disabled; navigate then reads the buttons and passes on the result. The buttons exist from
 * construction on, so the version can be set before or after the step is shown.
 */
#include "suiteutil/app/frmDataConv3.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "suiteutil/data/UtilityMessages.h"

namespace suiteutil {

frmDataConv3::frmDataConv3(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmDataConv3"));
    setWindowTitle(msg::kTakeOverCaption);
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("データを引き継ぐ機能指定"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lay->addWidget(title);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraKoumoku"));
    auto* inner = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    const QString captions[6] = {QStringLiteral("rorov"), QStringLiteral("日課"),
                                 QStringLiteral("dez"),   QStringLiteral("家計簿"),
                                 QStringLiteral("料理"),  QStringLiteral("ライフプラン")};
    // The index i becomes the group id, part of the object name and the number reported, so
    // reordering the captions would change what a choice means. No button is checked at the start.
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(captions[i], frame);
        o->setObjectName(QStringLiteral("optKoumoku_%1").arg(i));
        group->addButton(o, i);
        inner->addWidget(o);
        m_opt[size_t(i)] = o;
    }
    lay->addWidget(frame, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    const QString navi[3] = {QStringLiteral("< 戻る"), QStringLiteral("次へ >"),
                             QStringLiteral("ｷｬﾝｾﾙ")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(navi[i], this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        b->setAutoDefault(false);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { navigate(quint8(i)); });
    }
    lay->addLayout(row);
}

frmDataConv3::~frmDataConv3() { emit UloadForm(); }

void frmDataConv3::setProOldVersion(int version)
{
    // Later versions add applications at the end of the list, so a count is enough. Version 1 or
    // lower enables buttons 0 to 2, version 2 enables 0 to 3, and higher versions enable all six.
    const int enabled = version <= 1 ? 3 : version == 2 ? 4 : 6;
    for (int i = 0; i < 6; ++i) {
        m_opt[size_t(i)]->setEnabled(i < enabled);
        // A choice the older version does not have is no choice.
        if (i >= enabled && m_opt[size_t(i)]->isChecked()) {
            m_opt[size_t(i)]->setAutoExclusive(false);
            m_opt[size_t(i)]->setChecked(false);
            m_opt[size_t(i)]->setAutoExclusive(true);
        }
    }
}

void frmDataConv3::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
    }
    QDialog::showEvent(event);
}

void frmDataConv3::navigate(quint8 mode)
{
    // The choice is read for back and cancel too. With nothing chosen m_kinouNo keeps its last
    // value, 0 at first, so a receiver should look at the mode before using the number.
    bool chosen = false;
    for (int i = 0; i < 6; ++i) {
        // A button must be enabled as well as checked, so an application ruled out by
        // setProOldVersion does not count.
        if (m_opt[size_t(i)]->isChecked() && m_opt[size_t(i)]->isEnabled()) {
            m_kinouNo = quint8(i);
            chosen = true;
            break;
        }
    }
    // Only "next" insists on a choice; the step stays open after the message.
    if (mode == 1 && !chosen) {
        common::basModalShow::FncMsgBox(
            msg::kChooseApplication,
            common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal,
            msg::kTakeOverTitle);
        return;
    }
    hide();
    emit HideForm(mode, m_kinouNo);
}

// Escape and closing the window both come here in a QDialog. navigate hides the step itself, so
// the base method is not called.
void frmDataConv3::reject() { navigate(2); }

}  // namespace suiteutil
