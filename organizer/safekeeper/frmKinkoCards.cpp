/*
 * Moves one card between the pool of controls and the record of its kind: emptying the controls,
 * showing the stored values, and reading the input back. All three passes walk the field table
 * that FncLayout gives for state().CardType and branch on each field's role, so a role handled in
 * one pass needs matching treatment in the others. Showing a card writes over the controls without
 * emptying them first and skips some zero values, so the emptying pass has to come before it. The
 * m_filling counter is raised while the code itself writes to the controls.
 */
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basCardDate.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basLeadControl.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basMDBIoOrb.h"
#include "common/cards/basMDBOrbCom.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/cards/frmPassword.h"
#include "common/cards/frmPhoto.h"
#include "common/cards/frmSyurui.h"
#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "organizer/data/BoxRekey.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basKinkoban.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/safekeeper/KinkoMessages.h"
#include "organizer/safekeeper/KinkoRecords.h"
#include "organizer/safekeeper/KinkoSheet.h"
#include "organizer/safekeeper/frmKinko.h"
#include "organizer/safekeeper/frmKinkoParts.h"
#include "platform/familyctl/ComFamily.h"

namespace organizer::safekeeper {

namespace cc = common::cards;
namespace ms = common::basModalShow;

using namespace frmKinko_parts;

// Empties the controls of the kind in view, not the whole pool: a control outside that kind's
// layout keeps its content. The record is left alone; of the shared state, the picture path is
// cleared.
void frmKinko::SubCardCls()
{
    const int16_t kind = state().CardType;
    // A counter rather than a flag, so that fillings can nest; each raise needs its matching
    // decrement at the end.
    ++m_filling;
    for (const KinkoField& f : FncLayout(kind).fields) {
        switch (f.role) {
            case Role::Combo:
            case Role::Person:
            case Role::Place:
            case Role::Bank:
            case Role::Siten: {
                // The cast result is used unchecked, so the layout must name a combo box for all
                // five of these roles.
                auto* box = qobject_cast<QComboBox*>(control(f.control));
                // Selecting the first entry puts its text into the edit line, so the text is
                // emptied afterwards; in the other order the first entry would show on an empty
                // card. A list without entries gets -1.
                box->setCurrentIndex(box->count() > 0 ? 0 : -1);
                box->setEditText(QString());
                break;
            }
            case Role::Tuki:
                cboTuki->setCurrentIndex(-1);
                cboTuki->setEditText(QString());
                break;
            case Role::Date: {
                // The field's index picks the row, 0 or 1, in all the date arrays at once, the
                // remembered era included.
                const size_t r = size_t(f.index);
                clearDateRow(cboReki[r], txtNen[r], txtTuki[r], txtHi[r], m_eraBefore[r]);
                break;
            }
            case Role::Amount:
                txtKingaku[size_t(f.index)]->clear();
                // The extra column holds the unit; an amount without one has no unit to reset.
                if (!f.extra.isEmpty()) cboEn[size_t(f.index)]->setCurrentIndex(0);
                break;
            case Role::Kabu:
                // A new stock card is transferred ("有") until the user says otherwise.
                optKabu[1]->setChecked(true);
                break;
            case Role::Loan:
                // setChecked does not emit clicked, the signal that calls SubOptBuppin, so the
                // call is made here to bring the loan boxes in line.
                optBuppin[0]->setChecked(true);
                SubOptBuppin(0);
                break;
            default:
                setFieldText(f, QString());
                break;
        }
    }
    lblHukidasi->clear();
    lblHukidasi->hide();
    // Without this the path of the card shown before would stay in the shared state.
    state().PhotoNm.clear();
    --m_filling;
}

// Shows the record in the controls. Zero amounts, days and counts, and option flags other than 0
// and 1, leave their control untouched, which is why the controls must be emptied beforehand.
void frmKinko::SubCardDsp()
{
    const int16_t kind = state().CardType;
    ++m_filling;
    for (const KinkoField& f : FncLayout(kind).fields) {
        switch (f.role) {
            case Role::Date: {
                const size_t r = size_t(f.index);
                int16_t y = 0, m = 0, d = 0;
                records::SubGetDate(kind, f.column, y, m, d);
                // The era is stored apart from year, month and day, in the field's extra column.
                const auto flag = uint8_t(records::FncNumber(kind, f.extra));
                showDateRow(flag, y, m, d, cboReki[r], txtNen[r], txtTuki[r], txtHi[r],
                            m_eraBefore[r]);
                break;
            }
            case Role::Amount: {
                const int64_t amount = records::FncNumber(kind, f.column);
                // A stored 1500 is shown as "1500", while a stored 0 leaves the box blank instead
                // of showing "0".
                if (amount != 0) txtKingaku[size_t(f.index)]->setText(QString::number(amount));
                if (!f.extra.isEmpty()) {
                    const int unit = int(records::FncNumber(kind, f.extra));
                    cboEn[size_t(f.index)]->setCurrentIndex(unit);
                    // The combo box signals a change of index only when it differs, so a unit
                    // equal to the one already selected would not reach SubUnitPicked without this
                    // call.
                    SubUnitPicked(f.index);
                }
                break;
            }
            case Role::Day:
            case Role::Count: {
                const int64_t n = records::FncNumber(kind, f.column);
                if (n != 0) setFieldText(f, QString::number(n));
                break;
            }
            case Role::Tuki: {
                const QString stored = records::FncText(kind, f.column);
                if (kind == 502) {
                    // For the payment card the stored text, freed of blanks at its ends, has to
                    // match a list entry; with no match the box stays as it was. The other kinds
                    // show the text as stored.
                    const int at = cboTuki->findText(stored.trimmed());
                    if (at >= 0) cboTuki->setCurrentIndex(at);
                } else {
                    cboTuki->setEditText(stored);
                }
                break;
            }
            case Role::Kabu: {
                const int64_t flag = records::FncNumber(kind, f.column);
                if (flag == 0) optKabu[0]->setChecked(true);
                if (flag == 1) optKabu[1]->setChecked(true);
                break;
            }
            case Role::Loan: {
                const int64_t flag = records::FncNumber(kind, f.column);
                if (flag == 1) {
                    optBuppin[1]->setChecked(true);
                    // Called directly for the same reason as when emptying: checking the button
                    // from code emits no clicked signal.
                    SubOptBuppin(1);
                } else if (flag == 0) {
                    optBuppin[0]->setChecked(true);
                    SubOptBuppin(0);
                }
                break;
            }
            default:
                setFieldText(f, records::FncText(kind, f.column));
                break;
        }
    }
    --m_filling;
}

// Reads the controls into the record; writing that record to the database is not done here.
void frmKinko::SubCardGet()
{
    const int16_t kind = state().CardType;
    // A card not yet stored gets its number first, and the memo and picture records receive the
    // same one so that they belong to this card. A stored card keeps its number.
    if (state().StoredFlg == 0) {
        const int32_t next = nextCardCode(kind);
        records::SubSetNumber(kind, QStringLiteral("RecSeqCd"), next);
        cc::cardsData().MemoRec.RecSeqCd = next;
        cc::cardsData().PhotoRec.RecSeqCd = next;
        state().RecSeqCd = next;
    }
    for (const KinkoField& f : FncLayout(kind).fields) {
        switch (f.role) {
            case Role::Date: {
                const size_t r = size_t(f.index);
                uint8_t flag = 0;
                int16_t y = 0, m = 0, d = 0;
                // Era text and the three numbers go in; the era flag and the date to be stored
                // come back in the last four arguments.
                cc::basCard::SubGetCardDate(trimBlanks(cboReki[r]->currentText()),
                                            int16_t(common::numberbox::FncBoxNumber(txtNen[r])),
                                            int16_t(common::numberbox::FncBoxNumber(txtTuki[r])),
                                            int16_t(common::numberbox::FncBoxNumber(txtHi[r])),
                                            flag, y, m, d);
                records::SubSetNumber(kind, f.extra, flag);
                records::SubSetDate(kind, f.column, y, m, d);
                // The payment card shows the date again as it is stored (30 February becomes
                // 2 March under the era chosen).
                if (kind == 502) {
                    // Rewriting the date boxes fires their textChanged signals, so this counts as
                    // filling too.
                    ++m_filling;
                    showDateRow(flag, y, m, d, cboReki[r], txtNen[r], txtTuki[r], txtHi[r],
                                m_eraBefore[r]);
                    --m_filling;
                }
                break;
            }
            case Role::Amount: {
                // Read as the suite's number boxes read (checked before saving).
                const QLineEdit* box = txtKingaku[size_t(f.index)];
                const auto amount = int64_t(common::numberbox::FncBoxNumber(box));
                records::SubSetNumber(kind, f.column, amount);
                // Leaves the switch, not the loop: an amount without a unit column is finished
                // here.
                if (f.extra.isEmpty()) break;
                // A deposit typed as 0 keeps its unit; every other amount of 0 is stored in 円.
                const bool typed =
                    platform::text::readNumber(box->text(), platform::text::NumberKind::Whole)
                        .status != platform::text::NumberReading::Empty;
                // With the unit at index 2, a deposit (501) typed as "0" stores unit 2, and one
                // left blank stores unit 0. In another kind "0" stores unit 0, and 1500 stores
                // unit 2.
                const bool keepsUnit = kind == 501 ? typed : amount != 0;
                const int unit = cboEn[size_t(f.index)]->currentIndex();
                // The test for a unit above 0 also turns -1, no selection, into 0.
                records::SubSetNumber(kind, f.extra, keepsUnit && unit > 0 ? unit : 0);
                break;
            }
            case Role::Day:
                // Read as the suite's number boxes read (checked before saving).
                records::SubSetNumber(
                    kind, f.column,
                    int64_t(common::numberbox::FncBoxNumber(txtDay[size_t(f.index)])));
                break;
            case Role::Count:
                // The count is read from txtDataNum[1] whatever the field's index, as that is the
                // box buildPool fits with the number reader.
                records::SubSetNumber(kind, f.column,
                                      int64_t(common::numberbox::FncBoxNumber(txtDataNum[1])));
                break;
            case Role::Tuki: {
                const QString typed = trimBlanks(cboTuki->currentText());
                // Blanks are trimmed before the cut, so leading ones do not use up the payment
                // card's limit of 6.
                records::SubSetText(kind, f.column, kind == 502 ? leftBytes(typed, 6) : typed);
                break;
            }
            case Role::Kabu:
                // Writes the coding SubCardDsp reads back: 0 for the first button, otherwise 1,
                // even if neither is checked.
                records::SubSetNumber(kind, f.column, optKabu[0]->isChecked() ? 0 : 1);
                break;
            case Role::Loan:
                records::SubSetNumber(kind, f.column, optBuppin[0]->isChecked() ? 0 : 1);
                break;
            default: {
                const QString typed = fieldText(f);
                // The pension's kind and owner keep their trailing blanks.
                const bool leftOnly = kind == 506 && (f.column == QStringLiteral("BunruiNm") ||
                                                      f.column == QStringLiteral("PersonNm"));
                // Leading blanks go in either case; " A " becomes "A " for those two pension
                // columns and "A" elsewhere.
                records::SubSetText(kind, f.column, leftOnly ? trimLeft(typed) : trimBlanks(typed));
                break;
            }
        }
    }
}

}  // namespace organizer::safekeeper
