// The item-list print of module basHimoku: one renderer in millimetres on clsPrint.

#include "homeledger/app/basHimokuPrint.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger::basHimoku {
namespace {

constexpr float kLeft = 10;
constexpr float kTop = 10;
constexpr int kLastRow = 48;
constexpr int kLastColumn = 2;

// VB line styles of the drawing interface.
constexpr float kSolid = 0;
constexpr float kDot = 2;
constexpr float kDashDot = 3;

// Fills a column downward before going on to the next. m_c and m_r mark the next free cell;
// heading() and line() draw there and move m_r on, and each call is followed by overflow(), which
// must run before anything else is drawn.
class ItemListRenderer
{
public:
    explicit ItemListRenderer(common::clsPrint& p) : m_p(p) {}

    void pageHead()
    {
        m_p.FontName(QStringLiteral("ＭＳゴシック"));
        m_p.FontBold(false);
        m_p.FontSize(12);
        m_p.SubPrStrInrectCenter(kLeft, kTop, kLeft + 180, kTop + 15,
                                 QStringLiteral("費目") + QStringLiteral("(費目・内訳・内訳２)"));
        m_p.FontSize(8);
        m_p.SubPrStrInrectRight(kLeft + 180, kTop, kTop + 15,
                                QStringLiteral("Page : ") + QString::number(m_p.PageNum()));
        m_p.DrawStyle(kSolid);
        m_p.LineA(kLeft + 60, kTop + 15, kLeft + 60, kTop + 260);
        m_p.LineA(kLeft + 120, kTop + 15, kLeft + 120, kTop + 260);
    }

    // Draws the items; false when the progress window's cancel stopped it.
    bool draw(const std::vector<HimokuRecord>& items)
    {
        pageHead();
        // Starts at -1 so that the first item gets a heading even when its kind is 0. The items
        // arrive sorted by HmkType, so a kind's heading is drawn once.
        int previousKind = -1;
        for (const HimokuRecord& item : items) {
            QCoreApplication::processEvents();
            if (common::frmPrCancel::Instance()->ProFlgCancel() == -1) return false;
            if (item.HmkType != previousKind) {
                previousKind = item.HmkType;
                // A heading takes two rows and its first item one. In the last column from row 46
                // on, 46 + 3 = 49 is past 48, so overflow() starts a new page and the heading
                // moves there.
                if (m_c == kLastColumn && m_r + 3 > kLastRow) {
                    m_r += 3;
                    overflow();
                }
                heading(item.HmkType);
                overflow();
            }
            line(item);
            overflow();
        }
        return true;
    }

private:
    // Columns start at 10, 70 and 130 mm, which puts the later two on the vertical lines from
    // pageHead().
    float x() const { return kLeft + 60 * m_c; }
    // Row 0 starts at 25 mm; row 48 ends at 270 mm, the foot of the column lines.
    float y(int row) const { return kTop + 15 + 5 * row; }

    void overflow()
    {
        if (m_r > kLastRow) {
            ++m_c;
            m_r = 0;
        }
        if (m_c > kLastColumn) {
            m_p.NewPage();
            pageHead();
            m_c = 0;
            m_r = 0;
        }
    }

    void heading(int kind)
    {
        const QString title = kind == 0   ? QStringLiteral(" 収　入 ")
                              : kind == 1 ? QStringLiteral(" 支　出 ")
                                          : QStringLiteral("口座入出");
        m_p.DrawStyle(kSolid);
        // At row 0 of the first column the box runs from 12 to 37 mm across and from 26 to 34 mm
        // down, 1 mm inside its two rows.
        m_p.LineB(x() + 2, y(m_r) + 1, x() + 27, y(m_r + 2) - 1);
        m_p.FontName(QStringLiteral("ＭＳ ゴシック"));
        m_p.FontBold(false);
        m_p.FontSize(11);
        m_p.SubPrStrInrectCenter(x() + 2, y(m_r) + 1, x() + 27, y(m_r + 2) - 1, title);
        m_r += 2;
    }

    void line(const HimokuRecord& item)
    {
        // Text starts 2, 9 or 16 mm into the column for level 0, 1 or any other; levels 0 and 1
        // also get a line beneath.
        const int indent = item.HmkLevel == 0 ? 0 : item.HmkLevel == 1 ? 7 : 14;
        m_p.FontName(QStringLiteral("ＭＳ 明朝"));
        m_p.FontSize(10);
        m_p.FontBold(item.HmkLevel == 0);
        m_p.SubPrStrInrectLeft(x() + indent + 2, y(m_r), y(m_r + 1),
                               platform::vb::Trim(item.HmkNm));
        m_p.FontBold(false);
        if (item.HmkLevel == 0) {
            m_p.DrawStyle(kDashDot);
            m_p.LineA(x() + 1, y(m_r + 1), x() + 55, y(m_r + 1));
        } else if (item.HmkLevel == 1) {
            m_p.DrawStyle(kDot);
            m_p.LineA(x() + 8, y(m_r + 1), x() + 55, y(m_r + 1));
        }
        m_p.DrawStyle(kSolid);
        ++m_r;
    }

    common::clsPrint& m_p;
    int m_c = 0;
    int m_r = 0;
};

// Gives an empty list when the database is not open or the query returns no positive handle, so
// the caller treats both as nothing to print.
std::vector<HimokuRecord> itemsOf(int16_t mode)
{
    std::vector<HimokuRecord> items;
    if (!kakei().DbKakeiset) return items;
    // Hidden items carry HideFlg 1 (older data marked them with DispNo -1).
    QString condition = mode == 1 ? QStringLiteral(" WHERE DispNo<>-1 AND HideFlg=0") : QString();
    // With FelicaFlg 0, mode 1 already has a WHERE and takes this test with AND, while other modes
    // must start their own WHERE here.
    if (kakei().FelicaFlg == 0)
        condition += condition.isEmpty() ? QStringLiteral("WHERE NoDelFlg=0")
                                         : QStringLiteral(" AND NoDelFlg=0");
    condition += QStringLiteral(" ORDER BY HmkType,HmkCd1,HmkCd2,HmkLevel,DispNo");
    const int16_t h =
        kakei().DbKakeiset->RcOpen("SELECT *", "FROM " + basIOHimoku::kTable, condition);
    if (h <= 0) return items;
    basIOHimoku::SubHimokuFirst(h, 0);
    do {
        items.push_back(kakei().HimokuRec);
    } while (basIOHimoku::FncHimokuNext(h, 0));
    kakei().DbKakeiset->RcClose(h);
    return items;
}

}  // namespace

bool FncHimokuPrint(int16_t mode)
{
    common::clsPrint p;
    p.SubSetObj(common::currentPrintTarget());
    p.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);

    common::frmPrCancel* progress = common::frmPrCancel::Instance();
    const std::vector<HimokuRecord> items = itemsOf(mode);
    bool drawn = false;
    if (items.empty()) {
        common::basModalShow::FncMsgBox(kMsgNoItems, common::basModalShow::vbOKOnly);
        // The empty list borrows the cancel flag, so its document is discarded by the same KillDoc
        // branch.
        progress->setProFlgCancel(-1);
    } else {
        ItemListRenderer renderer(p);
        drawn = renderer.draw(items);
    }
    if (progress->ProFlgCancel() == -1) {
        p.KillDoc();
        drawn = false;
    }
    p.EndDoc();
    // Cleared for the next print, which would otherwise stop at its first item.
    progress->setProFlgCancel(0);
    QGuiApplication::restoreOverrideCursor();
    return drawn;
}

}  // namespace homeledger::basHimoku
