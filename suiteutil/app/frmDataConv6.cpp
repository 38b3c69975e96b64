#include "suiteutil/app/frmDataConv6.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/NumberRead.h"
#include "suiteutil/data/TakeOverChecks.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil {
namespace {

const QString kMark = QStringLiteral("●");
const QString kMale = QStringLiteral("男性");
const QString kFemale = QStringLiteral("女性");

// The name a date cell's messages give.
QString columnName(int col)
{
    return col == 2   ? QStringLiteral("生年")
           : col == 3 ? QStringLiteral("月")
                      : QStringLiteral("日");
}

bool isMember(const common::cards::KazokuMember& m)
{
    return !m.KazokuNm.isEmpty() && m.KazokuNm != QStringLiteral("<<新規入力>>");
}

}  // namespace

frmDataConv6::frmDataConv6(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmDataConv6"));
    setWindowTitle(QStringLiteral("Lumora６　旧バージョンデータの引き継ぎ"));
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("家族の性別＆生年月日確認を行ってください。"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    lay->addWidget(title);
    const QString texts[5] = {
        QStringLiteral("「Lumora６」では 健康管理や料理の栄養計算、ライフプランで"),
        QStringLiteral("生年月日と性別の登録が必要になりました。"),
        QStringLiteral("生年月日・性別が空白の場合は入力して[次へ]をクリックします。"), QString(),
        QStringLiteral("家族の登録は後からの追加、変更、削除が可能です。")};
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QStringLiteral("lbl_%1").arg(i + 1));
        lay->addWidget(l);
    }
    m_grid = new platform::flexgrid::FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("grdFamilyNm"));
    m_grid->setCols(6);
    m_grid->setRows(1);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    const QString heads[6] = {QStringLiteral("選択"),  QStringLiteral("家族名"),
                              QStringLiteral("生 年"), QStringLiteral("月"),
                              QStringLiteral("日"),    QStringLiteral("性別")};
    const int widths[6] = {500, 2300, 800, 600, 600, 800};
    for (int c = 0; c < 6; ++c) {
        m_grid->setTextMatrix(0, c, heads[c]);
        m_grid->setColWidth(c, widths[c]);
    }
    m_grid->setEditable(platform::flexgrid::flexEDKbdMouse);
    m_grid->setMinimumHeight(160);
    // The six columns show whole: the step is no narrower than they need.
    m_grid->setMinimumWidth(m_grid->WidthForColumns());
    lay->addWidget(m_grid, 1);
    auto* row = new QHBoxLayout;
    const QString captions[3] = {QStringLiteral("< 戻る"), QStringLiteral("次へ >"),
                                 QStringLiteral("ｷｬﾝｾﾙ")};
    row->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QStringLiteral("cmdNavi_%1").arg(i));
        b->setAutoDefault(false);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 1 && !FncCheckInput()) return;
            navigate(quint8(i));
        });
        if (i == 0) m_back = b;
    }
    lay->addLayout(row);

    using platform::flexgrid::FlexGrid;
    connect(m_grid, &FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) {
        cancel = c < 2 || r < 1;
        if (!cancel && c == 5) {
            cancel = true;
            chooseSex(r);
        }
    });
    connect(m_grid, &FlexGrid::KeyPressEdit, this, [this](int r, int c, int& key) {
        if (key < '0' || key > '9' || c < 2 || c > 4) return;
        // A full year (four digits), month or day (two) moves on to the next cell; a cell that
        // holds no number stays, for the family to correct.
        const int full = c == 2 ? 4 : 2;
        QTimer::singleShot(0, this, [this, r, c, full] {
            if (!m_grid->isEditing() || m_grid->Row() != r || m_grid->Col() != c) return;
            const QString text = m_grid->EditText();
            if (text.size() < full) return;
            if (platform::text::readNumber(text, platform::text::NumberKind::Whole).status !=
                platform::text::NumberReading::Number)
                return;
            m_grid->setCol(c + 1);
            if (c + 1 <= 4) m_grid->EditCell();
        });
    });
    // Years, months and days are typed in digits: their editors keep the input method off.
    connect(m_grid, &FlexGrid::StartEdit, this, [this](int, int col) {
        if (col < 2 || col > 4) return;
        if (QWidget* editor = m_grid->EditWindow()) {
            common::basApi::SubImeMode(editor, 0);
            // The cells read through the suite's number reader: full-width digits are taken,
            // what is no number is told naming the cell and stays there for correcting, never
            // read as the digits around it.
            common::numberbox::SubNumberEditor(editor, columnName(col),
                                               common::numberbox::NumberKind::Whole);
            // The Tab key does nothing in a date cell: the cells move on by their own length.
            // The filter goes on once the grid has set its own, so that it sees keys first.
            QTimer::singleShot(0, editor, [this, editor] {
                editor->removeEventFilter(this);
                editor->installEventFilter(this);
            });
        }
    });
    connect(m_grid, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col >= 2 && col <= 4 && common::numberbox::FncEditorRefused(m_grid->EditWindow()))
            cancel = true;
    });
    connect(m_grid, &FlexGrid::AfterEdit, this, &frmDataConv6::afterEdit);
    // A click on a date or sex cell starts editing it at once.
    connect(m_grid, &FlexGrid::Click, this, [this] {
        if (m_grid->Row() >= 1 && m_grid->Col() >= 2 && !m_grid->isEditing()) m_grid->EditCell();
    });
    connect(m_grid, &FlexGrid::AfterRowColChange, this, [this](int oldRow, int, int newRow, int) {
        if (oldRow >= 1 && oldRow < m_grid->Rows()) m_grid->setTextMatrix(oldRow, 0, QString());
        if (newRow >= 1 && newRow < m_grid->Rows()) m_grid->setTextMatrix(newRow, 0, kMark);
    });
}

