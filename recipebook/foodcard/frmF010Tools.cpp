#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "common/db/clsDBIO.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basMoji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/FoodValues.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/foodcard/frmF010Parts.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook {

using namespace frmF010_parts;

void frmF010::showHiddenData()
{
    for (int r = 1; r < grdBunrui->Rows(); ++r) {
        grdBunrui->setRowData(r, 0);
        for (int c = 0; c < 4; ++c) grdBunrui->setTextMatrix(r, c, QString());
    }
    if (int(m_Bunrui.size()) + 1 >= grdBunrui->Rows()) grdBunrui->setRows(int(m_Bunrui.size()) + 2);
    for (size_t i = 0; i < m_Bunrui.size(); ++i) {
        const int r = int(i) + 1;
        // Names from the group tree of the recipe book; the row data is the pair's place in
        // the tree (groups and their sub-groups in display order), 0 when it is not there.
        const auto& tree = ryori().ShokuGunTbl;
        int pos = 0;
        int found = 0;
        for (size_t g = 1; g < tree.size() && found == 0; ++g)
            for (size_t k = 1; k < tree[g].Sub.size(); ++k) {
                ++pos;
                if (tree[g].ShGunBunruiCd1 != m_Bunrui[i].cd1 ||
                    tree[g].Sub[k].ShGunBunruiCd2 != m_Bunrui[i].cd2)
                    continue;
                found = pos;
                grdBunrui->setTextMatrix(r, 0, tree[g].ShGunNm);
                grdBunrui->setTextMatrix(r, 1, tree[g].Sub[k].ShGunNm);
                break;
            }
        grdBunrui->setRowData(r, found);
        grdBunrui->setTextMatrix(r, 2,
                                 nutrition::basSeibun::FncPlainNumber(double(m_Bunrui[i].rate)));
        grdBunrui->setTextMatrix(
            r, 3, nutrition::basSeibun::FncPlainNumber(double(m_Bunrui[i].kanzanRate)));
    }
    for (int r = 1; r < 4; ++r)
        grdAnimal->setTextMatrix(
            r, 1, nutrition::basSeibun::FncPlainNumber(double(m_Ratios[size_t(r - 1)])));
}

void frmF010::resizeEvent(QResizeEvent* event)
{
    RyoriTabWindow::resizeEvent(event);
    if (!isVisible()) return;
    common::basFrmDisp::SubDrawToolBar(picTool, imgToolBase[0], imgToolBase[1], imgToolBase[2],
                                       imgToolBase[3], imgToolBase[4], 8);
}

void frmF010::showEvent(QShowEvent* event)
{
    RyoriTabWindow::showEvent(event);
    common::basFrmDisp::SubDrawToolBar(picTool, imgToolBase[0], imgToolBase[1], imgToolBase[2],
                                       imgToolBase[3], imgToolBase[4], 8);
    // In normal mode the card comes up with the food search beside it; in reference mode the
    // opener has named the food and no search opens.
    if (!m_SearchShown && m_Sansyo != 1) {
        m_SearchShown = true;
        openSearch();
    }
}

void frmF010::SubPageHalf(int icon)
{
    if (icon == 8 && !m_PageHalf) return;
    m_PageHalf = icon != 8;
    for (int i : {8, 9, 10}) imgToolIcon[size_t(i)]->setVisible(i == icon);
}

bool frmF010::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
            if (watched != imgToolIcon[size_t(i)]) continue;
            SubPageHalf(cardtools::pageHalfAt(i, imgToolIcon[size_t(i)], event));
            break;
        }
    }
    if ((watched == txtShYomi[0] || watched == txtShYomi[1]) && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(event)->text();
        if (!t.isEmpty() && t.at(0).isPrint()) {
            const QString kana = platform::text::toHiragana(platform::text::toWide(t));
            if (!kana.isEmpty() && kana != t) {
                static_cast<QLineEdit*>(watched)->insert(kana);
                return true;
            }
        }
    }
    if (watched == txtForm && event->type() == QEvent::MouseButtonRelease) {
        SubSubFormHide();
        openShapes();
    }
    return RyoriTabWindow::eventFilter(watched, event);
}

