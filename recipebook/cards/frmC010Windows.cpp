/*
 * Opens, places and closes the windows that belong to a recipe card, and files what they answer in
 * the card's ingredient rows. The records in m_ZaiRows and the rows of grdRY share one index, with
 * row 0 as the heading, so a change to one has to be matched in the other. The answer handlers
 * work on the grid's current row at the moment the answer arrives, not on the row that was current
 * when the window opened. Changes that affect nutrition go through recompute, which refills the
 * shared totals and redraws the balance chart. Entering an ingredient runs as a chain: food,
 * quantity, unit, then the food cell of the next row.
 */
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "common/cards/frmPhoto.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/ImeReadingTracker.h"
#include "common/text/basApi.h"
#include "common/text/basSuji.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/CardSettings.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmC010Parts.h"
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/cards/frmS001.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/FoodCardWindow.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/RyoriCardTools.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basApiShell.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::cards {

using namespace frmC010_parts;

// Closes the helper windows before the card moves on to something else. A keepFoodSearch of 1
// spares the food search, so that a click in the grid does not throw away its results; other
// values close it too.
void frmC010::SubCloseSubForms(uint8_t keepFoodSearch)
{
    if (m_EvtRKensaku) m_EvtRKensaku->FrmUnload();
    if (m_EvtSKensaku && keepFoodSearch != 1) m_EvtSKensaku->FrmUnload();
    if (m_EvtSNumpad) m_EvtSNumpad->SubFrmUnload();
    if (m_EvtSTani) m_EvtSTani->SubFrmUnload();
    for (auto& p : m_EvtComment)
        if (p) p->SubFrmUnload();
    if (m_EvtRPhoto) m_EvtRPhoto->FrmUnload();
    if (m_EvtSetRyNm) {
        // The answer is not looked at here: a rename window that stays open does not keep the
        // windows after it from closing.
        int16_t cancel = 1;
        m_EvtSetRyNm->SubFrmUnload(cancel);
    }
    if (m_EvtPrint) m_EvtPrint->SubFrmUnload();
    if (m_EvtDetail) m_EvtDetail->close();
}

// Entry point for refreshing the figures after an edit. When the servings box holds no number, the
// totals, the notice of uncounted rows and the chart all stay as they are.
void frmC010::recompute()
{
    // Servings the family has not corrected yet leave the nutrients as they were shown, never
    // those of 0 servings: the box tells its text is no number, saving refuses it.
    if (platform::text::readNumber(txtRyNum->text(), platform::text::NumberKind::Whole).status ==
        platform::text::NumberReading::NotANumber)
        return;
    SubCalcRySeibun(float(numberIn(txtRyNum)));
}

// Works out the nutrients of one serving: the filled rows are gathered, their quantities divided
// by the servings, the sums put in the shared SeibunSumTbl, and the notice and chart brought up to
// date.
void frmC010::SubCalcRySeibun(float servings)
{
    namespace bs = nutrition::basSeibun;
    // Emptied before anything can be skipped, so a card without foods, or without an open food
    // database, shows zeros rather than the sums of the previous state.
    ryori().SeibunSumTbl.fill(0);
    bs::SeibunArray totals{};
    // Element 0 is a placeholder, so computed rows count from 1 like the card's rows. A size above
    // 1 therefore means at least one food.
    bs::ZaiRows rows(1);
    // Skipped rows make the two numberings drift apart. With foods in card rows 1 and 3 and row 2
    // empty, this holds 0, 1, 3, so computed row 2 leads back to card row 3.
    std::vector<size_t> cardRow(1, 0);  // the card's row of each computed row
    for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
        const RyZaiRec& z = m_ZaiRows[i];
        // Val reads an empty code as 0, which is how rows without a food drop out.
        if (platform::vb::Val(z.RyZaiCd) == 0) continue;
        cardRow.push_back(i);
        bs::ZaiRow r;
        r.ZaiKubun = z.RyZaiKubun;
        r.ZaiCd = z.RyZaiCd;
        r.KeijyoCd = z.RyZaiKeijyoCd;
        // A quantity of 300 for 4 servings goes in as 75. Zero servings give quantity 0 instead of
        // a division by zero, and such rows then do not appear in the notice below either.
        r.Bunryo = servings != 0 ? z.RyBunryo / servings : 0;
        r.TaniCd = z.RyZaiTaniCd;
        r.Keisu = z.RyKeisu;
        r.KanetuFlg = z.RyKanetuFlg;
        rows.push_back(r);
    }
    if (rows.size() > 1 && m_DbShoku) {
        // Gram is not filled while the rows are gathered; the check for uncounted rows further
        // down reads it after this call, so it has to stay behind it.
        bs::SubCalcZaiSeibun(*m_DbShoku, rows, totals, ryori().SeibunDispSh);
        // Nutrients sit at indexes 1 to 46; slot 0 of the 47 is not used.
        for (int i = 1; i <= 46; ++i) ryori().SeibunSumTbl[size_t(i)] += totals[size_t(i)];
    }
    // A quantity whose unit is not chosen yet (or not one the food converts) weighs nothing in
    // the computation: the family is told which rows the figures leave out.
    m_notCounted.clear();
    // Without the food database nothing was computed, so no row can be blamed for a missing unit.
    // Rows with a negative Keisu, which the number pad stores for its "* n%" entries, are not
    // reported.
    if (m_DbShoku)
        for (size_t k = 1; k < rows.size(); ++k)
            if (rows[k].Bunryo != 0 && rows[k].Gram == 0 && rows[k].Keisu >= 0)
                m_notCounted << grdRY->TextMatrix(int(cardRow[k]), 3).trimmed();
    if (lblNotCounted) {
        lblNotCounted->setText(m_notCounted.isEmpty()
                                   ? QString()
                                   : QStringLiteral("単位が決まっていない材料は成分値に含まれていま"
                                                    "せん（単位を選んでください）：") +
                                         m_notCounted.join(QStringLiteral("、")));
        lblNotCounted->setVisible(!m_notCounted.isEmpty());
    }
    SubDispSeibunChart();
}