frmDataConv6::~frmDataConv6() { emit UloadForm(); }

void frmDataConv6::showEvent(QShowEvent* event)
{
    if (!m_loaded) {
        m_loaded = true;
        common::basFormResize::SubFormCenter(this, 0);
        SUBDispGrdFamily();
    }
    m_back->setVisible(utility().CvtType != 2);
    QDialog::showEvent(event);
}

bool frmDataConv6::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == m_grid->EditWindow() &&
        m_grid->Col() >= 2 && m_grid->Col() <= 4) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmDataConv6::SUBDispGrdFamily()
{
    UtilityState& s = utility();
    const int count = s.KazokuCnt < 0 ? 0 : int(s.KazokuTbl.size());
    m_grid->setRows(count + 1);
    const int standard = 225;
    for (int i = 0; i < count; ++i) {
        common::cards::KazokuMember& m = s.KazokuTbl[size_t(i)];
        const int r = i + 1;
        for (int c = 0; c < 6; ++c) m_grid->setTextMatrix(r, c, QString());
        if (!isMember(m)) {
            m_grid->setRowHidden(r, true);
            continue;
        }
        m_grid->setRowHidden(r, false);
        m_grid->setRowHeight(r, standard);
        m_grid->setTextMatrix(r, 1, m.KazokuNm);
        if (m.SexFlg != 1 && m.SexFlg != 2) m.SexFlg = 2;
        m_grid->setTextMatrix(r, 5, m.SexFlg == 1 ? kFemale : kMale);
        if (m.BirthDate > 0) {
            m_grid->setTextMatrix(r, 2, QString::number(m.BirthDate / 10000));
            m_grid->setTextMatrix(r, 3, QString::number(m.BirthDate / 100 % 100));
            m_grid->setTextMatrix(r, 4, QString::number(m.BirthDate % 100));
        }
    }
    if (count > 0) {
        m_grid->setRow(1);
        m_grid->setCol(1);
        m_grid->setTextMatrix(1, 0, kMark);
    }
}

void frmDataConv6::afterEdit(int row, int col)
{
    UtilityState& s = utility();
    if (row < 1 || row > int(s.KazokuTbl.size()) || col < 2 || col > 4) return;
    common::cards::KazokuMember& m = s.KazokuTbl[size_t(row - 1)];
    auto number = [this, row](int c) {
        const platform::text::NumberReading r = platform::text::readNumber(
            m_grid->TextMatrix(row, c), platform::text::NumberKind::Whole);
        const bool ok = r.status == platform::text::NumberReading::Number &&
                        r.value >= -2147483648.0 && r.value <= 2147483647.0;
        if (!ok) m_grid->setTextMatrix(row, c, QString());
        return ok ? int(r.value) : 0;
    };
    const int y = number(2), mo = number(3), d = number(4);
    int cleared = -1;
    m.BirthDate = TakeOverChecks::FncBirthDate(y, mo, d, col - 2, &cleared);
    if (cleared >= 0) m_grid->setTextMatrix(row, cleared + 2, QString());
}

void frmDataConv6::chooseSex(int row)
{
    UtilityState& s = utility();
    if (row < 1 || row > int(s.KazokuTbl.size())) return;
    QMenu list(this);
    list.setObjectName(QStringLiteral("lstSex"));
    QAction* male = list.addAction(kMale);
    QAction* female = list.addAction(kFemale);
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row, 5));
    QAction* chosen = list.exec(m_grid->viewport()->mapToGlobal(cell.bottomLeft()));
    if (!chosen) return;
    s.KazokuTbl[size_t(row - 1)].SexFlg = chosen == female ? 1 : 2;
    m_grid->setTextMatrix(row, 5, chosen == female ? kFemale : kMale);
    Q_UNUSED(male);
}

bool frmDataConv6::FncCheckInput()
{
    const QString message = TakeOverChecks::FncCheckInput(utility().KazokuTbl);
    if (message.isEmpty()) return true;
    common::basModalShow::FncMsgBox(
        message, common::basModalShow::vbOKOnly | common::basModalShow::vbSystemModal,
        msg::kAppTitle);
    return false;
}

void frmDataConv6::navigate(quint8 mode)
{
    hide();
    emit HideForm(mode);
}

}  // namespace suiteutil