void frmF010::openShapes()
{
    const auto list = [](QList<QString>& texts, QList<int32_t>& numbers) {
        texts = {QString(), QString()};
        numbers = {0, 0};
        const auto& t = ryori().KeijyoTbl;
        for (size_t i = 1; i < t.size(); ++i) {
            texts << t[i].ShKeijyoNm;
            numbers << t[i].ShKeijyoCd;
        }
    };
    if (!mKeijyofrm) {
        mKeijyofrm = qobject_cast<PickListWindow*>(
            common::WindowRegistry::Create(QStringLiteral("frmP003"), this));
        if (!mKeijyofrm) return;
        mKeijyofrm->setWindowFlag(Qt::Window);
        mKeijyofrm->ProOpt(1);
        mKeijyofrm->ProFrmX(20);
        mKeijyofrm->ProLimitNo(1000);
        mKeijyofrm->SetCaption(QStringLiteral("形状・規格"));
        const QPoint f = txtForm->mapTo(this, QPoint(0, 0));
        placeSub(mKeijyofrm, QStringLiteral("Keijyo"), tw(f.y()), tw(f.x() + txtForm->width()));
        connect(mKeijyofrm, &PickListWindow::ListClick, this,
                [this](const QString& name, int16_t number) {
                    txtForm->setText(number == 0 ? QString() : name);
                    m_Keijyo = number;
                    mKeijyofrm->hide();
                    // A shape is another food: it is saved as new, in the family's collection.
                    for (int i = cboShokuhin->count() - 1; i >= 0; --i)
                        if (cboShokuhin->itemData(i).toInt() == 3) {
                            selectCollection(i);
                            break;
                        }
                    SubCmdState(1, 0, 0);
                    if (m_Shown) SubNameLock(1);
                    setModified();
                });
        connect(mKeijyofrm, &PickListWindow::CmdClick, this,
                [this](int16_t command, const QString& name, int16_t number) {
                    foodcard::FoodCardStore store(*m_Shoku);
                    if (command == 2) {
                        const int16_t cd = store.FncAddShape(name);
                        if (cd == 0) {
                            FncMsgBox(QStringLiteral("同じ名前があります"), mb::vbOKOnly);
                            return;
                        }
                        if (cd == -2) {
                            FncMsgBox(QStringLiteral("これ以上追加できません。"), mb::vbOKOnly);
                            return;
                        }
                        if (cd < 0) {
                            basMsg::SubDbErrMsg(kCaption, QStringLiteral("S_形状"), 0);
                            return;
                        }
                        mKeijyofrm->SubDataUpdate(2, name, cd);
                    } else if (number == 0) {
                        return;  // renaming or deleting needs a chosen entry
                    } else if (command == 3) {
                        if (!store.FncRenameShape(number, name)) {
                            basMsg::SubDbErrMsg(kCaption, QStringLiteral("S_形状"), 1);
                            return;
                        }
                        mKeijyofrm->SubDataUpdate(3, name, number);
                        if (m_Keijyo == number) txtForm->setText(name);
                    } else if (command == 4) {
                        bool inUse = false;
                        if (!store.FncDeleteShape(number, &inUse)) {
                            if (inUse)
                                FncMsgBox(QStringLiteral(
                                              "この形状規格は使われています。削除できません。"),
                                          mb::vbOKOnly);
                            else
                                basMsg::SubDbErrMsg(kCaption, QStringLiteral("S_形状"), 3);
                            return;
                        }
                        mKeijyofrm->SubDataUpdate(4, name, number);
                        // The card's shape is gone: the food on it has none now.
                        if (m_Keijyo == number) {
                            m_Keijyo = 0;
                            txtForm->clear();
                        }
                    }
                    basSetTbl::SubLoadKeijyo(*m_Shoku);
                });
        QList<QString> texts;
        QList<int32_t> numbers;
        list(texts, numbers);
        mKeijyofrm->SubSetListData(int16_t(texts.size() - 1), texts, numbers);
    }
    mKeijyofrm->ShowPicker();
    mKeijyofrm->raise();
}