// Turns the totals into fulfilment ratios and paints them into picSeibun. It needs SeibunSumTbl to
// be current but does not touch it, so it can be called alone when just the reference values
// change.
void frmC010::SubDispSeibunChart()
{
    namespace bs = nutrition::basSeibun;
    bs::SubCalcJyusokuRitsu(ryori().SeibunSumTbl, ryori().JyusokuRitsuTbl);
    const QSize size = picSeibun->size();
    // A label that has no size yet would give a null pixmap, on which a painter cannot start,
    // hence at least one pixel.
    QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    // The chart is drawn in twips, 15 to the pixel: a label 300 pixels wide is offered as 4500
    // twips and scaled back down.
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    bs::SubDrawBalanceChart(ryori().JyusokuRitsuTbl, ryori().SeibunDispRy, p,
                            size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel);
    // The painter has to let go of the pixmap before the label takes it over.
    p.end();
    picSeibun->setPixmap(pixmap);
}

// Switches the chart to another set of reference values. The foods and servings are unchanged, so
// the totals are kept and only the ratios and the drawing are renewed.
void frmC010::onKijunChosen(int index)
{
    const auto& list = ryori().KijunSetList;
    // A combo box without a selection reports -1; the sign is tested before the cast, which would
    // turn it into a huge index.
    if (index >= 0 && size_t(index) < list.size() && m_DbKJNKo) {
        const KijunSetEntry& e = list[size_t(index)];
        nutrition::basSeibun::SubGetKojinKijun(*m_DbKJNKo, e.KkIdNo1, e.KkIdNo2, e.KkIdNo3, 0);
    }
    SubDispSeibunChart();
}

// Takes over lower and upper reference values entered elsewhere, indexes 1 to 46. The redraw goes
// through recompute, so it also depends on a readable servings box.
void frmC010::SubGetKoKijunData(const std::array<float, 47>& lower,
                                const std::array<float, 47>& upper)
{
    for (int i = 1; i <= 46; ++i) {
        ryori().KijunSeibunLTbl[size_t(i)] = lower[size_t(i)];
        ryori().KijunSeibunUTbl[size_t(i)] = upper[size_t(i)];
    }
    recompute();
}

