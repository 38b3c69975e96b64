/*
 * Asks for a ledger's password before the ledger is used and turns passwords stored in the clear
 * into hashes. FncKakeiPassCheck looks up the row through the shared KankyouRec and JokenOpe,
 * which must be set before FncKankyouWhere builds the condition from them. It then runs
 * frmPassword and reads the outcome from g_passState, not from the dialog's return value.
 */
#include "homeledger/app/basPassWord.h"

#include <QPointer>
#include <vector>

#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/frmPassword.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"

namespace homeledger::basPassWord {

namespace {
// 1 while a prompt is unanswered or was cancelled, 0 once the password was accepted. There is one
// variable for all prompts.
int16_t g_passState = 0;

// Reads the ledger row of the condition into KankyouRec; false when none.
bool readRow(const QString& condition)
{
    if (!kakei().DbKakeibo) return false;
    const int16_t h =
        kakei().DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, "WHERE " + condition);
    // Zero rows and a failed open both end here, with no handle to close.
    if (h <= 0) return false;
    basIOKankyou::SubKankyouFirst(h);
    kakei().DbKakeibo->RcClose(h);
    return true;
}

// Works through the shared record and puts it back afterwards. An empty hash counts as failure and
// leaves the row as it was.
void rewriteHashed(int16_t kakeiCd, const QString& plain)
{
    KankyouRecord saved = kakei().KankyouRec;
    kakei().KankyouRec.KakeiPass = PasswordHash::FncHashPassword(plain);
    if (!kakei().KankyouRec.KakeiPass.isEmpty()) {
        kakei().JokenOpe = "=";
        kakei().KankyouRec.KakeiCd = kakeiCd;
        basIOKankyou::FncKankyouUpdate(basIOKankyou::FncKankyouWhere(1), 1);
    }
    kakei().KankyouRec = saved;
}
}  // namespace

int16_t FncGetPassState() { return g_passState; }

void SubSetPassState(int16_t state) { g_passState = state; }

int16_t FncKakeiPassCheck(int16_t mode, int16_t code, QWidget* owner)
{
    kakei().KankyouRec = KankyouRecord{};
    kakei().JokenOpe = "=";
    bool found = false;
    if (mode == 1) {
        kakei().KankyouRec.KakeiCd = code;
        found = readRow(basIOKankyou::FncKankyouWhere(1));
    } else if (mode == 2) {
        kakei().KankyouRec.ActiveFlg = 1;
        found = readRow(basIOKankyou::FncKankyouWhere(0));
        if (!found) {
            // Opening "the active ledger" without one marked opens the smallest code: its own
            // password guards it.
            const int32_t minCd = basFileIO::FncMinKakeiCd();
            kakei().KankyouRec = KankyouRecord{};
            kakei().KankyouRec.KakeiCd = int16_t(minCd);
            // With no positive code nothing is read, and the check below answers 0.
            found = minCd > 0 && readRow(basIOKankyou::FncKankyouWhere(1));
        }
    }
    if (!found || kakei().KankyouRec.PasswordFlg != 1) return 0;

    // Copied because the shared record can change while the dialog runs its event loop.
    const KankyouRecord row = kakei().KankyouRec;
    // Set before the dialog opens, so that closing it without an accepted entry counts as
    // cancelled.
    g_passState = 1;
    {
        frmPassword dialog(owner);
        dialog.ProKakeiNm(row.KakeiNm);
        dialog.ProKakeiPass(row.KakeiPass);
        dialog.SubSetForm(owner);
        dialog.exec();
        if (g_passState == 0 && !PasswordHash::FncIsHashed(row.KakeiPass)) {
            rewriteHashed(row.KakeiCd, dialog.acceptedText());
        }
    }
    return g_passState == 1 ? 1 : 0;
}

// Collects the rows first and updates them after the record set is closed, so the table is not
// rewritten while it is being walked.
bool FncHashStoredPasswords()
{
    if (!kakei().DbKakeibo) return false;
    struct Plain
    {
        int16_t code;
        QString text;
    };
    std::vector<Plain> plain;
    const int16_t h =
        kakei().DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, QString());
    if (h < 0) return false;
    if (h > 0) {
        const KankyouRecord saved = kakei().KankyouRec;
        basIOKankyou::SubKankyouFirst(h);
        do {
            if (!kakei().KankyouRec.KakeiPass.trimmed().isEmpty() &&
                !PasswordHash::FncIsHashed(kakei().KankyouRec.KakeiPass)) {
                plain.push_back({kakei().KankyouRec.KakeiCd, kakei().KankyouRec.KakeiPass});
            }
        } while (basIOKankyou::FncKankyouNext(h));
        kakei().DbKakeibo->RcClose(h);
        kakei().KankyouRec = saved;
    }
    bool ok = true;
    for (const Plain& p : plain) {
        const QString hashed = PasswordHash::FncHashPassword(p.text);
        if (hashed.isEmpty()) {
            // One failed hash makes the result false, but the remaining rows are still handled.
            ok = false;
            continue;
        }
        // The update stands left of && so that it runs even when ok is already false.
        ok = kakei().DbKakeibo->FncUpdateBound(basIOKankyou::kTable, {{"KakeiPass", hashed}},
                                               "KakeiCd=" + QString::number(p.code)) &&
             ok;
    }
    return ok;
}

}  // namespace homeledger::basPassWord