void frmF010::SubToolClick(int icon)
{
    switch (icon) {
        case 0:
            openSearch();
            break;
        case 1:
            if (!askUnsaved()) return;
            SubClearCard();
            m_Modified = false;
            break;
        case 2:
        case 3:
            if (!imgToolIcon[size_t(icon)]->isEnabled()) return;
            if (!FncInputCheck()) {
                FncMsgBox(kBadInput, mb::vbOKOnly);
                return;
            }
            if (icon == 3 && !FncOverwriteCheck()) return;
            SubSaveShokuhin(icon == 2 ? 0 : 1);
            // The search's result list may name the food as it stood: it is read afresh.
            if (sKensaku) sKensaku->SubListClearLocal(1);
            break;
        case 4:
            if (imgToolIcon[4]->isEnabled()) SubDelete();
            break;
        case 9:
        case 10:
            if (m_Sansyo == 1) {
                // The opener pages its own rows; unsaved edits are asked about first.
                if (!askUnsaved()) return;
                m_Modified = false;
                m_Picked = false;
                if (icon == 9)
                    emit NextPage();
                else
                    emit PrePage();
                return;
            }
            // A hidden search window still holds its result list: paging goes through it.
            if (sKensaku && sKensaku->NextCode(icon == 9 ? 1 : -1)) return;
            SubNextCode(icon == 9 ? 1 : -1);
            break;
        case 6:
            basApi::SubShowHelpPage(this, QStringLiteral("foodcard.html"));
            break;
        case 7:
        case 11:
            // The main window ends the recipe book when its last page closes by itself.
            close();
            break;
        default:
            break;
    }
}

void frmF010::SubSetShCd(int kubun, const QString& code, int keijyo)
{
    FncDispShokuhin(uint8_t(kubun), code, int16_t(keijyo));
}

bool frmF010::FncShowAnother()
{
    if (!askUnsaved()) return false;
    m_Modified = false;
    m_Picked = false;
    return true;
}

void frmF010::FrmUnload(int16_t& cancel)
{
    if (m_Modified && FncMsgBox(kAskUnsaved, mb::vbYesNo) != mb::vbYes) {
        cancel = 1;
        return;
    }
    cancel = 0;
    m_Modified = false;
    close();
}

void frmF010::closeEvent(QCloseEvent* event)
{
    const bool dropped = m_Modified;
    if (m_Modified && FncMsgBox(kAskUnsaved, mb::vbYesNo) != mb::vbYes) {
        event->ignore();
        return;
    }
    m_Modified = false;
    SubSubFormUnload();
    if (sKensaku) sKensaku->close();
    // The pads cannot be switched off here, so the stored switch always says they are used.
    basFrPos::SubPutFormInt(this, QStringLiteral("Numpad"), 0);
    // The opener takes the food on the card into its row: not after the edits were dropped, and
    // in reference mode only when the user made the card show another food (a save as new or a
    // pick in the search), never the row it was paged to.
    // The food named is the stored one on the card, whole: edits dropped by a Yes of FrmUnload
    // (another shape, say) never make a key of a food that is not stored.
    if (dropped)
        emit CmdClick(7, 0, QString(), 0, QString());
    else if (m_Sansyo != 1 || m_Picked) {
        if (m_Shown)
            emit CmdClick(7, m_LoadedKey.kubun, m_LoadedKey.cd, m_LoadedKey.keijyo, QString());
        else
            emit CmdClick(7, selectedKubun(), QString(), m_Keijyo, QString());
    }
    RyoriTabWindow::closeEvent(event);
}

}  // namespace recipebook