// Opens a new window for renaming the collections, after asking one that is still open to close.
void frmC010::onRenameCollections()
{
    if (m_EvtSetRyNm) {
        int16_t cancel = 1;
        m_EvtSetRyNm->SubFrmUnload(cancel);
        // cancel goes in as 1, and a 1 coming back means the old window stays; a second one is not
        // opened beside it.
        if (cancel == 1) return;
    }
    auto* w = new frmS001(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    m_EvtSetRyNm = w;
    // Runs when the rename window closes. The pointer is dropped first, so the next call builds a
    // new window instead of asking this one to close.
    connect(w, &RyoriChildWindow::ULoadForm, this, [this] {
        m_EvtSetRyNm = nullptr;
        // The card on screen and the chosen collection stay; only the names change.
        m_LoadFlg = 1;
        // Position and collection are noted before the list is refilled. Going back by position
        // works because renaming leaves the order of the entries alone.
        const int index = cboRyKubun->currentIndex();
        const uint8_t sel = m_SelKubun;
        SubSetRyKubunList();
        cboRyKubun->setCurrentIndex(index);
        // Restored after the index, so that whatever the refill and the new selection did to
        // m_SelKubun is undone; m_LoadFlg is released last, once the state is complete again.
        m_SelKubun = sel;
        m_LoadFlg = 0;
    });
    w->show();
}

// Shows the card's picture in one of two modes, chosen by the collection number: above 100 the
// picture can be replaced, up to 100 it is only displayed. An open dialog is reused and set up
// again for the current card.
void frmC010::SubShowRPhoto()
{
    const bool created = !m_EvtRPhoto;
    if (created) {
        auto* dialog = new common::cards::frmPhoto(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_EvtRPhoto = dialog;
        connect(dialog, &common::cards::frmPhoto::PhotoUnload, this,
                [this](bool changed, const QString& photo) {
                    // Closing the dialog without a change must not mark the card as edited.
                    if (!changed) return;
                    m_CardPhoto = photo;
                    // Cleared before the new picture is loaded, so that an empty name, meaning the
                    // picture was removed, leaves the box blank.
                    imgRyPhoto->clear();
                    if (!photo.isEmpty()) SubDispPhoto(0);
                    markChanged();
                });
        connect(dialog, &common::cards::frmPhoto::ULoadForm, this, [this, dialog] {
            basFrPos::SubSaveFormPos(this, dialog, QStringLiteral("PHOTO"));
        });
    }
    common::cards::frmPhoto* dialog = m_EvtRPhoto;
    if (m_SelKubun > 100) {
        dialog->ProDispMode(0);
        dialog->ProDispTYpe(QStringLiteral("0"));
        dialog->ProPhotoNm(m_CardPhoto);
        dialog->setWindowTitle(QStringLiteral("画像取込"));
    } else {
        dialog->ProDispMode(1);
        dialog->ProDispTYpe(QStringLiteral("1"));
        // In this mode the dialog gets a full path made of the installed folder, the picture
        // folder and the file name. An empty name stays empty, since the folder alone would
        // otherwise be passed as a picture.
        dialog->ProPhotoNm(m_CardPhoto.isEmpty()
                               ? QString()
                               : RyoriTemplates::installedFolder() + ryori().RyoriPicFolder +
                                     QStringLiteral("/") + m_CardPhoto);
        dialog->setWindowTitle(QStringLiteral("画像表示"));
    }
    // Modal to the application without a loop of its own: the card answers when it closes.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    // A new dialog opens at the card's top, flush with its right edge, unless a place is kept;
    // its size is known once it is shown (its buttons depend on the mode).
    if (created)
        basFrPos::SubLoadFormPos(
            this, dialog, QStringLiteral("PHOTO"), 0,
            common::basFrmDisp::FormWidth(this) - common::basFrmDisp::FormWidth(dialog));
}

// Opens or refreshes one of two pickers: kind 0 serves the marks in column 2, kind 1 the comments
// in column 8. The entries are read from the database on each call, which is why onCommentCmd
// calls it again after a change.
void frmC010::SubShowComment(uint8_t kind)
{
    if (!m_DbRyori) return;
    QList<QString> texts;
    QList<int32_t> codes;
    if (!RyoriCardStore(*m_DbRyori).FncLoadComments(kind, texts, codes)) return;
    // A reference to the slot, so that assigning ref below fills m_EvtComment itself. A QPointer
    // turns null when its window is deleted, and the next call then creates a new one.
    QPointer<PickListWindow>& ref = m_EvtComment[kind];
    const bool created = !ref;
    if (created) {
        auto* p = common::WindowRegistry::CreateAs<PickListWindow>(QStringLiteral("frmP003"), this);
        if (!p) return;
        ref = p;
        p->ProFrmX(30);
        p->ProOpt(kind == 0 ? 1 : 2);
        p->SetCaption(kind == 0 ? QStringLiteral("記号") : QStringLiteral("ｺﾒﾝﾄ"));
        connect(p, &PickListWindow::ListClick, this,
                [this, kind](const QString& text, int16_t) { onCommentText(kind, text); });
        // Only the comment picker passes on text as it is typed; the marks picker answers through
        // its list and commands.
        if (kind == 1)
            connect(p, &PickListWindow::TextChange, this,
                    [this](const QString& text) { onCommentText(1, text); });
        connect(p, &PickListWindow::CmdClick, this,
                [this, kind](int16_t command, const QString& text, int16_t number) {
                    onCommentCmd(kind, command, text, number);
                });
        const QString key = kind == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2");
        // The window is still inside its own signal here, so it is deleted later from the event
        // loop rather than at once.
        connect(p, &RyoriChildWindow::ULoadForm, this, [this, p, key] {
            basFrPos::SubSaveFormPos(this, p, key);
            p->deleteLater();
        });
    }
    PickListWindow* p = ref;
    // The lists count from 1, so a blank text and a code 0 fill slot 0. Three comments are passed
    // as count 3 with lists of four.
    p->SubSetListData(int16_t(texts.size()), QList<QString>{QString()} + texts,
                      QList<int32_t>{0} + codes);
    if (auto* box = p->findChild<QLineEdit*>(QStringLiteral("txtName"))) {
        // Presetting the text would otherwise come back through the picker's TextChange as if it
        // had been typed, and mark the card changed just for opening the picker.
        const QSignalBlocker quiet(p);
        box->setText(grdRY->TextMatrix(grdRY->Row(), kind == 0 ? 2 : 8));
    }
    p->ShowPicker();
    // A new picker opens halfway down the card, flush with its right edge, unless a place is
    // kept; its size is known once it is shown (it depends on its mode).
    if (created)
        basFrPos::SubLoadFormPos(
            this, p, kind == 0 ? QStringLiteral("COM1") : QStringLiteral("COM2"),
            common::basFrmDisp::FormHeight(this) / 2,
            common::basFrmDisp::FormWidth(this) - common::basFrmDisp::FormWidth(p));
}

// Writes a picked or typed text into both the current row's cell and its record. A row below the
// last record is given one first; the heading row is refused.
void frmC010::onCommentText(uint8_t kind, const QString& text)
{
    const int32_t r = grdRY->Row();
    if (r < 1) return;
    SubZaiRowsExtend(r);
    if (size_t(r) >= m_ZaiRows.size()) return;
    grdRY->setTextMatrix(r, kind == 0 ? 2 : 8, text);
    (kind == 0 ? m_ZaiRows[size_t(r)].RyComment1 : m_ZaiRows[size_t(r)].RyComment2) = text;
    markChanged();
}

// Passes a register, overwrite or delete command of the picker to the comment store and reports
// the outcome. After a refusal or a failure the picker keeps its present list.
void frmC010::onCommentCmd(uint8_t kind, int16_t command, const QString& text, int16_t code)
{
    if (!m_DbRyori) return;
    StoreFailure failure;
    using R = RyoriCardStore::CommentResult;
    switch (RyoriCardStore(*m_DbRyori).FncCommentCmd(kind, command, text, code, failure)) {
        case R::Duplicate:
            // The title names the command that was refused: for comments, command 3 is an
            // overwrite and the others a registration; marks have the registration title alone.
            FncMsgBox(QStringLiteral("既に同じコメントが存在します。\r\n登録しません。"),
                      mb::vbOKOnly | mb::vbInformation,
                      kind == 0 ? QStringLiteral("ｺﾒﾝﾄ1登録ｴﾗｰ")
                                : (command == 3 ? QStringLiteral("ｺﾒﾝﾄ2上書ｴﾗｰ")
                                                : QStringLiteral("ｺﾒﾝﾄ2登録ｴﾗｰ")));
            return;
        case R::BlankEntry:
            FncMsgBox(QStringLiteral("この行は削除できません。"), mb::vbOKOnly | mb::vbInformation,
                      kind == 0 ? QStringLiteral("ｺﾒﾝﾄ1削除ｴﾗｰ") : QStringLiteral("ｺﾒﾝﾄ2削除ｴﾗｰ"));
            return;
        case R::Failed:
            basMsg::SubDbErrMsg(msg::kCaption, failure.table, failure.operation);
            return;
        case R::Done:
            // Reads the entries again, so that the open picker shows the changed list.
            SubShowComment(kind);
            return;
    }
}

// Opens the dialog that rescales the recipe's quantities by a factor; the rescaling happens in its
// KanzanClick, which may come more than once while it is open.
void frmC010::SubShowRKanzan()
{
    if (!m_EvtRKanzan) {
        auto* dialog = new frmC015(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_EvtRKanzan = dialog;
        connect(dialog, &frmC015::KanzanClick, this, [this](float& keisu) {
            for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
                const RyZaiRec& r = m_ZaiRows[i];
                // Kind 0 marks a row without a food, which has no quantity to scale.
                if (r.RyZaiKubun == 0) continue;
                // A quantity of 200 with factor 1.5 is passed on as 300; unit and display type
                // stay the row's own, so a fraction keeps its form.
                SubDispBunryo(r.RyBunryo * keisu, r.RyZaiTaniCd, r.RyDispType, int32_t(i));
            }
            markChanged();
            recompute();
        });
        connect(dialog, &frmC015::ULoadForm, this, [this] { m_EvtRKanzan = nullptr; });
    }
    // Modal to the application without a loop of its own, so the card goes on when it closes.
    m_EvtRKanzan->setWindowModality(Qt::ApplicationModal);
    m_EvtRKanzan->show();
}

// Shows the food of the current row in a food card opened for reference, creating that card on
// first use and pointing it at the new food afterwards.
void frmC010::SubShowShokuCard()
{
    SubCloseSubForms(0);
    const int32_t r = grdRY->Row();
    if (r < 0) return;
    if (size_t(r) >= m_ZaiRows.size() || m_ZaiRows[size_t(r)].RyZaiKubun == 0) SubZaiRowsExtend(r);
    if (!m_EvtShokuCard) {
        auto* card =
            common::WindowRegistry::CreateAs<FoodCardWindow>(QStringLiteral("frmF010"), this);
        if (!card) return;
        card->setObjectName(QStringLiteral("frmF010"));
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->setWindowFlag(Qt::Window);
        // The food card for reference is as large as this card.
        card->resize(size());
        connect(card, &FoodCardWindow::CmdClick, this, &frmC010::onShokuCardCmd);
        // Counterpart of the SubSansyoMode(2, 1) at the end of this method: the main window leaves
        // the reference mode when the food card is gone. It is looked up at that moment, because
        // it may have closed before.
        connect(card, &QObject::destroyed, this, [] {
            if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
                main->SubSansyoMode(2, 0);
        });
        m_EvtShokuCard = card;
    }
    m_EvtShokuCard->setProSansyo(1);
    // An empty row shows the food card empty: kind 0 and no code.
    const RyZaiRec food = size_t(r) < m_ZaiRows.size() ? m_ZaiRows[size_t(r)] : RyZaiRec{};
    m_EvtShokuCard->SubSetShCd(food.RyZaiKubun, food.RyZaiCd, food.RyZaiKeijyoCd);
    m_EvtShokuCard->show();
    m_EvtShokuCard->raise();
    if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data())) main->SubSansyoMode(2, 1);
}

