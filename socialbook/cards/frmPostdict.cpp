/*
 * Looks up postal codes and addresses in the dictionary and hands the chosen one to a callback.
 * SubSearch stores the callback and starts YubinNotify, which answers a single hit at once without
 * showing the window and otherwise shows the list for a choice. FncSearch fills m_hits and
 * ListResult in step, so the list row is the index that returnHit uses. The constructor already
 * registers the dialog and disables the other windows, so a way out, shown or not, has to pass
 * through unload or the destructor, which undo this once.
 */
#include "socialbook/cards/frmPostdict.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/cards/CardForms.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/postdict/PostDict.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/basIniIO.h"

namespace socialbook {

namespace ms = common::basModalShow;
namespace pd = platform::postdict;

namespace {

// A code column of the list: blank-padded or cut to 13 bytes.
QString padded13(const QString& text)
{
    // Lengths are counted in CP932 bytes, where a full-width character takes two. The code 1000001
    // has 7 bytes and gets 6 blanks; whatever the cut leaves short of 13 is filled the same way.
    QString t = platform::text::cutCp932(text, 13);
    while (platform::text::cp932Length(t) < 13) t += QLatin1Char(' ');
    return t;
}

// Trimmed first, so blanks around the code do not shift it within its column.
QString column13(const QString& code) { return padded13(code.trimmed()); }

}  // namespace

frmPostdict::frmPostdict(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPostdict"));
    setWindowTitle(QStringLiteral("郵便番号辞書"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Shown modeless, it holds the program as a modal window does: the card window that opens
    // it owns it and stays enabled for it, and a page turned there would take the address.
    setWindowModality(Qt::ApplicationModal);
    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(
        QStringLiteral("郵便番号または、住所を入力して検索ボタンを押してください"), this));
    auto* row = new QHBoxLayout;
    txtKeyword = new QLineEdit(this);
    txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    row->addWidget(txtKeyword, 1);
    auto* search = new QPushButton(QStringLiteral("検索"), this);
    search->setObjectName(QStringLiteral("btnSearch"));
    search->setAutoDefault(false);
    row->addWidget(search);
    root->addLayout(row);
    // The list lines and their captions share one fixed-pitch font.
    QFont mono(QStringLiteral("IPAGothic"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSize(9);
    // The one-row caption grid above the list: its code columns are as wide as the list's
    // 13-byte columns, so each caption stands over its column.
    auto* header = new platform::flexgrid::FlexGrid(this);
    header->setObjectName(QStringLiteral("vsFlexGrid1"));
    header->setFont(mono);
    header->setRows(1);
    header->setCols(3);
    header->setFixedRows(1);
    header->setFixedCols(0);
    header->setTextMatrix(0, 0, QStringLiteral("　７桁郵便　"));
    header->setTextMatrix(0, 1, QStringLiteral("　5桁郵便　"));
    header->setTextMatrix(0, 2, QStringLiteral("　住所"));
    const QFontMetrics metrics(mono);
    const int codeWidth = metrics.horizontalAdvance(QString(13, QLatin1Char('0')));
    header->setColWidth(0, platform::ui::pixelsToTwipsX(codeWidth));
    header->setColWidth(1, platform::ui::pixelsToTwipsX(codeWidth));
    header->setColWidth(2, platform::ui::pixelsToTwipsX(codeWidth * 3));
    header->setRowHeight(0, platform::ui::pixelsToTwipsY(metrics.height() + 6));
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setFocusPolicy(Qt::NoFocus);
    // One row plus the frame above and below, as the scroll bars are switched off.
    header->setFixedHeight(metrics.height() + 6 + 2 * header->frameWidth());
    root->addWidget(header);
    ListResult = new QListWidget(this);
    ListResult->setObjectName(QStringLiteral("ListResult"));
    ListResult->setFont(mono);
    ListResult->setMinimumHeight(160);
    root->addWidget(ListResult, 1);
    auto* status = new QHBoxLayout;
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setMinimumWidth(120);
    status->addWidget(lblMessage);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    status->addWidget(ProgressBar, 1);
    root->addLayout(status);
    auto* bottom = new QHBoxLayout;
    optZip[0] = new QRadioButton(QStringLiteral("７桁採用"), this);
    optZip[0]->setObjectName(QStringLiteral("optZip_0"));
    optZip[1] = new QRadioButton(QStringLiteral("５桁採用"), this);
    optZip[1]->setObjectName(QStringLiteral("optZip_1"));
    bottom->addWidget(optZip[0]);
    bottom->addWidget(optZip[1]);
    bottom->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btn_0"));
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setObjectName(QStringLiteral("btn_1"));
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    root->addLayout(bottom);
    // A fixed border at the size of its design.
    setFixedSize(QSize(493, 296).expandedTo(minimumSizeHint()));
    // The dialog stands in the middle of the screen, wherever the card window is.
    common::basFormResize::SubFormCenter(this, 0);

    // A search from inside the window lists even a single hit and waits for a choice, unlike
    // YubinNotify. The list is emptied here because FncSearch only appends to it.
    connect(search, &QPushButton::clicked, this, [this] {
        ListResult->clear();
        lblMessage->setText(QStringLiteral("検索中です..."));
        FncSearch(txtKeyword->text().trimmed());
        lblMessage->clear();
    });
    connect(txtKeyword, &QLineEdit::returnPressed, search, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &frmPostdict::onOk);
    connect(ListResult, &QListWidget::itemDoubleClicked, this, &frmPostdict::onOk);
    // Leaves without returnHit, so the callback is not called.
    connect(cancel, &QPushButton::clicked, this, &frmPostdict::unload);

    // Load: the stored digit choice, the dictionary, the other windows disabled.
    optZip[basIniIO::FncGetZipSearchMode() == 1 ? 1 : 0]->setChecked(true);
    m_dictionary = pd::DefaultDictionaryPath();
    common::cards::cardForms().Dialogs.Add(this);
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// For an object destroyed without unload. It gives back the registration and the other windows but
// stores no digit choice and schedules no delete, as the object is already going.
frmPostdict::~frmPostdict()
{
    if (m_unloaded) return;
    m_unloaded = true;
    common::cards::cardForms().Dialogs.Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
}

void frmPostdict::SubSearch(int16_t index, const QString& key, Notify notify)
{
    // The callback has to be in place first, as YubinNotify can return a hit before it comes back.
    m_notify = std::move(notify);
    YubinNotify(key, index == 0 ? 0 : 1, 1);
}

void frmPostdict::YubinNotify(const QString& pKeyMoji, int16_t pCode, int16_t pSyoriNo)
{
    m_code = pCode;
    if (pSyoriNo != 1) return;
    txtKeyword->setText(pKeyMoji);
    ListResult->clear();
    if (!pKeyMoji.isEmpty()) lblMessage->setText(QStringLiteral("検索中です..."));
    // Exactly one hit needs no choice: it is returned and the window is unloaded unseen. With
    // none, several or an empty key the window is shown, so the user can pick or type another
    // keyword.
    if (FncSearch(pKeyMoji.trimmed()) == 1) {
        returnHit(0);
        unload();
        return;
    }
    show();
}

int16_t frmPostdict::FncSearch(const QString& keyword)
{
    // Old hits go even when the keyword is empty, so no row of an earlier search can still be
    // returned.
    m_hits.clear();
    if (keyword.isEmpty()) return 0;
    // A return placed between here and restoreOverrideCursor would leave the wait pointer on the
    // application's cursor stack.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    long n = 0;
    if (pd::BeginPostdictSearch(keyword, m_dictionary) < 0) {
        // The failure's own text first, naming the file, then what it means for the search.
        const QString reason = QFileInfo(m_dictionary).isFile()
                                   ? QStringLiteral("ファイルを読み込めません: ")
                                   : QStringLiteral("ファイルが見つかりません: ");
        ms::FncMsgBox(reason + m_dictionary + msg::kPostdictMissing, ms::vbOKOnly, msg::kAppTitle);
    } else {
        n = pd::GetPostdictTotal();
        // The result is an int16_t, so a larger total is handled as no hit: 40000 shows the no-hit
        // message and returns 0.
        if (n > 32767) n = 0;
        if (n > 0) {
            ProgressBar->setRange(0, int(n));
            for (long i = 0; i < n; ++i) {
                QString p1, p2, p3, c5, c7;
                const long r = pd::GetPostdictData(p1, p2, p3, c5, c7);
                // The order matters to returnHit: 0 is the 7-digit code, 1 the 5-digit code, 2 to
                // 4 the parts of the address.
                m_hits.push_back(
                    {c7.trimmed(), c5.trimmed(), p1.trimmed(), p2.trimmed(), p3.trimmed()});
                ListResult->addItem(column13(c7) + column13(c5) + p1.trimmed() + p2.trimmed() +
                                    p3.trimmed());
                ProgressBar->setValue(int(r));
                lblMessage->setText(QString::number(r) + QStringLiteral("件"));
            }
        } else {
            ms::FncMsgBox(msg::kPostdictNoHit, ms::vbOKOnly, msg::kAppTitle);
        }
    }
    // Also reached after a failed begin, which leaves n at 0.
    pd::EndPostdictSearch();
    ProgressBar->setValue(0);
    lblMessage->setText(QString::number(std::max<long>(n, 0)) + QStringLiteral("件"));
    QApplication::restoreOverrideCursor();
    return int16_t(std::max<long>(n, 0));
}

void frmPostdict::returnHit(int i)
{
    if (i < 0 || size_t(i) >= m_hits.size() || !m_notify) return;
    const auto& h = m_hits[size_t(i)];
    // A place the post gives no 5-digit code keeps its 7-digit one.
    m_notify(optZip[0]->isChecked() || h[1].isEmpty() ? h[0] : h[1], h[2] + h[3] + h[4]);
}

void frmPostdict::onOk()
{
    const int row = ListResult->currentRow();
    // A current row is not enough: a QListWidget can keep a current item that is not selected, so
    // both are checked before a hit is returned.
    if (row < 0 || !ListResult->currentItem() || !ListResult->currentItem()->isSelected()) {
        ms::FncMsgBox(msg::kPostdictChoose, ms::vbOKOnly, msg::kAppTitle);
        return;
    }
    // The callback runs first, while the other windows are still disabled.
    returnHit(row);
    unload();
}

void frmPostdict::unload()
{
    if (m_unloaded) return;
    m_unloaded = true;
    // Stored as 0 for seven digits and 1 for five, the way the constructor reads it; cancelling
    // stores it too.
    basIniIO::SubSaveZipSearchMode(optZip[0]->isChecked() ? 0 : 1);
    common::cards::cardForms().Dialogs.Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    hide();
    // hide() does not trigger WA_DeleteOnClose the way close() does, so the delete is asked for
    // here. deleteLater waits for the event loop, which lets the running slot or YubinNotify
    // finish with a valid object.
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
}

void frmPostdict::closeEvent(QCloseEvent* event)
{
    unload();
    QDialog::closeEvent(event);
}

}  // namespace socialbook