// Handles the food card's commands. Command 2 just renews the database connection, 7 takes the
// shown food into the current row, and 4 empties the rows holding the food; the remaining ones
// write its new name into those rows.
void frmC010::onShokuCardCmd(int cmdNo, int kubun, const QString& rawCode, int keijyo,
                             const QString& name)
{
    // The food card may have changed the foods: read them again through a fresh connection.
    m_DbShoku = std::make_unique<common::clsDBIO>();
    if (!m_DbShoku->DbOpen(RyoriDataFolder(), QStringLiteral("Shoku.mdb"))) {
        basMsg::SubFileErrMsg(msg::kCaption, QStringLiteral("Shoku.mdb"));
        // A failed opening leaves no connection at all, which the computation and the unit picker
        // test for, instead of one that cannot be read.
        m_DbShoku.reset();
    }
    const QString code = rawCode.trimmed();
    if (cmdNo == 2) return;
    if (cmdNo == 7) {
        if (code.isEmpty()) return;
        const int32_t r = grdRY->Row();
        const bool inRows = r >= 0 && size_t(r) < m_ZaiRows.size();
        const RyZaiRec row = inRows ? m_ZaiRows[size_t(r)] : RyZaiRec{};
        // Kind, trimmed code and keijyo together identify a food. Taking the food the row already
        // has is ignored, because onSListClick would ask about replacing it and clear its
        // quantity.
        const bool same = row.holdsFood() && row.RyZaiKubun == kubun &&
                          row.RyZaiCd.trimmed() == code && row.RyZaiKeijyoCd == keijyo;
        if (same) return;
        // A filled row goes on even with kind 0: onSListClick then asks, empties the row and puts
        // nothing in. With the row empty and kind 0 there is nothing to do.
        if (row.holdsFood() || kubun != 0) onSListClick(uint8_t(kubun), code, int16_t(keijyo));
        return;
    }
    // The search does not stop at the first hit, since the same food may stand in several rows.
    for (size_t i = 1; i < m_ZaiRows.size(); ++i) {
        const RyZaiRec& z = m_ZaiRows[i];
        if (z.RyZaiKubun != kubun || z.RyZaiCd.trimmed() != code || z.RyZaiKeijyoCd != keijyo)
            continue;
        if (cmdNo == 4) {
            // Clearing blanks column 3 too, so the notice that the food is gone can only be
            // written afterwards.
            SubZaiRowClear(int32_t(i), true);
            grdRY->setTextMatrix(int32_t(i), 3, msg::kNoFood);
        } else {
            grdRY->setTextMatrix(int32_t(i), 3, name);
        }
    }
    recompute();
}

// Asks the food card to close and tells whether the way is free: true when none is open or it
// agreed, false when it set cancel and stays.
bool frmC010::FncSansyoUnload(int16_t& flag)
{
    Q_UNUSED(flag);
    if (!m_EvtShokuCard) return true;
    int16_t cancel = 0;
    m_EvtShokuCard->FrmUnload(cancel);
    return cancel == 0;
}

void frmC010::SubCloseMainWhenAlone()
{
    // With no other window of the program left, the main window goes too.
    auto* main = qobject_cast<frmMain*>(ryori().MainForm.data());
    if (!main) return;
    // The main window and this card do not count as company; a single other visible window keeps
    // the program running.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && top != this && top->isVisible()) return;
    // Cards shown inside the main window are not top-level widgets, so the loop above misses them
    // and they are looked for among its children.
    for (RyoriTabWindow* tab : main->findChildren<RyoriTabWindow*>())
        if (tab != this && tab->isVisible()) return;
    main->SubFrmUnload(1);
}

void frmC010::SubShowHelp() { basApi::SubShowHelpPage(this, QStringLiteral("ryoricard.html")); }

// Prepares the print dialog for the card on screen. Without a usable printer it ends before a
// dialog is built, though the helper windows are closed by then.
void frmC010::SubShowPrint()
{
    SubCloseSubForms(0);
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    auto* dialog = new frmPr001(ryori().MainForm ? ryori().MainForm.data() : this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    m_EvtPrint = dialog;
    dialog->ProTitleCap(QStringLiteral("表示中の料理カードの内容を印刷します。"));
    dialog->ProPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。"));
    dialog->ProOptVisible(-1);
    dialog->ProKubun(m_CardKubun);
    dialog->ProCd(m_CardCd);
    dialog->ProCdSub(m_CardCdSub);
    connect(dialog, &PrintDialogWindow::GoPrint, this, [this, dialog] {
        // Handed to the printing routine, which can ask through it whether the dialog was
        // cancelled while it works.
        const CancelCheck cancel = [dialog] { return dialog->cancelled(); };
        // The two layouts draw on different preview surfaces of the dialog, so layout and surface
        // have to be chosen together.
        if (dialog->PrintType() == 1)
            basPrRyori::FncPrRyoriCard1(m_CardKubun, m_CardCd, m_CardCdSub, dialog->imgPRNT(),
                                        cancel);
        else
            basPrRyori::FncPrRyoriCard2(m_CardKubun, m_CardCd, m_CardCdSub, dialog->imgPRNT2(),
                                        cancel);
    });
    dialog->show();
    dialog->ProPrMode(1);
}

// Opens the recipe search, or brings back the open one set to the collection chosen in the combo
// box now.
void frmC010::SubShowRKensaku()
{
    const bool created = !m_EvtRKensaku;
    if (created) {
        auto* w =
            common::WindowRegistry::CreateAs<FoodSearchWindow>(QStringLiteral("frmP001"), this);
        if (!w) return;
        m_EvtRKensaku = w;
        w->ProDispChk(0);
        w->ProKenOpt(2);
        w->ProRyoNo(int16_t(cboRyKubun->currentData().toInt()));
        connect(w, &FoodSearchWindow::RListClick, this,
                [this](uint8_t& k, int32_t& c, int16_t& s) { onRListClick(k, c, s); });
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH2"));
            w->deleteLater();
        });
    } else {
        m_EvtRKensaku->ProRyoNo(int16_t(cboRyKubun->currentData().toInt()));
    }
    // Shown before it is placed, because the position below is worked out from its width.
    m_EvtRKensaku->show();
    if (created) {
        // A new search opens at half the main window's top + 200 twips, flush with the main
        // window's right edge, unless a place is kept; the offsets are taken from the card.
        const QWidget* main = window();
        // With the main window at 1000 and the card at 300 twips, (1000 + 200) / 2 - 300 puts the
        // search 300 twips below the card's top.
        const int32_t top = (basFrPos::FormTop(main) + 200) / 2 - basFrPos::FormTop(this);
        // The right edges are made to meet, then the card's own left is taken off: 600 + 15000 -
        // 6000 - 900 gives 8700 twips from the card.
        const int32_t left = basFrPos::FormLeft(main) + common::basFrmDisp::FormWidth(main) -
                             common::basFrmDisp::FormWidth(m_EvtRKensaku) -
                             basFrPos::FormLeft(this);
        basFrPos::SubLoadFormPos(this, m_EvtRKensaku, QStringLiteral("SEARCH2"), top, left);
    }
    m_EvtRKensaku->ProDispKekkaA();
}

void frmC010::SubClearRKensakuList()
{
    if (m_EvtRKensaku) m_EvtRKensaku->SubListClearLocal(1);
}

// Loads the recipe picked in the search. FncRyChgCheck comes first and can refuse, in which case
// the card on screen is untouched; after that the old contents and the old key go before the new
// recipe is read.
void frmC010::onRListClick(uint8_t kubun, int32_t cd, int16_t sub)
{
    if (!FncRyChgCheck(7)) return;
    SubClearRyCard();
    SubClearCardKey();
    SubDispRyCard(kubun, cd, sub);
    if (m_ProSansyo == 1) m_SansyoRetFlg = 1;
    SubSetCmdMode(1);
}

// Opens the food search for the current row. After a choice the window is merely hidden by
// onSListClick, so it normally comes back here with its last results and place.
void frmC010::SubShowSKensaku()
{
    if (!m_EvtSKensaku) {
        auto* w =
            common::WindowRegistry::CreateAs<FoodSearchWindow>(QStringLiteral("frmP001"), this);
        if (!w) return;
        m_EvtSKensaku = w;
        w->ProDispChk(1);
        w->ProKenOpt(1);
        connect(w, &FoodSearchWindow::SListClick, this,
                [this](uint8_t& k, QString& c, int16_t& s) { onSListClick(k, c, s); });
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH1"));
            w->deleteLater();
        });
        basFrPos::SubLoadFormPos(this, w, QStringLiteral("SEARCH1"), 0,
                                 (basFrPos::FormLeft(this) + tw(width()) * kTwipsPerPixel) / 2);
        w->show();
        w->ProDispKekkaA();
        return;
    }
    m_EvtSKensaku->show();
}

// Opens a number pad for the current row: mode 1 for the quantity in column 4, mode 2 for the
// percentage in column 6. The pad is built anew each time, since its option and connections are
// set at creation.
void frmC010::SubShowNumpad(int16_t mode)
{
    if (m_EvtSNumpad) {
        m_EvtSNumpad->SubFrmUnload();
        // The old pad is deleted with a delay, so its pointer is dropped at once and cannot be
        // mistaken for the new pad.
        m_EvtSNumpad = nullptr;
    }
    auto* pad = common::WindowRegistry::CreateAs<NumberPadWindow>(QStringLiteral("frmP002"), this);
    if (!pad) return;
    m_EvtSNumpad = pad;
    pad->ProOpt(mode == 1 ? 2 : 4);
    connect(pad, &NumberPadWindow::CmdClick, this,
            [this](int16_t& kind, QString& text, float& value, int16_t& fraction) {
                onNumpadCmd(kind, text, value, fraction);
            });
    connect(pad, &RyoriChildWindow::ULoadForm, this, [this, pad] {
        basFrPos::SubSaveFormPos(this, pad, QStringLiteral("NUM1"));
        pad->deleteLater();
    });
    basFrPos::SubPlaceBeside(this, pad, QStringLiteral("NUM1"), grdRY);
    pad->show();
    const int32_t r = grdRY->Row();
    // A quantity is of no use without a unit, so the unit picker comes up together with the pad
    // while none is chosen. A row of -1 becomes a huge number in the cast and fails the test.
    if (mode == 1 && size_t(r) < m_ZaiRows.size() && m_ZaiRows[size_t(r)].RyZaiTaniCd == 0)
        SubShowTani();
}

// Brings up the unit picker and fills it for the food of the current row. The list is set on each
// call, because the units on offer depend on the food.
void frmC010::SubShowTani()
{
    if (!m_EvtSTani) {
        auto* p = common::WindowRegistry::CreateAs<PickListWindow>(QStringLiteral("frmP003"), this);
        if (!p) return;
        m_EvtSTani = p;
        connect(p, &PickListWindow::ListClick, this,
                [this](const QString& text, int16_t number) { onTaniClick(text, number); });
        connect(p, &RyoriChildWindow::ULoadForm, this, [this, p] {
            basFrPos::SubSaveFormPos(this, p, QStringLiteral("TANI"));
            p->deleteLater();
        });
        // Beside the number pad when it is up, else beside the cell.
        QWidget* pad = m_EvtSNumpad ? dynamic_cast<QWidget*>(m_EvtSNumpad.data()) : nullptr;
        basFrPos::SubPlaceBeside(this, p, QStringLiteral("TANI"),
                                 pad && pad->isVisible() ? pad : static_cast<QWidget*>(grdRY));
    }
    const int32_t r = grdRY->Row();
    if (!m_DbShoku || size_t(r) >= m_ZaiRows.size()) return;
    const RyZaiRec& z = m_ZaiRows[size_t(r)];
    bas002E::SubSetTaniList(*m_DbShoku, *m_EvtSTani, z.RyZaiKubun, z.RyZaiCd, z.RyZaiKeijyoCd);
}

// ---- The ingredient grid --------------------------------------------------------------------

void frmC010::onGridClick()
{
    // Dispatches a click by column: 0 row number, 1 key mark, 2 and 8 comments, 3 food, 4
    // quantity, 5 unit, 6 percentage, 7 cooked mark.
    const int32_t r = grdRY->Row();
    const int c = grdRY->Col();
    SubCloseSubForms(1);
    // The row numbers mark whole rows, a block of them for the row operations; any other
    // column works on the clicked cell alone.
    if (c == 0) {
        // Nothing is selected again while the grid is already in row mode, so a block drawn over
        // several row numbers survives for SubRowEdit.
        if (grdRY->SelectionMode() != platform::flexgrid::flexSelectionByRow) {
            grdRY->setSelectionMode(platform::flexgrid::flexSelectionByRow);
            grdRY->Select(r, 0, r, grdRY->Cols() - 1);
        }
    } else if (grdRY->SelectionMode() != platform::flexgrid::flexSelectionFree) {
        grdRY->setSelectionMode(platform::flexgrid::flexSelectionFree);
        grdRY->Select(r, c);
    }
    // Apart from the row number and the food cell, a column needs a food in its row. This check
    // also guarantees that the cases below can index m_ZaiRows without testing.
    if (c != 0 && c != 3) {
        if (size_t(r) >= m_ZaiRows.size()) {
            SubCloseSubForms(0);
            return;
        }
        if (!m_ZaiRows[size_t(r)].holdsFood()) return;
    }
    switch (c) {
        case 1: {
            RyZaiRec& z = m_ZaiRows[size_t(r)];
            // The key mark has no part in the nutrients, so unlike the cooked mark in column 7 it
            // needs no recompute.
            z.Ryzaikey = z.Ryzaikey == 0 ? 1 : 0;
            grdRY->setTextMatrix(r, 1, z.Ryzaikey == 1 ? QStringLiteral("*") : QString());
            markChanged();
            break;
        }
        case 2:
            SubShowComment(0);
            break;
        case 8:
            SubShowComment(1);
            break;
        case 3:
            SubShowSKensaku();
            break;
        case 4:
            SubShowNumpad(1);
            break;
        case 5:
            SubShowTani();
            break;
        case 6:
            SubShowNumpad(2);
            break;
        case 7: {
            RyZaiRec& z = m_ZaiRows[size_t(r)];
            z.RyKanetuFlg = z.RyKanetuFlg == 0 ? 1 : 0;
            grdRY->setTextMatrix(r, 7, z.RyKanetuFlg == 1 ? QStringLiteral("○") : QString());
            // The cooked mark is saved, so it marks the card changed.
            markChanged();
            recompute();
            break;
        }
        default:
            break;
    }
}

// Resets a row's record and cells 1 to 8. With withComments false, the mark and the comment in
// columns 2 and 8 survive in both places, so they carry over when a food is replaced.
void frmC010::SubZaiRowClear(int32_t row, bool withComments)
{
    if (size_t(row) >= m_ZaiRows.size()) return;
    RyZaiRec& z = m_ZaiRows[size_t(row)];
    const QString c1 = z.RyComment1, c2 = z.RyComment2;
    z = RyZaiRec{};
    if (!withComments) {
        z.RyComment1 = c1;
        z.RyComment2 = c2;
    }
    for (int c = 1; c <= 8; ++c) {
        if (!withComments && (c == 2 || c == 8)) continue;
        grdRY->setTextMatrix(row, c, QString());
    }
}

// Puts a chosen food into the current row, asking first if that would replace another. A refusal
// leaves row and search as they are.
void frmC010::onSListClick(uint8_t kubun, const QString& code, int16_t keijyo)
{
    const int32_t r = grdRY->Row();
    if (size_t(r) < m_ZaiRows.size()) {
        if (m_ZaiRows[size_t(r)].holdsFood()) {
            if (FncMsgBox(grdRY->TextMatrix(r, 3).trimmed() + msg::kReplaceFood, mb::vbYesNo,
                          msg::kCaption) != mb::vbYes)
                return;
        }
        // The old quantity, unit and percentage go with the old food; the quantity of 0 is what
        // later calls up the number pad.
        SubZaiRowClear(r, false);
    }
    // A row scrolled out of sight comes back as the top row, so that the rows after it show.
    if (r < grdRY->TopRow() || r > grdRY->BottomRow()) grdRY->setTopRow(r);
    grdRY->ShowCell(r, 3);
    // Kind 0 stands for no food: the row has been emptied above and nothing is put in its place.
    if (kubun == 0) return;
    SubSetShokuhin(kubun, code, keijyo, r);
    if (m_EvtSKensaku) m_EvtSKensaku->hide();
    // The size is tested again because the row may have had no record before SubSetShokuhin.
    if (size_t(r) < m_ZaiRows.size() && m_ZaiRows[size_t(r)].RyBunryo == 0) SubShowNumpad(1);
    // Keeps free rows below the last ingredient. Both counts include row 0, so 20 records in a
    // grid of 20 rows make it grow to 25.
    if (int(m_ZaiRows.size()) >= grdRY->Rows()) SubGridRows(grdRY->Rows() + 5, 0);
    markChanged();
    recompute();
}

// Files the pad's answer by the grid's current column, 4 or 6, so the right cell must be selected
// before the pad is asked for input. Rows without a food name or a record ignore it.
void frmC010::onNumpadCmd(int16_t kind, const QString& text, float value, int16_t fraction)
{
    const int32_t r = grdRY->Row();
    if (grdRY->TextMatrix(r, 3).isEmpty() || size_t(r) >= m_ZaiRows.size()) return;
    RyZaiRec& z = m_ZaiRows[size_t(r)];
    const int c = grdRY->Col();
    if (c == 4) {
        // A value over the limit returns before anything is stored and before the pad is hidden,
        // so it can be corrected there.
        if (value > 9999) {
            FncMsgBox(msg::kMax9999, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
            return;
        }
        grdRY->setTextMatrix(r, 4, text);
        z.RyBunryo = value;
        // Zero means no fraction. Otherwise the display type remembers how far the typed fraction
        // was from its lowest terms, so that it can be shown again as typed.
        int16_t dispType = fraction;
        if (dispType != 0) {
            const QString lowest = nutrition::basSeibun::FncFractionText(value, 10, 1);
            if (lowest != text) {
                // Text without a slash is read as a whole.
                const auto denominator = [](const QString& t) {
                    const int slash = t.indexOf(u'/');
                    return roundEven(platform::vb::Val(slash < 0 ? t : t.mid(slash + 1)));
                };
                const double typed = denominator(text), low = denominator(lowest);
                // For 2/4 with 1/2 as the lowest form, 4 / 2 stores a display type of 2.
                if (typed > 0 && low > 0) dispType = int16_t(roundEven(typed / low));
            }
        }
        z.RyDispType = dispType;
        // Units 10 and 20 go without a quantity, as onTaniClick enforces from the other side.
        // Typing a quantity therefore removes such a unit, and the next test asks for another.
        if (z.RyZaiTaniCd == 10 || z.RyZaiTaniCd == 20) {
            z.RyZaiTaniCd = 0;
            grdRY->setTextMatrix(r, 5, QString());
        }
        if (z.RyZaiTaniCd == 0) {
            grdRY->Select(r, 4);
            SubShowTani();
        }
    } else if (c == 6) {
        if (value > 100) {
            FncMsgBox(msg::kMaxKeisu, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
            return;
        }
        if (kind == 1) {
            // An empty entry means the full 100 percent, which is stored as 100 but shown as a
            // blank cell.
            const float v = text.isEmpty() ? 100.0f : value;
            z.RyKeisu = int16_t(roundEven(v));
            grdRY->setTextMatrix(r, 6,
                                 v != 100 ? platform::vb::Str(v).trimmed() + u'%' : QString());
        } else if (kind == 2) {
            // The sign tells the two kinds of percentage apart: 30 entered here shows as "* 30%"
            // and is stored as -30.
            if (value != 0) {
                grdRY->setTextMatrix(
                    r, 6, QStringLiteral("* ") + platform::vb::Str(value).trimmed() + u'%');
                z.RyKeisu = int16_t(-roundEven(value));
            } else if (!grdRY->TextMatrix(r, 6).isEmpty()) {
                // Without a value the command toggles: a filled cell goes back to blank and 100, a
                // blank one becomes a bare "*" stored as 999.
                grdRY->setTextMatrix(r, 6, QString());
                z.RyKeisu = 100;
            } else {
                grdRY->setTextMatrix(r, 6, QStringLiteral("*"));
                z.RyKeisu = 999;
            }
        }
    }
    if (m_EvtSNumpad) m_EvtSNumpad->hide();
    markChanged();
    recompute();
}

// Stores the chosen unit and leads on: to the quantity if it is still wanted, otherwise to the
// food cell of the next row.
void frmC010::onTaniClick(const QString& name, int16_t code)
{
    const int32_t r = grdRY->Row();
    if (grdRY->TextMatrix(r, 3).isEmpty() || size_t(r) >= m_ZaiRows.size()) return;
    grdRY->setTextMatrix(r, 5, name);
    // These two units exclude a quantity, so the row's number and display type are wiped along
    // with the cell.
    const bool noQuantity = code == 10 || code == 20;
    if (noQuantity) {
        grdRY->setTextMatrix(r, 4, QString());
        m_ZaiRows[size_t(r)].RyBunryo = 0;
        m_ZaiRows[size_t(r)].RyDispType = 0;
    }
    m_ZaiRows[size_t(r)].RyZaiTaniCd = code;
    if (m_EvtSTani) m_EvtSTani->hide();
    markChanged();
    recompute();
    if (!noQuantity) {
        if (m_ZaiRows[size_t(r)].RyBunryo == 0) {
            // Selected first because onNumpadCmd files what the pad sends under the current row
            // and column, and the click may have left column 5 selected.
            grdRY->Select(r, 4);
            if (!m_EvtSNumpad) {
                SubShowNumpad(1);
                // Stops here with the new pad open; moving to the next row now would file the
                // quantity in the wrong place.
                return;
            }
            m_EvtSNumpad->SubRequestInput();
        } else if (m_EvtSNumpad && !m_EvtSNumpad->display().isEmpty()) {
            grdRY->Select(r, 4);
            m_EvtSNumpad->SubRequestInput();
        }
    } else if (m_EvtSNumpad) {
        m_EvtSNumpad->hide();
    }
    // The row to be selected next must exist, so a unit chosen in the last row first adds five
    // more.
    if (r >= grdRY->Rows() - 1) SubGridRows(grdRY->Rows() + 5, 0);
    grdRY->Select(r + 1, 3);
    // Making the finished row the top one brings the next row into view beneath it.
    if (r + 1 > grdRY->BottomRow()) grdRY->setTopRow(r);
    SubShowSKensaku();
}

// Inserts an empty row at the same index in records and grid. The records are extended first, so
// that the insert position exists even below the last ingredient.
void frmC010::SubRowInsert(int32_t row)
{
    if (row < 1) return;
    SubZaiRowsExtend(row);
    m_ZaiRows.insert(m_ZaiRows.begin() + row, RyZaiRec{});
    grdRY->AddItem(QString(), row);
    SubGridRows(grdRY->Rows() - 1, 1);
}

// Removes one row from records and grid alike. Rows below the last record exist in the grid alone,
// so the record is erased only if there is one; the heading row is refused.
void frmC010::SubRowDelete(int32_t row)
{
    if (row < 1 || row >= grdRY->Rows()) return;
    if (size_t(row) < m_ZaiRows.size()) m_ZaiRows.erase(m_ZaiRows.begin() + row);
    grdRY->RemoveItem(row);
    SubGridRows(grdRY->Rows() - 1, 1);
}

// Row operations on the selected block: 0 copies, 1 pastes, 2 inserts, 3 deletes.
void frmC010::SubRowEdit(int16_t operation)
{
    // The selection may have been drawn upwards, so either end can be the smaller row. A block
    // that reaches into the heading row is left alone.
    const int32_t top = std::min(grdRY->Row(), grdRY->RowSel());
    const int32_t bottom = std::max(grdRY->Row(), grdRY->RowSel());
    if (top < 1) return;
    switch (operation) {
        case 0: {
            // Slot 0 is a placeholder as in m_ZaiRows, so a size above 1 means that something was
            // copied.
            m_ZaiCopyRows.assign(1, RyZaiRec{});
            QStringList lines;
            for (int32_t r = top; r <= bottom; ++r) {
                // Rows without a record are copied as empty ones, so that the block keeps its
                // height when it is pasted.
                m_ZaiCopyRows.push_back(size_t(r) < m_ZaiRows.size() ? m_ZaiRows[size_t(r)]
                                                                     : RyZaiRec{});
                QStringList cells;
                for (int c = 1; c <= 8; ++c) cells << grdRY->TextMatrix(r, c);
                lines << cells.join(u'\t');
            }
            // The cells' texts go with the records: a pasted row shows what was copied.
            m_ZaiCopyText = lines.join(u'\r');
            break;
        }
        case 1:
            // The pasted block always has a row after it.
            if (m_ZaiCopyRows.size() > 1) SubGridRows(top + int32_t(m_ZaiCopyRows.size()) - 1, 0);
            // Pasting overwrites from the top selected row down, whatever the size of the
            // selection. Rows 2 to 4 copied and pasted at 10 fill 10 to 12, with row 13 provided
            // after them.
            for (size_t i = 1; i < m_ZaiCopyRows.size(); ++i) {
                const int32_t r = top + int32_t(i) - 1;
                SubGridRows(r, 0);
                SubZaiRowsExtend(r);
                const RyZaiRec& s = m_ZaiCopyRows[i];
                m_ZaiRows[size_t(r)] = RyZaiRec{};
                SubSetShokuhin(s.RyZaiKubun, s.RyZaiCd, s.RyZaiKeijyoCd, r);
                // The copied record is put back whole after SubSetShokuhin has worked on the row,
                // so quantity, marks and comments are the copied ones.
                m_ZaiRows[size_t(r)] = s;
                SubDispBunryo(s.RyBunryo, s.RyZaiTaniCd, s.RyDispType, r);
                SubDispKeisu(s.RyKeisu, r);
                grdRY->setTextMatrix(r, 1, s.Ryzaikey == 1 ? QStringLiteral("*") : QString());
                grdRY->setTextMatrix(r, 2, s.RyComment1);
                grdRY->setTextMatrix(r, 7, s.RyKanetuFlg == 1 ? QStringLiteral("○") : QString());
                grdRY->setTextMatrix(r, 8, s.RyComment2);
            }
            if (m_ZaiCopyRows.size() > 1) {
                // Written last, over the texts just derived from the records. Rows were joined
                // with carriage returns and cells with tabs, so cell index 0 belongs to column 1.
                const QStringList lines = m_ZaiCopyText.split(u'\r');
                for (int i = 0; i < lines.size(); ++i) {
                    const QStringList cells = lines[i].split(u'\t');
                    for (int c = 1; c <= 8 && c - 1 < cells.size(); ++c)
                        grdRY->setTextMatrix(top + i, c, cells[c - 1]);
                }
                markChanged();
            }
            recompute();
            break;
        case 2:
            // As many empty rows as were selected go in at the same index: with 3 to 5 selected,
            // the old row 3 ends up at 6.
            for (int32_t r = top; r <= bottom; ++r) SubRowInsert(top);
            // Empty rows add nothing to the totals, so no recompute is needed here.
            markChanged();
            break;
        case 3:
            // The rows below move up after each removal, so deleting 3 to 5 means removing row 3
            // three times.
            for (int32_t r = top; r <= bottom; ++r) SubRowDelete(top);
            // One empty row comes back at the end, whatever the size of the block.
            grdRY->AddItem(QString(), grdRY->Rows());
            SubGridRows(grdRY->Rows() - 1, 1);
            markChanged();
            recompute();
            break;
        default:
            break;
    }
}

}  // namespace recipebook::cards
